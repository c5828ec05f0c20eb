// Futures of a game: the quick model player, the standing where a future stops, the digest.
#include "futures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "board_knowledge.h"
#include "valuation.h"

namespace velkaran::ai {

namespace {

// Rounds of earning counted in a player's strength where a future stops.
constexpr double earning_rounds = 20.0;
// The cash the model player keeps when it buys or builds.
constexpr Amount model_reserve = 120;
// Objects the model player builds after a walk: as many as its cash allows above its reserve, as
// Hard itself does, so that the futures do not underrate a country completed by a sale.
constexpr int model_most_objects = 60;
// No turn of the model player takes this many actions; a future that does is cut short.
constexpr int action_guard = 400;

// The seats' moves in a future, all clicks the window could deliver, sent as a person's.
class Model : public PanelClicks {
  public:
    explicit Model(Game& g) : PanelClicks(g), g_(g), s_(g.state()) {}

    // Objects from the most built city first, then mortgages of the least earning contracts.
    bool sell_something(int p) {
        for (int level = hotel_level; level >= 1; --level)
            for (int q = 1; q <= square_count; ++q)
                if (s_.Owner[q] == p && s_.Buildings[q] == level && on(p, q, option_sell_object))
                    return true;
        const int pick = least_earning(p, [](int) { return true; });
        return pick != 0 && on(p, pick, option_mortgage);
    }

    // The bare, unmortgaged contract of p's that earns least on its price among those `may`
    // allows; 0 when there is none.
    template <class May> int least_earning(int p, May may) const {
        int pick = 0;
        double least = 0;
        for (int q = 1; q <= square_count; ++q) {
            if (s_.Owner[q] != p || s_.Mortgage[q] != 0 || s_.Buildings[q] != 0 || !may(q))
                continue;
            const double loss =
                static_cast<double>(rent_now(s_, q)) / std::max(1, static_cast<int>(s_.t.Price[q]));
            if (pick == 0 || loss < least) {
                pick = q;
                least = loss;
            }
        }
        return pick;
    }

    bool settle(int d) {
        if (sell_something(d)) return true;
        return open(d) && transact(option_bankruptcy);
    }

    bool leave_jail(int p) {
        while (s_.Exit_card[p] == 0 && s_.Cash[p] < jail_fee)
            if (!sell_something(p)) break;
        if (open(p) && transact(option_leave_jail)) return true;
        return open(p) && transact(option_bankruptcy);
    }

    // After a walk: the offered contracts it can afford, then objects evenly on whole countries
    // down to its reserve.
    void business(int p) {
        for (int q = 1; q <= square_count; ++q)
            if (s_.Owner[q] == offered && s_.Cash[p] - s_.t.Price[q] >= model_reserve)
                on(p, q, option_buy);
        for (int q = 1; q <= square_count; ++q)
            if (s_.Owner[q] == p && s_.Mortgage[q] == 1 && is_city(q) &&
                holds_country(s_, q, p) &&
                s_.Cash[p] - Game::redemption_price(s_.t.Price[q]) >= 2 * model_reserve)
                on(p, q, option_buy);
        mortgage_to_build(p);
        build(p, model_reserve, model_most_objects);
        close();
    }

    // A careful builder does not wait for rents to build on a whole country: it mortgages its
    // lone contracts (outside the countries it holds whole or all but one of), the least earning
    // first, as far as they pay for the next object up to the third at once, as Hard does; a
    // country's rent dwarfs a lone contract's. So a buyer left with little cash by a sale is seen
    // to be the threat it is.
    void mortgage_to_build(int p) {
        Amount cost = 0;
        for (int q = 1; q <= square_count; ++q)
            if (s_.Owner[q] == p && is_city(q) && s_.Buildings[q] < 3 &&
                holds_country(s_, q, p) && (cost == 0 || s_.t.House_price[q] < cost))
                cost = s_.t.House_price[q];
        if (cost == 0 || s_.Cash[p] - cost >= model_reserve) return;
        auto lone = [&](int q) {
            return !(is_city(q) && valuation::held_in(s_, country_of(q), p) >= 2);
        };
        Amount means = s_.Cash[p];
        for (int q = 1; q <= square_count; ++q)
            if (s_.Owner[q] == p && s_.Mortgage[q] == 0 && s_.Buildings[q] == 0 && lone(q))
                means += mortgage_value(s_.t.Price[q]);
        if (means - cost < model_reserve) return; // mortgaging everything would not pay for one
        while (s_.Cash[p] - cost < model_reserve) {
            const int pick = least_earning(p, lone);
            if (pick == 0 || !on(p, pick, option_mortgage)) return;
        }
    }

    // Up to `most` objects evenly on whole countries, the least built city first, while the cash
    // stays at `floor` or more.
    void build(int p, Amount floor, int most) {
        for (int built = 0; built < most; ++built) {
            int pick = 0;
            for (int q = 1; q <= square_count; ++q) {
                if (s_.Owner[q] != p || !is_city(q) || s_.Buildings[q] >= hotel_level) continue;
                const Amount cost = object_price(s_.t.House_price[q], s_.Buildings[q] + 1);
                if (s_.Cash[p] - cost < floor || !holds_country(s_, q, p)) continue;
                if (pick == 0 || s_.Buildings[q] < s_.Buildings[pick]) pick = q;
            }
            if (pick == 0 || !on(p, pick, option_build)) break;
        }
    }

    void play(int turns) {
        const Event tick{EventKind::Timer1};
        int passed = 0;
        int actions = 0;
        bool business_done = false;
        while (passed < turns && !g_.standing_still() && s_.Game_on == 1) {
            if (++actions > action_guard) return;
            if (s_.timer_interval != 0) {
                g_.apply(tick);
                --actions;
                continue;
            }
            if (g_.offer_waiting()) {
                // Nobody in a future makes an offer; one left waiting is declined.
                if (!click(EventKind::Ponuda_ne)) return;
                continue;
            }
            if (g_.Debts_outstanding() > 0) {
                int d = 0;
                for (int p = 1; p <= s_.Players && d == 0; ++p)
                    if (s_.Bankrupt[p] == 0 && g_.Debt_total(p) > 0) d = p;
                if (d == 0 || !settle(d)) return;
                continue;
            }
            const int p = s_.Current;
            if (s_.Jail_count[p] == jail_tries_spent && !g_.can_click(Control::Baci_kocke, 0)) {
                if (!leave_jail(p)) return;
                continue;
            }
            if (!business_done && s_.Rolls != 0) {
                business(p);
                business_done = true;
                continue;
            }
            if (click(EventKind::Baci_kocke)) {
                business_done = false;
                continue;
            }
            close();
            if (!click(EventKind::Slijedeci)) return;
            business_done = false;
            ++passed;
            actions = 0;
        }
    }

  private:
    Game& g_;
    const GameState& s_;
};

// A deck in an order of the future's own.
void shuffle_deck(Deck& deck, std::mt19937_64& rng) {
    for (int i = deck_cards; i > 1; --i) {
        const int j = 1 + static_cast<int>(rng() % static_cast<std::uint64_t>(i));
        std::swap(deck[i], deck[j]);
    }
}

} // namespace

void play_forward(Game& copy, int turns) {
    Model(copy).play(turns);
}

void build_evenly(Game& copy, int p, Amount floor) {
    Model model(copy);
    model.build(p, floor, 60);
    model.close();
}

bool transact_now(Game& copy, int p, int q, int option) {
    Model model(copy);
    const bool done = model.on(p, q, option);
    model.close();
    return done;
}

bool leave_jail_now(Game& copy, int p) {
    Model model(copy);
    return copy.state().Jail_count[p] != jail_free && model.open(p) &&
           model.transact(option_leave_jail);
}

double standing(const TableState& s, int me) {
    if (s.Bankrupt[me] == 1) return 0;
    int in = 0;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Bankrupt[p] == 0 && s.Capital[p] > 0) ++in;
    if (in <= 1) return s.Capital[me] > 0 ? 1 : 0;
    // What each player's contracts earn a round from one other player: a whole country as it
    // will be once built up to three objects a city, the rest as they stand.
    std::array<double, max_players + 1> strength{};
    for (int q = 1; q <= square_count; ++q) {
        const int o = s.Owner[q];
        if (o < 1 || o > max_players) continue;
        double rent = rent_now(s, q);
        if (is_city(q) && s.Buildings[q] < 3 && holds_country(s, q, o))
            rent = city_rent(q, 3, true);
        strength[o] += landing_share()[q] * walks_per_turn * rent;
    }
    double total = 0;
    double mine = 0;
    for (int p = 1; p <= s.Players; ++p) {
        if (s.Bankrupt[p] == 1) continue;
        const int others = in - 1;
        const double x = std::max(0.0, s.Capital[p] + earning_rounds * others * strength[p]);
        const double w = x * x;
        total += w;
        if (p == me) mine = w;
    }
    return total > 0 ? mine / total : 0;
}

std::vector<double> chances(const Table& table, int me, const std::vector<Choice>& choices,
                            std::uint64_t seed, const Horizon& horizon,
                            const std::array<SeenDeck, 2>* seen) {
    std::vector<double> sum(choices.size(), 0.0);
    const TableState& s = table.state();
    int in = 0;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Bankrupt[p] == 0) ++in;
    const int turns = horizon.rounds * std::max(1, in);
    for (int f = 0; f < horizon.futures; ++f) {
        const std::uint64_t future_seed = hash_mix(seed, static_cast<std::uint64_t>(f) + 1);
        std::mt19937_64 decks(future_seed);
        Deck deck1{};
        Deck deck2{};
        if (seen) {
            deck1 = likely_deck((*seen)[0], decks);
            deck2 = likely_deck((*seen)[1], decks);
        } else {
            for (int i = 1; i <= deck_cards; ++i)
                deck1[i] = deck2[i] = i;
            shuffle_deck(deck1, decks);
            shuffle_deck(deck2, decks);
        }
        for (std::size_t c = 0; c < choices.size(); ++c) {
            NullView view;
            SeededRandom rng(future_seed);
            Game copy(table, deck1, deck2, view, rng);
            copy.start_future();
            choices[c](copy);
            play_forward(copy, turns);
            sum[c] += standing(copy.state(), me);
        }
    }
    for (double& v : sum)
        v /= std::max(1, horizon.futures);
    return sum;
}

} // namespace velkaran::ai

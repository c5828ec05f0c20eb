// The computer player: debts, answers, purchases, building, offers, the jail, the turn.
#include "computer_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board_knowledge.h"
#include "futures.h"
#include "panel.h"

namespace velkaran::ai {

namespace {

constexpr double never = 1e12;
// The least cash Hard ever keeps when it builds.
constexpr Amount lowest_floor = 60;
// How much better a lower floor must do in the futures before cash is spent on it.
constexpr double noise_margin = 0.002;
// Rounds over which a country's rents are reckoned.
constexpr double horizon_rounds = 12.0;

int players_in(const GameState& s) {
    int n = 0;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Bankrupt[p] == 0) ++n;
    return n;
}

// Cities of the country that `p` holds.
int held_in(const GameState& s, int group, int p) {
    int n = 0;
    for (int q : countries()[group].squares)
        if (q != 0 && s.Owner[q] == p) ++n;
    return n;
}

// How much of the board is still the bank's to sell: the early game.
int contracts_unsold(const GameState& s) {
    int n = 0;
    for (int q = 1; q <= square_count; ++q)
        if (s.Owner[q] == bank || s.Owner[q] == offered) ++n;
    return n;
}

// Rent a city earns a round among the others at a level of building.
double earning(const GameState& s, int q, int level, bool whole_country) {
    const int others = std::max(1, players_in(s) - 1);
    return landing_share()[q] * walks_per_turn * others * city_rent(q, level, whole_country);
}

} // namespace

namespace valuation {

double country_worth(const GameState& s, int group) {
    double worth = 0;
    for (int q : countries()[group].squares)
        if (q != 0) worth += earning(s, q, 3, true) * horizon_rounds;
    return worth;
}

Amount reserve(const GameState& s, int p) {
    Amount worst = 0;
    double expected = 0;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] == p || s.Owner[q] < 1 || s.Owner[q] > max_players) continue;
        Amount r = rent_now(s, q);
        // A whole country is built up soon: reckon with its next object already.
        if (is_city(q) && s.Mortgage[q] == 0 && s.Buildings[q] < 5 &&
            whole(s, group_of(q), s.Owner[q]))
            r = city_rent(q, s.Buildings[q] + 1, true);
        worst = std::max(worst, r);
        expected += landing_share()[q] * r;
    }
    // Enough for a bad landing in the next few turns, not for the worst square of the board.
    const double want = 60 + 0.35 * worst + 6 * expected * walks_per_turn;
    return static_cast<Amount>(std::min(want, 900.0));
}

double asking_price(const GameState& s, int seller, int buyer, int q) {
    const double price = s.t.Price[q];
    if (!is_city(q)) {
        // A facility or utility is worth more the more of its kind the buyer gathers.
        const int kind = s.Group[q];
        int buyer_has = 0;
        for (int t = 1; t <= square_count; ++t)
            if (s.Group[t] == kind && s.Owner[t] == buyer) ++buyer_has;
        return price * (1.6 + 0.4 * buyer_has);
    }
    const int g = group_of(q);
    if (whole(s, g, seller)) return never;
    const int size = countries()[g].size;
    const int buyer_has = held_in(s, g, buyer);
    const int seller_has = held_in(s, g, seller);
    double ask = price * 1.5;
    if (buyer_has == size - 1) ask += 0.3 * country_worth(s, g); // it completes theirs
    if (seller_has >= 2) ask += 0.25 * country_worth(s, g);      // it ends my own hope there
    return ask;
}

} // namespace valuation

namespace {

using valuation::asking_price;
using valuation::country_worth;
using valuation::reserve;

struct Table {
    const Game& game;
    const GameState& s;
    int me;
    int level;
    ComputerPlayer* player;
};

// The first intent in the list that goes through.
std::optional<Intent> first_feasible(const Table& t, const std::vector<Intent>& intents) {
    for (const Intent& i : intents)
        if (feasible(t.game, t.me, i)) return i;
    return std::nullopt;
}

// What it gives up to pay its debts, the least earning first.
std::optional<Intent> raise_money(const Table& t) {
    const GameState& s = t.s;
    struct Option {
        double loss;
        Intent intent;
    };
    std::vector<Option> options;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != t.me) continue;
        const bool city = is_city(q);
        const bool in_whole = city && whole(s, group_of(q), t.me);
        if (s.Buildings[q] > 0) {
            // An object sold costs its share of the country's rent.
            const double drop =
                earning(s, q, s.Buildings[q], true) - earning(s, q, s.Buildings[q] - 1, true);
            options.push_back({1000 + drop / std::max<double>(1, s.t.House_price[q]), {q, 3, 0}});
        } else if (s.Mortgage[q] == 0) {
            const double loss = in_whole ? 3000 + earning(s, q, 0, true) : rent_now(s, q);
            options.push_back({loss / std::max<double>(1, s.t.Price[q]), {q, 4, 0}});
        }
    }
    std::stable_sort(options.begin(), options.end(),
                     [](const Option& a, const Option& b) { return a.loss < b.loss; });
    std::vector<Intent> intents;
    for (const Option& o : options)
        intents.push_back(o.intent);
    if (t.level == level_hard) {
        // Hard lets the futures choose among the first few the rule would give up.
        std::vector<Intent> first;
        for (const Intent& i : intents)
            if (first.size() < 3 && feasible(t.game, t.me, i)) first.push_back(i);
        if (first.size() >= 2) return first[t.player->best_to_give_up(t.game, t.me, first)];
    }
    intents.push_back({0, 5, 0}); // nothing left: bankruptcy
    return first_feasible(t, intents);
}

// The least hard ever takes for a contract: what a mortgage brings, and a tenth of the price.
double least_at_all(const GameState& s, int q) {
    return 0.6 * s.t.Price[q];
}

std::optional<Event> answer(const Table& t) {
    const GameState& s = t.s;
    const int q = s.Offer_square;
    if (t.level == level_easy) {
        // A fair price, for any contract outside its whole countries.
        const bool sell =
            s.Offer_amount >= 1.5 * s.t.Price[q] && !(is_city(q) && whole(s, group_of(q), t.me));
        return Event{sell ? EventKind::Ponuda_da : EventKind::Ponuda_ne}.by(t.me);
    }
    if (t.level == level_hard) {
        // Less than a mortgage and its margin bring is refused without looking further.
        const bool sell = s.Offer_amount >= least_at_all(s, q) &&
                          s.Offer_amount >= t.player->least_to_sell(t.game, t.me, s.Offer_buyer, q);
        return Event{sell ? EventKind::Ponuda_da : EventKind::Ponuda_ne}.by(t.me);
    }
    double ask = asking_price(s, t.me, s.Offer_buyer, s.Offer_square);
    // Short of cash, a fair price beats a mortgage.
    if (t.game.Debt_total(t.me) > 0) ask = std::min(ask, 1.2 * s.t.Price[s.Offer_square]);
    const bool sell = s.Offer_amount >= ask;
    return Event{sell ? EventKind::Ponuda_da : EventKind::Ponuda_ne}.by(t.me);
}

// An offered contract at its printed price, the most wanted first.
std::optional<Intent> buy_offered(const Table& t, bool on_turn) {
    const GameState& s = t.s;
    // The square the player on turn landed on is his to take first, until he passes the turn.
    const int landed = !on_turn && s.Rolls != 0 ? s.Position[s.Current] : 0;
    const Amount keep = reserve(s, t.me);
    struct Want {
        double score;
        int q;
    };
    std::vector<Want> wants;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != offered || q == landed) continue;
        const Amount price = s.t.Price[q];
        // A city that completes its country, or comes with objects, is worth dipping into the
        // reserve for; it is also what an opponent would build on.
        bool prize = false;
        if (is_city(q)) {
            const int g = group_of(q);
            prize = s.Buildings[q] > 0 || held_in(s, g, t.me) == countries()[g].size - 1;
        }
        if (s.Cash[t.me] - price < (prize ? keep / 3 : keep)) {
            // Hard asks the futures whether the contract is worth the reserve.
            if (t.level != level_hard || s.Cash[t.me] < price ||
                !t.player->worth_buying(t.game, t.me, q))
                continue;
        }
        double score = price;
        if (is_city(q)) {
            const int g = group_of(q);
            const int mine = held_in(s, g, t.me);
            score += country_worth(s, g) * (mine + 1) / countries()[g].size;
            if (s.Buildings[q] > 0) score += s.Buildings[q] * s.t.House_price[q];
        }
        wants.push_back({score, q});
    }
    std::sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) {
        return a.score > b.score || (a.score == b.score && a.q < b.q);
    });
    std::vector<Intent> intents;
    for (const Want& w : wants)
        intents.push_back({w.q, 1, s.t.Price[w.q]});
    return first_feasible(t, intents);
}

// Redeems the mortgages of whole countries first, then the rest when cash is plentiful.
std::optional<Intent> redeem(const Table& t) {
    const GameState& s = t.s;
    const Amount keep = reserve(s, t.me);
    std::vector<Intent> intents;
    for (int pass = 0; pass < 2; ++pass)
        for (int q = 1; q <= square_count; ++q) {
            if (s.Owner[q] != t.me || s.Mortgage[q] != 1) continue;
            const bool key = is_city(q) && whole(s, group_of(q), t.me);
            if (key != (pass == 0)) continue;
            const Amount cost = Game::redemption_price(s.t.Price[q]);
            const Amount margin = key ? keep : keep + 400;
            if (s.Cash[t.me] - cost >= margin) intents.push_back({q, 1, cost});
        }
    return first_feasible(t, intents);
}

// Houses on a whole country earn far more than a lone contract: it mortgages a contract outside
// its whole countries when that pays for the next house up to the third.
std::optional<Intent> mortgage_to_build(const Table& t) {
    const GameState& s = t.s;
    const Amount keep = reserve(s, t.me);
    Amount cost = 0;
    for (int g = 1; g <= 8 && cost == 0; ++g) {
        if (!whole(s, g, t.me)) continue;
        for (int q : countries()[g].squares)
            if (q != 0 && s.Buildings[q] < 3) cost = s.t.House_price[q];
    }
    if (cost == 0) return std::nullopt;
    int pick = 0;
    double least = 0;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != t.me || s.Mortgage[q] != 0 || s.Buildings[q] != 0) continue;
        if (is_city(q) && held_in(s, group_of(q), t.me) >= 2) continue;
        if (s.Cash[t.me] + s.t.Price[q] / 2 - cost < keep) continue;
        const double loss = rent_now(s, q);
        if (pick == 0 || loss < least) {
            pick = q;
            least = loss;
        }
    }
    if (pick == 0) return std::nullopt;
    return first_feasible(t, {{pick, 4, 0}});
}

// One object where it returns most on its cost, evenly, keeping the reserve.
std::optional<Intent> build(const Table& t) {
    const GameState& s = t.s;
    const Amount keep = t.level == level_hard ? t.player->building_floor(t.game, t.me)
                                              : reserve(s, t.me);
    struct Want {
        double return_on_cost;
        int q;
    };
    std::vector<Want> wants;
    for (int g = 1; g <= 8; ++g) {
        if (!whole(s, g, t.me)) continue;
        for (int q : countries()[g].squares) {
            if (q == 0 || s.Buildings[q] >= 5) continue;
            const int level = s.Buildings[q];
            const Amount cost = s.t.House_price[q] * (level == 4 ? 5 : 1);
            if (s.Cash[t.me] - cost < keep) continue;
            const double gain = earning(s, q, level + 1, true) - earning(s, q, level, true);
            wants.push_back({gain / cost, q});
        }
    }
    std::sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) {
        return a.return_on_cost > b.return_on_cost ||
               (a.return_on_cost == b.return_on_cost && a.q < b.q);
    });
    std::vector<Intent> intents;
    for (const Want& w : wants)
        intents.push_back({w.q, 2, 0});
    if (auto i = first_feasible(t, intents)) return i;
    return mortgage_to_build(t);
}

// What it offers `seller` for square q: never the same or less than was refused before.
double offer_for(const Table& t, int seller, int q) {
    const GameState& s = t.s;
    // Twice the price first, which many take; after a refusal, what it would ask itself.
    double amount = 2.0 * s.t.Price[q];
    for (const DeclinedOffer& d : s.Declined)
        if (d.buyer == t.me && d.seller == seller && d.square == q && d.amount >= amount)
            amount = std::max(d.amount + std::max(10.0, 0.1 * s.t.Price[q]),
                              asking_price(s, seller, t.me, q));
    return std::ceil(amount);
}

// Hard keeps a rival from a whole country: the last city a rival lacks, held by a third player,
// is worth buying first for as much as the rival's purchase of it would cost it.
template <class Add> void block(const Table& t, Add add) {
    const GameState& s = t.s;
    const Amount keep = reserve(s, t.me);
    for (int g = 1; g <= 8; ++g) {
        const Country& c = countries()[g];
        if (held_in(s, g, t.me) > 0) continue; // its own countries are the trade's
        for (int rival = 1; rival <= s.Players; ++rival) {
            if (rival == t.me || s.Bankrupt[rival] == 1 || held_in(s, g, rival) != c.size - 1)
                continue;
            int q = 0;
            for (int x : c.squares)
                if (x != 0 && s.Owner[x] != rival) q = x;
            const int seller = s.Owner[q];
            if (seller < 1 || seller > s.Players || seller == t.me || s.Bankrupt[seller] == 1)
                continue;
            Amount refused = -1;
            for (const DeclinedOffer& d : s.Declined)
                if (d.buyer == t.me && d.seller == seller && d.square == q)
                    refused = std::max(refused, d.amount);
            double amount = offer_for(t, seller, q);
            if (s.Cash[t.me] - amount < keep) continue;
            const Amount most = t.player->most_to_block(t.game, t.me, rival, q);
            amount = std::floor(std::min<double>(amount, most));
            if (amount <= refused || amount < s.t.Price[q] ||
                !t.game.may_offer(t.me, q, static_cast<Amount>(amount)))
                continue;
            add(q, static_cast<Amount>(amount), most - amount);
        }
    }
}

// The best of the offers that keep a rival from a whole country.
std::optional<Intent> blocking_offer(const Table& t) {
    struct Want {
        double gain;
        Intent intent;
    };
    std::vector<Want> wants;
    block(t, [&](int q, Amount amount, double gain) { wants.push_back({gain, {q, 1, amount}}); });
    std::stable_sort(wants.begin(), wants.end(),
                     [](const Want& a, const Want& b) { return a.gain > b.gain; });
    std::vector<Intent> intents;
    for (const Want& w : wants)
        intents.push_back(w.intent);
    return first_feasible(t, intents);
}

// An offer toward a whole country: for the cheapest of the cities it lacks, when all of them are
// held by players still in the game and it can pay for all of them and still build.
std::optional<Intent> trade(const Table& t) {
    const GameState& s = t.s;
    if (s.Offers_made[t.me] >= 2) return std::nullopt;
    const Amount keep = reserve(s, t.me);
    struct Want {
        double gain;
        int q;
        Amount amount;
    };
    std::vector<Want> wants;
    for (int g = 1; g <= 8; ++g) {
        const Country& c = countries()[g];
        const int mine = held_in(s, g, t.me);
        if (mine == c.size) continue;
        double total = 0;
        int pick = 0;
        double pick_amount = 0;
        bool open = true;
        for (int q : c.squares) {
            if (q == 0 || s.Owner[q] == t.me) continue;
            const int seller = s.Owner[q];
            if (seller < 1 || seller > s.Players || s.Bankrupt[seller] == 1) {
                open = false;
                break;
            }
            const double amount = offer_for(t, seller, q);
            total += amount;
            // An amount past its cash (a seller who never sells asks 1e12) is no offer, and would
            // not fit in an Amount.
            if (amount <= s.Cash[t.me] && t.game.may_offer(t.me, q, static_cast<Amount>(amount)) &&
                (pick == 0 || amount < pick_amount)) {
                pick = q;
                pick_amount = amount;
            }
        }
        if (!open || pick == 0) continue;
        const double worth = country_worth(s, g);
        const Amount houses = static_cast<Amount>(c.size) * s.t.House_price[pick];
        if (total > 0.9 * worth || s.Cash[t.me] - total < keep + houses) continue;
        if (t.level == level_hard) {
            // Never more than the city is worth to it, and never what was refused again.
            const int seller = s.Owner[pick];
            Amount refused = -1;
            for (const DeclinedOffer& d : s.Declined)
                if (d.buyer == t.me && d.seller == seller && d.square == pick)
                    refused = std::max(refused, d.amount);
            pick_amount = std::min<double>(pick_amount, t.player->most_to_pay(t.game, t.me, pick));
            pick_amount = std::floor(pick_amount);
            if (pick_amount <= refused || pick_amount <= 0 ||
                !t.game.may_offer(t.me, pick, static_cast<Amount>(pick_amount)))
                continue;
        }
        wants.push_back({worth - total, pick, static_cast<Amount>(pick_amount)});
    }
    if (t.level == level_hard)
        block(t, [&](int q, Amount amount, double gain) { wants.push_back({gain, q, amount}); });
    std::sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) {
        return a.gain > b.gain || (a.gain == b.gain && a.q < b.q);
    });
    std::vector<Intent> intents;
    for (const Want& w : wants)
        intents.push_back({w.q, 1, w.amount});
    return first_feasible(t, intents);
}

// Leaves the jail by paying, or with the licence, when it is worth it or the tries are spent.
std::optional<Intent> leave_jail(const Table& t, bool must) {
    const GameState& s = t.s;
    if (s.Jail_count[t.me] == 0) return std::nullopt;
    const bool early = contracts_unsold(s) >= 8;
    const bool can_pay = s.Exit_card[t.me] == 1 || s.Cash[t.me] - 50 >= reserve(s, t.me);
    // Hard leaves at once while the board is for sale, as any player should; later it asks the
    // futures whether the walk is worth the fee.
    if (!must && t.level == level_hard && !(early && can_pay))
        if (!can_pay || !t.player->worth_leaving_jail(t.game, t.me)) return std::nullopt;
    if (!must && t.level != level_hard && !(early && can_pay)) return std::nullopt;
    return first_feasible(t, {{0, 6, 0}});
}

std::optional<Event> carry_out(const Table& t, const std::optional<Intent>& intent) {
    if (!intent) return std::nullopt;
    return step_toward(t.game, t.me, *intent);
}

} // namespace

std::optional<Event> ComputerPlayer::next(const Game& game, int seat) {
    const GameState& s = game.state();
    if (s.Game_on != 1 || game.standing_still() || seat < 1 || seat > s.Players ||
        s.Bankrupt[seat] == 1 || s.Computer[seat] != 1)
        return std::nullopt;
    const Table t{game, s, seat, level_, this};
    if (game.offer_waiting()) {
        if (s.Offer_seller == seat) return answer(t);
        return std::nullopt;
    }
    if (s.timer_interval != 0) return std::nullopt;

    // Debts first: the game waits for them.
    if (game.Debt_total(seat) > 0) return carry_out(t, raise_money(t));
    if (game.Debts_outstanding() > 0) return std::nullopt;
    // A person at the business panel is not interrupted.
    if (game.visible(Control::Posao_podloga, 0) && s.Computer[s.Dialog_player] != 1)
        return std::nullopt;

    const bool on_turn = s.Current == seat;
    if (on_turn && s.Jail_count[seat] == 1 && !game.can_click(Control::Baci_kocke, 0)) {
        // The tries are spent: out, by paying, after raising the fee if need be.
        if (auto out = leave_jail(t, true)) return carry_out(t, out);
        return carry_out(t, raise_money(t));
    }
    if (auto e = carry_out(t, buy_offered(t, on_turn))) return e;
    if (on_turn || !own_turn_only_) {
        if (auto e = carry_out(t, redeem(t))) return e;
        if (auto e = carry_out(t, build(t))) return e;
    }
    // Hard does not wait for its own turn to keep a rival from a whole country, where business
    // off its own turn is allowed: one such offer in another player's turn.
    if (!on_turn && !own_turn_only_ && level_ == level_hard && s.Offers_made[seat] == 0)
        if (auto e = carry_out(t, blocking_offer(t))) return e;
    if (on_turn) {
        if (level_ != level_easy)
            if (auto e = carry_out(t, trade(t))) return e;
        if (game.can_click(Control::Baci_kocke, 0)) {
            if (auto e = carry_out(t, leave_jail(t, false))) return e;
            return Event{EventKind::Baci_kocke}.by(seat);
        }
        if (game.can_click(Control::Slijedeci, 0)) return Event{EventKind::Slijedeci}.by(seat);
        return std::nullopt;
    }
    // Its business done, it closes its panel so that the table is free again.
    if (panel_open(game, seat)) return step_toward(game, seat, Intent{});
    return std::nullopt;
}

namespace {

std::uint64_t key_of(std::uint64_t a, std::uint64_t b) {
    return (a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2))) * 0x100000001b3ULL;
}

// How long a purchase's worth is remembered while the country's contracts stay where they are: a
// few rounds, longer once its holder has refused to sell it.
std::uint64_t rounds_remembered(const GameState& s, int me, int q) {
    const bool refused =
        std::any_of(s.Declined.begin(), s.Declined.end(), [&](const DeclinedOffer& d) {
            return d.buyer == me && d.seller == s.Owner[q] && d.square == q;
        });
    return refused ? 1000 + static_cast<std::uint64_t>(s.Round / 24)
                   : static_cast<std::uint64_t>(s.Round / 6);
}

// Where the chance of winning after a sale or purchase for `amount` meets `even`, the chance
// without it, read off two amounts `low` < `high` on the same futures. `rising`: the chance
// grows with the amount (a sale); else it falls (a purchase).
double meeting_point(double even, double at_low, double at_high, double low, double high,
                     bool rising) {
    const double slope = (at_high - at_low) / std::max(1.0, high - low);
    if (rising) {
        if (at_low >= even) return low;
        if (slope <= 0) return never;
        return low + (even - at_low) / slope;
    }
    if (at_low <= even) return 0;
    if (slope >= 0) return high;
    return low + (even - at_low) / slope;
}

// Futures of a decision: how many, how far.
Horizon horizon_for(const GameState&) {
    return Horizon{};
}

} // namespace

Amount ComputerPlayer::least_to_sell(const Game& game, int me, int buyer, int q) {
    const GameState& s = game.state();
    const double price = s.t.Price[q];
    if (is_city(q) && (whole(s, group_of(q), me) || s.Buildings[q] > 0))
        return static_cast<Amount>(never);
    std::uint64_t key = key_of(public_digest(s), 0x5e11);
    key = key_of(key, static_cast<std::uint64_t>(buyer * 64 + q));
    if (auto it = judged_.find(key); it != judged_.end()) return it->second;
    const double low = price;
    const double high = std::max<double>(
        low, std::min<double>(s.Cash[buyer],
                              2 * price + (is_city(q) ? country_worth(s, group_of(q)) : price)));
    // The offer waiting, if any, is answered in the futures by the choice itself.
    auto keep = [](Game& g) {
        if (g.offer_waiting()) g.Ponuda_ne_Click();
    };
    auto sell = [me, buyer, q](Amount a) {
        return [me, buyer, q, a](Game& g) {
            if (g.offer_waiting()) g.Ponuda_ne_Click();
            transfer(g.state(), me, buyer, q, a);
        };
    };
    const auto v =
        chances(game, me, {keep, sell(static_cast<Amount>(low)), sell(static_cast<Amount>(high))},
                key, horizon_for(s), &cards_.read(s));
    double least = high > low ? meeting_point(v[0], v[1], v[2], low, high, true)
                              : (v[1] >= v[0] ? low : never);
    // Never below what a mortgage would bring, and a margin against the futures' own noise.
    least = std::max(least + 0.1 * price, least_at_all(s, q));
    const Amount answer = static_cast<Amount>(std::min(least, 1e9));
    judged_[key] = answer;
    return answer;
}

bool ComputerPlayer::worth_buying(const Game& game, int me, int q) {
    const GameState& s = game.state();
    std::uint64_t key = key_of(public_digest(s), 0xb1d);
    key = key_of(key, static_cast<std::uint64_t>(me * 64 + q));
    if (auto it = judged_.find(key); it != judged_.end()) return it->second != 0;
    auto none = [](Game&) {};
    auto buy = [me, q](Game& g) { transfer(g.state(), offered, me, q, g.state().t.Price[q]); };
    const auto v = chances(game, me, {none, buy}, key, horizon_for(s), &cards_.read(s));
    const bool worth = v[1] > v[0];
    judged_[key] = worth ? 1 : 0;
    return worth;
}

Amount ComputerPlayer::most_to_block(const Game& game, int me, int rival, int q) {
    const GameState& s = game.state();
    const int seller = s.Owner[q];
    const double price = s.t.Price[q];
    std::uint64_t key = key_of(0xb10c, static_cast<std::uint64_t>(me * 64 + q));
    key = key_of(key, rounds_remembered(s, me, q));
    for (int c : countries()[group_of(q)].squares)
        if (c != 0) key = key_of(key, static_cast<std::uint64_t>(s.Owner[c] * 8 + s.Buildings[c]));
    if (auto it = judged_.find(key); it != judged_.end()) return it->second;
    // The rival's purchase at twice the price, when it can pay, against its own at two amounts.
    const Amount threat = std::min<Amount>(s.Cash[rival], 2 * s.t.Price[q]);
    const double low = price;
    const double high = std::min<double>(s.Cash[me], 4 * price);
    Amount answer = 0;
    if (high > low && threat >= s.t.Price[q]) {
        auto rivals = [rival, seller, q, threat](Game& g) {
            transfer(g.state(), seller, rival, q, threat);
        };
        auto mine = [me, seller, q](Amount a) {
            return [me, seller, q, a](Game& g) { transfer(g.state(), seller, me, q, a); };
        };
        const auto v = chances(
            game, me, {rivals, mine(static_cast<Amount>(low)), mine(static_cast<Amount>(high))},
            key_of(public_digest(s), key), horizon_for(s), &cards_.read(s));
        const double most = meeting_point(v[0], v[1], v[2], low, high, false) - 0.1 * price;
        answer = static_cast<Amount>(std::clamp(most, 0.0, 1e9));
    }
    judged_[key] = answer;
    return answer;
}

Amount ComputerPlayer::most_to_pay(const Game& game, int me, int q) {
    const GameState& s = game.state();
    const int seller = s.Owner[q];
    const double price = s.t.Price[q];
    // Remembered for a few rounds while nobody else's contract of the country changes hands.
    std::uint64_t key = key_of(0xb0b, static_cast<std::uint64_t>(me * 64 + q));
    key = key_of(key, rounds_remembered(s, me, q));
    for (int c : countries()[group_of(q)].squares)
        if (c != 0) key = key_of(key, static_cast<std::uint64_t>(s.Owner[c] * 8 + s.Buildings[c]));
    if (auto it = judged_.find(key); it != judged_.end()) return it->second;
    // A city is worth what it does with the rest of its country: the other cities it lacks are
    // reckoned bought as well, from the bank at their price, from a player at twice that.
    std::vector<std::pair<int, Amount>> rest;
    double rest_cost = 0;
    if (is_city(q))
        for (int c : countries()[group_of(q)].squares) {
            if (c == 0 || c == q || s.Owner[c] == me) continue;
            const bool player = s.Owner[c] >= 1 && s.Owner[c] <= max_players;
            const Amount cost = s.t.Price[c] * (player ? 2 : 1);
            rest.push_back({c, cost});
            rest_cost += cost;
        }
    const double low = price;
    const double high =
        std::min<double>(s.Cash[me] - rest_cost, 2 * price + country_worth(s, group_of(q)));
    Amount answer = 0;
    if (high >= low) {
        auto none = [](Game&) {};
        auto buy = [me, seller, q, rest](Amount a) {
            return [me, seller, q, a, rest](Game& g) {
                for (auto [c, cost] : rest)
                    transfer(g.state(), g.state().Owner[c], me, c, cost);
                transfer(g.state(), seller, me, q, a);
            };
        };
        const auto v =
            chances(game, me, {none, buy(static_cast<Amount>(low)), buy(static_cast<Amount>(high))},
                    key_of(public_digest(s), key), horizon_for(s), &cards_.read(s));
        double most = high > low ? meeting_point(v[0], v[1], v[2], low, high, false)
                                 : (v[1] > v[0] ? low : 0);
        most -= 0.1 * price;
        answer = static_cast<Amount>(std::clamp(most, 0.0, 1e9));
    }
    judged_[key] = answer;
    return answer;
}

Amount ComputerPlayer::building_floor(const Game& game, int me) {
    const GameState& s = game.state();
    const Amount keep = reserve(s, me);
    // What building everything up to hotels would cost: when the cash covers it above the
    // reserve, or nothing can be built even at the lowest floor, there is nothing to judge.
    Amount all = 0;
    Amount cheapest = 0;
    for (int g = 1; g <= 8; ++g) {
        if (!whole(s, g, me)) continue;
        for (int q : countries()[g].squares) {
            if (q == 0 || s.Buildings[q] >= 5) continue;
            const Amount house = s.t.House_price[q];
            all += house * (4 - std::min(4, static_cast<int>(s.Buildings[q]))) + 5 * house;
            const Amount next = house * (s.Buildings[q] == 4 ? 5 : 1);
            if (cheapest == 0 || next < cheapest) cheapest = next;
        }
    }
    const std::array<Amount, 3> floors{keep, keep / 2, std::min<Amount>(keep, lowest_floor)};
    if (cheapest == 0 || s.Cash[me] - cheapest < floors[2] || s.Cash[me] - all >= keep)
        return keep;
    // Judged once a roll of each turn.
    std::uint64_t key = key_of(0xf100, static_cast<std::uint64_t>(me * 64 + s.Current));
    key = key_of(key, static_cast<std::uint64_t>(s.Round) * 8 + static_cast<std::uint64_t>(s.Rolls));
    if (auto it = judged_.find(key); it != judged_.end()) return it->second;
    std::vector<Choice> choices;
    for (Amount f : floors)
        choices.push_back([me, f](Game& g) { build_evenly(g, me, f); });
    const auto v = chances(game, me, choices, key_of(public_digest(s), key), horizon_for(s),
                           &cards_.read(s));
    // The highest floor among the best, so that the noise of the futures does not spend cash.
    std::size_t best = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] > v[best] + noise_margin) best = i;
    judged_[key] = floors[best];
    return floors[best];
}

std::size_t ComputerPlayer::best_to_give_up(const Game& game, int me,
                                             const std::vector<Intent>& options) {
    const GameState& s = game.state();
    std::uint64_t key = key_of(public_digest(s), 0x5a1e);
    for (const Intent& i : options)
        key = key_of(key, static_cast<std::uint64_t>(i.square * 8 + i.option));
    if (auto it = judged_.find(key); it != judged_.end())
        return static_cast<std::size_t>(it->second);
    std::vector<Choice> choices;
    for (const Intent& i : options)
        choices.push_back([me, i](Game& g) { transact_now(g, me, i.square, i.option); });
    const auto v = chances(game, me, choices, key, horizon_for(s), &cards_.read(s));
    std::size_t best = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] > v[best] + noise_margin) best = i;
    judged_[key] = static_cast<Amount>(best);
    return best;
}

bool ComputerPlayer::worth_leaving_jail(const Game& game, int me) {
    const GameState& s = game.state();
    std::uint64_t key = key_of(0x1a11, static_cast<std::uint64_t>(me * 64 + s.Jail_count[me]));
    key = key_of(key, static_cast<std::uint64_t>(s.Round) * 8 + static_cast<std::uint64_t>(s.Rolls));
    if (auto it = judged_.find(key); it != judged_.end()) return it->second != 0;
    auto stay = [](Game&) {};
    auto leave = [me](Game& g) { leave_jail_now(g, me); };
    const auto v = chances(game, me, {stay, leave}, key_of(public_digest(s), key), horizon_for(s),
                           &cards_.read(s));
    const bool go = v[1] > v[0];
    judged_[key] = go ? 1 : 0;
    return go;
}

} // namespace velkaran::ai

// The computer player's rules of thumb: debts, answers, purchases, building, offers, the jail, the
// turn.
#include "computer_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board_knowledge.h"
#include "panel.h"
#include "valuation.h"

namespace velkaran::ai {

namespace {

using namespace valuation;

// The seat it plays and what it reads of the table.
struct Seat {
    const Table& table;
    const TableState& s;
    int me;
    int level;
    ComputerPlayer* player;
};

// The first intent in the list that goes through.
std::optional<Intent> first_feasible(const Seat& t, const std::vector<Intent>& intents) {
    for (const Intent& i : intents)
        if (feasible(t.table, t.me, i)) return i;
    return std::nullopt;
}

// What it gives up to pay its debts, the least earning first.
std::optional<Intent> raise_money(const Seat& t) {
    const TableState& s = t.s;
    struct Option {
        double loss;
        Intent intent;
    };
    std::vector<Option> options;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != t.me) continue;
        const bool city = is_city(q);
        const bool in_whole = city && holds_country(s, q, t.me);
        if (s.Buildings[q] > 0) {
            // An object sold costs its share of the country's rent.
            const double drop =
                earning(s, q, s.Buildings[q], true) - earning(s, q, s.Buildings[q] - 1, true);
            options.push_back({1000 + drop / std::max<double>(1, s.t.House_price[q]),
                               {q, option_sell_object, 0}});
        } else if (s.Mortgage[q] == 0) {
            const double loss = in_whole ? 3000 + earning(s, q, 0, true) : rent_now(s, q);
            options.push_back({loss / std::max<double>(1, s.t.Price[q]), {q, option_mortgage, 0}});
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
            if (first.size() < 3 && feasible(t.table, t.me, i)) first.push_back(i);
        if (first.size() >= 2) return first[t.player->best_to_give_up(t.table, t.me, first)];
    }
    intents.push_back({0, option_bankruptcy, 0}); // nothing left: bankruptcy
    return first_feasible(t, intents);
}

// The least it takes for the contract offered, by its level's valuation; `never` when it sells
// at no price.
double least_it_takes(const Seat& t) {
    const TableState& s = t.s;
    const int q = s.Offer_square;
    if (t.level == level_easy) {
        // A fair price, for any contract outside its whole countries.
        return is_city(q) && holds_country(s, q, t.me) ? never : 1.5 * s.t.Price[q];
    }
    if (t.level == level_hard) {
        // Less than a mortgage and its margin bring is refused without looking further.
        const double least = least_at_all(s, q);
        if (s.Offer_amount < least && s.Computer[s.Offer_buyer] == 1) return least;
        return std::max<double>(least, t.player->least_to_sell(t.table, t.me, s.Offer_buyer, q));
    }
    double ask = asking_price(s, t.me, s.Offer_buyer, q);
    // Short of cash, a fair price beats a mortgage.
    if (t.table.Debt_total(t.me) > 0) ask = std::min(ask, 1.2 * s.t.Price[q]);
    return ask;
}

// It sells when the offer reaches its least; below it, a person hears the least it takes now, or
// that it sells at no price, while another computer only hears no, as it reckons alike and asks
// again by itself.
std::optional<Event> answer(const Seat& t) {
    const TableState& s = t.s;
    const double least = least_it_takes(t);
    if (s.Offer_amount >= least) return Event{EventKind::Ponuda_da}.by(t.me);
    if (s.Computer[s.Offer_buyer] == 1) return Event{EventKind::Ponuda_ne}.by(t.me);
    const int price = least < 1e9 ? static_cast<int>(std::ceil(least)) : 0; // 0: at no price
    return Event{EventKind::Ponuda_cijena, price}.by(t.me);
}

// The price a person asked for the contract it offered for: paid when it is no more than the
// contract is worth to it, which it keeps to itself.
std::optional<Event> answer_asked(const Seat& t) {
    const TableState& s = t.s;
    const int q = s.Offer_square;
    const Amount asked = s.Offer_asked;
    double worth = 0;
    if (t.level == level_hard)
        worth = t.player->most_to_pay(t.table, t.me, q);
    else
        worth = std::max(2.0 * s.t.Price[q], asking_price(s, s.Offer_seller, t.me, q));
    const bool pay = asked <= worth && asked <= s.Cash[t.me];
    return Event{pay ? EventKind::Ponuda_da : EventKind::Ponuda_ne}.by(t.me);
}

// An offered contract at its printed price, the most wanted first.
std::optional<Intent> buy_offered(const Seat& t, bool on_turn) {
    const TableState& s = t.s;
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
            const int g = country_of(q);
            prize = s.Buildings[q] > 0 || held_in(s, g, t.me) == countries()[g].size - 1;
        }
        if (s.Cash[t.me] - price < (prize ? keep / 3 : keep)) {
            // Hard asks the futures whether the contract is worth the reserve.
            if (t.level != level_hard || s.Cash[t.me] < price ||
                !t.player->worth_buying(t.table, t.me, q))
                continue;
        }
        double score = price;
        if (is_city(q)) {
            const int g = country_of(q);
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
        intents.push_back({w.q, option_buy, s.t.Price[w.q]});
    return first_feasible(t, intents);
}

// Redeems the mortgages of whole countries first, then the rest when cash is plentiful.
std::optional<Intent> redeem(const Seat& t) {
    const TableState& s = t.s;
    const Amount keep = reserve(s, t.me);
    std::vector<Intent> intents;
    for (int pass = 0; pass < 2; ++pass)
        for (int q = 1; q <= square_count; ++q) {
            if (s.Owner[q] != t.me || s.Mortgage[q] != 1) continue;
            const bool key = is_city(q) && holds_country(s, q, t.me);
            if (key != (pass == 0)) continue;
            const Amount cost = Game::redemption_price(s.t.Price[q]);
            const Amount margin = key ? keep : keep + 400;
            if (s.Cash[t.me] - cost >= margin) intents.push_back({q, option_buy, cost});
        }
    return first_feasible(t, intents);
}

// Houses on a whole country earn far more than a lone contract: it mortgages a contract outside
// its whole countries when that pays for the next house up to the third.
std::optional<Intent> mortgage_to_build(const Seat& t) {
    const TableState& s = t.s;
    const Amount keep = reserve(s, t.me);
    Amount cost = 0;
    for (int g = 1; g <= country_count && cost == 0; ++g) {
        if (!holds_country(s, countries()[g].squares[0], t.me)) continue;
        for (int q : countries()[g].squares)
            if (q != 0 && s.Buildings[q] < 3) cost = s.t.House_price[q];
    }
    if (cost == 0) return std::nullopt;
    int pick = 0;
    double least = 0;
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != t.me || s.Mortgage[q] != 0 || s.Buildings[q] != 0) continue;
        if (is_city(q) && held_in(s, country_of(q), t.me) >= 2) continue;
        if (s.Cash[t.me] + mortgage_value(s.t.Price[q]) - cost < keep) continue;
        const double loss = rent_now(s, q);
        if (pick == 0 || loss < least) {
            pick = q;
            least = loss;
        }
    }
    if (pick == 0) return std::nullopt;
    return first_feasible(t, {{pick, option_mortgage, 0}});
}

// One object where it returns most on its cost, evenly, keeping the reserve.
std::optional<Intent> build(const Seat& t) {
    const TableState& s = t.s;
    const Amount keep =
        t.level == level_hard ? t.player->building_floor(t.table, t.me) : reserve(s, t.me);
    struct Want {
        double return_on_cost;
        int q;
    };
    std::vector<Want> wants;
    for (int g = 1; g <= country_count; ++g) {
        if (!holds_country(s, countries()[g].squares[0], t.me)) continue;
        for (int q : countries()[g].squares) {
            if (q == 0 || s.Buildings[q] >= hotel_level) continue;
            const int level = s.Buildings[q];
            const Amount cost = object_price(s.t.House_price[q], level + 1);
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
        intents.push_back({w.q, option_build, 0});
    if (auto i = first_feasible(t, intents)) return i;
    return mortgage_to_build(t);
}

// What it offers `seller` for square q: never the same or less than was refused before.
double offer_for(const Seat& t, int seller, int q) {
    const TableState& s = t.s;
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
template <class Add> void block(const Seat& t, Add add) {
    const TableState& s = t.s;
    const Amount keep = reserve(s, t.me);
    for (int g = 1; g <= country_count; ++g) {
        if (held_in(s, g, t.me) > 0) continue; // its own countries are the trade's
        for (int rival = 1; rival <= s.Players; ++rival) {
            if (rival == t.me || s.Bankrupt[rival] == 1) continue;
            const int q = city_lacking(s, g, rival);
            if (q == 0) continue;
            const int seller = s.Owner[q];
            if (seller < 1 || seller > s.Players || seller == t.me || s.Bankrupt[seller] == 1)
                continue;
            Amount refused = -1;
            for (const DeclinedOffer& d : s.Declined)
                if (d.buyer == t.me && d.seller == seller && d.square == q)
                    refused = std::max(refused, d.amount);
            double amount = offer_for(t, seller, q);
            if (s.Cash[t.me] - amount < keep) continue;
            const Amount most = t.player->most_to_block(t.table, t.me, rival, q);
            amount = std::floor(std::min<double>(amount, most));
            if (amount <= refused || amount < s.t.Price[q] ||
                !t.table.may_offer(t.me, q, static_cast<Amount>(amount)))
                continue;
            add(q, static_cast<Amount>(amount), most - amount);
        }
    }
}

// The best of the offers that keep a rival from a whole country.
std::optional<Intent> blocking_offer(const Seat& t) {
    struct Want {
        double gain;
        Intent intent;
    };
    std::vector<Want> wants;
    block(t, [&](int q, Amount amount, double gain) {
        wants.push_back({gain, {q, option_buy, amount}});
    });
    std::stable_sort(wants.begin(), wants.end(),
                     [](const Want& a, const Want& b) { return a.gain > b.gain; });
    std::vector<Intent> intents;
    for (const Want& w : wants)
        intents.push_back(w.intent);
    return first_feasible(t, intents);
}

// An offer toward a whole country: for the cheapest of the cities it lacks, when all of them are
// held by players still in the game and it can pay for all of them and still build.
std::optional<Intent> trade(const Seat& t) {
    const TableState& s = t.s;
    if (s.Offers_made[t.me] >= 2) return std::nullopt;
    const Amount keep = reserve(s, t.me);
    struct Want {
        double gain;
        int q;
        Amount amount;
    };
    std::vector<Want> wants;
    for (int g = 1; g <= country_count; ++g) {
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
            if (amount <= s.Cash[t.me] && t.table.may_offer(t.me, q, static_cast<Amount>(amount)) &&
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
            pick_amount = std::min<double>(pick_amount, t.player->most_to_pay(t.table, t.me, pick));
            pick_amount = std::floor(pick_amount);
            if (pick_amount <= refused || pick_amount <= 0 ||
                !t.table.may_offer(t.me, pick, static_cast<Amount>(pick_amount)))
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
        intents.push_back({w.q, option_buy, w.amount});
    return first_feasible(t, intents);
}

// Leaves the jail by paying, or with the licence, when it is worth it or the tries are spent.
std::optional<Intent> leave_jail(const Seat& t, bool must) {
    const TableState& s = t.s;
    if (s.Jail_count[t.me] == jail_free) return std::nullopt;
    const bool early = contracts_unsold(s) >= 8;
    const bool can_pay = s.Exit_card[t.me] == 1 || s.Cash[t.me] - jail_fee >= reserve(s, t.me);
    // Hard leaves at once while the board is for sale, as any player should; later it asks the
    // futures whether the walk is worth the fee.
    if (!must && t.level == level_hard && !(early && can_pay))
        if (!can_pay || !t.player->worth_leaving_jail(t.table, t.me)) return std::nullopt;
    if (!must && t.level != level_hard && !(early && can_pay)) return std::nullopt;
    return first_feasible(t, {{0, option_leave_jail, 0}});
}

std::optional<Event> carry_out(const Seat& t, const std::optional<Intent>& intent) {
    if (!intent) return std::nullopt;
    return step_toward(t.table, t.me, *intent);
}

} // namespace

std::optional<Event> ComputerPlayer::next_purchase(const Table& table, int seat) {
    const Seat t{table, table.state(), seat, level_, this};
    return carry_out(t, buy_offered(t, table.state().Current == seat));
}

std::optional<Event> ComputerPlayer::next_building(const Table& table, int seat) {
    const Seat t{table, table.state(), seat, level_, this};
    if (auto e = carry_out(t, redeem(t))) return e;
    return carry_out(t, build(t));
}

std::optional<Event> ComputerPlayer::next_jail_exit(const Table& table, int seat) {
    const Seat t{table, table.state(), seat, level_, this};
    return carry_out(t, leave_jail(t, false));
}

std::optional<Event> ComputerPlayer::next(const Table& table, int seat) {
    const TableState& s = table.state();
    if (s.Game_on != 1 || table.standing_still() || seat < 1 || seat > s.Players ||
        s.Bankrupt[seat] == 1 || s.Computer[seat] != 1)
        return std::nullopt;
    const Seat t{table, s, seat, level_, this};
    if (table.offer_waiting()) {
        if (table.offer_answerer() != seat) return std::nullopt;
        return s.Offer_asked != 0 ? answer_asked(t) : answer(t);
    }
    if (s.timer_interval != 0) return std::nullopt;

    // Debts first: the game waits for them.
    if (table.Debt_total(seat) > 0) return carry_out(t, raise_money(t));
    if (table.Debts_outstanding() > 0) return std::nullopt;
    // A person at the business panel is not interrupted.
    if (table.visible(Control::Posao_podloga, 0) && s.Computer[s.Dialog_player] != 1)
        return std::nullopt;

    const bool on_turn = s.Current == seat;
    if (on_turn && s.Jail_count[seat] == jail_tries_spent &&
        !table.can_click(Control::Baci_kocke, 0)) {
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
    if (!on_turn && !own_turn_only_ && !no_offers_ && level_ == level_hard &&
        s.Offers_made[seat] == 0)
        if (auto e = carry_out(t, blocking_offer(t))) return e;
    if (on_turn && level_ != level_easy && !no_offers_)
        if (auto e = carry_out(t, trade(t))) return e;
    // Out of the jail before a throw, when it is worth it.
    if (on_turn && table.can_click(Control::Baci_kocke, 0))
        if (auto e = carry_out(t, leave_jail(t, false))) return e;
    return end_of_business(table, seat);
}

} // namespace velkaran::ai

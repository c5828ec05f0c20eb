// The patient haggler: a ladder of offers for the city that completes its country, climbed one
// step a turn, on a careful builder who never sells; and the keepers seated as people who take
// the computer's named price or ask twice the price of it.
#include "people_policies.h"

#include <algorithm>

#include "panel.h"

namespace velkaran::players {

namespace {

// A number that changes whenever the turn passes: the round and the seat on turn.
int turn_number(const TableState& s) {
    return s.Round * (max_players + 1) + s.Current + 1;
}

} // namespace

std::optional<Event> PatientHaggler::next(const Table& table, int seat) {
    const TableState& s = table.state();
    // The answer to its last offer: bought, or a step more next time.
    if (pending_ != 0 && !table.offer_waiting()) {
        if (s.Owner[pending_] != seat) {
            const int step = style_.steps[refusals_[pending_] % style_.steps.size()];
            ++refusals_[pending_];
            ladder_[pending_] = pending_amount_ + s.t.Price[pending_] * step / 100;
        }
        pending_ = 0;
    }
    if (table.offer_waiting()) {
        if (table.offer_answerer() != seat) return std::nullopt;
        // It never sells, and a price a person asks of it is more than its ladder had reached.
        return Event{EventKind::Ponuda_ne}.by(seat);
    }
    const bool free_to_offer = s.Game_on == 1 && !table.standing_still() && s.Current == seat &&
                               s.Bankrupt[seat] == 0 && s.timer_interval == 0 &&
                               table.Debts_outstanding() == 0 &&
                               !(table.visible(Control::Posao_podloga, 0) &&
                                 s.Dialog_player != seat && s.Computer[s.Dialog_player] != 1);
    if (free_to_offer) {
        const int turn = turn_number(s);
        for (int q = 1; q <= square_count; ++q) {
            const int seller = seller_of_last(s, seat, q);
            if (seller == 0 || asked_turn_[q] == turn) continue;
            if (ladder_from_[q] != seller) {
                ladder_from_[q] = seller;
                ladder_[q] = 0;
                refusals_[q] = 0;
            }
            if (style_.only_when_seller_short && table.Debt_total(seller) == 0 &&
                s.Cash[seller] >= ai::valuation::reserve(s, seller))
                continue;
            Amount amount = ladder_[q] != 0 ? ladder_[q] : s.t.Price[q];
            // A seller who refused more before is never offered that again.
            for (const DeclinedOffer& d : s.Declined)
                if (d.buyer == seat && d.seller == seller && d.square == q && d.amount >= amount)
                    amount = d.amount + s.t.Price[q] / 10;
            if (s.Cash[seat] - amount < 100) continue;
            const Intent offer{q, 1, amount};
            if (!feasible(table, seat, offer)) {
                asked_turn_[q] = turn;
                continue;
            }
            const Event step = step_toward(table, seat, offer);
            if (step.kind == EventKind::Prihvati_p) {
                pending_ = q;
                pending_amount_ = amount;
                asked_turn_[q] = turn;
            }
            return step;
        }
    }
    return careful_.next(table, seat);
}

namespace {

// The seat on turn, with nothing waiting, may start business of its own (its own panel, where it
// plays a person, is its business to go on with).
bool free_for_business(const Table& table, int seat) {
    const TableState& s = table.state();
    return s.Game_on == 1 && !table.standing_still() && s.Current == seat &&
           s.Bankrupt[seat] == 0 && s.timer_interval == 0 && table.Debts_outstanding() == 0 &&
           !table.offer_waiting() &&
           !(table.visible(Control::Posao_podloga, 0) && s.Dialog_player != seat);
}

} // namespace

std::optional<Event> TakerPolicy::next(const Table& table, int seat) {
    const TableState& s = table.state();
    if (table.offer_waiting()) {
        if (table.offer_answerer() != seat) return std::nullopt;
        // The price named for a city that completes its country is taken when the cash covers it;
        // anything else it keeps, as a keeper does.
        const bool take = s.Offer_named != 0 && s.Offer_buyer == seat &&
                          seller_of_last(s, seat, s.Offer_square) == s.Offer_seller &&
                          s.Offer_named <= s.Cash[seat];
        return Event{take ? EventKind::Ponuda_da : EventKind::Ponuda_ne}.by(seat);
    }
    if (free_for_business(table, seat)) {
        const int turn = turn_number(s);
        auto price = [&](int q) -> Amount {
            const int seller = seller_of_last(s, seat, q);
            // Only a computer names a price; an offer between people is no offer.
            if (seller == 0 || s.Computer[seller] != 1 || asked_turn_[q] == turn ||
                s.Cash[seat] < s.t.Price[q])
                return 0;
            return s.t.Price[q];
        };
        if (auto step = offer_once(table, seat, price, [&](int q) { asked_turn_[q] = turn; }))
            return step;
    }
    return keeper_.next(table, seat);
}

std::optional<Event> AskerPolicy::next(const Table& table, int seat) {
    const TableState& s = table.state();
    if (table.offer_waiting() && table.offer_answerer() == seat && s.Offer_seller == seat &&
        s.Offer_asked == 0) {
        // Twice what it is offered, and never less than twice the printed price.
        const Amount twice = 2 * std::max<Amount>(s.Offer_amount, s.t.Price[s.Offer_square]);
        if (table.can_click(Control::Ponuda_trazi, 0))
            return Event{EventKind::Ponuda_trazi, static_cast<int>(twice)}.by(seat);
    }
    return keeper_.next(table, seat);
}

} // namespace velkaran::players

// The invariant checker: capital identity, debts, decks, positions, buildings, codes, timer.
#include "invariants.h"

#include <algorithm>

namespace velkaran {

// Checks a game's state against the promises it must keep and returns each broken one as a line of
// text, changing nothing. `expected_capital` rebuilds a player's capital from cash, contracts and
// buildings, and `check_invariants` compares that with the stored capital. The checks run in turn
// over squares, the debt table, players, decks, the walk timer, computer levels, the waiting offer
// and the amount field. An empty result means every check passed.
Amount expected_capital(const GameState& s, int p) {
    Amount capital = s.Cash[p];
    for (int q = 1; q <= square_count; ++q) {
        if (s.Owner[q] != p) continue;
        // A mortgaged contract adds nothing; an unmortgaged one adds half its price.
        if (s.Mortgage[q] == 0) capital += s.t.Price[q] / 2;
        const int b = s.Buildings[q];
        if (b >= 1 && b <= 4) capital += s.t.House_price[q] * b / 2;
        // Level 5 counts as half of nine house prices: with a house price of 100 that adds 450,
        // against 100 for two houses.
        if (b == 5) capital += 9 * s.t.House_price[q] / 2;
    }
    return capital;
}

std::vector<std::string> check_invariants(const Game& game) {
    const GameState& s = game.state();
    std::vector<std::string> broken;
    // Failures are collected rather than returned at once, so one call lists every broken promise.
    auto fail = [&broken](std::string what) { broken.push_back(std::move(what)); };
    const std::string sq = "square ";

    for (int q = 1; q <= square_count; ++q) {
        const int o = s.Owner[q];
        // Built only when something is wrong: the soak runs this after every event.
        auto at = [&sq, q] { return sq + std::to_string(q) + ": "; };
        if (has_contract(q)) {
            // A contract's owner code must lie in 0..offered, and its mortgage flag must be 0 or
            // 1.
            if (o < 0 || o > offered) fail(at() + "owner code " + std::to_string(o));
            if (s.Mortgage[q] != 0 && s.Mortgage[q] != 1) fail(at() + "mortgage code");
        } else if (o != no_contract || s.Mortgage[q] != no_contract || s.Group[q] != no_contract) {
            fail(at() + "a square without a contract lost its 127 codes");
        }
        const int b = s.Buildings[q];
        if (b < 0 || b > 5) fail(at() + "building level " + std::to_string(b));
        if (b > 0 && board_table[q].kind != SquareKind::City) fail(at() + "objects off a city");
        if (b > 0 && board_table[q].kind == SquareKind::City) {
            // The five squares from the country's start are scanned; only those in the same group
            // count, so buildings beside any mortgaged city of that country fail.
            const int first = country_start(q);
            for (int t = first; t <= first + 4; ++t)
                if (s.Group[t] == s.Group[q] && s.Mortgage[t] == 1)
                    fail(at() + "objects in a country with a mortgaged city");
        }
    }

    // The whole debt table is checked, bank row 0 included, for all seats and not only the seated
    // players.
    for (int c = 0; c <= max_players; ++c)
        for (int d = 0; d <= max_players; ++d) {
            if (s.Debt[c][d] < 0) fail("negative debt cell");
            if (c == d && s.Debt[c][d] != 0) fail("a player owes himself");
        }

    for (int p = 1; p <= max_players; ++p) {
        auto who = [p] { return "player " + std::to_string(p) + ": "; };
        // Every seat, seated or not, must stand on the board; the checks after this apply only to
        // seated players.
        if (s.Position[p] < 1 || s.Position[p] > square_count) fail(who() + "position off board");
        if (p > s.Players) continue;
        // A bankrupt player must hold no cash, capital, debts or contracts, and skips the capital
        // check.
        if (s.Bankrupt[p] == 1) {
            if (s.Cash[p] != 0 || s.Capital[p] != 0) fail(who() + "bankrupt with money");
            for (int c = 0; c <= max_players; ++c)
                if (s.Debt[c][p] != 0) fail(who() + "bankrupt and still owing");
            for (int q = 1; q <= square_count; ++q)
                if (s.Owner[q] == p) fail(who() + "bankrupt and holding a contract");
            continue;
        }
        if (s.Cash[p] < 0) fail(who() + "negative cash " + std::to_string(s.Cash[p]));
        const Amount expected = expected_capital(s, p);
        if (s.Capital[p] != expected)
            fail(who() + "capital " + std::to_string(s.Capital[p]) + " but should be " +
                 std::to_string(expected));
        if (s.Jail_count[p] < 0 || s.Jail_count[p] > 4) fail(who() + "jail count");
    }

    if (s.Game_on == 1) {
        for (const auto* deck : {&s.Deck1, &s.Deck2}) {
            std::array<int, 15> seen{};
            for (int i = 1; i <= 14; ++i) {
                const int k = (*deck)[i];
                // `seen[k]++` yields the earlier count, so a second appearance fails; the break
                // keeps a deck to one line.
                if (k < 1 || k > 14 || seen[k]++) {
                    fail("a deck is not a permutation of 1 to 14");
                    break;
                }
            }
        }
    }

    // A running timer means a walk: it must tick at the walk interval, with a direction of 1 or -1
    // and the current player's waypoint on the board.
    if (s.timer_interval != 0) {
        const int p = s.Current;
        if (s.timer_interval != walk_interval_ms) fail("timer at an odd interval");
        if (s.Direction != 1 && s.Direction != -1) fail("timer running with no walk direction");
        if (s.Next_square[p] < 1 || s.Next_square[p] > square_count)
            fail("timer running with no waypoint");
    }
    if (s.Current < 1 || s.Current > max_players) fail("no current player");
    // A level must lie in 0..level_hard and be nonzero only for a computer seat.
    for (int p = 1; p <= max_players; ++p)
        if (s.Level[p] < 0 || s.Level[p] > level_hard || (s.Computer[p] != 1 && s.Level[p] != 0))
            fail("player " + std::to_string(p) + ": level code " + std::to_string(s.Level[p]));

    if (s.Offer_buyer != 0) {
        const int b = s.Offer_buyer;
        const int q = s.Offer_square;
        // The chain reports only the first of these three faults; the checks below run regardless.
        if (b < 1 || b > s.Players || !has_contract(q) || s.Owner[q] != s.Offer_seller ||
            s.Offer_seller == b || s.Offer_seller < 1 || s.Offer_seller > s.Players)
            fail("an offer for a contract its seller does not hold");
        else if (s.Computer[b] != 1 && s.Computer[s.Offer_seller] != 1)
            fail("an offer between two people");
        else if (s.Offer_amount < 0 || s.Offer_amount > s.Cash[b])
            fail("an offer of more than the buyer holds");
        if (s.timer_interval != 0) fail("a token walks while an offer waits");
        const bool computer_sells = s.Computer[s.Offer_seller] == 1 && s.Computer[b] != 1;
        const bool person_sells = s.Computer[s.Offer_seller] != 1 && s.Computer[b] == 1;
        if (s.Offer_named != 0 && s.Offer_asked != 0)
            fail("a price both named and asked");
        // Only a computer seller may name a price to a person buyer, and it must exceed the offer:
        // an offer of 100 with 100 named fails.
        if (s.Offer_named != 0 && (!computer_sells || s.Offer_named <= s.Offer_amount))
            fail("a named price that is not a computer's above a person's offer");
        if (s.Offer_asked != 0 && (!person_sells || s.Offer_asked <= s.Offer_amount))
            fail("an asked price that is not a person's above a computer's offer");
    } else if (s.Offer_named != 0 || s.Offer_asked != 0) {
        // Without an offer waiting, both prices must be zero.
        fail("a price named or asked with no offer waiting");
    }

    const std::string& amount = s.cifra_text;
    // The field holds at most 10 characters, digits or spaces only; an empty field passes.
    if (amount.size() > 10) fail("amount field over 10 characters");
    if (std::any_of(amount.begin(), amount.end(),
                    [](char ch) { return ch != ' ' && (ch < '0' || ch > '9'); }))
        fail("amount field holds something other than a number");
    return broken;
}

} // namespace velkaran

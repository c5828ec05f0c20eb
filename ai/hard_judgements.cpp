// Hard's judgements: the prices, purchases, building floor, debts and jail it judges on futures.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board_knowledge.h"
#include "computer_player.h"
#include "futures.h"

namespace velkaran::ai {

using namespace valuation;

namespace {

// The least cash Hard ever keeps when it builds.
constexpr Amount lowest_floor = 60;
// How much better a lower floor must do in the futures before cash is spent on it.
constexpr double noise_margin = 0.002;

// How long a purchase's worth is remembered while the country's contracts stay where they are: a
// few rounds, longer once its holder has refused to sell it.
std::uint64_t rounds_remembered(const TableState& s, int me, int q) {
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

// Whether `p` has sold a contract to another player in this game.
bool has_sold(const TableState& s, int p) {
    bool sold = false;
    s.record.lines.for_each_from(0, [&](const RecordLine& l) {
        sold = sold || (l.kind == LineKind::OfferAccepted && l.actor == p);
    });
    return sold;
}

// Whether money still helps `seller` toward a whole country of its own once it has sold its city
// on square `sold`: it holds one with room to build, or lacks a single city of one, held by a
// player who may still sell it that city: one who has not refused it, or who has sold a contract
// before, so that its refusal was of the amount. (A city at the bank is had by landing on it, not
// by money.)
bool in_the_race(const TableState& s, int seller, int sold) {
    for (int g = 1; g <= country_count; ++g) {
        if (g == country_of(sold)) continue;
        const Country& c = countries()[g];
        if (holds_country(s, c.squares[0], seller)) {
            for (int q : c.squares)
                if (q != 0 && s.Buildings[q] < hotel_level) return true;
            continue;
        }
        const int last = city_lacking(s, g, seller);
        if (last == 0) continue;
        const int holder = s.Owner[last];
        if (holder < 1 || holder > max_players || s.Bankrupt[holder] == 1) continue;
        const bool refused =
            std::any_of(s.Declined.begin(), s.Declined.end(), [&](const DeclinedOffer& d) {
                return d.buyer == seller && d.seller == holder && d.square == last;
            });
        if (!refused || has_sold(s, holder)) return true;
    }
    return false;
}

// The least for the city that completes the buyer's country: so much that the buyer has no object
// of that country left to pay for at once, with its cash or by mortgaging its contracts outside its
// whole countries, as a careful builder does. In a duel every rent of that country is the seller's
// to pay, and whatever the buyer can still pay builds it before the price has done the seller any
// good; the futures, whose players build with their cash alone, see too little of that. At a
// larger table the others pay their share, and the futures weigh the sale alone while the money
// still helps the seller to a country of its own and the buyer is one who sells too (without that,
// careful builders would never sell each other a country, and their games would not end); a
// seller it no longer helps, or a buyer who only ever buys, only gets a rival a country. 0 for
// any other contract.
Amount builds_nothing(const TableState& s, int buyer, int q) {
    if (!is_city(q)) return 0;
    Amount cheapest = 0;
    for (int c : countries()[country_of(q)].squares) {
        if (c == 0) continue;
        if (c != q && s.Owner[c] != buyer) return 0;
        if (cheapest == 0 || s.t.House_price[c] < cheapest) cheapest = s.t.House_price[c];
    }
    // The game's record is read only for the city that completes the buyer's country.
    if (players_in(s) != 2 && has_sold(s, buyer) && in_the_race(s, s.Owner[q], q)) return 0;
    Amount means = s.Cash[buyer];
    for (int c = 1; c <= square_count; ++c)
        if (s.Owner[c] == buyer && s.Mortgage[c] == 0 && s.Buildings[c] == 0 &&
            !(is_city(c) && holds_country(s, c, buyer)))
            means += mortgage_value(s.t.Price[c]);
    return std::max<Amount>(0, means - cheapest + 1);
}

// The key of a purchase's worth: remembered for a few rounds while nobody else's contract of the
// country changes hands.
std::uint64_t country_key(const TableState& s, std::uint64_t salt, int me, int q) {
    std::uint64_t key = hash_mix(salt, static_cast<std::uint64_t>(me * 64 + q));
    key = hash_mix(key, rounds_remembered(s, me, q));
    for (int c : countries()[country_of(q)].squares)
        if (c != 0)
            key = hash_mix(key, static_cast<std::uint64_t>(s.Owner[c] * 8 + s.Buildings[c]));
    return key;
}

// The key of a judgement made once a roll of each turn.
std::uint64_t roll_key(const TableState& s, std::uint64_t salt, int who) {
    const std::uint64_t key = hash_mix(salt, static_cast<std::uint64_t>(who));
    return hash_mix(key,
                    static_cast<std::uint64_t>(s.Round) * 8 + static_cast<std::uint64_t>(s.Rolls));
}

// The first of the best choices: another must do better by more than the futures' noise.
std::size_t first_best(const std::vector<double>& v) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] > v[best] + noise_margin) best = i;
    return best;
}

} // namespace

std::vector<double> ComputerPlayer::futures_of(const Table& table, int me,
                                               const std::vector<Choice>& choices,
                                               std::uint64_t seed, bool play) {
    return chances(table, me, choices, seed, play ? play_horizon_ : horizon_,
                   &cards_.read(table.state()));
}

Amount ComputerPlayer::least_to_sell(const Table& table, int me, int buyer, int q) {
    const TableState& s = table.state();
    const double price = s.t.Price[q];
    if (is_city(q) && (holds_country(s, q, me) || s.Buildings[q] > 0)) return to_amount(never);
    std::uint64_t key = hash_mix(public_digest(s), 0x5e11);
    key = hash_mix(key, static_cast<std::uint64_t>(buyer * 64 + q));
    // Judged once for the position, then held against the prices asked of this buyer before.
    const Amount fresh = judged_.recall(key, [&] {
        const double low = price;
        const double high = std::max<double>(
            low,
            std::min<double>(s.Cash[buyer],
                             2 * price + (is_city(q) ? country_worth(s, country_of(q)) : price)));
        // The offer waiting, if any, is declined in the futures: the sale is the choice's own.
        auto keep = [](Game&) {};
        auto sell = [buyer, q](Amount a) {
            return [buyer, q, a](Game& g) { g.transfer_contract(buyer, q, a); };
        };
        const auto v =
            futures_of(table, me, {keep, sell(to_amount(low)), sell(to_amount(high))}, key);
        double least = high > low ? meeting_point(v[0], v[1], v[2], low, high, true)
                                  : (v[1] >= v[0] ? low : never);
        // Never below what a mortgage would bring, and a margin against the futures' own noise.
        least = std::max(least + 0.1 * price, least_at_all(s, q));
        return to_amount(std::min(least, 1e9));
    });
    return held_.hold(s, me, buyer, q, std::max(fresh, builds_nothing(s, buyer, q)));
}

bool ComputerPlayer::worth_buying(const Table& table, int me, int q) {
    const TableState& s = table.state();
    std::uint64_t key = hash_mix(public_digest(s), 0xb1d);
    key = hash_mix(key, static_cast<std::uint64_t>(me * 64 + q));
    return judged_.recall(key, [&] {
        auto none = [](Game&) {};
        auto buy = [me, q](Game& g) { g.transfer_contract(me, q, g.state().t.Price[q]); };
        const auto v = futures_of(table, me, {none, buy}, key, true);
        return v[1] > v[0] ? 1 : 0;
    }) != 0;
}

Amount ComputerPlayer::most_to_block(const Table& table, int me, int rival, int q) {
    const TableState& s = table.state();
    const double price = s.t.Price[q];
    const std::uint64_t key = country_key(s, 0xb10c, me, q);
    return judged_.recall(key, [&] {
        // The rival's purchase at twice the price, when it can pay, against its own at two amounts.
        const Amount threat = std::min<Amount>(s.Cash[rival], 2 * s.t.Price[q]);
        const double low = price;
        const double high = std::min<double>(s.Cash[me], 4 * price);
        Amount answer = 0;
        if (high > low && threat >= s.t.Price[q]) {
            auto rivals = [rival, q, threat](Game& g) { g.transfer_contract(rival, q, threat); };
            auto mine = [me, q](Amount a) {
                return [me, q, a](Game& g) { g.transfer_contract(me, q, a); };
            };
            const auto v =
                futures_of(table, me, {rivals, mine(to_amount(low)), mine(to_amount(high))},
                           hash_mix(public_digest(s), key));
            const double most = meeting_point(v[0], v[1], v[2], low, high, false) - 0.1 * price;
            answer = to_amount(std::clamp(most, 0.0, 1e9));
        }
        return answer;
    });
}

Amount ComputerPlayer::most_to_pay(const Table& table, int me, int q) {
    const TableState& s = table.state();
    const double price = s.t.Price[q];
    const std::uint64_t key = country_key(s, 0xb0b, me, q);
    return judged_.recall(key, [&] {
        // A city is worth what it does with the rest of its country: the other cities it lacks are
        // reckoned bought as well, from the bank at their price, from a player at twice that.
        std::vector<std::pair<int, Amount>> rest;
        double rest_cost = 0;
        if (is_city(q))
            for (int c : countries()[country_of(q)].squares) {
                if (c == 0 || c == q || s.Owner[c] == me) continue;
                const bool player = s.Owner[c] >= 1 && s.Owner[c] <= max_players;
                const Amount cost = s.t.Price[c] * (player ? 2 : 1);
                rest.push_back({c, cost});
                rest_cost += cost;
            }
        const double low = price;
        const double high =
            std::min<double>(s.Cash[me] - rest_cost, 2 * price + country_worth(s, country_of(q)));
        Amount answer = 0;
        if (high >= low) {
            auto none = [](Game&) {};
            auto buy = [me, q, rest](Amount a) {
                return [me, q, a, rest](Game& g) {
                    for (auto [c, cost] : rest)
                        g.transfer_contract(me, c, cost);
                    g.transfer_contract(me, q, a);
                };
            };
            const auto v = futures_of(table, me, {none, buy(to_amount(low)), buy(to_amount(high))},
                                      hash_mix(public_digest(s), key));
            double most = high > low ? meeting_point(v[0], v[1], v[2], low, high, false)
                                     : (v[1] > v[0] ? low : 0);
            most -= 0.1 * price;
            answer = to_amount(std::clamp(most, 0.0, 1e9));
        }
        return answer;
    });
}

Amount ComputerPlayer::building_floor(const Table& table, int me) {
    const TableState& s = table.state();
    const Amount keep = reserve(s, me);
    // What building everything up to hotels would cost: when the cash covers it above the
    // reserve, or nothing can be built even at the lowest floor, there is nothing to judge.
    Amount all = 0;
    Amount cheapest = 0;
    for (int g = 1; g <= country_count; ++g) {
        if (!holds_country(s, countries()[g].squares[0], me)) continue;
        for (int q : countries()[g].squares) {
            if (q == 0 || s.Buildings[q] >= hotel_level) continue;
            const Amount house = s.t.House_price[q];
            for (int level = s.Buildings[q] + 1; level <= hotel_level; ++level)
                all += object_price(house, level);
            const Amount next = object_price(house, s.Buildings[q] + 1);
            if (cheapest == 0 || next < cheapest) cheapest = next;
        }
    }
    const std::array<Amount, 3> floors{keep, keep / 2, std::min<Amount>(keep, lowest_floor)};
    if (cheapest == 0 || s.Cash[me] - cheapest < floors[2] || s.Cash[me] - all >= keep) return keep;
    const std::uint64_t key = roll_key(s, 0xf100, me * 64 + s.Current);
    return judged_.recall(key, [&] {
        std::vector<Choice> choices;
        for (Amount f : floors)
            choices.push_back([me, f](Game& g) { build_evenly(g, me, f); });
        // The highest floor among the best, so that the noise of the futures does not spend cash.
        return floors[first_best(
            futures_of(table, me, choices, hash_mix(public_digest(s), key), true))];
    });
}

std::size_t ComputerPlayer::best_to_give_up(const Table& table, int me,
                                            const std::vector<Intent>& options) {
    const TableState& s = table.state();
    std::uint64_t key = hash_mix(public_digest(s), 0x5a1e);
    for (const Intent& i : options)
        key = hash_mix(key, static_cast<std::uint64_t>(i.square * 8 + i.option));
    return static_cast<std::size_t>(judged_.recall(key, [&] {
        std::vector<Choice> choices;
        for (const Intent& i : options)
            choices.push_back([me, i](Game& g) { transact_now(g, me, i.square, i.option); });
        return static_cast<Amount>(first_best(futures_of(table, me, choices, key, true)));
    }));
}

bool ComputerPlayer::worth_leaving_jail(const Table& table, int me) {
    const TableState& s = table.state();
    const std::uint64_t key = roll_key(s, 0x1a11, me * 64 + s.Jail_count[me]);
    return judged_.recall(key, [&] {
        auto stay = [](Game&) {};
        auto leave = [me](Game& g) { leave_jail_now(g, me); };
        const auto v = futures_of(table, me, {stay, leave}, hash_mix(public_digest(s), key), true);
        return v[1] > v[0] ? 1 : 0;
    }) != 0;
}

} // namespace velkaran::ai

// velkaran-trace: where a seating's games are won and lost. Plays the arena's games of a seed (the
// same games as velkaran-arena) and counts, seat by seat, what each player did: the bank's
// contracts it left, its first whole country, its building and the cash it kept at it, the jail,
// mortgages, debts and rents; a line per game, then the means of each policy in the games the
// first seat's policy won and lost.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "arena.h"
#include "command_line.h"
#include "rent.h"
#include "valuation.h"

namespace {

using namespace velkaran;

// What one seat did in one game.
struct Counts {
    int declined = 0;            // contracts from the bank it landed on and left
    int declined_value = 0;      // their prices
    int bought = 0;              // contracts bought from the bank
    int whole_round = -1;        // the round it first held a whole country
    int first_build_round = -1;  // the round of its first object
    int objects = 0;             // objects built
    long long cash_at_build = 0; // its cash after each object, summed
    int mortgages = 0;
    int redeemed = 0;
    int sold_objects = 0;
    int jailed = 0;
    int tries = 0;       // throws in the jail without a double
    int left_early = 0;  // left the jail by paying or the licence while 8 or more were unsold
    int left_late = 0;   // ... later
    int owes = 0;        // debts it could not pay at once
    long long paid = 0;  // rents paid to players
    long long taken = 0; // rents taken from players
    int capital50 = -1;  // capital at the end of round 50
    // Cities it left at the bank that later completed another player's country.
    int gave_country = 0;
    // Contracts it left while its cash covered the price; cities among them that another player
    // lacked alone of a country.
    int left_affordable = 0;
    int left_blocking = 0;
};

struct GameTrace {
    std::vector<std::string> order;
    std::vector<Counts> seats;
    int winner = 0;
    int rounds = 0;
    bool finished = false;
    int first_whole = 0; // the seat that first held a whole country, 0 none
};

class Tracer final : public arena::Watch {
  public:
    explicit Tracer(GameTrace& t, int n) : t_(t) { t_.seats.assign(n + 1, {}); }

    void before(const Game& game, const Event& e) override {
        const GameState& s = game.state();
        read_lines(s);
        if (e.kind == EventKind::Slijedeci) {
            // The contracts still offered when the player on turn passes go back to the bank.
            const int p = s.Current;
            for (int q = 1; q <= square_count; ++q)
                if (s.Owner[q] == offered) {
                    ++t_.seats[p].declined;
                    t_.seats[p].declined_value += s.t.Price[q];
                    left_[q] |= 1u << p;
                    if (s.Cash[p] >= s.t.Price[q]) {
                        ++t_.seats[p].left_affordable;
                        for (int r = 1; r <= s.Players; ++r)
                            if (r != p && is_city(q) &&
                                ai::valuation::city_lacking(s, country_of(q), r) == q)
                                ++t_.seats[p].left_blocking;
                    }
                }
            for (int who = 1; who <= s.Players; ++who) {
                if (t_.seats[who].whole_round >= 0) continue;
                for (int g = 1; g <= 8; ++g)
                    if (holds_country(s, countries()[g].squares[0], who)) {
                        t_.seats[who].whole_round = s.Round;
                        if (t_.first_whole == 0) t_.first_whole = who;
                        break;
                    }
            }
        }
    }
    void over(const Game& game) override {
        const GameState& s = game.state();
        read_lines(s);
        if (s.record.capitals.size() > 50)
            for (int p = 1; p <= s.Players; ++p)
                t_.seats[p].capital50 = s.record.capitals[50][p];
    }

  private:
    void read_lines(const GameState& s) {
        const std::size_t n = s.record.lines.size();
        for (; seen_ < n; ++seen_) {
            const RecordLine& l = s.record.lines[seen_];
            if (l.actor < 1 || l.actor >= static_cast<int>(t_.seats.size())) continue;
            Counts& c = t_.seats[l.actor];
            switch (l.kind) {
            case LineKind::BoughtFromBank:
                ++c.bought;
                // A city that completes the buyer's country, left at the bank by others before.
                if (is_city(l.square) && holds_country(s, l.square, l.actor))
                    for (int p = 1; p < static_cast<int>(t_.seats.size()); ++p)
                        if (p != l.actor && (left_[l.square] & (1u << p)) != 0)
                            ++t_.seats[p].gave_country;
                break;
            case LineKind::BuiltHouse:
            case LineKind::BuiltHotel:
                if (c.first_build_round < 0) c.first_build_round = l.round;
                ++c.objects;
                c.cash_at_build += s.Cash[l.actor];
                break;
            case LineKind::Mortgaged:
                ++c.mortgages;
                break;
            case LineKind::Redeemed:
                ++c.redeemed;
                break;
            case LineKind::SoldHouse:
            case LineKind::SoldHotel:
                ++c.sold_objects;
                break;
            case LineKind::SentByPoliceman:
            case LineKind::CardToJail:
            case LineKind::ThirdDouble:
                ++c.jailed;
                break;
            case LineKind::StaysInJail:
                ++c.tries;
                break;
            case LineKind::LeftJailPaid:
            case LineKind::LeftJailLicence:
                ++(ai::valuation::contracts_unsold(s) >= 8 ? c.left_early : c.left_late);
                break;
            case LineKind::Owes:
                ++c.owes;
                break;
            case LineKind::Paid:
                if (l.other >= 1 && l.other < static_cast<int>(t_.seats.size())) {
                    c.paid += l.amount;
                    t_.seats[l.other].taken += l.amount;
                }
                break;
            default:
                break;
            }
        }
    }

    GameTrace& t_;
    std::size_t seen_ = 0;
    std::array<unsigned, 41> left_{}; // by square: the seats that left it at the bank
};

// The means of a policy's counts over some games.
struct Means {
    int games = 0;
    double declined = 0, declined_value = 0, bought = 0, whole = 0, whole_round = 0,
           first_build = 0, objects = 0, cash_at_build = 0, build_n = 0, mortgages = 0,
           redeemed = 0, sold_objects = 0, jailed = 0, tries = 0, left_early = 0, left_late = 0,
           owes = 0, paid = 0, taken = 0, capital50 = 0, capital50_n = 0, first_build_n = 0,
           first_whole = 0, gave_country = 0, left_affordable = 0, left_blocking = 0;
    void add(const Counts& c, bool first) {
        ++games;
        declined += c.declined;
        declined_value += c.declined_value;
        bought += c.bought;
        if (c.whole_round >= 0) {
            ++whole;
            whole_round += c.whole_round;
        }
        if (c.first_build_round >= 0) {
            ++first_build_n;
            first_build += c.first_build_round;
        }
        objects += c.objects;
        cash_at_build += static_cast<double>(c.cash_at_build);
        build_n += c.objects;
        mortgages += c.mortgages;
        redeemed += c.redeemed;
        sold_objects += c.sold_objects;
        jailed += c.jailed;
        tries += c.tries;
        left_early += c.left_early;
        left_late += c.left_late;
        owes += c.owes;
        paid += static_cast<double>(c.paid);
        taken += static_cast<double>(c.taken);
        if (c.capital50 >= 0) {
            ++capital50_n;
            capital50 += c.capital50;
        }
        first_whole += first ? 1 : 0;
        gave_country += c.gave_country;
        left_affordable += c.left_affordable;
        left_blocking += c.left_blocking;
    }
    void print(const char* name) const {
        // No means over no games.
        if (games == 0) {
            std::printf("  %-16s games 0\n", name);
            return;
        }
        const double g = games;
        std::printf(
            "  %-16s games %d: declined %.2f (price %.0f), bought %.2f, whole country in "
            "%.0f%% (first in %.0f%%, round %.1f), first object round %.1f, objects %.1f, "
            "cash after an object %.0f, mortgages %.2f, redeemed %.2f, objects sold %.2f, "
            "jailed %.2f, tries %.2f, left early %.2f late %.2f, debts %.2f, rent paid "
            "%.0f taken %.0f, capital at round 50 %.0f, left a rival his country %.2f, left "
            "affordable %.2f (a rival's last city %.2f)\n",
            name, games, declined / g, declined_value / g, bought / g, 100 * whole / g,
            100 * first_whole / g, whole > 0 ? whole_round / whole : -1,
            first_build_n > 0 ? first_build / first_build_n : -1, objects / g,
            build_n > 0 ? cash_at_build / build_n : 0, mortgages / g, redeemed / g,
            sold_objects / g, jailed / g, tries / g, left_early / g, left_late / g, owes / g,
            paid / g, taken / g, capital50_n > 0 ? capital50 / capital50_n : 0, gave_country / g,
            left_affordable / g, left_blocking / g);
    }
};

} // namespace

int main(int argc, char** argv) {
    const arena::Program program{"velkaran-trace", true};
    arena::CommandLine line;
    line.jobs = 2;
    if (const std::string fault = arena::read_command_line(argc, argv, program, line);
        !fault.empty())
        return arena::refuse(program, fault);
    const int games = line.games;
    const int from = line.from;
    const std::vector<std::string>& seats = line.seats;
    std::vector<GameTrace> traces(static_cast<std::size_t>(games));
    std::vector<arena::GameResult> results(static_cast<std::size_t>(games));
    // Each game writes only its own trace and result.
    arena::for_each_game(games, line.jobs, [&](int k) {
        const int g = from + k;
        GameTrace& t = traces[k];
        t.order = arena::seating(seats, g);
        Tracer tracer(t, static_cast<int>(seats.size()));
        results[k] = arena::play_game(arena::game_seed(line.seed, g), t.order, line.max_rounds,
                                      false, line.own_turn, &tracer);
        t.winner = results[k].winner;
        t.rounds = results[k].rounds;
        t.finished = results[k].finished;
    });

    // Means by policy, in the games the first seat's policy won and in those it lost.
    const std::string& lead = seats[0];
    std::vector<std::string> names;
    for (const auto& n : seats)
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    std::vector<Means> won(names.size()), lost(names.size());
    long long refused = 0;
    int stalled = 0;
    int lead_won = 0;
    for (int k = 0; k < games; ++k) {
        const GameTrace& t = traces[k];
        refused += results[k].refused;
        stalled += results[k].stalled ? 1 : 0;
        const bool lead_wins = t.winner >= 1 && t.order[t.winner - 1] == lead;
        lead_won += lead_wins ? 1 : 0;
        for (std::size_t i = 0; i < t.order.size(); ++i) {
            const int seat = static_cast<int>(i) + 1;
            const auto idx = std::find(names.begin(), names.end(), t.order[i]) - names.begin();
            (lead_wins ? won : lost)[idx].add(t.seats[seat], t.first_whole == seat);
        }
        if (line.lines) {
            std::printf("game %d: winner %s, %d rounds%s, first whole %s\n", from + k,
                        t.winner >= 1 ? t.order[t.winner - 1].c_str() : "-", t.rounds,
                        t.finished ? "" : " (unfinished)",
                        t.first_whole >= 1 ? t.order[t.first_whole - 1].c_str() : "nobody");
            for (std::size_t i = 0; i < t.order.size(); ++i) {
                const Counts& c = t.seats[i + 1];
                std::printf(
                    "  %-16s declined %d (%d), bought %d, whole %d, first object %d, "
                    "objects %d, cash/object %lld, mortgages %d, jail %d/%d/%d/%d, debts "
                    "%d, rent paid %lld taken %lld, capital50 %d, gave country %d, left affordable "
                    "%d blocking %d\n",
                    t.order[i].c_str(), c.declined, c.declined_value, c.bought, c.whole_round,
                    c.first_build_round, c.objects, c.objects > 0 ? c.cash_at_build / c.objects : 0,
                    c.mortgages, c.jailed, c.tries, c.left_early, c.left_late, c.owes, c.paid,
                    c.taken, c.capital50, c.gave_country, c.left_affordable, c.left_blocking);
            }
        }
    }
    std::printf("trace: %d games (from %d, seed %llu), %s won %d, %lld refused\n", games, from,
                static_cast<unsigned long long>(line.seed), lead.c_str(), lead_won, refused);
    if (stalled > 0) std::printf("trace: %d games stalled\n", stalled);
    std::printf("games %s won:\n", lead.c_str());
    for (std::size_t i = 0; i < names.size(); ++i)
        won[i].print(names[i].c_str());
    std::printf("games %s lost:\n", lead.c_str());
    for (std::size_t i = 0; i < names.size(); ++i)
        lost[i].print(names[i].c_str());
    // As the arena's: a game that refused an event or stalled is a fault, whatever it counted.
    return refused == 0 && stalled == 0 ? 0 : 1;
}

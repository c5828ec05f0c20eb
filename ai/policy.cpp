// Policies by name, and who among the computer seats acts next.
#include "policy.h"

#include "computer_player.h"
#include "fixed_policies.h"
#include "people_policies.h"

namespace velkaran::ai {

std::unique_ptr<Policy> make_policy(std::string_view name, std::uint64_t seed) {
    if (name == "computer") return std::make_unique<ComputerPlayer>(level_hard);
    if (name == "computer-normal") return std::make_unique<ComputerPlayer>(level_normal);
    if (name == "computer-easy") return std::make_unique<ComputerPlayer>(level_easy);
    if (name == "keeper") return std::make_unique<KeeperPolicy>();
    if (name == "haggler") return std::make_unique<PatientHaggler>();
    if (name == "haggler-short")
        return std::make_unique<PatientHaggler>(HaggleStyle{{10, 10, 10, 10}, true});
    if (name == "haggler-steps")
        return std::make_unique<PatientHaggler>(HaggleStyle{{5, 20, 10, 15}, false});
    if (name == "haggler-easy")
        return std::make_unique<PatientHaggler>(HaggleStyle{{10, 10, 10, 10}, false, level_easy});
    if (name == "haggler-restart") return std::make_unique<HagglerPolicy>();
    if (name == "taker") return std::make_unique<TakerPolicy>();
    if (name == "asker") return std::make_unique<AskerPolicy>();
    if (name == "flooder") return std::make_unique<FlooderPolicy>();
    if (name == "bench") return std::make_unique<BenchPolicy>();
    if (name == "greedy") return std::make_unique<GreedyPolicy>();
    if (name == "random") return std::make_unique<RandomPolicy>(seed);
    return nullptr;
}

std::string_view level_policy(int level) {
    switch (level) {
    case level_easy:
        return "computer-easy";
    case level_hard:
        return "computer";
    default:
        return "computer-normal";
    }
}

std::optional<Event> next_event(const Table& table, const Seats& seats) {
    const TableState& s = table.state();
    const int n = s.Players;
    if (n < 1 || n > max_players) return std::nullopt;
    auto ask = [&](int p) -> std::optional<Event> {
        if (!seats[p]) return std::nullopt;
        const bool person = seats[p]->plays_a_person();
        if ((s.Computer[p] == 1) == person) return std::nullopt;
        auto e = seats[p]->next(table, p);
        if (e && person) e->seat = 0;
        return e;
    };
    if (table.offer_waiting()) return ask(table.offer_answerer());
    // Debtors first, then the others in turn order after the current player, the current last.
    for (int k = 1; k <= n; ++k) {
        const int p = (s.Current + k - 1) % n + 1;
        if (table.Debt_total(p) > 0)
            if (auto e = ask(p)) return e;
    }
    for (int k = 1; k <= n; ++k) {
        const int p = (s.Current + k - 1) % n + 1;
        if (table.Debt_total(p) == 0)
            if (auto e = ask(p)) return e;
    }
    return std::nullopt;
}

} // namespace velkaran::ai

// The arena's players by name: one table of the words, what each seats and how it is made.
#include "player_names.h"

#include <array>
#include <iterator>

#include "bench_policy.h"
#include "careful_player.h"
#include "computer_player.h"
#include "fixed_policies.h"
#include "people_policies.h"

namespace velkaran::players {

namespace {

// One row of the table: the name with its usage text, the level that computer_level reports, and a
// factory that is handed the seed. Only the "random" row reads the seed; every other factory
// ignores it.
struct Entry {
    PlayerName name;
    int level; // the computer's level, 0 for the other players
    std::unique_ptr<ai::Policy> (*make)(std::uint64_t seed);
};

// A factory for any player built from constant template arguments alone. For example,
// plain<ai::ComputerPlayer, level_hard> constructs ComputerPlayer(level_hard), and
// plain<KeeperPolicy> default-constructs a keeper. Its signature matches Entry::make, so it
// converts to that function pointer.
template <class P, auto... Args> std::unique_ptr<ai::Policy> plain(std::uint64_t) {
    return std::make_unique<P>(Args...);
}

// Hard looking four times as many futures twice as far: what more search is worth.
std::unique_ptr<ai::Policy> deep_computer(std::uint64_t) {
    auto hard = std::make_unique<ai::ComputerPlayer>(level_hard);
    // The wider horizon is set with looks_ahead here, and with looks_ahead_in_play in the next
    // factory.
    hard->looks_ahead(ai::Horizon{96, 20});
    return hard;
}

// Hard looking four times as many futures twice as far in its play alone, its prices as they are.
std::unique_ptr<ai::Policy> deep_in_play(std::uint64_t) {
    auto hard = std::make_unique<ai::ComputerPlayer>(level_hard);
    hard->looks_ahead_in_play(ai::Horizon{96, 20});
    return hard;
}

// Borrowed is built from four flags. Going by the rows below, the flags are buying, building and
// redeeming, leaving the jail, and paying debts, in that order.
std::unique_ptr<ai::Policy> careful_with(CarefulPlayer::Borrowed hard) {
    return std::make_unique<CarefulPlayer>(hard);
}

// HaggleStyle is filled in field order: steps, only_when_seller_short, builder. Any field left out
// keeps its default, so a style that names only the steps still builds as the hard computer.
std::unique_ptr<ai::Policy> haggler_in(HaggleStyle style) {
    return std::make_unique<PatientHaggler>(style);
}

// The row order is the order player_names lists. find returns the first row that matches, so a
// repeated name would hide any later row. Each make must be a constant function pointer;
// captureless lambdas convert to one.
constexpr Entry entries[] = {
    {{"computer", "the computer player at its hard level"},
     level_hard,
     plain<ai::ComputerPlayer, level_hard>},
    {{"computer-hard", "the same as computer"}, level_hard, plain<ai::ComputerPlayer, level_hard>},
    {{"computer-deep", "the hard computer on 96 futures of 20 rounds (24 of 10): slow"},
     level_hard,
     deep_computer},
    {{"computer-deep-play", "the hard computer on 96 futures of 20 rounds in its play alone"},
     level_hard,
     deep_in_play},
    {{"computer-normal", "the computer player at its normal level"},
     level_normal,
     plain<ai::ComputerPlayer, level_normal>},
    {{"computer-easy", "the computer player at its easy level"},
     level_easy,
     plain<ai::ComputerPlayer, level_easy>},
    {{"keeper", "buys and builds as greedy does, never sells"}, 0, plain<KeeperPolicy>},
    {{"careful", "never trades; buys and builds keeping a reserve for the next throw and one for"
                 " the lap"},
     0,
     plain<CarefulPlayer>},
    {{"careful-buys-hard", "the careful player buying from the bank as the hard computer does"},
     0,
     [](std::uint64_t) {
         return careful_with({true, false, false, false});
     }},
    {{"careful-builds-hard", "the careful player building and redeeming as the hard computer"},
     0,
     [](std::uint64_t) {
         return careful_with({false, true, false, false});
     }},
    {{"careful-jail-hard", "the careful player leaving the jail as the hard computer does"},
     0,
     [](std::uint64_t) {
         return careful_with({false, false, true, false});
     }},
    {{"careful-debts-hard", "the careful player paying its debts as the hard computer does"},
     0,
     [](std::uint64_t) {
         return careful_with({false, false, false, true});
     }},
    {{"careful-all-hard",
      "the careful player borrowing all four: the hard computer without offers"},
     0,
     [](std::uint64_t) {
         return careful_with({true, true, true, true});
     }},
    {{"taker", "a keeper as a person: asks the computer the price of its last city, pays its"
               " named price"},
     0,
     plain<TakerPolicy>},
    {{"asker", "a keeper as a person: asks twice what the computer offers for a contract"},
     0,
     plain<AskerPolicy>},
    {{"haggler", "the patient haggler: a tenth more each turn for its last city, builds as hard"},
     0,
     [](std::uint64_t) { return haggler_in({}); }},
    {{"haggler-easy", "the patient haggler, building as easy does"},
     0,
     [](std::uint64_t) {
         // The same steps as the default; only the builder's level changes.
         return haggler_in({{10, 10, 10, 10}, false, level_easy});
     }},
    {{"haggler-short", "the patient haggler, asking only while the seller is short or owes"},
     0,
     [](std::uint64_t) {
         return haggler_in({{10, 10, 10, 10}, true});
     }},
    {{"haggler-steps", "the patient haggler, climbing in uneven steps"},
     0,
     [](std::uint64_t) {
         // The ladder climbs 5, 20, 10 and 15 hundredths of the price, then starts the cycle
         // again, since the step is chosen by refusals modulo 4. For a price of 200, with no
         // declined offer raising it, the offers run 200, 210, 250, 270, 300, 310.
         return haggler_in({{5, 20, 10, 15}, false});
     }},
    {{"haggler-restart", "the first haggler: a tenth more within a turn, the price again the next"},
     0,
     plain<RestartingHaggler>},
    {{"flooder", "offers 1 for every contract of the others once a turn, never sells"},
     0,
     plain<FlooderPolicy>},
    {{"bench", "the benchmark's player: buys with 150 to spare, one house a roll"},
     0,
     plain<BenchPolicy>},
    {{"greedy", "buys every contract it can afford, builds whenever it can"},
     0,
     plain<GreedyPolicy>},
    {{"random", "random legal business and answers, by its own seeded generator"},
     0,
     [](std::uint64_t seed) -> std::unique_ptr<ai::Policy> {
         // The return type is written out so that the RandomPolicy pointer converts to the Policy
         // pointer the factory must return.
         return std::make_unique<RandomPolicy>(seed);
     }},
};

// The names are copied out of entries at compile time, so player_names can return a span over
// static storage. Its size follows the table.
constexpr std::array<PlayerName, std::size(entries)> names = [] {
    std::array<PlayerName, std::size(entries)> n{};
    for (std::size_t i = 0; i < std::size(entries); ++i)
        n[i] = entries[i].name;
    return n;
}();

// A linear search with an exact, case-sensitive comparison of the name.
const Entry* find(std::string_view name) {
    for (const Entry& e : entries)
        if (e.name.name == name) return &e;
    return nullptr;
}

} // namespace

std::span<const PlayerName> player_names() {
    return names;
}

// Every factory is given the seed. An unknown name makes nothing.
std::unique_ptr<ai::Policy> make_policy(std::string_view name, std::uint64_t seed) {
    const Entry* e = find(name);
    return e ? e->make(seed) : nullptr;
}

// Both an unknown name and a row that seats no computer give 0.
int computer_level(std::string_view name) {
    const Entry* e = find(name);
    return e ? e->level : 0;
}

// Each name returned is a row of the table, so make_policy accepts it. Level 0 falls to the
// default case.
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

} // namespace velkaran::players

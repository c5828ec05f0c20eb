// The list of the state's fields: each field the list names, each element of each array, changed
// in turn, changes the state's fingerprint and is reported by name when two states are compared.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "fixture.h"
#include "state_fields.h"

namespace velkaran::testing {
namespace {

template <class T> struct IsLog : std::false_type {};
template <class T, std::size_t n> struct IsLog<SharedLog<T, n>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

// "Cash" and "[2]" make "Cash[2]"; "lines[3]" and "amount" make "lines[3].amount".
std::string joined(const std::string& outer, const std::string& inner) {
    if (inner.empty()) return outer;
    if (inner.front() == '[') return outer + inner;
    return outer + "." + inner;
}

// A field read through a function is a record line's words, which it sets through another.
void longer_words(RecordLine& line, std::string_view words) {
    line.set_message(std::string(words) + "!");
}
template <class T> void longer_words(T&, std::string_view words) {
    ADD_FAILURE() << "no way to change \"" << words << "\"";
}

// Walks every leaf of the state in the order of the list, and changes the leaf numbered
// `target`: a number one more, a text one character longer. An array's every element is a leaf,
// and so is a vector's or a log's growing by an item; of a log's items the last one's fields
// are (the fingerprint takes a log by its length and its last item). The name of the leaf
// changed is put together on the way back up.
struct Changer {
    explicit Changer(std::size_t leaf) : target(leaf) {}
    std::size_t target;
    std::size_t seen = 0;
    std::string name;
    bool fixed = false; // whether the leaf lies in a field the fingerprint leaves out

    bool is_target() { return seen++ == target; }

    template <class T> bool walk(T& x) {
        if constexpr (Described<T>) {
            bool done = false;
            for_each_field(
                [&](const FieldInfo& info, auto&& field) {
                    if (done) return;
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>,
                                                 std::string_view>) {
                        // Read through a function: a record line's words.
                        if (is_target()) {
                            longer_words(x, field);
                            done = true;
                        }
                    } else {
                        done = walk(field);
                    }
                    if (!done) return;
                    name = joined(std::string(info.name), name);
                    fixed = fixed || info.use == FieldUse::fixed;
                },
                x);
            return done;
        } else if constexpr (IsLog<T>::value) {
            if (!x.empty()) {
                auto last = x.back();
                if (walk(last)) {
                    name = joined("[" + std::to_string(x.size() - 1) + "]", name);
                    // A log's items are never written again: it is made anew, the changed
                    // item last.
                    T rebuilt;
                    std::size_t i = 0;
                    x.for_each_from(0, [&](const auto& item) {
                        if (++i < x.size()) rebuilt.push_back(item);
                    });
                    rebuilt.push_back(last);
                    x = rebuilt;
                    return true;
                }
            }
            if (!is_target()) return false;
            x.append();
            return true;
        } else if constexpr (IsVector<T>::value) {
            for (std::size_t i = 0; i < x.size(); ++i)
                if (walk(x[i])) {
                    name = joined("[" + std::to_string(i) + "]", name);
                    return true;
                }
            if (!is_target()) return false;
            x.emplace_back();
            return true;
        } else if constexpr (std::is_array_v<T> || requires { std::tuple_size<T>::value; }) {
            for (std::size_t i = 0; i < std::size(x); ++i)
                if (walk(x[i])) {
                    name = joined("[" + std::to_string(i) + "]", name);
                    return true;
                }
            return false;
        } else {
            if (!is_target()) return false;
            if constexpr (std::is_same_v<T, std::string>)
                x += "!";
            else if constexpr (std::is_same_v<T, bool>)
                x = !x;
            else if constexpr (std::is_enum_v<T>)
                x = static_cast<T>(static_cast<std::underlying_type_t<T>>(x) + 1);
            else
                x = static_cast<T>(x + 1);
            return true;
        }
    }
};

class StateFieldsTest : public GameTest {
  protected:
    // A game under way with something in every vector and log: a declined offer, and a plain
    // message last in the record.
    void SetUp() override {
        start(3);
        roll(3, 4);
        s.Declined.push_back({2, 1, 12, 150});
        RecordLine& line = s.record.lines.append();
        line.round = s.Round;
        line.actor = 1;
        line.set_message("Zagreb");
        ASSERT_FALSE(s.record.capitals.empty());
    }
};

TEST_F(StateFieldsTest, EveryLeafChangesTheFingerprintAndIsReportedByName) {
    const GameState base = s;
    const std::uint64_t base_print = state_fingerprint(base);
    ASSERT_TRUE(state_differences(base, base).empty());
    std::set<std::string> names;
    std::size_t leaves = 0;
    for (;; ++leaves) {
        GameState changed = base;
        Changer c(leaves);
        if (!c.walk(changed)) break;
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " named twice";
        const auto differences = state_differences(base, changed);
        ASSERT_FALSE(differences.empty()) << c.name;
        EXPECT_EQ(differences[0].rfind(c.name + ": ", 0), 0u) << differences[0];
        // Only a card's number changes another field with it: the words the line tells.
        const std::string line_words = c.name.substr(0, c.name.rfind('.') + 1) + "message: ";
        for (std::size_t i = 1; i < differences.size(); ++i)
            EXPECT_EQ(differences[i].rfind(line_words, 0), 0u) << c.name << ", " << differences[i];
        // The board's tables never change: the fingerprint leaves them out, and says so.
        if (c.fixed)
            EXPECT_EQ(state_fingerprint(changed), base_print) << c.name;
        else
            EXPECT_NE(state_fingerprint(changed), base_print) << c.name;
    }
    // Every field of every kind was reached: arrays to their last element, arrays of arrays,
    // records within records, the offers' talked-over prices, the decks, the window's texts.
    const std::string last_line = "record.lines[" + std::to_string(base.record.lines.size() - 1);
    const std::string last_capitals =
        "record.capitals[" + std::to_string(base.record.capitals.size() - 1);
    for (const std::string& name : {std::string("Owner[40]"),
                                    std::string("Debt[6][0]"),
                                    std::string("Cash[6]"),
                                    std::string("Offer_named"),
                                    std::string("Offer_asked"),
                                    std::string("Declined[0].amount"),
                                    std::string("Declined"),
                                    std::string("Deck1[0]"),
                                    std::string("Deck2[14]"),
                                    std::string("name[6]"),
                                    std::string("cifra_text"),
                                    std::string("t.Rent[5][40]"),
                                    std::string("t.Axis_table[122]"),
                                    std::string("record.lines"),
                                    last_line + "].message",
                                    last_line + "].die2",
                                    last_line + "].kind",
                                    last_capitals + "][6]",
                                    std::string("record.bar_line"),
                                    std::string("Round")})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_GT(leaves, 1000u);
}

// What a game holds beside its state is described as the state is: every leaf of it, changed in a
// copy of the game, changes the game's fingerprint and is named under "own" by the comparison of
// two games and by the check after every event alike.
TEST_F(StateFieldsTest, EveryLeafOfWhatTheGameHoldsBesideItsStateIsSeen) {
    NullView other_view;
    ScriptedRandom other_rng;
    const std::uint64_t base = game_fingerprint(game);
    {
        const Game same = game.fork(other_view, other_rng);
        ASSERT_TRUE(game_differences(game, same).empty());
        ASSERT_EQ(game_fingerprint(same), base);
    }
    std::set<std::string> names;
    std::size_t leaves = 0;
    for (;; ++leaves) {
        Game copy = game.fork(other_view, other_rng);
        Changer c(leaves);
        if (!c.walk(GameAccess::own(copy))) break;
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " named twice";
        EXPECT_NE(game_fingerprint(copy), base) << c.name;
        const auto differences = game_differences(game, copy);
        ASSERT_EQ(differences.size(), 1u) << c.name;
        EXPECT_EQ(differences[0].rfind("own." + c.name + ": ", 0), 0u) << differences[0];
        AlikeCheck alike;
        EXPECT_EQ(alike.differences(game, copy), differences) << c.name;
    }
    // Both tables of the controls to their last slot, and the three flags.
    EXPECT_EQ(leaves, std::size_t{2} * control_count * control_index_count + 3);
    const std::string last_slot =
        "enabled[" + std::to_string(control_count * control_index_count - 1) + "]";
    for (const std::string& name : {std::string("standing_still"), std::string("future"),
                                    std::string("panels_on"), std::string("shown[0]"), last_slot})
        EXPECT_TRUE(names.count(name)) << name;
}

// The check after every event compares a log only from where it last left it, as the log grows;
// a log made anew (a new game's record) is compared whole again.
TEST_F(StateFieldsTest, TheCheckAfterEveryEventComparesEachLogAsItGrows) {
    NullView other_view;
    ScriptedRandom other_rng;
    Game copy = game.fork(other_view, other_rng);
    GameState& t = GameAccess::state(copy);
    AlikeCheck alike;
    ASSERT_TRUE(alike.differences(game, copy).empty());
    const std::size_t n = s.record.lines.size();
    s.record.lines.append().amount = 5;
    t.record.lines.append().amount = 5;
    EXPECT_TRUE(alike.differences(game, copy).empty());
    s.record.lines.append().amount = 5;
    t.record.lines.append().amount = 6;
    auto differences = alike.differences(game, copy);
    ASSERT_FALSE(differences.empty());
    EXPECT_EQ(differences[0].rfind("record.lines[" + std::to_string(n + 1) + "].amount: 5 against 6",
                                   0),
              0u)
        << differences[0];
    // Both records started again, one line each, told apart by the first line.
    s.record = Record{};
    t.record = Record{};
    ASSERT_TRUE(alike.differences(game, copy).empty());
    for (int grow = 0; grow < 40; ++grow) {
        s.record.lines.append().amount = grow;
        t.record.lines.append().amount = grow;
        ASSERT_TRUE(alike.differences(game, copy).empty());
    }
    s.record = Record{};
    t.record = Record{};
    s.record.lines.append().die1 = 3;
    t.record.lines.append().die1 = 4;
    differences = alike.differences(game, copy);
    ASSERT_FALSE(differences.empty());
    EXPECT_EQ(differences[0].rfind("record.lines[0].die1: 3 against 4", 0), 0u) << differences[0];
}

// A difference in an earlier line of the record, which the fingerprint does not see, is still
// found by the comparison, by the line's number and field.
TEST_F(StateFieldsTest, TheComparisonReadsEveryLineOfTheRecord) {
    ASSERT_GT(s.record.lines.size(), 2u);
    GameState other = s;
    other.record.lines = {};
    std::size_t i = 0;
    s.record.lines.for_each_from(0, [&](const RecordLine& line) {
        RecordLine copy = line;
        if (i++ == 1) copy.amount += 5;
        other.record.lines.push_back(copy);
    });
    const auto differences = state_differences(s, other);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].rfind("record.lines[1].amount: ", 0), 0u) << differences[0];
}

// Many differences are cut at the number asked for, and the last line says there may be more.
TEST_F(StateFieldsTest, ManyDifferencesAreCutShort) {
    GameState other = s;
    for (int q = 1; q <= square_count; ++q)
        other.Owner[q] = s.Owner[q] + 1;
    const auto differences = state_differences(s, other, 5);
    ASSERT_EQ(differences.size(), 5u);
    EXPECT_EQ(differences[0].rfind("Owner[1]: ", 0), 0u) << differences[0];
    EXPECT_NE(differences[4].find("more"), std::string::npos) << differences[4];
}

} // namespace
} // namespace velkaran::testing

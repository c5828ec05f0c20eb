// Files that cannot be opened: each says why, on which line, and leaves nothing half made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>

#include "logged_game.h"

// Allocation made to fail on demand: the reader's answer when memory runs out. The whole test
// program allocates through these; nothing fails unless a test arms them.
namespace {
long allocations_until_failure = 0; // the allocation that fails, counted down; 0 for none
long allocations_counted = -1;      // allocations made since counting began; -1 not counting
} // namespace

void* operator new(std::size_t size) {
    if (allocations_until_failure > 0 && --allocations_until_failure == 0) throw std::bad_alloc();
    if (allocations_counted >= 0) ++allocations_counted;
    if (void* p = std::malloc(size > 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
// Every other form of new and delete of ordinary alignment goes to the same malloc and free, so
// that what one form gives another may take back.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size > 0 ? size : 1);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace velkaran::testing {
namespace {

// A short real game: two seats, a name typed, a computer seat, a roll and the walk after it.
std::string short_game() {
    LoggedGame g(5);
    for (const Event& e :
         {Event{EventKind::Odabir, 2}, Event{EventKind::Ime_ID, 1, "Ana"},
          Event{EventKind::Razina, 2}, Event{EventKind::Pocetak}, Event{EventKind::Baci_kocke}})
        EXPECT_TRUE(g.send(e)) << to_line(e);
    while (g.game.state().timer_interval != 0)
        g.send({EventKind::Timer1});
    return g.saved();
}

// The text with line n (1 the first) replaced by `by`, or removed when `by` is null.
std::string with_line(const std::string& text, int n, const char* by) {
    std::string out;
    std::size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        const auto end = text.find('\n', at);
        if (line == n) {
            if (by) out += std::string(by) + '\n';
        } else {
            out += text.substr(at, end - at + 1);
        }
        at = end + 1;
    }
    return out;
}

// The number of the first line that begins with `start`.
int line_of(const std::string& text, const std::string& start) {
    int n = 1;
    for (std::size_t at = 0; at < text.size(); ++n) {
        if (text.compare(at, start.size(), start) == 0) return n;
        at = text.find('\n', at) + 1;
    }
    return 0;
}

TEST(SavedGameFile, AShortGameReadsAsText) {
    const std::string text = short_game();
    EXPECT_EQ(text.substr(0, text.find('\n')), "velkaran-game 1");
    EXPECT_EQ(line_of(text, "seed 5 0"), 2);
    EXPECT_EQ(line_of(text, "seat 1 person Ana"), 3);
    EXPECT_EQ(line_of(text, "seat 2 easy Rookie 2"), 4);
    EXPECT_EQ(line_of(text, "pace normal"), 5);
    EXPECT_EQ(line_of(text, "Odabir 2"), 6);
    EXPECT_EQ(line_of(text, "Ime_ID 1 416e61"), 7);
    EXPECT_GT(line_of(text, "end "), 10);
    NullView view;
    OpenedGame opened(view);
    EXPECT_FALSE(opened.open(text));
}

struct BadFile {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
    int line;           // the line the message names, 0 the file as a whole
    const char* reason; // a part of the message
};

TEST(SavedGameFile, EveryKindOfBadFileSaysWhyAndWhere) {
    const std::string good = short_game();
    const int first_event = line_of(good, "Odabir 2");
    const int roll = line_of(good, "Baci_kocke 0");
    const int last = line_of(good, "end ");
    const BadFile cases[] = {
        {"empty", [](auto&) { return std::string(); }, 0, "is empty"},
        {"another kind of file", [](auto&) { return std::string("[Desktop Entry]\nName=x\n"); }, 1,
         "not a saved Velkaran game"},
        {"a picture", [](auto&) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }, 1,
         "not a saved Velkaran game"},
        {"a newer format", [](auto& t) { return "velkaran-game 2" + t.substr(t.find('\n')); }, 1,
         "newer Velkaran (format 2; this one reads format 1)"},
        {"cut short between lines", [&](auto& t) { return with_line(t, last, nullptr); }, last - 1,
         "cut short after this line"},
        {"cut short inside a line", [](auto& t) { return t.substr(0, t.size() - 3); }, last,
         "cut short in the middle of this line"},
        {"a line that is not an event",
         [&](auto& t) { return with_line(t, roll, "Baci_kocke twice"); }, roll,
         "not an event of the game: \"Baci_kocke twice\""},
        {"an event the rules refuse",
         [&](auto& t) { return with_line(t, first_event, "Prihvati_p 0"); }, first_event,
         "refuses"},
        {"a roll moved before the setup",
         [&](auto& t) {
             return with_line(with_line(t, roll, nullptr), first_event, "Baci_kocke 0\nOdabir 2");
         },
         first_event, "refuses"},
        {"a seat's name too long",
         [](auto& t) { return with_line(t, 3, "seat 1 person Bartholomew"); }, 3, "too long"},
        {"a typed name too long",
         [&](auto& t) { return with_line(t, first_event + 1, "Ime_ID 1 426172746f6c6f6d6577"); },
         first_event + 1, "too long"},
        {"a name not UTF-8", [](auto& t) { return with_line(t, 3, "seat 1 person An\xff"); }, 3,
         "not UTF-8"},
        {"a typed name not UTF-8",
         [&](auto& t) { return with_line(t, first_event + 1, "Ime_ID 1 416ec0"); }, first_event + 1,
         "not UTF-8"},
        {"a seat that disagrees with the events",
         [](auto& t) { return with_line(t, 4, "seat 2 hard Rookie 2"); }, 4, "does not agree"},
        {"no seed", [](auto& t) { return with_line(t, 2, nullptr); }, first_event - 1,
         "no seed of the dice"},
        {"a seed where no game begins",
         [&](auto& t) { return with_line(t, roll, "seed 7 0\nBaci_kocke 0"); }, roll,
         "where no new game begins"},
        {"a wound-up seed", [](auto& t) { return with_line(t, 2, "seed 5 99999999999"); }, 2,
         "numbers drawn in all"},
        {"an empty line", [&](auto& t) { return with_line(t, roll, ""); }, roll, "an empty line"},
        {"a seventh seat",
         [](auto& t) {
             return with_line(t, 3,
                              "seat 1 person Ana\nseat 1 person Ana\nseat 1 person Ana\n"
                              "seat 1 person Ana\nseat 1 person Ana\nseat 1 person Ana\n"
                              "seat 1 person Ana");
         },
         9, "more seats than the table has"},
        {"a wrong count at the end", [&](auto& t) { return with_line(t, last, "end 3"); }, last,
         "does not end as it was saved"},
        {"over 64 MiB", [](auto& t) { return t + std::string(saved_game_max_bytes, '#'); }, 0,
         "larger than 64 MiB"},
    };
    for (const BadFile& c : cases) {
        const std::string text = c.spoil(good);
        NullView view;
        OpenedGame opened(view);
        const auto error = opened.open(text);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->line, c.line) << c.what << ": " << error->reason;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos)
            << c.what << ": " << error->reason;
    }
}

TEST(SavedGameFile, NamesAreCountedInCharactersNotBytes) {
    EXPECT_TRUE(valid_utf8("Čučković"));
    EXPECT_EQ(utf8_length("Čučković"), 8u);
    for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x80"})
        EXPECT_FALSE(valid_utf8(bad)) << bad;
    LoggedGame g(8);
    EXPECT_TRUE(g.send({EventKind::Odabir, 2}));
    EXPECT_TRUE(g.send({EventKind::Ime_ID, 2, "Čučković"}));
    NullView view;
    OpenedGame opened(view);
    const auto error = opened.open(g.saved());
    ASSERT_FALSE(error) << error->reason;
    ASSERT_TRUE(opened.game());
    EXPECT_EQ(opened.game()->state().name_field[2], "Čučković");
}

// A file made of whole new games: the first game's seed has drawn `first_drawn` numbers, then
// `new_games` times "New game" with a seed that has drawn `drawn_each`; every game is set up for
// two and started.
std::string new_games(std::size_t new_games, std::uint64_t first_drawn, std::uint64_t drawn_each) {
    std::string text =
        "velkaran-game 1\nseed 1 " + std::to_string(first_drawn) + "\nOdabir 2\nPocetak 0\n";
    const std::string again =
        "Nova_igra 0\nseed 1 " + std::to_string(drawn_each) + "\nOdabir 2\nPocetak 0\n";
    text.reserve(text.size() + new_games * again.size() + 16);
    for (std::size_t i = 0; i < new_games; ++i)
        text += again;
    return text + "end " + std::to_string(2 + 3 * new_games) + "\n";
}

// `count` events the setup always takes: the number of players chosen again and again.
std::string setup_events(std::size_t count) {
    std::string text = "velkaran-game 1\nseed 1 0\n";
    text.reserve(text.size() + count * 9 + 16);
    for (std::size_t i = 0; i < count; ++i)
        text += i % 2 ? "Odabir 3\n" : "Odabir 2\n";
    return text + "end " + std::to_string(count) + "\n";
}

// A line of `length` bytes: a typed name padded with spaces, which the reader reads to its end
// and then finds no event.
std::string line_of_length(std::size_t length) {
    const std::string start = "Ime_ID 1 416e61";
    return start + std::string(length - start.size() - 3, ' ') + " @0";
}

struct Budget {
    const char* what;
    std::string at;        // a file that spends the whole budget
    const char* at_reason; // a part of its refusal, for another reason; null when it opens
    std::string over;      // the same, one over
    int line;              // where the one over is refused
    const char* reason;    // the refusal, naming the budget
};

// Each budget of the whole file sits exactly where it says: a file that spends it all is not
// refused for it, and one more is, on the line that went over, with a reason that names it.
TEST(SavedGameFile, EachBudgetOfTheWholeFileIsWhereItSays) {
    constexpr std::uint64_t d = saved_game_max_drawn;
    constexpr std::size_t g = saved_game_max_new_games;
    constexpr std::size_t e = saved_game_max_events;
    const std::string good = short_game();
    const int first_event = line_of(good, "Odabir 2");
    const Budget budgets[] = {
        // Neither seed alone is beyond the budget: the two together are.
        {"numbers drawn", new_games(1, d - 1, 1), nullptr, new_games(1, d, 1), 6,
         "dice wound on further than any game winds them (more than 1,048,576 numbers drawn in "
         "all)"},
        {"new games", new_games(g, 0, 0), nullptr, new_games(g + 1, 0, 0),
         static_cast<int>(4 + 4 * g + 1), "more new games than any game holds (more than 10,000)"},
        {"events", setup_events(e), nullptr, setup_events(e + 1), static_cast<int>(2 + e + 1),
         "more events than any game holds (more than 1,000,000)"},
        {"a line's length",
         with_line(good, first_event + 1, line_of_length(saved_game_max_line).c_str()),
         "not an event of the game",
         with_line(good, first_event + 1, line_of_length(saved_game_max_line + 1).c_str()),
         first_event + 1, "a line longer than any saved game has (more than 1,000 characters)"},
    };
    for (const Budget& b : budgets) {
        NullView view;
        OpenedGame at(view);
        const auto at_error = at.open(b.at);
        if (b.at_reason) {
            ASSERT_TRUE(at_error) << b.what;
            EXPECT_NE(at_error->reason.find(b.at_reason), std::string::npos)
                << b.what << ": " << at_error->reason;
        } else {
            EXPECT_FALSE(at_error) << b.what << ": " << at_error->reason;
            EXPECT_TRUE(at.game()) << b.what;
        }
        OpenedGame over(view);
        const auto over_error = over.open(b.over);
        ASSERT_TRUE(over_error) << b.what;
        EXPECT_EQ(over_error->line, b.line) << b.what << ": " << over_error->reason;
        EXPECT_EQ(over_error->reason, b.reason) << b.what;
        EXPECT_FALSE(over.game()) << b.what;
    }
}

// The files written to hurt: each is refused on the line where its budget runs out, long before
// the rest of it is read.
TEST(SavedGameFile, FilesWrittenToHurtAreRefusedByTheirBudget) {
    // New games repeated, each seed winding the dice as far as the budget lets one seed go.
    const std::string wound = new_games(100, saved_game_max_drawn, saved_game_max_drawn);
    // Empty lines to the size limit, which once asked for an event's room for each.
    std::string empty = "velkaran-game 1\n";
    empty.resize(saved_game_max_bytes, '\n');
    // One line as long as the file may be.
    std::string one_line = "velkaran-game 1\nCifra_text 0 ";
    one_line.resize(saved_game_max_bytes - 1, '3');
    one_line += '\n';
    const BadFile cases[] = {
        {"max winding", [&](auto&) { return wound; }, 6, "more than 1,048,576 numbers drawn"},
        {"empty lines", [&](auto&) { return empty; }, 2, "an empty line, which no saved game has"},
        {"one long line", [&](auto&) { return one_line; }, 2, "more than 1,000 characters"},
        {"an empty first line", [](auto& t) { return "\n" + t; }, 1, "an empty line"},
    };
    for (const BadFile& c : cases) {
        NullView view;
        OpenedGame opened(view);
        const auto error = opened.open(c.spoil(std::string()));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->line, c.line) << c.what << ": " << error->reason;
        EXPECT_NE(error->reason.find(c.reason), std::string::npos)
            << c.what << ": " << error->reason;
    }
}

// Memory that runs out anywhere in the reading (the log, the game, a line's text, a reason) is
// a refusal like any other: nothing is thrown, and no game is left half made.
TEST(SavedGameFile, MemoryRunningOutIsARefusal) {
    const std::string text = short_game();
    NullView view;
    long allocations = 0;
    {
        OpenedGame opened(view);
        allocations_counted = 0;
        const auto error = opened.open(text);
        allocations = allocations_counted;
        allocations_counted = -1;
        ASSERT_FALSE(error);
    }
    ASSERT_GE(allocations, 4); // the log, the generator, the game, a seat at least
    int refused = 0;
    for (long k = 1; k <= allocations; ++k) {
        OpenedGame opened(view);
        std::optional<OpenError> error;
        bool thrown = false;
        allocations_until_failure = k;
        try {
            error = opened.open(text);
        } catch (...) {
            thrown = true;
        }
        const bool failed = allocations_until_failure == 0;
        allocations_until_failure = 0;
        EXPECT_FALSE(thrown) << "allocation " << k;
        ASSERT_TRUE(failed) << "allocation " << k;
        ASSERT_TRUE(error) << "allocation " << k;
        EXPECT_EQ(error->reason, "too large to open in the memory at hand") << "allocation " << k;
        EXPECT_FALSE(opened.game()) << "allocation " << k;
        ++refused;
    }
    EXPECT_EQ(refused, allocations);
}

} // namespace
} // namespace velkaran::testing

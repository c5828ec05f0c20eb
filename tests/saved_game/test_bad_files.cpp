// Files that cannot be opened: each says why, on which line, and leaves nothing half made.
#include <gtest/gtest.h>

#include <functional>

#include "logged_game.h"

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
        {"no seed", [](auto& t) { return with_line(t, 2, nullptr); }, first_event - 1, "no seed of the dice"},
        {"a seed where no game begins",
         [&](auto& t) { return with_line(t, roll, "seed 7 0\nBaci_kocke 0"); }, roll,
         "where no new game begins"},
        {"a wound-up seed", [](auto& t) { return with_line(t, 2, "seed 5 99999999999"); }, 2,
         "no game reaches"},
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
    EXPECT_EQ(opened.game().state().name_field[2], "Čučković");
}

} // namespace
} // namespace velkaran::testing

// Saved games: the file written line by line, and read back by replaying it on a fresh game.
#include "saved_game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <new>

#include "invariants.h"

namespace velkaran {

namespace {

constexpr std::string_view magic = "velkaran-game";
constexpr std::array<std::string_view, 4> level_words{"person", "easy", "normal", "hard"};
constexpr std::array<std::string_view, 4> pace_words{"slow", "normal", "fast", "instant"};

std::string_view level_word(const GameState& s, int p) {
    if (s.Computer[p] != 1) return level_words[0];
    if (s.Level[p] == level_easy) return level_words[1];
    if (s.Level[p] == level_hard) return level_words[3];
    return level_words[2];
}

template <typename T> bool read_number(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && p == text.data() + text.size();
}

// The first word of `text`, and the rest after one space.
std::pair<std::string_view, std::string_view> split_word(std::string_view text) {
    const auto sp = text.find(' ');
    if (sp == std::string_view::npos) return {text, {}};
    return {text.substr(0, sp), text.substr(sp + 1)};
}

// A line quoted in a message: short, and only if it is readable text.
std::string quoted(std::string_view line) {
    if (!valid_utf8(line)) return "";
    const std::size_t shown = utf8_prefix(line, 40);
    std::string out = ": \"";
    for (char c : line.substr(0, shown))
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (shown < line.size()) out += "...";
    return out + "\"";
}

// What a name must be to stand on the board: readable text of at most 8 characters, as the
// setup's name field lets a player type it. Empty when it is, else why not.
std::string name_fault(std::string_view name) {
    if (!valid_utf8(name)) return "a name that is not UTF-8 text";
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "a name with a control character in it";
    if (utf8_length(name) > 8) return "a name too long (more than 8 characters)";
    return {};
}

// A count as a player reads it: 2,000,000.
std::string with_commas(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

struct SeatLine {
    int line;
    int seat;
    std::string_view level;
    std::string_view name;
};

} // namespace

std::string write_saved_game(const GameLog& log, const GameState& state) {
    std::string out;
    out.reserve(log.events.size() * 12 + 256);
    out += magic;
    out += ' ';
    out += std::to_string(saved_game_version);
    out += '\n';
    auto write_seed = [&out](const GameLog::Seed& seed) {
        out += "seed " + std::to_string(seed.place.seed) + ' ' + std::to_string(seed.place.drawn) +
               '\n';
    };
    std::size_t next_seed = 0;
    while (next_seed < log.seeds.size() && log.seeds[next_seed].before_event == 0)
        write_seed(log.seeds[next_seed++]);
    // The seats as they stand, for a reader; the events below are what the game is made of, and
    // opening checks that these lines agree with them.
    for (int p = 1; p <= state.Players && p <= max_players; ++p) {
        out += "seat " + std::to_string(p) + ' ';
        out += level_word(state, p);
        out += ' ';
        out += state.name_field[p];
        out += '\n';
    }
    out += "pace " + log.pace + '\n';
    for (std::size_t i = 0; i < log.events.size(); ++i) {
        while (next_seed < log.seeds.size() && log.seeds[next_seed].before_event <= i)
            write_seed(log.seeds[next_seed++]);
        out += to_line(log.events[i]);
        out += '\n';
    }
    while (next_seed < log.seeds.size())
        write_seed(log.seeds[next_seed++]);
    out += "end " + std::to_string(log.events.size()) + '\n';
    return out;
}

OpenedGame::OpenedGame(View& view) : view_(view) {}

RandomPlace OpenedGame::place() const {
    return rng_ ? *rng_->place() : RandomPlace{};
}

std::optional<OpenError> OpenedGame::open(std::string_view text) {
    // Whatever goes wrong inside, the game in progress goes on: a file is refused, never the
    // program ended. The unwinding has let go of what the reading took, so the few bytes of a
    // reason can still be had.
    int number = 0;
    try {
        return read(text, number);
    } catch (const std::bad_alloc&) {
        return OpenError{number, "too large to open in the memory at hand"};
    } catch (const std::exception& ex) {
        return OpenError{number, std::string("the game cannot be replayed: ") + ex.what()};
    } catch (...) {
        return OpenError{number, "the game cannot be replayed"};
    }
}

std::optional<OpenError> OpenedGame::read(std::string_view text, int& number) {
    if (text.size() > saved_game_max_bytes) return OpenError{0, "larger than 64 MiB"};
    if (text.empty()) return OpenError{0, "the file is empty"};

    // One pass: each event is replayed as it is read, on a fresh game loaded as the window loads
    // it; the game in progress is not touched. The log is made once at the longest it can grow:
    // a long game has hundreds of thousands of events, and growing it step by step cost more
    // than the replay. No event line is shorter than 9 bytes ("Timer1 0"), and no file holds
    // more events than the budget, so a file of empty lines asks for little.
    GameLog log;
    log.events.reserve(std::min(text.size() / 9, saved_game_max_events));
    auto rng = std::make_unique<ReplayRandom>();
    auto game = std::make_unique<Game>(view_, *rng); // loaded as the window loads it
    std::vector<SeatLine> seats;
    bool ended = false;
    std::size_t new_games = 0;
    std::uint64_t drawn = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The end of the line is looked for no further than the longest line may reach.
        const std::string_view rest_of_file = text.substr(at, saved_game_max_line + 1);
        const auto length = rest_of_file.find('\n');
        if (length == std::string_view::npos) {
            if (rest_of_file.size() > saved_game_max_line)
                return OpenError{number + 1, "a line longer than any saved game has (more than " +
                                                 with_commas(saved_game_max_line) + " characters)"};
            // The last line has no end: the file stops in the middle of it.
            return OpenError{number + 1, "the file is cut short in the middle of this line"};
        }
        const std::string_view line = text.substr(at, length);
        at += length + 1;
        ++number;
        if (line.empty()) return OpenError{number, "an empty line, which no saved game has"};
        if (number == 1) {
            const auto [word, version] = split_word(line);
            int v = 0;
            if (word != magic || !read_number(version, v) || v < 1)
                return OpenError{1, "not a saved Velkaran game"};
            if (v > saved_game_version)
                return OpenError{1, "saved by a newer Velkaran (format " + std::to_string(v) +
                                        "; this one reads format " +
                                        std::to_string(saved_game_version) + ")"};
            continue;
        }
        if (ended) return OpenError{number, "more after the end line"};
        const auto [word, rest] = split_word(line);
        if (word == "seed") {
            const auto [seed_text, drawn_text] = split_word(rest);
            RandomPlace place;
            if (!read_number(seed_text, place.seed) || !read_number(drawn_text, place.drawn))
                return OpenError{number, "not a seed of the dice" + quoted(line)};
            // Winding the generator on costs time by the number: the whole file has a budget.
            if (place.drawn > saved_game_max_drawn - drawn)
                return OpenError{number, "dice wound on further than any game winds them (more "
                                         "than " +
                                             with_commas(saved_game_max_drawn) +
                                             " numbers drawn in all)"};
            if (!rng->waiting())
                return OpenError{number, "a seed of the dice where no new game begins"};
            drawn += place.drawn;
            rng->seed(place);
            log.seeded(place);
        } else if (word == "seat") {
            const auto [seat_text, after] = split_word(rest);
            const auto [level, name] = split_word(after);
            int seat = 0;
            if (!read_number(seat_text, seat) || seat < 1 || seat > max_players)
                return OpenError{number, "no seat of the table" + quoted(line)};
            if (seats.size() >= static_cast<std::size_t>(max_players))
                return OpenError{number, "more seats than the table has"};
            bool known = false;
            for (auto w : level_words)
                known = known || w == level;
            if (!known) return OpenError{number, "no level of play" + quoted(line)};
            if (auto fault = name_fault(name); !fault.empty()) return OpenError{number, fault};
            seats.push_back({number, seat, level, name});
        } else if (word == "pace") {
            bool known = false;
            for (auto w : pace_words)
                known = known || w == rest;
            if (!known) return OpenError{number, "no pace of the computers" + quoted(line)};
            log.pace = std::string(rest);
        } else if (word == "end") {
            std::size_t count = 0;
            if (!read_number(rest, count) || count != log.events.size())
                return OpenError{number, "the game does not end as it was saved: " +
                                             std::to_string(log.events.size()) +
                                             " events were read" + quoted(line)};
            ended = true;
        } else {
            auto e = parse_event(line);
            if (!e) return OpenError{number, "not an event of the game" + quoted(line)};
            if (e->kind == EventKind::Ime_ID)
                if (auto fault = name_fault(e->text); !fault.empty())
                    return OpenError{number, fault};
            // Each event costs its replay, a new game its board besides: the whole file has a
            // budget of each.
            if (log.events.size() >= saved_game_max_events)
                return OpenError{number, "more events than any game holds (more than " +
                                             with_commas(saved_game_max_events) + ")"};
            if (e->kind == EventKind::Nova_igra && ++new_games > saved_game_max_new_games)
                return OpenError{number, "more new games than any game holds (more than " +
                                             with_commas(saved_game_max_new_games) + ")"};
            // A new game takes its seed before anything else happens in it.
            if (rng->waiting())
                return OpenError{number, log.seeds.empty()
                                             ? "no seed of the dice before the first event"
                                             : "a new game without a seed of the dice"};
            if (!game->apply(*e))
                return OpenError{number, "an event the game refuses at that point (the file was "
                                         "changed after it was saved)" +
                                             quoted(line)};
            log.took(*e);
        }
    }
    if (number == 0) return OpenError{0, "the file is empty"};
    if (!ended) return OpenError{number, "the file is cut short after this line"};
    if (rng->waiting() || rng->drew_unseeded())
        return OpenError{number, "a new game without a seed of the dice"};
    if (const auto broken = check_invariants(*game); !broken.empty())
        return OpenError{0, "the game ends in a state its rules forbid: " + broken.front()};
    const GameState& s = game->state();
    for (const SeatLine& seat : seats)
        if (seat.seat > s.Players || level_word(s, seat.seat) != seat.level ||
            s.name_field[seat.seat] != seat.name)
            return OpenError{seat.line, "a seat that does not agree with the game's events (the "
                                        "file was changed after it was saved)"};
    rng_ = std::move(rng);
    game_ = std::move(game);
    log_ = std::move(log);
    return std::nullopt;
}

// The one way a game comes to the table whole: read from a file, every event through `apply`.
void Game::take_over(OpenedGame&& opened) {
    if (!opened.game_) return;
    s_ = opened.game_->s_;
    own_ = opened.game_->own_;
    opened.game_.reset();
}

} // namespace velkaran

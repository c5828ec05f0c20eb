// The soak's failure files: a game's seed and its events, written and read back.
#include <exception>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "soak.h"

namespace velkaran::soak {

// The seed comes first and alone on its line, then a "save N" line only when the game was saved
// (saved_after is -1 otherwise), then one event per line; violations and the stuck note go on
// lines starting with '#', which read_game skips, so a written file reads back as its seed, its
// save point and its events.
void write_game(std::ostream& out, const Outcome& outcome) {
    out << outcome.seed << '\n';
    if (outcome.saved_after >= 0) out << "save " << outcome.saved_after << '\n';
    for (const Event& e : outcome.events)
        out << to_line(e) << '\n';
    for (const auto& line : outcome.violations)
        out << "# " << line << '\n';
    if (outcome.stuck) out << "# stuck: the turn can no longer pass\n";
}

// Returns no file, with error set, for an empty stream, a first line that is not wholly a seed, a
// bad "save" line or any line that parse_event refuses; blank lines and '#' lines are skipped.
std::optional<GameFile> read_game(std::istream& in, std::string& error) {
    GameFile file;
    std::string line;
    if (!std::getline(in, line)) {
        error = "empty file";
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        file.seed = std::stoull(line, &used);
        // stoull stops at the first character it cannot use, so a line "12x" would give 12 with
        // used 2; comparing used with the line's length refuses it.
        if (used != line.size()) throw std::invalid_argument(line);
    } catch (const std::exception&) {
        error = "the first line is not a seed: " + line;
        return std::nullopt;
    }
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        // The moment the game was saved and opened beside itself.
        if (line.rfind("save ", 0) == 0 && file.events.empty() && file.save_at < 0) {
            try {
                std::size_t used = 0;
                file.save_at = std::stoi(line.substr(5), &used);
                // used must cover all that follows "save ": for "save 40" the rest is "40", used
                // is 2 and the line's length less 5 is 2.
                if (used != line.size() - 5 || file.save_at < 0) throw std::invalid_argument(line);
            } catch (const std::exception&) {
                error = "line " + std::to_string(number) + " is not a moment to save: " + line;
                return std::nullopt;
            }
            continue;
        }
        auto e = parse_event(line);
        if (!e) {
            error = "line " + std::to_string(number) + " is not an event: " + line;
            return std::nullopt;
        }
        file.events.push_back(*e);
    }
    return file;
}

} // namespace velkaran::soak

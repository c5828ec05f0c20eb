// The fuzzer's own mutations: a saved game is changed a whole line at a time (deleted, repeated,
// moved, spliced from another file, a new line of the format's own words put in) or a number
// inside a line, and its end line is mended, so that most changed files still replay deep into
// their game instead of being refused on line two.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using Lines = std::vector<std::string>;

constexpr std::array<std::string_view, 21> event_words{
    "Odabir",  "Ime_ID",    "Pocetak",   "Baci_kocke", "Slijedeci", "Timer1",        "Slika_ID",
    "Zastava", "Nezastava", "Vlasnik",   "Posao_op",   "Cifra_key", "Cifra_text",    "Prihvati_p",
    "Slicica", "Ponuda_da", "Ponuda_ne", "Razina",     "Nova_igra", "Ponuda_cijena", "Ponuda_trazi",
};
constexpr std::array<std::string_view, 4> level_words{"person", "easy", "normal", "hard"};
constexpr std::array<std::string_view, 4> pace_words{"slow", "normal", "fast", "instant"};
// Numbers that sit on an edge somewhere: a seat, a square, a key, a budget, a type's limit.
constexpr std::array<std::int64_t, 22> edge_numbers{
    0,  1,  2,  3,    5,       6,       7,       8,  13,    14,    40,
    41, 48, 57, 1000, 1048576, 1048577, 1000000, -1, 10000, 10001, 2147483647};

Lines split_lines(const std::uint8_t* data, std::size_t size) {
    Lines lines;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(at));
            break;
        }
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::size_t join_lines(const Lines& lines, std::uint8_t* data, std::size_t max_size) {
    std::size_t n = 0;
    for (const std::string& line : lines) {
        if (n + line.size() + 1 > max_size) break;
        std::memcpy(data + n, line.data(), line.size());
        n += line.size();
        data[n++] = '\n';
    }
    return n;
}

bool is_event(const std::string& line) {
    const auto word = std::string_view(line).substr(0, line.find(' '));
    return std::find(event_words.begin(), event_words.end(), word) != event_words.end();
}

// The end line made to count the events before it, as a whole file's does; added if missing.
void mend_end(Lines& lines) {
    std::size_t events = 0;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->rfind("end ", 0) == 0) {
            *it = "end " + std::to_string(events);
            lines.erase(it + 1, lines.end());
            return;
        }
        events += is_event(*it);
    }
    lines.push_back("end " + std::to_string(events));
}

class Mutator {
  public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }
    bool chance(unsigned percent) { return below(100) < percent; }

    std::string number() {
        if (chance(60)) return std::to_string(edge_numbers[below(edge_numbers.size())]);
        if (chance(50)) return std::to_string(below(50));
        return std::to_string(rng_());
    }

    std::string hex_text() {
        static constexpr char digits[] = "0123456789abcdef";
        static constexpr std::array<std::string_view, 6> texts{"416e61", "c48c", "3132",
                                                               "ff",     "0a",   "20"};
        std::string out;
        const std::size_t parts = 1 + below(chance(90) ? 4 : 40);
        for (std::size_t i = 0; i < parts; ++i) {
            if (chance(70)) {
                out += texts[below(texts.size())];
            } else {
                out += digits[below(16)];
                out += digits[below(16)];
            }
        }
        return out;
    }

    // A line of the format's own words.
    std::string new_line() {
        switch (below(10)) {
        case 0:
            return "seed " + number() + ' ' + (chance(70) ? "0" : number());
        case 1:
            return "seat " + std::to_string(1 + below(7)) + ' ' +
                   std::string(level_words[below(level_words.size())]) + " P" + number();
        case 2:
            return "pace " + std::string(pace_words[below(pace_words.size())]);
        case 3:
            return "end " + number();
        default: {
            std::string line(event_words[below(event_words.size())]);
            line += ' ' + (chance(80) ? std::to_string(below(9)) : number());
            if (chance(10)) line += ' ' + hex_text();
            if (chance(8)) line += " @" + std::to_string(below(8));
            return line;
        }
        }
    }

    // A number inside the line changed: another edge, one more or less, or gone.
    void change_number(std::string& line) {
        std::vector<std::pair<std::size_t, std::size_t>> numbers;
        for (std::size_t i = 0; i < line.size();) {
            if (line[i] >= '0' && line[i] <= '9') {
                std::size_t j = i;
                while (j < line.size() && line[j] >= '0' && line[j] <= '9')
                    ++j;
                numbers.emplace_back(i, j - i);
                i = j;
            } else {
                ++i;
            }
        }
        if (numbers.empty()) {
            line += ' ' + number();
            return;
        }
        const auto [at, length] = numbers[below(numbers.size())];
        std::string by;
        if (chance(30) && length <= 18) {
            const long long value = std::stoll(line.substr(at, length));
            by = std::to_string(chance(50) ? value + 1 : value - 1);
        } else {
            by = number();
        }
        line.replace(at, length, by);
    }

    // The line with libFuzzer's own byte mutations (its dictionary among them).
    void bytes_of(std::string& line) {
        const std::size_t room = line.size() + 64;
        std::vector<std::uint8_t> buffer(line.begin(), line.end());
        buffer.resize(room);
        const std::size_t n = LLVMFuzzerMutate(buffer.data(), line.size(), room);
        line.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
    }

    void mutate(Lines& lines) {
        // Line 1 is the version line: most changes go after it.
        const std::size_t first = lines.size() > 1 && chance(95) ? 1 : 0;
        auto any = [&] { return first + below(lines.size() - first); };
        auto anywhere = [&] { return first + below(lines.size() - first + 1); };
        if (lines.size() <= first) {
            lines.push_back(new_line());
            return;
        }
        switch (below(12)) {
        case 0:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(any()));
            break;
        case 1: { // a line said again, at once or elsewhere
            const std::size_t i = any();
            const std::string copy = lines[i];
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(chance(50) ? i : anywhere()),
                         copy);
            break;
        }
        case 2:
            std::swap(lines[any()], lines[any()]);
            break;
        case 3:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(anywhere()), new_line());
            break;
        case 4:
        case 5:
            change_number(lines[any()]);
            break;
        case 6:
            lines[any()] = new_line();
            break;
        case 7:
            bytes_of(lines[any()]);
            break;
        case 8: { // a stretch of lines played again, a few times
            const std::size_t from = any();
            const std::size_t count = 1 + below(std::min<std::size_t>(8, lines.size() - from));
            const Lines stretch(lines.begin() + static_cast<std::ptrdiff_t>(from),
                                lines.begin() + static_cast<std::ptrdiff_t>(from + count));
            for (std::size_t k = 1 + below(4); k > 0; --k)
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(from + count),
                             stretch.begin(), stretch.end());
            break;
        }
        case 10: { // a line made long: a name or an amount of any length
            std::string& line = lines[any()];
            line += ' ';
            for (std::size_t n = below(chance(50) ? 1100 : 64); n > 0; --n)
                line += "41";
            break;
        }
        case 9: // the game cut at a line, and closed there
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(any()), lines.end());
            mend_end(lines);
            return;
        default: { // a new game: its event and its seed
            const std::size_t i = anywhere();
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i),
                         {"Nova_igra 0", "seed " + number() + " 0"});
            break;
        }
        }
        if (chance(70)) mend_end(lines);
    }

  private:
    std::minstd_rand rng_;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
    Mutator m(seed);
    // Now and then the bytes as they are, for what the line view never makes.
    if (m.chance(5)) return LLVMFuzzerMutate(data, size, max_size);
    Lines lines = split_lines(data, size);
    for (std::size_t k = 1 + m.below(3); k > 0; --k)
        m.mutate(lines);
    const std::size_t n = join_lines(lines, data, max_size);
    return n > 0 ? n : LLVMFuzzerMutate(data, size, max_size);
}

// Two games spliced at line boundaries: the first's opening, the second's going on.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2,
                                                 std::uint8_t* out, std::size_t max_out_size,
                                                 unsigned seed) {
    Mutator m(seed);
    const Lines a = split_lines(data1, size1);
    const Lines b = split_lines(data2, size2);
    Lines lines(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(m.below(a.size() + 1)));
    lines.insert(lines.end(), b.begin() + static_cast<std::ptrdiff_t>(m.below(b.size() + 1)),
                 b.end());
    if (m.chance(70)) mend_end(lines);
    return join_lines(lines, out, max_out_size);
}

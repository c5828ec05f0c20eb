// The whole state hashed and compared field by field, through the one list of its fields.
#include "state_fields.h"

#include <array>
#include <type_traits>

namespace velkaran {

namespace {

template <class T> struct IsLog : std::false_type {};
template <class T, std::size_t n> struct IsLog<SharedLog<T, n>> : std::true_type {};

template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t n> struct IsArray<std::array<T, n>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
constexpr bool is_text = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

// FNV-1a, a value at a time. The fingerprint takes the fields the game changes and a log by its
// length and last item; the digest takes everything.
class Hash {
  public:
    explicit Hash(bool everything = false) : everything_(everything) {}

    template <class T> void add(const T& v) {
        if constexpr (Described<T>) {
            for_each_field(
                [this](const FieldInfo& info, const auto& field) {
                    if (everything_ || info.use == FieldUse::played) this->add(field);
                },
                v);
        } else if constexpr (IsArray<T>::value) {
            if constexpr (std::is_arithmetic_v<typename T::value_type>) {
                // Most of the state: its numbers are mixed in here, without a call for each
                // (the soak hashes the state twice an event, in builds that inline nothing).
                std::uint64_t h = h_;
                for (const auto item : v)
                    h = (h ^ static_cast<std::uint64_t>(item)) * prime;
                h_ = h;
            } else {
                for (const auto& item : v)
                    add(item);
            }
        } else if constexpr (IsVector<T>::value) {
            mix(v.size());
            for (const auto& item : v)
                add(item);
        } else if constexpr (IsLog<T>::value) {
            mix(v.size());
            if (everything_)
                v.for_each_from(0, [this](const auto& item) { add(item); });
            else if (!v.empty())
                add(v.back());
        } else if constexpr (is_text<T>) {
            std::uint64_t h = (h_ ^ v.size()) * prime;
            for (const unsigned char c : v)
                h = (h ^ c) * prime;
            h_ = h;
        } else {
            static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "a field of no known kind");
            mix(static_cast<std::uint64_t>(v));
        }
    }
    std::uint64_t value() const { return h_; }

  private:
    static constexpr std::uint64_t prime = 0x100000001b3ULL;
    void mix(std::uint64_t v) { h_ = (h_ ^ v) * prime; }
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
    bool everything_;
};

// Where a field lies in the state, kept as a chain of the names walked through; made into text
// only for a field that differs.
struct Path {
    const Path* up = nullptr;
    std::string_view name; // a field's name, or empty for an element
    std::size_t index = 0;

    std::string text() const {
        std::string above = up ? up->text() : std::string();
        if (name.empty()) return above + "[" + std::to_string(index) + "]";
        return above.empty() ? std::string(name) : above + "." + std::string(name);
    }
};

template <class T> std::string shown(const T& v) {
    if constexpr (is_text<T>)
        return "\"" + std::string(v) + "\"";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(v));
    else
        return std::to_string(v);
}

class Differences {
  public:
    explicit Differences(std::size_t most) : most_(most) {}

    template <class T> void compare(const Path& at, const T& a, const T& b) {
        if (full()) return;
        if constexpr (Described<T>) {
            for_each_field(
                [&](const FieldInfo& info, const auto& x, const auto& y) {
                    compare(Path{&at, info.name}, x, y);
                },
                a, b);
        } else if constexpr (IsArray<T>::value) {
            for (std::size_t i = 0; i < a.size(); ++i)
                compare(Path{&at, {}, i}, a[i], b[i]);
        } else if constexpr (IsVector<T>::value) {
            compare_items(at, a, b);
        } else if constexpr (IsLog<T>::value) {
            // A log finds an old item by walking back its chunks: both are laid out first.
            compare_items(at, items_of(a), items_of(b));
        } else if (!(a == b)) {
            note(at, shown(a) + " against " + shown(b));
        }
    }
    std::vector<std::string> lines;

  private:
    template <class Items> void compare_items(const Path& at, const Items& a, const Items& b) {
        if (a.size() != b.size())
            note(at, std::to_string(a.size()) + " items against " + std::to_string(b.size()));
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            compare(Path{&at, {}, i}, deref(a[i]), deref(b[i]));
    }
    template <class T> static const T& deref(const T& v) { return v; }
    template <class T> static const T& deref(const T* v) { return *v; }
    template <class Log> static auto items_of(const Log& log) {
        std::vector<const std::remove_cvref_t<decltype(log.back())>*> items;
        items.reserve(log.size());
        log.for_each_from(0, [&items](const auto& item) { items.push_back(&item); });
        return items;
    }
    bool full() const { return lines.size() >= most_; }
    void note(const Path& at, const std::string& what) {
        lines.push_back(at.text() + ": " + what);
        if (full()) lines.back() += " (and maybe more)";
    }
    std::size_t most_;
};

// Whether two values are alike, field by field, each log from the item its mark says onwards;
// the marks move to the logs' ends.
class Same {
  public:
    explicit Same(std::vector<std::size_t>& marks) : marks_(marks) {}

    template <class T> bool same(const T& a, const T& b) {
        if constexpr (Described<T>) {
            bool all = true;
            for_each_field(
                [&](const FieldInfo&, const auto& x, const auto& y) {
                    // Every log is met, so that each keeps its own mark.
                    all = same(x, y) && all;
                },
                a, b);
            return all;
        } else if constexpr (IsArray<T>::value) {
            if constexpr (std::is_arithmetic_v<typename T::value_type>) {
                return a == b;
            } else {
                for (std::size_t i = 0; i < a.size(); ++i)
                    if (!same(a[i], b[i])) return false;
                return true;
            }
        } else if constexpr (IsVector<T>::value) {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!same(a[i], b[i])) return false;
            return true;
        } else if constexpr (IsLog<T>::value) {
            if (next_ == marks_.size()) marks_.push_back(0);
            std::size_t& mark = marks_[next_++];
            if (a.size() != b.size()) return false;
            if (a.size() < mark) mark = 0;
            for (std::size_t i = mark; i < a.size(); ++i)
                if (!same(a[i], b[i])) return false;
            mark = a.size();
            return true;
        } else {
            return a == b;
        }
    }

  private:
    std::vector<std::size_t>& marks_;
    std::size_t next_ = 0;
};

} // namespace

std::vector<std::string> AlikeCheck::differences(const Game& a, const Game& b) {
    Same s(compared_);
    const bool alike = s.same(a.state(), b.state()) && s.same(a.own(), b.own());
    if (alike) return {};
    // Named in full; the marks start again, for the games no longer tell the same story.
    compared_.clear();
    std::vector<std::string> named = game_differences(a, b);
    if (named.empty()) named.push_back("a log differs where its last check left it");
    return named;
}

std::uint64_t state_fingerprint(const GameState& s) {
    Hash h;
    h.add(s);
    return h.value();
}

std::vector<std::string> state_differences(const GameState& a, const GameState& b,
                                           std::size_t most) {
    Differences d(most);
    if (most == 0) return {};
    for_each_field(
        [&d](const FieldInfo& info, const auto& x, const auto& y) {
            d.compare(Path{nullptr, info.name}, x, y);
        },
        a, b);
    return std::move(d.lines);
}

std::uint64_t game_fingerprint(const Game& g) {
    Hash h;
    h.add(g.state());
    h.add(g.own());
    return h.value();
}

std::uint64_t game_digest(const Game& g) {
    Hash h(true);
    h.add(g.state());
    h.add(g.own());
    return h.value();
}

std::vector<std::string> game_differences(const Game& a, const Game& b, std::size_t most) {
    std::vector<std::string> lines = state_differences(a.state(), b.state(), most);
    if (lines.size() >= most) return lines;
    Differences d(most - lines.size());
    const Path own{nullptr, "own"};
    d.compare(own, a.own(), b.own());
    lines.insert(lines.end(), d.lines.begin(), d.lines.end());
    return lines;
}

} // namespace velkaran

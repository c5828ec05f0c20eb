// Every field of the game's state, named once: whatever hashes or compares the whole state walks
// this list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game.h"
#include "game_own.h"
#include "state.h"

namespace velkaran {

// What a field is to those who look at every field.
enum class FieldUse : std::uint8_t {
    // Changes as the game is played, or is read back of the window: hashed and compared.
    played,
    // The board's tables, filled when the window loads and never written again: compared, but
    // left out of the hash the soak takes before and after every event, where they would be
    // most of the work and can never differ.
    fixed,
};

struct FieldInfo {
    std::string_view name;
    FieldUse use = FieldUse::played;
};

// A field of a record: its name and a pointer to the member, or to the const member function
// that reads it where the bytes kept are not the value (a record line's text).
template <class Member> struct Field {
    FieldInfo info;
    Member member;
};
template <class Member> Field(FieldInfo, Member) -> Field<Member>;

// The list of the fields of each record of the state, in a `list` tuple. A record with a list is
// walked field by field by for_each_field; anything else is a value, an array, a vector or a log
// of values, which the users of the list take element by element.
template <class T> struct StateFields;

template <class T>
concept Described = requires {
    StateFields<std::remove_const_t<T>>::list;
};

// Calls f(info, field...) for every field of `states`, records of one described type, in the
// order of its list: f(info, a.Owner, b.Owner) for two states. A field read by a function is
// handed as the value the function returns.
template <class F, class First, class... Rest>
requires Described<First>
constexpr void for_each_field(F&& f, First& first, Rest&... rest) {
    using T = std::remove_const_t<First>;
    static_assert((std::is_same_v<T, std::remove_const_t<Rest>> && ...));
    std::apply(
        [&](const auto&... field) {
            auto visit = [&](const auto& one) {
                f(one.info, std::invoke(one.member, first), std::invoke(one.member, rest)...);
            };
            (visit(field), ...);
        },
        StateFields<T>::list);
}

namespace fields_detail {

// Converts to any member's type: T{AnyMember{}, ...} with n of them compiles for an aggregate T
// as long as n is at most its count of members (a base class counting as one).
struct AnyMember {
    template <class T> operator T() const; // never defined: only asked about
};

template <class T, class... Seen> consteval std::size_t member_count() {
    if constexpr (requires { T{Seen{}..., AnyMember{}}; })
        return member_count<T, Seen..., AnyMember>();
    else
        return sizeof...(Seen);
}

template <class T> constexpr std::size_t listed = std::tuple_size_v<decltype(StateFields<T>::list)>;

template <class List> consteval bool names_distinct(const List& list) {
    return std::apply(
        [](const auto&... field) {
            const std::string_view names[] = {field.info.name...};
            for (std::size_t i = 0; i < sizeof...(field); ++i)
                for (std::size_t j = i + 1; j < sizeof...(field); ++j)
                    if (names[i] == names[j]) return false;
            return true;
        },
        list);
}

} // namespace fields_detail

// The guard that keeps the lists whole: each record's count of members, as the compiler counts
// them, must equal the length of its list. A field added to a record and not to its list stops
// the build here, whatever its type and wherever it lands; a field renamed or removed stops it at
// the pointer in the list. (A comparison of sizeof against the sum of the listed fields' sizes
// would let a small field slip into the padding between two others.)
//
// The count: an aggregate is brace-initialised from as many AnyMember values as it has members
// and no more. Each one converts to the whole member, arrays of the standard library and
// records included; only a built-in array (a record line's text) is filled element by element,
// one value per element. Works alike on g++ 12 and clang 14. And each name is listed once: a
// member listed twice cannot make up for one forgotten.
template <class T, std::size_t unlisted_extra = 0> consteval bool every_member_listed() {
    static_assert(std::is_aggregate_v<T>, "the state's records stay plain aggregates");
    return fields_detail::member_count<T>() == fields_detail::listed<T> + unlisted_extra &&
           fields_detail::names_distinct(StateFields<T>::list);
}

// The lists. VELKARAN_FIELD(x) names member x of the record R being listed.
#define VELKARAN_FIELD(x, ...)                                                                     \
    Field {                                                                                        \
        FieldInfo{#x __VA_OPT__(, ) __VA_ARGS__}, &R::x                                            \
    }

template <> struct StateFields<DeclinedOffer> {
    using R = DeclinedOffer;
    static constexpr auto list = std::tuple{
        VELKARAN_FIELD(buyer),
        VELKARAN_FIELD(seller),
        VELKARAN_FIELD(square),
        VELKARAN_FIELD(amount),
    };
};
static_assert(every_member_listed<DeclinedOffer>(), "a field of DeclinedOffer is not in its list");

template <> struct StateFields<RecordLine> {
    using R = RecordLine;
    static constexpr auto list = std::tuple{
        VELKARAN_FIELD(round),
        VELKARAN_FIELD(kind),
        VELKARAN_FIELD(actor),
        VELKARAN_FIELD(other),
        VELKARAN_FIELD(square),
        VELKARAN_FIELD(amount),
        VELKARAN_FIELD(die1),
        VELKARAN_FIELD(die2),
        VELKARAN_FIELD(deck),
        VELKARAN_FIELD(card),
        // The words the line tells, a card's made from the card: text_size and text hold them,
        // and the bytes of text past text_size are no part of the line.
        Field{FieldInfo{"message"}, &R::message},
    };
};
// message() stands for text_size (one member) and text (counted element by element).
static_assert(every_member_listed<RecordLine, RecordLine::text_capacity>(),
              "a field of RecordLine is not in its list");

template <> struct StateFields<Record> {
    using R = Record;
    static constexpr auto list = std::tuple{
        VELKARAN_FIELD(lines),
        VELKARAN_FIELD(capitals),
        VELKARAN_FIELD(winner),
        VELKARAN_FIELD(bar_line),
    };
};
static_assert(every_member_listed<Record>(), "a field of Record is not in its list");

template <> struct StateFields<FixedTables> {
    using R = FixedTables;
    static constexpr auto list = std::tuple{
        VELKARAN_FIELD(Square_name), VELKARAN_FIELD(Price),    VELKARAN_FIELD(House_price),
        VELKARAN_FIELD(Rent),        VELKARAN_FIELD(Square_x), VELKARAN_FIELD(Square_y),
        VELKARAN_FIELD(Axis_table),
    };
};
static_assert(every_member_listed<FixedTables>(), "a field of FixedTables is not in its list");

template <> struct StateFields<TableState> {
    using R = TableState;
    static constexpr auto list = std::tuple{
        VELKARAN_FIELD(t, FieldUse::fixed),
        // per square
        VELKARAN_FIELD(Owner),
        VELKARAN_FIELD(Mortgage),
        VELKARAN_FIELD(Group),
        VELKARAN_FIELD(Buildings),
        VELKARAN_FIELD(Selectable),
        // per player
        VELKARAN_FIELD(Position),
        VELKARAN_FIELD(Next_square),
        VELKARAN_FIELD(Token_x),
        VELKARAN_FIELD(Token_y),
        VELKARAN_FIELD(Cash),
        VELKARAN_FIELD(Capital),
        VELKARAN_FIELD(Debt),
        VELKARAN_FIELD(Exit_card),
        VELKARAN_FIELD(Jail_count),
        VELKARAN_FIELD(Bankrupt),
        // scalars
        VELKARAN_FIELD(Players),
        VELKARAN_FIELD(Current),
        VELKARAN_FIELD(Rolls),
        VELKARAN_FIELD(Dice_sum),
        VELKARAN_FIELD(Direction),
        VELKARAN_FIELD(Axis),
        VELKARAN_FIELD(Game_on),
        VELKARAN_FIELD(Dialog_player),
        VELKARAN_FIELD(Info_square),
        // computer seats and offers
        VELKARAN_FIELD(Computer),
        VELKARAN_FIELD(Level),
        VELKARAN_FIELD(Offer_buyer),
        VELKARAN_FIELD(Offer_seller),
        VELKARAN_FIELD(Offer_square),
        VELKARAN_FIELD(Offer_amount),
        VELKARAN_FIELD(Offer_named),
        VELKARAN_FIELD(Offer_asked),
        VELKARAN_FIELD(Offers_made),
        VELKARAN_FIELD(Offers_to_people),
        VELKARAN_FIELD(Declined),
        // the story of the game
        VELKARAN_FIELD(Round),
        VELKARAN_FIELD(record),
        // read back of the window
        VELKARAN_FIELD(timer_interval),
        VELKARAN_FIELD(chosen_square),
        VELKARAN_FIELD(selected_option),
        VELKARAN_FIELD(cifra_text),
        VELKARAN_FIELD(name_field),
        VELKARAN_FIELD(name),
    };
};
static_assert(every_member_listed<TableState>(), "a field of TableState is not in its list");

// The whole state: the table's fields, then the decks. The base counts as one member.
template <> struct StateFields<GameState> {
    using R = GameState;
    static constexpr auto own = std::tuple{
        VELKARAN_FIELD(Deck1),
        VELKARAN_FIELD(Deck2),
    };
    static constexpr auto list = std::tuple_cat(StateFields<TableState>::list, own);
};
static_assert(std::is_base_of_v<TableState, GameState>);
static_assert(fields_detail::member_count<GameState>() ==
                      1 + std::tuple_size_v<decltype(StateFields<GameState>::own)> &&
                  fields_detail::names_distinct(StateFields<GameState>::list),
              "a field of GameState is not in its list");

// What the game holds beside its state.
template <> struct StateFields<GameOwn> {
    using R = GameOwn;
    static constexpr auto list = std::tuple{
        VELKARAN_FIELD(shown),          VELKARAN_FIELD(enabled),
        VELKARAN_FIELD(panels_on),      VELKARAN_FIELD(standing_still),
        VELKARAN_FIELD(future),
    };
};
static_assert(every_member_listed<GameOwn>(), "a field of GameOwn is not in its list");

#undef VELKARAN_FIELD

// A hash of every field the game changes as it runs (the fixed tables left out). A log (the
// record's lines, its capitals) enters by its length and its last item: the log only ever grows,
// which the soak checks after every event on its own, and hashing thousands of lines before and
// after every event would cost more than the event.
std::uint64_t state_fingerprint(const GameState& s);

// The fields in which two states differ, one line each, named as a player of the code reads
// them: "Cash[2]: 1500 against 1450", "record.lines[17].amount: 60 against 80",
// "Declined: 2 items against 3". Every item of a log is compared. At most `most` lines.
std::vector<std::string> state_differences(const GameState& a, const GameState& b,
                                           std::size_t most = 20);

// The same for everything a game holds: its state, then what it holds beside it, named under
// "own" ("own.shown[1517]: 1 against 0"). Two games alike here play on alike.
std::uint64_t game_fingerprint(const Game& g);
// A digest of everything a game holds, the fixed tables and every item of every log included:
// the benchmark's signature of a game's end, where the fingerprint's shortcuts would leave out
// what it must see.
std::uint64_t game_digest(const Game& g);
std::vector<std::string> game_differences(const Game& a, const Game& b, std::size_t most = 20);

// Two games played side by side on one stream of events (a game and its copy saved and opened
// again), checked alike after every event: every field of both games compared, a log from where
// the last check left it, for a log only grows and keeps what it told (the soak checks that of
// the original on its own); a log that grew shorter, as a new game's record does, is compared
// whole again. Where they differ, the differences are named as game_differences names them.
class AlikeCheck {
  public:
    std::vector<std::string> differences(const Game& a, const Game& b);

  private:
    // The items of each log compared so far, in the order the walk meets the logs.
    std::vector<std::size_t> compared_;
};

} // namespace velkaran

// The benchmark's player: a plain, deterministic player whose every choice follows from the table,
// the yardstick of the benchmark's games and one of the arena's.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "panel.h"
#include "policy.h"

namespace velkaran::players {

// Rolls; after each roll of its own that runs it into no debt, buys the contract it stands on
// when the cash covers it with 150 to spare, then builds one house on the first city of a whole,
// unmortgaged country where the cash covers five houses with 150 to spare; raises the cash for
// its debts by selling objects (the most built first) and mortgaging, in the order of the squares,
// and goes bankrupt when nothing is left; leaves the jail when its tries are spent, by the
// licence or the fee, raising the fee first; passes the turn. It answers an offer as greedy does
// (fixed_accepts) and never offers.
//
// It clicks as a person at the window would and as the benchmark always has: each transaction
// its panel opened, the square chosen, the option selected and OK pressed; a square the panel
// will not choose, or an option it keeps switched off, gives way to the next in its order. So
// the benchmark's games, and their signature, stay what they were.
class BenchPolicy final : public ai::Policy {
  public:
    std::optional<Event> next(const Table& table, int seat) override;

  private:
    // What its clicks are about. A task's row of attempts is laid out when the task begins, and
    // a row or a closing step left off for another task is begun afresh when its task comes again.
    enum class Task { None, Debts, Fee, Business };
    void begin(Task task, const TableState& s, int seat);

    // The next click of the task's row of attempts; nullopt once every attempt gave way. `done`
    // is set with the last click of the one that goes through (OK).
    std::optional<Event> attempt(const Table& table, int seat, bool& done);
    // The panel opened afresh, the first of the options it allows selected, and OK: going
    // bankrupt, or leaving the jail. nullopt when it allows none of them.
    std::optional<Event> reopen_and(const Table& table, int seat,
                                    std::initializer_list<int> options);
    std::optional<Event> pay_debts(const Table& table, int seat);
    std::optional<Event> leave_jail(const Table& table, int seat);
    std::optional<Event> business(const Table& table, int seat);
    // Its answer to the offer waiting, when it is the one to answer.
    std::optional<Event> answer(const Table& table, int seat) const;
    // The roll, "Next", or its panel closed; after a roll its business is due.
    std::optional<Event> end_turn(const Table& table, int seat);

    // Where its clicks stand.
    Task task_ = Task::None;
    std::vector<Intent> row_; // the task's attempts, in order
    std::size_t at_ = 0;      // the attempt it is on
    bool chose_ = false;      // the attempt's square was clicked
    bool selected_ = false;   // the option was clicked
    bool reopened_ = false;   // the closing step's panel was opened afresh
    // Its business after the roll it threw is still to do: the purchase first, then the house.
    bool business_due_ = false;
};

} // namespace velkaran::players

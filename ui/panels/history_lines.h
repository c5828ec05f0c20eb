// The history as it is read: one line for each thing that happened, folded from the record's
// lines, which keep every message and every movement of money apart.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "state.h"

namespace velkaran::ui {

// A message of the bar and a line of the record that names an amount tell the same event when
// they stand side by side in the record, for the same player in the same round, and the message
// names that amount: "paid 4 rent for Roma to Ana" and " Pay a rent of 4 to the player Ana." are
// one line of the history, told by the line with the amount, which says who paid whom and for
// what. A message on each side of it joins it too: passing the start shows "You've got 200 for
// the going through the start" on the way, then the 200 is paid and "You've passed through the
// start" shown, and the history tells it once. Any kind of line with an amount folds so.
// A walk to the jail by the policeman or by a third double takes the message that follows it
// ("Ana met the policeman and was sent to the jail" and " A policeman put a player in a jail."):
// the walk's line tells both. A card's words that fold into the line of its money are told after
// that line's words: the card is the fun of the draw. The record keeps every line; only the
// history folds them.
class HistoryLines {
  public:
    struct Line {
        QString text;
        std::size_t first = 0; // the record's lines it tells, first to last
        std::size_t last = 0;
        std::size_t teller = 0; // the record's line whose words it shows
        // The record's line of the card it tells, whose words it shows after the teller's:
        // "got 150 from the bank for a card: Profit of 150 from your shares."; none: npos.
        std::size_t card = npos;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Folds in the lines the record gained since the last call, and returns the index of the
    // first line of the history that is new or was told anew; lines().size() when none.
    std::size_t catch_up(const GameState& s);
    const std::vector<Line>& lines() const { return lines_; }
    // How many of the record's lines are folded in.
    std::size_t read() const { return read_; }

  private:
    enum class Told { Message, Amount, ToJail, Other };
    struct Fold {
        Told told = Told::Other;
        int round = 0;
        int actor = 0;
        long long amount = 0;
        bool message_after = false; // the line took the message that followed it
    };
    std::vector<Line> lines_;
    std::vector<Fold> folds_; // one per line of the history
    std::size_t read_ = 0;
};

// A line's words with the words of the card it tells, if any, after them.
QString with_card(const QString& words, const HistoryLines::Line& line, const GameState& s);

// Whether a message names `amount` as a whole number: " Pay a rent of 44." names 44, not 4.
bool names_amount(std::string_view message, long long amount);

} // namespace velkaran::ui

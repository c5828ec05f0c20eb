// Folding the record's lines into the history's: a message and the line with its amount as one.
#include "history_lines.h"

#include <algorithm>
#include <string>

#include "record.h"

namespace velkaran::ui {

bool names_amount(std::string_view message, long long amount) {
    const std::string number = std::to_string(amount < 0 ? -amount : amount);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = message.find(number); at != std::string_view::npos;
         at = message.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        if ((at == 0 || !digit(message[at - 1])) && (end == message.size() || !digit(message[end])))
            return true;
    }
    return false;
}

QString with_card(const QString& words, const HistoryLines::Line& line, const GameState& s) {
    if (line.card == HistoryLines::npos || line.card >= s.record.lines.size()) return words;
    const QString card =
        QString::fromStdString(std::string(s.record.lines[line.card].message())).trimmed();
    return card.isEmpty() ? words : words + QStringLiteral(": ") + card;
}

namespace {

// A walk to the jail whose message follows it and says the same: "Ana met the policeman and was
// sent to the jail" and " A policeman put a player in a jail.", or the third double and " To the
// jail! A player threw 3 times the same dices!".
bool to_jail(LineKind kind) {
    return kind == LineKind::SentByPoliceman || kind == LineKind::ThirdDouble;
}

} // namespace

std::size_t HistoryLines::catch_up(const GameState& s) {
    std::size_t changed = lines_.size();
    std::size_t index = read_;
    s.record.lines.for_each_from(read_, [&](const RecordLine& l) {
        const std::size_t i = index++;
        const bool message = l.kind == LineKind::Message;
        Fold* last = folds_.empty() ? nullptr : &folds_.back();
        const bool beside =
            last && lines_.back().last + 1 == i && last->round == l.round && last->actor == l.actor;
        // A computer that sells at no price says so without the amount its line keeps.
        const bool no_sale =
            !lines_.empty() && s.record.lines[lines_.back().first].kind == LineKind::WontSell;
        if (message && beside && !last->message_after &&
            (last->told == Told::ToJail ||
             (last->told == Told::Amount &&
              (names_amount(l.message(), last->amount) || no_sale)))) {
            // The message that follows an amount's line, or a walk to the jail, tells its event
            // again.
            last->message_after = true;
            lines_.back().last = i;
            if (l.card != 0) {
                lines_.back().card = i;
                lines_.back().text = with_card(lines_.back().text, lines_.back(), s);
                changed = std::min(changed, lines_.size() - 1);
            }
            return;
        }
        if (!message && l.amount != 0 && beside && last->told == Told::Message &&
            names_amount(s.record.lines[lines_.back().first].message(), l.amount)) {
            // A message that came just before the amount's line: the line tells both.
            *last = Fold{Told::Amount, l.round, l.actor, l.amount, false};
            Line& line = lines_.back();
            if (s.record.lines[line.first].card != 0) line.card = line.first;
            line.last = i;
            line.teller = i;
            line.text = with_card(QString::fromStdString(line_text(l, s)), line, s);
            changed = std::min(changed, lines_.size() - 1);
            return;
        }
        const Told told = message           ? Told::Message
                          : to_jail(l.kind) ? Told::ToJail
                          : l.amount != 0   ? Told::Amount
                                            : Told::Other;
        folds_.push_back(Fold{told, l.round, l.actor, l.amount, false});
        lines_.push_back(Line{QString::fromStdString(line_text(l, s)), i, i, i, npos});
        changed = std::min(changed, lines_.size() - 1);
    });
    read_ = index;
    return changed;
}

} // namespace velkaran::ui

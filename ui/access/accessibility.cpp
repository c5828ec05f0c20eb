// The window in words for screen readers: squares, panels, dice and tokens named from the game's
// state, and every new message, turn and the game's end announced as they happen.
#include "accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "accessible_objects.h"
#include "board.h"
#include "controls.h"
#include "game_words.h"
#include "object_names.h"
#include "offer_words.h"
#include "record.h"

namespace velkaran::ui {

namespace {
// The info panel's values, named with what they are.
struct ValueName {
    Control control;
    const char* words;
};
const ValueName value_names[] = {
    {Control::Teren_v, "Contract"},
    {Control::Kuca_v, "House"},
    {Control::Hotel_v, "Hotel"},
    {Control::Teren_r, "Ground rent"},
    {Control::Grupa_r, "Group rent"},
    {Control::Kuca1_r, "Rent with 1 house"},
    {Control::Kuca2_r, "Rent with 2 houses"},
    {Control::Kuca3_r, "Rent with 3 houses"},
    {Control::Kuca4_r, "Rent with 4 houses"},
    {Control::Hotel_r, "Rent with the hotel"},
};

} // namespace

Accessibility::Accessibility(QWidget& window, const Game& game, QtView& view, Send send)
    : window_(window), game_(game), view_(view), send_(std::move(send)), announcers_(window) {
    install_accessible_objects();
    view_.set_listener(this);

    // What never changes is said once.
    window_.setAccessibleDescription(
        QStringLiteral("Keys: Space or Enter rolls or passes the turn, 1 to 6 open a player's "
                       "business, arrows move over the squares, Enter chooses, Escape closes, "
                       "Ctrl+H opens the history"));
    name(at(Control::Poruke), QStringLiteral("Messages"));
    name(at(Control::Picture3), QStringLiteral("New game"));
    if (auto* title = window_.findChild<QWidget*>(QLatin1String(names::title_picture)))
        name(title, QStringLiteral("Velkaran"));
    for (int i = 2; i <= max_players; ++i)
        name(at(Control::Odabir, i), QStringLiteral("%1 players").arg(i));
    for (int p = 1; p <= max_players; ++p) {
        name(at(Control::Ime_ID, p), QStringLiteral("Name of player %1").arg(p));
        name(at(Control::Slicica, p), seat_words(game_.state(), p));
        describe(at(Control::Slicica, p),
                 QStringLiteral("Space or Enter: a person, or the computer easy, normal or hard, "
                                "plays this seat"));
    }
    describe(at(Control::Pocetak), QStringLiteral("start the game"));
    describe(at(Control::Baci_kocke), QStringLiteral("throw the dice (Space or Enter)"));
    describe(at(Control::Slijedeci), QStringLiteral("the next player's turn (Space or Enter)"));
    name(at(Control::Cifra), QStringLiteral("Amount"));
    describe(at(Control::Prihvati_p),
             QStringLiteral("carry out the chosen business (Enter); Escape closes the panel"));
    name(at(Control::Ponuda), QStringLiteral("Offer"));
    name(at(Control::Ponuda_tekst), QStringLiteral("Offer"));
    describe(at(Control::Ponuda_da),
             QStringLiteral("sell for the amount offered, or buy for the price named"));
    describe(at(Control::Ponuda_ne),
             QStringLiteral("keep the contract, or leave the price named (Enter)"));
    name_offer_answers(at(Control::Ponuda_trazi), at(Control::Ponuda_cifra),
                       at(Control::Ponuda_ulog));
    for (int s = 1; s <= square_count; ++s) {
        squares_[s] = square_object(&window_, s);
        describe(squares_[s], square_details(game_.state(), s));
    }
    trim_names();
    name_fields();
}

// Labels are named by their words without the layout's padding ("     Cash" is "Cash"), and a
// label that shows a bare number is named with what the number is ("Price 200").
void Accessibility::trim_names() {
    const auto label = [this](const QString& object) { return window_.findChild<QLabel*>(object); };
    if (QLabel* l = label(QLatin1String(names::facility_price)))
        name(l, QStringLiteral("Price ") + l->text().trimmed());
    if (QLabel* l = label(QLatin1String(names::utility_price)))
        name(l, QStringLiteral("Price ") + l->text().trimmed());
    for (int i = 0; i < static_cast<int>(facility_squares.size()); ++i) {
        if (QLabel* l = label(QLatin1String(names::numbered_label) + QString::number(44 + 2 * i)))
            name(l, QStringLiteral("Rent for %1 %2: %3")
                        .arg(i + 1)
                        .arg(i == 0 ? QStringLiteral("facility") : QStringLiteral("facilities"))
                        .arg(l->text().trimmed()));
    }
    for (QLabel* l : window_.findChildren<QLabel*>()) {
        if (l == at(Control::Tekst_poruke) || !l->accessibleName().isEmpty()) continue;
        const QString words = l->text().trimmed();
        if (words.isEmpty() || words == l->text()) continue;
        l->setAccessibleName(words);
        trimmed_.insert(l);
    }
}

// A name given through a reader's editable text (not typed key by key) reaches the game as a
// typed one does: once the field settles, a text that differs from the game's is sent as typed.
void Accessibility::name_fields() {
    for (int p = 1; p <= max_players; ++p) {
        auto* field = qobject_cast<QLineEdit*>(at(Control::Ime_ID, p));
        if (!field) continue;
        QObject::connect(field, &QLineEdit::textChanged, field, [this, field, p] {
            QTimer::singleShot(0, field, [this, field, p] {
                const std::string text = field->text().toStdString();
                if (!send_ || text == game_.state().name_field[p] ||
                    !game_.can_click(Control::Ime_ID, p))
                    return;
                send_({EventKind::Ime_ID, p, text});
            });
        });
    }
}

void Accessibility::name(QWidget* w, const QString& text) {
    if (w && w->accessibleName() != text) w->setAccessibleName(text);
}

void Accessibility::describe(QWidget* w, const QString& text) {
    if (w && w->accessibleDescription() != text) w->setAccessibleDescription(text);
}

void Accessibility::caption_set(Control c, int index, const QString& text) {
    const QString words = text.trimmed();
    if (c == Control::Ponuda_tekst && !words.isEmpty()) {
        // A new offer is news, with what is at stake: nothing moves until its seller answers.
        name(at(Control::Ponuda_tekst), words);
        const auto* stakes = qobject_cast<QLabel*>(at(Control::Ponuda_ulog));
        const QString news = offer_news(game_.state(), words, stakes ? stakes->text() : QString());
        if (!news.isEmpty()) pending_ << news;
        return;
    }
    // A value is named with what it is ("House 50"); any other label by its words, without
    // the layout's padding.
    for (const ValueName& v : value_names) {
        if (v.control != c) continue;
        name(at(c, index), QLatin1String(v.words) + QLatin1Char(' ') + words);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(at(c, index));
        label && c != Control::Tekst_poruke &&
        (trimmed_.contains(label) || (label->accessibleName().isEmpty() && words != text))) {
        name(label, words);
        trimmed_.insert(label);
    }
    if (c != Control::Tekst_poruke || words.isEmpty()) return;
    // The bar's own text changes as the reader watches it; an alert marks it as news. The words
    // are told from the game's record, once per message, with who it concerns.
    if (auto* bar = at(Control::Tekst_poruke)) {
        QAccessibleEvent alert(bar, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void Accessibility::picture_set(Control c, int index, Picture picture) {
    if (c == Control::Slicica) {
        // A reader hears no name change of the focused seat (Qt 6.4 sends it without the new
        // name): the seat's new player is news.
        const QString words = seat_words(game_.state(), index);
        QWidget* seat = at(Control::Slicica, index);
        if (seat && seat->accessibleName() != words) {
            name(seat, words);
            pending_ << words;
        }
    }
    if (c == Control::Prva_kocka)
        dice_[0] = picture.source == Control::Zuta_kocka ? picture.index : 0;
    if (c == Control::Druga_kocka)
        dice_[1] = picture.source == Control::Plava_kocka ? picture.index : 0;
}

void Accessibility::after_event(const Event& e) {
    const GameState& st = game_.state();
    // A walk's tick says nothing until something happens on the way (the start) or it ends.
    if (e.kind == EventKind::Timer1 && st.timer_interval != 0 && pending_.isEmpty() &&
        st.record.lines.size() == told_lines_)
        return;
    refresh();
    QStringList news;
    // Everything the record tells that happened in this event, in its order, each event once as
    // the history shows it: a message and the line of the same event are one piece of news.
    if (st.record.lines.size() < told_lines_) {
        told_lines_ = 0;
        history_ = HistoryLines();
    }
    const std::vector<HistoryLines::Line>& lines = history_.lines();
    for (std::size_t i = history_.catch_up(st); i < lines.size(); ++i)
        if (lines[i].teller >= told_lines_)
            news << with_card(spoken_line(st.record.lines[lines[i].teller], st), lines[i], st);
    told_lines_ = st.record.lines.size();
    news << pending_;
    pending_.clear();
    if (st.Game_on != 0 && st.Current != announced_turn_ && !game_.standing_still()) {
        announced_turn_ = st.Current;
        news << player_words(st, st.Current) + QStringLiteral("'s turn");
    }
    if (game_.standing_still() && !announced_end_) {
        announced_end_ = true;
        int winner = 0;
        for (int p = 1; p <= st.Players; ++p)
            if (st.Capital[p] > 0) winner = winner == 0 ? p : -1;
        news << (winner > 0
                     ? QStringLiteral("The game is over, %1 wins").arg(player_words(st, winner))
                     : QStringLiteral("The game is over"));
    }
    // A walk that ends with the dice to throw again (a double): nothing else says the wait is over.
    if (e.kind == EventKind::Timer1 && walking_ && st.timer_interval == 0 &&
        game_.can_click(Control::Baci_kocke, 0))
        news << player_words(st, st.Current) + QStringLiteral(" rolls again");
    walking_ = st.timer_interval != 0;
    // A square chosen for the business panel by its flag, a click or the ring's Enter.
    if ((e.kind == EventKind::Zastava || e.kind == EventKind::Nezastava) && business_open_ &&
        e.index >= 1 && e.index <= square_count)
        news << square_title(e.index) + (st.chosen_square == e.index
                                             ? QStringLiteral(" chosen")
                                             : QStringLiteral(" cannot be chosen"));
    // OK (or Escape) with no option chosen closes the business panel and does nothing.
    const bool business_open = game_.visible(Control::Posao_podloga, 0);
    if (e.kind == EventKind::Prihvati_p && business_open_ && business_option_ == 0 &&
        !business_open)
        news << QStringLiteral("Business panel closed, nothing done");
    business_open_ = business_open;
    business_option_ = st.selected_option;
    // One event never reuses an object it has just shown (a bankruptcy frees many contracts):
    // what is more than the objects can hold is said in the last one.
    const qsizetype room = Announcers::count;
    if (news.size() > room) {
        news[room - 1] = news.mid(room - 1).join(QStringLiteral(". "));
        news.resize(room);
    }
    for (const QString& n : news)
        announce(n);
}

void Accessibility::announce(const QString& text) {
    announcers_.announce(text);
}

void Accessibility::speak_status() {
    announce(status_words(game_.state()));
}

void Accessibility::taken_up() {
    told_lines_ = game_.state().record.lines.size();
    pending_.clear();
    announced_turn_ = 0;
    announced_end_ = false;
    refresh();
}

void Accessibility::refresh() {
    refresh_board();
    refresh_players();
    refresh_dice();
    refresh_business();
    refresh_info();
}

void Accessibility::refresh_board() {
    const GameState& st = game_.state();
    for (int s = 1; s <= square_count; ++s) {
        // Only what a square's words are made of is compared, every event; the words are made
        // again only when it changed.
        const int o = st.Owner[s];
        const std::size_t said =
            std::hash<std::string>{}(o >= 1 && o <= max_players ? st.name[o] : "") ^
            (static_cast<std::size_t>(o) << 1) ^ (static_cast<std::size_t>(st.Mortgage[s]) << 9) ^
            (static_cast<std::size_t>(st.Buildings[s]) << 17) ^
            (static_cast<std::size_t>(st.Game_on) << 21);
        if (said_[s] == said + 1) continue;
        said_[s] = said + 1;
        const QString words = square_words(st, s);
        name(squares_[s], words);
        if (!has_contract(s)) continue;
        describe(squares_[s], square_details(st, s));
        const QString title = QString::fromLatin1(
            board_table[s].name.data(), static_cast<qsizetype>(board_table[s].name.size()));
        name(at(Control::Zastava, s), words);
        name(at(Control::Nezastava, s), words);
        describe(at(Control::Zastava, s), QStringLiteral("choose it in the business panel"));
        describe(at(Control::Nezastava, s), QStringLiteral("choose it in the business panel"));
        name(at(Control::Vlasnik, s), title + QStringLiteral(": ") + owner_words(st, s));
        name(at(Control::Hipoteka, s),
             title + (st.Mortgage[s] == 1 ? QStringLiteral(": mortgaged")
                                          : QStringLiteral(": not mortgaged")));
        if (board_table[s].kind == SquareKind::City)
            name(at(Control::Objekti, s),
                 title + QStringLiteral(": ") + buildings_words(st.Buildings[s]));
    }
}

void Accessibility::refresh_players() {
    const GameState& st = game_.state();
    for (int p = 1; p <= max_players; ++p) {
        // Seats left empty in the setup stay hidden all game.
        if (st.Game_on != 0 && p > st.Players) break;
        const QString who = player_words(st, p);
        QString words = who + QStringLiteral(", capital ") + amount_words(st.Capital[p]);
        if (st.Bankrupt[p] == 1) words += QStringLiteral(", bankrupt");
        if (st.Game_on != 0 && st.Current == p) words += QStringLiteral(", on turn");
        name(at(Control::Picture1, p), words);
        QStringList state{QStringLiteral("on ") + square_title(st.Position[p]),
                          QStringLiteral("cash ") + amount_words(st.Cash[p]),
                          QStringLiteral("debt ") + amount_words(game_.Debt_total(p))};
        if (st.Jail_count[p] != 0) state << QStringLiteral("in jail");
        describe(at(Control::Picture1, p), state.join(QStringLiteral(", ")));
        name(at(Control::Slika_ID, p), QStringLiteral("Business of %1 (key %2)").arg(who).arg(p));
        name(at(Control::Kapital_l, p),
             QStringLiteral("Capital of %1: %2").arg(who, amount_words(st.Capital[p])));
        name(at(Control::Igrac, p),
             QStringLiteral("Token of %1 on %2").arg(who, square_title(st.Position[p])));
    }
    if (st.Game_on != 0) {
        const QString current = player_words(st, st.Current);
        name(at(Control::Slika_tekuceg), QStringLiteral("Picture of %1, on turn").arg(current));
        name(turn_place_, st.Computer[st.Current] == 1
                              ? QStringLiteral("%1's turn, the computer plays").arg(current)
                              : QStringLiteral("%1's turn").arg(current));
    }
}

void Accessibility::refresh_dice() {
    const GameState& st = game_.state();
    const QString yellow =
        dice_[0] ? QStringLiteral("yellow %1").arg(dice_[0]) : QStringLiteral("yellow blank");
    const QString blue =
        dice_[1] ? QStringLiteral("blue %1").arg(dice_[1]) : QStringLiteral("blue blank");
    name(at(Control::Prva_kocka), yellow);
    name(at(Control::Druga_kocka), blue);
    name(at(Control::Picture2),
         dice_[0] && dice_[1] ? QStringLiteral("Dice: ") + yellow + QStringLiteral(", ") + blue
                              : QStringLiteral("Dice: not thrown"));
    if (st.Game_on != 0)
        describe(at(Control::Picture2),
                 QStringLiteral("%1's turn").arg(player_words(st, st.Current)));
}

void Accessibility::refresh_business() {
    const GameState& st = game_.state();
    const int p = st.Dialog_player;
    if (p < 1 || p > max_players) return;
    const QString who = player_words(st, p);
    const QString chosen =
        st.chosen_square ? square_title(st.chosen_square) : QStringLiteral("none");
    name(at(Control::Posao_podloga), QStringLiteral("Business of ") + who);
    QStringList state{QStringLiteral("cash ") + amount_words(st.Cash[p]),
                      QStringLiteral("debt ") + amount_words(game_.Debt_total(p)),
                      QStringLiteral("chosen square ") + chosen};
    if (game_.visible(Control::Cifra, 0))
        state << QStringLiteral("amount ") + words_of(st.cifra_text);
    describe(at(Control::Posao_podloga), state.join(QStringLiteral(", ")));
    name(at(Control::Odabir_terena), QStringLiteral("Chosen square: ") + chosen);
    name(at(Control::Gotovina_l), QStringLiteral("Cash: ") + amount_words(st.Cash[p]));
    name(at(Control::Dug_l), QStringLiteral("Debt: ") + amount_words(game_.Debt_total(p)));
    name(at(Control::Vlasnik_p), QStringLiteral("Picture of ") + who);
    for (int i = option_buy; i <= option_leave_jail; ++i)
        describe(at(Control::Posao_op, i), game_.enabled(Control::Posao_op, i)
                                               ? QStringLiteral("available")
                                               : QStringLiteral("not available now"));
}

void Accessibility::refresh_info() {
    const GameState& st = game_.state();
    const int s = st.Info_square;
    if (!has_contract(s)) return;
    // Only the panel that shows the square: every name set is an event a reader must handle.
    const SquareKind kind = board_table[s].kind;
    const int k = kind == SquareKind::City ? 0 : kind == SquareKind::Facility ? 1 : 2;
    static constexpr Control panels[3] = {Control::Info_terena, Control::Info_sredstva,
                                          Control::Info_VS};
    static constexpr Control owners[3] = {Control::Vlasnik_ID, Control::Vlasnik_SR,
                                          Control::Vlasnik_VS};
    static constexpr Control mortgages[3] = {Control::Hipoteka_ID, Control::Hipoteka_SR,
                                             Control::Hipoteka_VS};
    name(at(panels[k]), QStringLiteral("About ") + square_words(st, s));
    describe(at(panels[k]), square_details(st, s));
    name(at(owners[k]), owner_words(st, s));
    name(at(mortgages[k]),
         st.Mortgage[s] == 1 ? QStringLiteral("mortgaged") : QStringLiteral("not mortgaged"));
}

} // namespace velkaran::ui

// The window in words for screen readers: squares, panels, dice and tokens named from the game's
// state, and every new message, turn and the game's end announced as they happen.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "board.h"
#include "controls.h"
#include "object_names.h"

namespace velkaran::ui {

namespace {

const char* const countries[9] = {
    "",          "Italy",  "Germany",           "France", "the United Kingdom",
    "Australia", "Canada", "the United States", "Croatia"};

QString text_of(const std::string& s) {
    return QString::fromStdString(trim(s));
}

QString amount(long long a) {
    return QString::number(a);
}

QString buildings_words(int b) {
    if (b == 5) return QStringLiteral("hotel");
    if (b == 1) return QStringLiteral("1 house");
    if (b > 1) return QStringLiteral("%1 houses").arg(b);
    return QStringLiteral("no houses");
}

// The square's own words where it has no contract.
QString plain_square(int s) {
    switch (board_table[s].kind) {
    case SquareKind::Start:
        return QStringLiteral("Start, passing it pays 200");
    case SquareKind::Deck1:
        return QStringLiteral("Luck, draw a card");
    case SquareKind::Deck2:
        return QStringLiteral("Possible, draw a card");
    case SquareKind::Tax:
        return s == 39 ? QStringLiteral("Luxury Tax") : QStringLiteral("Property Tax");
    case SquareKind::Jail:
        return QStringLiteral("Jail");
    case SquareKind::Parking:
        return QStringLiteral("Parking");
    case SquareKind::Policeman:
        return QStringLiteral("To the jail !");
    default:
        return QString();
    }
}

QString owner_words(const GameState& st, int s) {
    const int o = st.Owner[s];
    if (o == offered) return QStringLiteral("for sale");
    if (o >= 1 && o <= max_players) return QStringLiteral("owner ") + player_words(st, o);
    return QStringLiteral("owner the bank");
}

QString group_words(int s) {
    const SquareKind k = board_table[s].kind;
    if (k == SquareKind::Facility) return QStringLiteral("facility");
    if (k == SquareKind::Utility) return QStringLiteral("utility");
    return QStringLiteral("city in ") + QLatin1String(countries[(s - 1) / 5 + 1]);
}

// Just what a square is called: a contract's name, or what the square says.
QString square_title(int s) {
    if (s < 1 || s > square_count) return QString();
    if (!has_contract(s)) return plain_square(s).section(QLatin1Char(','), 0, 0);
    return QString::fromLatin1(board_table[s].name.data(),
                               static_cast<qsizetype>(board_table[s].name.size()));
}

// A picture that takes the keyboard's focus (a seat's picture in the setup) is a button to a
// reader, and a reader's press is its click: the same signal, the same gate.
class PressablePicture final : public QAccessibleWidget {
  public:
    explicit PressablePicture(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ClickLabel*>(widget())->pressed();
    }
};

QAccessibleInterface* pressable_pictures(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String(ClickLabel::staticMetaObject.className())) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    return w->focusPolicy() & Qt::TabFocus ? new PressablePicture(w) : nullptr;
}

QWidget* square_widget(QWidget& window, int s) {
    const char* kind = s % 10 == 1                      ? "Rub_polje"
                       : (s < 11 || (s > 21 && s < 31)) ? "Hor_polje"
                                                        : "Label1";
    return window.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(s));
}

} // namespace

// "Seat 2: person", "Seat 2: computer, hard".
QString seat_words(const GameState& st, int seat) {
    if (seat < 1 || seat > max_players || st.Computer[seat] != 1)
        return QStringLiteral("Seat %1: person").arg(seat);
    const int level = st.Level[seat];
    const QString strength = level == level_easy   ? QStringLiteral("easy")
                             : level == level_hard ? QStringLiteral("hard")
                                                   : QStringLiteral("normal");
    return QStringLiteral("Seat %1: computer, %2").arg(seat).arg(strength);
}

QString player_words(const GameState& st, int p) {
    if (p < 1 || p > max_players) return QString();
    const QString n = text_of(st.name[p]);
    return n.isEmpty() ? QStringLiteral("player %1").arg(p) : n;
}

QString square_words(const GameState& st, int s) {
    if (s < 1 || s > square_count) return QString();
    if (!has_contract(s)) return plain_square(s);
    QStringList parts{QString::fromLatin1(board_table[s].name.data(),
                                          static_cast<qsizetype>(board_table[s].name.size())),
                      group_words(s), QStringLiteral("price ") + amount(board_table[s].price),
                      owner_words(st, s)};
    if (st.Mortgage[s] == 1) parts << QStringLiteral("mortgaged");
    if (board_table[s].kind == SquareKind::City && st.Buildings[s] > 0)
        parts << buildings_words(st.Buildings[s]);
    return parts.join(QStringLiteral(", "));
}

QString square_details(const GameState& st, int s) {
    if (!has_contract(s)) return QString();
    switch (board_table[s].kind) {
    case SquareKind::Facility:
        return QStringLiteral("rent 25, 50, 100 or 200 by the facilities the owner holds");
    case SquareKind::Utility:
        return QStringLiteral("rent 20 for current or water, 100 for both");
    default:
        break;
    }
    const auto& r = board_table[s].rent;
    return QStringLiteral("house %1, hotel %2; rent %3, group %4, 1 house %5, 2 houses %6, "
                          "3 houses %7, 4 houses %8, hotel %9")
        .arg(amount(st.t.House_price[s]), amount(5 * st.t.House_price[s]), amount(r[0]),
             amount(2 * r[0]), amount(r[1]), amount(r[2]), amount(r[3]), amount(r[4]),
             amount(r[5]));
}

Accessibility::Accessibility(QWidget& window, Game& game, QtView& view)
    : window_(window), game_(game), view_(view) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(pressable_pictures);
        return true;
    }();
    (void)factory_installed;
    // Zero pixels wide, it covers nothing; it is there to be heard.
    announcer_ = new QLabel(&window);
    announcer_->setObjectName(QLatin1String(names::announcer));
    announcer_->setGeometry(0, 0, 0, 0);
    announcer_->setAccessibleDescription(QStringLiteral("what just happened in the game"));
    announcer_->show();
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
    describe(at(Control::Ponuda_da), QStringLiteral("sell the contract for the amount offered"));
    describe(at(Control::Ponuda_ne), QStringLiteral("keep the contract (Enter)"));
    for (int s = 1; s <= square_count; ++s) {
        squares_[s] = square_widget(window_, s);
        describe(squares_[s], square_details(game_.state(), s));
    }
}

void Accessibility::name(QWidget* w, const QString& text) {
    if (w && w->accessibleName() != text) w->setAccessibleName(text);
}

void Accessibility::describe(QWidget* w, const QString& text) {
    if (w && w->accessibleDescription() != text) w->setAccessibleDescription(text);
}

void Accessibility::caption_set(Control c, int, const QString& text) {
    const QString words = text.trimmed();
    if (c == Control::Ponuda_tekst && !words.isEmpty()) {
        // A new offer is news: nothing moves until its seller answers.
        name(at(Control::Ponuda_tekst), words);
        pending_ << words;
        return;
    }
    if (c != Control::Tekst_poruke) return;
    if (words.isEmpty()) return;
    pending_ << words;
    // The bar's own text changes as the reader watches it; an alert marks it as news.
    if (auto* bar = at(Control::Tekst_poruke)) {
        QAccessibleEvent alert(bar, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void Accessibility::picture_set(Control c, int index, Picture picture) {
    if (c == Control::Slicica) name(at(Control::Slicica, index), seat_words(game_.state(), index));
    if (c == Control::Prva_kocka)
        dice_[0] = picture.source == Control::Zuta_kocka ? picture.index : 0;
    if (c == Control::Druga_kocka)
        dice_[1] = picture.source == Control::Plava_kocka ? picture.index : 0;
}

void Accessibility::after_event(const Event& e) {
    if (e.kind == EventKind::Timer1 && game_.state().timer_interval != 0 && pending_.isEmpty())
        return;
    refresh();
    if (!pending_.isEmpty()) {
        announce(pending_.join(QLatin1Char(' ')));
        pending_.clear();
    }
}

void Accessibility::announce(const QString& text) {
    if (announcer_->text() == text) {
        // The same news again is news: a label keeps quiet about a text it already has.
        QAccessibleEvent changed(announcer_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        announcer_->setText(text);
    }
    QAccessibleEvent alert(announcer_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Accessibility::refresh() {
    const GameState& st = game_.state();
    refresh_board();
    refresh_players();
    refresh_dice();
    refresh_business();
    refresh_info();
    if (st.Game_on != 0 && st.Current != announced_turn_ && !game_.standing_still()) {
        announced_turn_ = st.Current;
        pending_ << player_words(st, st.Current) + QStringLiteral("'s turn");
    }
    if (game_.standing_still() && !announced_end_) {
        announced_end_ = true;
        int winner = 0;
        for (int p = 1; p <= st.Players; ++p)
            if (st.Capital[p] > 0) winner = winner == 0 ? p : -1;
        pending_ << (winner > 0
                         ? QStringLiteral("The game is over, %1 wins").arg(player_words(st, winner))
                         : QStringLiteral("The game is over"));
    }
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
        QString words = who + QStringLiteral(", capital ") + amount(st.Capital[p]);
        if (st.Bankrupt[p] == 1) words += QStringLiteral(", bankrupt");
        if (st.Game_on != 0 && st.Current == p) words += QStringLiteral(", on turn");
        name(at(Control::Picture1, p), words);
        QStringList state{QStringLiteral("on ") + square_title(st.Position[p]),
                          QStringLiteral("cash ") + amount(st.Cash[p]),
                          QStringLiteral("debt ") + amount(game_.Debt_total(p))};
        if (st.Jail_count[p] != 0) state << QStringLiteral("in jail");
        describe(at(Control::Picture1, p), state.join(QStringLiteral(", ")));
        name(at(Control::Slika_ID, p), QStringLiteral("Business of %1 (key %2)").arg(who).arg(p));
        name(at(Control::Kapital_l, p),
             QStringLiteral("Capital of %1: %2").arg(who, amount(st.Capital[p])));
        name(at(Control::Igrac, p),
             QStringLiteral("Token of %1 on %2").arg(who, square_title(st.Position[p])));
    }
    if (st.Game_on != 0) {
        const QString current = player_words(st, st.Current);
        name(at(Control::Slika_tekuceg), QStringLiteral("Picture of %1, on turn").arg(current));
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
    QStringList state{QStringLiteral("cash ") + amount(st.Cash[p]),
                      QStringLiteral("debt ") + amount(game_.Debt_total(p)),
                      QStringLiteral("chosen square ") + chosen};
    if (game_.visible(Control::Cifra, 0))
        state << QStringLiteral("amount ") + text_of(st.cifra_text);
    describe(at(Control::Posao_podloga), state.join(QStringLiteral(", ")));
    name(at(Control::Odabir_terena), QStringLiteral("Chosen square: ") + chosen);
    name(at(Control::Gotovina_l), QStringLiteral("Cash: ") + amount(st.Cash[p]));
    name(at(Control::Dug_l), QStringLiteral("Debt: ") + amount(game_.Debt_total(p)));
    name(at(Control::Vlasnik_p), QStringLiteral("Picture of ") + who);
    for (int i = 1; i <= 6; ++i)
        describe(at(Control::Posao_op, i), game_.enabled(Control::Posao_op, i)
                                               ? QStringLiteral("available")
                                               : QStringLiteral("not available now"));
}

void Accessibility::refresh_info() {
    const GameState& st = game_.state();
    const int s = st.Info_square;
    if (!has_contract(s)) return;
    const QString words = square_words(st, s);
    const QString details = square_details(st, s);
    for (Control panel : {Control::Info_terena, Control::Info_sredstva, Control::Info_VS}) {
        name(at(panel), QStringLiteral("About ") + words);
        describe(at(panel), details);
    }
    const QString owner = owner_words(st, s);
    const QString mortgage =
        st.Mortgage[s] == 1 ? QStringLiteral("mortgaged") : QStringLiteral("not mortgaged");
    for (Control c : {Control::Vlasnik_ID, Control::Vlasnik_SR, Control::Vlasnik_VS})
        name(at(c), owner);
    for (Control c : {Control::Hipoteka_ID, Control::Hipoteka_SR, Control::Hipoteka_VS})
        name(at(c), mortgage);
}

} // namespace velkaran::ui

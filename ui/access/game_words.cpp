// The game's state in words: squares, seats, players and where everyone stands, as a screen
// reader says them.
#include "game_words.h"

#include <QStringList>

#include "board.h"
#include "game.h"
#include "record.h"
#include "rent.h"

namespace velkaran::ui {

// The string goes through trim before it becomes a QString, so a stored name's padding is not
// passed on to the reader.
QString words_of(const std::string& s) {
    return QString::fromStdString(trim(s));
}

QString amount_words(long long a) {
    return QString::number(a);
}

// hotel_level is tested first, so that level says "hotel" and never a count of houses; 1 gives "1
// house", 3 gives "3 houses", and 0 or any negative value gives "no houses".
QString buildings_words(int b) {
    if (b == hotel_level) return QStringLiteral("hotel");
    if (b == 1) return QStringLiteral("1 house");
    if (b > 1) return QStringLiteral("%1 houses").arg(b);
    return QStringLiteral("no houses");
}

// The square's own words where it has no contract.
static QString plain_square(int s) {
    // Squares that carry a contract fall to the default and give an empty string; the two tax
    // squares share a kind and are told apart only by luxury_tax_square.
    switch (board_table[s].kind) {
    case SquareKind::Start:
        return QStringLiteral("Start, passing it pays %1").arg(start_bonus);
    case SquareKind::Deck1:
        return QStringLiteral("Luck, draw a card");
    case SquareKind::Deck2:
        return QStringLiteral("Possible, draw a card");
    case SquareKind::Tax:
        return s == luxury_tax_square ? QStringLiteral("Luxury Tax") : QStringLiteral("Property Tax");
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

// Only the offered marker reads "for sale", only 1 to max_players names a player, and every other
// value, 0 included, reads as the bank.
QString owner_words(const GameState& st, int s) {
    const int o = st.Owner[s];
    if (o == offered) return QStringLiteral("for sale");
    if (o >= 1 && o <= max_players) return QStringLiteral("owner ") + player_words(st, o);
    return QStringLiteral("owner the bank");
}

// Any contract kind other than Facility or Utility is taken as a city, and its country is named.
static QString group_words(int s) {
    const SquareKind k = board_table[s].kind;
    if (k == SquareKind::Facility) return QStringLiteral("facility");
    if (k == SquareKind::Utility) return QStringLiteral("utility");
    return QStringLiteral("city in ") + QString::fromStdString(country_name(country_of(s)));
}

// Just what a square is called: a contract's name, or what the square says.
QString square_title(int s) {
    if (s < 1 || s > square_count) return QString();
    // Only the text before the first comma is kept, so "Luck, draw a card" becomes "Luck"; words
    // without a comma are kept whole.
    if (!has_contract(s)) return plain_square(s).section(QLatin1Char(','), 0, 0);
    // The name is read by data and size, so exactly its bytes are taken whether or not a null
    // follows them.
    return QString::fromLatin1(board_table[s].name.data(),
                               static_cast<qsizetype>(board_table[s].name.size()));
}

// A line of the record as it is said: the record's own words, who acted named in them; a message
// of the bar that names its player itself is said without the name before it.
QString spoken_line(const RecordLine& line, const GameState& st) {
    if (line.kind == LineKind::Message) {
        const QString message = words_of(std::string(line.message()));
        // A message that already holds the actor's name is said as it stands, so the name is not
        // said twice. An actor outside 1 to max_players gives an empty name, which every message
        // contains, so such a message also stands as it is.
        if (message.contains(player_words(st, line.actor))) return message;
    }
    return QString::fromStdString(line_words(line, st));
}

// "Seat 2: person", "Seat 2: computer, hard".
QString seat_words(const GameState& st, int seat) {
    // A seat out of range, or one whose Computer flag is not exactly 1, is a person. Any level
    // other than easy or hard reads as normal.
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
    const QString n = words_of(st.name[p]);
    // A name that is empty after trimming falls back to "player N".
    return n.isEmpty() ? QStringLiteral("player %1").arg(p) : n;
}

QString square_words(const GameState& st, int s) {
    if (s < 1 || s > square_count) return QString();
    if (!has_contract(s)) return plain_square(s);
    // The order is fixed: name, group, price and owner. Then "mortgaged" comes if the square is
    // mortgaged, and the buildings if it is a city with more than 0.
    QStringList parts{QString::fromLatin1(board_table[s].name.data(),
                                          static_cast<qsizetype>(board_table[s].name.size())),
                      group_words(s), QStringLiteral("price ") + amount_words(board_table[s].price),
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
        // Four rents for 1 to 4 facilities held, from facility_rent.
        return QStringLiteral("rent %1, %2, %3 or %4 by the facilities the owner holds")
            .arg(amount_words(facility_rent(1)), amount_words(facility_rent(2)),
                 amount_words(facility_rent(3)), amount_words(facility_rent(4)));
    case SquareKind::Utility:
        return QStringLiteral("rent %1 for current or water, %2 for both")
            .arg(amount_words(utility_rent(false)), amount_words(utility_rent(true)));
    default:
        break;
    }
    const auto& r = board_table[s].rent;
    // For a city: the house price, the hotel cost from object_price at hotel_level, the bare rent
    // r[0], the group rent from city_rent with no buildings, then r[1] to r[5].
    return QStringLiteral("house %1, hotel %2; rent %3, group %4, 1 house %5, 2 houses %6, "
                          "3 houses %7, 4 houses %8, hotel %9")
        .arg(amount_words(st.t.House_price[s]),
             amount_words(object_price(st.t.House_price[s], hotel_level)), amount_words(r[0]),
             amount_words(city_rent(s, 0, true)), amount_words(r[1]), amount_words(r[2]),
             amount_words(r[3]), amount_words(r[4]), amount_words(r[5]));
}

QString status_words(const GameState& st) {
    if (st.Game_on == 0) return QStringLiteral("The game has not started");
    QStringList parts{player_words(st, st.Current) + QStringLiteral("'s turn")};
    for (int p = 1; p <= st.Players; ++p) {
        QString words = player_words(st, p) + QStringLiteral(": cash ") + amount_words(st.Cash[p]);
        // A bankrupt player's position and jail are not told.
        if (st.Bankrupt[p] == 1) {
            words += QStringLiteral(", bankrupt");
        } else {
            words += QStringLiteral(", on ") + square_title(st.Position[p]);
            if (st.Jail_count[p] != 0) words += QStringLiteral(", in jail");
        }
        parts << words;
    }
    // The last roll is the record's last line with dice.
    QString roll = QStringLiteral("no roll yet");
    // i-- > 0 counts down without the unsigned index wrapping below 0. Lines whose die1 is 0 carry
    // no roll, and an empty record leaves "no roll yet".
    for (std::size_t i = st.record.lines.size(); i-- > 0;) {
        const RecordLine& line = st.record.lines[i];
        if (line.die1 == 0) continue;
        roll = QStringLiteral("last roll: %1, yellow %2, blue %3")
                   .arg(player_words(st, line.actor))
                   .arg(line.die1)
                   .arg(line.die2);
        break;
    }
    parts << roll;
    // For example: "player 1's turn. player 1: cash 1500, on Start. no roll yet."
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace velkaran::ui

// The players' signs in words: each shape's name, and the news of the shapes shown or hidden.
#include "sign_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "game_words.h"
#include "signs.h"

namespace velkaran::ui {

namespace {

// Every word of the signs passes through the translation system, its numbers and names as
// arguments.
QString tr(const char* text) {
    return QCoreApplication::translate("Signs", text);
}

} // namespace

QString sign_words(int sign) {
    switch (sign) {
    case 1:
        return tr("a triangle");
    case 2:
        return tr("a star");
    case 3:
        return tr("a cross");
    case 4:
        return tr("a crescent");
    case 5:
        return tr("a triangle upside down");
    case 6:
        return tr("an X");
    default:
        return tr("a dash");
    }
}

QString shapes_words(const GameState& s, bool on) {
    if (!on) return tr("Shapes off: the players are told by their colours alone");
    // In the setup the names are still in their fields; the game takes them at OK.
    auto name = [&s](int p) {
        if (s.Game_on == 1) return player_words(s, p);
        const QString typed = words_of(s.name_field[p]);
        return typed.isEmpty() ? tr("player %1").arg(p) : typed;
    };
    const int players = s.Players >= 2 && s.Players <= max_players ? s.Players : max_players;
    QStringList signs;
    for (int p = 1; p <= players; ++p)
        signs << tr("%1 %2").arg(name(p), sign_words(sign_of(p)));
    return tr("Shapes on: %1; a square nobody owns, %2")
        .arg(signs.join(QStringLiteral(", ")), sign_words(sign_of(0)));
}

} // namespace velkaran::ui

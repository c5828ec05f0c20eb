// "How to play": the goal, a turn, buying, countries and building, rent, cards, the jail,
// mortgages, debts and bankruptcy, offers with the computer, and the keys, in plain words.
#include "help_window.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "object_names.h"

namespace velkaran::ui {

QString HelpWindow::guide() {
    return QStringLiteral(
        "HOW TO PLAY VELKARAN\n"
        "\n"
        "THE GOAL\n"
        "Buy cities, build on them and collect rent, until you are the last player with any "
        "capital left. Everybody starts with the same cash.\n"
        "\n"
        "A TURN\n"
        "Press \"Roll\". Your token walks clockwise round the board by the sum of the two dice, "
        "and the square it stops on does something: a city to buy, rent to pay, a card, a tax. "
        "Passing or reaching the start pays you 200. After a double you roll again. When you "
        "are done, press \"Next\" to pass the turn.\n"
        "\n"
        "BUYING\n"
        "A city, facility or utility that nobody owns is offered when a token stops on it, to "
        "any player, until the next roll. To buy it, click your picture in your player card: "
        "your business panel opens. Click the city's flag (or the facility's picture) on the "
        "board, choose \"Buy a contract\", check the amount and press OK. Between people the "
        "amount is yours to type, and another player's contract can be bought the same way for "
        "any amount: the seller is not asked.\n"
        "\n"
        "COUNTRIES AND BUILDING\n"
        "The cities of one country share a flag and a row of the board. Own every city of a "
        "country, with none of them mortgaged, and you may build on them: choose a city and "
        "\"Buy an object from the bank\", which builds a house. Build evenly, one house on each "
        "city before a second on any. After four houses comes the hotel, which costs as much "
        "as five houses. \"Sell an object to the bank\" sells a house or the hotel back for "
        "half of what it cost.\n"
        "\n"
        "RENT\n"
        "A player who stops on your contract pays you rent. A bare city's rent doubles when you "
        "own its whole country, and grows with every house and with the hotel. A facility's "
        "rent grows with the number of facilities you own; a utility's is 20, or 100 when you "
        "own both. Nobody pays rent for a mortgaged contract. Click a flag to see a city's "
        "rents.\n"
        "\n"
        "CARDS\n"
        "The squares \"Luck\" and \"Possible\" draw a card: money to you or from you, a walk to "
        "another square, the jail, or a licence to leave the jail for free.\n"
        "\n"
        "THE JAIL AND ITS EXIT\n"
        "The policeman's corner, a jail card or a third double in one turn sends you to jail. "
        "In jail you get one roll a turn; a double frees you. After three tries you must leave: "
        "\"Exit from the  jail\" in your business panel costs 50, or your licence if you hold "
        "one. You may leave that way at any time.\n"
        "\n"
        "MORTGAGES\n"
        "\"Mortgage\" gives you half a contract's price in cash; a mortgaged contract earns no "
        "rent, and its square shows an H. To take it back, choose it and \"Buy a contract\": "
        "the redemption costs 55 in every 100 of the price.\n"
        "\n"
        "DEBTS AND BANKRUPTCY\n"
        "What you must pay is paid at once when your cash covers it; otherwise it becomes a "
        "debt, and nobody can roll until every debt is paid. Sell objects or mortgage contracts "
        "to pay. When nothing is left, \"Bankrupt\" puts you out of the game: your creditors "
        "get what you owed, and your contracts are offered to anybody. The number on your "
        "player card is your capital: your cash plus what you own.\n"
        "\n"
        "PLAYING WITH THE COMPUTER\n"
        "In the setup, each click on a seat's picture is the next step round the levels: the "
        "computer Easy, Normal, Hard, then a person again. With a computer at the table the "
        "bank sells an "
        "offered contract at its printed price. When a computer wants to buy your contract, "
        "or you want to buy a computer's, the offer waits on the board for the seller's "
        "answer: \"Sell\" or \"Keep\". Ctrl+P sets how fast the computers play: slow, normal, "
        "fast, and instant once no person is left in the game.\n"
        "\n"
        "SAVED GAMES\n"
        "Ctrl+S puts the game aside in a file (the first time you choose where), Ctrl+O takes "
        "a saved game up again exactly where it was left; the \"Game file\" button on the "
        "board does the same. Closing the window in the middle of a game offers to save it.\n"
        "\n"
        "KEYS\n"
        "F1: this guide. Ctrl+N: a new game with the same players. Ctrl+P: the computers' "
        "pace. Ctrl+S: save the game. Ctrl+Shift+S: save it in another file. Ctrl+O: open a "
        "saved game.\n"
        "In the setup: 2 to 6 choose the number of players, Tab goes to each seat's picture "
        "and name, Space on a picture is a step round the levels as a click is, Enter starts.\n"
        "In play: Space or Enter presses \"Roll\" or \"Next\". 1 to 6 open that player's "
        "business panel; the arrow keys (or a name's first letters) move the ring round the "
        "board, Enter chooses the square, Tab goes on to the options and the amount, Enter is "
        "OK, Escape closes the panel. Ctrl+H opens the history, or the result after the end.\n");
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(names::help));
    setWindowTitle(QStringLiteral("How to play"));
    setModal(false);
    resize(560, 600);
    auto* column = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QLatin1String(names::help_text));
    text_->setReadOnly(true);
    // A reader (or a player) moves through the lines with the keys as in any text.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setAccessibleName(QStringLiteral("How to play"));
    text_->setPlainText(guide());
    QFont font = text_->font();
    font.setPixelSize(15);
    text_->setFont(font);
    column->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    column->addWidget(buttons);
}

} // namespace velkaran::ui

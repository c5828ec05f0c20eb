// "How to play" in words: the goal, a turn, buying, business, countries and building, rent,
// cards, the jail, mortgages, debts and bankruptcy, trading with the computer, its levels, saved
// games, the end of the game and the keys. Every text passes through translate(), in the
// "Guide" context.
#include "guide_words.h"

#include <QCoreApplication>

#include "game.h"
#include "rent.h"

namespace velkaran::ui::guide {

namespace {

// Each text is looked up by its English words in the "Guide" context, so a translation must match
// those words exactly; the lookup happens before any arg(), so the catalogue holds the "%1" and
// "%2" placeholders and the numbers are filled in afterwards.
QString tr(const char* text) {
    return QCoreApplication::translate("Guide", text);
}

// The keys, a row each: where, which keys, what they do.
QString keys_table() {
    // One line of the keys table; a non-zero first_key marks `keys` as a "%1 to %2" pattern for
    // number keys, filled in by keys_table.
    struct Row {
        const char* where;
        const char* keys; // "%1 to %2": number keys from `first_key` up to the most players
        const char* does;
        int first_key = 0; // 0 for keys named in words
    };
    // The table shows the rows in this order, grouped by where they apply. Only two rows carry a
    // first_key: setup counts from min_players and play from 1.
    static const Row rows[] = {
        {"Setup", "%1 to %2", "the number of players", min_players},
        {"Setup", "Tab", "each seat's picture, then its name"},
        {"Setup", "Space on a seat's picture", "the next level of the seat, as a click is"},
        {"Setup", "Enter", "starts the game"},
        {"Play", "Space or Enter", "presses \"Roll\" or \"Next\""},
        {"Play", "%1 to %2", "that player's business panel, with a ring on the player's square", 1},
        {"Play", "Arrows, or a name's first letters", "move the ring round the board"},
        {"Business panel", "Enter on the ring", "chooses the square"},
        {"Business panel", "Tab, then arrows", "the options, and the amount to type"},
        {"Business panel", "Enter / Escape", "OK / closes the panel, nothing done"},
        {"An offer", "Enter or Space", "\"Keep\", the safe answer"},
        {"An offer", "Tab, arrows", "\"Sell\", \"Keep\", \"Ask for\" and its amount"},
        {"Anywhere", "F1", "this guide, at the page for what you are doing"},
        {"Anywhere", "F2", "where everyone stands: the turn, the cash, the squares, the roll"},
        {"Anywhere", "Ctrl+H", "the history (after the game, the result)"},
        {"Anywhere", "Ctrl+N", "a new game with the same players"},
        {"Anywhere", "Ctrl+P", "the computers' pace: slow, normal, fast"},
        {"Anywhere", "F4", "a shape for each player beside the colour, or colours alone again"},
        {"Anywhere", "Ctrl+S, Ctrl+Shift+S", "save the game; save it as another file"},
        {"Anywhere", "Ctrl+O", "open a saved game"},
        {"Anywhere", "Ctrl+plus, Ctrl+minus, Ctrl+0",
         "a bigger board, a smaller one, its own size"},
        {"In this guide", "Ctrl+F, then Enter or F3", "find a word, then its next place"},
        {"In this guide", "Ctrl+Page Down, Ctrl+Page Up", "the next section, the one before"},
        {"In this guide", "Ctrl+plus, Ctrl+minus", "larger or smaller words and pictures"},
        {"In this guide", "Escape", "closes the guide"},
    };
    // The header cells are translated like every other cell; cellspacing 0 lets the style sheet's
    // cell borders meet.
    QString html = QStringLiteral("<table class=\"keys\" cellspacing=\"0\" cellpadding=\"4\">"
                                  "<tr><th>%1</th><th>%2</th><th>%3</th></tr>")
                       .arg(tr("Where"), tr("Keys"), tr("What they do"));
    for (const Row& r : rows) {
        // For a numbered row the translated pattern is filled twice: with first_key 1, "%1 to %2"
        // becomes "1 to %2" and then takes max_players. Rows without first_key keep their words as
        // translated.
        const QString keys =
            r.first_key != 0 ? tr(r.keys).arg(r.first_key).arg(max_players) : tr(r.keys);
        // Only the "does" text is HTML-escaped, so its quote marks reach the page as text; the
        // where and keys cells go in as they stand.
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td></tr>")
                    .arg(tr(r.where), keys, tr(r.does).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

// The marker holds the enumerator's integer, e.g. "{figure:3}" for Dice, the fourth; with_figures
// builds the same string the same way, so reordering Figure keeps the two sides in step.
QString figure(Figure f) {
    return QStringLiteral("{figure:%1}").arg(static_cast<int>(f));
}

// The sections' order is the guide's order and the contents' order. Anchors the window opens at
// come from the header's constants; the rest are literals that only the contents links use.
std::vector<Section> make_sections() {
    std::vector<Section> s;
    // The first section carries start_anchor, which sections() promises as the start.
    s.push_back({QLatin1String(start_anchor), tr("The goal"),
                 tr("<p>Buy cities, build on them and collect rent, until you are the last "
                    "player with any capital left. Everybody starts with the same cash.</p>"
                    "<p>This guide follows a game from its start to its end. The contents on the "
                    "left lead to every section; F1 opens the guide at the section for what you "
                    "are doing.</p>")});
    // The player counts go in after translation, so the text follows min_players and max_players.
    s.push_back({QLatin1String(setup_anchor), tr("Starting a game"),
                 tr("<p>Choose the number of players, from %1 to %2, and type each player's "
                    "name. Each click on a seat's picture is the next step round the levels: the "
                    "computer Easy, Normal, Hard, then a person again. Press \"OK\" to start.</p>")
                     .arg(min_players)
                     .arg(max_players)});
    // Each figure marker is appended outside tr(), so no translation can drop or alter it.
    s.push_back({QStringLiteral("turn"), tr("A turn"),
                 tr("<p>Press \"Roll\". Your token walks clockwise round the board by the sum of "
                    "the two dice, and the square it stops on does something: a city to buy, "
                    "rent to pay, a card, a tax. Passing or reaching the start pays you %1. "
                    "After a double you roll again. When you are done, press \"Next\" to pass "
                    "the turn.</p>")
                         .arg(start_bonus) +
                     figure(Figure::Dice)});
    // No figure here: the buying itself is shown in the business section's picture.
    s.push_back({QStringLiteral("buying"), tr("Buying"),
                 tr("<p>A city, facility or utility that nobody owns is offered when a token "
                    "stops on it, to any player, until the next roll. Buy it in your business "
                    "panel (the next section). Between people the amount is yours to type, and "
                    "another player's contract can be bought the same way for any amount: the "
                    "seller is not asked. With a computer at the table the bank sells at the "
                    "printed price.</p>")});
    // The quoted option keeps its double space; keep_spaces in the help window preserves a run of
    // spaces only inside quotes, so the text must match the option's words exactly.
    s.push_back({QLatin1String(business_anchor), tr("Business"),
                 tr("<p>Click your picture in your player card: your business panel opens. "
                    "Click a city's flag (or a facility's picture) on the board to choose it, "
                    "choose the business, check the amount and press OK. \"Buy a contract\" "
                    "buys the chosen contract (or redeems your mortgage on it), \"Buy an object "
                    "from the bank\" builds, \"Sell an object to the bank\" sells a building "
                    "back, \"Mortgage\" raises cash on a contract, \"Exit from the  jail\" pays "
                    "your way out and \"Bankrupt\" gives up. OK with nothing chosen, or Escape, "
                    "closes the panel.</p>") +
                     figure(Figure::Business)});
    // This section is two translated paragraphs with the figures between them: the flag row after
    // the first, and the house and hotel strips after the second.
    s.push_back({QStringLiteral("building"), tr("Countries and building"),
                 tr("<p>The cities of one country share a flag and a row of the board. Own "
                    "every city of a country, with none of them mortgaged, and you may build on "
                    "them: choose a city and \"Buy an object from the bank\", which builds a "
                    "house. Build evenly, one house on each city before a second on any.</p>") +
                     figure(Figure::FlagRow) +
                     tr("<p>After four houses comes the hotel, which costs as much as five houses. "
                        "\"Sell an object to the bank\" sells a house or the hotel back for half "
                        "of what it cost.</p>") +
                     figure(Figure::House) + figure(Figure::Hotel)});
    // The two utility rents come from utility_rent, so the text follows the rent rules rather than
    // fixed numbers.
    s.push_back({QStringLiteral("rent"), tr("Rent"),
                 tr("<p>A player who stops on your contract pays you rent. A bare city's rent "
                    "doubles when you own its whole country, and grows with every house and "
                    "with the hotel. A facility's rent grows with the number of facilities you "
                    "own; a utility's is %1, or %2 when you own both. Nobody pays rent for a "
                    "mortgaged contract. Click a flag to see a city's rents.</p>")
                     .arg(utility_rent(false))
                     .arg(utility_rent(true))});
    // The card squares' picture is drawn with the names "Luck" and "Possible", the same words this
    // text uses.
    s.push_back({QStringLiteral("cards"), tr("Cards"),
                 tr("<p>The squares \"Luck\" and \"Possible\" draw a card: money to you or from "
                    "you, a walk to another square, the jail, or a licence to leave the jail "
                    "for free. The card's words show in the message bar and in the "
                    "history.</p>") +
                     figure(Figure::CardSquares)});
    // jail_fee fills %1; the same double-spaced option name as in the business section appears
    // here and is kept the same way.
    s.push_back({QStringLiteral("jail"), tr("The jail"),
                 tr("<p>The policeman's corner, a jail card or a third double in one turn sends "
                    "you to jail. In jail you get one roll a turn; a double frees you. After "
                    "three tries you must leave: \"Exit from the  jail\" in your business panel "
                    "costs %1, or your licence if you hold one. You may leave that way at any "
                    "time.</p>")
                         .arg(jail_fee) +
                     figure(Figure::Jail)});
    // redemption_price(100) is the cost of redeeming a contract priced 100, so the figure it
    // returns reads directly as "so much in every 100".
    s.push_back({QStringLiteral("mortgages"), tr("Mortgages"),
                 tr("<p>\"Mortgage\" gives you half a contract's price in cash; a mortgaged "
                    "contract earns no rent, and its square shows an H. To take it back, choose "
                    "it and \"Buy a contract\": the redemption costs %1 in every 100 of the "
                    "price.</p>")
                     .arg(Game::redemption_price(100))});
    // This section has no numbers and no figure: its text stands as translated.
    s.push_back({QStringLiteral("debts"), tr("Debts and bankruptcy"),
                 tr("<p>What you must pay is paid at once when your cash covers it; otherwise it "
                    "becomes a debt, and nobody can roll until every debt is paid. Sell objects "
                    "or mortgage contracts to pay. When nothing is left, \"Bankrupt\" puts you "
                    "out of the game: your creditors get what you owed, and your contracts are "
                    "offered to anybody. The number on your player card is your capital: your "
                    "cash plus what you own.</p>")});
    // The offer's picture and its caption both come from the game played behind the scenes; the
    // caption carries the price the computer named there.
    s.push_back({QLatin1String(trading_anchor), tr("Trading with the computer"),
                 tr("<p>When a computer wants to buy your contract, or you want to buy a "
                    "computer's, the offer waits on the board for the seller's answer: \"Sell\" "
                    "or \"Keep\". A computer that will not sell for your amount names the least "
                    "it takes, and you answer that price with \"Buy for\" or \"No\". When a "
                    "computer offers for your contract, \"Ask for\" asks it a price of your "
                    "own.</p>") +
                     figure(Figure::Offer)});
    // The level names are bold through tr()'s markup, so a translation must keep the <b> tags.
    s.push_back({QStringLiteral("levels"), tr("The computer's levels"),
                 tr("<p><b>Easy</b> plays by rules of thumb and never offers to buy; it sells "
                    "contracts outside its whole countries readily. <b>Normal</b> trades toward "
                    "whole countries and keeps a reserve of cash. <b>Hard</b> judges its "
                    "purchases, its building, its debts, the jail and every price by playing "
                    "the game forward in many imagined futures. Ctrl+P sets how fast the "
                    "computers play: slow, normal, fast, and instant once no person is left in "
                    "the game.</p>")});
    // Plain text only, with no placeholders and no figure.
    s.push_back({QStringLiteral("saved"), tr("Saved games"),
                 tr("<p>Ctrl+S puts the game aside in a file (the first time you choose where), "
                    "Ctrl+O takes a saved game up again exactly where it was left; the \"Game "
                    "file\" button on the board does the same. Closing the window in the middle "
                    "of a game offers to save it.</p>")});
    // The chart figure is drawn with made-up capitals for four players, not from a real game.
    s.push_back({QLatin1String(end_anchor), tr("The end of the game"),
                 tr("<p>The last player with any capital wins. The result shows the winner, the "
                    "standings, a chart of every player's capital round by round and the whole "
                    "history; \"New game\" sets the same table up again.</p>") +
                     figure(Figure::Chart)});
    // keys_table returns a finished HTML table, which serves as the section's whole body.
    s.push_back({QStringLiteral("keys"), tr("Keys"), keys_table()});
    return s;
}

} // namespace

// The sections are built once, on the first call, and tr() runs then. A translator installed after
// that call does not change them, while the small title functions below translate anew on every
// call.
const std::vector<Section>& sections() {
    static const std::vector<Section> all = make_sections();
    return all;
}

// Most captions describe the pictures as guide_pictures draws them. Only Offer uses named_price,
// and it shows 0 when the computer named no price.
QString caption(Figure f, int named_price) {
    switch (f) {
    case Figure::FlagRow:
        // The flag row draws Croatia's flag twice, over the names Zadar and Zagreb.
        return tr("Croatia's flag on its two cities, Zadar and Zagreb: one country, one row of "
                  "the board.");
    case Figure::House:
        // The House picture stacks levels 1 to hotel_level - 1, so "one to four" holds while
        // hotel_level is 5.
        return tr("Houses on a city, one to four of them.");
    case Figure::Hotel:
        return tr("The hotel, in the place of the four houses.");
    case Figure::Dice:
        // The dice are drawn as die 1 showing 3 and die 2 showing 4; 3 + 4 gives the 7 squares
        // named here.
        return tr("The dice: a yellow 3 and a blue 4 walk the token 7 squares.");
    case Figure::Jail:
        return tr("The jail's corner.");
    case Figure::CardSquares:
        return tr("The card squares: \"Luck\", the top hat, and \"Possible\", the "
                  "jack-in-the-box.");
    case Figure::Business:
        // These words match play_to_offer's events: the square Bonn, option 1 and the typed amount
        // "150".
        return tr("The business panel: Ana chose Bonn, \"Buy a contract\" and the amount 150.");
    case Figure::Offer:
        return tr("An offer to the computer: Robot 2 will not sell Bonn for 150 and names its "
                  "price, %1.")
            .arg(named_price);
    case Figure::Chart:
        return tr("The result's chart: each player's capital, round by round.");
    }
    // Reached only for a value outside the enumerators, which gets an empty caption. Because the
    // switch has no default, a new Figure without a case draws a compiler warning.
    return {};
}

// Unlike the sections, these words are translated again on each call.
QString window_title() {
    return tr("How to play");
}
QString contents_title() {
    return tr("Contents");
}
QString find_label() {
    return tr("Find:");
}
QString find_name() {
    return tr("Find in the guide");
}
// Shown in the find bar's status label when a search finds nothing, even after starting again from
// the top.
QString not_found() {
    return tr("Not found");
}

} // namespace velkaran::ui::guide

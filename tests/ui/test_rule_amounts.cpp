// The window's words that carry the rules' amounts, each built from the rules' own tables: the
// info panels, the option tooltips, what the screen reader says of the squares and the guide read
// to the character as they always have.
#include <QLabel>
#include <QtTest>

#include "game_words.h"
#include "guide_words.h"
#include "object_names.h"
#include "window_harness.h"

using namespace window_test;
namespace guide = velkaran::ui::guide;
namespace names = velkaran::ui::names;

// Each test slot gets a window of its own from init and loses it in cleanup, so no slot sees
// another's clicks or state.
class TestRuleAmounts : public QObject, public WindowHarness {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test slot, so each check starts from a freshly opened
    // window.
    void init() { open_window(); }
    void cleanup() { w_.reset(); }

    // Texts are compared exactly, leading spaces included, so a change of padding fails just as a
    // change of amount does.
    void info_panels_show_the_fixed_prices_and_rents() {
        // Some object names come from the names constants and others are literal, which is why the
        // name is held as a QString and the text as plain characters.
        const struct {
            QString object;
            const char* text;
        } labels[] = {
            {QLatin1String(names::facility_price), "  200"},
            {QStringLiteral("Label43"), " for 1"},
            {QStringLiteral("Label44"), "  25"},
            {QStringLiteral("Label45"), " for 2"},
            {QStringLiteral("Label46"), "  50"},
            {QStringLiteral("Label47"), " for 3"},
            {QStringLiteral("Label48"), "  100"},
            {QStringLiteral("Label49"), " for 4"},
            {QStringLiteral("Label50"), "  200"},
            {QLatin1String(names::utility_price), "  150"},
            {QStringLiteral("Label52"), "Rent for a current or water 20, for both 100 !"},
        };
        for (const auto& l : labels) {
            auto* label = ctl<QLabel>(l.object);
            // Checking the lookup first stops the test with the object's name instead of reading
            // text through a null label.
            QVERIFY2(label, qPrintable(l.object));
            QCOMPARE(label->text(), QLatin1String(l.text));
        }
    }

    // Only options 2 and 6 may carry a tooltip; a tooltip appearing on options 1, 3, 4 or 5 also
    // fails.
    void option_tooltips_name_the_fee_and_the_hotel() {
        QCOMPARE(ctl(at("Posao_op", 6))->toolTip(),
                 QStringLiteral("Leave the jail now: it costs 50, or your licence for a free exit "
                                "if you hold one"));
        QCOMPARE(ctl(at("Posao_op", 2))->toolTip(),
                 QStringLiteral("Build a house on the chosen city, or the hotel after four houses "
                                "(it costs five houses); you need its whole country, unmortgaged, "
                                "and build evenly"));
        for (int option : {1, 3, 4, 5})
            QVERIFY(ctl(at("Posao_op", option))->toolTip().isEmpty());
    }

    // Squares are counted from 1 here: 1 is the start, 6 a facility, 29 a utility, 2 and 40 the
    // cheapest and dearest cities.
    void the_reader_says_the_squares_amounts_and_countries() {
        using namespace velkaran::ui;
        const velkaran::GameState& s = w_->game().state();
        QCOMPARE(square_words(s, 1), QStringLiteral("Start, passing it pays 200"));
        QCOMPARE(square_title(1), QStringLiteral("Start"));
        QCOMPARE(square_details(s, 6),
                 QStringLiteral("rent 25, 50, 100 or 200 by the facilities the owner holds"));
        QCOMPARE(square_details(s, 29), QStringLiteral("rent 20 for current or water, 100 for both"));
        // The hotel price is five houses, as the build tooltip says: 5 × 50 gives 250 here, and 5
        // × 200 gives 1000 for square 40.
        QCOMPARE(square_details(s, 2),
                 QStringLiteral("house 50, hotel 250; rent 2, group 4, 1 house 10, 2 houses 30, "
                                "3 houses 90, 4 houses 160, hotel 250"));
        QCOMPARE(square_details(s, 40),
                 QStringLiteral("house 200, hotel 1000; rent 50, group 100, 1 house 200, "
                                "2 houses 600, 3 houses 1400, 4 houses 1700, hotel 2000"));
        // A building count of 5 stands for the hotel, while 4 still reads as houses.
        QCOMPARE(buildings_words(5), QStringLiteral("hotel"));
        QCOMPARE(buildings_words(4), QStringLiteral("4 houses"));
        const struct {
            int square;
            const char* country;
        } cities[] = {{2, "Italy"},      {7, "Germany"},           {12, "France"},
                      {17, "the United Kingdom"}, {22, "Australia"}, {27, "Canada"},
                      {32, "the United States"},  {40, "Croatia"}};
        // Only the ", city in …, " fragment must appear, so the rest of each sentence may change;
        // a failure prints the whole sentence.
        for (const auto& c : cities)
            QVERIFY2(square_words(s, c.square).contains(QStringLiteral(", city in %1, ")
                                                            .arg(QLatin1String(c.country))),
                     qPrintable(square_words(s, c.square)));
    }

    void the_guide_names_the_amounts() {
        QString all;
        // All section bodies are joined, so each phrase may sit in any section of the guide.
        for (const guide::Section& section : guide::sections())
            all += section.body;
        // The table rows are matched as raw markup, so any change to their tags or bold fails too.
        for (const char* words : {
                 "Choose the number of players, from 2 to 6, and type",
                 "Passing or reaching the start pays you 200. After a double",
                 "a utility's is 20, or 100 when you own both.",
                 "in your business panel costs 50, or your licence if you hold one.",
                 "the redemption costs 55 in every 100 of the price.",
                 "<tr><td>Setup</td><td><b>2 to 6</b></td><td>the number of players</td></tr>",
                 "<tr><td>Play</td><td><b>1 to 6</b></td>",
             })
            QVERIFY2(all.contains(QLatin1String(words)), words);
    }
};

// The moc include is needed because this Q_OBJECT class is declared in the .cpp itself.
QTEST_MAIN(TestRuleAmounts)
#include "test_rule_amounts.moc"

// What a screen reader hears of an offer: the offer with what is at stake, and its answers' names.
#include "offer_words.h"

#include <QWidget>

namespace velkaran::ui {

QString offer_news(const TableState& st, const QString& offer, const QString& stakes) {
    if (st.Offer_named != 0 || st.Offer_asked != 0) return QString();
    const QString said = stakes.trimmed();
    if (said.isEmpty()) return offer;
    return offer + QLatin1Char(' ') + said;
}

void name_offer_answers(QWidget* ask, QWidget* amount, QWidget* stakes) {
    if (ask)
        ask->setAccessibleDescription(
            QStringLiteral("ask the buyer the amount typed beside it instead of selling"));
    if (amount) {
        amount->setAccessibleName(QStringLiteral("Amount asked"));
        amount->setAccessibleDescription(QStringLiteral("type a price, Enter asks it"));
    }
    if (stakes) stakes->setAccessibleDescription(QStringLiteral("what is at stake"));
}

} // namespace velkaran::ui

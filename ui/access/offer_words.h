// What a screen reader hears of an offer: the offer with what is at stake, and its answers' names.
#pragma once

#include <QString>

#include "state.h"

class QWidget;

namespace velkaran::ui {

// The news of the offer panel's new text: a new offer is said with what is at stake ("Robot 2
// offers 981 for Zagreb of Ana. Zagreb would complete Croatia for Robot 2. Robot 2 holds
// Zadar."); a price named or asked is told by the record's own line, so it adds nothing here.
QString offer_news(const TableState& st, const QString& offer, const QString& stakes);

// Names and descriptions of the answers a person may give beside "Sell" and "Keep".
void name_offer_answers(QWidget* ask, QWidget* amount, QWidget* stakes);

} // namespace velkaran::ui

// The computers' pace: the setting, its key and its control, and what it tells the players.
#include "pace.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "controls.h"
#include "object_names.h"
#include "twips.h"

namespace velkaran::ui {

int Pace::click_ms(Speed s) {
    switch (s) {
    case Slow:
        return 1200;
    case Normal:
        return 500;
    case Fast:
        return 150;
    case Instant:
        return 0;
    }
    return 500;
}

QString Pace::word(Speed s) {
    switch (s) {
    case Slow:
        return QStringLiteral("slow");
    case Normal:
        return QStringLiteral("normal");
    case Fast:
        return QStringLiteral("fast");
    case Instant:
        return QStringLiteral("instant");
    }
    return {};
}

Pace::Pace(QWidget* board, const Game& game, Apply apply, Say say)
    : QObject(board), game_(game), apply_(std::move(apply)), say_(std::move(say)) {
    control_ = new QComboBox(board);
    control_->setObjectName(QLatin1String(names::pace));
    // On the inner board's white, under the dice panel and clear of the message bar.
    control_->setGeometry(twips_rect(120, 2535, 2115, 390));
    control_->setFont(font_of(QStringLiteral("Arial"), 8.25, true));
    for (Speed s : {Slow, Normal, Fast, Instant})
        control_->addItem(QStringLiteral("Computers: %1").arg(word(s)));
    control_->setCurrentIndex(Normal);
    control_->setFocusPolicy(Qt::TabFocus);
    control_->setAccessibleName(QStringLiteral("Computers' pace"));
    control_->setToolTip(QStringLiteral(
        "How fast the computers play (Ctrl+P): slow, normal, fast, or instant once no person "
        "is left in the game"));
    control_->hide();
    connect(control_, &QComboBox::activated, this,
            [this](int index) { set(static_cast<Speed>(index)); });
}

bool Pace::instant_allowed() const {
    const GameState& s = game_.state();
    if (s.Game_on != 1) return false;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Computer[p] != 1 && s.Bankrupt[p] != 1) return false;
    return true;
}

void Pace::set(Speed s) {
    if (s == Instant && !instant_allowed()) s = Fast;
    speed_ = s;
    if (control_->currentIndex() != s) control_->setCurrentIndex(s);
    reapply();
    say_(QStringLiteral(" The computers play %1.").arg(word(s)));
}

void Pace::next() {
    Speed s = static_cast<Speed>((speed_ + 1) % 4);
    if (s == Instant && !instant_allowed()) s = Slow;
    set(s);
}

void Pace::reapply() {
    apply_(click_ms(speed_), speed_ == Instant ? 1 : 0);
}

void Pace::after_event() {
    const GameState& s = game_.state();
    bool computer = false;
    for (int p = 1; p <= s.Players; ++p)
        if (s.Computer[p] == 1) computer = true;
    const bool wanted = s.Game_on == 1 && computer;
    if (control_->isVisible() != wanted) control_->setVisible(wanted);
    if (auto* model = qobject_cast<QStandardItemModel*>(control_->model()))
        if (QStandardItem* item = model->item(Instant))
            if (item->isEnabled() != instant_allowed()) item->setEnabled(instant_allowed());
    if (speed_ == Instant && !instant_allowed()) {
        speed_ = Fast;
        control_->setCurrentIndex(Fast);
        reapply();
    }
}

} // namespace velkaran::ui

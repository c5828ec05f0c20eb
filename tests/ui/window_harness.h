// The window under test: a window with a scripted generator, and helpers to find, click and look.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "computer_seats.h"
#include "game_access.h"
#include "invariants.h"
#include "main_window.h"
#include "random.h"
#include "session.h"

using velkaran::Control;
using velkaran::Event;
using velkaran::EventKind;
using velkaran::Picture;
using velkaran::ScriptedRandom;
using velkaran::ui::MainWindow;
using velkaran::ui::QtView;
using velkaran::ui::Session;

namespace window_test {

// Twips to pixels as a ruler would: the nearest pixel of each edge.
inline QRect expected_rect(int x, int y, int w, int h) {
    const int left = qRound(x / 15.0);
    const int top = qRound(y / 15.0);
    return QRect(left, top, qRound((x + w) / 15.0) - left, qRound((y + h) / 15.0) - top);
}

inline QImage shot(QWidget* w) {
    return w->grab().toImage();
}

inline QColor centre_colour(QWidget* w) {
    const QImage img = shot(w);
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

inline bool close_colour(const QColor& a, const QColor& b, int tolerance = 24) {
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance &&
           qAbs(a.blue() - b.blue()) < tolerance;
}

// The same picture to the eye: the style may shade a switched-off button a shade differently,
// but no text or picture may fade.
inline bool same_look(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!close_colour(a.pixelColor(x, y), b.pixelColor(x, y), 40)) return false;
    return true;
}

inline int dark_pixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 60) ++n;
    return n;
}

// The bounding box of the strongly red pixels: the hotel.
inline QRect red_box(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 100 && c.blue() < 100) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// What a label shows as an image, at its own size.
inline QImage label_image(QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    return l ? l->pixmap().toImage() : QImage();
}

// A robot is drawn at `level`.
inline QImage source_image(Picture p, QWidget* target, int level = 0) {
    return QtView::picture_pixmap(p, target->contentsRect().size(), target->devicePixelRatioF(), 0,
                                  level)
        .toImage();
}

// Lets the window handle what is due; while the computers think, it waits for their answer
// (or anything else that comes first) instead of spinning.
inline void let_computers_act(velkaran::ui::ComputerSeats& seats) {
    QCoreApplication::processEvents(seats.thinking() ? QEventLoop::WaitForMoreEvents
                                                     : QEventLoop::AllEvents);
}

} // namespace window_test

// A session under test, handled as the window it shows: -> and get() reach the window, session()
// the rest (the keys, the screen reader's layer, the computers, the story).
class SessionUnderTest {
  public:
    // Every window starts from settings of its own: XDG_CONFIG_HOME points at a fresh empty
    // folder, so that what a player chose in one test never reaches the next, and the developer's
    // own settings never reach a test.
    void open(velkaran::Random& rng) {
        session_.reset();
        keep_qts_own_settings();
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        session_ = std::make_unique<Session>(rng);
    }
    // The program started again: a new window with the settings the last one left.
    void restart(velkaran::Random& rng) {
        session_.reset();
        session_ = std::make_unique<Session>(rng);
    }
    void reset() { session_.reset(); }
    // The folder of this window's settings (XDG_CONFIG_HOME).
    QString config_folder() const { return config_ ? config_->path() : QString(); }
    MainWindow* get() const { return session_ ? &session_->window() : nullptr; }
    MainWindow* operator->() const { return get(); }
    Session& session() const { return *session_; }

  private:
    // Qt's own settings (the file dialog's last folder) stay where the test's environment puts
    // them, not in a window's folder, which goes with the window.
    static void keep_qts_own_settings() {
        static const bool kept = [] {
            QSettings::setPath(
                QSettings::NativeFormat, QSettings::UserScope,
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
            return true;
        }();
        Q_UNUSED(kept);
    }

    std::unique_ptr<QTemporaryDir> config_; // outlives the session, which may write there last
    std::unique_ptr<Session> session_;
};

// Finding and clicking the controls of a window under test, whatever generator it was built with.
class WindowControls {
  protected:
    SessionUnderTest w_;

    template <typename T = QWidget> T* ctl(const QString& name) const {
        return w_->findChild<T*>(name);
    }
    static QString at(const char* name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

    // With VELKARAN_SHOTS naming a folder, the whole window is saved there as NAME.png, to be
    // looked at.
    void save_shot(const QString& name) const {
        const QByteArray folder = qgetenv("VELKARAN_SHOTS");
        if (!folder.isEmpty())
            w_->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name +
                            QStringLiteral(".png"));
    }

    void click(const QString& name) {
        QWidget* w = ctl(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // Croatia one purchase from seat `computer`'s: it holds Zadar (38) and 2500 in cash, the
    // person in seat `person` holds Zagreb (40).
    void croatia_one_purchase_away(int computer, int person) {
        velkaran::testing::GameAccess::state(w_->game()).Cash[computer] = 2500;
        give_contracts({{38, computer}, {40, person}});
    }
    // Each {square, player}: the player holds the square's contract, the capitals follow and the
    // board shows the owners.
    void give_contracts(std::initializer_list<std::pair<int, int>> contracts) {
        velkaran::GameState& s = velkaran::testing::GameAccess::state(w_->game());
        for (const auto& [q, p] : contracts)
            s.Owner[q] = p;
        for (int p = 1; p <= s.Players; ++p)
            s.Capital[p] = velkaran::expected_capital(s, p);
        velkaran::testing::GameAccess::Show_owners(w_->game());
        QVERIFY(velkaran::check_invariants(w_->game()).empty());
    }
    // Player 1 clicks an offer of `amount` for the city on square `q` up to OK, without pressing
    // it.
    void type_an_offer(int q, const QString& amount) {
        click(at("Slika_ID", 1));
        click(at("Zastava", q));
        click(at("Posao_op", 1));
        auto* edit = ctl<QLineEdit>(QStringLiteral("Cifra"));
        QVERIFY(edit);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, amount);
    }
    // Player 1 clicks an offer of 50 for Zadar (38) up to OK, without pressing it.
    void type_an_offer_for_zadar() { type_an_offer(38, QStringLiteral("50")); }
};

// Owns the window of one test function: built and loaded in init(), dropped in cleanup().
class WindowHarness : public WindowControls {
  protected:
    ScriptedRandom rng_;
    void start_game(int players) {
        click(at("Odabir", players));
        click(QStringLiteral("Pocetak"));
        QVERIFY(!ctl(QStringLiteral("Picture3"))->isVisible());
    }
    // Ticks through the window's own timer connection until the token stands.
    void walk() {
        QTimer& timer = w_->view().timer();
        for (int ticks = 0; timer.isActive() && ticks < 2000; ++ticks)
            QMetaObject::invokeMethod(&timer, "timeout");
        QVERIFY(!timer.isActive());
    }
    void roll(int d1, int d2) {
        rng_.dice(d1, d2);
        click(QStringLiteral("Baci_kocke"));
        walk();
    }
    // Player 1 of two walks to Roma (square 4, price 60) and buys it from the bank.
    void buy_roma() {
        start_game(2);
        roll(1, 2);
        QCOMPARE(w_->game().state().Position[1], 4);
        click(at("Slika_ID", 1));
        click(at("Zastava", 4));
        click(at("Posao_op", 1));
        click(QStringLiteral("Prihvati_p"));
        QCOMPARE(w_->game().state().Owner[4], 1);
    }

    void open_window() {
        rng_ = ScriptedRandom();
        w_.open(rng_);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_.session().load();
    }
};

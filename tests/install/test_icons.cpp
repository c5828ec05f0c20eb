// The installed icons of the desktop's hicolor theme are the window's own icon, at every size.
#include "art.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cstdlib>

using namespace velkaran;

namespace {

// The installed theme, from the environment (CTest sets it to the tree install_tree.sh made).
QString theme_dir() {
    return qEnvironmentVariable("VELKARAN_ICON_THEME");
}

QString app_id() {
    return qEnvironmentVariable("VELKARAN_APP_ID");
}

QImage installed_png(int side) {
    return QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme_dir()).arg(side).arg(app_id()));
}

QImage straight(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one channel of one pixel, and the mean of all channels' differences,
// between two pictures of one size, in straight (not premultiplied) colour.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    const QImage x = straight(a), y = straight(b);
    Difference d;
    long long sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))}) {
                d.largest = std::max(d.largest, c);
                sum += c;
            }
        }
    d.mean = static_cast<double>(sum) / (4.0 * x.width() * x.height());
    return d;
}

QImage render_svg(QSvgRenderer& svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(0, 0, side, side));
    return image;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(QDir(theme_dir()).exists(), qPrintable("no icon theme at " + theme_dir()));
        QVERIFY(!app_id().isEmpty());
    }

    // The theme holds the icon at exactly the sizes a desktop asks for, and nothing else of ours.
    void every_size_is_there() {
        QStringList found;
        for (const QString& size : QDir(theme_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFile::exists(QStringLiteral("%1/%2/apps/%3.%4")
                                  .arg(theme_dir(), size, app_id(),
                                       size == QStringLiteral("scalable") ? "svg" : "png")))
                found << size;
        found.sort();
        QStringList wanted{"128x128", "16x16", "256x256", "32x32", "48x48", "64x64", "scalable"};
        QCOMPARE(found, wanted);
    }

    void png_is_the_window_icon_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 64, 128})
            QTest::addRow("%d px", side) << side;
    }

    // The sizes the window's icon holds itself: the very same pixels.
    void png_is_the_window_icon() {
        QFETCH(int, side);
        const QImage png = installed_png(side);
        QCOMPARE(png.size(), QSize(side, side));
        const QPixmap window = art::icon().pixmap(QSize(side, side));
        // Otherwise the window would show this size scaled from another, and the test compare
        // a blurred copy.
        QCOMPARE(window.size(), QSize(side, side));
        QCOMPARE(straight(png), straight(window.toImage()));
    }

    // The window's icon stops at 128 px; the 256 px one is its picture drawn larger: drawn by the
    // same code at 256, and brought down to 128 it is the window's 128 px icon but for the
    // smoothing of edges. (A picture two pixels off differs by a mean of 15, another picture
    // by 65.)
    void large_png_is_the_window_icon_drawn_larger() {
        const QImage png = installed_png(256);
        QCOMPARE(png.size(), QSize(256, 256));
        QCOMPARE(straight(png), straight(art::icon_picture(256).toImage()));
        const QImage halved = png.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const Difference d = difference(halved, art::icon().pixmap(QSize(128, 128)).toImage());
        QVERIFY2(d.mean < 4.0, qPrintable(QString::number(d.mean)));
    }

    // The scalable icon is the large picture. At 256 px it is the PNG's picture up to the
    // rasteriser's rounding; at the window's 128 px it matches but for the edges, whose thin
    // gaps and outlines the icon keeps a fixed width in pixels at every size.
    void svg_is_the_window_icon() {
        QSvgRenderer svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(theme_dir(), app_id()));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF().width(), svg.viewBoxF().height());

        const Difference at_256 =
            difference(render_svg(svg, 256), art::icon_picture(256).toImage());
        QVERIFY2(
            at_256.largest <= 8 && at_256.mean < 0.5,
            qPrintable(QStringLiteral("largest %1, mean %2").arg(at_256.largest).arg(at_256.mean)));
        const Difference at_128 =
            difference(render_svg(svg, 128), art::icon().pixmap(QSize(128, 128)).toImage());
        QVERIFY2(at_128.mean < 4.0, qPrintable(QString::number(at_128.mean)));
    }
};

QTEST_MAIN(TestIcons)
#include "test_icons.moc"

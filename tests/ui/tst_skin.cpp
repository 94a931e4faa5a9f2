// The skin's pictures: read ahead on another thread and handed over once,
// and stretched over a label at the label's size only.

#include "support/test_main.h"
#include "shell/welcome_panel.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/skin.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// A program folder whose skin/ holds pictures of the given sizes, each
// filled with its own colour.
struct SkinFolder
{
    SkinFolder()
    {
        QDir(folder.path()).mkpath(u"skin"_s);
        add(u"a.bmp"_s, QSize(40, 20), Qt::red);
        add(u"b.bmp"_s, QSize(30, 30), Qt::blue);
        add(u"wide.bmp"_s, QSize(300, 100), Qt::darkGreen);
    }
    void add(const QString &name, QSize size, Qt::GlobalColor colour) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(folder.filePath(u"skin/"_s + name), "BMP"));
    }
    ui::Skin skin() const { return ui::Skin(folder.path()); }

    QTemporaryDir folder;
};

} // namespace

class SkinTest : public QObject
{
    Q_OBJECT

private slots:
    // Preloading is once a run; this one takes the run's. A picture read
    // ahead is handed over as it was read, even when the file has changed
    // since: that is what shows it was read ahead and not on asking.
    void readAheadPicturesAreTheFilesPictures()
    {
        SkinFolder f;
        f.skin().preload({u"a.bmp"_s, u"missing.bmp"_s, u"b.bmp"_s});
        // Asking for the last waits for it, so the ones before are read too.
        const QImage last = f.skin().pixmap(u"b.bmp"_s).toImage();
        QCOMPARE(last.size(), QSize(30, 30));
        QCOMPARE(last.pixelColor(1, 1), QColor(Qt::blue));
        f.add(u"a.bmp"_s, QSize(40, 20), Qt::yellow);
        const QImage first = f.skin().pixmap(u"a.bmp"_s).toImage();
        QCOMPARE(first.size(), QSize(40, 20));
        QCOMPARE(first.pixelColor(5, 5), QColor(Qt::red)); // as read ahead
        // Handed over once: a later reading reads the file again.
        QCOMPARE(f.skin().pixmap(u"a.bmp"_s).toImage().pixelColor(5, 5), QColor(Qt::yellow));
        QVERIFY(f.skin().pixmap(u"missing.bmp"_s).isNull());

        // A second preload in the same run reads nothing: had it read b and
        // a in turn, asking for a would wait until b was read as cyan.
        f.add(u"b.bmp"_s, QSize(30, 30), Qt::cyan);
        f.skin().preload({u"b.bmp"_s, u"a.bmp"_s});
        QCOMPARE(f.skin().pixmap(u"a.bmp"_s).toImage().pixelColor(5, 5), QColor(Qt::yellow));
        f.add(u"b.bmp"_s, QSize(30, 30), Qt::magenta);
        QCOMPARE(f.skin().pixmap(u"b.bmp"_s).toImage().pixelColor(1, 1), QColor(Qt::magenta));
    }

    // The dark looks take their own copy of a picture where there is one, and
    // the standard picture where there is none.
    void eachLookTakesItsOwnPictures()
    {
        SkinFolder f;
        QDir(f.folder.path()).mkpath(u"skin/dark"_s);
        QImage dark(QSize(40, 20), QImage::Format_RGB32);
        dark.fill(Qt::black);
        QVERIFY(dark.save(f.folder.filePath(u"skin/dark/a.bmp"_s), "BMP"));
        const struct
        {
            ui::Look look;
            const char16_t *picture;
            QColor colour;
        } cases[] = {{ui::Look::Dark, u"a.bmp", Qt::black},
                     {ui::Look::Dark, u"b.bmp", Qt::blue},
                     {ui::Look::HighContrast, u"a.bmp", Qt::red},
                     {ui::Look::Standard, u"a.bmp", Qt::red}};
        for (const auto &c : cases) {
            ui::palette::use(c.look);
            const QImage image = f.skin().pixmap(QString::fromUtf16(c.picture)).toImage();
            ui::palette::use(ui::Look::Standard);
            QCOMPARE(image.pixelColor(1, 1), c.colour);
        }
    }

    // The skin's own reader gives what the toolkit's BMP reader gives, for
    // every row padding (widths 1 to 5 and a wide one), and leaves every
    // other kind of file to the toolkit.
    void picturesReadAsTheToolkitReadsThem_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("plain"); // read by the skin's own reader
        for (const int width : {1, 2, 3, 4, 5, 333})
            QTest::addRow("24 bits, %d wide", width) << QSize(width, 7) << QImage::Format_RGB32 << QByteArray("BMP") << true;
        // Written with 24 bits a pixel too, its alpha dropped.
        QTest::newRow("with alpha") << QSize(9, 4) << QImage::Format_ARGB32 << QByteArray("BMP") << true;
        QTest::newRow("indexed") << QSize(9, 4) << QImage::Format_Indexed8 << QByteArray("BMP") << false;
        QTest::newRow("PNG named .bmp") << QSize(6, 5) << QImage::Format_RGB32 << QByteArray("PNG") << false;
    }
    void picturesReadAsTheToolkitReadsThem()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        QFETCH(QByteArray, kind);
        QFETCH(bool, plain);
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x * y + 11) % 256, (x + y) * 29 % 256));
        }
        image = format == QImage::Format_Indexed8 ? image.convertToFormat(format, Qt::ThresholdDither)
                                                  : image.convertToFormat(format);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"p.bmp"_s);
        QVERIFY(image.save(path, kind.constData()));
        const QImage read = ui::decodePicture(path);
        QVERIFY(!read.isNull());
        QCOMPARE(read, QImage(path));
        // The plain BMP files by the skin's own reader, the others not.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage own = ui::decodePlainBmp(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
        QCOMPARE(!own.isNull(), plain);
        if (plain) {
            QCOMPARE(own, read);
            // A file cut short is not read past its end.
            QVERIFY(ui::decodePlainBmp(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size() - 1).isNull());
        }
        QVERIFY(ui::decodePicture(folder.filePath(u"missing.bmp"_s)).isNull());
    }

    void stretchedPictureIsHeldAtTheLabelsSize()
    {
        SkinFolder f;
        QLabel label;
        label.resize(150, 60);
        f.skin().showStretched(&label, u"wide.bmp"_s);
        QVERIFY(label.pixmap().isNull()); // hidden: nothing read yet
        label.show();
        QCOMPARE(label.pixmap().size(), QSize(150, 60));
        QCOMPARE(label.pixmap().toImage().pixelColor(75, 30), QColor(Qt::darkGreen));
        label.resize(320, 90);
        QCOMPARE(label.pixmap().size(), QSize(320, 90));
        // The same picture again keeps what is shown; another replaces it.
        f.skin().showStretched(&label, u"wide.bmp"_s);
        QCOMPARE(label.pixmap().size(), QSize(320, 90));
        f.skin().showStretched(&label, u"b.bmp"_s);
        QCOMPARE(label.pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(label.pixmap().size(), QSize(320, 90));
        // A missing picture leaves the label blank.
        f.skin().showStretched(&label, u"missing.bmp"_s);
        QVERIFY(label.pixmap().isNull());
    }

    // On a screen of more pixels than the interface's (a larger interface
    // size, a high-density screen) the picture is scaled once, to the
    // screen's pixels, so that painting it scales nothing.
    void stretchedPictureIsScaledToTheScreensPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("100 %") << 1.0 << QSize(150, 60);
        QTest::newRow("125 %") << 1.25 << QSize(188, 75);
        QTest::newRow("175 %") << 1.75 << QSize(263, 105);
    }
    void stretchedPictureIsScaledToTheScreensPixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        SkinFolder f;
        const QPixmap picture = f.skin().stretched(u"wide.bmp"_s, QSize(150, 60), ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.toImage().pixelColor(pixels.width() / 2, pixels.height() / 2),
                 QColor(Qt::darkGreen));
        QVERIFY(f.skin().stretched(u"missing.bmp"_s, QSize(150, 60), ratio).isNull());
    }

    // Enlarged or made smaller, a picture of fine detail keeps it: each pixel
    // within a few levels of the toolkit's own smooth scaling, to the edges.
    void stretchedPictureKeepsItsDetail_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("enlarged at 175 %") << QSize(120, 50) << 1.75;
        QTest::newRow("enlarged at 125 %") << QSize(120, 50) << 1.25;
        QTest::newRow("wider, shorter") << QSize(200, 30) << 1.0;
        QTest::newRow("smaller") << QSize(60, 25) << 1.0;
    }
    void stretchedPictureKeepsItsDetail()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        SkinFolder f;
        // Stripes, a gradient and a border of its own colour.
        QImage detail(120, 50, QImage::Format_RGB32);
        for (int y = 0; y < detail.height(); ++y) {
            for (int x = 0; x < detail.width(); ++x)
                detail.setPixel(x, y, qRgb(x * 2, (x / 3 % 2) * 255, y * 5));
        }
        QPainter(&detail).fillRect(0, 0, 120, 2, Qt::magenta);
        QVERIFY(detail.save(f.folder.filePath(u"skin/detail.bmp"_s), "BMP"));

        const QImage shown = f.skin().stretched(u"detail.bmp"_s, size, ratio).toImage();
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        const QImage expected = detail.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.size(), pixels);
        int worst = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        QVERIFY2(worst <= 3, qPrintable(u"a pixel differs by %1 levels"_s.arg(worst)));
    }

    // A picture scaled ahead is shown by the first to stretch it to that
    // size; the last size asked for is the one scaled ahead.
    void picturesScaledAheadAreTakenOnceAtTheirSize()
    {
        SkinFolder f;
        f.skin().stretchAhead(u"wide.bmp"_s, QSize(150, 60), 2);
        // Changed after: what is shown was scaled from what was there before.
        f.add(u"wide.bmp"_s, QSize(300, 100), Qt::yellow);
        const QPixmap ahead = f.skin().stretched(u"wide.bmp"_s, QSize(150, 60), 2);
        QCOMPARE(ahead.size(), QSize(300, 120));
        QCOMPARE(ahead.devicePixelRatio(), 2.0);
        QCOMPARE(ahead.toImage().pixelColor(150, 60), QColor(Qt::darkGreen));
        QCOMPARE(f.skin().stretched(u"wide.bmp"_s, QSize(150, 60), 2).toImage().pixelColor(150, 60),
                 QColor(Qt::yellow));

        // A second size asked for before the first is shown is scaled from
        // the same reading.
        f.skin().stretchAhead(u"wide.bmp"_s, QSize(150, 60), 1);
        f.add(u"wide.bmp"_s, QSize(300, 100), Qt::darkGreen);
        f.skin().stretchAhead(u"wide.bmp"_s, QSize(200, 60), 1);
        f.add(u"wide.bmp"_s, QSize(300, 100), Qt::cyan);
        QCOMPARE(f.skin().stretched(u"wide.bmp"_s, QSize(150, 60), 1).toImage().pixelColor(75, 30),
                 QColor(Qt::cyan)); // no longer wanted: scaled anew
        QCOMPARE(f.skin().stretched(u"wide.bmp"_s, QSize(200, 60), 1).toImage().pixelColor(100, 30),
                 QColor(Qt::yellow));

        // A label stretching the picture takes it too.
        f.skin().stretchAhead(u"b.bmp"_s, QSize(40, 40), 1);
        f.add(u"b.bmp"_s, QSize(30, 30), Qt::cyan);
        QLabel label;
        label.resize(40, 40);
        f.skin().showStretched(&label, u"b.bmp"_s);
        label.show();
        QCOMPARE(label.pixmap().toImage().pixelColor(20, 20), QColor(Qt::blue));
    }

    // The welcome picture is scaled when it is painted, to the size the
    // panel has then (whatever sizes it passed through before), and again
    // when the panel's size changes.
    void welcomePictureIsScaledToThePanelWhenPainted()
    {
        SkinFolder f;
        f.add(shell::WelcomePanel::backgroundPicture, QSize(99, 58), Qt::darkCyan);
        shell::WelcomePanel panel(f.folder.path(), u"Corvasse"_s);
        auto *picture = panel.findChild<QLabel *>(u"Image18"_s);
        QVERIFY(picture);
        panel.resize(500, 300);
        panel.show();
        panel.resize(480, 290);
        QVERIFY(picture->pixmap().isNull()); // not painted yet: nothing scaled
        panel.grab();
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(480, 290));
        QCOMPARE(picture->pixmap().toImage().pixelColor(240, 145), QColor(Qt::darkCyan));
        panel.resize(600, 320);
        panel.grab();
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(600, 320));
    }

    // The picture covers the panel, and what lies under it is not painted:
    // without a picture the panel is still painted, in its colour.
    void welcomePanelWithoutItsPictureShowsItsColour()
    {
        SkinFolder f;
        QWidget behind;
        behind.resize(300, 200);
        ui::fillBackground(&behind, Qt::magenta);
        auto *panel = new shell::WelcomePanel(f.folder.path(), u"Corvasse"_s, &behind);
        panel->setGeometry(behind.rect());
        behind.show();
        QCOMPARE(behind.grab().toImage().pixelColor(10, 190), ui::palette::content);
    }
};

CORVASSE_TEST_CLASS(SkinTest)
#include "tst_skin.moc"

// The skin's pictures: read ahead on another thread and handed over once,
// and stretched over a label at the label's size only.

#include "support/test_main.h"
#include "ui/palette.h"
#include "ui/skin.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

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
};

CORVASSE_TEST_CLASS(SkinTest)
#include "tst_skin.moc"

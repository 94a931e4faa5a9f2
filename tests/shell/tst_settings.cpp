/*
 * Checks how main.ini becomes a Settings value: the hex-and-xor form of stored strings, colour
 * numbers, defaults for missing files, sections and keys, the early size-and-look reading, fitting
 * a size to a screen, and the ConfigError raised for values the program cannot use. Most tests are
 * data-driven: each _data slot adds named rows, and the slot of the same name reads them back with
 * QFETCH. Rows given as text go through ProfileFile::fromBytes, and rows that need a real path are
 * written to a QTemporaryDir by writtenIni, so that error messages can be checked for that path.
 */
#include "shell/settings.h"
#include "support/test_main.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse::shell;
using corvasse::platform::ProfileFile;
namespace ui = corvasse::ui;

namespace {
// A fixed day is passed as today, so the default update_before_time is known in advance;
// missingFileGivesEveryDefault expects it in ISO form.
const QDate today(2026, 12, 12);

// Reads settings from bytes in memory, giving the name main.ini only so that any message can name
// a file.
Settings fromText(const char *ini)
{
    return readSettings(ProfileFile::fromBytes(ini), u"main.ini"_s, today);
}

// main.ini in dir with exactly the bytes given; empty when it cannot be written.
QString writtenIni(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(u"main.ini"_s);
    QFile file(path);
    // A failed open or a short write returns an empty path rather than a file holding fewer bytes
    // than asked; callers check for emptiness with QVERIFY before reading.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}
} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Stored values are pairs of hex digits, one byte each, with every byte xor 2. For example,
    // "636061" gives 0x63^2=0x61, 0x60^2=0x62 and 0x61^2=0x63, which is "abc". A trailing unpaired
    // digit is dropped, so "63606" gives "ab". An empty value decodes to an empty string, not to a
    // failure.
    void decodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        QTest::newRow("abc") << u"636061"_s << u"abc"_s;
        QTest::newRow("odd last character ignored") << u"63606"_s << u"ab"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("lower-case digits") << u"6a6b"_s << u"hi"_s;
        QTest::newRow("no") << u"6C6D"_s << u"no"_s;
    }
    void decodes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        const std::optional<QString> decoded = decodeConfigValue(stored);
        QVERIFY(decoded.has_value());
        QCOMPARE(*decoded, plain);
    }

    // Any pair that is not two hex digits makes the whole value fail: "6G" has a letter beyond F,
    // and "63 0" has a blank in its second pair.
    void refusesPairsThatAreNotHex_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("letter") << u"6G"_s;
        QTest::newRow("blank") << u"63 0"_s;
        QTest::newRow("plain address") << u"http://x"_s;
    }
    void refusesPairsThatAreNotHex()
    {
        QFETCH(QString, stored);
        QVERIFY(!decodeConfigValue(stored).has_value());
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("address") << u"http://www.example.com/update/"_s;
        QTest::newRow("chinese through gbk bytes") << u"题库密码'一二三"_s;
        QTest::newRow("empty") << QString();
    }
    // Encoding always writes upper-case digits, which the comparison with toUpper checks, and
    // decoding takes either case back to the same text, the empty string included.
    void roundTrips()
    {
        QFETCH(QString, plain);
        const QString stored = encodeConfigValue(plain);
        QCOMPARE(stored, stored.toUpper());
        QCOMPARE(decodeConfigValue(stored).value_or(u"<error>"_s), plain);
    }

    void encodesGbkBytes()
    {
        // 题 is CC E2 in GBK; each byte xor 2.
        QCOMPARE(encodeConfigValue(u"题"_s), u"CEE0"_s);
        QCOMPARE(encodeConfigValue(u"abc"_s), u"636061"_s);
    }

    // A colour is a decimal number, or hex after a "$", with red in the low byte, then green, then
    // blue. For example, 1193046 is 0x123456, which gives red 0x56, green 0x34 and blue 0x12, and
    // "$ff0000" is therefore blue rather than red.
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("255 is red") << u"255"_s << 255 << 0 << 0;
        QTest::newRow("$00FF00 is green") << u"$00FF00"_s << 0 << 255 << 0;
        QTest::newRow("$ff0000 is blue") << u"$ff0000"_s << 0 << 0 << 255;
        QTest::newRow("decimal mix") << u"1193046"_s << 0x56 << 0x34 << 0x12;
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(parseColor(text), std::optional<Rgb>(Rgb{red, green, blue}));
    }

    // Hex without the dollar sign, a lone dollar sign, colour names and negative numbers all give
    // no value instead of a guessed colour.
    void coloursThatAreNotNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << u"clBlue"_s;
        QTest::newRow("bare dollar") << u"$"_s;
        QTest::newRow("hex without dollar") << u"ff0000"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("negative") << u"-1"_s;
    }
    void coloursThatAreNotNumbers()
    {
        QFETCH(QString, text);
        QVERIFY(!parseColor(text).has_value());
    }

    // A path that cannot be opened is read without an error: every field takes its default, the
    // addresses read "no", and both colours are blue.
    void missingFileGivesEveryDefault()
    {
        const Settings s = readSettings(u"/nonexistent/main.ini"_s, today);
        QCOMPARE(s.news_url, u"no"_s);
        QCOMPARE(s.anwser_url, u"no"_s);
        QCOMPARE(s.ftp_url, u"no"_s);
        QCOMPARE(s.auto_time, u"30"_s);
        QCOMPARE(s.e_time_total, u"120"_s);
        QCOMPARE(s.beep, u"0"_s);
        QCOMPARE(s.user_logon, u"F"_s);
        QCOMPARE(s.user_pid, QString());
        QCOMPARE(s.po_url1, QString());
        QCOMPARE(s.update_before_time, u"2026-12-12"_s);
        QCOMPARE(s.frameColor(), (Rgb{0, 0, 255}));
        QCOMPARE(s.statusBarColor(), (Rgb{0, 0, 255}));
        QCOMPARE(s.extra_time, u"1"_s);
    }

    // The factor is read from the text held in extra_time; blanks around it are accepted, so "
    // 1.50 " gives 1.5.
    void extraTimeFactors_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<double>("factor");
        QTest::newRow("none") << QByteArray("[config]\nextra_time=1\n") << 1.0;
        QTest::newRow("a quarter") << QByteArray("[config]\nextra_time=1.25\n") << 1.25;
        QTest::newRow("a half, blanks") << QByteArray("[config]\nextra_time= 1.50 \n") << 1.5;
    }
    void extraTimeFactors()
    {
        QFETCH(QByteArray, ini);
        QFETCH(double, factor);
        QCOMPARE(extraTimeFactor(fromText(ini.constData()).extra_time), std::optional<double>(factor));
    }

    // Section and key names are matched whatever their case ("[MAIN]", "Static_Bar_Color"), values
    // are held as written, and an empty po_url1 stays empty because it is not one of the addresses
    // switched off.
    void readsAndDecodes()
    {
        const Settings s = fromText("[MAIN]\nnews_url=6C6D\nftp_url=6A7676723832\n"
                                    "[config]\nauto_time=45\ne_time_total=600\nuser_logon=t\nuser_pid=636061\n"
                                    "update_before_time=2026-01-02\npo_url1=\nprogram_frame=255\n"
                                    "Static_Bar_Color=$00FF00\n");
        QCOMPARE(s.news_url, u"no"_s);      // the encoded form of "no" switches the page off
        QCOMPARE(s.anwser_url, u"no"_s);    // absent: the default, not decoded
        QCOMPARE(s.ftp_url, u"http:0"_s);
        QCOMPARE(s.auto_time, u"45"_s);
        QCOMPARE(s.e_time_total, u"600"_s); // the longest exam the panel allows
        QCOMPARE(s.user_logon, u"t"_s);     // held as read
        QCOMPARE(s.user_pid, u"abc"_s);
        QCOMPARE(s.update_before_time, u"2026-01-02"_s);
        QCOMPARE(s.po_url1, QString());
        QCOMPARE(s.frameColor(), (Rgb{255, 0, 0}));
        QCOMPARE(s.statusBarColor(), (Rgb{0, 255, 0}));
    }

    // With no address section at all, each of the three addresses falls back to "no", while keys
    // in the config section are still read.
    void noMainSectionGivesNo()
    {
        const Settings s = fromText("[config]\nbeep=1\n");
        QCOMPARE(s.news_url, u"no"_s);
        QCOMPARE(s.anwser_url, u"no"_s);
        QCOMPARE(s.ftp_url, u"no"_s);
        QCOMPARE(s.beep, u"1"_s);
    }

    // An address key that is present but says nothing switches its page off,
    // as "no" does, so no reader ever goes to an empty address.
    void emptyAddressesReadAsNo_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("news");
        QTest::addColumn<QString>("anwser");
        QTest::addColumn<QString>("ftp");
        QTest::newRow("news_url empty") << QByteArray("[main]\nnews_url=\nanwser_url=6C6D\n") << u"no"_s
                                        << u"no"_s << u"no"_s;
        QTest::newRow("anwser_url empty") << QByteArray("[main]\nanwser_url=\n") << u"no"_s << u"no"_s
                                          << u"no"_s;
        QTest::newRow("all three empty") << QByteArray("[main]\nnews_url=\nanwser_url=\nftp_url=\n")
                                         << u"no"_s << u"no"_s << u"no"_s;
        QTest::newRow("quoted empty") << QByteArray("[main]\nnews_url=\"\"\n") << u"no"_s << u"no"_s
                                      << u"no"_s;
        QTest::newRow("encoded blanks") << QByteArray("[main]\nanwser_url=2222\n") << u"no"_s << u"no"_s
                                        << u"no"_s;
        QTest::newRow("one empty, one set")
            << QByteArray("[main]\nnews_url=\nanwser_url=6A7676723832\n") << u"no"_s << u"http:0"_s
            << u"no"_s;
    }
    // "2222" decodes to two blanks, since 0x22^2 is 0x20, and those blanks count as empty just as
    // a bare "" does.
    void emptyAddressesReadAsNo()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, news);
        QFETCH(QString, anwser);
        QFETCH(QString, ftp);
        const Settings s = readSettings(ProfileFile::fromBytes(ini), u"main.ini"_s, today);
        QCOMPARE(s.news_url, news);
        QCOMPARE(s.anwser_url, anwser);
        QCOMPARE(s.ftp_url, ftp);
    }

    // Each row holds one value that cannot be used. The value the error names is the raw text
    // after the equals sign, so an empty value is named as an empty string. An exam of 1 to 600
    // whole minutes passes elsewhere, and 601, 0, -1 and 1.5 fail here. Extra time accepts 1, 1.25
    // and 1.5 but not 2, 0.5 or 1.3.
    void configurationErrorsNameFileKeyAndValue_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("address not encoded") << QByteArray("[main]\nnews_url=http://x/\n") << u"news_url"_s
                                             << u"http://x/"_s;
        QTest::newRow("password bad pair") << QByteArray("[config]\nuser_pid=6Z\n") << u"user_pid"_s << u"6Z"_s;
        QTest::newRow("frame colour a name") << QByteArray("[config]\nprogram_frame=clRed\n")
                                             << u"program_frame"_s << u"clRed"_s;
        QTest::newRow("status colour empty") << QByteArray("[config]\nstatic_bar_color=\n")
                                             << u"static_bar_color"_s << QString();
        // An exam of no time, of negative time, longer than the exam panel
        // allows, or of no number at all.
        for (const char *minutes : {"0", "-1", "601", "", "abc", "1.5"})
            QTest::addRow("exam minutes '%s'", minutes)
                << QByteArray("[config]\ne_time_total=") + minutes + '\n' << u"e_time_total"_s
                << QString::fromLatin1(minutes);
        // Extra time is one of the three factors the exam panel offers.
        for (const char *factor : {"2", "0.5", "1.3", "", "x"})
            QTest::addRow("extra time '%s'", factor)
                << QByteArray("[config]\nextra_time=") + factor + '\n' << u"extra_time"_s
                << QString::fromLatin1(factor);
        for (const char *size : {"90", "200", "125%", "", "1.5"})
            QTest::addRow("interface size '%s'", size)
                << QByteArray("[config]\nui_size=") + size + '\n' << u"ui_size"_s << QString::fromLatin1(size);
        QTest::newRow("look unknown") << QByteArray("[config]\nui_look=night\n") << u"ui_look"_s << u"night"_s;
    }

    // The size and the look: as main.ini holds them (any case, blanks
    // around), or the defaults when absent. The early reading before the
    // application takes the learner's file, the shipped one before his first
    // start, and the defaults for what it cannot read.
    void sizeAndLook_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("shipped");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("look");
        QTest::newRow("absent") << QByteArray("[config]\nbeep=1\n") << QByteArray() << 100 << int(ui::Look::Standard);
        QTest::newRow("large and dark") << QByteArray("[config]\nui_size=150\nui_look=dark\n") << QByteArray() << 150
                                        << int(ui::Look::Dark);
        QTest::newRow("blanks and case") << QByteArray("[Config]\nUI_SIZE= 175 \nui_look= Contrast\n") << QByteArray()
                                         << 175 << int(ui::Look::HighContrast);
        QTest::newRow("no file yet: the shipped one")
            << QByteArray() << QByteArray("[config]\nui_size=125\nui_look=dark\n") << 125 << int(ui::Look::Dark);
    }
    void sizeAndLook()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, shipped);
        QFETCH(int, size);
        QFETCH(int, look);
        // The shipped file is always written, even when empty. When the row has no ini, the path
        // names a file that is never created, so readComfort has to take the shipped one, and
        // readSettings is then skipped because it would only see defaults.
        QTemporaryDir dir;
        const QString shippedPath = dir.filePath(u"shipped.ini"_s);
        QFile shippedFile(shippedPath);
        QVERIFY(shippedFile.open(QIODevice::WriteOnly));
        shippedFile.write(shipped);
        shippedFile.close();
        const QString path = ini.isEmpty() ? dir.filePath(u"none.ini"_s) : writtenIni(dir, ini);
        const Comfort early = readComfort(path, shippedPath);
        QCOMPARE(early.size, size);
        QCOMPARE(int(early.look), look);
        if (!ini.isEmpty()) {
            const Settings s = readSettings(path, today);
            QCOMPARE(s.ui_size, size);
            QCOMPARE(int(s.ui_look), look);
        }
    }

    // A size the screen cannot hold gives way to the largest one it can:
    // the windows always have at least 1024x600 of their pixels.
    void sizeGivesWayOnSmallScreens_data()
    {
        // A size is kept only if the screen divided by it still leaves at least 1024x600. For
        // example, 1366x768 at 150 gives 910x512, which is too small, while at 125 it gives
        // 1092x614, which is enough. 1280x720 at 125 gives 1024x576, too short, so it drops to
        // 100. 1024x576 fails even at 100, but 100 is the floor and is kept.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("size");
        QTest::newRow("1920x1080 holds 175") << 175 << QSize(1920, 1080) << 175;
        QTest::newRow("1366x768 holds 125") << 125 << QSize(1366, 768) << 125;
        QTest::newRow("1366x768 at 150 gives 125") << 150 << QSize(1366, 768) << 125;
        QTest::newRow("1366x768 at 175 gives 125") << 175 << QSize(1366, 768) << 125;
        QTest::newRow("1280x720 at 150 gives 100") << 150 << QSize(1280, 720) << 100;
        QTest::newRow("a high-density screen, already halved") << 150 << QSize(1280, 800) << 125;
        QTest::newRow("smaller than the smallest stays at 100") << 125 << QSize(1024, 576) << 100;
        QTest::newRow("100 stays") << 100 << QSize(2560, 1440) << 100;
    }
    void sizeGivesWayOnSmallScreens()
    {
        QFETCH(int, chosen);
        QFETCH(QSize, screen);
        QFETCH(int, size);
        QCOMPARE(ui::fittingSize(chosen, screen), size);
    }

    // The same values would make readSettings throw at ui_look; the early reading instead swallows
    // both values and keeps its defaults, so that the application can still come up and report the
    // error later.
    void earlyReadingFallsBackOnWhatItCannotRead()
    {
        QTemporaryDir dir;
        const QString path = writtenIni(dir, "[config]\nui_size=300\nui_look=night\n");
        const Comfort early = readComfort(path, QString());
        QCOMPARE(early.size, 100);
        QCOMPARE(early.look, ui::Look::Standard);
    }
    // QTest pairs this slot with configurationErrorsNameFileKeyAndValue_data by name, so its
    // distance from that slot in the class does not matter. Reaching QFAIL means the file was read
    // without an error.
    void configurationErrorsNameFileKeyAndValue()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = writtenIni(dir, ini);
        QVERIFY(!path.isEmpty());
        try {
            readSettings(path, today);
            QFAIL("read without an error");
        } catch (const ConfigError &error) {
            QCOMPARE(error.key(), key);
            QCOMPARE(error.value(), value);
            QVERIFY(error.userMessage().contains(path));
            QVERIFY(error.userMessage().contains(key + u'=' + value));
        }
    }

    // A file cut short (a line, a character of a Chinese text) or written in
    // either encoding is read as far as it goes: what is whole takes effect,
    // and a value the program cannot use is named as the learner can read it.
    void damagedAndForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");   // empty: read without an error
        QTest::addColumn<QString>("value"); // the value named, or auto_time read
        // The byte arrays are built from both encodings so the reader must recognise GBK and
        // UTF-8, with or without a byte-order mark, from the bytes themselves.
        QStringEncoder gbk("GBK");
        const QByteArray red = "[config]\nauto_time=45\nprogram_frame=";
        QTest::newRow("colour in words, utf-8") << red + u"红色"_s.toUtf8() << u"program_frame"_s << u"红色"_s;
        QTest::newRow("colour in words, gbk")
            << red + QByteArray(gbk.encode(u"红色"_s)) << u"program_frame"_s << u"红色"_s;
        // "红色" is six bytes in UTF-8, so left(4) keeps 红 and one stray byte of 色. In GBK it is
        // four bytes, so left(3) cuts the same way. In both cases the error names only the whole
        // character, "红".
        QTest::newRow("cut inside a utf-8 character")
            << red + u"红色"_s.toUtf8().left(4) << u"program_frame"_s << u"红"_s;
        QTest::newRow("cut inside a gbk character")
            << red + QByteArray(gbk.encode(u"红色"_s)).left(3) << u"program_frame"_s << u"红"_s;
        QTest::newRow("cut after the equals sign") << red << u"program_frame"_s << QString();
        // A final line with no equals sign, or an unclosed section header, is dropped, while the
        // complete auto_time=45 before it still takes effect.
        QTest::newRow("cut inside a key") << QByteArray("[config]\nauto_time=45\nprogram_fr") << QString()
                                          << u"45"_s;
        QTest::newRow("cut inside a section name")
            << QByteArray("[config]\nauto_time=45\n[ma") << QString() << u"45"_s;
        QTest::newRow("cut inside a value, crlf lines")
            << QByteArray("[config]\r\nbeep=1\r\nauto_time=4") << QString() << u"4"_s;
        QTest::newRow("gbk comment and an encoded address")
            << QByteArray(gbk.encode(u"; 学习程序的设置\n[main]\nnews_url=6A7676723832\n[config]\nauto_time=45\n"_s))
            << QString() << u"45"_s;
        QTest::newRow("utf-8 with mark, comment and an encoded address")
            << "\xEF\xBB\xBF" + u"; 学习程序的设置\n[main]\nnews_url=6A7676723832\n[config]\nauto_time=45\n"_s.toUtf8()
            << QString() << u"45"_s;
        // An empty file is not an error: auto_time takes its default of 30.
        QTest::newRow("empty file") << QByteArray() << QString() << u"30"_s;
    }
    void damagedAndForeignFiles()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = writtenIni(dir, ini);
        QVERIFY(!path.isEmpty());
        // Rows with an empty key must read cleanly: auto_time matches the row, the frame colour
        // keeps its blue default, and news_url is either the decoded address or "no". Rows with a
        // key must throw a ConfigError that names this path, that key and the value as far as it
        // was whole.
        try {
            const Settings s = readSettings(path, today);
            QVERIFY2(key.isEmpty(), "read without an error");
            QCOMPARE(s.auto_time, value);
            QCOMPARE(s.frameColor(), (Rgb{0, 0, 255}));
            QCOMPARE(s.news_url, ini.contains("news_url") ? u"http:0"_s : u"no"_s);
        } catch (const ConfigError &error) {
            QCOMPARE(error.key(), key);
            QCOMPARE(error.value(), value);
            QCOMPARE(error.file(), path);
            QVERIFY(error.userMessage().contains(path));
            QVERIFY(error.userMessage().contains(key + u'=' + value));
        }
    }
};

CORVASSE_TEST_CLASS(SettingsTest)
#include "tst_settings.moc"

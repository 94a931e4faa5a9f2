// The guide, help, course and demo panels driven through their named
// controls, with pages served by a web server on 127.0.0.1.

#include "content/course_section.h"
#include "content/demo_section.h"
#include "content/guide_section.h"
#include "shell/section.h"
#include "platform/database.h"
#include "support/app_fixture.h"
#include "support/http_server.h"
#include "support/test_main.h"
#include "ui/skin.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// A section with its panel, as the main window holds them; the panel goes
// first, as its buttons call into the section.
struct Opened
{
    std::unique_ptr<shell::Section> section;
    std::unique_ptr<QWidget> panel;

    // The Opened owns the panel the section returns; it is sized and shown so that geometry and
    // visibility checks see a laid-out window.
    Opened(std::unique_ptr<shell::Section> s) : section(std::move(s)), panel(section->panel())
    {
        panel->resize(1000, 700);
        panel->show();
    }
    ~Opened() { panel.reset(); }

    // A missing control is logged by name and returned as null, so a failing check can be traced
    // to the name asked for.
    template <typename T> T *find(const QString &name) const
    {
        T *found = panel->findChild<T *>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
};

// The page's title and body are both the given text, so loadedTitle can tell which page a view
// shows; missing folders are made first.
void writePage(const test::AppFixture &app, const QString &name, const QString &title)
{
    const QString path = QDir(app.bank.folder()).filePath(u"data/"_s + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((u"<html><head><meta charset=\"utf-8\"><title>"_s + title +
                    u"</title></head><body>"_s + title + u"</body></html>"_s)
                       .toUtf8());
}

// The file URL a panel should show for a name under data/.
QUrl dataUrl(const test::AppFixture &app, const QString &name)
{
    return QUrl::fromLocalFile(QDir(app.bank.folder()).filePath(u"data/"_s + name));
}

// A page body for the test server, with the title loadedTitle reads back.
QByteArray htmlTitled(const QString &title)
{
    return (u"<html><head><title>"_s + title + u"</title></head><body>x</body></html>"_s).toUtf8();
}

// Waits until the view (from the web module, known here by its properties
// and signals only) has loaded a page and gives its title.
QString loadedTitle(QWidget *view)
{
    // The signal is named as text because the view's class exists only in the web module; after 20
    // seconds a marker text is returned, which fails any comparison and shows why.
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    if (!loaded.wait(20000))
        return u"(no page loaded)"_s;
    return view->property("title").toString();
}

// The property that showUrl sets, read back without loading anything.
QUrl shownUrl(const QWidget *view)
{
    return view->property("url").toUrl();
}

// A playable sound of a tenth of a second (PCM WAV), made by the test.
void writeWav(const QString &path)
{
    // 8000 Hz for a tenth of a second gives 800 samples; at 16 bits each, data holds 1600 bytes of
    // silence.
    const int rate = 8000;
    const int samples = rate / 10;
    QByteArray data(samples * 2, '\0');
    QByteArray wav;
    // Writes a 32-bit value in little-endian order, as WAV headers require.
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](quint16 v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus 1600 data bytes, 1636
    // in all.
    u32(36 + quint32(data.size()));
    wav.append("WAVEfmt ");
    // A 16-byte fmt chunk: format 1 (PCM), one channel, 8000 samples a second.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // The byte rate is 8000 × 2 = 16000, with a block of 2 bytes and 16 bits a sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    wav.append(data);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
}

} // namespace

class ContentPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void guideButtonsAreRebuiltAndOpenTheirPages()
    {
        test::AppFixture app;
        app.openBank();
        test::HttpServer server;
        server.addPage(u"/news.htm"_s, htmlTitled(u"Remote news"_s));
        writePage(app, u"ks_dg.htm"_s, u"Guide home"_s);
        writePage(app, u"dg/quote.htm"_s, u"Quoted item"_s);
        writePage(app, u"dg/long.htm"_s, u"Long item"_s);
        const QString longName = u"一二三四五六七八九十甲乙丙丁戊"_s;
        // Four rows: a long local name, a name with a quote, a web item at the test server, and a
        // local item whose page was never written.
        app.ctx.db->exec(u"insert into ks_dg values (?, ?, 1), (?, ?, 1), (?, ?, 0), (?, ?, 1)"_s,
                         {longName, u"dg/long.htm"_s, u"It's 须知"_s, u"dg/quote.htm"_s,
                          u"在线动态"_s, server.url(u"/news.htm"_s).toString(), u"It"_s,
                          u"dg/missing.htm"_s});
        Opened guide(content::makeGuideSection(app.shell));
        QVERIFY(!guide.panel->findChild<QWidget *>(u"wb3"_s)); // made when first shown

        guide.section->open();
        guide.section->open(); // the old buttons are freed
        // Opening registers SpeedButton6 with the shell as the button last shown.
        QCOMPARE(app.shell.buttons.last(), u"SpeedButton6"_s);
        QList<QToolButton *> items;
        for (QToolButton *b : guide.panel->findChildren<QToolButton *>()) {
            if (b->objectName().startsWith(u"ks_dg"_s))
                items.append(b);
        }
        // Exactly four item buttons, ks_dg0 to ks_dg3 in row order, so the second open left none
        // of the first behind.
        QCOMPARE(items.size(), 4);
        auto *first = guide.find<QToolButton>(u"ks_dg0"_s);
        // The 15-character name is cut to a 25-cell caption; the full name stays in the tooltip.
        QCOMPARE(first->text(), u"一二三四五六七八九十甲乙 "_s);
        QCOMPARE(first->toolTip(), longName);
        // The list is 192 pixels wide; its buttons fit inside it.
        QCOMPARE(guide.find<QWidget>(u"gb55"_s)->width(), 192);
        // The first button sits 7 pixels in and 35 down, 176 wide, so its right edge at 182 stays
        // inside the list.
        QCOMPARE(first->geometry(), QRect(7, 35, 176, 35));
        QVERIFY(first->geometry().right() < guide.find<QWidget>(u"gb55_items"_s)->width());
        // Rows are 45 pixels apart from 35, so the fourth is at 170.
        QCOMPARE(guide.find<QToolButton>(u"ks_dg3"_s)->y(), 3 * 45 + 35);

        auto *wb3 = guide.find<QWidget>(u"wb3"_s);
        QVERIFY(wb3);
        // The first open shows the guide's home page, ks_dg.htm.
        QCOMPARE(loadedTitle(wb3), u"Guide home"_s);

        // Offline: local items open, the web item says why it does not.
        app.online.online = false;
        first->click();
        QCOMPARE(loadedTitle(wb3), u"Long item"_s);
        guide.find<QToolButton>(u"ks_dg1"_s)->click(); // a name with a quote
        QCOMPARE(loadedTitle(wb3), u"Quoted item"_s);
        guide.find<QToolButton>(u"ks_dg2"_s)->click();
        // The web item shows one message offline and leaves the view on the page it had.
        QCOMPARE(app.messages.shown.size(), 1);
        QCOMPARE(app.messages.shown[0].text,
                 u"当前计算机尚未联网中,无法进行即时显示相关信息...."_s);
        QCOMPARE(app.messages.shown[0].caption, u"信息提醒"_s);
        QCOMPARE(shownUrl(wb3), dataUrl(app, u"dg/quote.htm"_s));
        QVERIFY(app.shell.busyBox.isEmpty());

        // Online: the web page is loaded from the server.
        app.online.online = true;
        guide.find<QToolButton>(u"ks_dg2"_s)->click();
        QCOMPARE(loadedTitle(wb3), u"Remote news"_s);
        // The server saw exactly one request, for the web item's page.
        QCOMPARE(server.requests, QStringList{u"GET /news.htm"_s});

        // A row removed since the opening: nothing new, no navigation.
        app.ctx.db->exec(u"delete from ks_dg where ks_name=?"_s, {longName});
        // The click finds no row for the deleted name, so the view keeps the server page and no
        // message is added.
        first->click();
        QCOMPARE(shownUrl(wb3), server.url(u"/news.htm"_s));
        QCOMPARE(app.messages.shown.size(), 1);
    }

    void helpCentrePlacesTheUpgradeButtonBelowItsItems()
    {
        test::AppFixture app;
        app.openBank();
        test::HttpServer server;
        server.addPage(u"/help.htm"_s, htmlTitled(u"Web help"_s));
        writePage(app, u"help.htm"_s, u"Help home"_s);
        Opened help(content::makeHelpSection(app.shell));
        help.section->open();
        auto *upgrade = help.find<QToolButton>(u"SpeedButton45"_s);
        // With no help items, the upgrade button is the first in the column, 78 pixels down.
        QCOMPARE(upgrade->y(), 78);
        QCOMPARE(upgrade->text(), u"  手工升级题库"_s);
        QVERIFY(help.panel->findChild<QWidget *>(u"gb99"_s)->isAncestorOf(upgrade));
        upgrade->click(); // not a dead button: it says what is missing
        QCOMPARE(app.messages.shown.size(), 1);
        app.messages.shown.clear();

        app.ctx.db->exec(u"insert into ks_ad values (?, ?, 0), (?, ?, 1)"_s,
                         {u"网页帮助"_s, server.url(u"/help.htm"_s).toString(), u"It's 本地"_s,
                          u"help/h1.htm"_s});
        writePage(app, u"help/h1.htm"_s, u"Local help"_s);
        help.section->open();
        // Each help item pushes the buttons below it down by 45 pixels: two items give 168.
        QCOMPARE(upgrade->y(), 2 * 45 + 78);
        // Help captions start with three blanks; the button is 32 in, 123 down, 145 by 33.
        QCOMPARE(help.find<QToolButton>(u"help1"_s)->text(), u"   It's 本地"_s);
        QCOMPARE(help.find<QToolButton>(u"help1"_s)->geometry(), QRect(32, 45 + 33, 145, 33));
        auto *wb6 = help.find<QWidget>(u"wb6"_s);
        QCOMPARE(loadedTitle(wb6), u"Help home"_s);

        app.online.online = false; // help pages make no online test
        help.find<QToolButton>(u"help0"_s)->click();
        QCOMPARE(loadedTitle(wb6), u"Web help"_s);
        help.find<QToolButton>(u"help1"_s)->click();
        QCOMPARE(loadedTitle(wb6), u"Local help"_s);
        QVERIFY(app.messages.shown.isEmpty());
    }

    // The help centre names no other subsystem: the buttons below its items
    // are those the sections add, in the sections' order, each acting for
    // the help centre's panel.
    void helpCentreTakesTheButtonsOtherSectionsAdd()
    {
        test::AppFixture app;
        app.openBank();
        writePage(app, u"help.htm"_s, u"Help home"_s);
        {
            Opened help(content::makeHelpSection(app.shell));
            help.section->open();
            // The program's own sections add these buttons, in this order, each 45 pixels below
            // the last.
            const QStringList program{u"SpeedButton45"_s, u"checkRecords"_s, u"restoreRecords"_s,
                                      u"SpeedButton_import"_s, u"SpeedButton_export"_s};
            for (int n = 0; n < program.size(); ++n)
                QCOMPARE(help.find<QToolButton>(program[n])->y(), 78 + n * 45);
            QCOMPARE(help.find<QToolButton>(u"restoreRecords"_s)->toolTip(),
                     u"从自动备份中选择一个恢复学习记录"_s);
        }

        // Another program's sections: the column holds what they add.
        static QWidget *askedBy = nullptr;
        static int clicks = 0;
        struct Contributor final : shell::Section
        {
            QString button() const override { return {}; }
            QWidget *panel() const override { return nullptr; }
            void open() override {}
            std::vector<shell::HelpButton> helpButtons() override
            {
                return {{u"first"_s, u"第一"_s, u"提示"_s, [](QWidget *asking) {
                             askedBy = asking;
                             ++clicks;
                         }},
                        {u"second"_s, u"第二"_s, {}, [](QWidget *) {}}};
            }
        };
        // The factory is swapped so the next fixture's shell gets only Contributor, and it is
        // restored once the help section exists; the buttons still appear at open.
        const auto programSections = test::FakeShell::programSections;
        test::FakeShell::programSections = [](shell::ShellApi &) {
            shell::Sections sections;
            sections.push_back(std::make_unique<Contributor>());
            return sections;
        };
        test::AppFixture other;
        other.openBank();
        writePage(other, u"help.htm"_s, u"Help home"_s);
        other.ctx.db->exec(u"insert into ks_ad values (?, ?, 1)"_s, {u"本地"_s, u"help/h1.htm"_s});
        Opened help(content::makeHelpSection(other.shell));
        test::FakeShell::programSections = programSections;
        help.section->open();
        auto *first = help.find<QToolButton>(u"first"_s);
        auto *second = help.find<QToolButton>(u"second"_s);
        QVERIFY(first && second);
        // None of the program's own buttons appear for these sections.
        QVERIFY(!help.panel->findChild<QToolButton *>(u"SpeedButton45"_s));
        // The caption starts with two blanks; the accessible name and tooltip carry the plain
        // texts.
        QCOMPARE(first->text(), u"  第一"_s);
        QCOMPARE(first->accessibleName(), u"第一"_s);
        QCOMPARE(first->toolTip(), u"提示"_s);
        // Below the one help item at 78, the first added button sits at 123.
        QCOMPARE(first->geometry(), QRect(32, 45 + 78, 145, 33)); // below the one help item
        QCOMPARE(second->y(), 2 * 45 + 78);
        first->click();
        QCOMPARE(clicks, 1);
        // The callback receives the help centre's panel as the widget asking.
        QCOMPARE(askedBy, help.panel.get());
    }


    // the learner is told so, and the page shows once the module is back.
    void withoutTheWebModuleAPageSaysSo()
    {
        test::AppFixture app;
        app.openBank();
        writePage(app, u"help.htm"_s, u"Help home"_s);
        Opened help(content::makeHelpSection(app.shell));
        const QStringList paths = QCoreApplication::libraryPaths();
        // With no library paths the web module cannot be found, so making the view throws; guard
        // catches it and returns false, and the message carries the module's text.
        QCoreApplication::setLibraryPaths({});
        const bool opened = app.shell.guard([&] { help.section->open(); });
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(!opened);
        QCOMPARE(app.messages.shown.last().text, u"网页组件无法载入,本页不能显示。"_s);
        // Each makeView asks for the module again, so this open succeeds now the paths are back.
        help.section->open();
        QCOMPARE(loadedTitle(help.find<QWidget>(u"wb6"_s)), u"Help home"_s);
    }

    void questionFilesInAndOutOfTheHelpCentre()
    {
        test::AppFixture app;
        app.openBank();
        QTemporaryDir files;
        const QString in = files.filePath(u"新题.csv"_s);
        QFile csv(in);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The two rows differ only in stem and answer; the one answering C is the row counted as a
        // problem.
        csv.write("course,chapter,kind,type,stem,a,b,c,d,e,f,answer,explanation,score\n"
                  "计算机,第一章,练习,单选,好题,甲,乙,,,,,A,,0.5\n"
                  "计算机,第一章,练习,单选,坏题,甲,乙,,,,,C,,0.5\n");
        csv.close();
        Opened help(content::makeHelpSection(app.shell));
        help.section->open();
        QCOMPARE(help.find<QToolButton>(u"SpeedButton_import"_s)->y(), 78 + 3 * 45); // after the update and the safety net

        QString target = in;
        QString summary;
        int problems = -1;
        bool goAtFirst = true;
        QString previewed, encoding;
        // Every modal dialog passes through here: the file chooser gets the target selected and
        // accepted, and the import dialog is read before skip-bad is ticked and import is clicked.
        app.messages.onDialog = [&](QDialog &dialog) {
            if (auto *chooser = qobject_cast<QFileDialog *>(&dialog)) {
                chooser->selectFile(target);
                dialog.accept(); // the file dialog's own accept, through its base
                return dialog.result();
            }
            summary = dialog.findChild<QLabel *>(u"importSummary"_s)->text();
            problems = dialog.findChild<QTableWidget *>(u"importProblems"_s)->rowCount();
            goAtFirst = dialog.findChild<QPushButton *>(u"importGo"_s)->isEnabled();
            const auto *first = dialog.findChild<QTableWidget *>(u"importPreviewRows"_s);
            // The preview holds one row, whose fourth column is the stem as read from the file.
            previewed = first->rowCount() == 1 ? first->item(0, 3)->text() : QString();
            encoding = dialog.findChild<QLabel *>(u"importEncoding"_s)->text();
            dialog.findChild<QCheckBox *>(u"importSkipBad"_s)->setChecked(true);
            dialog.findChild<QPushButton *>(u"importGo"_s)->click();
            return dialog.result();
        };
        help.find<QToolButton>(u"SpeedButton_import"_s)->click();
        QCOMPARE(problems, 1);
        QVERIFY(summary.contains(u"1 行有错误"_s));
        QVERIFY(!goAtFirst); // bad rows are left out only when the learner says so
        QCOMPARE(previewed, u"好题"_s); // the text as read, before importing
        QVERIFY(encoding.contains(u"UTF-8"_s));
        QVERIFY(app.messages.shown.last().text.startsWith(u"导入完成"_s));
        // Only the good row was imported.
        QCOMPARE(app.ctx.db->scalar(u"select count(*) from ex_page_id"_s).toInt(), 1);

        // The same handler now picks the export file for the chooser.
        target = files.filePath(u"导出.json"_s);
        help.find<QToolButton>(u"SpeedButton_export"_s)->click();
        QFile out(target);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(out.readAll()).contains(u"好题"_s));
    }

    // 导出问题报告: nothing to write says so; the reports go to the file
    // named, CSV for spreadsheets.
    void problemReportsOutOfTheHelpCentre()
    {
        test::AppFixture app;
        app.openBank();
        Opened help(content::makeHelpSection(app.shell));
        help.section->open();
        int dialogs = 0;
        QTemporaryDir files;
        const QString target = files.filePath(u"问题报告.csv"_s);
        app.messages.onDialog = [&](QDialog &dialog) {
            ++dialogs;
            auto *chooser = qobject_cast<QFileDialog *>(&dialog);
            chooser->selectFile(target);
            dialog.accept();
            return dialog.result();
        };
        help.find<QToolButton>(u"SpeedButton_reports"_s)->click();
        // With no reports the file chooser never opens; a message says so.
        QCOMPARE(dialogs, 0);
        QCOMPARE(app.messages.shown.last().text, u"还没有报告过题目的问题。"_s);

        // The comment starts with @, the kind of text a spreadsheet could take as a formula.
        app.ctx.db->exec(u"insert into question_report (p_id, reason, comment, bank_date, made) values"
                         " ('q1', '错别字', '@SUM(A1)', '2026-01-01', '2026-03-14 12:00:00')"_s);
        help.find<QToolButton>(u"SpeedButton_reports"_s)->click();
        QCOMPARE(dialogs, 1);
        QFile out(target);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray written = out.readAll();
        // The file starts with the UTF-8 byte order mark.
        QVERIFY(written.startsWith("\xEF\xBB\xBF"));
        // The comment is written with a leading apostrophe, so a spreadsheet reads it as text.
        QVERIFY(QString::fromUtf8(written).contains(u"q1,,,,,,错别字,'@SUM(A1),2026-01-01"_s));
        QVERIFY(app.messages.shown.last().text.startsWith(u"1 条问题报告已导出"_s));
    }

    void coursesNeedTheNetwork()
    {
        test::AppFixture app;
        app.openBank();
        app.bank.addCourse(u"M1"_s, u"课程"_s);
        app.online.online = false;
        Opened courses(content::makeCourseSection(app.shell));
        courses.section->open();
        // Offline, opening courses shows only this message.
        QCOMPARE(app.messages.texts(),
                 QStringList{u"当前未联网,请先确定可以联网后再重新偿试....."_s});
        QCOMPARE(app.messages.shown[0].caption, u"网络连接问题"_s);
        // No button is registered, since the panel is not shown.
        QVERIFY(app.shell.buttons.isEmpty()); // the panel is not shown
    }

    void courseTreePackagesAndLessons()
    {
        test::AppFixture app;
        app.openBank();
        test::HttpServer server;
        server.addPage(u"/lesson.htm"_s, htmlTitled(u"Web lesson"_s));
        writePage(app, u"ks_jy.htm"_s, u"Lecture home"_s);
        writePage(app, u"jy/C1.htm"_s, u"Chapter one"_s);
        // A playable sound beside a file of 4096 'x' bytes that no decoder can read.
        writeWav(QDir(app.bank.folder()).filePath(u"data/media/tone.wav"_s));
        QFile bad(QDir(app.bank.folder()).filePath(u"data/media/bad.ogg"_s));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'x'));
        bad.close();

        app.bank.addCourse(u"M1"_s, u"计算机基础"_s);
        app.bank.addCourse(u"M2"_s, u"网络"_s);
        // M1 offers only notes and M2 only audio, so switching courses flips both buttons.
        app.ctx.db->exec(u"update ma_id set m_speaker='0', m_down=? where m_id='M1'"_s,
                         {u"http://127.0.0.1:9/notes.zip"_s});
        app.ctx.db->exec(u"update ma_id set m_speaker=?, m_down='0' where m_id='M2'"_s,
                         {u"http://127.0.0.1:9/audio.zip"_s});
        app.bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        app.bank.addChapter(u"C2"_s, u"第二章"_s, u"M1"_s);
        app.bank.addChapter(u"D1"_s, u"网络一章"_s, u"M2"_s);
        const auto lesson = [&](const QString &cId, const QString &name, const QString &speaker,
                                const QString &url, bool file) {
            app.ctx.db->exec(u"insert into ks_net values (?, ?, ?, ?, ?)"_s,
                             {cId, name, speaker, url, file});
        };
        lesson(u"C1"_s, u"1.1 无媒体"_s, u"0"_s, u"0"_s, false);
        lesson(u"C1"_s, u"1.2 本地讲义"_s, u"media/tone.wav"_s, u"jy/C1.htm"_s, true);
        lesson(u"C1"_s, u"1.3 坏媒体"_s, u"media/bad.ogg"_s,
               server.url(u"/lesson.htm"_s).toString(), false);
        lesson(u"D1"_s, u"网络课"_s, u"0"_s, u"0"_s, false);

        app.addPictures({u"bg23.bmp"_s, u"bg16.bmp"_s});
        Opened courses(content::makeCourseSection(app.shell));
        courses.section->open();
        // The course ids are kept in the shared state in list order.
        QCOMPARE(app.ctx.state.course_ids, (QStringList{u"M1"_s, u"M2"_s}));
        // The strip and the course list show their pictures.
        QVERIFY(courses.find<ui::PictureBand>(u"Image13"_s)->hasPicture());
        QVERIFY(courses.find<ui::PictureBand>(u"Image8"_s)->hasPicture());
        auto *list = courses.find<QComboBox>(u"ComboBox3"_s);
        QCOMPARE(list->count(), 2);
        auto *audio = courses.find<QToolButton>(u"SpeedButton50"_s);
        auto *notes = courses.find<QToolButton>(u"SpeedButton51"_s);
        QVERIFY(!audio->isEnabled());
        QVERIFY(notes->isEnabled());
        QCOMPARE(notes->toolTip(), u"下载所有计算机基础讲义打包文件"_s);
        notes->click();
        // The package address goes to the launcher; the panel downloads nothing itself.
        QCOMPARE(app.launcher.opened, QStringList{u"http://127.0.0.1:9/notes.zip"_s});

        auto *tv = courses.find<QTreeWidget>(u"tv"_s);
        QCOMPARE(tv->topLevelItemCount(), 2);
        QTreeWidgetItem *chapter = tv->topLevelItem(0);
        // The first chapter lists its three lessons, expanded.
        QCOMPARE(chapter->childCount(), 3);
        QVERIFY(chapter->isExpanded());
        QCOMPARE(tv->topLevelItem(1)->childCount(), 0); // a childless chapter
        // An empty chapter shows no expand indicator.
        QCOMPARE(tv->topLevelItem(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
        auto *wb4 = courses.find<QWidget>(u"wb4"_s);
        QCOMPARE(loadedTitle(wb4), u"Lecture home"_s);
        auto *player = courses.find<QWidget>(u"Panel19"_s);

        // A chapter opens nothing.
        const QUrl before = shownUrl(wb4);
        // Emitting the signal stands for a click on the item.
        emit tv->itemClicked(tv->topLevelItem(1), 0);
        QCOMPARE(shownUrl(wb4), before);

        // A lesson with a sound and a local page, offline.
        app.online.online = false;
        emit tv->itemClicked(chapter->child(1), 0);
        QVERIFY(player->isVisible());
        auto *mp2 = courses.find<QMediaPlayer>(u"mp2"_s);
        QVERIFY(mp2);
        QCOMPARE(mp2->source(), dataUrl(app, u"media/tone.wav"_s));
        QCOMPARE(mp2->playbackState(), QMediaPlayer::PlayingState);
        QCOMPARE(loadedTitle(wb4), u"Chapter one"_s);

        // Another course stops the player and rebuilds the tree.
        list->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so it
        // is emitted here.
        emit list->activated(1);
        QCOMPARE(mp2->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(tv->topLevelItemCount(), 1);
        QCOMPARE(tv->topLevelItem(0)->child(0)->text(0), u"网络课"_s);
        QVERIFY(audio->isEnabled());
        QVERIFY(!notes->isEnabled());
        QCOMPARE(audio->toolTip(), u"下载所有网络音视频文件"_s);

        // Neither media nor page: the player is hidden, the default page shown.
        emit tv->itemClicked(tv->topLevelItem(0)->child(0), 0);
        QVERIFY(!player->isVisible());
        QCOMPARE(shownUrl(wb4), dataUrl(app, u"ks_jy.htm"_s));

        // A source the player cannot play: the message, and still its page.
        list->setCurrentIndex(0);
        emit list->activated(0);
        // The spy is set before the click, so an error raised during it is not missed.
        QSignalSpy failed(mp2, &QMediaPlayer::errorOccurred);
        emit tv->itemClicked(tv->topLevelItem(0)->child(2), 0);
        QCOMPARE(loadedTitle(wb4), u"Web lesson"_s);
        // The message may come before or after the page loads; the wait is needed only when it has
        // not come yet.
        if (!app.messages.texts().contains(u"当前格式无法播放..."_s))
            QVERIFY(failed.wait(20000));
        QCOMPARE(app.messages.shown.last().text, u"当前格式无法播放..."_s);
        QCOMPARE(app.messages.shown.last().caption, u"媒体格式错误"_s);

        // Leaving the panel silences the player.
        emit tv->itemClicked(tv->topLevelItem(0)->child(1), 0);
        QCOMPARE(mp2->playbackState(), QMediaPlayer::PlayingState);
        courses.section->leave();
        QCOMPARE(mp2->playbackState(), QMediaPlayer::StoppedState);

        // Without the media module (a damaged installation) a lesson's page
        // still shows, and the learner is told why nothing plays.
        Opened again(content::makeCourseSection(app.shell));
        app.online.online = true;
        again.section->open();
        QCOMPARE(loadedTitle(again.find<QWidget>(u"wb4"_s)), u"Lecture home"_s);
        const QStringList paths = QCoreApplication::libraryPaths();
        // Emptying the paths keeps the media module from loading during the click.
        QCoreApplication::setLibraryPaths({});
        auto *lessons = again.find<QTreeWidget>(u"tv"_s);
        emit lessons->itemClicked(lessons->topLevelItem(0)->child(1), 0);
        QCoreApplication::setLibraryPaths(paths);
        QCOMPARE(app.messages.shown.last().text, u"媒体播放组件无法载入,不能播放。"_s);
        QCOMPARE(loadedTitle(again.find<QWidget>(u"wb4"_s)), u"Chapter one"_s);
        // Without the module the player stays hidden.
        QVERIFY(!again.find<QWidget>(u"Panel19"_s)->isVisible());
    }

    void noCourseEndsTheProgram()
    {
        test::AppFixture app;
        app.openBank();
        Opened courses(content::makeCourseSection(app.shell));
        courses.section->open();
        // With no course in the bank, opening shows this message and nothing else.
        QCOMPARE(app.messages.texts(),
                 QStringList{u"当前课程记录为零,无法进行讲义开列,即将退出...."_s});
        QCOMPARE(app.messages.shown[0].caption, u"错误信息"_s);
    }

    void demoButtonsPlayTheVideosThatAreThere()
    {
        test::AppFixture app;
        app.openBank();
        Opened demo(content::makeDemoSection(app.shell));
        demo.section->open();
        auto *install = demo.find<QToolButton>(u"SpeedButton47"_s);
        auto *use = demo.find<QToolButton>(u"SpeedButton49"_s);
        // With no videos under data/mpg the button is off, and its tooltip says why.
        QVERIFY(!install->isEnabled());
        QCOMPARE(install->toolTip(), u"本机没有安装演示视频"_s);

        writeWav(QDir(app.bank.folder()).filePath(u"data/mpg/1.wav"_s));
        // Opening again checks the files anew: video 1 now exists, while the other button's video
        // is still absent.
        demo.section->open();
        QVERIFY(install->isEnabled());
        QVERIFY(!use->isEnabled());
        install->click();
        auto *mp1 = demo.find<QMediaPlayer>(u"mp1"_s);
        QVERIFY(mp1);
        QCOMPARE(mp1->source(), dataUrl(app, u"mpg/1.wav"_s));
        QCOMPARE(mp1->playbackState(), QMediaPlayer::PlayingState);
        demo.section->leave();
        // Leaving the panel stops the demo player too.
        QCOMPARE(mp1->playbackState(), QMediaPlayer::StoppedState);
    }
};

CORVASSE_TEST_CLASS(ContentPanelsTest)
#include "tst_content_panels.moc"

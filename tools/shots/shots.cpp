// Screenshots of the windows, for looking at the program as a learner sees it:
//
//   corvasse-shots PROGRAM_FOLDER OUT_FOLDER [maximised] [--size=125] [--look=dark]
//
// Opens the main window on a copy of the program folder's bank and settings (offline,
// no login), then grabs the splash, every panel (the practice panel also with
// the sets from the records), the busy boxes and the two login windows into
// OUT_FOLDER as PNG files; last the update check (against
// an update list in a file: folder) with its question, and the notice pop-up
// rising at the lower right corner of the screen; then the updater's window in
// each of its steps. The learning-progress shots want a bank with history,
// such as the demo bank with sample_history.sql; so do the study plan's (its
// grid, wrong-answer book and its print preview, exam tab and plan), and the
// welcome card on the first shot.

#include "platform/asking_window.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/display_qt.h"
#include "platform/http_client.h"
#include "platform/launcher.h"
#include "platform/message_box_qt.h"
#include "platform/online_test.h"
#include "online/online_services.h"
#include "online/tad_page.h"
#include "online/updater_window.h"
#include "platform/instance_lock.h"
#include "shell/app_context.h"
#include "shell/tedu_main.h"
#include "shell/tflash.h"
#include "plan/plan_card.h"
#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "exam/calculator_dialog.h"
#include "exam/tex_page.h"
#include "users/tm_config.h"
#include "users/tuser_lo.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QDir>
#include <QFileDialog>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QScreen>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {
// Offline, except where the tour needs the network-course panel.
class Switchable final : public platform::OnlineTest
{
public:
    bool isOnline() const override { return online; }
    bool online = false;
};

// Opens nothing: the tour never starts a browser.
void settle();

// Answers every question with Yes and shows nothing, so the tour runs alone.
// A modal window goes to onDialog when it is set. When told a shot's name,
// the next message, question or modal window is shown, grabbed into that
// shot, and answered No (a window: closed).
class YesToAll final : public platform::MessageBoxes
{
public:
    std::function<int(QDialog &)> onDialog;
    QString out;
    QString shot;

protected:
    void showMessage(const QString &text, const QString &caption, Icon) override
    {
        grabBox(text, caption, QMessageBox::Ok);
    }
    bool askQuestion(const QString &text, const QString &caption) override
    {
        return !grabBox(text, caption, QMessageBox::Yes | QMessageBox::No);
    }
    int runDialog(QDialog &dialog) override
    {
        if (onDialog)
            return onDialog(dialog);
        if (shot.isEmpty())
            return QDialog::Accepted;
        dialog.show();
        settle();
        dialog.grab().save(QDir(out).filePath(std::exchange(shot, QString()) + u".png"_s));
        dialog.hide();
        return 0;
    }

private:
    // True when a shot was taken.
    bool grabBox(const QString &text, const QString &caption, QMessageBox::StandardButtons buttons)
    {
        if (shot.isEmpty())
            return false;
        QMessageBox box(QMessageBox::Information, caption, text, buttons);
        box.show();
        settle();
        box.grab().save(QDir(out).filePath(std::exchange(shot, QString()) + u".png"_s));
        return true;
    }
};

// Starts nothing: the tour only looks.
class NoLaunch final : public platform::Launcher
{
public:
    bool openAddress(const QString &) override { return true; }
    bool startProgram(const QString &, const QStringList &) override { return true; }
};

// The view row of the practice window whose question id or type matches.
int findRow(practice::Tch_page &page, const QString &column, const QString &value)
{
    for (int row = 0; row < page.session().rowCount(); ++row) {
        if (page.session().field(row, column).toString() == value)
            return row;
    }
    return 0;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Lets a web view finish loading its page (or gives up after a while).
void waitLoaded(QWidget *view)
{
    if (!view)
        return;
    QEventLoop loop;
    QObject::connect(view, SIGNAL(loadFinished(bool)), &loop, SLOT(quit()));
    QTimer::singleShot(8000, &loop, &QEventLoop::quit);
    loop.exec();
    QTimer::singleShot(500, &loop, &QEventLoop::quit); // and paint it
    loop.exec();
}

void save(QWidget *widget, const QString &out, const QString &name)
{
    settle();
    widget->grab().save(QDir(out).filePath(name + u".png"_s));
}

// The print preview that 打印 of button opened in window, as the learner
// first sees it, then closed.
void savePreview(QWidget &window, const QString &button, const QString &out, const QString &name)
{
    window.findChild<QToolButton *>(button)->click();
    if (auto *preview = window.findChild<QDialog *>(u"printPreview"_s)) {
        QApplication::processEvents();
        save(preview, out, name);
        preview->close();
        preview->deleteLater();
    }
}

// The window a click was to open: the tour ends saying so when it did not.
template <typename Window> Window *opened(Window *window, const char *what)
{
    if (!window) {
        std::fprintf(stderr, "corvasse-shots: the %s did not open\n", what);
        std::exit(1);
    }
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    // --size=125 and --look=dark take the shots at that interface size and
    // in that look, as the program starts with them.
    int size = 100;
    ui::Look look = ui::Look::Standard;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(u"--size="_s))
            size = ui::interfaceSizeOf(arg.mid(7)).value_or(size);
        else if (arg.startsWith(u"--look="_s))
            look = ui::lookOfKey(arg.mid(7)).value_or(look);
    }
    ui::setInterfaceSize(size);
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(CORVASSE_MODULE_DIR));
    ui::installStyle(look);
    // Each message belongs to the window that asks it, as in the program.
    platform::installAskingWindow();
    // Standard buttons in Chinese, as the program shows them.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QStringList args = QApplication::arguments();
    args.removeIf([](const QString &arg) { return arg.startsWith(u"--"_s); });
    if (args.size() < 3)
        return 2;
    const QString folder = args[1];
    const QString out = args[2];
    const bool maximised = args.value(3) == u"maximised"_s;
    QDir().mkpath(out);

    YesToAll messages;
    messages.out = out;
    platform::SystemClock clock;
    Switchable online;
    shell::AppContext ctx;
    platform::QtDisplay display;
    NoLaunch launcher;
    platform::HttpClient http;
    // The tour answers, sits exams and leaves one unfinished. It does so in
    // a copy of the folder's bank and main.ini made anew each run, so that
    // the folder stays as it was and the tour can run on it again.
    QTemporaryDir own;
    const store::Locations files =
        store::Locations::perUser(folder, {own.filePath(u"data"_s), own.filePath(u"config"_s)});
    if (!own.isValid() || !files.prepare().isEmpty()) {
        std::fputs("corvasse-shots: could not copy the bank\n", stderr);
        return 1;
    }
    ctx.services = {&messages, &clock, &online, &display, files, &launcher, &http};
    ctx.settings.program_frame = u"$8C4E1F"_s;
    ctx.settings.static_bar_color = u"$8C4E1F"_s;

    shell::Tflash splash{ui::Skin(folder)};
    splash.show();
    save(&splash, out, u"splash"_s);

    shell::Tedu_main window(ctx);
    window.setSplash(&splash);
    if (!window.startUp())
        return 1;
    window.show();
    if (maximised) // without a window manager, as under Xvfb, fill the screen by hand
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    save(&window, out, u"main"_s);

    for (const QString &button : {u"SpeedButton2"_s, u"SpeedButton5"_s, u"SpeedButton4"_s, u"SpeedButton6"_s, u"SpeedButton9"_s,
                                  u"SpeedButton7"_s}) {
        window.findChild<QToolButton *>(button)->click();
        save(&window, out, window.currentPanel());
    }
    // Learning progress over the bank's history: the curve with depth and
    // flat, and the grid with a page selected.
    window.findChild<QToolButton *>(u"SpeedButton9"_s)->click();
    save(&window, out, u"Panel8-curve-3d"_s);
    auto *threeD = window.findChild<QCheckBox *>(u"CheckBox3"_s);
    threeD->setChecked(false);
    save(&window, out, u"Panel8-curve-flat"_s);
    threeD->setChecked(true);
    window.findChild<QToolButton *>(u"SpeedButton19"_s)->click();
    window.findChild<QTableView *>(u"DBGrid1"_s)->selectRow(3);
    save(&window, out, u"Panel8-grid"_s);
    savePreview(window, u"SpeedButton_print"_s, out, u"Panel8-progress-print"_s);
    messages.shot = u"distractors-window"_s;
    window.findChild<QToolButton *>(u"SpeedButton_distractors"_s)->click();
    // The study plan: the mastery grid, the wrong-answer book, the exam tab
    // before and after an exam date 45 days ahead is set.
    window.findChild<QToolButton *>(u"SpeedButton10"_s)->click();
    save(&window, out, u"PlanPanel-grid"_s);
    auto *planTabs = window.findChild<QTabWidget *>(u"planTabs"_s);
    planTabs->setCurrentIndex(1);
    save(&window, out, u"PlanPanel-book"_s);
    // The book's print preview (打印), as the learner first sees it.
    window.findChild<QToolButton *>(u"wrongPrint"_s)->click();
    if (auto *preview = window.findChild<QDialog *>(u"printPreview"_s)) {
        QApplication::processEvents();
        save(preview, out, u"PlanPanel-book-print"_s);
        preview->close();
    }
    planTabs->setCurrentIndex(2);
    save(&window, out, u"PlanPanel-exam"_s);
    window.findChild<QDateEdit *>(u"examDate"_s)->setDate(QDate::currentDate().addDays(45));
    window.findChild<QToolButton *>(u"savePlan"_s)->click();
    save(&window, out, u"PlanPanel-plan"_s);
    planTabs->setCurrentIndex(0);
    window.findChild<plan::PlanCard *>()->refresh();
    save(window.panel(u"Panel2"_s), out, u"Panel2-card-planned"_s);
    // The content panels with a page open: a guide item, the help centre,
    // and a course lesson playing its video beside its lecture page.
    window.findChild<QToolButton *>(u"SpeedButton6"_s)->click();
    window.findChild<QToolButton *>(u"ks_dg1"_s)->click();
    waitLoaded(window.findChild<QWidget *>(u"wb3"_s));
    save(&window, out, u"Panel10-page"_s);
    window.findChild<QToolButton *>(u"SpeedButton7"_s)->click();
    waitLoaded(window.findChild<QWidget *>(u"wb6"_s));
    save(&window, out, u"Panel13-page"_s);
    // The records check on a bank with a result that lost its rows (the
    // offer of the backup declined), and the list of backups.
    ctx.db->exec(u"insert into page_total (page_id) values ('20250101080000')"_s);
    messages.shot = u"check-result"_s;
    window.findChild<QToolButton *>(u"checkRecords"_s)->click();
    ctx.db->exec(u"delete from page_total where page_id='20250101080000'"_s);
    messages.shot = u"check-sound"_s;
    window.findChild<QToolButton *>(u"checkRecords"_s)->click();
    messages.shot = u"restore-list"_s;
    window.findChild<QToolButton *>(u"restoreRecords"_s)->click();
    online.online = true;
    window.findChild<QToolButton *>(u"SpeedButton5"_s)->click();
    waitLoaded(window.findChild<QWidget *>(u"wb4"_s));
    save(&window, out, u"Panel11-tree"_s);
    if (auto *tv = window.findChild<QTreeWidget *>(u"tv"_s)) {
        const QList<QTreeWidgetItem *> lessons = tv->findItems(u"2.2"_s, Qt::MatchStartsWith | Qt::MatchRecursive);
        if (!lessons.isEmpty()) {
            tv->setCurrentItem(lessons.first());
            emit tv->itemClicked(lessons.first(), 0);
            waitLoaded(window.findChild<QWidget *>(u"wb4"_s));
            QEventLoop loop; // a second of the video
            QTimer::singleShot(1200, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    save(&window, out, u"Panel11-lesson"_s);
    online.online = false;
    window.findChild<QToolButton *>(u"SpeedButton2"_s)->click();

    window.showBusyBox(u"Panel7"_s);
    save(&window, out, u"busy"_s);
    window.hideBusyBoxes();

    // A chapter practice: the panel with a chapter chosen, the window on a
    // true/false, a single-choice and a long multiple-choice question, the
    // chooser, and the results box.
    window.findChild<QToolButton *>(u"SpeedButton3"_s)->click();
    window.findChild<QToolButton *>(u"sC0103"_s)->click();
    window.findChild<QCheckBox *>(u"CheckBox2"_s)->setChecked(false);
    save(&window, out, u"Panel6-chapter"_s);
    window.findChild<QPushButton *>(u"sd1"_s)->click();
    auto *page = opened(window.findChild<practice::Tch_page *>(), "practice window");
    if (maximised)
        page->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    else
        page->resize(1024, 768);
    auto *grid = page->findChild<QTableWidget *>(u"DBGrid1"_s);
    const struct
    {
        const char16_t *column;
        const char16_t *value;
        const char16_t *shot;
    } questions[] = {{u"p_type", u"3", u"practice-judge"},
                     {u"p_type", u"1", u"practice-single"},
                     {u"c_p_id", u"QC0103004", u"practice-multiple"}};
    for (const auto &q : questions) {
        page->findChild<QToolButton *>(u"SpeedButton10"_s)->click();
        grid->setCurrentCell(findRow(*page, QString::fromUtf16(q.column), QString::fromUtf16(q.value)), 0);
        if (QString::fromUtf16(q.shot) == u"practice-multiple"_s) {
            save(page, out, u"practice-chooser"_s);
            page->findChild<QCheckBox *>(u"db1"_s)->click();
            page->findChild<QToolButton *>(u"SpeedButton6"_s)->click();
        }
        page->findChild<QToolButton *>(u"SpeedButton11"_s)->click();
        save(page, out, QString::fromUtf16(q.shot));
    }
    // The learner's layer on the multiple-choice question: the note's editor
    // with a note, the note under the analysis, the report box.
    messages.onDialog = [&out](QDialog &dialog) {
        dialog.findChild<QPlainTextEdit *>(u"noteEdit"_s)
            ->setPlainText(u"多选题要把每个选项都看一遍:这题漏选过一次,也错选过一次。"_s);
        dialog.show();
        settle();
        dialog.grab().save(QDir(out).filePath(u"note-dialog.png"_s));
        dialog.hide();
        return int(QDialog::Accepted);
    };
    page->findChild<QToolButton *>(u"Button_note"_s)->click();
    messages.onDialog = nullptr;
    save(page, out, u"practice-note"_s);
    messages.shot = u"report-dialog"_s;
    page->findChild<QToolButton *>(u"Button_report"_s)->click();
    page->findChild<QToolButton *>(u"SpeedButton5"_s)->click();
    save(&window, out, u"Panel6-results"_s);
    messages.shot = u"notes-window"_s;
    window.findChild<QToolButton *>(u"SpeedButton_notes"_s)->click();

    // The sets from the learner's records: the period options, the wrong
    // answers of all periods, the search box with a text, and the starred set.
    window.findChild<QToolButton *>(u"SpeedButton23"_s)->click();
    save(&window, out, u"Panel6-wrong-options"_s);
    window.findChild<QRadioButton *>(u"RadioButton4"_s)->setChecked(true);
    window.findChild<QToolButton *>(u"SpeedButton52"_s)->click();
    save(&window, out, u"Panel6-wrong-set"_s);
    window.findChild<QPushButton *>(u"SpeedButton24"_s)->click();
    auto *setPage = window.findChild<practice::PracticePanel *>()->practiceWindow();
    if (maximised)
        setPage->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    else
        setPage->resize(1024, 768);
    setPage->findChild<QToolButton *>(u"SpeedButton9"_s)->click();
    save(setPage, out, u"practice-wrong-set"_s);
    setPage->findChild<QToolButton *>(u"SpeedButton5"_s)->click();
    window.findChild<QToolButton *>(u"SpeedButton22"_s)->click();
    window.findChild<QLineEdit *>(u"Edit12"_s)->setText(u"计算机"_s);
    save(&window, out, u"Panel6-search"_s);
    window.findChild<QToolButton *>(u"SpeedButton31"_s)->click();
    save(&window, out, u"Panel6-search-set"_s);
    window.findChild<QToolButton *>(u"SpeedButton21"_s)->click();
    save(&window, out, u"Panel6-starred-set"_s);

    // A fixed-paper exam: the panel with a paper chosen, the window on each
    // type of question, with the answer panel, the question list, the
    // candidate box and the calculator, then the results box.
    window.findChild<QToolButton *>(u"SpeedButton4"_s)->click();
    window.findChild<QToolButton *>(u"tE0101"_s)->click();
    save(&window, out, u"Panel9-paper"_s);
    savePreview(window, u"ButtonPrintPaper"_s, out, u"Panel9-paper-print"_s);
    window.findChild<QToolButton *>(u"SpeedButton32"_s)->click();
    auto *examWindow = opened(window.findChild<exam::Tex_page *>(), "exam window");
    if (maximised)
        examWindow->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    else
        examWindow->setGeometry(0, 0, 1024, 768);
    auto examClick = [examWindow](const QString &name) {
        examWindow->findChild<QAbstractButton *>(name)->click();
    };
    auto *examGrid = examWindow->findChild<QTableWidget *>(u"DBGrid1"_s);
    examClick(u"cb3"_s);
    save(examWindow, out, u"exam-single"_s);
    examClick(u"Button5"_s);
    examGrid->setCurrentCell(10, 0);
    examClick(u"SpeedButton1"_s);
    examClick(u"cb3"_s);
    examClick(u"cb5"_s);
    examClick(u"RadioButton2"_s);
    save(examWindow, out, u"exam-multiple-answer"_s);
    examClick(u"Button5"_s);
    examGrid->setCurrentCell(18, 0);
    save(examWindow, out, u"exam-list"_s);
    examClick(u"SpeedButton1"_s);
    examClick(u"cb2"_s);
    save(examWindow, out, u"exam-judge"_s);
    examClick(u"SpeedButton2"_s);
    save(examWindow, out, u"exam-candidate"_s);
    examClick(u"Button8"_s);
    examClick(u"Button3"_s);
    auto *calculator = examWindow->findChild<exam::CalculatorDialog *>();
    for (const QChar key : u"12*3="_s)
        calculator->press(key);
    save(calculator, out, u"exam-calculator"_s);
    // Another start while the exam runs asks first (answered No: it goes on).
    messages.shot = u"exam-keep-question"_s;
    window.findChild<QToolButton *>(u"SpeedButton32"_s)->click();
    calculator->close();
    // 没把握 on the question shown; then the countdown down to its
    // 10-minute warning, with the pace line.
    examClick(u"unsureBox"_s);
    for (int tick = 0; tick < 110 * 60; ++tick)
        examWindow->on_Timer1_timeout();
    save(examWindow, out, u"exam-warning-pace"_s);
    // 交卷: first the list of the questions not answered or marked.
    messages.shot = u"exam-submit-list"_s;
    examClick(u"Button1"_s);
    save(&window, out, u"Panel9-results"_s);
    savePreview(window, u"ButtonPrintExamReport"_s, out, u"Panel9-results-print"_s);

    // An exam whose window ends without 交卷 or 取消, as a crash ends it,
    // is offered again when the exam panel opens.
    window.findChild<QToolButton *>(u"SpeedButton32"_s)->click();
    auto *interrupted = opened(window.findChild<exam::Tex_page *>(), "exam window");
    interrupted->findChild<QAbstractButton *>(u"cb2"_s)->click();
    interrupted->findChild<QAbstractButton *>(u"Button6"_s)->click();
    delete interrupted;
    messages.shot = u"resume-offer"_s;
    window.findChild<QToolButton *>(u"SpeedButton4"_s)->click();

    users::Tuser_lo login(window, &window);
    login.setTitle(ctx.state.app_title);
    login.show();
    save(&login, out, u"Tuser_lo"_s);
    login.hide();

    auto *config = new users::Tm_config(window, &window);
    config->show();
    save(config, out, u"Tm_config"_s);
    config->close();

    // Importing a question file: the preview with a bad row reported.
    QTemporaryDir importFolder;
    const QString importFile = QDir(importFolder.path()).filePath(u"新题.csv"_s);
    QFile questionFile(importFile);
    if (questionFile.open(QIODevice::WriteOnly))
        questionFile.write("course,chapter,kind,type,stem,a,b,c,d,e,f,answer,explanation,score\n"
                        "计算机应用基础,第五章 网络,练习,单选,\"TCP/IP中,IP的作用是?\",寻址,加密,压缩,显示,,,A,,0.5\n"
                        "计算机应用基础,第五章 网络,练习,单选,HTTP默认端口是?,21,80,,,,,C,,0.5\n"
                        "计算机应用基础,第五章 网络,练习,填空,DNS的作用是____,,,,,,,,,1\n");
    questionFile.close();
    messages.onDialog = [&](QDialog &dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(&dialog)) {
            chooser->selectFile(importFile);
            dialog.accept();
            return dialog.result();
        }
        dialog.show();
        save(&dialog, out, u"import-preview"_s);
        dialog.hide();
        return int(QDialog::Rejected);
    };
    window.findChild<QToolButton *>(u"SpeedButton7"_s)->click();
    window.findChild<QToolButton *>(u"SpeedButton_import"_s)->click();
    messages.onDialog = nullptr;

    // The update check: the status bar while it runs, the question when the
    // list is newer (grabbed, then cancelled), and the status bar after it.
    window.findChild<QToolButton *>(u"SpeedButton3"_s)->click();
    QTemporaryDir area;
    QFile list(QDir(area.path()).filePath(u"up.txt"_s));
    if (list.open(QIODevice::WriteOnly))
        list.write("2099-01-01\n");
    list.close();
    ctx.settings.ftp_url = QUrl::fromLocalFile(area.path() + u'/').toString();
    ctx.settings.update_before_time = u"2025-01-01"_s;
    window.showStatus(0, u"已联网...."_s);
    window.showStatus(2, u"正在检查更新状态...."_s);
    save(&window, out, u"status-checking"_s);
    platform::QtMessageBoxes asking;
    ctx.services.messages = &asking;
    auto *services = window.findChild<online::OnlineServices *>();
    QTimer::singleShot(500, [&out] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            save(box, out, u"update-question"_s);
            if (auto *question = qobject_cast<QMessageBox *>(box))
                question->button(QMessageBox::Cancel)->click();
        }
    });
    QEventLoop checking;
    QObject::connect(services, &online::OnlineServices::updateCheckEnded, &checking, &QEventLoop::quit);
    services->checkForUpdate();
    checking.exec();
    ctx.services.messages = &messages;
    save(&window, out, u"status-after-check"_s);
    // The longest text of a check that finds nothing newer.
    if (list.open(QIODevice::WriteOnly))
        list.write("2025-01-01\n");
    list.close();
    QObject::connect(services, &online::OnlineServices::updateCheckEnded, &checking, &QEventLoop::quit);
    services->checkForUpdate();
    checking.exec();
    save(&window, out, u"status-up-to-date"_s);

    // The notice pop-up half-way up and risen, seen on the whole screen.
    services->showNotice({u"新版题库已发布，共收录全部课程的最新题目，欢迎升级。点击下面的按钮查看详细内容。"_s,
                          u"http://127.0.0.1/notice.htm"_s});
    online::Tad_page *popup = services->popup();
    popup->findChild<QTimer *>(u"Timer2"_s)->stop(); // the tour moves it itself
    popup->findChild<QTimer *>(u"Timer1"_s)->stop();
    popup->on_Timer1_timeout();
    auto grabScreen = [&out, popup](const QString &name) {
        // Let the X server expose and the pop-up repaint what it moved into.
        popup->repaint();
        QEventLoop pause;
        QTimer::singleShot(300, &pause, &QEventLoop::quit);
        pause.exec();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(out).filePath(name + u".png"_s));
    };
    for (int step = 0; step < 30; ++step)
        popup->on_Timer2_timeout();
    grabScreen(u"popup-rising"_s);
    for (int step = 0; step < 40; ++step)
        popup->on_Timer2_timeout();
    grabScreen(u"popup-risen"_s);
    save(popup, out, u"Tad_page"_s);
    popup->close();

    // The updater's window in each step, as its road reports them.
    online::BankUpdater road({u"http://127.0.0.1/area/"_s, u"2025-01-01"_s, files,
                              platform::programLockName(folder),
                              [] { return QDateTime::currentDateTime(); }});
    online::UpdaterWindow updater(road, QDir(folder).filePath(u"corvasse"_s));
    updater.show();
    emit road.stepStarted(online::UpdateStep::Listing);
    save(&updater, out, u"updater-1-listing"_s);
    emit road.stepStarted(online::UpdateStep::Downloading);
    emit road.downloadProgressed(1'300'000, 3'400'000, 612'000);
    save(&updater, out, u"updater-2-downloading"_s);
    emit road.stepStarted(online::UpdateStep::Checking);
    save(&updater, out, u"updater-3-checking"_s);
    emit road.stepStarted(online::UpdateStep::Waiting);
    save(&updater, out, u"updater-4-waiting"_s);
    emit road.stepStarted(online::UpdateStep::BackingUp);
    save(&updater, out, u"updater-5-backing-up"_s);
    emit road.stepStarted(online::UpdateStep::Applying);
    emit road.applyProgressed(65);
    save(&updater, out, u"updater-6-applying"_s);
    emit road.stepStarted(online::UpdateStep::Done);
    emit road.finished(online::BankUpdater::Outcome::Updated, u"题库已升级至 2026-02-01"_s);
    save(&updater, out, u"updater-7-done"_s);
    online::BankUpdater failing({}, nullptr);
    online::UpdaterWindow failed(failing, QString());
    failed.show();
    emit failing.stepStarted(online::UpdateStep::Downloading);
    emit failing.stepStarted(online::UpdateStep::Checking);
    emit failing.finished(online::BankUpdater::Outcome::Failed, u"升级包校验失败 (SHA-256 不符),题库未改动。"_s);
    save(&failed, out, u"updater-failed"_s);
    online::BankUpdater current({}, nullptr);
    online::UpdaterWindow upToDate(current, QString());
    upToDate.show();
    emit current.finished(online::BankUpdater::Outcome::UpToDate, u"当前已是最新题库"_s);
    save(&upToDate, out, u"updater-up-to-date"_s);
    return 0;
}

// The learning-progress panel over a long history, beside the bare
// statements each step needs, as ratios measured in the same run. The bank:
// the bank tool's synthetic bank of 20,000 answer pages. Each step is timed
// as the learner waits for it: the handler and the painting of what it
// changed. The window must not stand still for more than 100 ms in any step.
// The rows go to the benchmarks' one table (bench_table.h).
//
//   corvasse_bench_records [PAGES]

#include "bench_table.h"

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/online_test.h"
#include "records/history.h"
#include "records/history_model.h"
#include "shell/app_context.h"
#include "shell/tedu_main.h"
#include "store/bank.h"
#include "ui/style.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

class Offline final : public platform::OnlineTest
{
public:
    bool isOnline() const override { return false; }
};

class NoBoxes final : public platform::MessageBoxes
{
protected:
    void showMessage(const QString &text, const QString &, Icon) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool askQuestion(const QString &, const QString &) override { return false; }
    int runDialog(QDialog &) override { return 0; }
};

constexpr int runs = bench::defaultRuns;

double slowest(const std::function<void()> &work, const std::function<void()> &setup = {})
{
    return bench::timesMs(work, setup, runs).last();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(CORVASSE_MODULE_DIR)); // the learning curve's
    ui::installStyle();
    const QString pages = QApplication::arguments().value(1, u"20000"_s);

    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"data"_s);
    QDir(folder.path()).mkpath(u"skin"_s);
    const QDir skin(QString::fromUtf8(CORVASSE_SKIN_DIR));
    for (const QString &file : skin.entryList(QDir::Files))
        QFile::copy(skin.filePath(file), QDir(folder.path()).filePath(u"skin/"_s + file));
    const QString bank = store::bankPath(folder.path());
    QProcess tool;
    tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL),
               {u"synthetic"_s, bank, u"--courses"_s, u"20"_s, u"--chapters"_s, u"10"_s,
                u"--questions"_s, u"200"_s, u"--pages"_s, pages});
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0) {
        std::fputs("the bank tool failed\n", stderr);
        return 1;
    }

    NoBoxes messages;
    platform::SystemClock clock;
    Offline online;
    shell::AppContext ctx;
    ctx.services = {&messages, &clock, &online, nullptr, store::Locations::portable(folder.path())};
    shell::Tedu_main window(ctx);
    if (!window.startUp())
        return 1;
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();
    const platform::Database &db = *ctx.db;

    auto button = [&](const char16_t *name) { return window.findChild<QToolButton *>(QString::fromUtf16(name)); };
    button(u"SpeedButton9")->click(); // the first opening builds what stays
    QWidget *panel = window.panel(u"Panel8"_s);
    auto *grid = panel->findChild<QTableView *>(u"DBGrid1"_s);
    QScrollBar *bar = grid->verticalScrollBar();
    const int count = db.scalar(u"select count(*) from page_total"_s).toInt();
    const QString newest = db.scalar(u"select max(page_id) from page_total"_s).toString();
    const QString oldest = db.scalar(u"select min(page_id) from page_total"_s).toString();
    const int block = records::HistoryModel::blockSize;
    const int lastBlock = (count - 1) / block * block;

    // What each step asks of the bank, run bare.
    const double openSql = bench::medianMs([&] {
        db.query(u"select count(*), max(page_id) from page_total"_s);
        db.query(u"select p_true, p_nothing, p_doing from page_total order by page_id DESC"_s);
        db.query(u"select page_id, p_true, p_false, p_nothing, p_doing, p_time, p_score, p_type"
                 " from page_total where page_id<=? order by page_id DESC limit ? offset ?"_s,
                 {newest, block, 0});
        records::pagePlace(db, newest);
    });
    const double gridSql = bench::medianMs([&] {
        db.query(u"select count(*), max(page_id) from page_total"_s);
        db.query(u"select page_id, p_true, p_false, p_nothing, p_doing, p_time, p_score, p_type"
                 " from page_total where page_id<=? order by page_id DESC limit ? offset ?"_s,
                 {newest, block, 0});
        records::pagePlace(db, newest);
    });
    const double endSql = bench::medianMs([&] {
        db.query(u"select page_id, p_true, p_false, p_nothing, p_doing, p_time, p_score, p_type"
                 " from page_total where page_id<=? order by page_id DESC limit ? offset ?"_s,
                 {newest, block, lastBlock});
        records::pagePlace(db, oldest);
    });
    // The whole history, every row and column, in one statement: what a
    // grid reading all of it at once would stand on.
    const double wholeHistory = bench::medianMs([&] {
        db.query(u"select * from page_total order by page_id DESC"_s);
    });

    // The steps as the learner meets them: the handler, then the painting
    // of what it changed (the pending updates, as the event loop runs them).
    const auto settle = [] { QApplication::processEvents(); };
    const auto open = [&] {
        button(u"SpeedButton9")->click();
        settle();
    };
    const auto toGrid = [&] {
        button(u"SpeedButton19")->click();
        settle();
    };
    const auto toEnd = [&] {
        bar->setValue(bar->maximum());
        grid->selectRow(count - 1);
        settle();
    };
    // Before each: the curve in front, opened again (which empties the
    // grid's cache of rows), and for the scrolling the grid in front.
    const auto freshCurve = [&] {
        button(u"SpeedButton18")->click();
        settle();
    };
    const auto freshGrid = [&] {
        freshCurve();
        toGrid();
    };
    const double openUi = bench::medianMs(open, settle);
    const double gridUi = bench::medianMs(toGrid, freshCurve);
    const double endUi = bench::medianMs(toEnd, freshGrid);
    const double stall = std::max({slowest(open, settle), slowest(toGrid, freshCurve), slowest(toEnd, freshGrid)});

    // Each step at most twice the statements it runs; the remark gives it as
    // a ratio to the whole history statement as well, which a grid reading
    // all of it at once would stand on.
    const auto row = [&](const QString &step, double ui, double sql) {
        bench::addRow(u"progress panel: %1 (%2 pages)"_s.arg(step).arg(count), ui, u"its statements, bare"_s, sql, 2,
                      u"ms"_s, u"%1 of the whole history statement"_s.arg(ui / wholeHistory, 0, 'f', 2));
    };
    row(u"open"_s, openUi, openSql);
    row(u"switch to the grid"_s, gridUi, gridSql);
    row(u"scroll to the end"_s, endUi, endSql);
    // The grid beside a plain table view over a query model showing the same
    // rows and columns, the same size: switching to it (the rows read and
    // shown), and scrolling to the last row (every row fetched to get there).
    QSqlDatabase plainDb = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"plain"_s);
    plainDb.setDatabaseName(bank);
    if (!plainDb.open())
        return 1;
    QSqlQueryModel plainModel;
    QTableView plain;
    plain.resize(grid->size());
    const auto plainSwitch = [&] {
        QSqlQuery query(plainDb);
        query.exec(u"select page_id, p_true, p_false, p_nothing, p_doing, p_time, p_score, p_type"
                   " from page_total order by page_id DESC"_s);
        plainModel.setQuery(std::move(query));
        plain.setModel(&plainModel);
        plain.show();
        settle();
    };
    const auto plainHidden = [&] {
        plain.hide();
        plain.setModel(nullptr);
        plainModel.clear();
        settle();
    };
    const auto plainEnd = [&] {
        while (plainModel.canFetchMore())
            plainModel.fetchMore();
        plain.verticalScrollBar()->setValue(plain.verticalScrollBar()->maximum());
        plain.selectRow(plainModel.rowCount() - 1);
        settle();
    };
    const auto plainFresh = [&] {
        plainHidden();
        plainSwitch();
    };
    const double plainSwitchMs = bench::medianMs(plainSwitch, plainHidden);
    const double plainEndMs = bench::medianMs(plainEnd, plainFresh);
    bench::addRow(u"history grid: switch to it (%1 pages)"_s.arg(count), gridUi,
                  u"a plain table view over a query model"_s, plainSwitchMs, 1.2);
    bench::addRow(u"history grid: scroll to the end (%1 pages)"_s.arg(count), endUi,
                  u"a plain table view over a query model"_s, plainEndMs, 1.2);

    // The stand-still is judged against its fixed limit: the slowest of the
    // runs of every step above.
    bench::addRow(u"progress panel: longest stand-still"_s, stall, u"the 100 ms limit"_s, 100.0, 1);
    return 0;
}

// The learning-progress panel driven through its named controls in the main
// window: the curve, the history grid, the course of the selected page and
// the clearing of the records.

#include "platform/database.h"
#include "records/history.h"
#include "records/history_model.h"
#include "records/learning_curve.h"
#include "records/records_panel.h"
#include "records_fixture.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "store/answer_layer.h"
#include "support/app_fixture.h"
#include "support/main_window.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QChartView>
#include <QLineSeries>
#include <QScrollBar>
#include <QTableView>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QFile>
#include <QDialog>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace corvasse;
using records::HistoryModel;

namespace {

// Test view of the records panel: each instance fills a fresh fixture bank and opens the panel;
// the helpers then reach the curve, chart, grid and database through the controls' object names.
struct Panel : test::MainWindow
{
    // Courses and the caller's rows go in before the window is shown, so the panel reads them when
    // it first opens; clicking SpeedButton9 switches the main window to Panel8, which noRecords
    // confirms through currentPanel().
    explicit Panel(const std::function<void(const test::FixtureBank &)> &fill = {})
    {
        test::addCourses(app.bank);
        if (fill)
            fill(app.bank);
        showWindow(QSize(1024, 768));
        click(u"SpeedButton9"_s);
    }

    records::Curve *curve() const
    {
        // The curve is taken from the RecordsPanel found under Panel8, the same object the panel
        // draws from.
        if (auto *panel = qobject_cast<records::RecordsPanel *>(find<QWidget>(u"Panel8"_s)))
            return panel->curve();
        return find<records::LearningCurve>(u"Panel8"_s); // a stand-in; the test has failed
    }
    // The chart as drawn, through the charts library's own classes.
    QChart *chart() const { return find<QChartView>(u"Chart1"_s)->chart(); }
    // The accuracy line is the chart's first series; value(0) returns null when the chart has no
    // series, and so does the cast when that series is not a QLineSeries.
    QLineSeries *line() const { return qobject_cast<QLineSeries *>(chart()->series().value(0)); }
    QValueAxis *axis(Qt::Orientation orientation) const
    {
        // The first axis of the asked orientation, or null when there is none or it is not a value
        // axis.
        return qobject_cast<QValueAxis *>(chart()->axes(orientation).value(0));
    }
    QTableView *grid() const { return find<QTableView>(u"DBGrid1"_s); }
    QString cell(int row, int column) const
    {
        return grid()->model()->index(row, column).data().toString();
    }
    QWidget *inFront() const
    {
        // GroupBox8 holds the curve and GroupBox9 the grid; whichever is visible is the one in
        // front, and GroupBox9 is returned whenever GroupBox8 is hidden.
        return find<QGroupBox>(u"GroupBox8"_s)->isVisible() ? find<QWidget>(u"GroupBox8"_s)
                                                            : find<QWidget>(u"GroupBox9"_s);
    }
    int rows(const QString &table) const
    {
        // The table name is joined into the SQL text as given, so only fixed table names are
        // passed here; the count is read from the fixture's own connection.
        return app.bank.db().scalar(u"select count(*) from "_s + table).toInt();
    }
};

// Three finished pages: a practice of 2 right of 3 on 5 January 2010 at
// 09:30:07 (the newest), a page of no questions, and an exam (the oldest).
void threePages(const test::FixtureBank &bank)
{
    // 2 right of 3 gives an accuracy of 2/3, drawn as 66.67 and shown as 66%; the page id doubles
    // as its date and time, shown as 10-01-05 09:30, and 1.5 is the score the grid shows.
    test::addTotal(bank, u"20100105093007"_s, 2, 1, 0, 3, u"章节练习"_s, 1.5);
    bank.addAnswer(u"20100105093007"_s, u"q1"_s, u"A"_s, true, true, 0.5);
    bank.addAnswer(u"20100105093007"_s, u"q2"_s, u"B"_s, true, false, 0.5);
    // All counts zero, so this page has no accuracy: the curve puts it at 0 and the grid says it
    // is unfinished.
    test::addTotal(bank, u"20100104080000"_s, 0, 0, 0, 0);
    // One right of one: accuracy 100, the last point since this is the oldest page.
    test::addTotal(bank, u"20100103080000"_s, 1, 0, 0, 1, u"模拟考试"_s, 0.5);
    bank.addAnswer(u"20100103080000"_s, u"q3"_s, u"A"_s, true, true, 0.5);
}

// The pixels where two pictures of the same size differ, and the rectangle
// holding them all.
struct Difference
{
    int pixels = 0;
    QRect bounds;
};
// Only the overlap of the two sizes is compared; bounds start as a null QRect, and uniting a null
// rectangle with a 1x1 one yields that one, so bounds end as the smallest rectangle covering every
// differing pixel, or stay null when none differ.
Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++d.pixels;
                d.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return d;
}

// How much of the chart is the line's red, in pixels.
int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as red when its red channel is above 200 and green and blue are both
            // below 80, which admits the anti-aliased shades of the red line as well as pure red.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++count;
        }
    }
    return count;
}

int redPixels(QWidget *chart)
{
    // The widget is rendered offscreen with grab(), so it must already be laid out for the count
    // to mean anything.
    return redPixels(chart->grab().toImage());
}

} // namespace

class RecordsPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void noRecords()
    {
        Panel panel;
        QCOMPARE(panel.window->currentPanel(), u"Panel8"_s);
        QCOMPARE(panel.inFront()->objectName(), u"GroupBox8"_s);
        // With no pages the curve has no points and the grid no rows, and no course is shown.
        QCOMPARE(panel.curve()->pointCount(), 0);
        panel.click(u"SpeedButton19"_s);
        QCOMPARE(panel.grid()->model()->rowCount(), 0);
        QCOMPARE(panel.text(u"DBText1"_s), QString());

        // Clearing with nothing to clear shows one plain notice and asks no question.
        panel.click(u"SpeedButton39"_s);
        QCOMPARE(panel.app.messages.shown.size(), 1);
        QCOMPARE(panel.app.messages.shown[0].text, u"当前没有学习记录，无需本次操作..."_s);
        QVERIFY(!panel.app.messages.shown[0].question);
    }

    void curveOfThePages()
    {
        Panel panel(threePages);
        auto *curve = panel.curve();
        QCOMPARE(panel.axis(Qt::Vertical)->titleText(), u"正确率%"_s);
        QCOMPARE(panel.axis(Qt::Horizontal)->titleText(), u"次数"_s);
        QCOMPARE(panel.line()->name(), u"正确率"_s);
        QCOMPARE(panel.line()->pen().color(), QColor(Qt::red));
        QVERIFY(!panel.line()->pointsVisible());
        const QList<QPointF> points = curve->points();
        QCOMPARE(points.size(), 3);
        // Points run from newest to oldest along x = 1, 2, 3; 2/3 as a percent is 66.666..., times
        // 100 rounds to 6667.
        QCOMPARE(points[0].x(), 1.0); // the newest page
        QCOMPARE(qRound(points[0].y() * 100), 6667);
        QCOMPARE(points[1], QPointF(2, 0)); // no questions: at 0
        QCOMPARE(points[2], QPointF(3, 100));
        // The horizontal axis spans exactly the first to the last page number.
        QCOMPARE(panel.axis(Qt::Horizontal)->min(), 1.0);
        QCOMPARE(panel.axis(Qt::Horizontal)->max(), 3.0);

        // SpeedButton18 redraws the curve from the bank; the points come out identical, and
        // reading them never sets the current page in the shared state.
        panel.click(u"SpeedButton18"_s);
        QCOMPARE(curve->pointCount(), 3);
        QCOMPARE(curve->points(), points);
        QVERIFY(panel.app.ctx.state.current_page_id.isEmpty()); // only read, never chosen
    }

    void passLineOfTheCourseLastPractised()
    {
        // The newest page is of course M1; its goal's pass line, else 60%.
        Panel panel([](const test::FixtureBank &bank) {
            threePages(bank);
            bank.db().exec(u"insert into study_goal (m_id, pass_percent) values ('M2', 90)"_s);
        });
        // The newest page is of course M1, and a goal exists only for M2, so the pass line falls
        // back to 60.
        QCOMPARE(panel.curve()->passLine(), 60.0);
        panel.app.bank.db().exec(u"insert into study_goal (m_id, pass_percent) values ('M1', 75)"_s);
        // Goals are read again when the curve is redrawn, so the M1 goal inserted after opening
        // shows only after SpeedButton18.
        panel.click(u"SpeedButton18"_s);
        QCOMPARE(panel.curve()->passLine(), 75.0);
        auto *pass = qobject_cast<QLineSeries *>(panel.chart()->series().value(1));
        QVERIFY(pass && pass->isVisible());
        // The pass line is the chart's second series, a flat line at the goal from the first
        // page's x to the last.
        QCOMPARE(pass->points(), (QList<QPointF>{QPointF(1, 75), QPointF(3, 75)}));
    }

    void gridOfThePages()
    {
        Panel panel(threePages);
        panel.click(u"SpeedButton19"_s);
        // SpeedButton19 brings the history grid in front of the curve.
        QCOMPARE(panel.inFront()->objectName(), u"GroupBox9"_s);
        QTableView *grid = panel.grid();
        QCOMPARE(grid->model()->rowCount(), 3);
        const QStringList titles = {u"成绩日期"_s, u"正确题目数"_s, u"错误题目数"_s, u"未完成数量"_s,
                                    u"已完成数量"_s, u"耗用时间"_s, u"成绩得分"_s, u"正确率"_s, u"成绩所属"_s};
        const QList<int> widths = {120, 88, 82, 92, 80, 80, 60, 60, 78};
        // Nine columns, each with a fixed title and a fixed pixel width.
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
            QCOMPARE(grid->columnWidth(c), widths[c]);
        }
        const QStringList newest = {u"10-01-05 09:30"_s, u"2"_s, u"1"_s, u"0"_s, u"3"_s,
                                    u"1分5秒"_s, u"1.5"_s, u"66%"_s, u"章节练习"_s};
        for (int c = 0; c < 9; ++c)
            QCOMPARE(panel.cell(0, c), newest[c]);
        // The page with no questions shows as unfinished rather than 0%.
        QCOMPARE(panel.cell(1, HistoryModel::Accuracy), u"未完成"_s);
        QCOMPARE(panel.cell(2, HistoryModel::Accuracy), u"100%"_s);
        QCOMPARE(panel.cell(2, HistoryModel::Kind), u"模拟考试"_s);

        // All but the date centred; every other column cream.
        const QAbstractItemModel *model = grid->model();
        // Only the horizontal bits of the date's alignment are compared, so any vertical flag the
        // model adds does not matter.
        QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignLeft));
        QCOMPARE(model->index(0, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
        // Column 0 has no background and column 1 is cream, matching the alternation of every
        // other column.
        QCOMPARE(model->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 248, 225));
    }

    // The score as the scoring summed it, shown as the results box shows it.
    // Accuracy when sure against when unsure (没把握), over every answer;
    // a clearing takes the flags with the answers.
    void accuracyWhenSureAndWhenUnsure()
    {
        Panel panel([](const test::FixtureBank &bank) {
            threePages(bank);
            // q2 was answered wrongly and flagged unsure; q1 was answered rightly and left sure;
            // q3 on the oldest page has no flag.
            store::writeConfidence(bank.db(), u"20100105093007"_s, u"q2"_s, true);
            store::writeConfidence(bank.db(), u"20100105093007"_s, u"q1"_s, false);
        });
        panel.click(u"SpeedButton19"_s);
        // Sure: q1 and q3, both right, 2/2; unsure: q2, wrong, 0/1.
        QCOMPARE(panel.text(u"LabelConfidence"_s), u"有把握时正确率 100% (2/2),没把握时正确率 0% (0/1)"_s);
        // Kept between two switches only while the answers stay: a flag
        // toggled, and then a clearing, show at the next switch.
        store::writeConfidence(panel.app.bank.db(), u"20100105093007"_s, u"q1"_s, true);
        // Switching away and back rereads the flags, so after q1 becomes unsure the counts become
        // sure 1/1 (q3) and unsure 1/2 (q1 right, q2 wrong).
        panel.click(u"SpeedButton18"_s);
        panel.click(u"SpeedButton19"_s);
        QCOMPARE(panel.text(u"LabelConfidence"_s), u"有把握时正确率 100% (1/1),没把握时正确率 50% (1/2)"_s);
        // Clearing also empties answer_confidence, so after the next switch both accuracies read
        // as none.
        records::clearRecords(panel.app.bank.db());
        QCOMPARE(panel.app.bank.db().scalar(u"select count(*) from answer_confidence"_s).toInt(), 0);
        panel.click(u"SpeedButton18"_s);
        panel.click(u"SpeedButton19"_s);
        QCOMPARE(panel.text(u"LabelConfidence"_s), u"有把握时正确率 无,没把握时正确率 无"_s);
    }

    void gridShowsTheScoreAsTheResultsBoxDoes()
    {
        Panel panel([](const test::FixtureBank &bank) {
            // 0.1 + 0.1 + 0.1 is not exactly 0.3 in binary floating point; the cell must still
            // read 0.3.
            test::addTotal(bank, u"20100105093007"_s, 3, 0, 0, 3, u"模拟考试"_s, 0.1 + 0.1 + 0.1);
        });
        panel.click(u"SpeedButton19"_s);
        QCOMPARE(panel.cell(0, HistoryModel::Score), u"0.3"_s);
    }

    void selectedRowShowsItsCourse()
    {
        Panel panel(threePages);
        panel.click(u"SpeedButton19"_s);
        // Opening the grid selects its first row, the newest page, and shows that page's course
        // and chapter.
        QCOMPARE(panel.grid()->currentIndex().row(), 0);
        QCOMPARE(panel.text(u"DBText1"_s), u"计算机基础"_s);
        QCOMPARE(panel.text(u"DBText2"_s), u"第一章"_s);

        // Selecting a row changes the course and chapter labels at once, with no button click
        // needed.
        panel.grid()->selectRow(2);
        QCOMPARE(panel.text(u"DBText1"_s), u"数据库"_s);
        QCOMPARE(panel.text(u"DBText2"_s), u"试卷一"_s);
        // A page without question rows has no course to show.
        panel.grid()->selectRow(1);
        QCOMPARE(panel.text(u"DBText1"_s), QString());
        QCOMPARE(panel.text(u"DBText2"_s), QString());

        // The history button goes back to the newest page.
        panel.click(u"SpeedButton19"_s);
        QCOMPARE(panel.grid()->currentIndex().row(), 0);
        QCOMPARE(panel.text(u"DBText1"_s), u"计算机基础"_s);
    }

    // The depth is drawn behind the line and nowhere else: drawn with and
    // without it, the chart differs only in the band the depth adds to the
    // plot (up and to the right of the line), over much of the plot's width.
    // Both pictures come from the same fonts and style, so neither decides.
    void threeDGivesTheLineDepth()
    {
        Panel panel(threePages);
        auto *box = panel.find<QCheckBox>(u"CheckBox3"_s);
        auto *curve = panel.curve();
        QVERIFY(box->isChecked());
        QVERIFY(curve->isThreeD());
        // The 3D box starts checked with a depth of 12 pixels; unchecked, the depth is 0.
        QCOMPARE(curve->depth(), 12);
        const QImage deep = curve->view()->grab().toImage();

        box->click();
        QVERIFY(!curve->isThreeD());
        QCOMPARE(curve->depth(), 0);
        const QImage flat = curve->view()->grab().toImage();
        QCOMPARE(flat.size(), deep.size());
        const Difference depth = difference(deep, flat);
        const QRectF plot = panel.chart()->plotArea();
        // More than three differing pixels per pixel of plot width, so the depth is a real band
        // and not a few stray pixels.
        QVERIFY2(depth.pixels > plot.width() * 3,
                 qPrintable(u"%1 pixels differ"_s.arg(depth.pixels)));
        // The plot rectangle widened 12 up and 12 right, the depth, mapped from scene to view
        // pixels, plus a 2-pixel margin for anti-aliasing; every differing pixel must lie inside
        // it.
        const QRect band = panel.find<QChartView>(u"Chart1"_s)
                               ->mapFromScene(plot.adjusted(0, -12, 12, 0))
                               .boundingRect()
                               .adjusted(-2, -2, 2, 2);
        QVERIFY2(band.contains(depth.bounds),
                 qPrintable(u"drawn outside the plot's band: (%1,%2 %3x%4)"_s.arg(depth.bounds.x())
                                .arg(depth.bounds.y()).arg(depth.bounds.width()).arg(depth.bounds.height())));
        // The band must also cover more than half the plot's width, so the depth follows the line
        // rather than a small corner.
        QVERIFY(depth.bounds.width() > plot.width() / 2);

        box->click();
        // Turning 3D back on must reproduce the first picture pixel for pixel; the next click
        // leaves the box unchecked again for the caption test.
        QCOMPARE(difference(curve->view()->grab().toImage(), deep).pixels, 0); // the same depth again
        box->click();

        // Its caption toggles it too.
        QTest::mouseClick(panel.find<QLabel>(u"Label150"_s), Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(curve->isThreeD());
    }

    // One page has no line to draw: it shows as a marker, flat or 3D; from
    // two pages on the line is drawn without markers.
    void aSinglePageShowsAsAMarker()
    {
        {
            // With a single point the curve is still visible: more than 30 red pixels both in 3D
            // and after the box turns it flat.
            Panel one([](const test::FixtureBank &bank) { test::addTotal(bank, u"20100105093007"_s, 2, 1, 0, 3); });
            QCOMPARE(one.curve()->pointCount(), 1);
            QVERIFY(redPixels(one.curve()->view()) > 30);
            one.find<QCheckBox>(u"CheckBox3"_s)->click();
            QVERIFY(redPixels(one.curve()->view()) > 30);
        }
        Panel two([](const test::FixtureBank &bank) {
            test::addTotal(bank, u"20100105093007"_s, 2, 1, 0, 3);
            test::addTotal(bank, u"20100104093007"_s, 1, 2, 0, 3);
        });
        QCOMPARE(two.curve()->pointCount(), 2);
        // From two points on, the line has no point markers but still draws plenty of red.
        QVERIFY(!two.line()->pointsVisible());
        QVERIFY(redPixels(two.curve()->view()) > 100);
    }

    void curveAsAPictureForPaper()
    {
        // Drawn by the charts module at twice the pixels, the line in it.
        const QImage picture = records::curvePicture({{1, 80}, {2, 40}, {3, 65}}, 60, QSize(400, 200));
        QCOMPARE(picture.size(), QSize(800, 400));
        QVERIFY(redPixels(picture) > 200);
    }

    void longCurveIsDrawnFromAFewPointsAPixel()
    {
        records::LearningCurve curve;
        curve.resize(640, 400);
        curve.show();
        QList<QPointF> points;
        for (int x = 1; x <= 20000; ++x)
            points.append(QPointF(x, x == 12345 ? 100.0 : (x % 7) * 10.0 + 5));
        curve.setPoints(points);
        QApplication::processEvents();
        // The curve keeps all 20000 points as given; only what the series draws is reduced.
        QCOMPARE(curve.pointCount(), 20000);
        QCOMPARE(curve.points(), points);
        const int width = int(curve.chart()->plotArea().width());
        QVERIFY(width > 300);
        // The drawn points are bounded by two per pixel column of the plot plus two, so for a
        // 400-pixel plot at most 802 of the 20000 are drawn.
        QVERIFY(curve.drawnPointCount() <= 2 * width + 2);
        // The line spans the whole history and keeps its extremes: the one
        // 100 and the lows of 5.
        const QList<QPointF> drawn = curve.series()->points();
        // Points per pixel column: with a 400-pixel plot, 20000 / 400 = 50, so the first drawn x
        // must be no later than 51 and the last no earlier than 19950.
        const double column = 20000.0 / width;
        QVERIFY(drawn.first().x() <= 1 + column);
        QVERIFY(drawn.last().x() >= 20000 - column);
        QVERIFY(drawn.contains(QPointF(12345, 100)));
        QVERIFY(std::is_sorted(drawn.cbegin(), drawn.cend(),
                               [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); }));
        QCOMPARE(std::min_element(drawn.cbegin(), drawn.cend(),
                                  [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); })->y(), 5.0);

        // Wider, it is worked out again for the new width.
        const int before = curve.drawnPointCount();
        // After a resize and processed events the reduction is redone for the new width, giving
        // more drawn points but still within the new bound.
        curve.resize(1200, 400);
        QApplication::processEvents();
        const int wider = int(curve.chart()->plotArea().width());
        QVERIFY(wider > width);
        QVERIFY(curve.drawnPointCount() > before);
        QVERIFY(curve.drawnPointCount() <= 2 * wider + 2);
        QVERIFY(curve.series()->points().contains(QPointF(12345, 100)));

        // A short history is drawn point for point.
        curve.setPoints({QPointF(1, 50), QPointF(2, 60), QPointF(3, 70)});
        QCOMPARE(curve.drawnPointCount(), 3);
    }

    void clearingAnsweredNoKeepsEverything()
    {
        Panel panel(threePages);
        // The fixture answers the next question no; the confirmation is shown once, and all three
        // pages, their answer rows and the curve stay, with the curve still in front.
        panel.app.messages.answers = {false};
        panel.click(u"SpeedButton39"_s);
        QCOMPARE(panel.app.messages.shown.size(), 1);
        QCOMPARE(panel.app.messages.shown[0].text, u"确定需要清除学习记录吗?"_s);
        QVERIFY(panel.app.messages.shown[0].question);
        QCOMPARE(panel.rows(u"page_total"_s), 3);
        QCOMPARE(panel.rows(u"test_page"_s), 3);
        QCOMPARE(panel.curve()->pointCount(), 3);
        QCOMPARE(panel.inFront()->objectName(), u"GroupBox8"_s);
    }

    void clearingAnsweredYesEmptiesGridAndCurve()
    {
        Panel panel(threePages);
        panel.app.messages.answers = {true};
        // Answering yes deletes page_total and test_page rows but leaves the three ex_page_id
        // rows, and brings the empty grid in front.
        panel.click(u"SpeedButton39"_s);
        QCOMPARE(panel.rows(u"page_total"_s), 0);
        QCOMPARE(panel.rows(u"test_page"_s), 0);
        QCOMPARE(panel.rows(u"ex_page_id"_s), 3);
        QCOMPARE(panel.inFront()->objectName(), u"GroupBox9"_s);
        QCOMPARE(panel.grid()->model()->rowCount(), 0);
        QCOMPARE(panel.curve()->pointCount(), 0);
        QCOMPARE(panel.text(u"DBText1"_s), QString());

        // Nothing left: the second clearing says so.
        panel.click(u"SpeedButton39"_s);
        QCOMPARE(panel.app.messages.shown.last().text, u"当前没有学习记录，无需本次操作..."_s);
    }

    // Clearing waits for an open practice window: the records stay, and the
    // window, ended afterwards, writes its own page's result, never an
    // empty row into cleared records.
    void clearingWaitsForAnOpenPractice()
    {
        Panel panel(threePages);
        // SpeedButton3, sC1 and sd1 open a practice window; its page id is read before
        // SpeedButton9 returns to the records.
        panel.click(u"SpeedButton3"_s);
        panel.click(u"sC1"_s);
        panel.click(u"sd1"_s);
        auto *practice = panel.window->findChild<practice::Tch_page *>();
        QVERIFY(practice && practice->isVisible());
        const QString pageId = panel.app.ctx.state.current_page_id;
        panel.click(u"SpeedButton9"_s);
        panel.app.messages.answers = {true};
        // Clearing is refused while the practice window is open, and no record is deleted.
        panel.click(u"SpeedButton39"_s);
        QVERIFY(panel.app.messages.shown.last().text.contains(u"请先结束练习或考试"_s));
        QCOMPARE(panel.rows(u"page_total"_s), 3);
        // Two yes answers serve the questions asked as the practice window closes, and its own
        // page row then holds 2 in p_nothing.
        panel.app.messages.answers = {true, true};
        practice->close();
        QCOMPARE(panel.app.bank.db().scalar(u"select p_nothing from page_total where page_id=?"_s, {pageId}).toInt(),
                 2);
        // With the window closed, clearing goes ahead.
        panel.app.messages.answers = {true};
        // Once the practice window is closed, the same clearing with a yes deletes every page.
        panel.click(u"SpeedButton39"_s);
        QCOMPARE(panel.rows(u"page_total"_s), 0);
    }

    // A damaged installation without the charts module still shows the
    // history: the curve's place says why there is no curve.
    void withoutTheChartsModuleTheHistoryStillShows()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        // The panel is built with no library paths, and the paths are put back right after, so
        // only its construction runs without them.
        QCoreApplication::setLibraryPaths({});
        Panel panel(threePages);
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(panel.find<QWidget>(u"Panel8"_s)->isVisible());
        QVERIFY(panel.app.messages.shown.isEmpty());
        // In this case Chart1 is a QLabel carrying an explanation, while the curve object still
        // counts three points for the grid and labels.
        auto *missing = panel.find<QLabel>(u"Chart1"_s);
        QCOMPARE(missing->text(), u"图表组件无法载入,不能显示学习曲线。"_s);
        QVERIFY(missing->isVisible());
        QCOMPARE(panel.curve()->pointCount(), 3);
        panel.click(u"SpeedButton19"_s);
        QCOMPARE(panel.grid()->model()->rowCount(), 3);
        QCOMPARE(panel.text(u"DBText1"_s), u"计算机基础"_s);
    }

    void clearingThatFailsKeepsTheRecordsShown()
    {
        Panel panel(threePages);
        // The trigger aborts any delete on test_page, so the clearing fails part way.
        panel.app.bank.db().exec(u"create trigger refuse before delete on test_page"
                                 " begin select raise(abort, 'refused'); end"_s);
        panel.click(u"SpeedButton39"_s);
        // Two messages: the confirmation and then an error box; the rows and what the panel shows
        // stay as they were.
        QCOMPARE(panel.app.messages.shown.size(), 2);
        QCOMPARE(panel.app.messages.shown[1].caption, u"错误信息"_s);
        QCOMPARE(panel.rows(u"page_total"_s), 3);
        QCOMPARE(panel.rows(u"test_page"_s), 3);
        QCOMPARE(panel.grid()->model()->rowCount(), 3);
        QCOMPARE(panel.curve()->pointCount(), 3);
    }

    void historyAndWrongAnswersExportAsTables()
    {
        Panel panel(threePages);
        QTemporaryDir folder;
        QString target;
        // The file dialog is driven through the fixture: it is pointed at target and accepted, and
        // its result goes back to the caller.
        panel.app.messages.onDialog = [&](QDialog &dialog) {
            qobject_cast<QFileDialog *>(&dialog)->selectFile(target);
            dialog.accept();
            return dialog.result();
        };
        const struct
        {
            const char16_t *button;
            const char16_t *file;
            const char16_t *firstRow;
        } exports[] = {{u"SpeedButton_exportHistory", u"历史.csv", u"2010-01-03 08:00,模拟考试,1,0,0,1,"},
                       {u"SpeedButton_wrongBook", u"错题.csv", u"计算机基础,第一章,单选题,题目 q2,B,A,"}};
        for (const auto &e : exports) {
            target = folder.filePath(QString::fromUtf16(e.file));
            panel.click(QString::fromUtf16(e.button));
            QFile file(target);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(target));
            const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
            QVERIFY(lines.size() >= 2);
            QVERIFY2(lines[1].startsWith(QString::fromUtf16(e.firstRow)), qPrintable(lines[1]));
        }
        // Cancelled: nothing written, nothing said.
        const qsizetype said = panel.app.messages.shown.size();
        // A rejected dialog must neither write a file nor show any message.
        panel.app.messages.onDialog = [](QDialog &) { return int(QDialog::Rejected); };
        panel.click(u"SpeedButton_exportHistory"_s);
        QCOMPARE(panel.app.messages.shown.size(), said);
    }

    void longHistoryReadsOnlyTheRowsInView()
    {
        const int pages = 1000;
        Panel panel([](const test::FixtureBank &bank) {
            QList<platform::Params> totals;
            for (int p = 0; p < pages; ++p) {
                const QDateTime at(QDate(2010, 1, 1), QTime(8, 0));
                // Each page is a minute after the previous one, starting 2010-01-01 08:00, so the
                // oldest is page 0 and sorts last in the grid.
                totals.append({at.addSecs(qint64(p) * 60).toString(u"yyyyMMddHHmmss"_s), u"1"_s,
                               u"1"_s, u"0"_s, u"2"_s, u"1分"_s, u"章节练习"_s, 0.5});
            }
            // All 1000 rows go in with one prepared statement inside one transaction.
            bank.db().transaction([&] {
                bank.db().execMany(u"insert into page_total values (?, ?, ?, ?, ?, ?, ?, ?)"_s, totals);
            });
        });
        QCOMPARE(panel.curve()->pointCount(), pages);
        panel.click(u"SpeedButton19"_s);
        auto *model = panel.find<QTableView>(u"DBGrid1"_s)->model();
        auto *history = qobject_cast<HistoryModel *>(model);
        QVERIFY(history);
        QCOMPARE(model->rowCount(), pages);
        // Just after opening, only the first block of rows has been read, though rowCount reports
        // all 1000.
        QCOMPARE(history->cachedRows(), HistoryModel::blockSize);

        QScrollBar *bar = panel.grid()->verticalScrollBar();
        // Scrolled to the bottom, the last visible row is the 1000th and shows the oldest date; at
        // most two blocks are held then.
        bar->setValue(bar->maximum());
        const int last = panel.grid()->rowAt(panel.grid()->viewport()->height() - 1);
        QCOMPARE(last, pages - 1);
        QCOMPARE(panel.cell(pages - 1, HistoryModel::Date), u"10-01-01 08:00"_s); // the oldest
        QVERIFY(history->cachedRows() <= 2 * HistoryModel::blockSize);

        // Wherever the view goes, only a few blocks stay in memory.
        for (int row = 0; row < pages; row += 97) {
            panel.grid()->scrollTo(model->index(row, 0));
            QVERIFY(!panel.cell(row, HistoryModel::Date).isEmpty());
        }
        QVERIFY(history->cachedRows() <= HistoryModel::cachedBlocks * HistoryModel::blockSize);
    }
};

CORVASSE_TEST_CLASS(RecordsPanelTest)
#include "tst_records_panel.moc"

#include "records/learning_curve.h"

#include "ui/palette.h"
#include "ui/style.h"

#include <QGraphicsItem>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace corvasse::records {

namespace {

constexpr int ribbonDepth = 12; // pixels, back and up to the right

// A step for about eight labels of the point numbers: 1, 2 or 5 times a
// power of ten.
double niceStep(int count)
{
    const double raw = count / 8.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10 * power;
}

} // namespace

// The depth of the line: one quadrilateral per segment between the line and
// its copy moved back by the depth, each shaded by how squarely it faces the
// viewer. It lies between the grid and the line, so the line is its front
// edge. Thousands of points are reduced to the lowest and highest per pixel
// column first: what is drawn grows with the chart's width, not the history.
class DepthRibbon : public QGraphicsItem
{
public:
    DepthRibbon(QChart *chart, QLineSeries *series, QValueAxis *x, QValueAxis *y)
        : QGraphicsItem(chart), m_chart(chart), m_series(series), m_x(x), m_y(y)
    {
        // Above the grid and the axes, below the series.
        setZValue(3.5);
    }

    void refresh()
    {
        prepareGeometryChange();
        m_bounds = m_chart->plotArea().adjusted(0, -ribbonDepth, ribbonDepth, 0);
        update();
    }

    QRectF boundingRect() const override { return m_bounds; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QList<QPointF> line = pixelLine();
        if (line.size() < 2)
            return;
        const QPointF back(ribbonDepth, -ribbonDepth);
        painter->setRenderHint(QPainter::Antialiasing, true);
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], b = line[i];
            const QPointF along = b - a;
            const double length = std::hypot(along.x(), along.y());
            // How squarely the face meets the eye: 1 when the segment is
            // across the depth, 0 when it runs along it (seen edge-on).
            const double facing =
                length > 0 ? std::abs(along.x() * back.y() - along.y() * back.x())
                                 / (length * std::hypot(back.x(), back.y()))
                           : 0.0;
            const QColor shade(255, int(150 + 80 * facing), int(150 + 80 * facing));
            const QPointF quad[] = {a, b, b + back, a + back};
            painter->setPen(QPen(shade, 1));
            painter->setBrush(shade);
            painter->drawPolygon(quad, 4);
        }
        // The back edge, a shade darker than the faces.
        QList<QPointF> backEdge;
        backEdge.reserve(line.size());
        for (const QPointF &p : line)
            backEdge.append(p + back);
        painter->setPen(QPen(QColor(220, 110, 110), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(backEdge.constData(), int(backEdge.size()));
    }

private:
    // The series in pixels, reduced to the first, lowest, highest and last
    // point of each pixel column, in their order along the line: the same
    // picture as every point drawn.
    QList<QPointF> pixelLine() const
    {
        const QRectF area = m_chart->plotArea();
        const double spanX = m_x->max() - m_x->min(), spanY = m_y->max() - m_y->min();
        if (area.isEmpty() || spanX <= 0 || spanY <= 0)
            return {};
        const double sx = area.width() / spanX, sy = area.height() / spanY;
        const QList<QPointF> points = m_series->points();
        QList<QPointF> out;
        out.reserve(qMin<qsizetype>(points.size(), qsizetype(area.width()) * 4 + 4));

        struct Kept
        {
            qsizetype index;
            QPointF at;
        };
        Kept first{}, low{}, high{}, last{};
        int column = 0;
        bool open = false;
        const auto flush = [&] {
            Kept kept[] = {first, low, high, last};
            std::sort(std::begin(kept), std::end(kept),
                      [](const Kept &a, const Kept &b) { return a.index < b.index; });
            qsizetype previous = -1;
            for (const Kept &k : kept) {
                if (k.index != previous)
                    out.append(k.at);
                previous = k.index;
            }
        };
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF px(area.left() + (points[i].x() - m_x->min()) * sx,
                             area.bottom() - (points[i].y() - m_y->min()) * sy);
            const int c = int(std::floor(px.x()));
            if (!open || c != column) {
                if (open)
                    flush();
                open = true;
                column = c;
                first = low = high = last = {i, px};
                continue;
            }
            last = {i, px};
            if (px.y() < low.at.y())
                low = last;
            if (px.y() > high.at.y())
                high = last;
        }
        if (open)
            flush();
        return out;
    }

    QChart *m_chart;
    QLineSeries *m_series;
    QValueAxis *m_x;
    QValueAxis *m_y;
    QRectF m_bounds;
};


LearningCurve::LearningCurve(QWidget *parent)
    : QChartView(parent), m_series(new QLineSeries), m_axisX(new QValueAxis),
      m_axisY(new QValueAxis)
{
    setObjectName(u"Chart1"_s);
    setAccessibleName(u"学习曲线"_s);
    setRenderHint(QPainter::Antialiasing, true);
    QChart *c = chart();
    c->setBackgroundBrush(ui::palette::cream);
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(false); // the back wall is clear
    c->legend()->hide();
    c->setMargins(QMargins(8, 8 + ribbonDepth, 12 + ribbonDepth, 4));

    m_series->setObjectName(u"Series1"_s);
    m_series->setName(u"正确率"_s);
    m_series->setPen(QPen(QColor(Qt::red), 2));
    m_series->setPointsVisible(false);
    m_series->setPointLabelsVisible(false);
    c->addSeries(m_series);

    const QFont titleFont = ui::sansFont(13);
    m_axisY->setObjectName(u"Chart1LeftAxis"_s);
    m_axisY->setTitleText(u"正确率%"_s);
    m_axisY->setTitleFont(titleFont);
    m_axisY->setRange(0, 100);
    m_axisY->setTickCount(6);
    m_axisY->setLabelFormat(u"%d"_s);
    m_axisX->setObjectName(u"Chart1BottomAxis"_s);
    m_axisX->setTitleText(u"次数"_s);
    m_axisX->setTitleFont(titleFont);
    m_axisX->setLabelFormat(u"%d"_s);
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        axis->setGridLineColor(QColor(226, 214, 180));
        axis->setLinePenColor(QColor(150, 140, 110));
    }
    c->addAxis(m_axisY, Qt::AlignLeft);
    c->addAxis(m_axisX, Qt::AlignBottom);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);

    m_ribbon = new DepthRibbon(c, m_series, m_axisX, m_axisY);
    connect(c, &QChart::plotAreaChanged, this, [this] { m_ribbon->refresh(); });
    setPoints({});
    setThreeD(true);
}

void LearningCurve::setPoints(const QList<QPointF> &points)
{
    const int n = int(points.size());
    if (n <= 10) {
        m_axisX->setTickAnchor(1);
        m_axisX->setTickInterval(1);
    } else {
        m_axisX->setTickAnchor(0);
        m_axisX->setTickInterval(niceStep(n));
    }
    m_axisX->setRange(1, qMax(n, 2));
    m_series->replace(points);
    m_ribbon->refresh();
}

int LearningCurve::pointCount() const
{
    return int(m_series->count());
}

QList<QPointF> LearningCurve::points() const
{
    return m_series->points();
}

void LearningCurve::setThreeD(bool on)
{
    m_threeD = on;
    m_ribbon->setVisible(on);
}

bool LearningCurve::isThreeD() const
{
    return m_threeD;
}

int LearningCurve::depth() const
{
    return isThreeD() ? ribbonDepth : 0;
}

void LearningCurve::setBackImage(const QPixmap &picture)
{
    chart()->setBackgroundBrush(picture.isNull() ? QBrush(ui::palette::cream) : QBrush(picture));
}

} // namespace corvasse::records

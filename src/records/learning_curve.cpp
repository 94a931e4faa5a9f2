#include "records/learning_curve.h"

#include "ui/palette.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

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

// The points that draw the same line at a width of columns pixels: of the
// points falling into one pixel column, the lowest and the highest, in their
// order. Up to one a column, the points are kept as they are.
QList<QPointF> perColumn(const QList<QPointF> &points, double xMin, double xSpan, int columns)
{
    if (columns <= 0 || xSpan <= 0 || points.size() <= qsizetype(columns))
        return points;
    QList<QPointF> out;
    out.reserve(2 * qsizetype(columns) + 4);
    qsizetype low = 0, high = 0; // indexes of the current column's extremes
    int column = 0;
    const auto flush = [&] {
        out.append(points[qMin(low, high)]);
        if (low != high)
            out.append(points[qMax(low, high)]);
    };
    for (qsizetype i = 0; i < points.size(); ++i) {
        const int c = int(std::floor((points[i].x() - xMin) / xSpan * columns));
        if (i == 0 || c != column) {
            if (i > 0)
                flush();
            column = c;
            low = high = i;
            continue;
        }
        if (points[i].y() < points[low].y())
            low = i;
        if (points[i].y() > points[high].y())
            high = i;
    }
    flush();
    return out;
}

} // namespace

// The depth of the line: one quadrilateral per segment between the line and
// its copy moved back by the depth, each shaded by how squarely it faces the
// viewer. It lies between the grid and the line, so the line is its front
// edge.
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
        const double backLength = std::hypot(back.x(), back.y());
        // Faces narrower than a few pixels (a long history) are filled
        // without smoothing: there are many, and smoothing shows no more.
        const double spanX = line.last().x() - line.first().x();
        painter->setRenderHint(QPainter::Antialiasing, spanX >= 3.0 * double(line.size()));
        painter->setPen(Qt::NoPen);
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], b = line[i];
            const QPointF along = b - a;
            const double length = std::hypot(along.x(), along.y());
            if (length == 0)
                continue;
            // How squarely the face meets the eye: 1 when the segment is
            // across the depth, 0 when it runs along it (seen edge-on).
            const double facing =
                std::abs(along.x() * back.y() - along.y() * back.x()) / (length * backLength);
            const int light = int(150 + 80 * facing);
            painter->setBrush(QColor(255, light, light));
            const QPointF quad[] = {a, b, b + back, a + back};
            painter->drawPolygon(quad, 4);
        }
        // The back edge, a shade darker than the faces.
        QPolygonF backEdge(line);
        backEdge.translate(back);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(QColor(220, 110, 110), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(backEdge);
    }

private:
    // The series (already at most a few points a pixel column) in pixels.
    QList<QPointF> pixelLine() const
    {
        const QRectF area = m_chart->plotArea();
        const double spanX = m_x->max() - m_x->min(), spanY = m_y->max() - m_y->min();
        if (area.isEmpty() || spanX <= 0 || spanY <= 0)
            return {};
        const double sx = area.width() / spanX, sy = area.height() / spanY;
        const QList<QPointF> points = m_series->points();
        QList<QPointF> out;
        out.reserve(points.size());
        for (const QPointF &p : points)
            out.append(QPointF(area.left() + (p.x() - m_x->min()) * sx,
                               area.bottom() - (p.y() - m_y->min()) * sy));
        return out;
    }

    QChart *m_chart;
    QLineSeries *m_series;
    QValueAxis *m_x;
    QValueAxis *m_y;
    QRectF m_bounds;
};


LearningCurve::LearningCurve(QWidget *parent, const QFont &titleFont)
    : QChartView(parent), m_series(new QLineSeries), m_axisX(new QValueAxis),
      m_axisY(new QValueAxis), m_pass(new QLineSeries)
{
    setObjectName(u"Chart1"_s);
    setAccessibleName(u"学习曲线"_s);
    setRenderHint(QPainter::Antialiasing, true);
    setFrameShape(QFrame::NoFrame);
    QChart *c = chart();
    c->layout()->setContentsMargins(0, 0, 0, 0); // the cream reaches the edges
    c->setBackgroundBrush(ui::palette::cream);
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(false); // the back wall is clear
    c->legend()->hide();
    c->setMargins(QMargins(8, 8 + ribbonDepth, 12 + ribbonDepth, 4));

    m_series->setObjectName(u"Series1"_s);
    m_series->setName(u"正确率"_s);
    m_series->setPen(QPen(QColor(Qt::red), 2));
    m_series->setPointsVisible(false); // but for a single point, setPoints()
    m_series->setMarkerSize(9);
    m_series->setPointLabelsVisible(false);
    c->addSeries(m_series);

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
        axis->setGridLineColor(ui::palette::busyBorder);
        axis->setLinePenColor(ui::palette::muted);
        axis->setLabelsColor(ui::palette::ink);
        axis->setTitleBrush(ui::palette::ink);
    }
    c->addAxis(m_axisY, Qt::AlignLeft);
    c->addAxis(m_axisX, Qt::AlignBottom);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);

    m_pass->setObjectName(u"passLine"_s);
    m_pass->setName(u"及格线"_s);
    QPen passPen(QColor(0, 140, 70), 1.5, Qt::DashLine);
    m_pass->setPen(passPen);
    c->addSeries(m_pass);
    m_pass->attachAxis(m_axisX);
    m_pass->attachAxis(m_axisY);
    m_pass->setVisible(false);

    m_ribbon = new DepthRibbon(c, m_series, m_axisX, m_axisY);
    connect(c, &QChart::plotAreaChanged, this, &LearningCurve::plotAreaChanged);
    setPoints({});
    setThreeD(true);
}

void LearningCurve::setPoints(const QList<QPointF> &points)
{
    m_points = points;
    const int n = int(points.size());
    if (n <= 10) {
        m_axisX->setTickAnchor(1);
        m_axisX->setTickInterval(1);
    } else {
        m_axisX->setTickAnchor(0);
        m_axisX->setTickInterval(niceStep(n));
    }
    // A single page has no line to draw: its point shows as a marker, in
    // the middle of the plot rather than on its edge.
    m_series->setPointsVisible(n == 1);
    if (n == 1)
        m_axisX->setRange(0.5, 1.5);
    else
        m_axisX->setRange(1, qMax(n, 2));
    showPoints();
    showPassLine();
}

void LearningCurve::setPassLine(double percent)
{
    m_passLine = percent;
    showPassLine();
}

void LearningCurve::showPassLine()
{
    m_pass->setVisible(m_passLine >= 0);
    m_pass->replace({QPointF(m_axisX->min(), m_passLine), QPointF(m_axisX->max(), m_passLine)});
}

void LearningCurve::showPoints()
{
    // A long history is handed to the series as the points that draw it at
    // the plot's width, so drawing grows with the chart, not the history.
    const int width = int(chart()->plotArea().width());
    m_columns = width > 0 ? width : 800; // before the first layout
    m_series->replace(perColumn(m_points, m_axisX->min(), m_axisX->max() - m_axisX->min(), m_columns));
    m_ribbon->refresh();
}

void LearningCurve::plotAreaChanged()
{
    const int width = int(chart()->plotArea().width());
    const qsizetype n = m_points.size();
    if (width != m_columns && (n > qsizetype(width) || n > qsizetype(m_columns)))
        showPoints();
    else
        m_ribbon->refresh();
}

int LearningCurve::pointCount() const
{
    return int(m_points.size());
}

QList<QPointF> LearningCurve::points() const
{
    return m_points;
}

int LearningCurve::drawnPointCount() const
{
    return int(m_series->count());
}

void LearningCurve::setLineName(const QString &name)
{
    m_series->setName(name);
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

QImage LearningCurve::picture(const QList<QPointF> &points, double passLine, const QSize &size,
                              const QFont &titleFont)
{
    LearningCurve view(nullptr, titleFont);
    view.setThreeD(false);
    view.chart()->setBackgroundBrush(QColor(Qt::white));
    // The chart laid out at the picture's size, as the view's resize does.
    view.chart()->resize(QSizeF(size));
    view.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    view.setPoints(points);
    view.setPassLine(passLine);
    view.chart()->layout()->activate();
    QCoreApplication::sendPostedEvents(view.scene());
    QImage image(size * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void LearningCurve::setBackImage(const QPixmap &picture)
{
    chart()->setBackgroundBrush(picture.isNull() ? QBrush(ui::palette::cream) : QBrush(picture));
}

} // namespace corvasse::records

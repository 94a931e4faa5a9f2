#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

namespace corvasse::records {

class DepthRibbon;

// The learning curve (Chart1): one red line of the accuracy of every page
// (Series1), point 1 the newest page, over a cream chart whose back wall is
// clear. Drawn "3D" it gets depth: a shaded ribbon behind the line, as line
// series are drawn in three-dimensional chart views; flat it is the line
// alone.
class LearningCurve : public QChartView
{
    Q_OBJECT

public:
    explicit LearningCurve(QWidget *parent = nullptr);

    // Replaces every point (x ascending) and fits the axes to them.
    void setPoints(const QList<QPointF> &points);
    void clearPoints() { setPoints({}); }
    int pointCount() const;
    QList<QPointF> points() const;
    // The points Series1 holds: all of them, or for more points than the
    // plot has pixel columns, the lowest and highest of each column, which
    // draw the same line.
    int drawnPointCount() const;

    void setThreeD(bool on);
    bool isThreeD() const;
    // The ribbon's depth in pixels (0 when flat).
    int depth() const;

    // The picture tiled over the chart's background; a null picture leaves
    // it cream.
    void setBackImage(const QPixmap &picture);

    QLineSeries *series() const { return m_series; }
    QValueAxis *axisX() const { return m_axisX; } // the point numbers, "次数"
    QValueAxis *axisY() const { return m_axisY; } // the accuracy, "正确率%"

private:
    void showPoints();
    void plotAreaChanged();

    QList<QPointF> m_points;
    int m_columns = 0; // the plot's width the series was reduced for
    QLineSeries *m_series;
    QValueAxis *m_axisX;
    QValueAxis *m_axisY;
    DepthRibbon *m_ribbon;
    bool m_threeD = true;
};

} // namespace corvasse::records

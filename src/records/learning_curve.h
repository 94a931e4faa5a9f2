#pragma once

#include "records/curve.h"

#include <QChartView>
#include <QFont>

class QLineSeries;
class QValueAxis;

namespace corvasse::records {

class DepthRibbon;

// The learning curve as a chart: one red line (Series1) over a cream chart
// whose back wall is clear. Drawn "3D", the ribbon behind the line is drawn
// as line series are in three-dimensional chart views.
class LearningCurve : public QChartView, public Curve
{
    Q_OBJECT

public:
    explicit LearningCurve(QWidget *parent = nullptr, const QFont &titleFont = QFont());

    QWidget *view() override { return this; }
    void setPoints(const QList<QPointF> &points) override;
    int pointCount() const override;
    QList<QPointF> points() const override;
    int drawnPointCount() const override;
    void setLineName(const QString &name) override;
    void setThreeD(bool on) override;
    bool isThreeD() const override;
    int depth() const override;
    void setBackImage(const QPixmap &picture) override;
    void setPassLine(double percent) override;
    double passLine() const override { return m_passLine; }

    QLineSeries *series() const { return m_series; }
    QLineSeries *passSeries() const { return m_pass; } // the pass line, "passLine"
    QValueAxis *axisX() const { return m_axisX; } // the point numbers, "次数"
    QValueAxis *axisY() const { return m_axisY; } // the accuracy, "正确率%"

    // The curve of points drawn flat on white into a picture of size (in
    // points, at twice the pixels), for paper.
    static QImage picture(const QList<QPointF> &points, double passLine, const QSize &size,
                          const QFont &titleFont);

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
    QLineSeries *m_pass;
    double m_passLine = -1;
    void showPassLine();
};

} // namespace corvasse::records

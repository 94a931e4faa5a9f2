/*
 * Builds learning curves and printable curve pictures through the charts module's CurveMaker. When
 * loading the module throws a platform::Error, the message and detail go to the log and each entry
 * point falls back instead of failing. makeCurve falls back to a MissingCurve label that shows the
 * message. curvePicture falls back to a null image. MissingCurve keeps the points, pass line and
 * 3D flag it is given, so the panel reads back what it set, while reporting nothing drawn.
 */
#include "records/curve.h"

#include "platform/log.h"
#include "platform/module.h"
#include "ui/style.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace corvasse::records {

namespace {

// In place of the curve when the charts module cannot be loaded (a damaged
// installation): the reason, where the curve would be. The points are kept,
// so that the rest of the panel works as ever.
class MissingCurve final : public QLabel, public Curve
{
public:
    // The reason is centred and wrapped in the space the chart would take, under the chart's own
    // object name.
    MissingCurve(QWidget *parent, const QString &reason) : QLabel(reason, parent)
    {
        setObjectName(u"Chart1"_s);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
    }

    QWidget *view() override { return this; }
    void setPoints(const QList<QPointF> &points) override { m_points = points; }
    int pointCount() const override { return int(m_points.size()); }
    QList<QPointF> points() const override { return m_points; }
    // Nothing is drawn, so the drawn count and the depth stay 0 whatever pointCount reports.
    int drawnPointCount() const override { return 0; }
    void setLineName(const QString &) override {}
    void setThreeD(bool on) override { m_threeD = on; }
    bool isThreeD() const override { return m_threeD; }
    int depth() const override { return 0; }
    void setBackImage(const QPixmap &) override {}
    void setPassLine(double percent) override { m_passLine = percent; }
    double passLine() const override { return m_passLine; }

private:
    QList<QPointF> m_points;
    // Starts at -1, which means no pass line under Curve's rule for negative values.
    double m_passLine = -1;
    bool m_threeD = true;
};

} // namespace

Curve *makeCurve(QWidget *parent)
{
    try {
        // Any platform::Error thrown while loading or making the curve is caught below, so callers
        // always get a Curve.
        return platform::loadModule<CurveMaker>(u"corvasse-charts"_s, u"图表组件无法载入,不能显示学习曲线。"_s)
            ->makeCurve(parent, ui::sansFont(13));
    } catch (const platform::Error &error) {
        // The log gets the message and its detail on separate lines; the label shows only the
        // message.
        platform::logError(error.message() + u'\n' + error.detail());
        return new MissingCurve(parent, error.message());
    }
}

QImage curvePicture(const QList<QPointF> &points, double passLine, const QSize &size)
{
    try {
        return platform::loadModule<CurveMaker>(u"corvasse-charts"_s, u"图表组件无法载入,不能绘制学习曲线。"_s)
            ->curvePicture(points, passLine, size, ui::sansFont(11));
    } catch (const platform::Error &error) {
        platform::logError(error.message() + u'\n' + error.detail());
        // A null QImage, which callers can test with isNull() before printing.
        return {};
    }
}

} // namespace corvasse::records

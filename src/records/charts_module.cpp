// The charts module: the one part of the program linked with the charts
// library.

#include "records/learning_curve.h"

#include <QObject>

namespace corvasse::records {

class ChartsModule final : public QObject, public CurveMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVASSE_RECORDS_CURVE_MAKER_IID)
    Q_INTERFACES(corvasse::records::CurveMaker)

public:
    Curve *makeCurve(QWidget *parent, const QFont &titleFont) override
    {
        return new LearningCurve(parent, titleFont);
    }
    QImage curvePicture(const QList<QPointF> &points, double passLine, const QSize &size,
                        const QFont &titleFont) override
    {
        return LearningCurve::picture(points, passLine, size, titleFont);
    }
};

} // namespace corvasse::records

#include "charts_module.moc"

#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QtPlugin>

class QFont;
class QPixmap;
class QString;
class QWidget;

namespace corvasse::records {

// The learning curve (Chart1): the accuracy of every page as one line,
// point 1 the newest page. Drawn by the charts module; the curve belongs to
// its view.
class Curve
{
public:
    virtual ~Curve() = default;
    virtual QWidget *view() = 0;

    // Replaces every point (x ascending) and fits the axes to them.
    virtual void setPoints(const QList<QPointF> &points) = 0;
    void clearPoints() { setPoints({}); }
    virtual int pointCount() const = 0;
    virtual QList<QPointF> points() const = 0;
    // The points the line is drawn from: all of them, or for more points
    // than the plot has pixel columns, the lowest and highest of each column,
    // which draw the same line.
    virtual int drawnPointCount() const = 0;
    // The name of the line (Series1).
    virtual void setLineName(const QString &name) = 0;

    // Drawn "3D", the line has depth: a shaded ribbon behind it.
    virtual void setThreeD(bool on) = 0;
    virtual bool isThreeD() const = 0;
    // The ribbon's depth in pixels (0 when flat).
    virtual int depth() const = 0;

    // The picture tiled over the chart's background; a null picture leaves
    // it cream.
    virtual void setBackImage(const QPixmap &picture) = 0;

    // The pass line, a level line across the plot at that accuracy (per
    // cent); negative: none.
    virtual void setPassLine(double percent) = 0;
    virtual double passLine() const = 0;
};

// What the charts module offers.
class CurveMaker
{
public:
    virtual ~CurveMaker() = default;
    // A curve whose view is a child of parent, its axis titles in titleFont.
    virtual Curve *makeCurve(QWidget *parent, const QFont &titleFont) = 0;
    // The curve of these points as a picture of size (in points; drawn at
    // twice that many pixels, for paper), flat, with the pass line at
    // passLine per cent (negative: none), on white.
    virtual QImage curvePicture(const QList<QPointF> &points, double passLine, const QSize &size,
                                const QFont &titleFont) = 0;
};

} // namespace corvasse::records

#define CORVASSE_RECORDS_CURVE_MAKER_IID "org.corvasse.records.CurveMaker/3"
Q_DECLARE_INTERFACE(corvasse::records::CurveMaker, CORVASSE_RECORDS_CURVE_MAKER_IID)

namespace corvasse::records {

// A curve from the charts module, loaded on the first call. When the
// module cannot be loaded, the curve's place says so (and the log why).
Curve *makeCurve(QWidget *parent);

// The curve as a picture for paper (CurveMaker::curvePicture), from the
// charts module; a null picture when the module cannot be loaded (the log
// says why).
QImage curvePicture(const QList<QPointF> &points, double passLine, const QSize &size = QSize(640, 300));

} // namespace corvasse::records

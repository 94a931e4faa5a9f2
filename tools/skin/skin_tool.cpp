// The skin tool: draws the program's pictures (title and navigation bars,
// glyphs, panel backgrounds, badges) and writes them as 24-bit BMP files.
//
//   corvasse-skin OUTDIR
//
// Everything is drawn from code with one palette, so the output is the same
// on every run. BMP has no alpha: a glyph is drawn on the colour of the
// surface it sits on. The pale pictures get a dark copy for each of the other
// looks, in OUTDIR/dark and OUTDIR/contrast.

#include "ui/palette.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// --- Palette ----------------------------------------------------------------

// The program's own palette, so the pictures match the windows.
namespace palette = corvasse::ui::palette;
// Short names for the palette entries the drawings use. kNavMid matters most: it is the background
// of every navigation glyph, and it is also the colour that cut-outs and clearAround paint with,
// so a hole in a glyph shows the bar's own blue.
const QColor kDeep = palette::frame;
const QColor kNavTop = palette::navigationTop;
const QColor kNavMid = palette::navigation;
const QColor kBlue = palette::glyph;
const QColor kTeal = palette::accent;
const QColor kOrange = palette::warning;
const QColor kRed = palette::alert;
const QColor kPale = palette::content;
const QColor kCream = palette::cream;
const QColor kWhite = palette::white;

// Angles for gears, arrowheads, the compass dots and the restart arrow are worked in radians from
// this constant, while QPainter arcs and rotations take degrees.
constexpr double kPi = std::numbers::pi;

// Replaces the alpha rather than scaling it. withAlpha(kWhite, 40) is white at 40 of 255 whatever
// alpha kWhite had, and the copy taken by value leaves the caller's colour untouched.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Each stroke uses round joins. The cap is round unless the caller asks otherwise: FlatCap and
// SquareCap are passed where a line has to end exactly on a coordinate, such as a baseline, a
// padlock shackle or the title-bar squares.
QPen line(const QColor &c, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(QBrush(c), width, Qt::SolidLine, cap, Qt::RoundJoin);
}

QFont cjk(int pixelSize, bool bold)
{
    // The family is asked for by name; when it is missing, Qt's font matching picks a substitute.
    // The size is set in pixels, so text in a picture is the same size on any screen.
    QFont font(u"Noto Sans CJK SC"_s);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A w×h picture on a plain background, painted by draw.
QImage picture(int w, int h, const QColor &background, const std::function<void(QPainter &)> &draw)
{
    // RGB32 has no alpha channel. A translucent shape is blended into the fill at once, which is
    // why a glyph must be drawn on the colour of the surface it will sit on.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
    // The painter is ended before the image is returned, so no painter is still working on the
    // image when it is copied out.
    draw(p);
    p.end();
    return image;
}

// --- Shapes -----------------------------------------------------------------

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    // The gradient line runs from top-left to bottom-left, so the colour changes only with y and
    // every column of the rectangle is the same.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The navigation gradient: light blue at the top, deep blue at the bottom,
// nearly flat over the upper middle where the glyphs sit on kNavMid.
QLinearGradient navGradient(double height)
{
    // Stops are fractions of the height. At 81 pixels (navBar) they fall at y 0, 8.1, 28.35, 52.65
    // and 81; at 60 pixels (choiceHeader) the same shape is squeezed to y 6, 21 and 39.
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0.0, kNavTop);
    g.setColorAt(0.1, QColor(44, 97, 169));
    g.setColorAt(0.35, kNavMid);
    g.setColorAt(0.65, QColor(41, 92, 162));
    g.setColorAt(1.0, kDeep);
    return g;
}

// A soft round glow fading out to nothing.
void glow(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    // The middle stop is half of the colour's own alpha, not a fixed value. withAlpha(kWhite, 22)
    // fades from 22 at the centre to 11 at 55% of the radius and to 0 at the edge.
    g.setColorAt(0.55, withAlpha(colour, colour.alpha() / 2));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A soft light along the top of a band, fading out downward.
void sheen(QPainter &p, const QRectF &r, int alpha)
{
    // Fades from the given white alpha at the rectangle's top edge to nothing at its bottom edge,
    // whatever colour lies underneath.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, withAlpha(kWhite, alpha));
    g.setColorAt(1, withAlpha(kWhite, 0));
    p.fillRect(r, g);
}

// A fan of light rays from origin between two angles (degrees, counter-clockwise
// from the right), fading out with the distance.
void rays(QPainter &p, QPointF origin, double length, double fromDeg, double toDeg, int count,
          const QColor &colour)
{
    // One radial gradient fills every wedge, so all rays fade with distance from the same origin.
    // At half the length each ray keeps a third of the colour's alpha.
    QRadialGradient g(origin, length);
    g.setColorAt(0, colour);
    g.setColorAt(0.5, withAlpha(colour, colour.alpha() / 3));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const QRectF box(origin.x() - length, origin.y() - length, 2 * length, 2 * length);
    // Each ray covers 56% of its share of the angle, starting 22% into it. In welcomePanel, 22 to
    // 158 degrees over 9 rays gives a step of about 15.1, so each ray is about 8.5 degrees wide
    // with gaps of about 6.6 between rays.
    const double step = (toDeg - fromDeg) / count;
    for (int i = 0; i < count; ++i) {
        QPainterPath wedge;
        wedge.moveTo(origin);
        // Qt arcs count counter-clockwise from three o'clock, and on a y-down image that turns
        // toward the top, so angles between 0 and 180 fan upward. closeSubpath returns to the
        // origin and makes a pie slice.
        wedge.arcTo(box, fromDeg + i * step + step * 0.22, step * 0.56);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
}

// A four-pointed twinkle.
void sparkle(QPainter &p, QPointF c, double r, const QColor &colour)
{
    // The four tips lie r from the centre on the axes. Each quadratic curve uses the centre itself
    // as its control point, which pulls every side inward into the concave star.
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
}

// An open book seen from the front: two curved pages on a cover, with lines of text.
void openBook(QPainter &p, const QRectF &r, const QColor &cover, const QColor &pageTop,
              const QColor &pageBottom, const QColor &ink, double inkWidth)
{
    // Everything is a fraction of the rectangle. A page's spine runs down cx from 16% to 95% of
    // the height, its outer edge sits half the width away from 7% to 86%, and the top and bottom
    // curves join the two.
    const double y = r.y(), w = r.width(), h = r.height(), cx = r.center().x();
    // dir is -1 for the left page and +1 for the right. dy shifts the whole page down, which is
    // used only to place the cover.
    auto page = [&](double dir, double dy) {
        QPainterPath s;
        s.moveTo(cx, y + 0.16 * h + dy);
        s.cubicTo(cx + dir * 0.18 * w, y + dy, cx + dir * 0.36 * w, y + dy,
                  cx + dir * 0.5 * w, y + 0.07 * h + dy);
        s.lineTo(cx + dir * 0.5 * w, y + 0.86 * h + dy);
        s.cubicTo(cx + dir * 0.36 * w, y + 0.78 * h + dy, cx + dir * 0.18 * w, y + 0.8 * h + dy,
                  cx, y + 0.95 * h + dy);
        s.closeSubpath();
        return s;
    };

    // The cover is both pages moved down by 6% of the height and widened by 3.5% about the spine,
    // so it shows as a rim below and beside the pages. In welcomePanel, with h 150, the rim sits 9
    // pixels lower.
    QTransform widen;
    widen.translate(cx, 0);
    widen.scale(1.035, 1);
    widen.translate(-cx, 0);
    const QPainterPath coverShape = widen.map(page(-1, 0.06 * h).united(page(1, 0.06 * h)));
    p.setPen(Qt::NoPen);
    p.setBrush(cover);
    p.drawPath(coverShape);

    // One gradient over the whole rectangle fills both pages, so left and right shade alike from
    // pageTop to pageBottom.
    QLinearGradient paper(r.topLeft(), r.bottomLeft());
    paper.setColorAt(0, pageTop);
    paper.setColorAt(1, pageBottom);
    for (double dir : {-1.0, 1.0}) {
        const QPainterPath s = page(dir, 0);
        p.setPen(line(ink, inkWidth));
        p.setBrush(paper);
        p.drawPath(s);
        // Lines of text use two thirds of the ink's alpha at 80% of its width. When programIcon
        // passes a transparent ink, 0 times 2/3 is still 0, so these lines and the page outlines
        // disappear and the pages stay plain.
        p.setPen(line(withAlpha(ink, ink.alpha() * 2 / 3), inkWidth * 0.8));
        p.setBrush(Qt::NoBrush);
        // Four text lines step down by 14% of the height; the fourth ends at 0.3 of the width
        // instead of 0.43, like the short last line of a paragraph. With h 150 the steps are 21,
        // 42, 63 and 84 pixels.
        for (int k = 1; k <= 4; ++k) {
            const double off = k * 0.14 * h;
            const double end = k == 4 ? 0.3 : 0.43;
            QPainterPath text;
            text.moveTo(cx + dir * 0.07 * w, y + 0.17 * h + off);
            text.cubicTo(cx + dir * 0.2 * w, y + 0.07 * h + off, cx + dir * 0.3 * w,
                         y + 0.07 * h + off, cx + dir * end * w, y + 0.1 * h + off);
            p.drawPath(text);
        }
    }
}

QPainterPath gearPath(QPointF c, double outer, double root, int teeth, double hole)
{
    QPolygonF poly;
    // Each tooth takes 1/teeth of the circle. It is outlined by five points: root, outer, outer,
    // root and a root point halfway to the next tooth. With 8 teeth the step is 45 degrees and
    // each tip spans about ±7.65 degrees.
    const double step = 2 * kPi / teeth;
    auto at = [&](double angle, double radius) {
        return QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    };
    for (int i = 0; i < teeth; ++i) {
        // Starting at -π/2 puts the first tooth straight above the centre, because sin(-π/2) is -1
        // and y grows downward.
        const double a = i * step - kPi / 2;
        poly << at(a - 0.3 * step, root) << at(a - 0.17 * step, outer)
             << at(a + 0.17 * step, outer) << at(a + 0.3 * step, root) << at(a + 0.5 * step, root);
    }
    QPainterPath gear;
    // With the odd-even rule the circle added after the outline is cut out as the axle hole rather
    // than filled.
    gear.setFillRule(Qt::OddEvenFill);
    gear.addPolygon(poly);
    gear.closeSubpath();
    gear.addEllipse(c, hole, hole);
    return gear;
}

QPainterPath shieldPath(const QRectF &r)
{
    // The top point sits at the middle of the upper edge. Curves reach the shoulders at 12% of the
    // height, the sides run straight down to 46%, and two curves meet at the bottom point.
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height(), cx = r.center().x();
    QPainterPath s;
    s.moveTo(cx, y);
    s.cubicTo(cx + 0.18 * w, y + 0.1 * h, cx + 0.34 * w, y + 0.12 * h, x + w, y + 0.12 * h);
    s.lineTo(x + w, y + 0.46 * h);
    s.cubicTo(x + w, y + 0.74 * h, cx + 0.24 * w, y + 0.9 * h, cx, y + h);
    s.cubicTo(cx - 0.24 * w, y + 0.9 * h, x, y + 0.74 * h, x, y + 0.46 * h);
    s.lineTo(x, y + 0.12 * h);
    s.cubicTo(cx - 0.34 * w, y + 0.12 * h, cx - 0.18 * w, y + 0.1 * h, cx, y);
    s.closeSubpath();
    return s;
}

// A padlock whose body is s wide, centred on c; the keyhole is cut in hole.
void padlock(QPainter &p, QPointF c, double s, const QColor &body, const QColor &hole)
{
    // The body starts 12% of s above c and is 74% of s tall. With s 26 (settingsWindow) it is 26
    // wide, about 19.2 tall, and its top is about 3.1 above c.
    const QRectF box(c.x() - s / 2, c.y() - s * 0.12, s, s * 0.74);
    QPainterPath shackle;
    // The shackle's legs start one pixel inside the body, so no gap appears where the flat-capped
    // stroke meets the filled box.
    shackle.moveTo(c.x() - s * 0.3, box.top() + 1);
    shackle.lineTo(c.x() - s * 0.3, box.top() - s * 0.22);
    // The arc spans 0.6 s, from the left leg at x−0.3s to the right at x+0.3s, and sweeps −180
    // degrees, which on screen bends over the top.
    shackle.arcTo(QRectF(c.x() - s * 0.3, box.top() - s * 0.52, s * 0.6, s * 0.6), 180, -180);
    shackle.lineTo(c.x() + s * 0.3, box.top() + 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(body, s * 0.15, Qt::FlatCap));
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(box, s * 0.12, s * 0.12);
    p.setBrush(hole);
    // The keyhole is drawn in the hole colour: a circle 42% of the way down the body with a
    // trapezoid below it that widens from 0.08 s to 0.12 s.
    const QPointF k(c.x(), box.top() + box.height() * 0.42);
    p.drawEllipse(k, s * 0.09, s * 0.09);
    QPainterPath stem;
    stem.moveTo(k.x() - s * 0.04, k.y());
    stem.lineTo(k.x() - s * 0.06, k.y() + s * 0.22);
    stem.lineTo(k.x() + s * 0.06, k.y() + s * 0.22);
    stem.lineTo(k.x() + s * 0.04, k.y());
    stem.closeSubpath();
    p.drawPath(stem);
}

// A person's head and shoulders in a box of height s centred on c.
QPainterPath personPath(QPointF c, double s)
{
    // The head is a circle of radius 0.21 s centred 0.24 s below the top. The shoulders rise from
    // the bottom corners at ±0.43 s to a neck at 0.54 s.
    const double top = c.y() - s / 2, bottom = c.y() + s / 2;
    QPainterPath person;
    person.addEllipse(QPointF(c.x(), top + 0.24 * s), 0.21 * s, 0.21 * s);
    QPainterPath body;
    body.moveTo(c.x() - 0.43 * s, bottom);
    body.cubicTo(c.x() - 0.43 * s, top + 0.64 * s, c.x() - 0.24 * s, top + 0.54 * s, c.x(),
                 top + 0.54 * s);
    body.cubicTo(c.x() + 0.24 * s, top + 0.54 * s, c.x() + 0.43 * s, top + 0.64 * s,
                 c.x() + 0.43 * s, bottom);
    body.closeSubpath();
    // The head ends at 0.45 s and the shoulders begin at 0.54 s. Because the two never overlap,
    // the path's default odd-even fill leaves both solid.
    person.addPath(body);
    return person;
}

void arrowHead(QPainter &p, QPointF from, QPointF tip, double size)
{
    // The direction of the last segment, from from to tip, points the head along the line. In
    // navProgress this is the trend line's final rise.
    const double a = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    for (double side : {-1.0, 1.0}) {
        // The two strokes leave the tip backward, 0.7 radians (about 40 degrees) to either side of
        // the reversed direction, each size long. The caller's pen is used.
        const double b = a + kPi + side * 0.7;
        p.drawLine(tip, QPointF(tip.x() + size * std::cos(b), tip.y() + size * std::sin(b)));
    }
}

// A wedge of a ring between two angles (degrees).
QPainterPath ringSector(QPointF c, double outer, double inner, double fromDeg, double spanDeg)
{
    const QRectF o(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF i(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    QPainterPath s;
    s.arcMoveTo(o, fromDeg);
    s.arcTo(o, fromDeg, spanDeg);
    // The inner arc runs back with a negative span, so the outline closes as a band between the
    // two radii. navHelp builds four such sectors, each 44 degrees wide between radii 7 and 14.
    s.arcTo(i, fromDeg + spanDeg, -spanDeg);
    s.closeSubpath();
    return s;
}

// Paints what a shape will cover, and a margin around it, in the background
// colour, so the shape drawn next stands clear of the lines beneath it.
void clearAround(QPainter &p, const QPainterPath &shape, const QColor &background, double margin)
{
    // save and restore keep the caller's pen, brush and transform. The pencil in navChapters is
    // drawn inside a rotated frame, and that rotation survives.
    p.save();
    p.setBrush(background);
    // A stroke twice the margin wide reaches margin pixels outside the outline. With 2.2, the
    // white lines under a shape stop 2.2 pixels short of it.
    p.setPen(line(background, 2 * margin));
    QPainterPath solid = shape;
    // A copy is switched to the winding rule, so any part of a united shape that odd-even would
    // leave hollow is painted over too.
    solid.setFillRule(Qt::WindingFill);
    p.drawPath(solid);
    p.restore();
}

// --- Title bar and navigation bar -------------------------------------------

void mortarboard(QPainter &p, QPointF c, double s, const QColor &ink, const QColor &edge)
{
    // s is the width of the cap; c the middle of the board.
    QPainterPath crown;
    // The crown is a cup hanging below the board's centre line, closed along its top edge; the
    // board drawn next covers that edge.
    crown.moveTo(c.x() - 0.3 * s, c.y() + 0.05 * s);
    crown.lineTo(c.x() - 0.3 * s, c.y() + 0.3 * s);
    crown.quadTo(c.x(), c.y() + 0.46 * s, c.x() + 0.3 * s, c.y() + 0.3 * s);
    crown.lineTo(c.x() + 0.3 * s, c.y() + 0.05 * s);
    crown.closeSubpath();
    p.setPen(Qt::NoPen);
    // The crown takes the ink at alpha 215 even when the ink is already translucent, as the one
    // passed in welcomePanel is.
    p.setBrush(withAlpha(ink, 215));
    p.drawPath(crown);

    QPainterPath board;
    board.moveTo(c.x() - 0.5 * s, c.y());
    board.lineTo(c.x(), c.y() - 0.22 * s);
    board.lineTo(c.x() + 0.5 * s, c.y());
    board.lineTo(c.x(), c.y() + 0.22 * s);
    board.closeSubpath();
    p.setPen(line(edge, s * 0.07));
    p.setBrush(ink);
    p.drawPath(board);

    // The tassel is a cord 0.38 s right of the centre, hanging from just below the board down to
    // 0.34 s, with a knot of radius 0.07 s at its end.
    p.setPen(line(ink, s * 0.07));
    p.drawLine(QPointF(c.x() + 0.38 * s, c.y() + 0.04 * s), QPointF(c.x() + 0.38 * s, c.y() + 0.34 * s));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x() + 0.38 * s, c.y() + 0.38 * s), 0.07 * s, 0.07 * s);
}

QImage titleBar()
{
    // The kDeep fill is fully covered by the gradient at once; it only sets the base colour
    // picture() needs.
    return picture(994, 33, kDeep, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 33);
        g.setColorAt(0, QColor(44, 96, 166));
        g.setColorAt(0.5, QColor(33, 82, 147));
        g.setColorAt(1, QColor(27, 70, 128));
        p.fillRect(QRect(0, 0, 994, 33), g);
        // A sheen over the top 18 rows, a faint white line on row 0 and a darker line on row 32
        // give the bar a raised edge. The caption's rectangle stops at 32, so the text is centred
        // above that last row.
        sheen(p, QRectF(0, 0, 994, 18), 26);
        p.fillRect(QRect(0, 0, 994, 1), withAlpha(kWhite, 40));
        p.fillRect(QRect(0, 32, 994, 1), QColor(22, 58, 108));

        mortarboard(p, QPointF(23, 14), 23, kWhite, QColor(36, 88, 156));
        p.setFont(cjk(15, true));
        p.setPen(kWhite);
        // The cap is centred at (23, 14) and is 23 wide, covering x 11.5 to 34.5, so the caption
        // starting at 40 clears it.
        p.drawText(QRectF(40, 0, 300, 32), Qt::AlignLeft | Qt::AlignVCenter, u"Corvasse"_s);
    });
}

QImage navBar()
{
    // The gradient stretches over the full 81 rows, and the glows, bands and orbit drawn next are
    // clipped between save and restore.
    return picture(994, 81, kNavMid, [](QPainter &p) {
        p.fillRect(QRect(0, 0, 994, 81), navGradient(81));
        p.save();
        p.setClipRect(QRect(0, 0, 994, 81));
        // soft light shapes, growing toward the right
        glow(p, QPointF(760, 8), 190, withAlpha(kWhite, 22));
        glow(p, QPointF(900, 92), 160, withAlpha(kWhite, 18));
        glow(p, QPointF(620, 90), 120, withAlpha(QColor(120, 200, 230), 16));
        QPainterPath band;
        band.moveTo(640, 0);
        band.lineTo(700, 0);
        band.lineTo(640, 81);
        band.lineTo(580, 81);
        band.closeSubpath();
        QLinearGradient bandFade(580, 0, 700, 0);
        bandFade.setColorAt(0, withAlpha(kWhite, 0));
        bandFade.setColorAt(1, withAlpha(kWhite, 14));
        p.fillPath(band, bandFade);
        QPainterPath band2;
        band2.moveTo(720, 0);
        band2.lineTo(742, 0);
        band2.lineTo(682, 81);
        band2.lineTo(660, 81);
        band2.closeSubpath();
        p.fillPath(band2, withAlpha(kWhite, 9));

        // orbit motif at the far right
        const QPointF c(948, 40);
        p.setBrush(Qt::NoBrush);
        // Four rings around (948, 40) with radii 12, 23, 34 and 45 grow fainter outward, alpha 46,
        // 38, 30 and 22.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(withAlpha(kWhite, 46 - i * 8), 1.2));
            const double r = 12 + i * 11;
            p.drawEllipse(c, r, r);
        }
        p.setPen(QPen(withAlpha(kWhite, 30), 1));
        p.drawLine(QPointF(880, 40), QPointF(994, 40));
        p.drawLine(QPointF(948, 0), QPointF(948, 81));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kWhite, 90));
        // Each dot is placed at the radius of a ring, 23, 34 or 45, at an angle in radians, so
        // every dot sits on its ring line. The orange one rides the outermost ring.
        p.drawEllipse(QPointF(948 + 23 * std::cos(-0.9), 40 + 23 * std::sin(-0.9)), 2.6, 2.6);
        p.drawEllipse(QPointF(948 + 34 * std::cos(2.4), 40 + 34 * std::sin(2.4)), 2.0, 2.0);
        p.setBrush(withAlpha(kOrange, 150));
        p.drawEllipse(QPointF(948 + 45 * std::cos(-2.5), 40 + 45 * std::sin(-2.5)), 2.2, 2.2);
        p.setBrush(withAlpha(kWhite, 60));
        p.drawEllipse(c, 4, 4);
        p.restore();

        p.fillRect(QRect(0, 0, 994, 1), withAlpha(kWhite, 36));
        p.fillRect(QRect(0, 80, 994, 1), QColor(24, 62, 114));
    });
}

// --- Navigation glyphs: white lines on the navigation bar ---------------------

QImage navGlyph(const std::function<void(QPainter &)> &draw)
{
    // Every navigation glyph is a 40 by 40 picture filled with kNavMid. Its strokes are white, and
    // any hole or cut-out is painted back in kNavMid.
    return picture(40, 40, kNavMid, draw);
}

QImage navLogin()
{
    return navGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(17, 12.5), 6, 6);
        QPainterPath body;
        body.moveTo(5, 33);
        body.cubicTo(5, 25.5, 10, 21.5, 17, 21.5);
        body.cubicTo(21, 21.5, 24.5, 22.5, 27, 25);
        p.drawPath(body);
        const QPointF c(28.5, 28.5);
        p.setPen(Qt::NoPen);
        // A bar-coloured disc of radius 10.5 wipes out the body outline where the gear goes. The
        // gear's teeth reach 8.5, so a 2-pixel ring of bar colour separates them from the person.
        p.setBrush(kNavMid);
        p.drawEllipse(c, 10.5, 10.5);
        p.setBrush(kWhite);
        // Eight teeth between radius 6.3 and 8.5, with a hole of 2.6 that shows the bar colour
        // beneath through gearPath's odd-even fill.
        p.drawPath(gearPath(c, 8.5, 6.3, 8, 2.6));
    });
}

QImage navDemo()
{
    return navGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 7, 30, 21), 3, 3);
        // The screen's stand is a short post from its bottom edge to a foot line at y 33.
        p.drawLine(QPointF(20, 28), QPointF(20, 32.5));
        p.drawLine(QPointF(13, 33), QPointF(27, 33));
        QPainterPath play;
        play.moveTo(17, 12.5);
        play.lineTo(17, 22.5);
        play.lineTo(25, 17.5);
        play.closeSubpath();
        // The play mark is both filled and stroked 1.6 wide with round joins, which rounds its
        // corners.
        p.setPen(line(kWhite, 1.6));
        p.setBrush(kWhite);
        p.drawPath(play);
    });
}

QImage navChapters()
{
    return navGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.2));
        p.setBrush(Qt::NoBrush);
        // The two pages are mirrored about the spine at x 18, each reaching 14 pixels outward.
        // Text lines are drawn on the left page only, because the pencil covers the right.
        for (double dir : {-1.0, 1.0}) {
            QPainterPath page;
            page.moveTo(18, 14);
            page.cubicTo(18 + dir * 4, 11.5, 18 + dir * 10, 11.5, 18 + dir * 14, 13);
            page.lineTo(18 + dir * 14, 31);
            page.cubicTo(18 + dir * 10, 29.5, 18 + dir * 4, 29.5, 18, 32);
            page.closeSubpath();
            p.drawPath(page);
        }
        p.setPen(line(kWhite, 1.4));
        p.drawLine(QPointF(8, 19.5), QPointF(14, 18.5));
        p.drawLine(QPointF(8, 24), QPointF(14, 23));

        // pencil writing on the right page
        p.save();
        // The pencil is built along the positive x axis from its point at the origin, then turned
        // −58 degrees about (25.5, 26), so it slants up to the right with the point resting on the
        // right page.
        p.translate(25.5, 26);
        p.rotate(-58);
        QPainterPath pencil;
        pencil.moveTo(0, 0);
        pencil.lineTo(5.5, -2.8);
        pencil.lineTo(17, -2.8);
        pencil.lineTo(17, 2.8);
        pencil.lineTo(5.5, 2.8);
        pencil.closeSubpath();
        QPainterPath eraser;
        eraser.addRoundedRect(QRectF(18.5, -2.8, 3.5, 5.6), 1.2, 1.2);
        QPainterPath whole = pencil.united(eraser);
        // The page outline under the pencil is erased 2.2 pixels around it in the bar colour, so
        // the pencil stands apart from the lines it crosses.
        clearAround(p, whole, kNavMid, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPath(pencil);
        p.drawPath(eraser);
        // A bar-coloured line across the body at x 5.5, where the point ends and the body begins.
        p.setPen(line(kNavMid, 1.1, Qt::FlatCap));
        p.drawLine(QPointF(5.5, -2.8), QPointF(5.5, 2.8));
        p.restore();
    });
}

QImage navExam()
{
    return navGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(9, 8, 22, 27), 3, 3);
        p.setPen(Qt::NoPen);
        // A bar-coloured rectangle blanks the middle of the board's top edge, then the clip is
        // drawn smaller inside it. That leaves a gap of bar colour between the clip and the
        // board's outline.
        p.setBrush(kNavMid);
        p.drawRect(QRectF(12.5, 3.5, 15, 8.5));
        p.setBrush(kWhite);
        p.drawRoundedRect(QRectF(14.5, 5, 11, 6), 2, 2);
        p.setPen(line(kWhite, 2.6));
        p.setBrush(Qt::NoBrush);
        // The tick's three points form a short down stroke and a longer up stroke, drawn 2.6 wide.
        p.drawPolyline(QPolygonF{QPointF(14.5, 22), QPointF(18.5, 26), QPointF(25.5, 18)});
    });
}

QImage navGuide()
{
    return navGlyph([](QPainter &p) {
        const QPointF c(20, 20);
        p.setPen(line(kWhite, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        for (int i = 0; i < 4; ++i) {
            // Four dots at 10.5 from the centre, at 0, 90, 180 and 270 degrees, mark the compass
            // points inside the 14-pixel ring.
            const double a = i * kPi / 2;
            p.drawEllipse(QPointF(c.x() + 10.5 * std::cos(a), c.y() + 10.5 * std::sin(a)), 1.2, 1.2);
        }
        // d is √0.5, so 8.5·d (about 6.01) on both axes puts the needle's tip 8.5 pixels from the
        // centre along the upper-right diagonal, and its tail the same distance to the lower left.
        const double d = std::sqrt(0.5);
        const QPointF north(c.x() + 8.5 * d, c.y() - 8.5 * d);
        const QPointF south(c.x() - 8.5 * d, c.y() + 8.5 * d);
        const QPointF left(c.x() - 3.2 * d, c.y() - 3.2 * d);
        const QPointF right(c.x() + 3.2 * d, c.y() + 3.2 * d);
        QPainterPath lit;
        lit.moveTo(north);
        lit.lineTo(right);
        lit.lineTo(left);
        lit.closeSubpath();
        // The needle is split along its short axis: the half toward the upper right is filled, the
        // other is only outlined, so the direction reads at a glance.
        p.setPen(line(kWhite, 1.4));
        p.setBrush(kWhite);
        p.drawPath(lit);
        QPainterPath dark;
        dark.moveTo(south);
        dark.lineTo(right);
        dark.lineTo(left);
        dark.closeSubpath();
        // A kNavMid dot over the centre breaks the needle where its two halves meet.
        p.setBrush(Qt::NoBrush);
        p.drawPath(dark);
        p.setPen(Qt::NoPen);
        p.setBrush(kNavMid);
        p.drawEllipse(c, 1.3, 1.3);
    });
}

QImage navCourses()
{
    return navGlyph([](QPainter &p) {
        const QPointF c(18, 18);
        p.setBrush(Qt::NoBrush);
        p.setPen(line(kWhite, 2.2));
        p.drawEllipse(c, 13, 13);
        p.setPen(line(kWhite, 1.6));
        // The meridian is an ellipse 5.5 wide and 13 tall, the same height as the outer circle, so
        // it touches the circle at the poles.
        p.drawEllipse(c, 5.5, 13);
        p.drawLine(QPointF(5.5, 18), QPointF(30.5, 18));
        // The parallels at y 11.5 and 24.5 lie 6.5 from the centre. The circle's half-chord there
        // is √(169 − 42.25), about 11.26; taking 0.8 off gives about 10.46, so the line's round
        // caps end inside the outline.
        const double half = std::sqrt(13.0 * 13.0 - 6.5 * 6.5) - 0.8;
        p.drawLine(QPointF(18 - half, 11.5), QPointF(18 + half, 11.5));
        p.drawLine(QPointF(18 - half, 24.5), QPointF(18 + half, 24.5));

        const QPointF b(29.5, 29.5);
        p.setPen(Qt::NoPen);
        // A bar-coloured disc of radius 10.5 cuts into the globe's lower right. Inside it a white
        // disc of 8.5 holds a play mark drawn in the bar colour.
        p.setBrush(kNavMid);
        p.drawEllipse(b, 10.5, 10.5);
        p.setBrush(kWhite);
        p.drawEllipse(b, 8.5, 8.5);
        QPainterPath play;
        play.moveTo(27.3, 25.5);
        play.lineTo(27.3, 33.5);
        play.lineTo(34, 29.5);
        play.closeSubpath();
        p.setPen(line(kNavMid, 1.0));
        p.setBrush(kNavMid);
        p.drawPath(play);
    });
}

QImage navQuestions()
{
    return navGlyph([](QPainter &p) {
        QPainterPath back;
        back.addRoundedRect(QRectF(4, 6, 21, 15), 5, 5);
        QPainterPath backTail;
        backTail.moveTo(8.5, 19);
        backTail.lineTo(7, 26);
        backTail.lineTo(14.5, 20);
        backTail.closeSubpath();
        p.setPen(line(kWhite, 2.0));
        p.setBrush(Qt::NoBrush);
        // The rounded box and its tail are united into one outline first, so no line shows where
        // the tail joins the bubble.
        p.drawPath(back.united(backTail));

        QPainterPath front;
        front.addRoundedRect(QRectF(14, 15, 22, 16.5), 5, 5);
        QPainterPath frontTail;
        frontTail.moveTo(29.5, 29);
        frontTail.lineTo(33, 36);
        frontTail.lineTo(24.5, 30);
        frontTail.closeSubpath();
        const QPainterPath bubble = front.united(frontTail);
        // The back bubble's outline is erased 2.2 pixels around the front bubble, so the front
        // sits clearly in front of it. The question mark is then drawn in bar colour as a cut-out.
        clearAround(p, bubble, kNavMid, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPath(bubble);
        QPainterPath hook;
        hook.moveTo(22, 20.6);
        hook.cubicTo(22, 16.9, 28, 16.9, 28, 20.3);
        hook.cubicTo(28, 22.4, 25, 22.6, 25, 25.2);
        p.setPen(line(kNavMid, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(kNavMid);
        p.drawEllipse(QPointF(25, 28.6), 1.4, 1.4);
    });
}

QImage navProgress()
{
    return navGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.0, Qt::FlatCap));
        p.drawLine(QPointF(5, 34), QPointF(35, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        // Three bars 7, 12 and 17 pixels tall all end at y 33, standing on the baseline stroke at
        // y 34.
        p.drawRoundedRect(QRectF(8, 26, 5, 7), 1, 1);
        p.drawRoundedRect(QRectF(17, 21, 5, 12), 1, 1);
        p.drawRoundedRect(QRectF(26, 16, 5, 17), 1, 1);
        p.setPen(line(kWhite, 2.2));
        p.setBrush(Qt::NoBrush);
        const QPolygonF trend{QPointF(6, 19.5), QPointF(14, 13), QPointF(21, 15.5), QPointF(33, 5.5)};
        p.drawPolyline(trend);
        // The head is aimed along the last segment, from (21, 15.5) to (33, 5.5), so it points up
        // and to the right.
        arrowHead(p, trend[2], trend[3], 6);
    });
}

QImage navHelp()
{
    return navGlyph([](QPainter &p) {
        const QPointF c(20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        // Each filled sector is 44 degrees wide and centred on a diagonal, 45 + i·90, by starting
        // 22 degrees before it. The two circles drawn next outline the whole ring.
        for (int i = 0; i < 4; ++i)
            p.drawPath(ringSector(c, 14, 7, 45 + i * 90 - 22, 44));
        p.setPen(line(kWhite, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 14, 14);
        p.drawEllipse(c, 7, 7);
    });
}

QImage navPlan()
{
    return navGlyph([](QPainter &p) {
        // A calendar page with a tick: the day's study.
        p.setPen(line(kWhite, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 8, 28, 26), 3, 3);
        p.drawLine(QPointF(6, 15), QPointF(34, 15));
        p.setPen(line(kWhite, 2.4));
        p.drawLine(QPointF(13, 4), QPointF(13, 10));
        p.drawLine(QPointF(27, 4), QPointF(27, 10));
        p.setPen(line(kWhite, 2.6));
        p.drawPolyline(QPolygonF{QPointF(13, 24), QPointF(18, 29), QPointF(28, 19)});
    });
}

// --- Title-bar glyphs: white on the title bar -------------------------------

QImage titleGlyph(const std::function<void(QPainter &)> &draw)
{
    return picture(20, 20, kDeep, draw);
}

QImage glyphClose()
{
    return titleGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.0));
        p.drawLine(QPointF(5.5, 5.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(14.5, 5.5), QPointF(5.5, 14.5));
    });
}

QImage glyphMaximise()
{
    return titleGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.0, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5, 5, 10, 10));
    });
}

QImage glyphRestore()
{
    return titleGlyph([](QPainter &p) {
        p.setPen(line(kWhite, 2.0, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        // The front window covers x 4 to 12 and y 8 to 16. The window behind is drawn only as the
        // part that shows: its polyline stops at (8, 7) and (13, 12), a pixel short of the front
        // outline.
        p.drawRect(QRectF(4, 8, 8, 8));
        p.drawPolyline(QPolygonF{QPointF(8, 7), QPointF(8, 4), QPointF(16, 4), QPointF(16, 12),
                                 QPointF(13, 12)});
    });
}

QImage glyphMinimise()
{
    return titleGlyph([](QPainter &p) {
        // A filled 2-pixel bar on whole coordinates, so it stays sharp with no antialiased edge.
        p.fillRect(QRectF(5, 11, 10, 2), kWhite);
    });
}

// --- Large backgrounds ------------------------------------------------------

// As large as the panel it fills at the window's design size (994 x 721 less
// its frame and bars), so that it is shown as drawn; drawn on a 990 x 585 plan.
QImage welcomePanel()
{
    return picture(990, 581, kPale, [](QPainter &p) {
        // Everything below is laid out on the 990 by 585 plan and squeezed vertically by 581/585,
        // about 0.993. The wave that starts at y 548 lands at about y 544.3.
        p.scale(1.0, 581.0 / 585.0);
        fillVertical(p, QRectF(0, 0, 990, 585), QColor(251, 253, 255), QColor(237, 243, 250));
        p.save();
        p.setClipRect(QRect(0, 0, 990, 585));
        // soft light to the right
        glow(p, QPointF(770, 330), 400, withAlpha(QColor(196, 220, 248), 170));
        glow(p, QPointF(930, 540), 210, withAlpha(QColor(150, 215, 205), 80));

        // soft waves along the bottom, below the welcome lines
        QPainterPath wave;
        // Two translucent wave bands fill from their curves down to the bottom edge. Their
        // horizontal gradients grow stronger to the right, where the book sits.
        wave.moveTo(0, 548);
        wave.cubicTo(220, 520, 420, 575, 640, 540);
        wave.cubicTo(800, 515, 900, 520, 990, 500);
        wave.lineTo(990, 585);
        wave.lineTo(0, 585);
        wave.closeSubpath();
        QLinearGradient waveFill(0, 0, 990, 0);
        waveFill.setColorAt(0, withAlpha(QColor(120, 165, 225), 18));
        waveFill.setColorAt(1, withAlpha(QColor(80, 140, 215), 60));
        p.fillPath(wave, waveFill);
        QPainterPath wave2;
        wave2.moveTo(0, 570);
        wave2.cubicTo(260, 548, 480, 590, 700, 560);
        wave2.cubicTo(850, 540, 930, 548, 990, 535);
        wave2.lineTo(990, 585);
        wave2.lineTo(0, 585);
        wave2.closeSubpath();
        QLinearGradient wave2Fill(0, 0, 990, 0);
        wave2Fill.setColorAt(0, withAlpha(kTeal, 10));
        wave2Fill.setColorAt(1, withAlpha(kTeal, 42));
        p.fillPath(wave2, wave2Fill);

        // light rays and the open book
        rays(p, QPointF(765, 370), 260, 22, 158, 9, withAlpha(QColor(120, 170, 235), 60));
        // The glow is centred 10 pixels above the rays' origin, and the book's rectangle spans x
        // 615 to 915 and y 340 to 490, so its pages cover both centres.
        glow(p, QPointF(765, 360), 120, withAlpha(kWhite, 200));
        openBook(p, QRectF(615, 340, 300, 150), QColor(110, 156, 214), kWhite,
                 QColor(233, 241, 251), QColor(90, 138, 204), 2.0);

        // floating marks
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(kTeal, 110), 2.0));
        p.drawEllipse(QPointF(640, 250), 11, 11);
        p.setPen(QPen(withAlpha(kNavTop, 90), 2.0));
        p.drawEllipse(QPointF(905, 205), 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kOrange, 150));
        p.drawEllipse(QPointF(700, 190), 5, 5);
        p.setBrush(withAlpha(kTeal, 120));
        p.drawEllipse(QPointF(880, 300), 6, 6);
        p.setBrush(withAlpha(kNavTop, 90));
        p.drawEllipse(QPointF(600, 310), 4, 4);
        p.drawEllipse(QPointF(950, 400), 5, 5);
        sparkle(p, QPointF(830, 170), 12, withAlpha(kNavTop, 120));
        sparkle(p, QPointF(690, 290), 8, withAlpha(kTeal, 120));
        sparkle(p, QPointF(930, 300), 7, withAlpha(kOrange, 130));
        mortarboard(p, QPointF(800, 250), 48, withAlpha(QColor(70, 125, 200), 170),
                    withAlpha(kWhite, 200));
        p.restore();
    });
}

QImage splash()
{
    return picture(454, 245, kDeep, [](QPainter &p) {
        // This gradient runs corner to corner, so the picture darkens toward the lower right, not
        // straight down.
        QLinearGradient g(0, 0, 454, 245);
        g.setColorAt(0, QColor(56, 118, 200));
        g.setColorAt(0.55, QColor(38, 90, 160));
        g.setColorAt(1, QColor(27, 70, 128));
        p.fillRect(QRect(0, 0, 454, 245), g);
        p.save();
        p.setClipRect(QRect(0, 0, 454, 245));
        glow(p, QPointF(370, 110), 150, withAlpha(kWhite, 40));
        glow(p, QPointF(440, 20), 80, withAlpha(QColor(140, 220, 230), 40));
        rays(p, QPointF(365, 120), 150, 18, 162, 9, withAlpha(kWhite, 70));
        openBook(p, QRectF(295, 110, 140, 78), QColor(20, 60, 112), kWhite,
                 QColor(220, 233, 250), QColor(110, 155, 215), 1.4);
        sparkle(p, QPointF(312, 48), 7, withAlpha(kWhite, 170));
        sparkle(p, QPointF(425, 70), 5, withAlpha(kWhite, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kOrange, 200));
        p.drawEllipse(QPointF(395, 40), 3.2, 3.2);
        p.setBrush(withAlpha(QColor(120, 225, 210), 170));
        p.drawEllipse(QPointF(290, 90), 2.6, 2.6);
        // a thin accent line over the status strip
        QLinearGradient accent(0, 0, 454, 0);
        accent.setColorAt(0, withAlpha(kTeal, 0));
        accent.setColorAt(0.5, withAlpha(QColor(80, 200, 190), 120));
        accent.setColorAt(1, withAlpha(kTeal, 0));
        p.fillRect(QRectF(0, 204, 454, 1), accent);
        p.restore();
    });
}

QImage sidePanel()
{
    return picture(240, 420, kPale, [](QPainter &p) {
        fillVertical(p, QRectF(0, 0, 240, 420), QColor(250, 252, 255), QColor(233, 241, 251));
        glow(p, QPointF(200, 60), 110, withAlpha(QColor(205, 225, 248), 120));
        glow(p, QPointF(60, 380), 130, withAlpha(QColor(200, 235, 230), 90));

        // a stack of books with a sprig growing from it
        const QColor spines[3] = {QColor(170, 198, 236), QColor(160, 214, 206), QColor(248, 206, 160)};
        // Each book is 22 tall and they sit at y 372, 350 and 328, so each rests exactly on the
        // one below. Their differing x and width make the stack uneven.
        const QRectF books[3] = {QRectF(58, 372, 130, 22), QRectF(68, 350, 112, 22),
                                 QRectF(62, 328, 120, 22)};
        // Each spine's outline is the book's own colour darkened by 15% at alpha 160, and the body
        // is filled at alpha 150. A white stripe ends 30 pixels short of the right edge.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(withAlpha(spines[i].darker(115), 160), 1.2));
            p.setBrush(withAlpha(spines[i], 150));
            p.drawRoundedRect(books[i], 4, 4);
            p.setPen(QPen(withAlpha(kWhite, 200), 1.5));
            p.drawLine(QPointF(books[i].left() + 12, books[i].center().y()),
                       QPointF(books[i].right() - 30, books[i].center().y()));
        }
        QPainterPath stem;
        stem.moveTo(122, 328);
        stem.cubicTo(120, 300, 132, 282, 128, 250);
        p.setPen(line(withAlpha(kTeal, 90), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        // A leaf is a lens of two quadratic curves along the x axis, len long and about 0.32·len
        // wide on each side, turned about its base. Negative angles turn it upward on this y-down
        // image: −150 leans up-left, −30 up-right.
        auto leaf = [&p](QPointF base, double angle, double len) {
            p.save();
            p.translate(base);
            p.rotate(angle);
            QPainterPath l;
            l.moveTo(0, 0);
            l.quadTo(len * 0.5, -len * 0.32, len, 0);
            l.quadTo(len * 0.5, len * 0.32, 0, 0);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(kTeal, 70));
            p.drawPath(l);
            p.restore();
        };
        // The bases climb the stem from y 312 to 251 and alternate sides, with the leaves
        // shrinking from 30 to 20 toward the top.
        leaf(QPointF(123, 312), -150, 30);
        leaf(QPointF(125, 296), -30, 32);
        leaf(QPointF(129, 272), -140, 26);
        leaf(QPointF(129, 262), -45, 24);
        leaf(QPointF(128, 251), -95, 20);

        p.setPen(QPen(withAlpha(kNavTop, 40), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(196, 70), 26, 26);
        p.drawEllipse(QPointF(196, 70), 40, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kOrange, 70));
        p.drawEllipse(QPointF(222, 42), 3.5, 3.5);
    });
}

// The information pop-up's text area, stretched behind the notice.
QImage popupPanel()
{
    return picture(320, 200, kWhite, [](QPainter &p) {
        // Cream at the top fades to white at the bottom. A 6-pixel band across the top and a teal
        // rule on row 6 sit over it.
        fillVertical(p, QRectF(0, 0, 320, 200), kCream, kWhite);
        glow(p, QPointF(300, 190), 110, withAlpha(QColor(255, 226, 170), 90));
        p.setPen(QPen(withAlpha(QColor(240, 200, 130), 70), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(292, 182), 34, 34);
        p.drawEllipse(QPointF(292, 182), 52, 52);
        QLinearGradient band(0, 0, 320, 0);
        band.setColorAt(0, kNavTop);
        band.setColorAt(1, kDeep);
        p.fillRect(QRectF(0, 0, 320, 6), band);
        p.fillRect(QRectF(0, 6, 320, 1), withAlpha(kTeal, 120));
    });
}

// The information pop-up's bottom strip, behind its button.
QImage popupStrip()
{
    return picture(258, 32, kWhite, [](QPainter &p) {
        fillVertical(p, QRectF(0, 0, 258, 32), kWhite, QColor(236, 243, 252));
        p.fillRect(QRectF(0, 0, 258, 1), palette::border);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kOrange, 200));
        p.drawEllipse(QPointF(62, 16), 4, 4);
    });
}

QImage examWindow()
{
    return picture(1019, 705, kPale, [](QPainter &p) {
        fillVertical(p, QRectF(0, 60, 1019, 645), QColor(249, 251, 254), QColor(240, 245, 251));
        // faint paper grid
        const QColor minor(232, 238, 246, 120), major(222, 231, 243, 170);
        // Grid lines every 24 pixels below the 60-pixel header; every fourth line is stronger.
        // Vertically that puts strong lines at x 0, 96, 192 and so on.
        for (int x = 0; x < 1019; x += 24)
            p.fillRect(QRect(x, 62, 1, 643), (x / 24) % 4 == 0 ? major : minor);
        // Horizontal lines start one cell below y 62 and are counted from 62, so the first strong
        // one falls at 62 + 96 = 158.
        for (int y = 62 + 24; y < 705; y += 24)
            p.fillRect(QRect(0, y, 1019, 1), ((y - 62) / 24) % 4 == 0 ? major : minor);
        glow(p, QPointF(1019, 705), 300, withAlpha(QColor(215, 230, 248), 120));

        // header band
        QLinearGradient head(0, 0, 0, 60);
        // The header band fills rows 0 to 59, and the accent rule on rows 60 and 61 marks the edge
        // between the header and the grid.
        head.setColorAt(0, kNavTop);
        head.setColorAt(1, kDeep);
        p.fillRect(QRect(0, 0, 1019, 60), head);
        sheen(p, QRectF(0, 0, 1019, 34), 26);
        p.save();
        p.setClipRect(QRect(0, 0, 1019, 60));
        glow(p, QPointF(900, 0), 160, withAlpha(kWhite, 26));
        p.setPen(QPen(withAlpha(kWhite, 34), 1.2));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(975, 30), 14.0 + i * 12, 14.0 + i * 12);
        p.restore();
        QLinearGradient accent(0, 0, 1019, 0);
        accent.setColorAt(0, kTeal);
        accent.setColorAt(1, QColor(52, 110, 190));
        p.fillRect(QRect(0, 60, 1019, 2), accent);
    });
}

// The three small boxes of the records panel: a soft gradient with a motif on the right.
QImage infoBox(const QColor &top, const QColor &bottom, const QColor &edge,
               const std::function<void(QPainter &)> &motif)
{
    // Each box is 300 by 120: a diagonal gradient, a white glow at (248, 60) where the motif sits,
    // the motif, then a 1-pixel edge.
    return picture(300, 120, bottom, [&](QPainter &p) {
        QLinearGradient g(0, 0, 300, 120);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(QRect(0, 0, 300, 120), g);
        glow(p, QPointF(248, 60), 70, withAlpha(kWhite, 150));
        p.save();
        // save and restore keep whatever pen, brush or transform the motif sets away from the edge
        // drawn next.
        motif(p);
        p.restore();
        p.setPen(QPen(edge, 1));
        p.setBrush(Qt::NoBrush);
        // The rectangle sits on half-pixel coordinates, so a 1-pixel pen covers exactly rows and
        // columns 0 and 119 or 299, with no blur.
        p.drawRect(QRectF(0.5, 0.5, 299, 119));
    });
}

QImage wrongBox()
{
    return infoBox(QColor(255, 247, 235), QColor(255, 230, 204), QColor(246, 210, 170), [](QPainter &p) {
        // notebook
        const QRectF book(214, 26, 54, 66);
        // The notebook is 54 by 66 at (214, 26). Its ruled lines step 11 pixels from y 42, and the
        // last is 10 pixels shorter.
        p.setPen(line(withAlpha(kOrange, 130), 2.0));
        p.setBrush(withAlpha(kWhite, 200));
        p.drawRoundedRect(book, 5, 5);
        p.setPen(line(withAlpha(kOrange, 100), 2.0));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(226, 42 + i * 11), QPointF(256 - (i == 3 ? 10 : 0), 42 + i * 11));
        p.setPen(line(withAlpha(QColor(190, 100, 20), 150), 2.0));
        p.setBrush(Qt::NoBrush);
        // Five ring holes step 12 pixels down from y 34 and sit on the notebook's left edge at x
        // 214, half over the box behind.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(214, 34 + i * 12), 3, 3);
        // red cross on a white disc
        const QPointF c(266, 86);
        // A pale disc of radius 16 under a red disc of 13 leaves a 3-pixel ring where the badge
        // overlaps the notebook's lower right corner.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 241, 229));
        p.drawEllipse(c, 16, 16);
        p.setBrush(withAlpha(kRed, 200));
        p.drawEllipse(c, 13, 13);
        p.setPen(line(kWhite, 3.0));
        p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 5));
        p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5));
    });
}

QImage searchBox()
{
    return infoBox(QColor(240, 246, 253), QColor(214, 229, 248), QColor(190, 212, 240), [](QPainter &p) {
        const QPointF c(240, 52);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kWhite, 170));
        // The lens is a translucent white disc. The rim is then stroked over it in the glyph
        // colour, 6 wide.
        p.drawEllipse(c, 22, 22);
        p.setPen(line(withAlpha(kBlue, 150), 6.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 22, 22);
        p.setPen(line(withAlpha(kBlue, 160), 10.0));
        // The handle starts 17 pixels right of and below the centre, about 24 pixels out along the
        // diagonal, just outside the 22-pixel rim.
        p.drawLine(QPointF(257, 69), QPointF(276, 88));
        p.setPen(line(withAlpha(kWhite, 230), 3.0));
        // drawArc takes angles in sixteenths of a degree. This glint runs from 100 to 170 degrees,
        // on the upper left of the lens.
        p.drawArc(QRectF(c.x() - 14, c.y() - 14, 28, 28), 100 * 16, 70 * 16);
    });
}

QImage curveBox()
{
    return infoBox(QColor(234, 248, 246), QColor(202, 236, 230), QColor(170, 220, 212), [](QPainter &p) {
        const QPointF points[] = {QPointF(212, 82), QPointF(230, 66), QPointF(246, 72),
                                  QPointF(264, 46), QPointF(284, 30)};
        // The filled area follows the points and drops straight down to the x axis at y 94 at both
        // ends, so the fill sits under the line.
        QPainterPath area;
        area.moveTo(212, 94);
        for (const QPointF &pt : points)
            area.lineTo(pt);
        area.lineTo(284, 94);
        area.closeSubpath();
        QLinearGradient fill(0, 30, 0, 94);
        fill.setColorAt(0, withAlpha(kTeal, 90));
        fill.setColorAt(1, withAlpha(kTeal, 10));
        p.fillPath(area, fill);
        p.setPen(line(withAlpha(QColor(0, 120, 110), 120), 2.0));
        // The y axis at x 204 and the x axis at y 94 meet at the corner, left of and below every
        // point.
        p.drawLine(QPointF(204, 20), QPointF(204, 94));
        p.drawLine(QPointF(204, 94), QPointF(290, 94));
        p.setPen(line(withAlpha(kTeal, 210), 3.0));
        p.drawPolyline(points, 5);
        p.setPen(QPen(withAlpha(kTeal, 230), 2.0));
        p.setBrush(kWhite);
        for (const QPointF &pt : points)
            p.drawEllipse(pt, 3.5, 3.5);
    });
}

QImage chartTile()
{
    // Cream squared paper behind the learning curve.
    return picture(64, 64, QColor(255, 250, 234), [](QPainter &p) {
        // Lines every 16 pixels, at 0, 16, 32 and 48. Only the lines on the left and top edges use
        // the stronger colour, so the 64-pixel square holds one strong line in each direction.
        const QColor minor(248, 240, 216), major(241, 230, 200);
        for (int i = 0; i < 64; i += 16) {
            p.fillRect(QRect(i, 0, 1, 64), i == 0 ? major : minor);
            p.fillRect(QRect(0, i, 64, 1), i == 0 ? major : minor);
        }
    });
}

QImage settingsWindow()
{
    return picture(409, 234, kCream, [](QPainter &p) {
        glow(p, QPointF(380, 214), 120, withAlpha(QColor(255, 236, 196), 160));
        // The shield and padlock are drawn in creams close to the kCream background, so they show
        // only faintly behind the window's contents.
        const QRectF shield(330, 140, 62, 76);
        p.setPen(line(QColor(240, 222, 180), 3.0));
        p.setBrush(QColor(251, 239, 208));
        p.drawPath(shieldPath(shield));
        // The padlock's body and keyhole use a lighter and a darker cream than the shield, so the
        // keyhole takes the shield's own fill colour.
        padlock(p, QPointF(361, 178), 26, QColor(238, 218, 172), QColor(251, 239, 208));

        QLinearGradient band(0, 0, 0, 28);
        band.setColorAt(0, kNavTop);
        band.setColorAt(1, kDeep);
        p.fillRect(QRect(0, 0, 409, 28), band);
        p.fillRect(QRect(0, 0, 409, 1), withAlpha(kWhite, 40));
        // A 28-row header band with a white line on row 0 and an orange rule on row 28, just under
        // the band.
        p.fillRect(QRect(0, 28, 409, 1), withAlpha(kOrange, 110));
    });
}

QImage loginColumn()
{
    return picture(161, 390, kDeep, [](QPainter &p) {
        // The gradient runs from (0, 0) to (80, 390), mostly downward with a slight slant across
        // the 161-pixel width.
        QLinearGradient g(0, 0, 80, 390);
        g.setColorAt(0, kNavTop);
        g.setColorAt(1, kDeep);
        p.fillRect(QRect(0, 0, 161, 390), g);
        p.save();
        p.setClipRect(QRect(0, 0, 161, 390));
        glow(p, QPointF(150, 30), 100, withAlpha(kWhite, 34));
        glow(p, QPointF(10, 360), 120, withAlpha(QColor(120, 210, 220), 36));
        p.setPen(QPen(withAlpha(kWhite, 26), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 390), 70, 70);
        p.drawEllipse(QPointF(0, 390), 100, 100);

        // shield with a padlock
        const QRectF shield(44, 58, 73, 88);
        glow(p, shield.center(), 70, withAlpha(kWhite, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPath(shieldPath(shield));
        p.setPen(line(withAlpha(kNavTop, 110), 2.0));
        p.setBrush(Qt::NoBrush);
        // A second shield outline 7 pixels inside the first, in translucent blue, draws an inner
        // border on the white shield.
        p.drawPath(shieldPath(shield.adjusted(7, 7, -7, -7)));
        padlock(p, QPointF(80.5, 104), 28, kDeep, kWhite);

        // person in a ring
        const QPointF c(80.5, 248);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kWhite, 30));
        p.drawEllipse(c, 36, 36);
        p.setPen(QPen(withAlpha(kWhite, 190), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 36, 36);
        p.save();
        QPainterPath ring;
        ring.addEllipse(c, 35, 35);
        // The person is clipped to a circle of radius 35, just inside the 36-pixel ring, so the
        // shoulders end at the ring rather than at the picture's edge.
        p.setClipPath(ring);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kWhite, 235));
        p.drawPath(personPath(QPointF(c.x(), c.y() + 8), 54));
        p.restore();

        sparkle(p, QPointF(128, 180), 6, withAlpha(kWhite, 160));
        sparkle(p, QPointF(30, 196), 4, withAlpha(kWhite, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kOrange, 200));
        p.drawEllipse(QPointF(36, 40), 3, 3);
        p.restore();
        // The rightmost column, x 160, is a faint white line, drawn after the clip is restored.
        p.fillRect(QRect(160, 0, 1, 390), withAlpha(kWhite, 40));
    });
}

QImage courseStrip()
{
    return picture(700, 60, kDeep, [](QPainter &p) {
        // The strip fades from kDeep on the left, through a middle blue at 55%, to the teal accent
        // on the right, where its motifs sit.
        QLinearGradient g(0, 0, 700, 0);
        g.setColorAt(0, kDeep);
        g.setColorAt(0.55, QColor(24, 104, 150));
        g.setColorAt(1, kTeal);
        p.fillRect(QRect(0, 0, 700, 60), g);
        sheen(p, QRectF(0, 0, 700, 32), 26);
        p.save();
        p.setClipRect(QRect(0, 0, 700, 60));
        glow(p, QPointF(630, 30), 90, withAlpha(kWhite, 28));
        // headphones
        p.setPen(line(withAlpha(kWhite, 110), 4.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(586, 12, 36, 36), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kWhite, 110));
        p.drawRoundedRect(QRectF(582, 28, 9, 16), 3, 3);
        p.drawRoundedRect(QRectF(617, 28, 9, 16), 3, 3);
        // play disc
        p.setPen(QPen(withAlpha(kWhite, 110), 3.0));
        p.drawEllipse(QPointF(660, 30), 16, 16);
        QPainterPath play;
        play.moveTo(655, 22);
        play.lineTo(655, 38);
        play.lineTo(668, 30);
        play.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kWhite, 120));
        p.drawPath(play);
        p.setPen(QPen(withAlpha(kWhite, 30), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(660, 30), 26, 26);
        p.drawEllipse(QPointF(660, 30), 38, 38);
        p.restore();
    });
}

QImage choiceHeader()
{
    return picture(300, 60, kDeep, [](QPainter &p) {
        p.fillRect(QRect(0, 0, 300, 60), navGradient(60));
        sheen(p, QRectF(0, 0, 300, 30), 22);
        glow(p, QPointF(262, 30), 60, withAlpha(kWhite, 26));
        // Three rows of a checkbox and a text bar at y 12, 26 and 40. The first two boxes are
        // ticked, and the middle bar ends at 274 rather than 284.
        for (int i = 0; i < 3; ++i) {
            const double y = 12 + i * 14;
            p.setPen(line(withAlpha(kWhite, 150), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(232, y, 9, 9), 2, 2);
            if (i != 2) {
                p.setPen(line(withAlpha(QColor(140, 235, 220), 230), 2.0));
                p.drawPolyline(QPolygonF{QPointF(234, y + 4.5), QPointF(236.5, y + 7),
                                         QPointF(242, y + 0.5)});
            }
            p.setPen(line(withAlpha(kWhite, 110), 2.5));
            // The text bar starts at x 250, right of the 9-pixel box at 232 to 241.
            p.drawLine(QPointF(250, y + 4.5), QPointF(i == 1 ? 274 : 284, y + 4.5));
        }
        p.fillRect(QRect(0, 59, 300, 1), QColor(24, 62, 114));
    });
}

QImage portrait()
{
    return picture(120, 140, kPale, [](QPainter &p) {
        // The card is inset 3.5 pixels from every side, so its 1-pixel border lands on whole
        // pixels and the corners show the pale background.
        const QRectF card(3.5, 3.5, 113, 133);
        QPainterPath shape;
        shape.addRoundedRect(card, 10, 10);
        QLinearGradient g(0, 0, 0, 140);
        g.setColorAt(0, QColor(232, 241, 252));
        g.setColorAt(1, QColor(208, 225, 247));
        p.fillPath(shape, g);
        p.save();
        // Inside the clip the body's curves may run to y 142, below the 140-pixel picture, and are
        // cut along the card's rounded outline.
        p.setClipPath(shape);
        glow(p, QPointF(60, 52), 50, withAlpha(kWhite, 200));
        QLinearGradient skin(0, 30, 0, 140);
        skin.setColorAt(0, QColor(126, 166, 222));
        skin.setColorAt(1, QColor(72, 120, 188));
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(QPointF(60, 56), 22, 22);
        QPainterPath body;
        // The shoulders run from x 14 to 106, symmetric about the head's centre at x 60, and meet
        // at a neck at y 88.
        body.moveTo(14, 142);
        body.cubicTo(14, 106, 36, 88, 60, 88);
        body.cubicTo(84, 88, 106, 106, 106, 142);
        body.closeSubpath();
        p.drawPath(body);
        // a friendly collar
        QPainterPath collar;
        collar.moveTo(50, 89.5);
        collar.lineTo(60, 103);
        collar.lineTo(70, 89.5);
        p.setPen(line(withAlpha(kWhite, 200), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(collar);
        p.setPen(line(withAlpha(kWhite, 120), 2.5));
        p.drawArc(QRectF(46, 42, 20, 20), 100 * 16, 60 * 16);
        p.restore();
        p.setPen(QPen(QColor(182, 204, 234), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    });
}

// --- Small glyphs on pale buttons -------------------------------------------

QImage glyphChapter()
{
    return picture(16, 16, kPale, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // The book is drawn in three layers: a blue cover, a white page edge along its bottom, and
        // a darker spine strip on its left.
        p.drawRoundedRect(QRectF(3, 1.5, 10, 12.5), 1.5, 1.5);
        p.setBrush(kWhite);
        p.drawRect(QRectF(4.5, 11.5, 8.5, 1.5));
        p.setBrush(QColor(22, 66, 126));
        p.drawRect(QRectF(3, 1.5, 2, 12.5));
        p.setPen(QPen(kWhite, 1.2));
        p.drawLine(QPointF(7, 5), QPointF(11, 5));
        p.drawLine(QPointF(7, 7.5), QPointF(10, 7.5));
    });
}

QImage glyphPaper()
{
    return picture(16, 16, kPale, [](QPainter &p) {
        QPainterPath paper;
        paper.moveTo(3, 1.5);
        paper.lineTo(10, 1.5);
        paper.lineTo(13, 4.5);
        paper.lineTo(13, 14.5);
        paper.lineTo(3, 14.5);
        paper.closeSubpath();
        p.setPen(line(kOrange, 1.0));
        p.setBrush(kOrange);
        p.drawPath(paper);
        QPainterPath fold;
        fold.moveTo(10, 1.5);
        fold.lineTo(10, 4.5);
        fold.lineTo(13, 4.5);
        fold.closeSubpath();
        p.setBrush(QColor(255, 205, 150));
        p.setPen(Qt::NoPen);
        p.drawPath(fold);
        p.fillRect(QRectF(5, 6, 6, 1), kWhite);
        p.fillRect(QRectF(5, 8.5, 6, 1), kWhite);
        p.fillRect(QRectF(5, 11, 4, 1), kWhite);
    });
}

QImage glyphHelpItem()
{
    return picture(16, 16, kPale, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(line(kWhite, 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(5.8, 6.2);
        hook.cubicTo(5.8, 3.6, 10.4, 3.6, 10.4, 6.2);
        hook.cubicTo(10.4, 7.8, 8, 8, 8, 9.8);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(8, 12), 1.05, 1.05);
    });
}

QImage glyphGuideItem()
{
    return picture(16, 16, kPale, [](QPainter &p) {
        p.fillRect(QRectF(3, 1.5, 1.5, 13), kBlue);
        QPainterPath flag;
        flag.moveTo(4.5, 2);
        flag.cubicTo(7, 0.8, 9, 3.4, 13.5, 2.2);
        flag.lineTo(13.5, 8.8);
        flag.cubicTo(9, 10, 7, 7.4, 4.5, 8.6);
        flag.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPath(flag);
    });
}

// Tree images on white.
QImage treeCourse()
{
    return picture(13, 13, kWhite, [](QPainter &p) {
        // The gradient's centre is 1.3 pixels up and left of the disc's centre, so the disc looks
        // lit from the upper left.
        QRadialGradient g(QPointF(5.2, 5.2), 5.5);
        g.setColorAt(0, QColor(90, 150, 225));
        g.setColorAt(1, kBlue);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    });
}

QImage treeChapter()
{
    return picture(13, 13, kWhite, [](QPainter &p) {
        // The folder's back, with its tab, is the darker orange; a lighter front covers its lower
        // half, with a highlight line on its top row.
        QPainterPath back;
        back.moveTo(1, 2.5);
        back.lineTo(5, 2.5);
        back.lineTo(6.3, 4);
        back.lineTo(12, 4);
        back.lineTo(12, 11);
        back.lineTo(1, 11);
        back.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 104, 0));
        p.drawPath(back);
        p.setBrush(kOrange);
        p.drawRect(QRectF(1, 5.5, 11, 5.5));
        p.fillRect(QRectF(1, 5.5, 11, 1), QColor(255, 170, 80));
    });
}

QImage treeLesson()
{
    return picture(13, 13, kWhite, [](QPainter &p) {
        QPainterPath play;
        play.moveTo(3.5, 2.2);
        play.lineTo(3.5, 10.8);
        play.lineTo(10.8, 6.5);
        play.closeSubpath();
        p.setPen(line(kTeal, 1.2));
        p.setBrush(kTeal);
        p.drawPath(play);
    });
}

// A coloured pill with a white disc holding the icon, and white text.
QImage badge(const QColor &colour, const QString &text,
             const std::function<void(QPainter &, QPointF)> &icon)
{
    return picture(150, 36, kPale, [&](QPainter &p) {
        // The pill is 33 tall with corner radius 16.5, exactly half, so its ends are full
        // half-circles. The inner highlight is inset one pixel with radius 15.5 to keep the same
        // shape.
        const QRectF pill(1, 1.5, 148, 33);
        QLinearGradient g(pill.topLeft(), pill.bottomLeft());
        g.setColorAt(0, colour.lighter(118));
        g.setColorAt(1, colour.darker(106));
        p.setPen(QPen(colour.darker(115), 1));
        p.setBrush(g);
        p.drawRoundedRect(pill, 16.5, 16.5);
        p.setPen(QPen(withAlpha(kWhite, 60), 1));
        p.setBrush(Qt::NoBrush);
        // The inner outline is white at alpha 60 and gives the pill a thin raised edge inside its
        // darker border.
        p.drawRoundedRect(pill.adjusted(1, 1, -1, -1), 15.5, 15.5);

        // The icon's white disc of radius 11.5 sits at the left end, within the pill's round end.
        // Each badge's icon lambda draws around this centre.
        const QPointF c(19.5, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(c, 11.5, 11.5);
        icon(p, c);

        p.setFont(cjk(15, true));
        // The text is drawn twice: first one pixel lower in a darkened, translucent copy of the
        // badge colour as a shadow, then in white on top.
        p.setPen(withAlpha(colour.darker(150), 90));
        p.drawText(QRectF(34, 1.5, 110, 33), Qt::AlignCenter, text);
        p.setPen(kWhite);
        p.drawText(QRectF(34, 0.5, 110, 33), Qt::AlignCenter, text);
    });
}

QImage badgeAll()
{
    return badge(kBlue, u"全部答案"_s, [](QPainter &p, QPointF c) {
        p.setPen(line(kBlue, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{QPointF(c.x() - 5, c.y() + 0.5), QPointF(c.x() - 1.5, c.y() + 4),
                                 QPointF(c.x() + 5.5, c.y() - 4)});
    });
}

QImage badgeWrong()
{
    return badge(kRed, u"查看错题"_s, [](QPainter &p, QPointF c) {
        p.setPen(line(kRed, 2.4));
        p.drawLine(QPointF(c.x() - 4.5, c.y() - 4.5), QPointF(c.x() + 4.5, c.y() + 4.5));
        p.drawLine(QPointF(c.x() + 4.5, c.y() - 4.5), QPointF(c.x() - 4.5, c.y() + 4.5));
    });
}

QImage badgeUnanswered()
{
    return badge(kOrange, u"未做题目"_s, [](QPainter &p, QPointF c) {
        p.setPen(line(kOrange, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 5.5, 5.5);
    });
}

QImage badgeRestart()
{
    return badge(kTeal, u"重新练习"_s, [](QPainter &p, QPointF c) {
        p.setPen(line(kTeal, 2.2));
        p.setBrush(Qt::NoBrush);
        const QRectF arc(c.x() - 6, c.y() - 6, 12, 12);
        // The arc starts at 60 degrees and sweeps 280, leaving an 80-degree gap between 340 and 60
        // degrees.
        p.drawArc(arc, 60 * 16, 280 * 16);
        // arrow head at the end of the arc (60 degrees)
        const QPointF tip(c.x() + 6 * std::cos(kPi / 3), c.y() - 6 * std::sin(kPi / 3));
        // The tip is the arc's start point at 60 degrees: cos gives +3 in x and sin 5.2 in y. It
        // is subtracted because Qt angles turn upward on a y-down image. The small triangle is
        // drawn around that point.
        QPainterPath head;
        head.moveTo(tip.x() + 3.6, tip.y() - 1.0);
        head.lineTo(tip.x() - 1.4, tip.y() - 3.4);
        head.lineTo(tip.x() + 0.2, tip.y() + 2.8);
        head.closeSubpath();
        p.setPen(line(kTeal, 1.0));
        p.setBrush(kTeal);
        p.drawPath(head);
    });
}

QImage markWrong()
{
    return picture(24, 24, kPale, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        p.setPen(line(kWhite, 2.4));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    });
}

QImage markUnanswered()
{
    return picture(24, 24, kPale, [](QPainter &p) {
        p.setPen(line(kOrange, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    });
}

QImage glyphCandidate()
{
    return picture(24, 24, kPale, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPath(personPath(QPointF(12, 12), 20));
    });
}

QImage glyphSpeaker()
{
    return picture(20, 20, kPale, [](QPainter &p) {
        p.setPen(line(kTeal, 2.0));
        p.setBrush(Qt::NoBrush);
        // A half-circle band over the top, short lines down each side, and two rounded pads from y
        // 10.5 to 17.5 at the ends.
        p.drawArc(QRectF(3.5, 3, 13, 13), 0, 180 * 16);
        p.drawLine(QPointF(3.5, 9.5), QPointF(3.5, 12));
        p.drawLine(QPointF(16.5, 9.5), QPointF(16.5, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawRoundedRect(QRectF(2, 10.5, 5, 7), 1.8, 1.8);
        p.drawRoundedRect(QRectF(13, 10.5, 5, 7), 1.8, 1.8);
    });
}

QImage glyphDownload()
{
    return picture(20, 20, kPale, [](QPainter &p) {
        p.setPen(line(kBlue, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(10, 2.5), QPointF(10, 12));
        p.drawPolyline(QPolygonF{QPointF(6, 8.5), QPointF(10, 12.5), QPointF(14, 8.5)});
        p.drawPolyline(QPolygonF{QPointF(3, 12), QPointF(3, 17), QPointF(17, 17), QPointF(17, 12)});
    });
}

// One output file: the name it is written under, relative to OUTDIR and to each look's folder, and
// the function that draws it.
struct Picture
{
    QString name;
    std::function<QImage()> draw;
};

std::vector<Picture> pictures()
{
    // The drawing functions take no arguments and return a QImage, so each converts straight to
    // the std::function. main draws them in this order, one file each.
    return {
        {u"copy.bmp"_s, titleBar},
        {u"top.bmp"_s, navBar},
        {u"bg1.bmp"_s, navLogin},
        {u"bg2.bmp"_s, navDemo},
        {u"bg3.bmp"_s, navChapters},
        {u"bg4.bmp"_s, navExam},
        {u"bg5.bmp"_s, navGuide},
        {u"bg6.bmp"_s, navCourses},
        {u"bg7.bmp"_s, navQuestions},
        {u"bg8.bmp"_s, navProgress},
        {u"bg9.bmp"_s, navHelp},
        {u"bg10.bmp"_s, navPlan},
        {u"spc.bmp"_s, glyphClose},
        {u"spx.bmp"_s, glyphMaximise},
        {u"spx1.bmp"_s, glyphRestore},
        {u"spm.bmp"_s, glyphMinimise},
        {u"bg.bmp"_s, welcomePanel},
        {u"bg11.bmp"_s, splash},
        {u"bg16.bmp"_s, sidePanel},
        {u"bg16-2.bmp"_s, popupStrip},
        {u"pop.bmp"_s, popupPanel},
        {u"bg13.bmp"_s, examWindow},
        {u"bg15.bmp"_s, wrongBox},
        {u"bg18.bmp"_s, searchBox},
        {u"bg19.bmp"_s, curveBox},
        {u"bg19-1.bmp"_s, chartTile},
        {u"bg20.bmp"_s, settingsWindow},
        {u"login.bmp"_s, loginColumn},
        {u"bg23.bmp"_s, courseStrip},
        {u"001_35.bmp"_s, glyphChapter},
        {u"001_45.bmp"_s, glyphPaper},
        {u"001_31.bmp"_s, glyphHelpItem},
        {u"001_60.bmp"_s, glyphGuideItem},
        {u"reg.bmp"_s, treeCourse},
        {u"reg1.bmp"_s, treeChapter},
        {u"reg2.bmp"_s, treeLesson},
        {u"a_1.bmp"_s, badgeAll},
        {u"e_1.bmp"_s, badgeWrong},
        {u"n_1.bmp"_s, badgeUnanswered},
        {u"s_1.bmp"_s, badgeRestart},
        {u"e_2.bmp"_s, markWrong},
        {u"n_2.bmp"_s, markUnanswered},
        {u"choice.bmp"_s, choiceHeader},
        {u"man.bmp"_s, glyphCandidate},
        {u"man1.bmp"_s, portrait},
        {u"speaker.bmp"_s, glyphSpeaker},
        {u"down.bmp"_s, glyphDownload},
    };
}

// The program's icon for the desktop's menus: an open book under a
// mortarboard on a rounded tile of the frame blue. Drawn at each size rather
// than scaled, so that small sizes stay sharp; below 32 pixels the lines of
// text on the pages would only blur, so the pages stay plain.
QImage programIcon(int size)
{
    // Unlike picture(), the icon keeps an alpha channel and starts transparent, because it is
    // saved as PNG and its rounded corners must show what lies behind them.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Everything is laid out on a 256-unit plan and scaled to size. At 16 pixels the factor is
    // 0.0625, so the tile from 8 to 248 covers pixels 0.5 to 15.5.
    p.scale(size / 256.0, size / 256.0);

    const QRectF tile(8, 8, 240, 240);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, kNavTop);
    g.setColorAt(1, kDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tile, 44, 44);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, 44, 44);
    // Clipping to the rounded tile keeps the sheen out of the transparent corners. The sheen
    // covers the tile's top 100 units, y 8 to 108.
    p.setClipPath(rounded);
    sheen(p, tile.adjusted(0, 0, 0, -140), 46);
    p.setClipping(false);

    // Below 32 pixels the ink is fully transparent, so openBook's outlines and text lines vanish
    // and only the coloured page shapes remain.
    const QColor ink = size < 32 ? Qt::transparent : withAlpha(kBlue, 150);
    // The stroke width is in plan units: 6 at 48 pixels is 1.125 real pixels, and 3.5 at 64 pixels
    // is 0.875, so small sizes get a thicker line relative to the plan.
    openBook(p, QRectF(36, 104, 184, 112), kTeal, kWhite, kCream, ink, size < 64 ? 6 : 3.5);
    mortarboard(p, QPointF(128, 70), 132, QColor(24, 40, 66), kWhite);
    p.end();
    return image;
}

// --- The other looks -------------------------------------------------------

// A picture that is mostly light: a panel's background, an information box, a
// glyph on a pale button. The dark looks show light text on it, so it gets a
// dark copy of its own; the blue bars and strips carry white text already and
// serve every look as they are.
bool isPale(const QImage &image)
{
    double sum = 0;
    int count = 0;
    // The image is sampled on a grid of about 64 by 64 points, or every pixel when it is smaller.
    // For 990 by 581 the steps are 15 and 9, giving 66 by 65 samples; a 16 by 16 glyph is read
    // whole.
    const int stepX = std::max(1, image.width() / 64), stepY = std::max(1, image.height() / 64);
    for (int y = 0; y < image.height(); y += stepY) {
        for (int x = 0; x < image.width(); x += stepX) {
            sum += image.pixelColor(x, y).lightnessF();
            ++count;
        }
    }
    // An empty image has no samples and counts as not pale. Otherwise the mean HSL lightness of
    // the samples must exceed 0.6.
    return count > 0 && sum / count > 0.6;
}

// The picture with its lightness turned over, its hues kept: pale becomes the
// look's dark surface, and what was drawn dark on it becomes light. The high
// contrast look goes nearly black, with less colour.
QImage darkened(const QImage &standard, corvasse::ui::Look look)
{
    const bool contrast = look == corvasse::ui::Look::HighContrast;
    // Converting to RGB32 lets each scan line be read and written as QRgb values in place.
    QImage out = standard.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            float h = 0, s = 0, l = 0;
            // Every pixel is split into hue, saturation and lightness, and only the lightness is
            // turned over. White at 1.0 becomes 0, a colour at 0.3 becomes 0.7.
            QColor(line[x]).getHslF(&h, &s, &l);
            const float turned = 1.0f - l;
            // The standard dark mapping keeps lightness between 0.07 and 0.67: white becomes 0.07
            // and 0.3 becomes 0.49. The contrast mapping squares the value first, so white becomes
            // 0 and 0.3 becomes about 0.44, pushing pale areas toward black.
            const float lightness = contrast ? turned * turned * 0.9f : 0.07f + turned * 0.6f;
            // Saturation is cut to 80%, or to 40% for high contrast, so the hues keep their
            // character without glowing on the dark surface.
            line[x] = QColor::fromHslF(h, contrast ? s * 0.4f : s * 0.8f, lightness).rgb();
        }
    }
    return out;
}

// The sizes of the hicolor theme that menus, docks and task switchers use.
const int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication is created before any painting, because the QFont text drawing needs it.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = QGuiApplication::arguments();
    // Exactly one argument names OUTDIR for the skin. Exactly two, the first being --icons, select
    // the icon set. Anything else prints the usage and exits with 2.
    const bool icons = args.size() == 3 && args.at(1) == u"--icons"_s;
    if (args.size() != 2 && !icons) {
        err << u"usage: corvasse-skin OUTDIR\n"
               u"       corvasse-skin --icons OUTDIR   (OUTDIR/hicolor/NxN/apps/corvasse.png)"_s
            << Qt::endl;
        return 2;
    }
    if (icons) {
        // Every size is tried even after a failure; each folder or file that cannot be written is
        // reported and counted, and any failure makes the exit code 1.
        int failed = 0;
        for (const int size : iconSizes) {
            // Each size goes in OUTDIR/hicolor/NxN/apps, so 48 gives 48x48. The folders are
            // created as needed.
            const QString folder = u"%1/hicolor/%2x%2/apps"_s.arg(args.at(2)).arg(size);
            const QString path = folder + u"/corvasse.png"_s;
            if (!QDir().mkpath(folder) || !programIcon(size).save(path, "PNG")) {
                err << u"cannot write %1"_s.arg(path) << Qt::endl;
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    }
    const QDir dir(args.at(1));
    // mkpath of "." creates OUTDIR itself, with any missing parents, before anything is written
    // into it.
    if (!dir.mkpath(u"."_s)) {
        err << u"cannot create folder %1"_s.arg(args.at(1)) << Qt::endl;
        return 1;
    }

    int failed = 0;
    // The format is given explicitly, so every file is written as BMP. A failed write is reported
    // and counted without stopping the run.
    const auto save = [&](const QImage &image, const QString &path) {
        if (!image.save(path, "BMP")) {
            err << u"cannot write %1"_s.arg(path) << Qt::endl;
            ++failed;
        }
    };
    // Each look other than Standard gets a subfolder named by its key, created before any drawing.
    // A failure to create one is counted too.
    for (const corvasse::ui::LookName &look : corvasse::ui::lookNames) {
        if (look.look != corvasse::ui::Look::Standard && !dir.mkpath(QString::fromUtf16(look.key)))
            ++failed;
    }
    // Each picture is drawn once; the standard copy goes straight into OUTDIR under its name.
    for (const Picture &pic : pictures()) {
        const QImage standard = pic.draw();
        save(standard, dir.filePath(pic.name));
        // Only pictures that isPale accepts get a darkened copy for each other look, under the
        // same name in that look's folder.
        if (!isPale(standard))
            continue;
        for (const corvasse::ui::LookName &look : corvasse::ui::lookNames) {
            if (look.look != corvasse::ui::Look::Standard)
                save(darkened(standard, look.look), dir.filePath(QString::fromUtf16(look.key) + u'/' + pic.name));
        }
    }
    // Exits with 0 only when every folder and file was written, and with 1 otherwise.
    return failed == 0 ? 0 : 1;
}

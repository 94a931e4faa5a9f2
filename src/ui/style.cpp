/*
 * Sets up the program's look on the application: the fonts, a QPalette built from the colours of
 * the look in use, and the style sheet read from the resource with its @name colours filled in.
 * installStyle chooses the look and sets the palette and font, then either sets the sheet at once
 * or installs a filter on qApp that waits for the first Polish of a window not marked by
 * drawnWithoutStyleSheet. That filter and installStyleSheet both go through
 * stopWaitingForStyleSheet, which clears the one static QPointer, so each wait ends in a single
 * setStyleSheet. setInterfaceSize only edits QT_SCALE_FACTOR, which the toolkit reads when the
 * QApplication is made.
 */
#include "ui/style.h"

#include "ui/palette.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

QFont serifFont(int pixelSize)
{
    QFont font(u"Noto Serif CJK SC"_s);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    return font;
}

QFont sansFont(int pixelSize, bool bold)
{
    QFont font(u"Noto Sans CJK SC"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont latinFont(int pixelSize, QFont::StyleHint hint, bool bold)
{
    QFont font(hint == QFont::Serif ? u"DejaVu Serif"_s : u"DejaVu Sans"_s);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace {
QString cssColour(const QColor &colour)
{
    // An opaque colour gives the #rrggbb form; any other alpha writes the four channels as
    // QColor's 0 to 255 integers.
    if (colour.alpha() == 255)
        return colour.name();
    return u"rgba(%1,%2,%3,%4)"_s.arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}
} // namespace

QString styleSheetSource()
{
    QFile file(u":/ui/style.qss"_s);
    // An unreadable resource gives an empty source, and styleSheet then returns an empty sheet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString styleSheet()
{
    const QString source = styleSheetSource();
    // Each @name as a whole word, so that @accent does not eat @accentDark.
    static const QRegularExpression name(u"@([A-Za-z]+)"_s);
    // from marks the end of the last match. For "color:@ink;" the loop copies "color:", puts ink's
    // colour in place of @ink, and the ";" after it is added after the loop. A name the palette
    // lacks is kept as written, @ included.
    QString sheet;
    sheet.reserve(source.size());
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : name.globalMatch(source)) {
        sheet += QStringView(source).mid(from, m.capturedStart() - from);
        const std::optional<QColor> colour = paletteColour(m.captured(1));
        sheet += colour ? cssColour(*colour) : m.captured(0);
        from = m.capturedEnd();
    }
    sheet += QStringView(source).mid(from);
    return sheet;
}

std::optional<QColor> paletteColour(const QString &name)
{
    // First equal name wins; the member pointer reads palette::current, so the colour follows the
    // look last chosen through palette::use.
    for (const palette::ColourName &n : palette::colourNames) {
        if (name == QStringView(n.name))
            return palette::current.*n.colour;
    }
    return std::nullopt;
}

QPalette lookPalette()
{
    namespace p = palette;
    QPalette pal;
    // The same colour in all three groups, so an inactive window looks like the active one.
    const auto both = [&pal](QPalette::ColorRole role, const QColor &colour) {
        pal.setColor(QPalette::Active, role, colour);
        pal.setColor(QPalette::Inactive, role, colour);
        pal.setColor(QPalette::Disabled, role, colour);
    };
    both(QPalette::Window, p::content);
    both(QPalette::WindowText, p::ink);
    both(QPalette::Base, p::white);
    both(QPalette::AlternateBase, p::cream);
    both(QPalette::Text, p::ink);
    both(QPalette::Button, p::button);
    both(QPalette::ButtonText, p::frame);
    both(QPalette::Highlight, p::selection);
    both(QPalette::HighlightedText, p::onSelection);
    both(QPalette::ToolTipBase, p::cream);
    both(QPalette::ToolTipText, p::ink);
    both(QPalette::PlaceholderText, p::muted);
    both(QPalette::Link, p::frame);
    both(QPalette::LinkVisited, p::frame);
    both(QPalette::BrightText, p::alert);
    both(QPalette::Light, p::buttonHover);
    both(QPalette::Midlight, p::button);
    both(QPalette::Mid, p::border);
    both(QPalette::Dark, p::buttonBorder);
    both(QPalette::Shadow, p::muted);
    // After the both() calls, so these disabled colours replace the ones both() gave.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, p::disabledText);
    pal.setColor(QPalette::Disabled, QPalette::Button, p::disabledBack);
    return pal;
}

namespace {

constexpr char withoutStyleSheet[] = "corvasseWithoutStyleSheet";

// Sets the style sheet before the first window that needs it is polished, so
// that it is laid out and painted in it from the start.
class StyleSheetWhenNeeded final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a window's Polish counts; child widgets are polished without setting the sheet.
        // Returning false lets the event reach the widget.
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            // installStyleSheet removes this filter, so only the first unmarked window sets the
            // sheet.
            if (widget->isWindow() && !widget->property(withoutStyleSheet).toBool())
                installStyleSheet();
        }
        return false;
    }
};

QPointer<StyleSheetWhenNeeded> &waitingForStyleSheet()
{
    // Null when no filter waits, and also once the filter object is destroyed with its parent
    // qApp.
    static QPointer<StyleSheetWhenNeeded> waiting;
    return waiting;
}

// True when the sheet was waiting to be needed.
bool stopWaitingForStyleSheet()
{
    QPointer<StyleSheetWhenNeeded> &waiting = waitingForStyleSheet();
    if (!waiting)
        return false;
    qApp->removeEventFilter(waiting);
    // Not deleted at once: it may be in the middle of its own eventFilter.
    waiting->deleteLater();
    // Cleared so that a later WhenNeeded call installs a new filter.
    waiting = nullptr;
    return true;
}

} // namespace

void installStyle(Look look, StyleSheet sheet)
{
    palette::use(look);
    QApplication::setPalette(lookPalette());
    QApplication::setFont(sansFont(13));
    if (sheet == StyleSheet::Now) {
        // Drops a filter left by an earlier WhenNeeded call, which would otherwise set the sheet a
        // second time.
        stopWaitingForStyleSheet();
        qApp->setStyleSheet(styleSheet());
        return;
    }
    // Removes a sheet set by an earlier call, so windows use the new palette without it until one
    // needs it.
    qApp->setStyleSheet(QString());
    // A repeated WhenNeeded call keeps the filter already waiting instead of adding another.
    if (!waitingForStyleSheet()) {
        waitingForStyleSheet() = new StyleSheetWhenNeeded(qApp);
        qApp->installEventFilter(waitingForStyleSheet());
    }
}

void installStyleSheet()
{
    // Does nothing when no filter waits, as after StyleSheet::Now, where the sheet is already set.
    if (stopWaitingForStyleSheet())
        qApp->setStyleSheet(styleSheet());
}

void drawnWithoutStyleSheet(QWidget *window)
{
    window->setProperty(withoutStyleSheet, true);
}

void setInterfaceSize(int percent)
{
    // Qt multiplies QT_SCALE_FACTOR with the screen's own scale; a factor
    // the desktop already set is kept and multiplied too.
    bool ok = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // A missing, unreadable or non-positive factor counts as 1. A desktop factor of 1.5 with
    // percent 125 gives 1.875; percent 100 leaves the variable as it was.
    if (!ok || factor <= 0)
        factor = 1.0;
    if (percent != 100)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * percent / 100.0));
}

void setStyleRole(QWidget *widget, const char *property, const QVariant &value)
{
    // An unchanged value skips the repolish.
    if (widget->property(property) == value)
        return;
    widget->setProperty(property, value);
    // Unpolish then polish makes the style sheet match its property selectors again against the
    // new value.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace corvasse::ui

#include "ui/style.h"

#include "ui/palette.h"

#include <QApplication>
#include <QFile>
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

QString styleSheet()
{
    QFile file(u":/ui/style.qss"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString sheet = QString::fromUtf8(file.readAll());
    const struct
    {
        const char16_t *name;
        const QColor &colour;
    } colours[] = {{u"@navigationTop", palette::navigationTop},
                   {u"@navigation", palette::navigation},
                   {u"@frame", palette::frame},
                   {u"@accentDark", palette::accentDark},
                   {u"@accent", palette::accent},
                   {u"@warning", palette::warning},
                   {u"@alert", palette::alert},
                   {u"@content", palette::content},
                   {u"@cream", palette::cream},
                   {u"@ink", palette::ink},
                   {u"@muted", palette::muted},
                   {u"@border", palette::border},
                   {u"@markRight", palette::markRight},
                   {u"@markMissed", palette::markMissed},
                   {u"@markWrong", palette::markWrong}};
    // Longer names first, so that @accentDark is not read as @accent + "Dark".
    for (const auto &c : colours)
        sheet.replace(QString::fromUtf16(c.name), c.colour.name());
    return sheet;
}

void installStyle()
{
    QApplication::setFont(sansFont(13));
    qApp->setStyleSheet(styleSheet());
}

void setStyleRole(QWidget *widget, const char *property, const QVariant &value)
{
    if (widget->property(property) == value)
        return;
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace corvasse::ui

#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

class QWidget;

namespace corvasse::ui {

// The program's fonts: a serif for large titles (as 宋体), a sans for
// headings (as 黑体) and the body text.
QFont serifFont(int pixelSize);
QFont sansFont(int pixelSize, bool bold = false);
// For texts in Latin letters only (the program's name): the system's Latin
// face, which spares loading a whole Chinese font file for a few letters.
QFont latinFont(int pixelSize, QFont::StyleHint hint = QFont::SansSerif, bool bold = false);

// The one style sheet of every window, with the palette's colours filled in.
QString styleSheet();
// Sets the program's font and style sheet on the application.
void installStyle();

// Sets a style property (a selector of the style sheet, such as
// role="muted") and lets the widget take its new look.
void setStyleRole(QWidget *widget, const char *property, const QVariant &value);

} // namespace corvasse::ui

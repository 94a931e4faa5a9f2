#pragma once

#include "ui/palette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace corvasse::ui {

// The program's fonts: a serif for large titles (as 宋体), a sans for
// headings (as 黑体) and the body text.
QFont serifFont(int pixelSize);
QFont sansFont(int pixelSize, bool bold = false);
// For texts in Latin letters only (the program's name): the system's Latin
// face, which spares loading a whole Chinese font file for a few letters.
QFont latinFont(int pixelSize, QFont::StyleHint hint = QFont::SansSerif, bool bold = false);

// The one style sheet of every window: as written (@name for a colour of
// the palette), and with the colours of the look in use filled in.
QString styleSheetSource();
QString styleSheet();
// A colour of the look in use by its name in the style sheet.
std::optional<QColor> paletteColour(const QString &name);
// The toolkit's palette in the look's colours, for what the style sheet
// does not draw (fields, lists, message boxes, file dialogs).
QPalette lookPalette();

// When the style sheet is set on the application: with the palette, or once
// a window needs it (see drawnWithoutStyleSheet).
enum class StyleSheet { Now, WhenNeeded };

// Chooses the look and sets the program's palette, font and style sheet on
// the application: one call gives any program of ours (the updater too) the
// main window's look. Before the first window is made.
void installStyle(Look look = palette::currentLook, StyleSheet sheet = StyleSheet::Now);
// Sets the style sheet on the application now, when it waits to be needed.
void installStyleSheet();
// Marks a window that is drawn in the look without the style sheet (the
// splash, the main window's first screen). With StyleSheet::WhenNeeded the
// sheet is read and applied only when a window not so marked is about to be
// polished, or when installStyleSheet() is called: the first window is up
// without paying for the sheet (matching its rules against every control,
// painting through it).
void drawnWithoutStyleSheet(QWidget *window);

// The learner's interface size in per cent, on top of the screen's own
// scale: before the QApplication is made, as the toolkit reads it then.
void setInterfaceSize(int percent);

// Sets a style property (a selector of the style sheet, such as
// role="muted") and lets the widget take its new look.
void setStyleRole(QWidget *widget, const char *property, const QVariant &value);

} // namespace corvasse::ui

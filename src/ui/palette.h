#pragma once

#include <QColor>

// The program's colours, shared by the windows, the style sheet and the
// tool that draws the pictures of skin/.
namespace corvasse::ui::palette {

inline const QColor frame(31, 78, 140);          // frames, title bar, headings
inline const QColor navigation(42, 94, 165);     // the navigation bar, behind its glyphs
inline const QColor navigationTop(52, 110, 190); // top of the navigation gradient
inline const QColor glyph(38, 98, 176);          // blue glyphs on pale buttons
inline const QColor accent(0, 150, 136);         // the main action of a window
inline const QColor accentDark(0, 128, 116);
inline const QColor warning(245, 124, 0);        // countdowns, keyboard focus
inline const QColor alert(211, 47, 47);          // right answers, accuracy
inline const QColor content(244, 247, 251);      // behind the content panels
inline const QColor cream(255, 248, 225);        // busy boxes, answer panel, dialogs
inline const QColor ink(33, 43, 54);             // body text
inline const QColor muted(110, 120, 135);        // hints
inline const QColor border(200, 212, 228);       // group boxes
inline const QColor white(255, 255, 255);
// The marks of a multiple-choice question's options once its answer shows.
inline const QColor markRight(46, 125, 50);  // 选对
inline const QColor markMissed(230, 81, 0);  // 漏选
inline const QColor markWrong(198, 40, 40);  // 错选

} // namespace corvasse::ui::palette

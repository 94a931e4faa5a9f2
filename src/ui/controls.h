#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QSpinBox;
class QGroupBox;
class QColor;
class QIcon;
class QScrollArea;
class QTextBrowser;
class QLineEdit;
class QTimer;
class QToolButton;

namespace corvasse::ui {

// A label with its object name, so tests and screen readers find it.
QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent);

// A row of the form "before [box] after", then space: a setting with its
// caption (a label or a check box) and its unit.
QHBoxLayout *settingRow(QWidget *before, QWidget *box, const QString &after = {});

// The font size row: caption, size box and a preview whose size follows the box.
QHBoxLayout *fontSizeRow(QLabel *caption, QSpinBox *size, QLabel *preview);

// A row of the secondary buttons of a box (确定/取消, the reviews), then space.
struct RowButton
{
    QString name;
    QString caption;
    std::function<void()> clicked;
};
QHBoxLayout *buttonRow(QWidget *parent, const QList<RowButton> &buttons);

// A group box with its object name.
QGroupBox *groupBox(const QString &name, const QString &title, QWidget *parent);

// A push-style tool button with its object name; its caption is also its
// accessible name. At least as large as least, when given.
QToolButton *makeButton(const QString &name, const QString &text, QWidget *parent, const QSize &least = {});

// A text box with its caption label (the box's buddy, so screen readers and
// the caption's mnemonic reach it), placed at the two rectangles.
QLineEdit *captionedEdit(QWidget *parent, const QString &labelName, const QString &caption,
                         const QRect &labelAt, const QString &editName, const QRect &editAt,
                         const QFont &font);

// A frameless text box that shows a text and takes no focus (a question's
// stem, an analysis).
QTextBrowser *textBox(const QString &name, QWidget *parent);

// The shadow of a box that floats over a window (the question list).
void addShadow(QWidget *box);

// A box floating over area (the question list, the candidate box): each
// showing puts it in the middle of area and in front, and it stays in the
// middle while area changes size; its top-left corner never leaves area.
void floatOver(QWidget *box, QWidget *area);
void showCentred(QWidget *box);

// The form of a box of information about a page (captions and values).
QGridLayout *infoForm(QWidget *box, const QMargins &margins, int rowSpacing);
// A row of such a form: its caption at the top of column 0, and the value,
// a named label that wraps, for the window to place. Gives the value.
QLabel *infoValue(QGridLayout *form, int row, const QString &caption, const QString &name);

// A flag of a question (marked, starred) as a label: its text for on or
// off, flagged on in the style sheet's colour.
void showFlag(QLabel *label, bool on, const QString &onText, const QString &offText);

// Fills the widget's background with a colour of its own.
void fillBackground(QWidget *widget, const QColor &color);
// Writes the widget's text in a colour of its own (through its palette, not
// the style sheet: for the windows drawn before the sheet is read).
void setTextColour(QWidget *widget, const QColor &color);

// A timer of one second under owner, named as its window names it (Timer1).
void secondTimer(QTimer &timer, const QString &name, QObject *owner);

// A secondary window has closed: the window that opened it is in front again.
void returnToOwner(QWidget *window);

// Handles events until a shown window is on screen, for no longer than
// longest; true when it is. A window manager maps a window in its own time,
// and what is painted before that never reaches the screen: a window painted
// while no event is handled (the splash) waits for it first.
bool waitUntilExposed(QWidget *window, std::chrono::milliseconds longest);

// Shares the height of a text box (a question's stem) and the scroll area
// below it (its options): the text gets the height it needs to be read
// without scrolling, up to what the options leave, and never less than
// minimum; the area below takes the rest.
void shareHeight(QTextBrowser *text, QScrollArea *below, int minimum);

// A row of a results box: the caption at the right of column 0, the value
// (a named label, bold, selectable) in column 1. Gives the value label.
QLabel *addValueRow(QGridLayout *grid, int row, const QString &caption, const QString &name,
                    QWidget *parent);

// A button of a list of chapters or papers: flat, its glyph beside the
// caption, the whole name as hint and accessible name, at its place in the
// column (index from 0).
QToolButton *addListButton(QWidget *parent, const QString &name, const QString &caption,
                           const QString &fullName, const QIcon &glyph, int index);

// The keys that move between questions: →, N and PageDown forward; ←, P and
// PageUp back; they act only while active() says so.
void addMoveKeys(QWidget *window, const std::function<void()> &next,
                 const std::function<void()> &previous, const std::function<bool()> &active);

// A label that acts when clicked, like the caption of the box beside it.
class ClickLabel : public QLabel
{
public:
    ClickLabel(const QString &name, const QString &text, std::function<void()> onClick,
               QWidget *parent);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onClick;
};

} // namespace corvasse::ui

#pragma once

#include <QLabel>
#include <QString>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QSpinBox;
class QGroupBox;
class QIcon;
class QScrollArea;
class QTextBrowser;
class QLineEdit;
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
// accessible name.
QToolButton *makeButton(const QString &name, const QString &text, QWidget *parent);

// A text box with its caption label (the box's buddy, so screen readers and
// the caption's mnemonic reach it), placed at the two rectangles.
QLineEdit *captionedEdit(QWidget *parent, const QString &labelName, const QString &caption,
                         const QRect &labelAt, const QString &editName, const QRect &editAt,
                         const QFont &font);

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

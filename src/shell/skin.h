#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace corvasse::shell {

struct Rgb;

// Pictures of the skin/ folder of the program folder. A missing or unreadable
// picture gives a null pixmap: its control stays blank and nothing is reported.
class Skin
{
public:
    explicit Skin(QString programFolder) : m_folder(std::move(programFolder)) {}

    QPixmap pixmap(const QString &fileName) const;
    QIcon icon(const QString &fileName) const;
    // A button glyph: the colour of its bottom-left pixel made transparent.
    QPixmap glyph(const QString &fileName) const;
    // A picture shown stretched over a label (blank when missing).
    void showStretched(QLabel *label, const QString &fileName) const;
    void setGlyph(QAbstractButton *button, const QString &fileName) const;

private:
    QString m_folder;
};

// A bar picture (title bar, navigation bar) that keeps its proportions on a
// wide window: it is drawn at its own size against one edge, and the rest of
// the bar repeats the picture's column at the other edge.
class PictureBand : public QWidget
{
    Q_OBJECT

public:
    PictureBand(const QPixmap &picture, Qt::Edge anchor, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    Qt::Edge m_anchor;
};

// A label with its object name, so tests and screen readers find it.
QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent);

// A text box with its caption label (the box's buddy, so screen readers and
// the caption's mnemonic reach it), placed at the two rectangles.
QLineEdit *captionedEdit(QWidget *parent, const QString &labelName, const QString &caption,
                         const QRect &labelAt, const QString &editName, const QRect &editAt,
                         const QFont &font);

QColor toColor(const Rgb &rgb);
// Black or white, whichever reads better on background.
QColor textColorOn(const QColor &background);

// The program's fonts: a serif for large titles (as 宋体), a sans for
// headings (as 黑体) and the body text.
QFont serifFont(int pixelSize);
QFont sansFont(int pixelSize, bool bold = false);

// The palette of the artwork.
namespace palette {
inline const QColor frame(31, 78, 140);
inline const QColor content(244, 247, 251);
inline const QColor cream(255, 248, 225);
inline const QColor accent(0, 150, 136);
inline const QColor ink(33, 43, 54);
} // namespace palette

} // namespace corvasse::shell

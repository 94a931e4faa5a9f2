#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;

namespace corvasse::ui {

// A picture file as the skin reads it: the plain BMP files of skin/ by a
// reader of their own, any other picture by the toolkit's; null when it
// cannot be read.
QImage decodePicture(const QString &path);
// That reader alone: the plain kind of BMP of skin/ (24 bits a pixel,
// uncompressed, rows from the bottom up) from the file's bytes; null for any
// other kind.
QImage decodePlainBmp(const uchar *data, qint64 size);

// Pictures of the skin/ folder of the program folder (skin/dark/ and
// skin/contrast/ hold those of the other looks). A missing or unreadable
// picture gives a null pixmap: its control stays blank and nothing is reported.
class Skin
{
public:
    explicit Skin(QString programFolder) : m_folder(std::move(programFolder)) {}

    QPixmap pixmap(const QString &fileName) const;
    // A button glyph: the colour of its bottom-left pixel made transparent.
    QPixmap glyph(const QString &fileName) const;
    // The picture scaled to size, in the pixels of a screen of this ratio
    // (null when missing).
    QPixmap stretched(const QString &fileName, QSize size, qreal devicePixelRatio = 1) const;
    // A picture shown stretched over a label (blank when missing).
    void showStretched(QLabel *label, const QString &fileName) const;
    void setGlyph(QAbstractButton *button, const QString &fileName) const;
    // Starts reading the pictures on another thread, in the order given, so
    // that they are ready by the time the first window needs them; a picture
    // asked for before it is read is waited for. Once per run.
    void preload(const QStringList &fileNames) const;
    // Starts scaling a picture on another thread for the size (in the pixels
    // of a screen of this ratio) a stretched() or showStretched() is about
    // to show it at, which then takes it, waiting for it if need be.
    void stretchAhead(const QString &fileName, QSize size, qreal devicePixelRatio) const;

private:
    QString path(const QString &fileName) const;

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
    // Shows another picture (a null one leaves the band blank).
    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    Qt::Edge m_anchor;
};

} // namespace corvasse::ui

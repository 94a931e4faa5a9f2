#include "ui/skin.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

QPixmap Skin::pixmap(const QString &fileName) const
{
    return QPixmap(QDir(m_folder).filePath(u"skin/"_s + fileName));
}

void Skin::showStretched(QLabel *label, const QString &fileName) const
{
    label->setScaledContents(true);
    label->setPixmap(pixmap(fileName));
}

QPixmap Skin::glyph(const QString &fileName) const
{
    // As with button glyphs generally, the colour of the bottom-left pixel is
    // the transparent one, so a glyph sits on whatever is behind its button.
    QImage image = pixmap(fileName).toImage();
    if (image.isNull())
        return {};
    const QRgb clear = image.pixel(0, image.height() - 1);
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (clear & 0xFFFFFF))
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(image);
}

void Skin::setGlyph(QAbstractButton *button, const QString &fileName) const
{
    const QPixmap p = glyph(fileName);
    button->setIcon(p.isNull() ? QIcon() : QIcon(p));
    if (!p.isNull())
        button->setIconSize(p.size());
}

PictureBand::PictureBand(const QPixmap &picture, Qt::Edge anchor, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_anchor(anchor)
{
}

void PictureBand::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBand::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    const QPixmap band = m_picture.height() == height()
                             ? m_picture
                             : m_picture.scaledToHeight(height(), Qt::SmoothTransformation);
    const int rest = width() - band.width();
    if (rest <= 0) {
        p.drawPixmap(m_anchor == Qt::RightEdge ? rest : 0, 0, band);
        return;
    }
    if (m_anchor == Qt::RightEdge) {
        p.drawPixmap(QRect(0, 0, rest, height()), band, QRect(0, 0, 1, band.height()));
        p.drawPixmap(rest, 0, band);
    } else {
        p.drawPixmap(0, 0, band);
        p.drawPixmap(QRect(band.width(), 0, rest, height()), band,
                     QRect(band.width() - 1, 0, 1, band.height()));
    }
}

} // namespace corvasse::ui

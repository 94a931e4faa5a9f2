#include "ui/skin.h"

#include "platform/ahead.h"
#include "ui/palette.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

namespace {

// The skin's pictures are BMP files. Read as such, the toolkit does not
// first load each of its image plugins to ask whether it reads the file; a
// picture replaced by one of another kind is still read, the slower way.
QImage decodePicture(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QImageReader bmp(path, "bmp");
    bmp.setAutoDetectImageFormat(false);
    const QImage image = bmp.read();
    return image.isNull() ? QImage(path) : image;
}

// The first windows' pictures, read ahead.
platform::Ahead<QImage> &preloaded()
{
    static platform::Ahead<QImage> pictures;
    return pictures;
}

QImage readPicture(const QString &path)
{
    std::optional<QImage> ahead = preloaded().take(path);
    return ahead ? *ahead : decodePicture(path);
}

} // namespace

void Skin::preload(const QStringList &fileNames) const
{
    QStringList paths;
    for (const QString &name : fileNames)
        paths.append(path(name));
    preloaded().start(paths, decodePicture);
}

QString Skin::path(const QString &fileName) const
{
    // A look other than the standard one has its own copy of the pictures
    // that carry its colours, in a folder of its name.
    if (palette::currentLook != Look::Standard) {
        const QString own = QDir(m_folder).filePath(u"skin/%1/%2"_s.arg(keyOfLook(palette::currentLook), fileName));
        if (QFileInfo::exists(own))
            return own;
    }
    return QDir(m_folder).filePath(u"skin/"_s + fileName);
}

QPixmap Skin::pixmap(const QString &fileName) const
{
    return QPixmap::fromImage(readPicture(path(fileName)));
}

namespace {

// Keeps a label's picture at the label's size, read again and scaled when
// the size changes, so that only the copy shown is held: a label scaling its
// contents would keep the picture as read and a scaled copy of it. A hidden
// label waits until it is shown.
class StretchedPicture final : public QObject
{
    Q_OBJECT

public:
    StretchedPicture(QLabel *label, QString path) : QObject(label), m_label(label), m_path(std::move(path))
    {
        label->setScaledContents(false);
        label->installEventFilter(this);
        if (label->isVisible())
            fit();
    }

    QString path() const { return m_path; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Resize && m_label->isVisible()) || event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    void fit()
    {
        const QSize size = m_label->size();
        if (size.isEmpty() || size == m_fitted)
            return;
        m_fitted = size;
        QImage image = readPicture(m_path);
        if (!image.isNull() && image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_label->setPixmap(QPixmap::fromImage(std::move(image)));
    }

    QLabel *m_label;
    QString m_path;
    QSize m_fitted;
};

} // namespace

void Skin::showStretched(QLabel *label, const QString &fileName) const
{
    const QString file = path(fileName);
    auto *shown = label->findChild<StretchedPicture *>(QString(), Qt::FindDirectChildrenOnly);
    if (shown && shown->path() == file)
        return;
    delete shown;
    new StretchedPicture(label, file);
}

QPixmap Skin::glyph(const QString &fileName) const
{
    // As with button glyphs generally, the colour of the bottom-left pixel is
    // the transparent one, so a glyph sits on whatever is behind its button.
    QImage image = readPicture(path(fileName));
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

#include "skin.moc"

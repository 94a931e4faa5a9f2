#include "ui/skin.h"

#include "platform/ahead.h"
#include "ui/palette.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMutex>
#include <QPainter>

#include <chrono>
#include <future>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

QImage decodePlainBmp(const uchar *data, qint64 size)
{
    const auto u16 = [data](int at) { return quint32(data[at] | data[at + 1] << 8); };
    const auto u32 = [data](int at) { return quint32(data[at] | data[at + 1] << 8 | data[at + 2] << 16) | quint32(data[at + 3]) << 24; };
    if (size < 54 || data[0] != 'B' || data[1] != 'M' || u32(14) < 40 || u16(26) != 1 || u16(28) != 24 ||
        u32(30) != 0)
        return {};
    const qint64 offset = u32(10);
    const qint32 width = qint32(u32(18));
    const qint32 height = qint32(u32(22));
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        return {};
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (offset < 54 || offset + stride * height > size)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *from = data + offset + stride * (height - 1 - y);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3)
            to[x] = 0xff000000u | quint32(from[2]) << 16 | quint32(from[1]) << 8 | from[0];
    }
    if (const qint32 x = qint32(u32(38)); x > 0)
        image.setDotsPerMeterX(x);
    if (const qint32 y = qint32(u32(42)); y > 0)
        image.setDotsPerMeterY(y);
    return image;
}

QImage decodePicture(const QString &path)
{
    // The toolkit's reader converts each pixel through the format's colour
    // masks, several times slower than the plain rows read here; any other
    // kind of picture, or a file of another format, is left to it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (const uchar *data = file.map(0, file.size())) {
        QImage image = decodePlainBmp(data, file.size());
        if (!image.isNull())
            return image;
    }
    file.close();
    QImageReader bmp(path, "bmp");
    bmp.setAutoDetectImageFormat(false);
    const QImage image = bmp.read();
    return image.isNull() ? QImage(path) : image;
}

namespace {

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

// An opaque picture enlarged (a larger interface size): the painter's filter
// gives the pixels scaled() gives, within two levels, for about two thirds of
// its work, which runs while the first window is being shown.
QImage enlarged(const QImage &image, QSize pixels)
{
    QImage larger(pixels, QImage::Format_RGB32);
    QPainter painter(&larger);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(larger.rect(), image);
    painter.end();
    return larger;
}

// Scaled once, straight to the screen's pixels: a picture of the label's own
// size on a larger interface would be scaled again each time it is painted.
// Made smaller, scaled() averages the pixels it leaves out.
QImage scaledImage(QImage image, QSize pixels, qreal devicePixelRatio)
{
    if (!image.isNull() && image.size() != pixels) {
        const bool enlarging = image.format() == QImage::Format_RGB32 &&
                               image.width() <= pixels.width() && image.height() <= pixels.height();
        image = enlarging ? enlarged(image, pixels)
                          : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QSize screenPixels(QSize size, qreal devicePixelRatio)
{
    return (QSizeF(size) * devicePixelRatio).toSize();
}

// Pictures being scaled on other threads, each for the size it is about to
// be shown at, handed over once to the first to show it at that size. Work
// for a size no longer wanted is kept until it ends, so that replacing it
// does not wait for it.
struct ScaledAhead
{
    QSize pixels;
    std::shared_future<QImage> image;
    // As read, for the next size asked for before this one is shown: a
    // window settling its size asks more than once.
    QImage source;
};

struct ScalingAhead
{
    QMutex mutex;
    QHash<QString, ScaledAhead> wanted;
    std::vector<std::shared_future<QImage>> dropped;
};

ScalingAhead &scalingAhead()
{
    static ScalingAhead scaling;
    return scaling;
}

QPixmap scaledPicture(const QString &path, QSize size, qreal devicePixelRatio)
{
    const QSize pixels = screenPixels(size, devicePixelRatio);
    std::optional<ScaledAhead> ahead;
    {
        ScalingAhead &scaling = scalingAhead();
        const QMutexLocker lock(&scaling.mutex);
        if (scaling.wanted.value(path).pixels == pixels)
            ahead = scaling.wanted.take(path);
    }
    return QPixmap::fromImage(ahead ? ahead->image.get()
                                    : scaledImage(readPicture(path), pixels, devicePixelRatio));
}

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
        const qreal ratio = m_label->devicePixelRatioF();
        if (size.isEmpty() || (size == m_fitted && ratio == m_fittedRatio))
            return;
        m_fitted = size;
        m_fittedRatio = ratio;
        m_label->setPixmap(scaledPicture(m_path, size, ratio));
    }

    QLabel *m_label;
    QString m_path;
    QSize m_fitted;
    qreal m_fittedRatio = 0;
};

} // namespace

void Skin::stretchAhead(const QString &fileName, QSize size, qreal devicePixelRatio) const
{
    const QString file = path(fileName);
    const QSize pixels = screenPixels(size, devicePixelRatio);
    ScalingAhead &scaling = scalingAhead();
    const QMutexLocker lock(&scaling.mutex);
    std::erase_if(scaling.dropped, [](const std::shared_future<QImage> &work) {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (pixels.isEmpty() || scaling.wanted.value(file).pixels == pixels)
        return;
    // Read here (most often read ahead already, or for the size asked for
    // before), scaled there.
    QImage source;
    if (const auto before = scaling.wanted.find(file); before != scaling.wanted.end()) {
        scaling.dropped.push_back(before->image);
        source = before->source;
    } else {
        source = readPicture(file);
    }
    std::shared_future<QImage> image;
    if (source.isNull() || source.size() == pixels) { // nothing to scale
        std::promise<QImage> ready;
        ready.set_value(scaledImage(source, pixels, devicePixelRatio));
        image = ready.get_future().share();
    } else {
        image = std::async(std::launch::async, [source, pixels, devicePixelRatio] {
                    return scaledImage(source, pixels, devicePixelRatio);
                }).share();
    }
    scaling.wanted.insert(file, {pixels, image, source});
}

QPixmap Skin::stretched(const QString &fileName, QSize size, qreal devicePixelRatio) const
{
    return size.isEmpty() ? QPixmap() : scaledPicture(path(fileName), size, devicePixelRatio);
}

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

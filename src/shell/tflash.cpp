#include "shell/tflash.h"

#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <utility>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

Tflash::Tflash(const ui::Skin &skin, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(u"Tflash"_s);
    ui::drawnWithoutStyleSheet(this);
    setFixedSize(454, 245);
    // Scaled on another core while the rest of the window is made.
    skin.stretchAhead(picture, size(), devicePixelRatioF());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::palette::bar);
    setPalette(pal);
    setAutoFillBackground(true);

    QLabel *image = ui::namedLabel(u"Image1"_s, QString(), this);
    image->setGeometry(0, 0, 454, 245);
    skin.showStretched(image, picture);

    auto *title = ui::namedLabel(u"Label1"_s, u"Corvasse"_s, this);
    title->setFont(ui::latinFont(40, QFont::SansSerif, true));
    ui::setTextColour(title, ui::palette::onBar);
    title->setGeometry(28, 48, 300, 64);

    auto *version = ui::namedLabel(u"Label8"_s, u"Ver 6.0"_s, this);
    version->setFont(ui::sansFont(13));
    ui::setTextColour(version, ui::palette::splashText);
    version->setGeometry(32, 116, 200, 22);

    auto *strip = new QWidget(this);
    strip->setObjectName(u"Panel5"_s);
    strip->setGeometry(0, 245 - 34, 454, 34);
    strip->setAutoFillBackground(true);
    QPalette stripPal = strip->palette();
    stripPal.setColor(QPalette::Window, ui::palette::bar.darker(130));
    strip->setPalette(stripPal);

    m_progress = ui::namedLabel(u"Label4"_s, u"请稍等,正在启动程序..."_s, strip);
    m_progress->setFont(ui::sansFont(13));
    ui::setTextColour(m_progress, ui::palette::onBar);
    m_progress->setGeometry(14, 0, 440, 34);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void Tflash::setProgress(const QString &text)
{
    m_progress->setText(text);
    // Painted now, as no event is handled until the main window is up. What
    // else is yet to be painted comes with it: the whole window, unless
    // showing it, which handles events for a splash, has painted it already.
    // Under a window manager the window is seldom on screen by then: the
    // first line once shown waits a moment for it, or its paint would be lost.
    if (isVisible() && !std::exchange(m_waitedForScreen, true))
        ui::waitUntilExposed(this, std::chrono::milliseconds(300));
    m_progress->repaint();
}

QString Tflash::progress() const
{
    return m_progress->text();
}

} // namespace corvasse::shell

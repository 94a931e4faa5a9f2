/*
 * Builds the three-panel status bar as a row of labels, the first two at fixed widths and the last
 * stretching; setColor paints the bar and each label, and texts are set by panel index.
 */
#include "shell/status_bar.h"

#include "ui/palette.h"
#include "ui/style.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {
// Black or white, whichever reads better on background.
QColor textColorOn(const QColor &background)
{
    // Weighted brightness of the background; pure red (255, 0, 0) scores 0.299 × 255 ≈ 76, not
    // above 150, so its text is white.
    const double luminance =
        0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    return luminance > 150 ? QColor(Qt::black) : QColor(Qt::white);
}
} // namespace

StatusBar::StatusBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(u"sb1"_s);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(0);
    const int widths[] = {200, 500, 50};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(u"sb1_panel%1"_s.arg(i));
        panel->setFont(ui::sansFont(12));
        if (i < 2)
            panel->setFixedWidth(widths[i]);
        else
            panel->setMinimumWidth(widths[i]);
        // Only the third panel gets stretch factor 1, so it takes the width left after the 700
        // fixed pixels.
        layout->addWidget(panel, i == 2 ? 1 : 0);
        m_panels.append(panel);
    }
    setColor(ui::palette::frame);
}

void StatusBar::setColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, textColorOn(color));
    setPalette(pal);
    // A style sheet stops palettes reaching children: each panel gets its own.
    for (QLabel *panel : std::as_const(m_panels))
        panel->setPalette(pal);
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    // panel must be 0, 1 or 2; the accessible name follows the text so screen readers announce it.
    m_panels.at(panel)->setText(text);
    m_panels.at(panel)->setAccessibleName(text);
}

QString StatusBar::panelText(int panel) const
{
    return m_panels.at(panel)->text();
}

} // namespace corvasse::shell

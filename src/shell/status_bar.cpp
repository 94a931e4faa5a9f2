#include "shell/status_bar.h"

#include "shell/skin.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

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
        panel->setFont(sansFont(12));
        if (i < 2)
            panel->setFixedWidth(widths[i]);
        else
            panel->setMinimumWidth(widths[i]);
        layout->addWidget(panel, i == 2 ? 1 : 0);
        m_panels.append(panel);
    }
    setColor(palette::frame);
}

void StatusBar::setColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, textColorOn(color));
    setPalette(pal);
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    m_panels.at(panel)->setText(text);
    m_panels.at(panel)->setAccessibleName(text);
}

QString StatusBar::panelText(int panel) const
{
    return m_panels.at(panel)->text();
}

} // namespace corvasse::shell

#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QList>

namespace corvasse::shell {

// The main window's status bar: three text panels of 200, 500 and 50 pixels
// (the last one takes what is left) on the colour of the settings.
class StatusBar : public QFrame
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;

private:
    QList<QLabel *> m_panels;
    QColor m_color;
};

} // namespace corvasse::shell

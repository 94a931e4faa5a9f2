#pragma once

#include "ui/skin.h"

#include <QList>
#include <QWidget>

class QToolButton;

namespace corvasse::ui {
class BarButton;
}

namespace corvasse::shell {

// The navigation bar of the main window (Panel1): its picture (Image1) and a
// button per section, left to right, the one of the section in front lit.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    struct Item
    {
        QString name;    // the button, "SpeedButton3"
        QString caption; // "章节练习"
        QString glyph;   // its picture in skin/
        QString hint;
    };

    NavigationBar(const ui::Skin &skin, const QList<Item> &items, QWidget *parent = nullptr);

    static QString picture();
    QToolButton *button(const QString &name) const;
    // The button at a place from the left (from 0), or null.
    QToolButton *buttonAt(int place) const;
    // Lights the button of the section in front, and only that one.
    void light(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_picture;
    QList<ui::BarButton *> m_buttons;
};

} // namespace corvasse::shell

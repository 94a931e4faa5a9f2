#pragma once

#include <QList>

class QWidget;

namespace corvasse::shell {

// The busy boxes of the main window, shown in front of its panels during
// long work: "请稍等.正在打开..." (Panel3) and "请稍等.正在配置题目选择库....."
// (Panel7, whose picture Image4 drags the window as the title bar does).
class BusyBoxes
{
public:
    // The boxes over area, hidden.
    explicit BusyBoxes(QWidget *area);

    // A box by name, or null.
    QWidget *box(const QString &name) const;
    bool contains(const QWidget *box) const;
    // Every box in the middle of the area.
    void place() const;
    void hideAll() const;

private:
    QWidget *m_area;
    QList<QWidget *> m_boxes;
};

} // namespace corvasse::shell

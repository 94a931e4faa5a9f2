#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace corvasse::shell {

// Dragging a part of a frameless window (its title picture, a busy box's
// picture) moves the window, as a title bar does. The window manager moves
// it where it can; elsewhere the window follows the mouse.
class WindowDrag final : public QObject
{
public:
    // Makes handle a place to drag its window by; owned by handle.
    explicit WindowDrag(QWidget *handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_handle;
    QPoint m_offset;
};

} // namespace corvasse::shell

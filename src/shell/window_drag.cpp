/*
 * Filters the handle widget's mouse events so that a left-button press moves its window. A system
 * move is tried first; where that cannot start, the offset of the press is kept, and later moves
 * place the window by it until the release clears it.
 */
#include "shell/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace corvasse::shell {

WindowDrag::WindowDrag(QWidget *handle) : QObject(handle), m_handle(handle)
{
    handle->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *window = m_handle->window();
    if (watched != m_handle)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Let the window manager move the window; where it cannot, follow
            // the mouse ourselves.
            if (window->windowHandle() && window->windowHandle()->startSystemMove())
                return true;
            // Example: a press at (500,300) with the frame at (400,280) gives the offset (100,20).
            // A move to (600,350) then puts the window at (500,330).
            m_offset = mouse->globalPosition().toPoint() - window->frameGeometry().topLeft();
        }
    } else if (event->type() == QEvent::MouseMove && !m_offset.isNull()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A maximised window stays put, but the move is still consumed.
        if (!window->isMaximized())
            window->move(mouse->globalPosition().toPoint() - m_offset);
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_offset = QPoint();
    }
    return false;
}

} // namespace corvasse::shell

/*
 * Holds start-up work back until a window is first painted. An application-wide event filter waits
 * for a paint of any widget in that window. paintDone then runs the queued work, in order, through
 * the run callback and tells painted. Later requests are posted to the event loop.
 */
#include "shell/first_paint.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace corvasse::shell {

FirstPaint::FirstPaint(QWidget *window, std::function<void(const Work &)> run, std::function<void()> painted)
    : QObject(window), m_window(window), m_run(std::move(run)), m_painted(std::move(painted))
{
    qApp->installEventFilter(this);
}

void FirstPaint::after(Work work)
{
    if (m_done)
        QTimer::singleShot(0, this, [this, work = std::move(work)] { m_run(work); });
    else
        m_waiting.push_back(std::move(work));
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (event->type() == QEvent::Paint && widget && widget->window() == m_window) {
        qApp->removeEventFilter(this);
        // The zero timer lets the paint in progress finish before any waiting work starts.
        QTimer::singleShot(0, this, [this] { paintDone(); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaint::paintDone()
{
    m_done = true;
    for (const Work &work : std::exchange(m_waiting, {}))
        m_run(work);
    m_painted();
}

} // namespace corvasse::shell

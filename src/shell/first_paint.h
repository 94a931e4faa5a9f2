#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace corvasse::shell {

// The work that waits until a window has been painted for the first time
// (what the learner need not wait for at start-up). Any widget of the window
// counts: the window itself may be covered whole by its panels, and so never
// painted.
class FirstPaint final : public QObject
{
public:
    using Work = std::function<void()>;
    // run runs a piece of work (in the window's guard); painted is told once
    // the waiting work has run.
    FirstPaint(QWidget *window, std::function<void(const Work &)> run, std::function<void()> painted);

    // Runs work after the first paint, in the order asked; once painted,
    // as soon as the event loop runs.
    void after(Work work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintDone();

    QWidget *m_window;
    std::function<void(const Work &)> m_run;
    std::function<void()> m_painted;
    std::vector<Work> m_waiting;
    bool m_done = false;
};

} // namespace corvasse::shell

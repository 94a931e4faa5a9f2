#pragma once

#include <QCheckBox>

#include <functional>

class QLabel;

namespace corvasse::ui {

// The 没把握 toggle of the practice and exam windows: one per question, put
// among the question view's extras. U toggles it from the keyboard while
// allowed() says so (the question list is closed). toggledByLearner fires
// for the learner's toggles only, not when a window shows a question's flag.
class UnsureToggle : public QCheckBox
{
    Q_OBJECT

public:
    UnsureToggle(QWidget *window, std::function<bool()> allowed, QWidget *parent = nullptr);

    // Shows a question's flag without counting as a toggle.
    void showFlag(bool unsure);

signals:
    void toggledByLearner(bool unsure);
};

// Shows text in label and has a screen reader read it out at once: the
// label's accessible name becomes the text, and the change and an alert are
// sent to assistive technologies (the platform's way of a live region).
void announce(QLabel *label, const QString &text);

} // namespace corvasse::ui

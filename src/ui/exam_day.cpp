/*
 * Builds the 没把握 check box and the announce helper. Only the learner's clicks reach
 * toggledByLearner, so showFlag can set the box quietly. The U shortcut belongs to the window, not
 * the box, and clicks the box only while it is visible, enabled and allowed() holds.
 */
#include "ui/exam_day.h"

#include <QAccessible>
#include <QLabel>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

UnsureToggle::UnsureToggle(QWidget *window, std::function<bool()> allowed, QWidget *parent)
    : QCheckBox(u"没把握"_s, parent)
{
    setObjectName(u"unsureBox"_s);
    setAccessibleName(u"没把握"_s);
    setAccessibleDescription(u"答对但没有把握的题目,以后像答错一样安排复习 (U)"_s);
    setToolTip(u"答对但没有把握: 以后像答错一样安排复习 (U)"_s);
    connect(this, &QCheckBox::clicked, this, &UnsureToggle::toggledByLearner);
    auto *key = new QShortcut(QKeySequence(Qt::Key_U), window);
    connect(key, &QShortcut::activated, this, [this, allowed = std::move(allowed)] {
        if (isVisible() && isEnabled() && allowed())
            click();
    });
}

void UnsureToggle::showFlag(bool unsure)
{
    // Blocks the box's signals while it is set, so showing a stored flag sends no toggled signal.
    const QSignalBlocker quiet(this);
    setChecked(unsure);
}

void announce(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
    label->show();
    QAccessibleEvent named(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace corvasse::ui

/*
 * Builds the modal check shown before submission. The pending questions appear as buttons in a
 * scrolling four-column grid, followed by one button to go on to submitting and one to return to
 * the exam. Every button ends the dialog with its own result: jumpResult(i) for the i-th pending
 * entry, and continueResult or backResult for the other two. keyPressEvent makes Enter click
 * whichever button has focus.
 */
#include "exam/submit_list_dialog.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {
constexpr int columns = 4;
} // namespace

SubmitListDialog::SubmitListDialog(const QList<PendingQuestion> &pending, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"SubmitListDialog"_s);
    setWindowTitle(u"交卷前检查"_s);
    setModal(true);
    setFont(ui::sansFont(13));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(12);
    QLabel *text = ui::namedLabel(u"submitListText"_s,
                                  u"以下题目还没有做或已标记,点击题目可以回去查看:"_s, this);
    text->setWordWrap(true);
    layout->addWidget(text);

    // A long list scrolls; the buttons keep their order for Tab.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"submitListScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    list->setObjectName(u"submitList"_s);
    list->setAccessibleName(u"未做和已标记的题目"_s);
    auto *grid = new QGridLayout(list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    for (int i = 0; i < pending.size(); ++i) {
        const PendingQuestion &q = pending[i];
        QToolButton *button =
            ui::makeButton(u"pending%1"_s.arg(q.row + 1), q.text(), list, {132, 34});
        button->setToolTip(u"回到%1"_s.arg(q.text()));
        // i is the index into pending, not the page row; the caller maps it back through the same
        // list.
        connect(button, &QToolButton::clicked, this, [this, i] { done(jumpResult(i)); });
        // Buttons fill the grid row by row; entry 5 lands in row 1, column 1.
        grid->addWidget(button, i / columns, i % columns);
    }
    // The stretch goes on the row after the last used one, which keeps the buttons packed at the
    // top. With 5 entries, rows 0 and 1 are used and row 2 stretches.
    grid->setRowStretch(int(pending.size() + columns - 1) / columns, 1);
    scroll->setWidget(list);
    // The visible height is capped at 8 rows and floored at 1. No entries gives 42 pixels, and 40
    // entries would need 10 rows but get 336 pixels; the width is always 560.
    const int rows = qMin(int(pending.size() + columns - 1) / columns, 8);
    scroll->setMinimumSize(columns * 140, qMax(1, rows) * 42);
    layout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QToolButton *goOn = ui::makeButton(u"submitContinue"_s, u"继续交卷"_s, this, {96, 36});
    goOn->setToolTip(u"不再查看,进入交卷确认"_s);
    connect(goOn, &QToolButton::clicked, this, [this] { done(continueResult); });
    QToolButton *back = ui::makeButton(u"submitBack"_s, u"返回考试"_s, this, {96, 36});
    back->setToolTip(u"不交卷,继续答题"_s);
    connect(back, &QToolButton::clicked, this, [this] { done(backResult); });
    buttons->addWidget(goOn);
    buttons->addWidget(back);
    layout->addLayout(buttons);
}

void SubmitListDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the keyboard, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only a focused button is clicked; otherwise Enter falls through to QDialog's own
        // handling.
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace corvasse::exam

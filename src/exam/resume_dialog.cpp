/*
 * Builds the modal dialog that offers to continue an interrupted exam. It shows the worded
 * question above a row of three buttons, one per ResumeChoice. Each button ends the dialog with
 * its choice plus one, which ResumeDialog::choice maps back to the choice. Closing the window
 * instead gives the reject result, 0.
 */
#include "exam/resume_dialog.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

ResumeDialog::ResumeDialog(const QString &question, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"ResumeDialog"_s);
    setWindowTitle(u"继续上次的考试"_s);
    setModal(true);
    setFont(ui::sansFont(13));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 16);
    layout->setSpacing(16);
    QLabel *text = ui::namedLabel(u"resumeText"_s, question, this);
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    layout->addWidget(text);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *tip;
        ResumeChoice choice;
    } choices[] = {
        {u"resumeContinue", u"继续考试", u"打开这次考试,从剩余时间接着计时", ResumeChoice::Continue},
        {u"resumeSubmit", u"现在交卷", u"按已做的答案评分,写入成绩", ResumeChoice::SubmitNow},
        {u"resumeLeave", u"不再提示", u"保留已做的答案,不交卷,以后不再提示", ResumeChoice::Leave},
    };
    for (const auto &c : choices) {
        QToolButton *button = ui::makeButton(QString::fromUtf16(c.name), QString::fromUtf16(c.caption), this);
        button->setToolTip(QString::fromUtf16(c.tip));
        button->setMinimumSize(96, 36);
        // Results are shifted by one so that none collides with 0, the rejected result: Continue
        // is 1, SubmitNow is 2 and Leave is 3.
        const int result = int(c.choice) + 1;
        // result is captured by value because the choices array is local to the constructor.
        connect(button, &QToolButton::clicked, this, [this, result] { done(result); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

} // namespace corvasse::exam

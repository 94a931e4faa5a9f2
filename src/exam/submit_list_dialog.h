#pragma once

#include "exam/exam_scoring.h"

#include <QDialog>

namespace corvasse::exam {

// The first question of 交卷: the questions not answered and those marked,
// each a button that goes to it, then 继续交卷 (on to the two confirmations)
// or 返回考试. Tab moves through the list, Enter or Space presses. Its result
// is backResult for 返回考试 and jumpResult(i) for the i-th question of the
// list; 继续交卷 and closing it (Esc) go on to the confirmations, which can
// still be answered No.
class SubmitListDialog : public QDialog
{
    Q_OBJECT

public:
    SubmitListDialog(const QList<PendingQuestion> &pending, QWidget *parent = nullptr);

    static constexpr int continueResult = 1;
    static constexpr int backResult = 2;
    static constexpr int jumpResult(int index) { return 3 + index; }
    static constexpr int jumpIndex(int result) { return result - 3; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace corvasse::exam

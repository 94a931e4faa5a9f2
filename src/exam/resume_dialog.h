#pragma once

#include "exam/exam_resume.h"

#include <QDialog>

namespace corvasse::exam {

// The offer to continue an exam page that ended without a result: continue
// it, submit it now, or leave it for good. Its result is 1 + the choice
// (ResumeChoice); closed any other way it is 0 and the page is offered again
// at the next start.
class ResumeDialog : public QDialog
{
    Q_OBJECT

public:
    ResumeDialog(const QString &question, QWidget *parent = nullptr);

    static ResumeChoice choice(int result) { return ResumeChoice(result - 1); }
};

} // namespace corvasse::exam

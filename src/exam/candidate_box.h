#pragma once

#include <QGroupBox>

class QToolButton;

namespace corvasse::ui {
class Skin;
}

namespace corvasse::exam {

// 考生基本信息 (gb88): the candidate's picture and particulars and the
// notice to candidates, floating over the exam window until closed.
class CandidateBox : public QGroupBox
{
    Q_OBJECT

public:
    CandidateBox(const ui::Skin &skin, QWidget *parent = nullptr);

    // 取消 (Button8)
    QToolButton *closeButton() const { return m_close; }

private:
    QToolButton *m_close;
};

} // namespace corvasse::exam

/*
 * Builds the candidate box on one three-column grid in a single constructor pass. The grid holds a
 * picture at the right, five caption and value rows with fixed text, the notice to candidates, and
 * a 取消 button. The box connects nothing itself: the owner reaches the button through
 * closeButton().
 */
#include "exam/candidate_box.h"

#include "ui/controls.h"
#include "ui/skin.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

CandidateBox::CandidateBox(const ui::Skin &skin, QWidget *parent) : QGroupBox(u" 考生基本信息 "_s, parent)
{
    setObjectName(u"gb88"_s);
    resize(380, 420);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(14, 18, 14, 12);
    QLabel *picture = ui::namedLabel(u"Image2"_s, QString(), this);
    skin.showStretched(picture, u"man1.bmp"_s);
    picture->setFixedSize(90, 105);
    // The picture covers rows 0 to 3 of column 2. The first four values therefore keep to column
    // 1, and only the fifth row (机号) can widen into column 2 beneath it.
    layout->addWidget(picture, 0, 2, 4, 1, Qt::AlignTop);
    const std::pair<const char16_t *, const char16_t *> lines[] = {
        {u"姓名:", u"***"},
        {u"性别:", u"*"},
        {u"考试时间:", u"****年**月**日"},
        {u"准考证号:", u"*****************************"},
        {u"机号:", u"****************"}};
    int row = 0;
    for (const auto &[caption, value] : lines) {
        layout->addWidget(new QLabel(QString::fromUtf16(caption), this), row, 0);
        auto *text = new QLabel(QString::fromUtf16(value), this);
        text->setWordWrap(true);
        // Beside the picture for the first rows, across the box below it.
        layout->addWidget(text, row, 1, 1, row < 4 ? 1 : 2);
        ++row;
    }
    layout->addWidget(new QLabel(u"学生须知:"_s, this), row++, 0, 1, 3);
    QLabel *notice = ui::namedLabel(
        u"Label25"_s,
        u"    学业基础会考工作由省教育厅统一领导，省会考办公室（简称省会考办）及市、县（区）会考办负责具体管理与实施工作。"_s,
        this);
    notice->setWordWrap(true);
    layout->addWidget(notice, row++, 0, 1, 3);
    m_close = ui::makeButton(u"Button8"_s, u"取消"_s, this, {88, 36});
    layout->addWidget(m_close, row, 0, 1, 3, Qt::AlignRight);
    // After the loop row is 5, so the heading takes row 5, the notice row 6, and the button row 7.
    // Stretching row - 1 (6) gives any spare height to the notice and not to the caption rows.
    layout->setRowStretch(row - 1, 1);
}

} // namespace corvasse::exam

/*
 * Builds a modal report dialog with a shortened one-line copy of the question, a radio button per
 * reason in rows of three, an optional comment and an exclusion check box. 提交 is wired to accept
 * and 取消 to reject. The caller reads reason, comment and excluded afterwards. The radios share an
 * exclusive QButtonGroup, and the first is checked, so one reason is always chosen when any are
 * given.
 */
#include "ui/report_dialog.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

ReportDialog::ReportDialog(const QString &question, const QStringList &reasons, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"ReportDialog"_s);
    setWindowTitle(u"报告问题"_s);
    setModal(true);
    setFont(sansFont(13));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(10);
    // simplified() makes the question a single line. Past 60 characters it is cut to 60 and an
    // ellipsis is added, so 75 characters show as 60 plus "…".
    const QString line = question.simplified();
    QLabel *about = namedLabel(u"reportQuestion"_s, line.size() > 60 ? line.left(60) + u"…"_s : line, this);
    about->setProperty("role", u"muted"_s);
    about->setWordWrap(true);
    layout->addWidget(about);

    QGroupBox *reasonBox = groupBox(u"reportReasons"_s, u"问题类别"_s, this);
    auto *reasonLayout = new QGridLayout(reasonBox);
    reasonLayout->setContentsMargins(12, 18, 12, 8);
    auto *group = new QButtonGroup(this);
    // i / 3 and i % 3 place three reasons per row: the fifth reason (i = 4) goes to row 1, column
    // 1. Object names count from 1.
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        auto *radio = new QRadioButton(reasons[i], reasonBox);
        radio->setObjectName(u"reportReason%1"_s.arg(i + 1));
        group->addButton(radio);
        reasonLayout->addWidget(radio, int(i / 3), int(i % 3));
        m_reasons.append(radio);
    }
    if (!m_reasons.isEmpty())
        m_reasons.first()->setChecked(true);
    layout->addWidget(reasonBox);

    QLabel *caption = namedLabel(u"reportCaption"_s, u"说明(可不填):"_s, this);
    layout->addWidget(caption);
    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(u"reportComment"_s);
    m_comment->setAccessibleName(u"说明"_s);
    // Tab moves the keyboard to the next control instead of typing a tab into the comment.
    m_comment->setTabChangesFocus(true);
    m_comment->setMinimumSize(440, 100);
    caption->setBuddy(m_comment);
    layout->addWidget(m_comment, 1);

    m_excluded = new QCheckBox(u"不计入我的统计"_s, this);
    m_excluded->setObjectName(u"reportExcluded"_s);
    m_excluded->setToolTip(u"这道题不再计入我的统计和计划"_s);
    layout->addWidget(m_excluded);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QToolButton *send = makeButton(u"reportSend"_s, u"提交"_s, this, {88, 34});
    QToolButton *cancel = makeButton(u"reportCancel"_s, u"取消"_s, this, {88, 34});
    connect(send, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    buttons->addWidget(send);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

QString ReportDialog::reason() const
{
    // Yields the checked reason's text. The empty string comes back only when no reasons were
    // given.
    for (QRadioButton *radio : m_reasons) {
        if (radio->isChecked())
            return radio->text();
    }
    return {};
}

QString ReportDialog::comment() const
{
    // Trimmed, so a comment of only whitespace comes back empty.
    return m_comment->toPlainText().trimmed();
}

bool ReportDialog::excluded() const
{
    return m_excluded->isChecked();
}

} // namespace corvasse::ui

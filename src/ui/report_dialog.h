#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

namespace corvasse::ui {

// The report of a problem in a question for the publisher: a reason, a
// comment, and whether the learner leaves the question out of his own
// statistics. 提交 accepts, 取消 and Esc drop the report.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    ReportDialog(const QString &question, const QStringList &reasons, QWidget *parent = nullptr);

    QString reason() const;
    QString comment() const;
    bool excluded() const;

private:
    QList<QRadioButton *> m_reasons;
    QPlainTextEdit *m_comment;
    QCheckBox *m_excluded;
};

} // namespace corvasse::ui

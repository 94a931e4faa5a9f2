#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace corvasse::ui {

// The small editor of the learner's note on a question: the start of the
// question above, the note below; 保存 accepts (an empty note then removes
// it), 取消 and Esc leave the note as it was.
class NoteDialog : public QDialog
{
    Q_OBJECT

public:
    NoteDialog(const QString &question, const QString &note, QWidget *parent = nullptr);

    QString note() const;
    QPlainTextEdit *editor() const { return m_editor; }

private:
    QPlainTextEdit *m_editor;
};

} // namespace corvasse::ui

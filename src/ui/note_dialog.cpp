/*
 * Builds the modal note editor: a muted one-line start of the question, a caption tied to a
 * plain-text editor, and save and cancel buttons wired to accept and reject. The caller runs the
 * dialog and reads note() only after acceptance; what a blank note means is left to the caller.
 */
#include "ui/note_dialog.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

namespace {

// The start of a question, one line, as the dialogs show it.
QString questionStart(const QString &question)
{
    // simplified() folds newlines and runs of spaces into single spaces, so a 100-character stem
    // shows its first 60 characters plus an ellipsis, and one of 60 or fewer shows whole.
    const QString line = question.simplified();
    return line.size() > 60 ? line.left(60) + u"…"_s : line;
}

} // namespace

NoteDialog::NoteDialog(const QString &question, const QString &note, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"NoteDialog"_s);
    setWindowTitle(u"笔记"_s);
    setModal(true);
    setFont(sansFont(13));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(10);
    QLabel *about = namedLabel(u"noteQuestion"_s, questionStart(question), this);
    about->setProperty("role", u"muted"_s);
    about->setWordWrap(true);
    layout->addWidget(about);
    QLabel *caption = namedLabel(u"noteCaption"_s, u"我的笔记(保存空白笔记即删除):"_s, this);
    layout->addWidget(caption);
    m_editor = new QPlainTextEdit(note, this);
    m_editor->setObjectName(u"noteEdit"_s);
    m_editor->setAccessibleName(u"我的笔记"_s);
    m_editor->setAccessibleDescription(questionStart(question));
    // Tab moves focus on to the buttons instead of typing a tab into the note.
    m_editor->setTabChangesFocus(true);
    m_editor->setMinimumSize(440, 150);
    caption->setBuddy(m_editor);
    layout->addWidget(m_editor, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QToolButton *save = makeButton(u"noteSave"_s, u"保存"_s, this, {88, 34});
    QToolButton *cancel = makeButton(u"noteCancel"_s, u"取消"_s, this, {88, 34});
    connect(save, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    m_editor->setFocus();
    // The caret starts at the end, so the learner continues an existing note.
    m_editor->moveCursor(QTextCursor::End);
}

QString NoteDialog::note() const
{
    return m_editor->toPlainText();
}

} // namespace corvasse::ui

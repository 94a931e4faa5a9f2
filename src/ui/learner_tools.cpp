/*
 * Puts the note and problem-report buttons beside a question view's analysis and drives both
 * through modal dialogs. showQuestion must be called for each question shown: it stores the id and
 * stem that editNote and reportProblem use, enables the buttons only for a non-empty id, and loads
 * the note. Every database access runs through services.guard, and the shown note changes only
 * when the guard reports success.
 */
#include "ui/learner_tools.h"

#include "platform/clock.h"
#include "platform/message_box.h"
#include "store/bank_update.h"
#include "store/notes.h"
#include "store/problem_reports.h"
#include "ui/controls.h"
#include "ui/note_dialog.h"
#include "ui/question_view.h"
#include "ui/report_dialog.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

LearnerTools::LearnerTools(QuestionView *view, QWidget *window, LearnerServices services)
    : QObject(window), m_view(view), m_window(window), m_services(std::move(services))
{
    m_noteButton = makeButton(u"Button_note"_s, u"笔记"_s, view, {88, 30});
    m_noteButton->setToolTip(u"写下本题的笔记,显示在解析下面"_s);
    connect(m_noteButton, &QToolButton::clicked, this, &LearnerTools::editNote);
    // Beside the analysis, so that the question keeps all its height.
    view->addAnswerAction(m_noteButton);
    m_reportButton = makeButton(u"Button_report"_s, u"报告问题"_s, view, {88, 30});
    m_reportButton->setToolTip(u"本题的答案或内容有问题时,记下来交给题库发布者"_s);
    connect(m_reportButton, &QToolButton::clicked, this, &LearnerTools::reportProblem);
    view->addAnswerAction(m_reportButton);
}

void LearnerTools::showQuestion(const QString &pId, const QString &stem)
{
    m_pId = pId;
    m_stem = stem;
    // An empty id means no question: both buttons grey out, and both slots also return early when
    // called directly.
    m_noteButton->setEnabled(!pId.isEmpty());
    m_reportButton->setEnabled(!pId.isEmpty());
    QString note;
    // With no question the note stays empty, so the view's note area is cleared.
    if (!pId.isEmpty())
        m_services.guard([&] { note = store::noteOf(*m_services.db, pId); });
    showNote(note);
}

void LearnerTools::showNote(const QString &note)
{
    m_note = note;
    m_view->setNote(note);
    m_noteButton->setText(note.isEmpty() ? u"笔记"_s : u"笔记 ✎"_s);
    m_noteButton->setAccessibleName(u"笔记"_s);
    m_noteButton->setAccessibleDescription(note.isEmpty() ? u"本题还没有笔记"_s : u"本题有笔记"_s);
}

void LearnerTools::editNote()
{
    if (m_pId.isEmpty())
        return;
    NoteDialog dialog(m_stem, m_note, m_window);
    if (m_services.messages->exec(dialog) != QDialog::Accepted)
        return;
    const QString text = dialog.note();
    const bool saved = m_services.guard([&] {
        store::setNote(*m_services.db, m_pId, text, m_services.clock->now());
    });
    if (saved)
        showNote(text.trimmed().isEmpty() ? QString() : text);
}

void LearnerTools::reportProblem()
{
    if (m_pId.isEmpty())
        return;
    ReportDialog dialog(m_stem, store::reportReasons(), m_window);
    if (m_services.messages->exec(dialog) != QDialog::Accepted)
        return;
    const bool kept = m_services.guard([&] {
        // The bank's date: main.ini's, or that of an update it holds when
        // main.ini could not be brought up to date (dates as yyyy-MM-dd).
        const QString applied = store::bankUpdateDate(*m_services.db);
        // Takes the later date by plain string comparison, which orders yyyy-MM-dd text correctly;
        // an empty date loses to any real one.
        const QString date = qMax(m_services.bankDate, applied);
        store::addReport(*m_services.db, {m_pId, dialog.reason(), dialog.comment(), date, dialog.excluded()},
                         m_services.clock->now());
    });
    if (kept)
        m_services.messages->inform(u"问题已记下。可在帮助中心的“导出问题报告”中导出,交给题库发布者。"_s,
                                    u"提示信息"_s, m_window);
}

} // namespace corvasse::ui

/*
 * Moves questions between the bank and files, and writes the learner's problem reports out. An
 * import opens the chosen file and has store::checkQuestionFile read it for a record count, a
 * sample and its bad rows. confirmImport shows that check in a modal preview, then
 * store::importQuestionFile is handed the same open file and the same check under shell.guard,
 * with a progress dialog. Each export builds its whole text in the store, letting store::formatOf
 * pick the format from the chosen path, and writes it with shell::writeWholeFile. Every message
 * goes through the context's message service.
 */
#include "content/bank_transfer.h"

#include "platform/database.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/file_choice.h"
#include "shell/shell_api.h"
#include "store/bank_io.h"
#include "store/problem_reports.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

const QString caption = u"信息提示"_s;
const QString fileFilter = u"题库文件 (*.csv *.json *.txt)"_s;

// Shows what the file holds and its bad rows; true when the learner imports.
bool confirmImport(shell::ShellApi &shell, QWidget *parent, const store::FileCheck &check)
{
    // The dialog lives on the stack and runs modally inside this call, so the check it reads by
    // reference outlives it, including in the checkbox lambda below.
    QDialog preview(parent);
    preview.setObjectName(u"ImportPreview"_s);
    preview.setWindowTitle(u"导入预览"_s);
    preview.resize(560, 420);
    auto *layout = new QVBoxLayout(&preview);
    // With 120 good records and no bad rows the short sentence shows 120; with 120 good and 3 bad
    // the longer one shows 120 and 3.
    QLabel *summary = ui::namedLabel(
        u"importSummary"_s,
        check.problems.isEmpty()
            ? u"共有 %1 道题目可以导入。"_s.arg(check.recordCount)
            : u"共有 %1 道题目可以导入, %2 行有错误(见下表),修改文件后再导入,或跳过这些行。"_s
                  .arg(check.recordCount)
                  .arg(check.problems.size()),
        &preview);
    summary->setWordWrap(true);
    layout->addWidget(summary);
    // The first questions as they were read, so that garbled text (a file in
    // another encoding) shows before anything is imported.
    const int shown = int(check.firstRecords.size());
    layout->addWidget(ui::namedLabel(u"importEncoding"_s,
                                     u"文件编码: %1。前 %2 道题目:"_s.arg(check.encoding).arg(shown), &preview));
    // One read-only row per sampled record, four columns (line, course, chapter or paper, stem),
    // so its size is the sample's size and not the file's.
    auto *first = new QTableWidget(shown, 4, &preview);
    first->setObjectName(u"importPreviewRows"_s);
    first->setHorizontalHeaderLabels({u"行"_s, u"课程"_s, u"章节或试卷"_s, u"题干"_s});
    first->verticalHeader()->hide();
    first->horizontalHeader()->setStretchLastSection(true);
    first->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < shown; ++row) {
        const store::QuestionRecord &r = check.firstRecords[row];
        // Stems are cut to 200 characters so one long question cannot swell its row.
        const QStringList cells = {QString::number(r.line), r.course, r.chapter, r.stem.left(200)};
        for (int column = 0; column < cells.size(); ++column)
            first->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    layout->addWidget(first, 1);
    // Lists every bad row with its line and reason; hidden when there are none, so only the sample
    // table takes the space.
    auto *problems = new QTableWidget(int(check.problems.size()), 2, &preview);
    problems->setObjectName(u"importProblems"_s);
    problems->setHorizontalHeaderLabels({u"行"_s, u"原因"_s});
    problems->verticalHeader()->hide();
    problems->horizontalHeader()->setStretchLastSection(true);
    problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < check.problems.size(); ++row) {
        problems->setItem(row, 0, new QTableWidgetItem(QString::number(check.problems[row].line)));
        problems->setItem(row, 1, new QTableWidgetItem(check.problems[row].reason));
    }
    problems->setVisible(!check.problems.isEmpty());
    layout->addWidget(problems, 1);
    auto *skip = new QCheckBox(u"跳过有错误的行,导入其余的题目"_s, &preview);
    skip->setObjectName(u"importSkipBad"_s);
    skip->setVisible(!check.problems.isEmpty());
    layout->addWidget(skip);
    auto *buttons = new QDialogButtonBox(&preview);
    QPushButton *go = buttons->addButton(u"导入"_s, QDialogButtonBox::AcceptRole);
    go->setObjectName(u"importGo"_s);
    buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole)->setObjectName(u"importCancel"_s);
    // A file with bad rows imports only when the learner leaves them out.
    go->setEnabled(check.recordCount > 0 && check.problems.isEmpty());
    // Ticking the box enables Import only while some good records remain: with 10 good and 2 bad,
    // Import starts disabled and follows the box; with 0 good it stays disabled either way. The
    // box is hidden when no row is bad, so there it never changes the button.
    QObject::connect(skip, &QCheckBox::toggled, go,
                     [go, &check](bool on) { go->setEnabled(on && check.recordCount > 0); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &preview, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &preview, &QDialog::reject);
    layout->addWidget(buttons);
    // Accepted only through the Import button, since the button box's accepted signal is the only
    // path to accept().
    return shell.context().services.messages->exec(preview) == QDialog::Accepted;
}

} // namespace

void importQuestionFile(shell::ShellApi &shell, QWidget *parent)
{
    // An empty path means the learner cancelled the file dialog.
    const QString path = shell::chooseFile(shell, parent, u"导入题库"_s, {fileFilter});
    if (path.isEmpty())
        return;
    shell::AppContext &ctx = shell.context();
    QFile file(path);
    // The file stays open from here through both the check and the import, which reads it a second
    // time.
    if (!file.open(QIODevice::ReadOnly)) {
        ctx.services.messages->showError(u"无法读取文件 %1: %2"_s.arg(path, file.errorString()));
        return;
    }
    // Read once to check it and preview it, and again to import it: the
    // questions are never all held in memory.
    const store::FileCheck check = store::checkQuestionFile(file, path);
    // A non-empty error means the file cannot be imported at all, unlike bad rows, which the
    // preview lets the learner skip.
    if (!check.error.isEmpty()) {
        ctx.services.messages->showError(check.error);
        return;
    }
    if (!confirmImport(shell, parent, check))
        return;
    // A null cancel text gives the dialog no cancel button, so an import cannot be stopped
    // halfway; its range is the checked record count, against which the callback's running count
    // is shown.
    QProgressDialog progress(u"正在导入题目..."_s, QString(), 0, int(check.recordCount), parent);
    progress.setObjectName(u"importProgress"_s);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the import lasts longer than half a second, so small files show
    // no flicker.
    progress.setMinimumDuration(500);
    store::ImportSummary done;
    // done is filled inside the guard, and imported is what the guard returns; the summary below
    // is shown only when it is true.
    const bool imported = shell.guard([&] {
        done = store::importQuestionFile(*ctx.db, file, path, check, [&](int count) { progress.setValue(count); });
    });
    // Resetting hides the progress dialog before any message box appears over it.
    progress.reset();
    if (imported)
        ctx.services.messages->inform(u"导入完成: 新增课程 %1 门, 章节或试卷 %2 个, 题目 %3 道; 更新题目 %4 道, 没有变化的题目 %5 道。"_s
                                          .arg(done.coursesAdded)
                                          .arg(done.chaptersAdded)
                                          .arg(done.questionsAdded)
                                          .arg(done.questionsUpdated)
                                          .arg(done.questionsUnchanged),
                                      caption);
}

void exportQuestionFile(shell::ShellApi &shell, QWidget *parent)
{
    const QString path = shell::chooseFile(shell, parent, u"导出题库"_s, {fileFilter}, u"题库.csv"_s);
    if (path.isEmpty())
        return;
    shell::AppContext &ctx = shell.context();
    // The confirmation follows the write inside the same guard, so it is reached only after
    // writeWholeFile returns.
    shell.guard([&] {
        shell::writeWholeFile(path, store::exportQuestions(*ctx.db, store::formatOf(path)));
        ctx.services.messages->inform(u"题库已导出到 %1"_s.arg(path), caption);
    });
}

void exportProblemReports(shell::ShellApi &shell, QWidget *parent)
{
    shell::AppContext &ctx = shell.context();
    int reports = 0;
    // Counting first means an empty report table never opens a file dialog; if the count itself
    // fails inside the guard, nothing more happens here.
    if (!shell.guard([&] { reports = ctx.db->scalar(u"select count(*) from question_report"_s).toInt(); }))
        return;
    if (reports == 0) {
        ctx.services.messages->inform(u"还没有报告过题目的问题。"_s, caption);
        return;
    }
    const QString path = shell::chooseFile(shell, parent, u"导出问题报告"_s,
                                           {u"问题报告 (*.csv *.json)"_s}, u"问题报告.csv"_s);
    if (path.isEmpty())
        return;
    shell.guard([&] {
        shell::writeWholeFile(path, store::exportReports(*ctx.db, store::formatOf(path)));
        // The count shown is the one taken before the file dialog.
        ctx.services.messages->inform(u"%1 条问题报告已导出到 %2,请把文件交给题库发布者。"_s.arg(reports).arg(path),
                                      caption);
    });
}

} // namespace corvasse::content

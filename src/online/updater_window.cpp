/*
 * Shows the progress of a BankUpdater it only references. stepStarted drives a grid of step marks
 * and names; download and apply progress feed one bar; finished sets the end state. The window
 * calls only cancel, cancellable, listDate and summary on the updater. Before finished arrives,
 * closing cancels the update, or is refused while the updater reports it cannot be cancelled;
 * after it, m_ended lets the window close freely.
 */
#include "online/updater_window.h"

#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QProcess>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::online {

namespace {

// Marks for a step that is pending, running, done or failed.
const QString pending = u"○"_s;
const QString running = u"▶"_s;
const QString done = u"✔"_s;
const QString failed = u"✘"_s;

// Colour is set through a style sheet, which replaces any style sheet the label had.
void colour(QLabel *label, const QColor &color)
{
    label->setStyleSheet(u"color: %1;"_s.arg(color.name()));
}

} // namespace

// Thresholds are 1024 and 1024², with one decimal above bytes. For example, 1536 gives 1.5 KB and
// 1572864 gives 1.5 MB. Negative values take the bytes branch.
QString byteText(qint64 bytes)
{
    if (bytes < 1024)
        return u"%1 字节"_s.arg(bytes);
    if (bytes < 1024 * 1024)
        return u"%1 KB"_s.arg(double(bytes) / 1024, 0, 'f', 1);
    return u"%1 MB"_s.arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

// A value outside the enum gives an empty text.
QString UpdaterWindow::stepText(UpdateStep step)
{
    switch (step) {
    case UpdateStep::Listing:
        return u"读取更新列表"_s;
    case UpdateStep::Downloading:
        return u"下载升级包"_s;
    case UpdateStep::Checking:
        return u"校验大小和 SHA-256"_s;
    case UpdateStep::Waiting:
        return u"等待 Corvasse 退出"_s;
    case UpdateStep::BackingUp:
        return u"备份题库"_s;
    case UpdateStep::Applying:
        return u"升级题库 (保留全部学习记录)"_s;
    case UpdateStep::Done:
        return u"完成"_s;
    }
    return {};
}

UpdaterWindow::UpdaterWindow(BankUpdater &updater, QString programPath, QWidget *parent)
    : QWidget(parent), m_updater(updater), m_programPath(std::move(programPath))
{
    setObjectName(u"Updater"_s);
    setWindowTitle(u"题库升级"_s);
    setFont(ui::sansFont(14));
    setMinimumSize(560, 470);
    ui::fillBackground(this, ui::palette::content);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(20, 16, 20, 16);
    root->setSpacing(12);
    m_heading = ui::namedLabel(u"Label_heading"_s, u"题库升级"_s, this);
    m_heading->setFont(ui::sansFont(20, true));
    ui::setStyleRole(m_heading, "role", u"heading"_s);
    root->addWidget(m_heading);
    QLabel *hint = ui::namedLabel(
        u"Label_hint"_s, u"升级只更换题目和资料,您的练习记录、考试记录、错题和标记全部保留。"_s, this);
    hint->setWordWrap(true);
    ui::setStyleRole(hint, "role", u"muted"_s);
    root->addWidget(hint);

    QGroupBox *box = ui::groupBox(u"GroupBox_steps"_s, u"升级步骤"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(16, 20, 16, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Row i shows UpdateStep(i), so the enum's values must run 0..stepCount − 1 in display order.
    for (int i = 0; i < stepCount; ++i) {
        m_marks[size_t(i)] = ui::namedLabel(u"Label_mark%1"_s.arg(i + 1), pending, box);
        m_marks[size_t(i)]->setFixedWidth(22);
        colour(m_marks[size_t(i)], ui::palette::muted);
        m_names[size_t(i)] = ui::namedLabel(u"Label_step%1"_s.arg(i + 1), stepText(UpdateStep(i)), box);
        colour(m_names[size_t(i)], ui::palette::muted);
        grid->addWidget(m_marks[size_t(i)], i, 0);
        grid->addWidget(m_names[size_t(i)], i, 1);
    }
    grid->setColumnStretch(1, 1);
    root->addWidget(box);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->setAccessibleName(u"升级进度"_s);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
    root->addWidget(m_progress);
    m_detail = ui::namedLabel(u"Label_detail"_s, QString(), this);
    m_detail->setWordWrap(true);
    root->addWidget(m_detail);
    m_result = ui::namedLabel(u"Label_result"_s, QString(), this);
    m_result->setWordWrap(true);
    m_result->setFont(ui::sansFont(15, true));
    root->addWidget(m_result);
    root->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const QSize least(110, 36);
    m_start = ui::makeButton(u"Button_start"_s, u"启动程序"_s, this, least);
    m_cancel = ui::makeButton(u"Button_cancel"_s, u"取消"_s, this, least);
    m_close = ui::makeButton(u"Button_close"_s, u"关闭"_s, this, least);
    for (QToolButton *button : {m_start, m_cancel, m_close})
        buttons->addWidget(button);
    m_start->hide();
    m_close->hide();
    root->addLayout(buttons);
    connect(m_cancel, &QToolButton::clicked, this, &UpdaterWindow::on_Button_cancel_clicked);
    connect(m_start, &QToolButton::clicked, this, &UpdaterWindow::on_Button_start_clicked);
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);

    connect(&m_updater, &BankUpdater::stepStarted, this, &UpdaterWindow::showStep);
    connect(&m_updater, &BankUpdater::downloadProgressed, this, &UpdaterWindow::showDownload);
    // Apply progress resets the range to 0..100, because the download used 0..1000 and the waiting
    // steps leave the bar busy.
    connect(&m_updater, &BankUpdater::applyProgressed, this, [this](int percent) {
        m_progress->setRange(0, 100);
        m_progress->setValue(percent);
    });
    connect(&m_updater, &BankUpdater::finished, this, &UpdaterWindow::showEnd);
}

void UpdaterWindow::showStep(UpdateStep step)
{
    // Rows before the current step become done, the current one running (done when the step is
    // Done), and later rows keep their marks.
    const int index = int(step);
    for (int i = 0; i < stepCount; ++i) {
        QLabel *mark = m_marks[size_t(i)];
        QLabel *name = m_names[size_t(i)];
        if (i < index) {
            mark->setText(done);
            colour(mark, ui::palette::accent);
            colour(name, ui::palette::ink);
        } else if (i == index) {
            mark->setText(step == UpdateStep::Done ? done : running);
            colour(mark, step == UpdateStep::Done ? ui::palette::accent : ui::palette::warning);
            colour(name, ui::palette::frame);
            name->setFont(ui::sansFont(14, true));
        }
        // Only the current row stays bold; every other row gets the normal font back.
        if (i != index)
            name->setFont(ui::sansFont(14));
    }
    m_current = index;
    // The heading names the list's date once the updater knows it.
    if (!m_updater.listDate().isEmpty())
        m_heading->setText(u"题库升级至 %1"_s.arg(m_updater.listDate()));
    m_cancel->setEnabled(m_updater.cancellable());
    switch (step) {
    case UpdateStep::Downloading:
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
        m_detail->setText(u"正在下载升级包..."_s);
        break;
    case UpdateStep::Waiting:
        // A 0..0 range makes QProgressBar show a busy indicator, used for steps without measurable
        // progress.
        m_progress->setRange(0, 0);
        m_detail->setText(u"Corvasse 正在运行。请保存当前练习或考试并退出 Corvasse,退出后升级将自动继续。"_s);
        break;
    case UpdateStep::BackingUp:
        m_progress->setRange(0, 0);
        m_detail->setText(u"正在把题库备份到备份文件夹,升级中请勿关闭电脑..."_s);
        break;
    case UpdateStep::Applying:
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
        m_detail->setText(u"正在升级题库,升级中请勿关闭电脑..."_s);
        break;
    case UpdateStep::Done:
        m_progress->setRange(0, 100);
        m_progress->setValue(100);
        m_detail->clear();
        break;
    // Listing and Checking come here: busy bar, no detail.
    default:
        m_progress->setRange(0, 0);
        m_detail->clear();
        break;
    }
}

void UpdaterWindow::showDownload(qint64 received, qint64 total, double bytesPerSecond)
{
    // Download progress uses per-mille for finer steps; for example, 512000 of 2048000 gives 250.
    // qBound keeps overshoot within 0..1000. With an unknown total, the bar is left as it was and
    // only the text updates.
    if (total > 0) {
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(qBound(qint64(0), received * 1000 / total, qint64(1000))));
    }
    // The speed is truncated to whole bytes before formatting.
    m_detail->setText(u"已下载 %1 / %2,速度 %3/秒"_s.arg(byteText(received), byteText(total),
                                                          byteText(qint64(bytesPerSecond))));
}

void UpdaterWindow::showEnd(BankUpdater::Outcome outcome, const QString &message)
{
    m_ended = true;
    m_result->setText(message);
    const bool updated = outcome == BankUpdater::Outcome::Updated;
    const bool upToDate = outcome == BankUpdater::Outcome::UpToDate;
    colour(m_result, updated || upToDate ? ui::palette::accentDark : ui::palette::alert);
    // A failed mark goes only on the step that was running, and only when the outcome is neither
    // Updated nor UpToDate and a step was ever shown.
    if (!updated && m_current >= 0 && m_current < stepCount && !upToDate) {
        m_marks[size_t(m_current)]->setText(failed);
        colour(m_marks[size_t(m_current)], ui::palette::alert);
    }
    // Up to date: only listing counts as done and the other steps return to pending.
    if (upToDate) {
        for (int i = 0; i < stepCount; ++i)
            m_marks[size_t(i)]->setText(i == 0 ? done : pending);
        colour(m_marks[0], ui::palette::accent);
    }
    if (updated) {
        const store::UpdateSummary s = m_updater.summary();
        // Retired and removed questions are reported as one count.
        m_detail->setText(u"新增 %1 题,更新 %2 题,停用 %3 题;新增章节和试卷 %4 个。学习记录全部保留。"_s
                              .arg(s.questionsAdded)
                              .arg(s.questionsChanged)
                              .arg(s.questionsRetired + s.questionsRemoved)
                              .arg(s.chaptersAdded));
    } else if (m_progress->maximum() == 0) {
        m_detail->clear();
    }
    // A bar still busy is returned to 0..100, so it stops animating.
    if (m_progress->maximum() == 0)
        m_progress->setRange(0, 100);
    m_cancel->hide();
    m_close->show();
    // The start button appears only after a successful update and then takes focus; otherwise the
    // close button does.
    m_start->setVisible(updated);
    (updated ? m_start : m_close)->setFocus();
}

void UpdaterWindow::on_Button_cancel_clicked()
{
    // Cancelling only asks the updater; the window's end state still comes from finished.
    m_updater.cancel();
}

void UpdaterWindow::on_Button_start_clicked()
{
    // The program's folder is its working folder, as it expects.
    if (QProcess::startDetached(m_programPath, {}, QFileInfo(m_programPath).path()))
        close();
    else
        m_detail->setText(u"程序无法启动: "_s + m_programPath);
}

void UpdaterWindow::closeEvent(QCloseEvent *event)
{
    // While the update runs and cannot be cancelled, the close is refused with a message.
    if (!m_ended) {
        if (!m_updater.cancellable()) {
            // The bank is being changed: the update ends first.
            m_detail->setText(u"正在升级题库,请稍候,完成后再关闭..."_s);
            event->ignore();
            return;
        }
        // When cancellable, the update is cancelled and the window closes without waiting for
        // finished.
        m_updater.cancel();
    }
    event->accept();
}

} // namespace corvasse::online

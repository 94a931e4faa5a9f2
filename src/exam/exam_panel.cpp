/*
 * Drives the exam section, with a left box for choosing a course, a paper or a random draw, and a
 * right stack that switches between setup and results. Starting an exam writes an answer page and
 * its time plan under one transaction, fills an ExamOpening, and hands it to a new Tex_page
 * window. That window's submitted signal leads back to showResults, whose buttons open reviews of
 * the same page through openReview. offerResume walks the interrupted exams and lets the learner
 * continue, submit or leave each one. m_window is the only exam window kept. Every start first
 * passes closeOpenWindow, and most database work runs inside m_shell.guard.
 */
#include "exam/exam_panel.h"

#include "exam/exam_builder.h"
#include "exam/exam_opening.h"
#include "exam/exam_resume.h"
#include "exam/exam_timing.h"
#include "exam/resume_dialog.h"
#include "exam/tex_page.h"
#include "paper/exam_report.h"
#include "paper/mock_paper.h"
#include "paper/print_preview.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "store/answer_layer.h"
#include "store/time_review.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "store/catalog.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {
// Object names of the per-type count labels in type order (single, multiple, true/false), matching
// the m_typeCounts slots and the typeNames in buildSetupBox.
const char16_t *const countLabels[] = {u"Label118", u"Label119", u"Label120"};
// The start time text shown in the window and results, with month, day and hour written without
// leading zeros.
const QString startTimeFormat = u"yyyy/M/d H:mm:ss"_s;
} // namespace

ExamPanel::ExamPanel(shell::ShellApi &shell, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_ctx(shell.context())
{
    setObjectName(u"Panel9"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(buildPaperBox());
    m_right = new QStackedLayout;
    // The builders return QWidget, so the boxes are cast back to QGroupBox. setSetupCaption
    // changes the setup box's title, and the stack switches between the two by pointer: setup at
    // index 0, results at index 1.
    m_setupBox = qobject_cast<QGroupBox *>(buildSetupBox());
    m_resultsBox = qobject_cast<QGroupBox *>(buildResultsBox());
    m_right->addWidget(m_setupBox);
    m_right->addWidget(m_resultsBox);
    layout->addLayout(m_right, 1);
}

QWidget *ExamPanel::buildPaperBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox22"_s, u"考试信息"_s, this);
    box->setFixedWidth(292);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 18, 10, 10);
    auto *courseRow = new QHBoxLayout;
    QLabel *courseLabel = ui::namedLabel(u"Label_course"_s, u"课程名称:"_s, box);
    m_courses = new QComboBox(box);
    m_courses->setObjectName(u"ComboBox2"_s);
    courseLabel->setBuddy(m_courses);
    courseRow->addWidget(courseLabel);
    courseRow->addWidget(m_courses, 1);
    layout->addLayout(courseRow);
    QLabel *hint = ui::namedLabel(u"Label_courseHint"_s, u"请选择课程,进而列出需要练习的章节"_s, box);
    hint->setProperty("role", u"muted"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // activated fires on a user's choice and not on setCurrentIndex, which is why open() calls the
    // slot itself after filling the list.
    connect(m_courses, &QComboBox::activated, this, &ExamPanel::on_ComboBox2_activated);

    QGroupBox *list = ui::groupBox(u"gb22"_s, u"试卷名称列表"_s, box);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(4, 16, 4, 4);
    auto *scroll = new QScrollArea(list);
    scroll->setObjectName(u"ScrollBox2"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // The container is not resized by the scroll area. on_ComboBox2_activated sets its height by
    // hand from the number of papers, and the area scrolls once that height exceeds its view.
    scroll->setWidgetResizable(false);
    m_paperButtons = new QWidget;
    m_paperButtons->resize(260, 20);
    scroll->setWidget(m_paperButtons);
    listLayout->addWidget(scroll);
    layout->addWidget(list, 1);

    // How 随机考试 draws, or the number of an earlier draw to sit again.
    auto *drawForm = new QGridLayout;
    drawForm->setHorizontalSpacing(8);
    QLabel *modeLabel = new QLabel(u"抽题方式:"_s, box);
    m_drawMode = new QComboBox(box);
    m_drawMode->setObjectName(u"ComboBoxDrawMode"_s);
    // Items are added in enum order, so a combo index equals int(DrawMode). drawNumber casts the
    // index to a mode, and the random start and the print set the index from drawModeOf.
    for (int mode = 0; mode < drawModeCount; ++mode)
        m_drawMode->addItem(drawModeName(DrawMode(mode)));
    m_drawMode->setToolTip(u"纯随机: 均匀抽取; 优先未做题: 先抽从未做过的题; 侧重薄弱: 多抽正确率低的试卷和题型"_s);
    modeLabel->setBuddy(m_drawMode);
    drawForm->addWidget(modeLabel, 0, 0);
    drawForm->addWidget(m_drawMode, 0, 1);
    QLabel *numberLabel = new QLabel(u"试卷编号:"_s, box);
    m_drawNumber = new QLineEdit(box);
    m_drawNumber->setObjectName(u"EditDrawNumber"_s);
    m_drawNumber->setPlaceholderText(u"留空则重新抽题"_s);
    // Four characters match the four digits parseDrawNumber accepts. A blank field makes
    // drawNumber pick a new number instead.
    m_drawNumber->setMaxLength(4);
    m_drawNumber->setToolTip(u"输入以前的试卷编号,抽出同一份试卷"_s);
    numberLabel->setBuddy(m_drawNumber);
    drawForm->addWidget(numberLabel, 1, 0);
    drawForm->addWidget(m_drawNumber, 1, 1);
    drawForm->setColumnStretch(1, 1);
    layout->addLayout(drawForm);

    QToolButton *random = ui::makeButton(u"SpeedButton33"_s, u"随机考试"_s, box);
    random->setToolTip(u"指在所有试卷题中,随机提取题目进行模拟考试"_s);
    random->setMinimumHeight(38);
    connect(random, &QToolButton::clicked, this, &ExamPanel::on_SpeedButton33_clicked);
    layout->addWidget(random);
    QToolButton *printRandom = ui::makeButton(u"ButtonPrintRandomPaper"_s, u"打印随机试卷"_s, box);
    printRandom->setToolTip(u"按抽题方式(或输入的试卷编号)抽一份随机试卷打印出来,不开始考试"_s);
    connect(printRandom, &QToolButton::clicked, this, &ExamPanel::printRandomPaper);
    layout->addWidget(printRandom);
    return box;
}

QWidget *ExamPanel::buildSetupBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox20"_s, u"模拟考试信息"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(20, 24, 20, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int row = 0;
    m_kind = ui::namedLabel(u"Label99"_s, u"模拟考试:"_s, box);
    grid->addWidget(m_kind, row, 0);
    grid->addWidget(new QLabel(u"提供了有代表性的考试题目,有利用用户综合考评"_s, box), row++, 1, 1, 3);
    grid->addWidget(new QLabel(u"用户在通过模拟考试后可以了解知识程度."_s, box), row++, 1, 1, 3);
    grid->addWidget(new QLabel(u"出题数量:"_s, box), row, 0);
    grid->addWidget(new QLabel(u"默认为所有试卷内的题目."_s, box), row++, 1, 1, 3);
    grid->addWidget(new QLabel(u"练习设置:"_s, box), row, 0);
    grid->addWidget(new QLabel(u"用户可以设置考试中是否计时."_s, box), row++, 1, 1, 3);
    grid->addWidget(new QLabel(u"当前试卷:"_s, box), row, 0);
    m_paperName = ui::namedLabel(u"Label106"_s, u"请选择试卷名称..."_s, box);
    m_paperName->setFont(ui::sansFont(15, true));
    m_paperName->setWordWrap(true);
    grid->addWidget(m_paperName, row++, 1, 1, 3);

    QGroupBox *settings = ui::groupBox(u"GroupBox21"_s, u"试卷设置 "_s, box);
    auto *form = new QGridLayout(settings);
    form->setContentsMargins(14, 20, 14, 10);
    form->setVerticalSpacing(8);
    form->addWidget(new QLabel(u"本次共计有:"_s, settings), 0, 0);
    m_total = ui::namedLabel(u"Label109"_s, u"0"_s, settings);
    form->addWidget(m_total, 0, 1);
    m_totalSuffix = ui::namedLabel(u"Label111"_s, u"题"_s, settings);
    form->addWidget(m_totalSuffix, 0, 2);
    const QString typeNames[] = {u"单选题:"_s, u"多选题:"_s, u"判断题:"_s};
    for (size_t t = 0; t < 3; ++t) {
        form->addWidget(new QLabel(typeNames[t], settings), int(t) + 1, 0);
        m_typeCounts[t] = ui::namedLabel(QString::fromUtf16(countLabels[t]), u"0 题"_s, settings);
        form->addWidget(m_typeCounts[t], int(t) + 1, 1, 1, 3);
    }
    QLabel *minutesLabel = new QLabel(u"本次考试需:"_s, settings);
    form->addWidget(minutesLabel, 4, 0);
    m_minutes = new QLineEdit(settings);
    m_minutes->setObjectName(u"Edit11"_s);
    m_minutes->setAccessibleName(u"考试时间(分钟)"_s);
    m_minutes->setFixedWidth(80);
    minutesLabel->setBuddy(m_minutes);
    form->addWidget(m_minutes, 4, 1);
    form->addWidget(new QLabel(u"分钟"_s, settings), 4, 2);
    m_timed = new QCheckBox(settings);
    m_timed->setObjectName(u"CheckBox8"_s);
    m_timed->setChecked(true);
    m_timed->setAccessibleName(u"考试中计时"_s);
    m_timed->setToolTip(u"指在默认时间内如果没有完成，将强制交卷"_s);
    auto *timedRow = new QHBoxLayout;
    timedRow->addWidget(m_timed);
    // Clicking the caption toggles the check box, just as clicking the box does.
    timedRow->addWidget(new ui::ClickLabel(u"Label173"_s, u"考试中计时"_s, [this] { m_timed->toggle(); }, settings));
    timedRow->addStretch(1);
    form->addLayout(timedRow, 5, 0, 1, 4);
    // Extra time, for a candidate granted it: both starts take it.
    QLabel *extraLabel = new QLabel(u"延长时间:"_s, settings);
    m_extraTime = new QComboBox(settings);
    m_extraTime->setObjectName(u"ComboBoxExtraTime"_s);
    // Each item's data is the factor as text, the same string kept in settings.extra_time.
    // on_ComboBoxExtraTime_activated compares against it, and open() maps the parsed factor back
    // to an index.
    m_extraTime->addItem(u"不延长"_s, u"1"_s);
    m_extraTime->addItem(u"1.25 倍时间"_s, u"1.25"_s);
    m_extraTime->addItem(u"1.5 倍时间"_s, u"1.5"_s);
    m_extraTime->setToolTip(u"获准延长考试时间的考生: 考试时间按倍数延长,固定试卷和随机考试都适用"_s);
    extraLabel->setBuddy(m_extraTime);
    connect(m_extraTime, &QComboBox::activated, this, &ExamPanel::on_ComboBoxExtraTime_activated);
    form->addWidget(extraLabel, 6, 0);
    form->addWidget(m_extraTime, 6, 1, 1, 3, Qt::AlignLeft);
    form->setColumnStretch(3, 1);
    grid->addWidget(settings, row++, 0, 1, 4);

    QGroupBox *fonts = ui::groupBox(u"GroupBox24"_s, u"字体控制 "_s, box);
    auto *fontsLayout = new QVBoxLayout(fonts);
    fontsLayout->setContentsMargins(14, 20, 14, 10);
    QLabel *fontLabel = new QLabel(u"字体大小:"_s, fonts);
    m_fontSize = new QSpinBox(fonts);
    m_fontSize->setObjectName(u"Edit10"_s);
    m_fontSize->setRange(10, 16);
    m_fontSize->setValue(12);
    m_fontSize->setFixedWidth(80);
    m_preview = ui::namedLabel(u"Label108"_s, u"字体大小预览"_s, fonts);
    fontsLayout->addLayout(ui::fontSizeRow(fontLabel, m_fontSize, m_preview));
    grid->addWidget(fonts, row++, 0, 1, 4);

    m_start = ui::makeButton(u"SpeedButton32"_s, u"开始考试"_s, box);
    // Both buttons stay disabled until paperClicked finds a paper that has at least one question.
    m_start->setEnabled(false);
    connect(m_start, &QToolButton::clicked, this, &ExamPanel::on_SpeedButton32_clicked);
    // The paper chosen on paper: questions, answer sheet and key.
    m_printPaper = ui::makeButton(u"ButtonPrintPaper"_s, QString::fromUtf16(paper::printCaption), box);
    m_printPaper->setToolTip(u"打印当前试卷: 试题、答题卡和单独的答案与解析"_s);
    m_printPaper->setEnabled(false);
    m_printPaper->setMinimumHeight(m_start->sizeHint().height());
    connect(m_printPaper, &QToolButton::clicked, this, &ExamPanel::printPaper);
    auto *startRow = new QHBoxLayout;
    startRow->addWidget(m_start);
    startRow->addWidget(m_printPaper);
    startRow->addStretch(1);
    grid->addLayout(startRow, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget *ExamPanel::buildResultsBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox23"_s, u"考试成绩"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(28, 20, 28, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    QLabel *heading = ui::namedLabel(u"Label_resultsHeading"_s, u"本次考试成绩:"_s, box);
    heading->setFont(ui::sansFont(16, true));
    grid->addWidget(heading, 0, 0, 1, 2);
    const struct
    {
        const char16_t *caption;
        const char16_t *value;
        QLabel *ExamPanel::*member;
    } rows[] = {{u"考试课程:", u"Label123", &ExamPanel::m_resCourse},
                {u"考试试卷:", u"Label125", &ExamPanel::m_resPaper},
                {u"试卷题目数:", u"Label132", &ExamPanel::m_resQuestions},
                {u"用时:", u"Label133", &ExamPanel::m_resElapsed},
                {u"开始时间:", u"Label141", &ExamPanel::m_resStart},
                {u"已做完题数:", u"Label134", &ExamPanel::m_resDone},
                {u"未完成题数:", u"Label135", &ExamPanel::m_resNotDone},
                {u"正确题数:", u"Label136", &ExamPanel::m_resRight},
                {u"错误题数:", u"Label137", &ExamPanel::m_resWrong},
                {u"满分:", u"Label84", &ExamPanel::m_resFull},
                {u"您本次得分:", u"Label156", &ExamPanel::m_resScore},
                {u"正确率:", u"Label158", &ExamPanel::m_resAccuracy},
                {u"试卷编号:", u"LabelDrawNumber", &ExamPanel::m_resDraw},
                {u"没把握:", u"LabelLucky", &ExamPanel::m_resLucky},
                {u"用时分析:", u"LabelTimeReview", &ExamPanel::m_resTimes}};
    // Every result label is assigned through its member pointer, so the fifteen m_res members are
    // null until this loop runs; showResults writes to all of them.
    int row = 1;
    for (const auto &r : rows) {
        this->*r.member = ui::addValueRow(grid, row++, QString::fromUtf16(r.caption),
                                          QString::fromUtf16(r.value), box);
    }
    // The time review can run to several lines, because showResults joins its lines with newlines.
    m_resTimes->setWordWrap(true);
    // The reviews of the page just submitted.
    const QList<ui::RowButton> buttons{
        {u"SpeedButton37"_s, u"查看所有答案"_s, [this] { on_SpeedButton37_clicked(); }},
        {u"SpeedButton35"_s, u"查看对题"_s, [this] { on_SpeedButton35_clicked(); }},
        {u"SpeedButton34"_s, u"查看错题"_s, [this] { on_SpeedButton34_clicked(); }},
        {u"SpeedButton38"_s, u"未做题目"_s, [this] { on_SpeedButton38_clicked(); }},
        {u"SpeedButton36"_s, u"重新考试"_s, [this] { on_SpeedButton36_clicked(); }},
        // The report of this exam on paper.
        {u"ButtonPrintExamReport"_s, QString::fromUtf16(paper::printCaption), [this] { printReport(); }}};
    grid->addLayout(ui::buttonRow(box, buttons), row++, 0, 1, 2);
    // buttonRow creates the buttons from the list by object name, so the report button's tooltip
    // can only be set afterwards by finding it. If it is not found, it gets no tooltip.
    if (auto *print = box->findChild<QToolButton *>(u"ButtonPrintExamReport"_s))
        print->setToolTip(u"打印本次考试的成绩报告: 成绩、各题型得分、用时分析、错题与解析"_s);
    QToolButton *back = ui::makeButton(u"ButtonBackToExamSettings"_s, u"返回考试设置"_s, box);
    // Going back only switches the stack. m_resultPage and the result labels stay as they were, so
    // the next submission or retake still compares against that page.
    connect(back, &QToolButton::clicked, this, [this] { m_right->setCurrentWidget(m_setupBox); });
    grid->addWidget(back, row++, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

Tex_page *ExamPanel::examWindow() const
{
    return m_window;
}

void ExamPanel::open()
{
    m_ctx.state.course_mode = u"考试"_s;
    m_totalSuffix->setText(u"题"_s);
    m_minutes->setText(m_ctx.settings.e_time_total);
    const double factor = shell::extraTimeFactor(m_ctx.settings.extra_time).value_or(1.0);
    // Picks the combo index from the saved factor: 1.5 gives index 2, 1.25 gives index 1, and any
    // other value, or one that does not parse, gives 不延长.
    m_extraTime->setCurrentIndex(factor == 1.5 ? 2 : factor == 1.25 ? 1 : 0);
    // The paper list is rebuilt below, so starting and printing wait until a paper is clicked
    // again.
    m_start->setEnabled(false);
    m_printPaper->setEnabled(false);
    m_right->setCurrentWidget(m_setupBox);
    m_shell.guard([this] {
        const QList<store::Course> courses = store::loadCourses(*m_ctx.db);
        // course_ids runs parallel to the combo's items, index by index. The paper list, the
        // random exam and the random print all look up the course id by the combo's current index.
        m_ctx.state.course_ids.clear();
        m_courses->clear();
        for (const store::Course &course : courses) {
            m_courses->addItem(course.name);
            m_ctx.state.course_ids.append(course.id);
        }
        if (courses.isEmpty()) {
            clearPaperButtons();
            m_ctx.services.messages->inform(u"当前课程记录为零...."_s, u"信息提醒"_s);
            return;
        }
        m_courses->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the first course's papers are loaded by
        // calling the slot directly.
        on_ComboBox2_activated(0);
    });
}

void ExamPanel::offerResume()
{
    m_shell.guard([this] {
        const platform::Database &db = *m_ctx.db;
        for (const ExamClock &clock : interruptedExams(db)) {
            // Skips exams put off earlier in this panel's life (m_putOff only grows) and the page
            // the open window is already showing.
            if (m_putOff.contains(clock.pageId) || (m_window && m_window->session().pageId() == clock.pageId))
                continue;
            const store::Figures figures = store::pageFigures(db, clock.pageId);
            ResumeDialog dialog(resumeQuestion(clock, figures.done, figures.done + figures.notDone),
                                m_shell.mainWindow());
            const int result = m_ctx.services.messages->exec(dialog);
            // A result of 0, the dialog closed without a choice, puts the exam off so that it is
            // not asked about again while the panel lives.
            if (result == 0) {
                m_putOff.append(clock.pageId);
                continue;
            }
            switch (ResumeDialog::choice(result)) {
            case ResumeChoice::Continue: {
                // If the open window refuses to give way, this exam is also put off. The loop ends
                // there, so the remaining interrupted exams are not offered this time.
                if (!closeOpenWindow()) {
                    m_putOff.append(clock.pageId);
                    return; // the learner stays in the exam he is in
                }
                m_ctx.state.current_page_id = clock.pageId;
                m_ctx.state.page_title = clock.pageTitle;
                // The page's full score is rounded half to even for the shared state, so 72.5
                // becomes 72.
                m_ctx.state.full_score = int(roundHalfEven(figures.full));
                openWindow(resumeOpening(clock));
                return; // one exam at a time
            }
            case ResumeChoice::SubmitNow: {
                store::ElapsedClock elapsed;
                // Splits the recorded seconds into clock parts: 3725 gives 1 hour, 2 minutes, 5
                // seconds.
                elapsed.hours = clock.elapsedSeconds / 3600;
                elapsed.minutes = clock.elapsedSeconds / 60 % 60;
                elapsed.seconds = clock.elapsedSeconds % 60;
                // The session is opened only to read the course and paper names from the page's
                // first question for the results box.
                ExamSession session(db);
                session.open(clock.pageId);
                const ExamQuestion first = session.question();
                ExamResult r;
                // Submits with the elapsed time as recorded in the clock, and reports the question
                // count as done plus not done from the returned figures.
                r.figures = submitPage(db, clock.pageId, elapsed.text(), clock.pageTitle);
                r.pageId = clock.pageId;
                r.pageTitle = clock.pageTitle;
                // A page counts as random when its stored title contains 随机考试; showResults uses
                // that to show 随机课程 and 随机试卷.
                r.random = clock.pageTitle.contains(u"随机考试"_s);
                r.courseName = first.courseName;
                r.paperName = first.paperName;
                r.questions = r.figures.done + r.figures.notDone;
                r.elapsed = elapsed.text();
                r.startTime = clock.startTime;
                m_ctx.state.current_page_id = clock.pageId;
                m_ctx.state.page_title = clock.pageTitle;
                showResults(r);
                return; // the results box shows this page
            }
            case ResumeChoice::Leave:
                // Leaving goes on to the next interrupted exam, unlike Continue and SubmitNow,
                // which each end the walk after one page.
                leaveExamPage(db, clock.pageId);
                break;
            }
        }
    });
}

void ExamPanel::clearPaperButtons()
{
    // Collects every tool button under the list container and deletes them newest first. The
    // caller sets the container's size again when it adds new buttons.
    const QList<QToolButton *> old = m_paperButtons->findChildren<QToolButton *>();
    for (auto it = old.crbegin(); it != old.crend(); ++it)
        delete *it;
}

void ExamPanel::on_ComboBox2_activated(int index)
{
    m_shell.guard([this, index] {
        // QList::value gives an empty id when the index is out of range, for example -1 from an
        // empty combo. The papers are then loaded for that empty id.
        const QList<store::Chapter> papers =
            store::loadChapters(*m_ctx.db, m_ctx.state.course_ids.value(index), store::kind::paper);
        clearPaperButtons();
        // 开始考试 waits for a paper of this course.
        m_start->setEnabled(false);
        m_printPaper->setEnabled(false);
        // With m_paperId cleared, paperDocument returns an empty document until a paper of this
        // course is clicked.
        m_paperId.clear();
        if (papers.isEmpty()) {
            m_paperName->clear();
            m_ctx.services.messages->inform(u"当前试卷记录为零...."_s, u"信息提醒"_s);
            return;
        }
        m_paperName->setText(u"请选择试卷名称..."_s);
        m_total->setText(u"0"_s);
        const QIcon glyph(ui::Skin(m_ctx.services.files.shippedFolder()).glyph(u"001_45.bmp"_s));
        int i = 0;
        for (const store::Chapter &paper : papers) {
            QToolButton *button = ui::addListButton(m_paperButtons, u"t"_s + paper.id,
                                                    store::chapterCaption(paper.name), paper.name, glyph, i);
            const QString id = paper.id;
            // The id is captured by value for each button, so each click reports its own paper
            // even after the loop variable is gone.
            connect(button, &QToolButton::clicked, this, [this, id] { paperClicked(id); });
            ++i;
        }
        // Gives 30 pixels per button plus 20; five papers make the container 170 pixels tall.
        m_paperButtons->resize(260, i * 30 + 20);
    });
}

void ExamPanel::setSetupCaption(bool random)
{
    // Switches the setup box's wording between the fixed-paper and random forms. paperClicked
    // passes false and the random start passes true.
    m_kind->setText(random ? u"随机试卷"_s : u"模拟试卷"_s);
    m_setupBox->setTitle(random ? u"随机考试卷"_s : u"模拟考试信息"_s);
}

void ExamPanel::paperClicked(const QString &paperId)
{
    m_shell.guard([this, paperId] {
        m_ctx.state.page_title = u"模拟考试"_s;
        setSetupCaption(false);
        const store::ChapterCounts counts = store::countChapter(*m_ctx.db, paperId, store::kind::paper);
        m_paperId = paperId;
        m_paperName->setText(counts.name);
        m_total->setText(QString::number(counts.total));
        // The per-type counts line up with scoreTexts and m_typeCounts by index. Each line reads
        // as the count, 题,每题, then that type's score text.
        const int perType[] = {counts.single, counts.multiple, counts.judge};
        const QString scoreTexts[] = {m_ctx.state.single_score_text, m_ctx.state.multi_score_text,
                                      m_ctx.state.judge_score_text};
        for (size_t t = 0; t < 3; ++t)
            m_typeCounts[t]->setText(counts.total == 0 ? u"0 题"_s
                                                       : QString::number(perType[t]) + u"  题,每题"_s +
                                                             scoreTexts[t]);
        // A paper with no questions cannot be started or printed, although its name and zero
        // counts are still shown.
        m_start->setEnabled(counts.total > 0);
        m_printPaper->setEnabled(counts.total > 0);
        m_right->setCurrentWidget(m_setupBox);
    });
}

bool ExamPanel::holdsWork() const
{
    // True exactly while an exam window is open, whether it holds an exam or a review.
    return m_window;
}

bool ExamPanel::release(shell::Section::Release how)
{
    // Save asks the open window to keep itself and never refuses. Any other kind of release goes
    // through closeOpenWindow, which can say no.
    if (how == shell::Section::Release::Save) {
        if (m_window)
            m_window->keepForLater(true);
        return true;
    }
    return closeOpenWindow();
}

bool ExamPanel::closeOpenWindow()
{
    // Returns true when there is no window or the window gives way. A resumable exam asks the
    // learner first, and a refusal leaves it open and raised in front. A review goes straight to
    // keepForLater, whose result decides.
    if (!m_window)
        return true;
    // A running exam is kept to be continued, once the learner agrees; a
    // review loses nothing. No: the exam goes on, in front.
    if (m_window->isResumable() &&
        !m_ctx.services.messages->confirm(QString::fromUtf16(keepExamText), u"提示信息"_s)) {
        m_window->raise();
        m_window->activateWindow();
        return false;
    }
    return m_window->keepForLater();
}

void ExamPanel::openWindow(const ExamOpening &opening)
{
    // The open window has given way before the page was made (closeOpenWindow).
    m_window = new Tex_page(m_shell, opening, m_shell.mainWindow());
    // The window's submitted signal brings the learner back to this panel's results box with the
    // figures of the page.
    connect(m_window, &Tex_page::submitted, this, &ExamPanel::showResults);
    m_shell.hideBusyBoxes();
    m_window->showMaximized();
    m_window->activateWindow(); // the keyboard goes to the new window
}

void ExamPanel::on_SpeedButton32_clicked()
{
    // The typed duration is checked before any open window is asked to close. A bad value leaves
    // everything as it was and selects the field for retyping.
    const std::optional<int> minutes = examMinutes(m_minutes->text());
    if (!minutes) {
        m_ctx.services.messages->showError(QString::fromUtf16(badMinutesText));
        m_minutes->setFocus();
        m_minutes->selectAll();
        return;
    }
    if (!closeOpenWindow())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        m_ctx.state.page_title = u"模拟考试"_s;
        const QDateTime now = m_ctx.services.clock->now();
        // The typed minutes are scaled by the saved extra-time factor through grantedMinutes. The
        // plan keeps that grant in seconds.
        const int granted = withExtraTime(*minutes);
        ExamPage page;
        // The page and its plan are written under one transaction call, so the plan belongs to the
        // page just built. A draw number of 0 in the plan marks a fixed paper.
        m_ctx.db->transaction([&] {
            page = buildFixedExam(*m_ctx.db, m_paperId, now);
            recordExamPlan(*m_ctx.db, page.pageId, {granted * 60, m_ctx.settings.extra_time, 0});
        });
        m_ctx.state.current_page_id = page.pageId;
        // The shared state keeps the rounded full score, while the opening's score text comes from
        // scoreText on the unrounded sum.
        m_ctx.state.full_score = int(roundHalfEven(page.fullScore));
        ExamOpening opening;
        opening.pageId = page.pageId;
        opening.pageTitle = m_ctx.state.page_title;
        opening.startTime = now.toString(startTimeFormat);
        opening.scoreText = store::scoreText(page.fullScore);
        opening.minutes = granted;
        opening.timed = m_timed->isChecked();
        opening.fontSize = m_fontSize->value();
        // Marks the exam as a running one, so closeOpenWindow asks before setting it aside and it
        // can be continued after a crash.
        opening.resumable = true;
        openWindow(opening);
    });
}

void ExamPanel::on_SpeedButton33_clicked()
{
    m_right->setCurrentWidget(m_setupBox);
    m_ctx.state.page_title = u"随机考试"_s;
    setSetupCaption(true);
    // Read at start-up with the same rule; a duration out of range never
    // starts an exam.
    const std::optional<int> minutes = examMinutes(m_ctx.settings.e_time_total);
    if (!minutes) {
        m_ctx.services.messages->showError(QString::fromUtf16(badSettingMinutesText));
        return;
    }
    // drawNumber reports a bad typed number itself, and only a valid number lets the open window
    // be asked to close.
    const std::optional<int> number = drawNumber();
    if (!number || !closeOpenWindow())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        const QDateTime now = m_ctx.services.clock->now();
        // Shows the way of drawing carried by the number: 4821 % 3 is 0, so the combo moves to
        // 纯随机.
        m_drawMode->setCurrentIndex(int(drawModeOf(*number)));
        const int granted = withExtraTime(*minutes);
        ExamPage page;
        m_ctx.db->transaction([&] {
            page = buildRandomExam(*m_ctx.db, m_ctx.state.course_ids.value(m_courses->currentIndex()), now,
                                   *number);
            // A course with no exam questions yields a page with no questions. It gets no plan,
            // and the learner is told instead of a window opening.
            if (page.questions > 0)
                recordExamPlan(*m_ctx.db, page.pageId, {granted * 60, m_ctx.settings.extra_time, *number});
        });
        if (page.questions == 0) {
            m_shell.hideBusyBoxes();
            m_ctx.services.messages->inform(QString::fromUtf16(noRandomQuestionsText), u"信息提醒"_s);
            return;
        }
        m_ctx.state.current_page_id = page.pageId;
        m_ctx.state.full_score = int(roundHalfEven(page.fullScore));
        ExamOpening opening;
        opening.pageId = page.pageId;
        opening.pageTitle = m_ctx.state.page_title;
        opening.startTime = now.toString(startTimeFormat);
        // Unlike the fixed exam, the score text here is the rounded whole number from the shared
        // state.
        opening.scoreText = QString::number(m_ctx.state.full_score);
        opening.minutes = granted;
        opening.drawNumber = *number;
        // The field is emptied after a successful draw, so the next 随机考试 draws anew unless a
        // number is typed again.
        m_drawNumber->clear();
        opening.timed = true; // a random exam is always timed
        opening.fontSize = m_fontSize->value();
        opening.resumable = true;
        openWindow(opening);
    });
}

void ExamPanel::showResults(const ExamResult &r)
{
    // A retake is titled 重新考试, but the page it retakes stays the random
    // exam it was.
    m_resultRandom = r.random || (r.pageId == m_resultPage && m_resultRandom);
    // m_resultPage changes only after the comparison above, so that comparison still sees the page
    // of the previous result.
    m_resultPage = r.pageId;
    m_resultTitle = r.pageTitle;
    // Brings this panel forward under its section button before the results box is filled.
    m_shell.showPanel(this, u"SpeedButton4"_s);
    m_right->setCurrentWidget(m_resultsBox);
    // A forced submission shows the counts as bare numbers.
    const QString unit = r.forced ? QString() : u" 题"_s;
    m_resCourse->setText(m_resultRandom ? u"随机课程"_s : r.courseName);
    // A random page shows 随机考试 after a forced submission and 随机试卷 otherwise. A fixed page shows
    // its paper name.
    m_resPaper->setText(m_resultRandom ? (r.forced ? u"随机考试"_s : u"随机试卷"_s) : r.paperName);
    m_resQuestions->setText(QString::number(r.questions) + unit);
    m_resElapsed->setText(r.elapsed);
    m_resStart->setText(r.startTime);
    m_resDone->setText(QString::number(r.figures.done) + unit);
    m_resNotDone->setText(QString::number(r.figures.notDone) + unit);
    m_resRight->setText(QString::number(r.figures.right) + unit);
    m_resWrong->setText(QString::number(r.figures.wrong) + unit);
    m_resFull->setText(store::scoreText(r.figures.full) + u" 分"_s);
    m_resScore->setText(store::scoreText(r.figures.score) + u" 分"_s);
    m_resAccuracy->setText(examAccuracyText(r.figures.score, r.figures.full));
    m_shell.guard([&] {
        const platform::Database &db = *m_ctx.db;
        const std::optional<ExamPlan> plan = examPlan(db, r.pageId);
        // The draw number comes from the page's plan. A fixed paper (number 0) or a page without a
        // plan shows 无.
        m_resDraw->setText(plan && plan->drawNumber > 0 ? QString::number(plan->drawNumber) : u"无"_s);
        m_resLucky->setText(u"蒙对 %1 题"_s.arg(store::luckyCount(db, r.pageId)));
        // The time budget is passed in milliseconds: a 90-minute plan gives 5,400,000. With no
        // plan the budget is 0.
        const store::TimeReview review = store::reviewTimes(store::pageQuestionTimes(db, r.pageId),
                                                            plan ? plan->totalSeconds * 1000LL : 0);
        m_resTimes->setText(store::timeReviewLines(review).join(u'\n'));
    });
    // The main window is shown last, after every label has been filled.
    m_shell.showMainWindow();
}

void ExamPanel::openReview(ExamReview review)
{
    // The review windows take the duration and text size the panel shows.
    const int minutes = examMinutes(m_minutes->text()).value_or(m_ctx.settings.e_time_total.toInt());
    // A retake wipes the answers: asked once, before anything changes.
    if (review == ExamReview::Retake && !m_resultPage.isEmpty() &&
        !m_ctx.services.messages->confirm(QString::fromUtf16(retakeQuestion), u"提示信息"_s))
        return;
    // A retake is confirmed before this point, so a refused confirmation never closes the open
    // window.
    if (!closeOpenWindow())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        // prepareExamReview decides which rows the review shows, its score and its look, or gives
        // a refusal text. A refusal opens no window.
        const ExamReviewPlan plan = prepareExamReview(*m_ctx.db, review, m_resultPage);
        if (review == ExamReview::Retake)
            m_resultTitle = QString::fromUtf16(retakeTitle);
        if (!plan.refusal.isEmpty()) {
            m_shell.hideBusyBoxes();
            m_ctx.services.messages->inform(plan.refusal, m_ctx.state.app_title);
            return;
        }
        m_ctx.state.current_page_id = m_resultPage;
        m_ctx.state.page_title = m_resultTitle;
        // The review's score is rounded half to even for the shared state, while the window shows
        // the unrounded text.
        m_ctx.state.full_score = int(roundHalfEven(plan.score));
        ExamOpening opening;
        opening.pageId = m_resultPage;
        opening.pageTitle = m_resultTitle;
        opening.startTime = m_ctx.services.clock->now().toString(startTimeFormat);
        opening.scoreText = store::scoreText(plan.score);
        opening.minutes = minutes;
        // A review neither counts down nor is resumable, so closeOpenWindow lets it go without
        // asking.
        opening.timed = false; // no review is timed
        opening.fontSize = m_fontSize->value();
        opening.rowCondition = plan.rowCondition;
        opening.badge = plan.badge;
        opening.answerPanelShown = plan.answerPanelShown;
        opening.answersCovered = false;
        opening.choiceEnabled = plan.choiceEnabled;
        openWindow(opening);
    });
}

paper::PaperDocument ExamPanel::reportDocument()
{
    paper::PaperDocument doc;
    // With no result page yet there is nothing to report, and the empty body makes printReport
    // skip the preview.
    if (m_resultPage.isEmpty())
        return doc;
    m_shell.guard([&] {
        const paper::ExamReport report = paper::examReport(*m_ctx.db, m_resultPage);
        if (report.found)
            doc = paper::examReportDocument(report, m_ctx.services.clock->now().date());
    });
    return doc;
}

paper::PaperDocument ExamPanel::paperDocument()
{
    paper::PaperDocument doc;
    if (m_paperId.isEmpty())
        return doc;
    m_shell.guard([&] {
        // A typed duration that does not parse prints the paper with 0 minutes and does not stop
        // the print.
        const int minutes = examMinutes(m_minutes->text()).value_or(0);
        const paper::MockPaper paper = paper::fixedMockPaper(*m_ctx.db, m_paperId, minutes);
        // A paper without questions leaves the document empty, so printPaper shows no preview.
        if (!paper.questions.isEmpty())
            doc = paper::mockPaperDocument(paper, paper::AllParts);
    });
    return doc;
}

std::optional<int> ExamPanel::drawNumber()
{
    // A number typed in draws that paper again (its way of drawing with
    // it); else a new number of the way chosen.
    const QString typed = m_drawNumber->text().trimmed();
    if (typed.isEmpty()) {
        // A new number is seeded from the clock's milliseconds, truncated to 32 bits, and drawn
        // from the range of the mode chosen in the combo.
        QRandomGenerator random(quint32(m_ctx.services.clock->now().toMSecsSinceEpoch()));
        return newDrawNumber(DrawMode(m_drawMode->currentIndex()), random);
    }
    // A typed number must be four digits from 1000 to 9999, with surrounding blanks allowed.
    // Otherwise the learner gets an error, the field is selected, and no number is returned.
    const std::optional<int> number = parseDrawNumber(typed);
    if (!number) {
        m_ctx.services.messages->showError(QString::fromUtf16(badDrawNumberText));
        m_drawNumber->setFocus();
        m_drawNumber->selectAll();
    }
    return number;
}

paper::PaperDocument ExamPanel::randomPaperDocument()
{
    paper::PaperDocument doc;
    const std::optional<int> number = drawNumber();
    if (!number)
        return doc;
    m_shell.guard([&] {
        const paper::MockPaper paper =
            paper::randomMockPaper(*m_ctx.db, m_ctx.state.course_ids.value(m_courses->currentIndex()), *number,
                                   examMinutes(m_ctx.settings.e_time_total).value_or(0));
        // The same pools as the random exam: a course without exam questions gets a notice and no
        // document.
        if (paper.questions.isEmpty()) {
            m_ctx.services.messages->inform(QString::fromUtf16(noRandomQuestionsText), u"信息提醒"_s);
            return;
        }
        // The number stays in its field, so that 随机考试 sits this very paper.
        m_drawMode->setCurrentIndex(int(drawModeOf(*number)));
        // The number and its mode stay in the panel after printing. While the pools and answers
        // stay the same, the next 随机考试 draws the questions just printed.
        m_drawNumber->setText(QString::number(*number));
        doc = paper::mockPaperDocument(paper, paper::AllParts);
    });
    return doc;
}

void ExamPanel::printReport()
{
    const paper::PaperDocument doc = reportDocument();
    // The preview opens only when the report document has a body.
    if (!doc.bodyHtml.isEmpty())
        m_shell.guard([&] { paper::showPrintPreview(this, doc, *m_ctx.services.messages); });
}

void ExamPanel::printPaper()
{
    const paper::PaperDocument doc = paperDocument();
    if (!doc.bodyHtml.isEmpty())
        m_shell.guard([&] { paper::showPrintPreview(this, doc, *m_ctx.services.messages); });
}

void ExamPanel::printRandomPaper()
{
    const paper::PaperDocument doc = randomPaperDocument();
    if (!doc.bodyHtml.isEmpty())
        m_shell.guard([&] { paper::showPrintPreview(this, doc, *m_ctx.services.messages); });
}

int ExamPanel::withExtraTime(int minutes) const
{
    // The saved factor applies to every start; a factor that does not parse counts as 1.0, no
    // extra time.
    return grantedMinutes(minutes, shell::extraTimeFactor(m_ctx.settings.extra_time).value_or(1.0));
}

void ExamPanel::on_ComboBoxExtraTime_activated(int index)
{
    const QString factor = m_extraTime->itemData(index).toString();
    // Choosing the factor already saved writes nothing.
    if (factor == m_ctx.settings.extra_time)
        return;
    // Kept in main.ini for the next exams and the next start.
    m_shell.guard([&] {
        // The setting in memory changes only after the ini write has returned, so a failing write
        // leaves it unchanged.
        platform::ProfileFile::write(m_ctx.iniPath(), u"config"_s, u"extra_time"_s, factor);
        m_ctx.settings.extra_time = factor;
    });
}

void ExamPanel::on_SpeedButton37_clicked()
{
    // The five result buttons each open one kind of review of the page in the results box.
    openReview(ExamReview::AllAnswers);
}

void ExamPanel::on_SpeedButton35_clicked()
{
    openReview(ExamReview::RightAnswers);
}

void ExamPanel::on_SpeedButton34_clicked()
{
    openReview(ExamReview::WrongAnswers);
}

void ExamPanel::on_SpeedButton38_clicked()
{
    openReview(ExamReview::Unanswered);
}

void ExamPanel::on_SpeedButton36_clicked()
{
    // The retake goes through the same path as the reviews, with a confirmation first because it
    // wipes the answers.
    openReview(ExamReview::Retake);
}

} // namespace corvasse::exam

/*
 * Shows one course's study state and starts practice from it. open() fills the course list and
 * refresh() redraws the notice, the due button and the three tabs from the database: the mastery
 * grid by chapter and question type, the wrong-answer book with its print scopes, and the exam
 * readiness and plan. Starting practice from the grid, the due button or the book goes through
 * makeRoom() and then startPage(), which builds a list page, writes it into the shared application
 * state and opens a Tch_page window. When that window ends, showResult() keeps the result, shows
 * this panel with a summary and offers review of the finished page. m_gridChapters and m_bookIds
 * map table rows back to ids, so each is rebuilt together with its table.
 */
#include "plan/plan_panel.h"

#include "paper/print_preview.h"
#include "paper/wrong_book_paper.h"
#include "plan/mastery.h"
#include "plan/readiness.h"
#include "plan/study_plan.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "practice/page_builder.h"
#include "practice/review.h"
#include "practice/tch_page.h"
#include "shell/app_context.h"
#include "shell/settings.h"
#include "shell/shell_api.h"
#include "store/bank.h"
#include "store/catalog.h"
#include "store/page_records.h"
#include "ui/controls.h"
#include "ui/style.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::plan {

namespace {

// Indexed by mastery-grid column: columns 0 to 2 give these type codes in the header's order, and
// column 3, the total, has no entry here, so it is sent on as an empty type.
const QString typeCodes[] = {store::type::single, store::type::multiple, store::type::judge};

// Colours a grid cell by the level from cellLevel(): 1 to 4 follow the legend's grey, red, yellow
// and green, and any other value gets a near-white.
QColor levelColor(int level)
{
    switch (level) {
    case 1:
        return {232, 236, 242}; // not started
    case 2:
        return {248, 206, 200}; // weak
    case 3:
        return {252, 236, 184}; // fair
    case 4:
        return {205, 236, 205}; // good
    default:
        return {246, 246, 246};
    }
}

// A read-only table with the given column titles and no rows yet; callers set their own selection
// behaviour, widths and row height.
QTableWidget *makeTable(const QString &name, const QStringList &titles, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(titles.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false); // nothing to select all of
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(28);
    return table;
}

} // namespace

PlanPanel::PlanPanel(shell::ShellApi &shell, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_ctx(shell.context())
{
    setObjectName(u"PlanPanel"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    QLabel *courseLabel = ui::namedLabel(u"planCourseLabel"_s, u"课程:"_s, this);
    m_courses = new QComboBox(this);
    m_courses->setObjectName(u"planCourse"_s);
    m_courses->setMinimumWidth(220);
    courseLabel->setBuddy(m_courses);
    // activated fires only on a user's choice, so the setCurrentIndex() calls in open() and
    // chooseCourse() do not trigger this slot.
    connect(m_courses, &QComboBox::activated, this, &PlanPanel::on_planCourse_activated);
    QLabel *countLabel = ui::namedLabel(u"planCountLabel"_s, u"每次练习题数:"_s, this);
    m_count = new QSpinBox(this);
    m_count->setObjectName(u"planCount"_s);
    // Upper limit for targeted, due-review and wrong-book practice; a new-question start from
    // elsewhere passes its own count instead.
    m_count->setRange(1, 200);
    m_count->setValue(20);
    countLabel->setBuddy(m_count);
    m_due = ui::makeButton(u"planDue"_s, u"今日复习"_s, this);
    m_due->setToolTip(u"练习今天到期需要复习的题目"_s);
    connect(m_due, &QToolButton::clicked, this, &PlanPanel::on_planDue_clicked);
    top->addWidget(courseLabel);
    top->addWidget(m_courses);
    top->addSpacing(16);
    top->addWidget(countLabel);
    top->addWidget(m_count);
    top->addStretch(1);
    top->addWidget(m_due);
    layout->addLayout(top);

    auto *noticeRow = new QHBoxLayout;
    m_notice = ui::namedLabel(u"planNotice"_s, QString(), this);
    m_notice->setWordWrap(true);
    noticeRow->addWidget(m_notice, 1);
    // The review buttons stay hidden until showResult(); while they show, refresh() leaves the
    // notice text alone.
    m_reviews = new QWidget(this);
    auto *reviewRow = ui::buttonRow(m_reviews, {{u"reviewWrong"_s, u"查看错题"_s, [this] { on_reviewWrong_clicked(); }},
                                                {u"reviewAll"_s, u"查看所有答案"_s, [this] { on_reviewAll_clicked(); }}});
    reviewRow->setContentsMargins(0, 0, 0, 0);
    m_reviews->setLayout(reviewRow);
    m_reviews->hide();
    noticeRow->addWidget(m_reviews);
    layout->addLayout(noticeRow);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"planTabs"_s);
    m_tabs->addTab(buildGridTab(), u"掌握情况"_s);
    m_tabs->addTab(buildBookTab(), u"错题本"_s);
    m_tabs->addTab(buildExamTab(), u"考试准备"_s);
    layout->addWidget(m_tabs, 1);
}

QWidget *PlanPanel::buildGridTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    // Column order must match typeCodes, with the total last; showGrid() fills columns 0 to 3 in
    // this order.
    m_grid = makeTable(u"masteryGrid"_s, {u"单选题"_s, u"多选题"_s, u"判断题"_s, u"合计"_s}, tab);
    m_grid->setAccessibleName(u"掌握情况"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tall enough for the two lines that showGrid() writes, since it joins a cell's text with a
    // line break.
    m_grid->verticalHeader()->setDefaultSectionSize(44); // two lines a cell
    m_grid->verticalHeader()->setMaximumWidth(260);      // long chapter names are cut, whole in their hint
    m_grid->setWordWrap(true);
    // Lets Return or Enter start practice from the current cell, through eventFilter(); mouse
    // clicks come through cellClicked.
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellClicked, this, &PlanPanel::on_masteryGrid_cellActivated);
    layout->addWidget(m_grid, 1);
    QLabel *legend = ui::namedLabel(
        u"masteryLegend"_s,
        u"每格: 做过/全部 · 最近一次作答的正确率 · 距上次练习的天数。颜色: 灰 未开始,红 薄弱(低于60%),"
        u"黄 一般(低于85%),绿 良好。点一格(或按回车)开始该章该题型的薄弱练习:先做没做过的,再做最近做错的。"_s,
        tab);
    legend->setWordWrap(true);
    layout->addWidget(legend);
    return tab;
}

QWidget *PlanPanel::buildBookTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    QLabel *orderLabel = ui::namedLabel(u"wrongOrderLabel"_s, u"排序:"_s, tab);
    m_bookOrder = new QComboBox(tab);
    m_bookOrder->setObjectName(u"wrongOrder"_s);
    // showBook() reads index 1 as most recent and anything else as most missed.
    m_bookOrder->addItems({u"出错最多"_s, u"最近出错"_s});
    orderLabel->setBuddy(m_bookOrder);
    connect(m_bookOrder, &QComboBox::activated, this, &PlanPanel::on_wrongOrder_activated);
    m_bookNote = ui::namedLabel(u"wrongBookNote"_s, QString(), tab);
    m_bookNote->setWordWrap(true);
    m_bookGo = ui::makeButton(u"wrongPractice"_s, u"练习错题本"_s, tab);
    connect(m_bookGo, &QToolButton::clicked, this, &PlanPanel::on_wrongPractice_clicked);
    row->addWidget(orderLabel);
    row->addWidget(m_bookOrder);
    row->addWidget(m_bookNote, 1);
    row->addWidget(m_bookGo);
    layout->addLayout(row);
    // The book on paper: the course, one of its chapters or every course.
    auto *printRow = new QHBoxLayout;
    QLabel *scopeLabel = ui::namedLabel(u"wrongPrintScopeLabel"_s, u"打印范围:"_s, tab);
    m_printScope = new QComboBox(tab);
    m_printScope->setObjectName(u"wrongPrintScope"_s);
    m_printScope->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    scopeLabel->setBuddy(m_printScope);
    m_print = ui::makeButton(u"wrongPrint"_s, QString::fromUtf16(paper::printCaption), tab);
    m_print->setToolTip(u"打印错题本或存为 PDF:每题附我的答案、正确答案、解析和笔记"_s);
    connect(m_print, &QToolButton::clicked, this, &PlanPanel::on_wrongPrint_clicked);
    printRow->addWidget(scopeLabel);
    printRow->addWidget(m_printScope);
    printRow->addWidget(m_print);
    printRow->addStretch(1);
    layout->addLayout(printRow);
    m_book = makeTable(u"wrongBookGrid"_s, {u"题目"_s, u"章节"_s, u"题型"_s, u"出错次数"_s, u"出错日期"_s, u"我的笔记"_s}, tab);
    m_book->setAccessibleName(u"错题本"_s);
    m_book->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the question text stretches; the other five columns keep fixed widths.
    m_book->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_book->setColumnWidth(1, 150);
    m_book->setColumnWidth(2, 70);
    m_book->setColumnWidth(3, 80);
    m_book->setColumnWidth(4, 160);
    m_book->setColumnWidth(5, 160);
    layout->addWidget(m_book, 1);
    return tab;
}

QWidget *PlanPanel::buildExamTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->setSpacing(10);
    QGroupBox *ready = ui::groupBox(u"readinessBox"_s, u"考试把握"_s, tab);
    auto *readyLayout = new QVBoxLayout(ready);
    readyLayout->setContentsMargins(12, 20, 12, 10);
    m_readiness = ui::namedLabel(u"readinessText"_s, QString(), ready);
    m_readiness->setWordWrap(true);
    m_readiness->setFont(ui::sansFont(15));
    readyLayout->addWidget(m_readiness);
    auto *passRow = new QHBoxLayout;
    QLabel *passLabel = ui::namedLabel(u"passPercentLabel"_s, u"及格线(满分的百分比):"_s, ready);
    m_passPercent = new QSpinBox(ready);
    m_passPercent->setObjectName(u"passPercent"_s);
    // Saved as the course goal's pass mark only when savePass is clicked; showExam() overwrites
    // the spin box from the stored goal.
    m_passPercent->setRange(1, 100);
    m_passPercent->setSuffix(u" %"_s);
    passLabel->setBuddy(m_passPercent);
    passRow->addWidget(passLabel);
    passRow->addWidget(m_passPercent);
    QToolButton *savePass = ui::makeButton(u"savePass"_s, u"保存及格线"_s, ready);
    connect(savePass, &QToolButton::clicked, this, &PlanPanel::on_savePass_clicked);
    passRow->addWidget(savePass);
    passRow->addStretch(1);
    readyLayout->addLayout(passRow);
    layout->addWidget(ready);

    QGroupBox *planBox = ui::groupBox(u"planBox"_s, u"考前计划"_s, tab);
    auto *planLayout = new QVBoxLayout(planBox);
    planLayout->setContentsMargins(12, 20, 12, 10);
    auto *dateRow = new QHBoxLayout;
    QLabel *dateLabel = ui::namedLabel(u"examDateLabel"_s, u"考试日期:"_s, planBox);
    m_examDate = new QDateEdit(planBox);
    m_examDate->setObjectName(u"examDate"_s);
    m_examDate->setCalendarPopup(true);
    m_examDate->setDisplayFormat(u"yyyy-MM-dd"_s);
    dateLabel->setBuddy(m_examDate);
    QLabel *minutesLabel = ui::namedLabel(u"minutesPerDayLabel"_s, u"每天学习:"_s, planBox);
    m_minutes = new QSpinBox(planBox);
    m_minutes->setObjectName(u"minutesPerDay"_s);
    // Minutes a day for the plan, stored with the exam date by on_savePlan_clicked().
    m_minutes->setRange(10, 600);
    m_minutes->setSuffix(u" 分钟"_s);
    minutesLabel->setBuddy(m_minutes);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_examDate);
    dateRow->addSpacing(16);
    dateRow->addWidget(minutesLabel);
    dateRow->addWidget(m_minutes);
    QToolButton *savePlan = ui::makeButton(u"savePlan"_s, u"保存计划"_s, planBox);
    connect(savePlan, &QToolButton::clicked, this, &PlanPanel::on_savePlan_clicked);
    dateRow->addWidget(savePlan);
    dateRow->addStretch(1);
    planLayout->addLayout(dateRow);
    m_planText = ui::namedLabel(u"planText"_s, QString(), planBox);
    m_planText->setWordWrap(true);
    m_planText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    planLayout->addWidget(m_planText, 1);
    layout->addWidget(planBox, 1);

    return tab;
}

// Keeps the chosen course across a reload when its id is still listed, otherwise falls back to the
// first course; with no courses at all the combo stays empty and courseId() returns an empty
// string, which refresh() and its callees handle as no course.
void PlanPanel::open()
{
    const QString chosen = courseId();
    m_courses->clear();
    for (const store::Course &course : store::loadCourses(*m_ctx.db))
        m_courses->addItem(course.name, course.id);
    const int keep = m_courses->findData(chosen);
    m_courses->setCurrentIndex(keep >= 0 ? keep : 0);
    refresh();
}

QString PlanPanel::courseId() const
{
    return m_courses->currentData().toString();
}

// Fills the list first if the panel was never opened. An id not in the list leaves the selection
// as it was, and no refresh follows here.
void PlanPanel::chooseCourse(const QString &id)
{
    if (m_courses->count() == 0)
        open();
    const int index = m_courses->findData(id);
    if (index >= 0)
        m_courses->setCurrentIndex(index);
}

// Looks at review_schedule across every course, not only the chosen one.
bool PlanPanel::hasRecords() const
{
    return m_ctx.db->scalar(u"select exists (select 1 from review_schedule)"_s).toBool();
}

void PlanPanel::refresh()
{
    // With the review buttons hidden, the last practice summary is no longer current, so the
    // notice falls back to the no-records text or to nothing.
    if (m_reviews->isHidden())
        m_notice->setText(hasRecords() ? QString() : QString::fromUtf16(noRecordsText));
    m_notice->setVisible(!m_notice->text().isEmpty());
    // dueCount() takes the day as a Julian day number.
    const qint64 today = m_ctx.services.clock->now().date().toJulianDay();
    const int due = courseId().isEmpty() ? 0 : dueCount(*m_ctx.db, courseId(), today);
    m_due->setText(due > 0 ? u"今日复习 (%1 题)"_s.arg(due) : u"今日复习"_s);
    showGrid();
    showBook();
    showExam();
}

// Rebuilds every row; m_gridChapters gets one chapter id per row, in row order, so a row index
// from a click finds its chapter.
void PlanPanel::showGrid()
{
    const QDate today = m_ctx.services.clock->now().date();
    const QList<MasteryRow> grid = masteryGrid(*m_ctx.db, courseId());
    m_grid->setRowCount(int(grid.size()));
    m_gridChapters.clear();
    QStringList names;
    for (int r = 0; r < grid.size(); ++r) {
        const MasteryRow &row = grid[r];
        m_gridChapters.append(row.chapterId);
        names.append(row.paper ? row.name + u"(试卷)"_s : row.name);
        for (int c = 0; c < 4; ++c) {
            // Columns 0 to 2 take the per-type cells and column 3 the whole-row cell.
            const MasteryCell &cell = c < 3 ? row.types[size_t(c)] : row.all;
            auto *item = new QTableWidgetItem(cellText(cell, today, u"\n"_s));
            const int level = cellLevel(cell);
            item->setBackground(levelColor(level));
            item->setTextAlignment(Qt::AlignCenter);
            item->setToolTip(levelName(level));
            // Screen readers get the one-line form of the text, since no separator is passed,
            // followed by the level name.
            item->setData(Qt::AccessibleTextRole, QString(cellText(cell, today) + u", "_s + levelName(level)));
            // A cell with no questions keeps only ItemIsEnabled, dropping the table's default
            // selectable flag.
            if (cell.total == 0)
                item->setFlags(Qt::ItemIsEnabled);
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->setVerticalHeaderLabels(names);
    // The vertical header is capped at 260 pixels, so each chapter's full name is kept in its
    // tooltip.
    for (int r = 0; r < names.size(); ++r)
        m_grid->verticalHeaderItem(r)->setToolTip(names[r]);
}

void PlanPanel::showBook()
{
    // Maps the order combo onto the book's order: index 1 is most recent, index 0 is most missed.
    const auto order = m_bookOrder->currentIndex() == 1 ? WrongBookOrder::MostRecent : WrongBookOrder::MostMissed;
    const QList<WrongBookEntry> book = courseId().isEmpty() ? QList<WrongBookEntry>() : wrongBook(*m_ctx.db, courseId(), order);
    m_bookIds.clear();
    m_book->setRowCount(int(book.size()));
    for (int r = 0; r < book.size(); ++r) {
        const WrongBookEntry &e = book[r];
        // Kept in the table's display order, so startWrongBook() takes the first rows of whichever
        // order is shown.
        m_bookIds.append(e.questionId);
        const QString values[] = {e.text.simplified(), e.chapterName, store::typeName(e.type),
                                  u"%1 次"_s.arg(e.misses), e.missDays.join(u", "_s), e.note.simplified()};
        for (int c = 0; c < 6; ++c) {
            auto *item = new QTableWidgetItem(values[c]);
            item->setToolTip(values[c]);
            m_book->setItem(r, c, item);
        }
    }
    // With an empty book there is nothing for startWrongBook() to take.
    m_bookGo->setEnabled(!book.isEmpty());
    // The chapters of the course that hold a question of the book, in the
    // course's order.
    const QVariant chosen = m_printScope->currentData();
    m_printScope->clear();
    if (!courseId().isEmpty())
        m_printScope->addItem(u"本课程"_s, QStringList{courseId(), QString()});
    QSet<QString> inBook;
    for (const WrongBookEntry &e : book)
        inBook.insert(e.chapterId);
    if (!inBook.isEmpty()) {
        // rowid order gives the course's chapter order, and only chapters holding a book question
        // are offered.
        for (const QVariantList &chapter :
             m_ctx.db->query(u"select c_id, c_name from cap_id where m_id=? order by rowid"_s, {courseId()}).rows()) {
            if (inBook.contains(chapter[0].toString()))
                m_printScope->addItem(chapter[1].toString(), QStringList{courseId(), chapter[0].toString()});
        }
    }
    m_printScope->addItem(u"全部课程"_s, QStringList{QString(), QString()});
    // Restores the earlier scope if it is still offered; otherwise findData gives -1 and qMax
    // picks the first item, which is 本课程 or, with no course, 全部课程.
    m_printScope->setCurrentIndex(qMax(0, m_printScope->findData(chosen)));
    // Tells an emptied book apart from one that has never had answers recorded.
    if (book.isEmpty())
        m_bookNote->setText(hasRecords() ? u"错题本是空的:做错的题答对两天以后就从这里移出。"_s
                                         : u"还没有做题记录。做错的题会记在这里,直到在两个不同的日子都答对。"_s);
    else
        m_bookNote->setText(u"共 %1 题(做错且还没有在两个不同的日子答对)"_s.arg(book.size()));
}

void PlanPanel::showExam()
{
    const QString course = courseId();
    const Goal goal = readGoal(*m_ctx.db, course);
    // The goal's pass percent is a floating value; it is rounded to the nearest whole number for
    // the spin box.
    m_passPercent->setValue(int(std::lround(goal.passPercent)));
    const QDate today = m_ctx.services.clock->now().date();
    // With no exam day saved, the editor suggests a day 60 days ahead; nothing is stored until the
    // plan is saved.
    m_examDate->setDate(goal.examDay.isValid() ? goal.examDay : today.addDays(60));
    m_minutes->setValue(goal.minutesPerDay);
    m_readiness->setText(projectionText(project(examBlueprint(*m_ctx.db, course), goal.passPercent)));
    // Exam length comes from the settings, and 120 minutes is used when examMinutes() gives no
    // value.
    const PlanInput input = planInput(*m_ctx.db, course, today, shell::examMinutes(m_ctx.settings.e_time_total).value_or(120));
    const Plan plan = makePlan(input);
    QStringList lines = planLines(plan, input);
    if (plan.status == Plan::Status::Planned) {
        QString todayLine = u"今天: 新题 %1 题,复习 %2 题"_s.arg(plan.todayNew).arg(plan.todayReviews);
        if (plan.todayMock)
            todayLine += u",模拟考试 1 场"_s;
        lines << todayLine + u"。(在欢迎页的「今日学习」或上方的「今日复习」开始)"_s;
    }
    m_planText->setText(lines.join(u'\n'));
}

// Hiding the review buttons first lets refresh() replace the previous course's practice summary.
void PlanPanel::on_planCourse_activated(int)
{
    m_shell.guard([this] {
        m_reviews->hide();
        refresh();
    });
}

// Return or Enter on the mastery grid acts like a click on the current cell and is consumed; every
// other event goes on to the base class.
bool PlanPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_grid->currentItem()) {
            on_masteryGrid_cellActivated(m_grid->currentRow(), m_grid->currentColumn());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlanPanel::on_masteryGrid_cellActivated(int row, int column)
{
    // Ignores any row without a chapter in m_gridChapters and any column outside the four grid
    // columns.
    if (row < 0 || row >= m_gridChapters.size() || column < 0 || column > 3)
        return;
    startTargeted(m_gridChapters[row], column < 3 ? typeCodes[column] : QString());
}

// makeRoom() runs before the guard, so a refusal to close current work starts nothing.
void PlanPanel::startTargeted(const QString &chapterId, const QString &type)
{
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        startPage(targetedQuestions(*m_ctx.db, chapterId, type, m_count->value()), QString::fromUtf16(targetedKind));
    });
}

void PlanPanel::startNewQuestions(const QString &course, int count)
{
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        chooseCourse(course);
        // qMax keeps at least one question: a count of 0 or less asks for 1.
        startPage(courseTargetedQuestions(*m_ctx.db, course, qMax(1, count)), QString::fromUtf16(targetedKind));
    });
}

void PlanPanel::startDueReview(const QString &course)
{
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        chooseCourse(course);
        const qint64 today = m_ctx.services.clock->now().date().toJulianDay();
        const QStringList ids = dueQuestions(*m_ctx.db, course, today, m_count->value());
        // Nothing due ends with a message here, so startPage() never sees an empty list from this
        // path.
        if (ids.isEmpty()) {
            m_ctx.services.messages->inform(u"今天没有到期需要复习的题目。可以点掌握情况中的一格做薄弱练习。"_s,
                                            u"提示信息"_s);
            return;
        }
        startPage(ids, QString::fromUtf16(dueKind));
    });
}

void PlanPanel::startWrongBook()
{
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        // Takes the first m_count rows of the book as currently sorted; an empty book starts
        // nothing and shows no message.
        const QStringList ids = m_bookIds.mid(0, m_count->value());
        if (ids.isEmpty())
            return;
        startPage(ids, QString::fromUtf16(wrongBookKind));
    });
}

void PlanPanel::on_planDue_clicked()
{
    startDueReview(courseId());
}

void PlanPanel::on_wrongOrder_activated(int)
{
    m_shell.guard([this] { showBook(); });
}

void PlanPanel::on_wrongPractice_clicked()
{
    startWrongBook();
}

void PlanPanel::on_wrongPrint_clicked()
{
    m_shell.guard([this] {
        const QStringList chosen = m_printScope->currentData().toStringList();
        // QStringList::value gives an empty string for a missing entry, so an empty scope list
        // reads as every course.
        const WrongBookScope scope{chosen.value(0), chosen.value(1)};
        const QList<WrongBookEntry> book = wrongBook(*m_ctx.db, scope, WrongBookOrder::ByChapter);
        paper::showPrintPreview(this, paper::wrongBookPaper(book, paper::wrongBookScopeName(*m_ctx.db, scope),
                                                            m_ctx.services.clock->now().date()),
                                *m_ctx.services.messages);
    });
}

void PlanPanel::on_savePass_clicked()
{
    m_shell.guard([this] {
        // Reads the stored goal afresh, so only the pass mark changes and the saved exam day and
        // minutes stay as they were.
        Goal goal = readGoal(*m_ctx.db, courseId());
        goal.passPercent = m_passPercent->value();
        writeGoal(*m_ctx.db, courseId(), goal);
        showExam();
    });
}

void PlanPanel::on_savePlan_clicked()
{
    m_shell.guard([this] {
        const QDate today = m_ctx.services.clock->now().date();
        Goal goal = readGoal(*m_ctx.db, courseId());
        goal.examDay = m_examDate->date();
        goal.minutesPerDay = m_minutes->value();
        // The pace is measured from the day the plan is set.
        goal.startDay = today;
        // Only the seen count is used here, so the exam length is given as 0. Together with
        // startDay it marks where the pace is measured from.
        goal.startSeen = planInput(*m_ctx.db, courseId(), today, 0).seen;
        writeGoal(*m_ctx.db, courseId(), goal);
        showExam();
    });
}

bool PlanPanel::makeRoom()
{
    // Asks the shell to release the work it holds for this section first; only if it agrees is
    // this panel's own practice window asked to give way.
    return m_shell.releaseWork(u"SpeedButton10"_s) && release(shell::Section::Release::Ask);
}

// An empty list ends in a message. Otherwise the page is built at the current time, its id and
// title go into the shared state with the shuffle order cleared, and the opening is filled. Both
// the countdown text and the switch seconds come from auto_time, whose toInt() gives 0 when it is
// not a number.
void PlanPanel::startPage(const QStringList &questionIds, const QString &kind)
{
    if (questionIds.isEmpty()) {
        m_ctx.services.messages->inform(u"这里没有可以练习的题目。"_s, u"提示信息"_s);
        return;
    }
    m_shell.showBusyBox(u"Panel7"_s);
    const QDateTime now = m_ctx.services.clock->now();
    const ListPage page = buildListPage(*m_ctx.db, questionIds, now);
    m_ctx.state.current_page_id = page.pageId;
    m_ctx.state.page_title = kind;
    m_ctx.state.shuffle_order.clear();
    practice::PracticeOpening opening;
    opening.pageId = page.pageId;
    opening.pageTitle = kind;
    opening.countdownText = m_ctx.settings.auto_time;
    opening.questions = QString::number(page.questions);
    opening.startTime = now.toString(u"HH:mm:ss"_s);
    opening.switchSeconds = m_ctx.settings.auto_time.toInt();
    opening.viewQuery = practice::pageViewQuery();
    opening.viewParams = {page.pageId};
    openWindow(opening);
}

// Each call makes a new window under the main window and points m_window at it; the busy box shown
// by the caller is hidden here.
void PlanPanel::openWindow(const practice::PracticeOpening &opening)
{
    m_window = new practice::Tch_page(m_shell, opening, m_shell.mainWindow());
    connect(m_window, &practice::Tch_page::practiceEnded, this, &PlanPanel::showResult);
    m_shell.hideBusyBoxes();
    m_window->showMaximized();
    m_window->activateWindow();
}

// The result is kept for openReview(). refresh() runs before the summary is written because, while
// the review buttons are hidden, it would reset the notice.
void PlanPanel::showResult(const practice::PracticeResult &r)
{
    m_result = r;
    m_shell.guard([&] {
        m_shell.showPanel(this, u"SpeedButton10"_s);
        refresh();
        m_notice->setText(u"本次%1: 共 %2 题,答对 %3 题,答错 %4 题,得分 %5 分(满分 %6 分),正确率 %7。"_s.arg(
            r.pageTitle, r.questions, QString::number(r.figures.right), QString::number(r.figures.wrong),
            store::scoreText(r.figures.score), store::scoreText(r.figures.full),
            store::accuracyText(r.figures.score, r.figures.full)));
        m_notice->show();
        m_reviews->show();
    });
    m_shell.showMainWindow();
    emit practiceEnded();
}

void PlanPanel::openReview(practice::PracticeMode mode)
{
    // Without a finished page, before any practice, there is nothing to review.
    const practice::PracticeResult shown = m_result;
    if (shown.pageId.isEmpty() || !makeRoom())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        const practice::PracticeReview review = practice::prepareReview(*m_ctx.db, mode, shown.pageId);
        if (!review.refusal.isEmpty()) {
            // On refusal the busy box must be hidden here, since openWindow(), which would
            // otherwise hide it, is not reached.
            m_shell.hideBusyBoxes();
            m_ctx.services.messages->inform(review.refusal, u"提示信息"_s);
            return;
        }
        openWindow(practice::reviewOpening(mode, shown, review, m_ctx.settings.auto_time, m_ctx.services.clock->now()));
    });
}

void PlanPanel::on_reviewWrong_clicked()
{
    openReview(practice::PracticeMode::WrongAnswers);
}

void PlanPanel::on_reviewAll_clicked()
{
    openReview(practice::PracticeMode::AllAnswers);
}

practice::Tch_page *PlanPanel::practiceWindow() const
{
    return m_window;
}

bool PlanPanel::holdsWork() const
{
    // Only a window still on screen counts as work held; a hidden one is ignored.
    return m_window && m_window->isVisible();
}

bool PlanPanel::release(shell::Section::Release how)
{
    // With no work held, release always succeeds. Otherwise the window decides, and it is told to
    // save only for Release::Save.
    return !holdsWork() || m_window->giveWay(how == shell::Section::Release::Save);
}

} // namespace corvasse::plan

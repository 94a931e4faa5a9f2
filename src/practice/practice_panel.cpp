/*
 * Runs the chapter-practice section. A left box picks a course and a chapter, or one of the sets
 * drawn from the learner's records; a stacked right side shows the chapter's practice settings,
 * the results of an ended practice, or the set box. open() loads the courses, choosing a course
 * lists its chapters as buttons, and choosing a chapter fills the type counts. 开始练习 then builds a
 * page and opens a Tch_page window, whose practiceEnded signal fills and stores the result that
 * the five review buttons reopen. Shared context state carries the page title, chapter, page id
 * and shuffle order between these steps, and makeRoom must succeed before any new page is made.
 */
#include "practice/practice_panel.h"

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "store/answer_layer.h"
#include "store/catalog.h"
#include "store/time_review.h"
#include "practice/notes_window.h"
#include "practice/page_builder.h"
#include "practice/review.h"
#include "practice/tch_page.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace corvasse::practice {

namespace {

// Object names of the per-type widgets, indexed single choice, multiple choice, true/false, the
// same order every three-slot member array in this class uses.
const char16_t *const countBoxes[] = {u"Edit1", u"Edit2", u"Edit9"};
const char16_t *const typeBoxes[] = {u"CheckBox5", u"CheckBox6", u"CheckBox7"};
const char16_t *const countLabels[] = {u"Label98", u"Label145", u"Label146"};
const char16_t *const suffixLabels[] = {u"Label95", u"Label96", u"Label97"};

} // namespace

// The right side is a stacked layout holding the bank, results and set boxes. The first widget
// added, the bank box, is the one shown until a handler switches by widget.
PracticePanel::PracticePanel(shell::ShellApi &shell, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_ctx(shell.context())
{
    setObjectName(u"Panel6"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(buildChapterBox());
    m_right = new QStackedLayout;
    m_bankBox = buildBankBox();
    m_resultsBox = buildResultsBox();
    // buildSpecialBox hands back a plain QWidget; the cast restores the group box so
    // prepareSpecialBox can set its title.
    m_specialBox = qobject_cast<QGroupBox *>(buildSpecialBox());
    m_right->addWidget(m_bankBox);
    m_right->addWidget(m_resultsBox);
    m_right->addWidget(m_specialBox);
    layout->addLayout(m_right, 1);
}

// Builds the left column and wires the course combo, the record-set buttons and the notes button
// to their slots; it returns the group box for the caller to place.
QWidget *PracticePanel::buildChapterBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox1"_s, u" 章节信息 "_s, this);
    box->setFixedWidth(292);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 18, 10, 10);
    auto *courseRow = new QHBoxLayout;
    QLabel *courseLabel = ui::namedLabel(u"Label13"_s, u"课程:"_s, box);
    m_courses = new QComboBox(box);
    m_courses->setObjectName(u"ComboBox1"_s);
    courseLabel->setBuddy(m_courses);
    courseRow->addWidget(courseLabel);
    courseRow->addWidget(m_courses, 1);
    layout->addLayout(courseRow);
    connect(m_courses, &QComboBox::activated, this, &PracticePanel::on_ComboBox1_activated);

    m_chapterList = ui::groupBox(u"gb3"_s, u"章节列表"_s, box);
    auto *listLayout = new QVBoxLayout(m_chapterList);
    listLayout->setContentsMargins(4, 16, 4, 4);
    m_scroll = new QScrollArea(m_chapterList);
    m_scroll->setObjectName(u"ScrollBox1"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The button holder is sized by hand in the chapter loader (30 px per button plus 20), so the
    // scroll area must not resize it to fit.
    m_scroll->setWidgetResizable(false);
    m_buttons = new QWidget;
    m_buttons->resize(260, 20);
    m_scroll->setWidget(m_buttons);
    listLayout->addWidget(m_scroll);
    // Hidden until a course with at least one chapter is chosen.
    m_chapterList->hide();
    layout->addWidget(m_chapterList, 1);

    // The sets drawn from the learner's records.
    auto *sets = new QHBoxLayout;
    sets->setSpacing(6);
    // One table row per record-set button; the member-function pointer in each row is what its
    // clicked signal is connected to.
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;
        void (PracticePanel::*slot)();
    } buttons[] = {
        {u"SpeedButton23", u"错题复习", u"学员对已做练习题中错误类题目再次进行练习", &PracticePanel::on_SpeedButton23_clicked},
        {u"SpeedButton22", u"搜索试题", u"学员对已做练习题或模拟考试的题目进行搜索练习", &PracticePanel::on_SpeedButton22_clicked},
        {u"SpeedButton21", u"精华试题", u"学员对已做练习题中标记精华类题目再次进行练习", &PracticePanel::on_SpeedButton21_clicked},
    };
    for (const auto &b : buttons) {
        QToolButton *button = ui::makeButton(QString::fromUtf16(b.name), QString::fromUtf16(b.caption), box);
        button->setProperty("class", u"review"_s);
        button->setToolTip(QString::fromUtf16(b.hint));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, b.slot);
        sets->addWidget(button);
    }
    layout->addLayout(sets);
    // The learner's notes, to read them and practise their questions.
    auto *notesRow = new QHBoxLayout;
    QToolButton *notes = ui::makeButton(u"SpeedButton_notes"_s, u"我的笔记"_s, box);
    notes->setProperty("class", u"review"_s);
    notes->setToolTip(u"按课程查看自己写过的笔记,并可打开笔记所在的题目练习"_s);
    connect(notes, &QToolButton::clicked, this, &PracticePanel::on_SpeedButton_notes_clicked);
    notesRow->addWidget(notes);
    notesRow->addStretch(1);
    layout->addLayout(notesRow);
    return box;
}

// Builds the chapter's counts and practice settings on a five-column grid, with `row` advancing as
// rows are added; column 4 takes the spare width.
QWidget *PracticePanel::buildBankBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox2"_s, u"题库信息"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(20, 24, 20, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int row = 0;

    grid->addWidget(ui::namedLabel(u"Label14"_s, u"当前章节:"_s, box), row, 0);
    m_chapterName = ui::namedLabel(u"Label15"_s, u"请选择章节..."_s, box);
    m_chapterName->setFont(ui::sansFont(15, true));
    m_chapterName->setWordWrap(true);
    grid->addWidget(m_chapterName, row++, 1, 1, 4);
    grid->addWidget(ui::namedLabel(u"Label11"_s, u"本章题量:"_s, box), row, 0);
    m_chapterTotal = ui::namedLabel(u"Label12"_s, u"0"_s, box);
    grid->addWidget(m_chapterTotal, row, 1);
    grid->addWidget(ui::namedLabel(u"Label10"_s, u"题"_s, box), row++, 2, 1, 3);
    const QString typeNames[] = {u"单选题:"_s, u"多选题:"_s, u"判断题:"_s};
    for (size_t t = 0; t < 3; ++t) {
        grid->addWidget(new QLabel(typeNames[t], box), row, 0);
        m_typeTotals[t] = ui::namedLabel(QString::fromUtf16(countLabels[t]), u"0"_s, box);
        grid->addWidget(m_typeTotals[t], row, 1);
        m_suffixes[t] = ui::namedLabel(QString::fromUtf16(suffixLabels[t]), u"题"_s, box);
        grid->addWidget(m_suffixes[t], row++, 2, 1, 3);
    }

    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(u"color: %1;"_s.arg(ui::palette::border.name()));
    grid->addWidget(line, row++, 0, 1, 5);
    QLabel *settings = new QLabel(u"练习设置"_s, box);
    settings->setFont(ui::sansFont(14, true));
    grid->addWidget(settings, row++, 0, 1, 5);

    // Ticked by default, which keeps the type boxes and counts locked at the chapter's full counts
    // (see on_CheckBox9_toggled).
    auto *all = new QCheckBox(box);
    m_all = all;
    all->setObjectName(u"CheckBox9"_s);
    all->setChecked(true);
    all->setAccessibleName(u"全部习题"_s);
    auto *allRow = new QHBoxLayout;
    allRow->addWidget(all);
    // Clicking the caption toggles the box as if the box itself were clicked.
    allRow->addWidget(new ui::ClickLabel(u"Label165"_s, u"全部习题"_s, [all] { all->toggle(); }, box));
    allRow->addStretch(1);
    grid->addLayout(allRow, row++, 0, 1, 5);
    connect(all, &QCheckBox::toggled, this, &PracticePanel::on_CheckBox9_toggled);

    const QString typeCaptions[] = {u"单选题"_s, u"多选题"_s, u"判断题"_s};
    for (size_t t = 0; t < 3; ++t) {
        auto *take = new QCheckBox(typeCaptions[t], box);
        m_typeBoxes[t] = take;
        take->setObjectName(QString::fromUtf16(typeBoxes[t]));
        take->setChecked(true);
        // Type boxes and counts stay disabled until 全部习题 is unticked.
        take->setEnabled(false);
        auto *count = new QSpinBox(box);
        m_countBoxes[t] = count;
        count->setObjectName(QString::fromUtf16(countBoxes[t]));
        // A range of 0..0 until setCounts raises the maximum to the chapter's count for this type.
        count->setRange(0, 0);
        count->setEnabled(false);
        count->setAccessibleName(typeCaptions[t] + u"数量"_s);
        count->setFixedWidth(80);
        grid->addWidget(take, row, 0);
        grid->addWidget(count, row, 1);
        grid->addWidget(new QLabel(u"题"_s, box), row++, 2);
        // Unticking a type takes none of it; a count of 0 unticks the type
        // and "全部习题".
        connect(take, &QCheckBox::toggled, this, [count](bool on) {
            if (!on)
                count->setValue(0);
        });
        // valueChanged fires only when the value actually changes, so setting a box to the value
        // it already has leaves both check boxes alone.
        connect(count, &QSpinBox::valueChanged, this, [take, all](int value) {
            take->setChecked(value != 0);
            if (value == 0)
                all->setChecked(false);
        });
    }

    // Speed control starts ticked; the seconds box (0 to 100) is reloaded from the auto_time
    // setting each time open() runs.
    auto *speed = m_speed = new QCheckBox(u"速度控制, 每题"_s, box);
    speed->setObjectName(u"CheckBox1"_s);
    speed->setChecked(true);
    auto *seconds = m_seconds = new QSpinBox(box);
    seconds->setObjectName(u"Edit3"_s);
    seconds->setRange(0, 100);
    seconds->setFixedWidth(80);
    seconds->setAccessibleName(u"每题秒数"_s);
    grid->addLayout(ui::settingRow(speed, seconds, u"秒后,强制切换"_s), row++, 0, 1, 5);

    auto *shuffle = m_shuffle = new QCheckBox(u"随机排列题目和选项顺序"_s, box);
    shuffle->setObjectName(u"CheckBox2"_s);
    shuffle->setChecked(true);
    grid->addWidget(shuffle, row++, 0, 1, 5);

    QLabel *fontLabel = ui::namedLabel(u"Label93"_s, u"字体大小:"_s, box);
    auto *font = m_fontSize = new QSpinBox(box);
    font->setObjectName(u"Edit8"_s);
    // Font size is limited to 9..16 with 12 as the default; the set box's own font box starts at
    // 10.
    font->setRange(9, 16);
    font->setValue(12);
    font->setFixedWidth(80);
    QLabel *preview = ui::namedLabel(u"Label94"_s, u"字体大小预览"_s, box);
    grid->addLayout(ui::fontSizeRow(fontLabel, font, preview), row++, 0, 1, 5);

    m_start = new QPushButton(u"开始练习"_s, box);
    m_start->setObjectName(u"sd1"_s);
    // Stays disabled until a chapter with at least one question is chosen in start_bClick.
    m_start->setEnabled(false);
    m_start->setCursor(Qt::PointingHandCursor);
    connect(m_start, &QPushButton::clicked, this, &PracticePanel::on_sd1_clicked);
    grid->addWidget(m_start, row++, 0, 1, 5, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(4, 1);
    return box;
}

// Builds the results box from a table of caption, label name and target member; each row adds a
// caption and a value label to the grid and stores that value label in the named field.
QWidget *PracticePanel::buildResultsBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox3"_s, u" 练习成绩"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(28, 22, 28, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    const struct
    {
        const char16_t *caption;
        const char16_t *value;
        QLabel *PracticePanel::*member;
    } rows[] = {{u"练习课程:", u"Label25", &PracticePanel::m_resCourse},
                {u"练习章节:", u"Label27", &PracticePanel::m_resChapter},
                {u"开始时间:", u"Label43", &PracticePanel::m_resStart},
                {u"用时:", u"Label35", &PracticePanel::m_resElapsed},
                {u"本次练习题量共:", u"Label34", &PracticePanel::m_resQuestions},
                {u"已练习题数:", u"Label36", &PracticePanel::m_resDone},
                {u"未完成题数:", u"Label37", &PracticePanel::m_resNotDone},
                {u"正确题数:", u"Label38", &PracticePanel::m_resRight},
                {u"错误题数:", u"Label39", &PracticePanel::m_resWrong},
                {u"满分:", u"Label144", &PracticePanel::m_resFull},
                {u"您本次得分:", u"Label151", &PracticePanel::m_resScore},
                {u"正确率为:", u"Label154", &PracticePanel::m_resAccuracy},
                {u"没把握:", u"LabelLucky", &PracticePanel::m_resLucky},
                {u"用时分析:", u"LabelTimeReview", &PracticePanel::m_resTimes}};
    int row = 0;
    for (const auto &r : rows) {
        // Writes through the member pointer, so every m_res* field is set here before showResults
        // uses it.
        this->*r.member = ui::addValueRow(grid, row++, QString::fromUtf16(r.caption),
                                          QString::fromUtf16(r.value), box);
    }

    m_resTimes->setWordWrap(true);
    // The reviews of the page just ended.
    const QList<ui::RowButton> buttons{
        {u"SpeedButton13"_s, u"查看错题"_s, [this] { on_SpeedButton13_clicked(); }},
        {u"SpeedButton14"_s, u"查看对题"_s, [this] { on_SpeedButton14_clicked(); }},
        {u"SpeedButton17"_s, u"未做题目"_s, [this] { on_SpeedButton17_clicked(); }},
        {u"SpeedButton16"_s, u"查看所有答案"_s, [this] { on_SpeedButton16_clicked(); }},
        {u"SpeedButton15"_s, u"重新练习"_s, [this] { on_SpeedButton15_clicked(); }}};
    grid->addLayout(ui::buttonRow(box, buttons), row++, 0, 1, 2);
    auto *again = new QPushButton(u"返回练习设置"_s, box);
    again->setObjectName(u"ButtonBackToSettings"_s);
    // Returns to the settings without clearing m_result, so the review buttons still work on the
    // last ended page if the results box is shown again.
    connect(again, &QPushButton::clicked, this, [this] { m_right->setCurrentWidget(m_bankBox); });
    grid->addWidget(again, row++, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

// Null until the first openWindow call; after that it is the window opened most recently.
Tch_page *PracticePanel::practiceWindow() const
{
    return m_window;
}

// Resets the section for a new visit: mode name, per-question seconds from the auto_time setting
// (QString::toInt gives 0 for non-numeric text), all types ticked and 开始练习 off until a chapter is
// chosen.
void PracticePanel::open()
{
    m_ctx.state.course_mode = u"章节练习"_s;
    m_seconds->setValue(m_ctx.settings.auto_time.toInt());
    m_all->setChecked(true);
    m_start->setEnabled(false);
    for (QLabel *total : m_typeTotals)
        total->setText(u"0"_s);

    m_shell.guard([this] {
        const QList<store::Course> courses = store::loadCourses(*m_ctx.db);
        // Without any course the section cannot work, so it reports the error and closes the main
        // window.
        if (courses.isEmpty()) {
            m_ctx.services.messages->showError(u"当前课程记录为零,无法进行练习,即将退出...."_s);
            m_shell.mainWindow()->close();
            return;
        }
        // course_ids is kept index-parallel to the combo items; selectedCourse and the notes
        // window look ids up by combo index.
        m_ctx.state.course_ids.clear();
        m_courses->clear();
        for (const store::Course &course : courses) {
            m_courses->addItem(course.name);
            m_ctx.state.course_ids.append(course.id);
        }
        m_courses->setCurrentIndex(0);
        // Activating the first course by hand fills the chapter list, since setCurrentIndex does
        // not emit activated.
        on_ComboBox1_activated(0);
    });
    m_right->setCurrentWidget(m_bankBox);
}

// Deletes every tool button under the chapter holder, walking the found list from its end to its
// start.
void PracticePanel::clearChapterButtons()
{
    const QList<QToolButton *> old = m_buttons->findChildren<QToolButton *>();
    for (auto it = old.crbegin(); it != old.crend(); ++it)
        delete *it;
}

// Reloads the chapter buttons for the course at `index`; QList::value gives an empty id for an
// index out of range, such as -1 from an empty combo.
void PracticePanel::on_ComboBox1_activated(int index)
{
    m_shell.guard([this, index] {
        const QList<store::Chapter> chapters =
            store::loadChapters(*m_ctx.db, m_ctx.state.course_ids.value(index), store::kind::chapter);
        // Old buttons go before the early return, so a course without chapters leaves no stale
        // buttons from the previous course.
        clearChapterButtons();
        // 开始练习 waits for a chapter of this course.
        m_start->setEnabled(false);
        if (chapters.isEmpty()) {
            m_chapterName->clear();
            m_chapterList->hide();
            m_ctx.services.messages->inform(u"当前章节记录为零...."_s, u"信息提醒"_s);
            return;
        }
        m_chapterName->setText(u"请选择章节..."_s);
        m_chapterTotal->setText(u"0"_s);
        m_chapterList->show();
        const ui::Skin skin(m_ctx.services.files.shippedFolder());
        const QIcon glyph(skin.glyph(u"001_35.bmp"_s));
        int i = 0;
        for (const store::Chapter &chapter : chapters) {
            // The button's object name is "s" followed by the chapter id; the click handler strips
            // that first character with mid(1), so "s7" leads back to chapter "7".
            QToolButton *button = ui::addListButton(m_buttons, u"s"_s + chapter.id,
                                                    store::chapterCaption(chapter.name), chapter.name, glyph, i);
            connect(button, &QToolButton::clicked, this,
                    [this, button] { start_bClick(button->objectName().mid(1)); });
            ++i;
        }
        // 30 px per button plus 20, for example 5 chapters give a holder 170 px high, so the
        // scroll area can scroll through all of them.
        m_buttons->resize(260, i * 30 + 20);
    });
}

// Fills the three type rows from the counts; each suffix is built from the total and that type's
// score text kept in context state.
void PracticePanel::setCounts(const std::array<int, 3> &counts, int total)
{
    const QString scoreTexts[] = {m_ctx.state.single_score_text, m_ctx.state.multi_score_text,
                                  m_ctx.state.judge_score_text};
    for (size_t t = 0; t < 3; ++t) {
        m_typeTotals[t]->setText(QString::number(counts[t]));
        m_suffixes[t]->setText(store::countSuffix(total, scoreTexts[t]));
        // The maximum is raised before the value, because QSpinBox clamps setValue to its range
        // and the old maximum may be lower (0 at first).
        m_countBoxes[t]->setMaximum(counts[t]);
        m_countBoxes[t]->setValue(counts[t]);
    }
}

// Records the chosen chapter in shared state for on_sd1_clicked and fills the bank box from the
// chapter's counts. A chapter with no questions zeroes and locks every control and keeps 开始练习 off.
void PracticePanel::start_bClick(const QString &chapterId)
{
    m_shell.guard([this, chapterId] {
        m_ctx.state.page_title = u"章节练习"_s;
        m_ctx.state.current_chapter_id = chapterId;
        const store::ChapterCounts counts = store::countChapter(*m_ctx.db, chapterId, store::kind::chapter);
        m_chapterName->setText(counts.name);
        m_chapterTotal->setText(QString::number(counts.total));
        if (counts.total > 0) {
            m_all->setEnabled(true);
            m_all->setChecked(true);
            // The boxes are ticked before setCounts runs, so a type whose count comes out as 0 is
            // left to the spin box's handler to untick.
            for (QCheckBox *take : m_typeBoxes)
                take->setChecked(true);
            m_start->setEnabled(true);
            setCounts({counts.single, counts.multiple, counts.judge}, counts.total);
        } else {
            // Zeroing goes first because a count falling to 0 unticks 全部习题 through the spin box
            // handler; the lines after it tick everything again and lock it.
            setCounts({0, 0, 0}, 0);
            m_all->setChecked(true);
            for (size_t t = 0; t < 3; ++t) {
                m_typeBoxes[t]->setChecked(true);
                m_typeBoxes[t]->setEnabled(false);
                m_countBoxes[t]->setEnabled(false);
            }
            m_all->setEnabled(false);
            m_start->setEnabled(false);
        }
        m_right->setCurrentWidget(m_bankBox);
    });
}

void PracticePanel::on_CheckBox9_toggled(bool checked)
{
    // Ticked: every type, with the counts as they stand, locked. Unticked:
    // the types and counts can be chosen.
    for (size_t t = 0; t < 3; ++t) {
        // Both ways re-tick every type; only the enabled state follows the 全部习题 box.
        m_typeBoxes[t]->setChecked(true);
        m_typeBoxes[t]->setEnabled(!checked);
        m_countBoxes[t]->setEnabled(!checked);
    }
}

// Checks the three counts, makes room for a new page, builds the chapter page from the chosen
// counts, then opens the practice window on it.
void PracticePanel::on_sd1_clicked()
{
    // The counts go on as the spin boxes' texts; checkCounts reports all-zero, or a box that is
    // not a number along with that box's index.
    const std::array<QString, 3> counts = {m_countBoxes[0]->cleanText(), m_countBoxes[1]->cleanText(),
                                           m_countBoxes[2]->cleanText()};
    int badBox = -1;
    const BuildResult::Status status = checkCounts(counts, &badBox);
    if (status == BuildResult::Status::AllZero) {
        m_ctx.services.messages->showError(QString::fromUtf16(allZeroText));
        // With every count zero, focus goes to the first box, since no single box is at fault.
        m_countBoxes[0]->setFocus();
        return;
    }
    if (status == BuildResult::Status::NotANumber) {
        m_ctx.services.messages->showError(QString::fromUtf16(notANumberText));
        m_countBoxes[size_t(badBox)]->setFocus();
        return;
    }
    // Running work must end (and save) before the page is built; if either end is refused, nothing
    // is built.
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        const BuildRequest request{m_ctx.state.current_chapter_id, counts,
                                   m_shuffle->isChecked(),
                                   m_ctx.services.clock->now()};
        // Seeds the shuffle from the start time's milliseconds cut to 32 bits, so the same clock
        // value gives the same order.
        QRandomGenerator random(quint32(request.now.toMSecsSinceEpoch()));
        const BuildResult result = buildChapterPage(*m_ctx.db, request, random);
        // The page id and shuffle order are kept in shared state for the window and later steps.
        m_ctx.state.current_page_id = result.pageId;
        m_ctx.state.shuffle_order = result.shuffleOrder;

        const int seconds = m_seconds->value();
        PracticeOpening opening;
        opening.pageId = result.pageId;
        opening.pageTitle = m_ctx.state.page_title;
        // The countdown starts at the full per-question seconds; whether it runs depends on the
        // speed box.
        opening.countdownText = QString::number(seconds);
        opening.questions = QString::number(result.questions);
        opening.startTime = request.now.toString(u"HH:mm:ss"_s);
        opening.switchSeconds = seconds;
        opening.countdownOn = m_speed->isChecked();
        opening.fontSize = m_fontSize->value();
        opening.viewQuery = pageViewQuery();
        opening.viewParams = {result.pageId};
        openWindow(opening);
    });
}

// A visible practice window counts as running work that must end before another page opens.
bool PracticePanel::holdsWork() const
{
    return m_window && m_window->isVisible();
}

bool PracticePanel::release(shell::Section::Release how)
{
    // With no running window there is nothing to end; otherwise the window decides, saving
    // outright for Save and asking the learner otherwise.
    return !holdsWork() || m_window->giveWay(how == shell::Section::Release::Save);
}

bool PracticePanel::makeRoom()
{
    // A running exam and the open practice window end first, each after its
    // own question; the new page is made only once they have saved.
    return m_shell.releaseWork(u"SpeedButton3"_s) && release(shell::Section::Release::Ask);
}

// Opens the practice window for `opening` on top of the main window and routes its end to
// showResults.
void PracticePanel::openWindow(const PracticeOpening &opening)
{
    // The open window has given way before the page was made (makeRoom).
    m_window = new Tch_page(m_shell, opening, m_shell.mainWindow());
    // This connection is how an ended practice comes back to the results box and to m_result.
    connect(m_window, &Tch_page::practiceEnded, this, &PracticePanel::showResults);
    // The busy box stays up through the window's construction and goes only once the window
    // exists.
    m_shell.hideBusyBoxes();
    m_window->showMaximized();
    // The window keeps its own caption; the set names the page's record.
    m_window->activateWindow(); // the keyboard goes to the new window
}

void PracticePanel::openReview(PracticeMode mode)
{
    // The page the results box shows when the button is pressed: an open
    // window ends first (it may show its own result meanwhile), so that what
    // it saves on the way out is not written over the review or the reset.
    const PracticeResult shown = m_result;
    // makeRoom can end the open window, whose practiceEnded runs showResults and replaces
    // m_result; `shown` keeps the page the learner meant.
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        const PracticeReview review = prepareReview(*m_ctx.db, mode, shown.pageId);
        // A non-empty refusal means this review has nothing to show for the page; the busy box is
        // closed before the message so the message is not hidden behind it.
        if (!review.refusal.isEmpty()) {
            m_shell.hideBusyBoxes();
            m_ctx.services.messages->inform(review.refusal, u"提示信息"_s);
            return;
        }
        // The review's opening takes the auto_time setting as seconds and the current time as its
        // start.
        openWindow(reviewOpening(mode, shown, review, m_ctx.settings.auto_time, m_ctx.services.clock->now()));
    });
}

// Each of the five review buttons passes only its mode; all of them review the page held in
// m_result.
void PracticePanel::on_SpeedButton13_clicked()
{
    openReview(PracticeMode::WrongAnswers);
}

void PracticePanel::on_SpeedButton14_clicked()
{
    openReview(PracticeMode::RightAnswers);
}

void PracticePanel::on_SpeedButton17_clicked()
{
    openReview(PracticeMode::Unanswered);
}

void PracticePanel::on_SpeedButton16_clicked()
{
    openReview(PracticeMode::AllAnswers);
}

void PracticePanel::on_SpeedButton15_clicked()
{
    openReview(PracticeMode::PracticeAgain);
}

// Stores the result for the review buttons, switches the right side to the results box and fills
// it, appending " 题" to counts and " 分" to scores.
void PracticePanel::showResults(const PracticeResult &r)
{
    m_result = r;
    m_right->setCurrentWidget(m_resultsBox);
    m_resCourse->setText(r.courseName);
    m_resChapter->setText(r.chapterName);
    m_resQuestions->setText(r.questions + u" 题"_s);
    m_resElapsed->setText(r.elapsed);
    m_resStart->setText(r.startTime);
    m_resDone->setText(QString::number(r.figures.done) + u" 题"_s);
    m_resRight->setText(QString::number(r.figures.right) + u" 题"_s);
    m_resNotDone->setText(QString::number(r.figures.notDone) + u" 题"_s);
    m_resWrong->setText(QString::number(r.figures.wrong) + u" 题"_s);
    m_resScore->setText(store::scoreText(r.figures.score) + u" 分"_s);
    m_resFull->setText(store::scoreText(r.figures.full) + u" 分"_s);
    m_resAccuracy->setText(store::accuracyText(r.figures.score, r.figures.full));
    // The lucky count and the time analysis are read from the database by the page id, inside the
    // guard.
    m_shell.guard([&] {
        m_resLucky->setText(u"蒙对 %1 题"_s.arg(store::luckyCount(*m_ctx.db, r.pageId)));
        // A practice has no time budget: the averages stand alone.
        m_resTimes->setText(
            store::timeReviewLines(store::reviewTimes(store::pageQuestionTimes(*m_ctx.db, r.pageId), 0))
                .join(u'\n'));
    });
    // Brings the main window back so the results can be seen.
    m_shell.showMainWindow();
}

// --- the sets drawn from the learner's records ------------------------------------

QWidget *PracticePanel::buildSpecialBox()
{
    // One box serves all three record sets (wrong answers, search, starred); prepareSpecialBox
    // replaces its title and texts each time.
    QGroupBox *box = ui::groupBox(u"GroupBox12"_s, u"精华类练习"_s, this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 24, 20, 16);
    layout->setSpacing(8);

    m_setHeading = ui::namedLabel(u"Label53"_s, u"精华类练习"_s, box);
    m_setHeading->setFont(ui::sansFont(15, true));
    m_setHeading->setProperty("role", u"heading"_s);
    m_setHeading->setWordWrap(true);
    layout->addWidget(m_setHeading);
    auto *about = new QHBoxLayout;
    m_setName = ui::namedLabel(u"Label46"_s, u"精华练习:"_s, box);
    m_setName->setFont(ui::sansFont(13, true));
    m_setName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_setBlurb = ui::namedLabel(u"Label47"_s, u"提供了所有已练习中曾标记精华类试题,"_s, box);
    m_setBlurb->setWordWrap(true);
    about->addWidget(m_setName);
    about->addWidget(m_setBlurb, 1);
    layout->addLayout(about);

    auto *counts = new QGridLayout;
    counts->setHorizontalSpacing(10);
    counts->setVerticalSpacing(6);
    counts->addWidget(new QLabel(u"本次共计有:"_s, box), 0, 0);
    auto *totalRow = new QHBoxLayout;
    m_setTotal = ui::namedLabel(u"Label57"_s, u"0"_s, box);
    m_setTotal->setFont(ui::sansFont(13, true));
    totalRow->addWidget(m_setTotal);
    totalRow->addWidget(new QLabel(u"题"_s, box));
    totalRow->addStretch(1);
    counts->addLayout(totalRow, 0, 1);
    const char16_t *const typeLabels[] = {u"Label88", u"Label87", u"Label86"};
    const QString typeNames[] = {u"单选题:"_s, u"多选题:"_s, u"判断题:"_s};
    for (size_t t = 0; t < 3; ++t) {
        counts->addWidget(new QLabel(typeNames[t], box), int(t) + 1, 0);
        // Filled in type order by computeAndShow, or with the set's zero text when nothing is
        // found.
        m_setTypes[t] = ui::namedLabel(QString::fromUtf16(typeLabels[t]), u"0 题"_s, box);
        counts->addWidget(m_setTypes[t], int(t) + 1, 1);
    }
    counts->setColumnStretch(1, 1);
    layout->addLayout(counts);

    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(u"color: %1;"_s.arg(ui::palette::border.name()));
    layout->addWidget(line);

    // The lower half: the settings and the start button, or an option box
    // over them while a set is being chosen.
    m_setLower = new QStackedWidget(box);
    // The pages are switched by widget, not index: the settings page, the wrong-answer period
    // options, and the search box.
    m_setSettings = buildSetSettings(m_setLower);
    m_setLower->addWidget(m_setSettings);
    m_setLower->addWidget(buildWrongOptions(m_setLower));
    m_setLower->addWidget(buildSearchBox(m_setLower));
    layout->addWidget(m_setLower, 1);
    return box;
}

// Builds the set's settings page. The count and the 1-based start number stay at 0..0 until
// computeAndShow sets their ranges, and 开始练习 stays off until a set has been found.
QWidget *PracticePanel::buildSetSettings(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    int row = 0;

    QLabel *countLabel = new QLabel(u"本次练习题目数量:"_s, page);
    m_setCount = new QSpinBox(page);
    m_setCount->setObjectName(u"Edit4"_s);
    m_setCount->setRange(0, 0);
    m_setCount->setFixedWidth(90);
    countLabel->setBuddy(m_setCount);
    grid->addLayout(ui::settingRow(countLabel, m_setCount), row++, 0);

    m_setStart = new QSpinBox(page);
    m_setStart->setObjectName(u"Edit5"_s);
    m_setStart->setRange(0, 0);
    m_setStart->setFixedWidth(90);
    m_setStart->setAccessibleName(u"从第几题开始"_s);
    grid->addLayout(ui::settingRow(new QLabel(u"从第"_s, page), m_setStart, u"题开始"_s), row++, 0);

    m_setSpeed = new QCheckBox(u"速度控制,     每题"_s, page);
    m_setSpeed->setObjectName(u"CheckBox4"_s);
    m_setSeconds = new QSpinBox(page);
    m_setSeconds->setObjectName(u"Edit6"_s);
    m_setSeconds->setRange(0, 100);
    m_setSeconds->setFixedWidth(90);
    m_setSeconds->setAccessibleName(u"每题秒数"_s);
    grid->addLayout(ui::settingRow(m_setSpeed, m_setSeconds, u"秒后,强制切换"_s), row++, 0);

    QLabel *fontLabel = new QLabel(u"字体大小:"_s, page);
    m_setFont = new QSpinBox(page);
    m_setFont->setObjectName(u"Edit7"_s);
    m_setFont->setRange(10, 16);
    m_setFont->setValue(12);
    m_setFont->setFixedWidth(90);
    QLabel *preview = ui::namedLabel(u"Label92"_s, u"字体预览大小"_s, page);
    grid->addLayout(ui::fontSizeRow(fontLabel, m_setFont, preview), row++, 0);

    m_setGo = new QPushButton(u"开始练习"_s, page);
    m_setGo->setObjectName(u"SpeedButton24"_s);
    m_setGo->setEnabled(false);
    m_setGo->setCursor(Qt::PointingHandCursor);
    connect(m_setGo, &QPushButton::clicked, this, &PracticePanel::on_SpeedButton24_clicked);
    grid->addWidget(m_setGo, row++, 0, Qt::AlignLeft);
    grid->setRowStretch(row, 1);

    // Tab order follows the rows from top to bottom, ending on the start button.
    QWidget::setTabOrder(m_setCount, m_setStart);
    QWidget::setTabOrder(m_setStart, m_setSpeed);
    QWidget::setTabOrder(m_setSpeed, m_setSeconds);
    QWidget::setTabOrder(m_setSeconds, m_setFont);
    QWidget::setTabOrder(m_setFont, m_setGo);
    return page;
}

// Builds the period choice for the wrong-answer set: four exclusive radio buttons, the first three
// each with a date label that also selects it, and a picture filled when the box is shown.
QWidget *PracticePanel::buildWrongOptions(QWidget *parent)
{
    QGroupBox *box = m_wrongOptions = ui::groupBox(u"gb89"_s, u"错题选项"_s, parent);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(14, 22, 14, 12);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(8);
    const QString captions[] = {u"当天错误的题目"_s, u"最近一周的错误题目"_s, u"最近一个月的错误题目"_s,
                                u"所有错误题目"_s};
    for (int i = 0; i < 4; ++i) {
        // Radio index i matches entry i of the DateWindow table in on_SpeedButton52_clicked
        // (Today, Week, Month, All).
        QRadioButton *radio = m_periods[size_t(i)] = new QRadioButton(captions[i], box);
        radio->setObjectName(u"RadioButton%1"_s.arg(i + 1));
        layout->addWidget(radio, i, 0);
        if (i < 3) {
            // The date beside a period chooses it too.
            m_periodDates[size_t(i)] =
                new ui::ClickLabel(u"Label%1"_s.arg(160 + i), QString(), [radio] { radio->setChecked(true); }, box);
            layout->addWidget(m_periodDates[size_t(i)], i, 1);
        }
    }
    m_periods[0]->setChecked(true);
    m_wrongPicture = ui::namedLabel(u"Image20"_s, QString(), box);
    m_wrongPicture->setFixedSize(240, 96);
    layout->addWidget(m_wrongPicture, 0, 2, 4, 1, Qt::AlignRight | Qt::AlignTop);
    const QList<ui::RowButton> buttons{
        {u"SpeedButton52"_s, u"确定"_s, [this] { on_SpeedButton52_clicked(); }},
        {u"SpeedButton53"_s, u"取消"_s, [this] { on_SpeedButton53_clicked(); }}};
    layout->addLayout(ui::buttonRow(box, buttons), 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);
    return box;
}

QWidget *PracticePanel::buildSearchBox(QWidget *parent)
{
    QGroupBox *box = m_searchBox = ui::groupBox(u"gb19"_s, u"搜索试题"_s, parent);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(14, 22, 14, 12);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(10);
    m_searchText = new QLineEdit(box);
    m_searchText->setObjectName(u"Edit12"_s);
    QFont big = m_searchText->font();
    big.setPixelSize(27);
    m_searchText->setFont(big);
    m_searchText->setAccessibleName(u"搜索内容"_s);
    layout->addWidget(m_searchText, 0, 0);
    // Pressing Return in the text runs the same search as 确定.
    connect(m_searchText, &QLineEdit::returnPressed, this, &PracticePanel::on_SpeedButton31_clicked);
    const QList<ui::RowButton> buttons{
        {u"SpeedButton31"_s, u"确定"_s, [this] { on_SpeedButton31_clicked(); }},
        {u"SpeedButton40"_s, u"取消"_s, [this] { on_SpeedButton40_clicked(); }}};
    // Off unless ticked, so that a search reads the questions' texts only.
    m_searchNotes = new QCheckBox(u"也搜索笔记"_s, box);
    m_searchNotes->setObjectName(u"CheckBox_notes"_s);
    m_searchNotes->setToolTip(u"同时查找笔记中含有搜索内容的题目"_s);
    layout->addWidget(m_searchNotes, 1, 0);
    layout->addLayout(ui::buttonRow(box, buttons), 2, 0);
    m_searchPicture = ui::namedLabel(u"Image15"_s, QString(), box);
    m_searchPicture->setFixedSize(240, 96);
    layout->addWidget(m_searchPicture, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(3, 1);
    return box;
}

QString PracticePanel::selectedCourse() const
{
    // Gives an empty id when the combo is empty (index -1), because QList::value returns a default
    // for an index out of range.
    return m_ctx.state.course_ids.value(m_courses->currentIndex());
}

// Switches the right side to the set box for `set`, turns speed control off, remembers the set
// kind for the start button, and puts the set's page title into shared state, where
// openSpecialPage takes it.
void PracticePanel::prepareSpecialBox(SpecialSet set)
{
    m_right->setCurrentWidget(m_specialBox);
    m_setSpeed->setChecked(false);
    const SetTexts texts = setTexts(set);
    m_setKind = set;
    m_ctx.state.page_title = texts.pageTitle;
    m_specialBox->setTitle(texts.caption);
    m_setHeading->setText(texts.caption);
    m_setName->setText(texts.heading);
    m_setBlurb->setText(texts.blurb);
}

// Counts the set for `request` and fills the box. It returns false and locks the controls when
// nothing is found; otherwise the count starts at the total and the start number at 1, so a set of
// 25 gives a count range of 0..25 set to 25 and a start range of 1..25 set to 1.
bool PracticePanel::computeAndShow(const SetRequest &request, const QString &zeroText)
{
    const SetQuery query = setQuery(request);
    const SetCounts counts = computeSet(*m_ctx.db, query);
    // The query is stored before the zero check, so m_setQuery always matches the latest
    // computation; the start button builds from it and m_setKind.
    m_setQuery = query;
    if (counts.total == 0) {
        m_setTotal->setText(u"0"_s);
        m_setCount->setRange(0, 0);
        m_setStart->setRange(0, 0);
        for (QLabel *label : m_setTypes)
            label->setText(zeroText);
        m_setGo->setEnabled(false);
        return false;
    }
    const QString scoreTexts[] = {m_ctx.state.single_score_text, m_ctx.state.multi_score_text,
                                  m_ctx.state.judge_score_text};
    for (size_t t = 0; t < 3; ++t)
        m_setTypes[t]->setText(typeCountLabel(counts.byType[t], scoreTexts[t]));
    m_setTotal->setText(QString::number(counts.total));
    m_setCount->setRange(0, counts.total);
    m_setCount->setValue(counts.total);
    m_setCount->setEnabled(true);
    m_setStart->setRange(1, counts.total);
    m_setStart->setValue(1);
    m_setGo->setEnabled(true);
    return true;
}

// Opens the period choice for the wrong-answer set, with each period's date label computed from
// the current time and today's period preselected.
void PracticePanel::on_SpeedButton23_clicked()
{
    prepareSpecialBox(SpecialSet::WrongAnswers);
    m_setLower->setCurrentWidget(m_wrongOptions);
    ui::Skin(m_ctx.services.files.shippedFolder()).showStretched(m_wrongPicture, u"bg15.bmp"_s);
    const WindowLabels dates = windowLabels(m_ctx.services.clock->now());
    m_periodDates[0]->setText(dates.today);
    m_periodDates[1]->setText(dates.week);
    m_periodDates[2]->setText(dates.month);
    m_periods[0]->setChecked(true);
    m_periods[0]->setFocus();
}

// Takes the checked period (Today if none is checked) and counts the course's wrong answers over
// it.
void PracticePanel::on_SpeedButton52_clicked()
{
    m_setLower->setCurrentWidget(m_setSettings);
    const DateWindow windows[] = {DateWindow::Today, DateWindow::Week, DateWindow::Month, DateWindow::All};
    DateWindow window = DateWindow::Today;
    for (size_t i = 0; i < 4; ++i) {
        if (m_periods[i]->isChecked())
            window = windows[i];
    }
    m_setCount->setFocus(); // the options box had it
    m_shell.guard([&] {
        computeAndShow({SpecialSet::WrongAnswers, selectedCourse(), window, QString(), m_ctx.services.clock->now()},
                       setTexts(SpecialSet::WrongAnswers).zeroText);
    });
}

// Cancel goes back to the settings page without recounting, so the counts already shown stay.
void PracticePanel::on_SpeedButton53_clicked()
{
    m_setLower->setCurrentWidget(m_setSettings);
    m_setCount->setFocus();
}

// Shows an empty search box with a zero total; nothing is counted until a search runs.
void PracticePanel::on_SpeedButton22_clicked()
{
    prepareSpecialBox(SpecialSet::Search);
    m_setTotal->setText(u"0"_s);
    m_setLower->setCurrentWidget(m_searchBox);
    ui::Skin(m_ctx.services.files.shippedFolder()).showStretched(m_searchPicture, u"bg18.bmp"_s);
    m_searchText->clear();
    m_searchText->setFocus();
}

// Runs the search. Blank text is refused before the database is touched; a search with no hits
// reports it and keeps the search box open with its text selected for editing.
void PracticePanel::on_SpeedButton31_clicked()
{
    const QString text = m_searchText->text();
    if (isBlankSearch(text)) {
        m_ctx.services.messages->inform(QString::fromUtf16(blankSearchText), QString::fromUtf16(setMessageCaption));
        m_searchText->setFocus();
        return;
    }
    m_shell.guard([&] {
        // The heading is set from the text before counting, so it names the search even when
        // nothing is found.
        m_setHeading->setText(searchHeading(text));
        const SetRequest request{SpecialSet::Search, selectedCourse(), DateWindow::All, text,
                                 m_ctx.services.clock->now(), m_searchNotes->isChecked()};
        if (!computeAndShow(request, setTexts(SpecialSet::Search).zeroText)) {
            m_ctx.services.messages->inform(noResultText(text), QString::fromUtf16(setMessageCaption));
            m_searchText->selectAll();
            m_searchText->setFocus();
            return;
        }
        m_setLower->setCurrentWidget(m_setSettings);
        m_setCount->setFocus();
    });
}

void PracticePanel::on_SpeedButton40_clicked()
{
    m_setLower->setCurrentWidget(m_setSettings);
    m_setCount->setFocus();
}

// The starred set needs no options, so it is counted as soon as the box opens.
void PracticePanel::on_SpeedButton21_clicked()
{
    prepareSpecialBox(SpecialSet::Starred);
    m_setLower->setCurrentWidget(m_setSettings);
    m_shell.guard([&] {
        computeAndShow({SpecialSet::Starred, selectedCourse(), DateWindow::All, QString(), m_ctx.services.clock->now()},
                       setTexts(SpecialSet::Starred).zeroText);
    });
}

// Starts the chosen set: makes room, fixes up the start number if startNumber reports it out of
// range (telling the learner), and opens the page at that number's row.
void PracticePanel::on_SpeedButton24_clicked()
{
    if (!makeRoom())
        return;
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        const int count = m_setCount->value();
        const StartNumber start = startNumber(count, m_setStart->value());
        if (start.corrected) {
            m_ctx.services.messages->inform(startCorrectedText(m_setStart->cleanText()),
                                            QString::fromUtf16(setMessageCaption));
        }
        openSpecialPage(m_setQuery, m_setKind, count, m_setSeconds->value(), m_setSpeed->isChecked(),
                        m_setFont->value(), start.number - 1);
    });
}

// Builds a page of up to `count` questions from `query` and opens the window on it in SpecialSet
// mode. A non-empty startId moves the starting row to that question's row in the window's view.
void PracticePanel::openSpecialPage(const SetQuery &query, SpecialSet kind, int count, int seconds,
                                    bool countdownOn, int fontSize, int startRow, const QString &startId)
{
    const QDateTime now = m_ctx.services.clock->now();
    const SpecialPage page = buildSpecialPage(*m_ctx.db, query, kind, count, now);
    m_ctx.state.current_page_id = page.pageId;
    // A set page has no shuffle, so the order left by an earlier chapter page is dropped.
    m_ctx.state.shuffle_order.clear();

    PracticeOpening opening;
    opening.mode = PracticeMode::SpecialSet;
    opening.pageId = page.pageId;
    opening.pageTitle = m_ctx.state.page_title;
    // The window keeps its own caption; the set names the page's record.
    opening.caption = u"章节练习"_s;
    opening.countdownText = QString::number(seconds);
    opening.questions = QString::number(page.questions);
    opening.startTime = now.toString(u"HH:mm:ss"_s);
    opening.switchSeconds = seconds;
    opening.countdownOn = countdownOn;
    opening.fontSize = fontSize;
    opening.viewQuery = pageViewQuery();
    opening.viewParams = {page.pageId};
    opening.startRow = startRow;
    if (!startId.isEmpty()) {
        // The window's rows come in its view's order (by type).
        const platform::RowSet rows = m_ctx.db->query(opening.viewQuery, opening.viewParams);
        const int id = rows.fieldIndex(u"c_p_id"_s);
        // Each match overwrites startRow, so with repeats the last matching row wins; if nothing
        // matches, the startRow passed in stands.
        for (int row = 0; row < rows.recordCount(); ++row) {
            if (rows.rows()[row][id].toString() == startId)
                opening.startRow = row;
        }
    }
    openWindow(opening);
}

// Shows the notes window for the courses in the combo. If a note's question is chosen and room can
// be made, it opens the course's noted questions as a search set starting on that question.
void PracticePanel::on_SpeedButton_notes_clicked()
{
    QList<NotesWindow::Course> courses;
    for (int i = 0; i < m_courses->count(); ++i)
        courses.append({m_ctx.state.course_ids.value(i), m_courses->itemText(i)});
    QString courseId;
    QString chosen;
    // guard's result tells whether the dialog ran; courseId and chosen are filled only when it was
    // accepted.
    const bool shown = m_shell.guard([&] {
        NotesWindow window(*m_ctx.db, courses, m_courses->currentIndex(), m_shell.mainWindow());
        if (m_ctx.services.messages->exec(window) == QDialog::Accepted) {
            courseId = window.courseId();
            chosen = window.chosenId();
        }
    });
    if (!shown || chosen.isEmpty() || !makeRoom())
        return;
    // The questions of the course's notes, as a search set, on the chosen one.
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        m_ctx.state.page_title = setTexts(SpecialSet::Search).pageTitle;
        // The largest int is passed as the count so this side sets no cap on the noted questions;
        // the page opens with no countdown, font size 12 and row 0 unless the chosen id is found.
        openSpecialPage(notedQuestionsQuery(courseId), SpecialSet::Search, std::numeric_limits<int>::max(), 0,
                        false, 12, 0, chosen);
    });
}

} // namespace corvasse::practice

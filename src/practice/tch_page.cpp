/*
 * Runs one practice page in its own window, showing its rows through m_session one question at a
 * time and ending by writing the page's summary and emitting practiceEnded. The constructor builds
 * the question area, side box and floating chooser, then applies the opener's hand-over and shows
 * the start row. Moving, opening the chooser and ending first save the answer on screen through
 * check_answer; a failed save stops a move or an end. Two one-second timers drive the per-question
 * countdown and the elapsed clock, and m_stopwatch keeps each question's time for chapter and
 * special-set practices.
 */
#include "practice/tch_page.h"

#include "platform/clock.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "ui/controls.h"
#include "ui/exam_day.h"
#include "ui/learner_tools.h"
#include "ui/question_list.h"
#include "ui/question_view.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::practice {

namespace {

const QString showAnswer = u"显示答案"_s;
const QString hideAnswer = u"隐藏答案"_s;
const QString showAll = u"显示全部答案和解析"_s;
const QString hideAll = u"隐藏全部答案和解析"_s;

// The least size of the window's buttons.
constexpr QSize buttonSize(96, 34);

} // namespace

// The session uses the context's database and clock; it is opened on the page's rows only at the
// end of the constructor, once the widgets exist.
Tch_page::Tch_page(shell::ShellApi &shell, const PracticeOpening &opening, QWidget *parent)
    : QWidget(parent, Qt::Window), m_shell(shell), m_session(*shell.context().db, shell.context().services.clock),
      m_pageId(opening.pageId), m_pageTitle(opening.pageTitle)
{
    const shell::AppContext &ctx = shell.context();
    setObjectName(u"Tch_page"_s);
    // The window is deleted once closed, so closeEvent is the last place its state can be written.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(opening.caption.isEmpty() ? m_pageTitle : opening.caption);
    setFont(ui::sansFont(13));
    resize(1000, 720);

    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->setSpacing(12);
    root->addWidget(buildQuestionArea(), 1);
    root->addWidget(buildSideBox());
    // The chooser is built after the question area because it floats over m_mainBox, and before
    // the unsure toggle, whose key check asks m_list.
    buildChooser();
    // 没把握, with its key U while the chooser is closed, in the row of the
    // question's buttons (the stem keeps the height it has).
    m_unsureBox = new ui::UnsureToggle(this, [this] { return !m_list->isOpen(); }, m_view);
    // count() - 1 is the stretch that ends the button row, so the toggle lands after the last
    // button and before that stretch.
    m_buttonRow->insertWidget(m_buttonRow->count() - 1, m_unsureBox);
    connect(m_unsureBox, &ui::UnsureToggle::toggledByLearner, this, &Tch_page::unsureToggled);
    // The tools' database calls are wrapped in the shell's guard, given this window.
    m_learner = new ui::LearnerTools(
        m_view, this,
        {ctx.db.get(), ctx.services.messages, ctx.services.clock,
         [this](const std::function<void()> &handler) { return m_shell.guard(handler, this); },
         ctx.settings.update_before_time});
    // Escape leaves the chooser, or else asks to close the window.
    m_view->addKeys(this, m_list,
                    {[this] { on_SpeedButton3_clicked(); }, [this] { on_SpeedButton2_clicked(); },
                     [this] { on_SpeedButton5_clicked(); }, [this] { close(); }});

    ui::secondTimer(m_timer1, u"Timer1"_s, this);
    ui::secondTimer(m_timer2, u"Timer2"_s, this);
    connect(&m_timer1, &QTimer::timeout, this, &Tch_page::on_Timer1_timeout);
    connect(&m_timer2, &QTimer::timeout, this, &Tch_page::on_Timer2_timeout);

    // The opener's hand-over.
    const ModeLook look = modeLook(opening.mode);
    // A countdown text that is not a number reads as 0.
    m_countdown.remaining = opening.countdownText.toInt();
    m_countdown.switchSeconds = opening.switchSeconds;
    m_countdown.beeps = ctx.settings.beep == u"1"_s;
    m_countdownText->setText(opening.countdownText);
    m_questions->setText(opening.questions);
    m_startTime->setText(opening.startTime);
    m_numberInType->setText(u"1"_s);
    m_elapsedText->setText(m_elapsed.text());
    // A countdown of 0 seconds would move on every second: it does not run.
    if (opening.countdownOn && opening.switchSeconds > 0)
        m_timer1.start();
    if (look.elapsedOn)
        m_timer2.start();
    m_view->setAnswerPanelShown(look.answerPanelShown);
    m_view->setAnswersCovered(look.coverShown);
    m_showAnswerEnabled = look.showAnswerEnabled;
    if (!look.badge.isEmpty())
        m_badge->setPixmap(ui::Skin(ctx.services.files.shippedFolder()).pixmap(look.badge));

    // Showing: the type counts of tmp, the text size, the view on its first row.
    const std::array<int, 3> counts = m_session.typeCounts();
    for (size_t t = 0; t < 3; ++t)
        m_typeCounts[t]->setText(typeCountText(counts[t]));
    // A font size of 0 falls back to 12.
    m_view->setTextSize(opening.fontSize == 0 ? 12 : opening.fontSize);
    m_session.open(opening.viewQuery, opening.viewParams);
    // The saved unsure flags are read before the first question shows, so its toggle starts in the
    // saved state.
    m_unsure = store::unsureQuestions(*ctx.db, m_pageId);
    // The reviews of an ended page look at it; a practice's time is kept.
    m_timesKept = opening.mode == PracticeMode::Chapter || opening.mode == PracticeMode::SpecialSet;
    // A startRow of 0, or one at or past the row count, keeps the row the session opened on: a
    // start row of 5 on a 3-row page is ignored.
    if (opening.startRow > 0 && opening.startRow < m_session.rowCount())
        m_session.moveTo(opening.startRow);
    showQuestion();
}

// --- building ----------------------------------------------------------------

QWidget *Tch_page::buildQuestionArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(u"Panel3"_s);
    auto *outer = new QVBoxLayout(area);
    outer->setContentsMargins(0, 0, 0, 0);
    m_mainBox = ui::groupBox(u"GroupBox3"_s, QString(), area);
    outer->addWidget(m_mainBox);
    auto *layout = new QVBoxLayout(m_mainBox);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);

    // The hint, then the course and chapter of the question and the badge.
    QLabel *hint = ui::namedLabel(u"Label18"_s, u"提示: 请做完全部题目后,点击“退出练习”查看成绩、答案和解析。"_s, m_mainBox);
    hint->setProperty("role", u"muted"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *place = new QHBoxLayout;
    m_course = ui::namedLabel(u"DBText10"_s, QString(), m_mainBox);
    m_chapter = ui::namedLabel(u"DBText11"_s, QString(), m_mainBox);
    for (QLabel *text : {m_course, m_chapter}) {
        text->setMinimumWidth(40);
        place->addWidget(text);
        place->addSpacing(12);
    }
    place->addStretch(1);
    m_badge = ui::namedLabel(u"Image1"_s, QString(), m_mainBox);
    place->addWidget(m_badge);
    layout->addLayout(place);

    m_view = new ui::QuestionView(
        {.stem = {{u"GroupBox8"_s, u"  题 面  "_s}, {u"Label19"_s, u"【问　题】"_s}, u"DBtext15"_s, 70},
         .options = {{}, {u"Label20"_s, u"【请选择答案】"_s}, {u"da1"_s, u"db1"_s, u"dc1"_s, u"dd1"_s, u"de1"_s, u"df1"_s}, 59},
         .boxMargins = {14, 18, 14, 10},
         .answers = {u"dbtext16"_s, 90, {u"Label48"_s, u"【您的答案】"_s}, {u"Label35"_s, u"【您以前做过的答案】"_s},
                     u"DBText14"_s, {u"Panel1"_s, u"您的答案在结束练习后可以查看。"_s}, {14, 10, 14, 10}}},
        m_mainBox);
    layout->addWidget(m_view, 1);

    auto *heading = new QHBoxLayout;
    m_number = ui::namedLabel(u"Label39"_s, QString(), m_view);
    m_number->setFont(ui::sansFont(16, true));
    heading->addWidget(m_number);
    heading->addSpacing(16);
    heading->addWidget(ui::namedLabel(u"Label37"_s, u"【题目类型】"_s, m_view));
    m_typeName = ui::namedLabel(u"DBText8"_s, QString(), m_view);
    heading->addWidget(m_typeName);
    heading->addStretch(1);
    m_view->addHeading(heading);

    auto *buttons = new QHBoxLayout;
    // Each entry's member pointer receives its button, so showQuestion, move and the flag slots
    // reach the buttons through members; the table's order is their order on screen.
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        const char16_t *tip;
        void (Tch_page::*slot)();
        QToolButton *Tch_page::*member;
    } row[] = {{u"SpeedButton9", u"显示答案", u"显示本题答案和解析", &Tch_page::on_SpeedButton9_clicked, &Tch_page::m_showAnswer},
               {u"SpeedButton1", u"标记本题", u"标记本题以便复习", &Tch_page::on_SpeedButton1_clicked, &Tch_page::m_mark},
               {u"SpeedButton4", u"设为精华题目", u"把本题收入精华题目", &Tch_page::on_SpeedButton4_clicked, &Tch_page::m_star},
               {u"SpeedButton2", u"上一题", u"上一题 (←、P)", &Tch_page::on_SpeedButton2_clicked, &Tch_page::m_previous},
               {u"SpeedButton3", u"下一题", u"下一题 (→、N)", &Tch_page::on_SpeedButton3_clicked, &Tch_page::m_next},
               {u"SpeedButton10", u"选  题", u"从列表中选择题目", &Tch_page::on_SpeedButton10_clicked, &Tch_page::m_choose}};
    for (const auto &b : row) {
        QToolButton *tb = ui::makeButton(QString::fromUtf16(b.name), QString::fromUtf16(b.text), m_view, buttonSize);
        tb->setToolTip(QString::fromUtf16(b.tip));
        connect(tb, &QToolButton::clicked, this, b.slot);
        buttons->addWidget(tb);
        this->*b.member = tb;
    }
    // This stretch must stay last: the constructor inserts the unsure toggle just before it.
    buttons->addStretch(1);
    m_buttonRow = buttons;
    m_view->addRow(buttons);
    // It starts hidden; showQuestion sets it for each shown row.
    m_changed = ui::namedLabel(u"Label_changed"_s, QString::fromUtf16(store::changedNoteText), m_view);
    ui::setStyleRole(m_changed, "role", u"alert"_s);
    m_changed->hide();
    m_view->addExtra(m_changed);
    return area;
}

QWidget *Tch_page::buildSideBox()
{
    QGroupBox *box = ui::groupBox(u"GroupBox7"_s, u"功能区"_s, this);
    box->setFixedWidth(250);
    QGridLayout *form = ui::infoForm(box, {14, 22, 14, 14}, 9);
    const struct
    {
        const char16_t *caption;
        const char16_t *value;
        const char16_t *after;
        QLabel **member;
    } rows[] = {{u"练习课程:", u"DBText12", nullptr, &m_sideCourse},
                {u"练习章节:", u"DBText13", nullptr, &m_sideChapter},
                {u"本次题量共:", u"Label27", u"题 ", &m_questions},
                {u"单选题量为:", u"Label56", nullptr, &m_typeCounts[0]},
                {u"多选题量为:", u"Label57", nullptr, &m_typeCounts[1]},
                {u"判断题量为:", u"Label58", nullptr, &m_typeCounts[2]},
                {u"本题为:", u"Label41", nullptr, &m_type},
                {u"开始时间:", u"Label33", nullptr, &m_startTime},
                {u"本次用时:", u"Label43", nullptr, &m_elapsedText},
                {u"是否标记:", u"Label45", nullptr, &m_marked},
                {u"是否精华:", u"Label47", nullptr, &m_starred},
                {u"本题强制切换剩余:", u"Label24", nullptr, &m_countdownText}};
    int row = 0;
    for (const auto &r : rows) {
        // Each value label is stored through its member pointer before the layout is chosen, so
        // the branch below can test which member the row fills.
        QLabel *value = ui::infoValue(form, row, QString::fromUtf16(r.caption), QString::fromUtf16(r.value));
        *r.member = value;
        if (r.after) {
            auto *pair = new QHBoxLayout;
            pair->addWidget(value);
            pair->addWidget(new QLabel(QString::fromUtf16(r.after), box));
            pair->addStretch(1);
            form->addLayout(pair, row++, 1);
        } else if (r.member == &m_type) {
            // "本题为: 单选题 第 n 题"
            auto *pair = new QHBoxLayout;
            pair->addWidget(value);
            pair->addWidget(new QLabel(u"第"_s, box));
            // m_numberInType exists only once this row is built, so the constructor can set its
            // text only after buildSideBox has run.
            m_numberInType = ui::namedLabel(u"Label28"_s, QString(), box);
            pair->addWidget(m_numberInType);
            pair->addWidget(new QLabel(u"题"_s, box));
            pair->addStretch(1);
            form->addLayout(pair, row++, 1);
        } else {
            form->addWidget(value, row++, 1);
        }
    }
    m_countdownText->setFont(ui::sansFont(18, true));
    // The stretch row pushes the two buttons to the bottom of the box.
    form->setRowStretch(row++, 1);
    m_showAll = ui::makeButton(u"SpeedButton6"_s, showAll, box, buttonSize);
    connect(m_showAll, &QToolButton::clicked, this, &Tch_page::on_SpeedButton6_clicked);
    form->addWidget(m_showAll, row++, 0, 1, 2);
    m_end = ui::makeButton(u"SpeedButton5"_s, u"退出练习"_s, box, buttonSize);
    m_end->setToolTip(u"结束练习并查看成绩 (Ctrl+E)"_s);
    m_end->setMinimumHeight(42);
    connect(m_end, &QToolButton::clicked, this, &Tch_page::on_SpeedButton5_clicked);
    form->addWidget(m_end, row++, 0, 1, 2);
    form->setColumnStretch(1, 1);
    return box;
}

void Tch_page::buildChooser()
{
    m_chooser = ui::groupBox(u"gb99"_s, u" 选题 "_s, m_mainBox);
    m_chooser->resize(620, 420);
    ui::addShadow(m_chooser);
    auto *layout = new QVBoxLayout(m_chooser);
    layout->setContentsMargins(12, 8, 12, 12);
    m_list = new ui::QuestionList({u"DBMemo1"_s, u"SpeedButton11"_s, true}, m_chooser);
    m_list->backButton()->setMinimumSize(buttonSize);
    layout->addWidget(m_list);
    connect(m_list, &ui::QuestionList::chosen, this, [this](int row) {
        // Picking the shown row again does nothing; otherwise the time on the question being left
        // is written before the move, so it is charged to that question.
        if (row == m_session.current())
            return;
        writeTimes();
        m_shell.guard([&] {
            m_session.moveTo(row);
            showQuestion();
        });
    });
    // Closing the list goes through SpeedButton11's slot, which shuts it with m_next passed along.
    connect(m_list, &ui::QuestionList::closing, this, &Tch_page::on_SpeedButton11_clicked);
    ui::floatOver(m_chooser, m_mainBox);
}

// --- showing -------------------------------------------------------------------

void Tch_page::showQuestion()
{
    // m_shown keeps this snapshot for the chooser's stem and for the flag buttons, whose texts the
    // mark and star slots read back.
    m_shown = m_session.display();
    const bool empty = m_session.isEmpty();
    // An empty page leaves only the end button working.
    for (QToolButton *b : {m_mark, m_star, m_previous, m_next, m_choose, m_showAll})
        b->setEnabled(!empty);
    // Show answer needs a question and a mode that allows it.
    m_showAnswer->setEnabled(!empty && m_showAnswerEnabled);
    m_unsureBox->setEnabled(!empty);
    m_learner->showQuestion(empty ? QString() : m_session.field(m_session.current(), u"c_p_id"_s).toString(),
                            m_shown.question);
    if (empty) {
        m_number->setText(u"没有题目"_s);
        m_view->showNone(u"本次练习没有可以做的题目。请点击“退出练习”返回,重新设置题量后再开始练习。"_s);
        return;
    }
    m_number->setText(u"第%1题"_s.arg(m_shown.number));
    m_typeName->setText(m_shown.typeName);
    m_course->setText(m_shown.courseName);
    m_chapter->setText(m_shown.chapterName);
    m_sideCourse->setText(m_shown.courseName);
    m_sideChapter->setText(m_shown.chapterName);
    m_unsureBox->showFlag(m_unsure.contains(shownId()));
    // Only chapter and special-set practices time each question.
    if (m_timesKept)
        m_stopwatch.show(shownId(), m_shell.context().services.clock->now());
    // The boxes show the row's recorded ticks when another question comes
    // up; on the same question they keep what the learner ticked so far.
    const bool sameQuestion = m_shownRow == m_session.current();
    // sameQuestion is read before m_shownRow moves on, so a redraw after saving, which keeps the
    // row, leaves the learner's ticks in place.
    m_shownRow = m_session.current();
    m_view->showQuestion({m_shown.type, m_shown.question, m_shown.options, m_shown.optionShown,
                          m_shown.rightAnswer, m_shown.explanation, m_shown.lastAnswer, m_shown.firstAnswer});
    if (!sameQuestion)
        m_view->setTicks(m_shown.ticks);
    // An answer of this row given before a bank update changed the question.
    m_changed->setVisible(store::answeredBeforeChange(
        *m_shell.context().db, m_session.pageId(), m_session.field(m_session.current(), u"c_p_id"_s).toString()));

    ui::showFlag(m_marked, m_shown.marked, u"已标记"_s, u"未标记"_s);
    m_mark->setText(m_shown.marked ? u"已标记"_s : u"标记本题"_s);
    ui::showFlag(m_starred, m_shown.starred, u"精华类"_s, u"普通类"_s);
    m_star->setText(m_shown.starred ? u"已精华标记"_s : u"设为精华题目"_s);

    m_type->setText(m_shown.typeName);
    m_numberInType->setText(QString::number(m_shown.numberInType));
    // An open chooser follows the shown question's stem.
    if (m_list->isOpen())
        m_list->setStem(m_shown.question);
}

void Tch_page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The keyboard starts on the first option (or on 退出练习 when there is none).
    m_view->takeFocus(m_end);
}

// --- answering -----------------------------------------------------------------

bool Tch_page::check_answer()
{
    // The time on the question so far goes with its answer, in the answer's
    // one write; when that fails, it waits for the next.
    const QList<store::SpentTime> times = takeTimes();
    bool written = false;
    // The error belongs here even when the countdown or the main window
    // asked for the save.
    const bool saved = m_shell.guard(
        [&] {
            // The check writes the ticks, the unsure flag and the taken times together, then
            // redraws the same row.
            m_currentAnswer = m_session.check(m_view->ticks(), m_unsureBox->isChecked(), times);
            written = true;
            showQuestion();
        },
        this);
    // written stays false when the guarded work stops before reaching it, and the taken time goes
    // back to the stopwatch to be written with a later answer.
    if (!written)
        m_stopwatch.giveBack(times);
    return saved;
}

void Tch_page::move(int step)
{
    // An answer that was not saved stays ticked on its question, to try again.
    if (!check_answer())
        return;
    // The order matters when all answers are shown: SpeedButton6 also set this button to hide, so
    // this call hides the panel and resets the button, and the next line shows the panel again for
    // the next question.
    if (m_showAnswer->text() == hideAnswer)
        on_SpeedButton9_clicked();
    if (m_showAll->text() == hideAll)
        m_view->setAnswerPanelShown(true);
    platform::MessageBoxes &messages = *m_shell.context().services.messages;
    // At either end the learner is told and stays on the question.
    if (step > 0 && m_session.onLast()) {
        messages.inform(u"当前练习题是最后一题了...."_s, u"提示信息"_s);
    } else if (step < 0 && m_session.onFirst()) {
        messages.inform(u"当前练习题是第一题了...."_s, u"提示信息"_s);
    } else {
        m_shell.guard([&] {
            m_session.moveTo(m_session.current() + step);
            showQuestion();
        });
    }
    // The countdown restarts whether or not the question changed, so a blocked move at the end
    // also gives a full period again.
    m_countdown.restart();
    m_countdownText->setText(QString::number(m_countdown.remaining));
}

void Tch_page::on_SpeedButton3_clicked()
{
    move(+1);
}

void Tch_page::on_SpeedButton2_clicked()
{
    move(-1);
}

void Tch_page::on_SpeedButton9_clicked()
{
    const bool show = m_showAnswer->text() == showAnswer;
    m_view->setAnswerPanelShown(show);
    m_showAnswer->setText(show ? hideAnswer : showAnswer);
}

void Tch_page::on_SpeedButton6_clicked()
{
    const bool show = m_showAll->text() == showAll;
    m_showAnswer->setText(show ? hideAnswer : showAnswer);
    m_view->setAnswerPanelShown(show);
    m_showAll->setText(show ? hideAll : showAll);
}

// The button text tells the current state: while it reads 标记本题 the question is unmarked, so the
// click marks it, and the reverse.
void Tch_page::on_SpeedButton1_clicked()
{
    m_shell.guard([this] {
        m_session.setMarked(m_mark->text() == u"标记本题"_s);
        showQuestion();
    });
}

// Same rule as marking, read from the star button's text.
void Tch_page::on_SpeedButton4_clicked()
{
    m_shell.guard([this] {
        m_session.setStarred(m_star->text() == u"设为精华题目"_s);
        showQuestion();
    });
}

void Tch_page::fillChooser()
{
    QList<ui::QuestionListRow> rows;
    for (int row = 0; row < m_session.rowCount(); ++row)
        rows.append({store::typeName(m_session.field(row, u"p_type"_s).toString()),
                     m_session.field(row, u"p_do_yn"_s).toBool(), m_session.field(row, u"d_p_mask"_s).toBool()});
    // One list row per session row, with its type name, done flag and mark, and the current row
    // chosen.
    m_list->setRows(rows, m_session.current());
}

void Tch_page::on_SpeedButton10_clicked()
{
    // The answer is saved first so the list's done flags include it; the chooser opens whether
    // that save worked or not.
    check_answer();
    fillChooser();
    m_list->setStem(m_shown.question);
    m_list->open();
}

void Tch_page::on_SpeedButton11_clicked()
{
    m_list->shut(m_next);
}

// --- clocks --------------------------------------------------------------------

void Tch_page::on_Timer1_timeout()
{
    // Nothing moves on behind a message or question.
    if (m_shell.context().services.messages->isShowing())
        return;
    // tick is told whether the session is on its last row and is given the forward move as a
    // callback; its result decides the beep.
    const bool beep = m_countdown.tick(m_session.onLast(), [this] { on_SpeedButton3_clicked(); });
    m_countdownText->setText(QString::number(m_countdown.remaining));
    if (beep)
        QApplication::beep();
}

void Tch_page::on_Timer2_timeout()
{
    // While a message shows, the elapsed clock pauses too.
    if (m_shell.context().services.messages->isShowing())
        return;
    m_elapsed.tick();
    m_elapsedText->setText(m_elapsed.text());
}

// --- ending --------------------------------------------------------------------

void Tch_page::on_SpeedButton5_clicked()
{
    // The page is not scored without the answer on screen.
    if (!check_answer())
        return;
    // The running state is noted before stopping, so a refused or failed end restarts only the
    // timers that were running.
    const bool countdownRan = m_timer1.isActive();
    const bool elapsedRan = m_timer2.isActive();
    m_timer1.stop();
    m_timer2.stop();
    m_shell.guard([this] {
        // The window ends the page it was opened on, whatever was built since.
        shell::AppContext &ctx = m_shell.context();
        // The figures are read before the question and passed unchanged to both the summary and
        // practiceEnded.
        const store::Figures figures = store::pageFigures(*ctx.db, m_pageId);
        if (!ctx.services.messages->confirm(u"确定进行结束练习吗?"_s, u"提示信息"_s, this))
            return;
        writeTimes(true);
        store::writeSummary(*ctx.db, m_pageId, figures, m_elapsedText->text(), m_pageTitle);
        emit practiceEnded({m_pageId, m_pageTitle, m_sideCourse->text(), m_sideChapter->text(),
                            m_questions->text(), m_elapsedText->text(), m_startTime->text(), figures});
        // m_exitDone is set before close() so closeEvent skips its own question.
        m_exitDone = true;
        close();
    });
    // Not ended (No, or a failure): the practice goes on with its clocks.
    if (!m_exitDone) {
        if (countdownRan)
            m_timer1.start();
        if (elapsedRan)
            m_timer2.start();
    }
}

bool Tch_page::giveWay(bool save)
{
    // With save, the answer is saved without asking and true is returned even if that save failed;
    // otherwise close() may be refused by the learner in closeEvent, and its result is returned.
    if (save) {
        closeQuietly();
        return true;
    }
    return close();
}

void Tch_page::closeQuietly()
{
    check_answer();
    // The flag makes closeEvent skip its question and its own check_answer.
    m_quietClose = true;
    close();
}

void Tch_page::closeEvent(QCloseEvent *event)
{
    // Nothing is asked once ending has run or after a quiet close.
    if (!m_exitDone && !m_quietClose) {
        // No: the practice goes on. An answer on screen that cannot be saved
        // keeps the window open too, so that nothing is lost.
        if (!m_shell.context().services.messages->confirm(u"确定退出,并进行提交汇总成绩吗?"_s,
                                                          u"提示信息"_s, this) ||
            !check_answer()) {
            event->ignore();
            return;
        }
        // Ending asks its own question; the window closes whatever the answer.
        on_SpeedButton5_clicked();
    }
    // Whatever the path, the clocks stop and the last question's time is written before the window
    // is accepted.
    m_timer1.stop();
    m_timer2.stop();
    writeTimes(true);
    event->accept();
    ui::returnToOwner(this);
}

// --- exam day: confidence and time -------------------------------------------------

QString Tch_page::shownId() const
{
    // Empty on an empty page, which unsureToggled uses to do nothing.
    return m_session.isEmpty() ? QString() : m_session.field(m_session.current(), u"c_p_id"_s).toString();
}

void Tch_page::unsureToggled(bool unsure)
{
    const QString id = shownId();
    if (id.isEmpty())
        return;
    // The in-memory set changes first, so the shown flag follows the click even when the write
    // below fails.
    if (unsure)
        m_unsure.insert(id);
    else
        m_unsure.remove(id);
    // An answered question's flag is written at once; else with its answer.
    if (m_session.field(m_session.current(), u"p_do_yn"_s).toBool())
        m_shell.guard([&] { store::writeConfidence(*m_shell.context().db, m_pageId, id, unsure); }, this);
}

QList<store::SpentTime> Tch_page::takeTimes(bool stop)
{
    // Other modes keep no times, so nothing is written for them.
    if (!m_timesKept)
        return {};
    const QDateTime now = m_shell.context().services.clock->now();
    // stop ends the running interval at now before the times are taken, as done when the window
    // closes or the page ends.
    if (stop)
        m_stopwatch.stop(now);
    return m_stopwatch.take(now);
}

void Tch_page::writeTimes(bool stop)
{
    const QList<store::SpentTime> times = takeTimes(stop);
    // Nothing is written when no time has gathered.
    if (!times.isEmpty())
        m_shell.guard([&] { store::addQuestionTimes(*m_shell.context().db, m_pageId, times); }, this);
}

void Tch_page::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A question's time runs only while the learner can work on it.
    if (event->type() == QEvent::ActivationChange)
        m_stopwatch.setActive(isActiveWindow(), m_shell.context().services.clock->now());
}

} // namespace corvasse::practice

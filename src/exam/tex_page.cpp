#include "exam/tex_page.h"

#include "exam/calculator_dialog.h"
#include "exam/candidate_box.h"
#include "exam/exam_builder.h"
#include "exam/exam_controls.h"
#include "exam/exam_resume.h"
#include "exam/submit_list_dialog.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/time_review.h"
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
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

Tex_page::Tex_page(shell::ShellApi &shell, const ExamOpening &opening, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_shell(shell),
      m_session(*shell.context().db, shell.context().services.clock), m_pageTitle(opening.pageTitle), m_scoreText(opening.scoreText)
{
    setObjectName(u"Tex_page"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_pageTitle);
    setFont(ui::sansFont(13));
    resize(1019, 705);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The title band of the background picture.
    const ui::Skin skin(shell.context().services.files.shippedFolder());
    const QPixmap background = skin.pixmap(u"bg13.bmp"_s);
    auto *band = new ui::PictureBand(background.copy(0, 0, background.width(), 60), Qt::LeftEdge, this);
    band->setObjectName(u"Image1"_s);
    band->setFixedHeight(48);
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(18, 0, 18, 0);
    QLabel *title = ui::namedLabel(u"Label_title"_s, m_pageTitle, band);
    title->setFont(ui::sansFont(18, true));
    bandLayout->addWidget(title);
    if (opening.drawNumber > 0) {
        QLabel *number = ui::namedLabel(u"LabelDrawNumber"_s, drawNumberText(opening.drawNumber), band);
        number->setFont(ui::sansFont(14, true));
        bandLayout->addSpacing(24);
        bandLayout->addWidget(number);
    }
    bandLayout->addStretch(1);
    root->addWidget(band);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 10, 12, 6);
    body->setSpacing(12);
    body->addWidget(buildQuestionArea(), 1);
    m_side = new ExamInfoColumn(skin, this);
    body->addWidget(m_side);
    connect(m_side->candidate, &QToolButton::clicked, this, &Tex_page::on_SpeedButton2_clicked);
    connect(m_side->submit, &QToolButton::clicked, this, &Tex_page::on_Button1_clicked);
    connect(m_side->cancel, &QToolButton::clicked, this, &Tex_page::on_Button7_clicked);
    root->addLayout(body, 1);
    QLabel *advice = ui::namedLabel(u"Label5"_s, u"建议您全部做完后点击\"交卷\"后再查看相应得分，答案，解析等信息"_s, this);
    advice->setProperty("role", u"muted"_s);
    advice->setContentsMargins(16, 0, 16, 8);
    root->addWidget(advice);
    buildQuestionList(skin);
    // 没把握, with its key U while the question list is closed.
    m_unsureBox = new ui::UnsureToggle(this, [this] { return !m_list->isOpen(); }, m_view);
    m_view->addExtra(m_unsureBox);
    connect(m_unsureBox, &ui::UnsureToggle::toggledByLearner, this, &Tex_page::unsureToggled);
    m_candidate = new CandidateBox(skin, this);
    connect(m_candidate->closeButton(), &QToolButton::clicked, this, &Tex_page::on_Button8_clicked);
    ui::floatOver(m_candidate, this);
    // The keys of the practice window; Ctrl+E hands the paper in, asking
    // twice as 交卷 does; Escape leaves the question list or the candidate box.
    const auto leaveCandidate = [this] {
        if (m_candidate->isVisible())
            on_Button8_clicked();
    };
    m_view->addKeys(this, m_list, {[this] { on_Button6_clicked(); }, [this] { on_Button4_clicked(); },
                                   [this] { on_Button1_clicked(); }, leaveCandidate});

    ui::secondTimer(m_timer1, u"Timer1"_s, this);
    connect(&m_timer1, &QTimer::timeout, this, &Tex_page::on_Timer1_timeout);
    ui::secondTimer(m_timer2, u"Timer2"_s, this);
    connect(&m_timer2, &QTimer::timeout, this, &Tex_page::on_Timer2_timeout);

    // The opener's hand-over.
    m_countdown.minutesLeft = opening.minutes;
    m_countdown.minuteTicks = opening.minuteTicks;
    m_elapsed.hours = opening.elapsedSeconds / 3600;
    m_elapsed.minutes = opening.elapsedSeconds / 60 % 60;
    m_elapsed.seconds = opening.elapsedSeconds % 60;
    m_resumable = opening.resumable;
    // The learner's notes and reports belong to the reviews that show his
    // answers, not to a running exam (nor to a retake).
    if (!m_resumable && !opening.answersCovered) {
        const shell::AppContext &ctx = shell.context();
        m_learner = new ui::LearnerTools(
            m_view, this,
            {ctx.db.get(), ctx.services.messages, ctx.services.clock,
             [this](const std::function<void()> &handler) { return m_shell.guard(handler, this); },
             ctx.settings.update_before_time});
    }
    m_timed = opening.timed;
    m_fontSize = opening.fontSize;
    m_side->startTime->setText(opening.startTime);
    m_side->remaining->setText(m_countdown.text());
    m_side->elapsed->setText(m_elapsed.text());
    m_view->setTextSize(opening.fontSize > 0 ? opening.fontSize : 12);
    m_session.open(opening.pageId, opening.rowCondition);
    m_unsure = store::unsureQuestions(*shell.context().db, opening.pageId);
    // The whole time of the exam, as the opener granted it (a continued
    // exam: what was left and what was taken), shared out for the pace.
    m_totalSeconds = secondsLeft(opening.minutes, opening.minuteTicks) + opening.elapsedSeconds;
    m_warnings = TimeWarnings(secondsLeft(opening.minutes, opening.minuteTicks));
    // A review uncovers the learner's answers and may show the right ones.
    if (!opening.badge.isEmpty())
        m_badge->setPixmap(skin.pixmap(opening.badge));
    m_view->setAnswersCovered(opening.answersCovered);
    // A review shows the time each question took, and the time review.
    if (!opening.answersCovered) {
        m_reviewTimes = store::questionTimes(*shell.context().db, opening.pageId);
        m_questionTime = ui::namedLabel(u"LabelQuestionTime"_s, QString(), m_view);
        m_view->addExtra(m_questionTime);
        QToolButton *review = ui::makeButton(u"ButtonTimeReview"_s, u"用时分析"_s, m_view, {88, 30});
        review->setToolTip(u"各题用时、错题用时和各题型平均用时"_s);
        connect(review, &QToolButton::clicked, this, &Tex_page::showTimeReview);
        m_view->addExtra(review);
    }
    m_choice->setEnabled(opening.choiceEnabled);
    (opening.answerPanelShown ? m_showAnswer : m_hideAnswer)->setChecked(true);
    m_view->setAnswerPanelShown(opening.answerPanelShown);
    // The first question shows its recorded answer as every other one does
    // (a continued page or a review; a new page has none yet).
    showQuestion();
    if (m_shown.done)
        m_view->setTicks(m_shown.ticks);
    showPace();
    recordClock();
    if (opening.timed)
        m_timer1.start();
    m_timer2.start();
}

Tex_page::~Tex_page() = default;

// --- building ----------------------------------------------------------------

QWidget *Tex_page::buildQuestionArea()
{
    m_main = new QWidget(this);
    m_main->setObjectName(u"Panel3"_s);
    auto *layout = new QVBoxLayout(m_main);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *heading = new QHBoxLayout;
    m_type = ui::namedLabel(u"Label1"_s, QString(), m_main);
    m_type->setFont(ui::sansFont(17, true));
    heading->addWidget(m_type);
    heading->addSpacing(16);
    m_progress = ui::namedLabel(u"Label3"_s, QString(), m_main);
    heading->addWidget(m_progress);
    heading->addStretch(1);
    m_badge = ui::namedLabel(u"Image3"_s, QString(), m_main);
    heading->addWidget(m_badge);
    layout->addLayout(heading);

    m_view = new ui::QuestionView(
        {.stem = {{u"Panel6"_s, u"题干:"_s}, {}, u"DBMemo1"_s, 64},
         .options = {{u"Label4"_s, u"备选答案"_s}, {}, {u"cb2"_s, u"cb3"_s, u"cb4"_s, u"cb5"_s, u"cb6"_s, u"cb7"_s}, 31},
         .boxMargins = {12, 16, 12, 8},
         .answers = {u"DBMemo2"_s, 80, {u"Label23"_s, u"【您的答案】"_s}, {}, {}, {u"Panel2"_s, u"您的答案在交卷后可以查看。"_s}, {14, 8, 14, 8}}},
        m_main);
    layout->addWidget(m_view, 1);
    m_changed = ui::namedLabel(u"Label_changed"_s, QString::fromUtf16(store::changedNoteText), m_view);
    ui::setStyleRole(m_changed, "role", u"alert"_s);
    m_changed->hide();
    m_view->addExtra(m_changed);

    auto *bar = new ExamButtonBar(m_main);
    m_choice = bar->choice;
    m_hideAnswer = bar->hideAnswer;
    m_showAnswer = bar->showAnswer;
    m_next = bar->next;
    connect(m_hideAnswer, &QRadioButton::clicked, this, &Tex_page::on_RadioButton1_clicked);
    connect(m_showAnswer, &QRadioButton::clicked, this, &Tex_page::on_RadioButton2_clicked);
    const std::pair<QToolButton *, void (Tex_page::*)()> actions[] = {
        {bar->mark, &Tex_page::on_Button2_clicked},     {bar->calculator, &Tex_page::on_Button3_clicked},
        {bar->previous, &Tex_page::on_Button4_clicked}, {bar->choose, &Tex_page::on_Button5_clicked},
        {bar->next, &Tex_page::on_Button6_clicked}};
    for (const auto &[button, slot] : actions)
        connect(button, &QToolButton::clicked, this, slot);
    layout->addWidget(bar);
    return m_main;
}

void Tex_page::buildQuestionList(const ui::Skin &skin)
{
    // A floating box without a title row: its picture heads it.
    m_listBox = new QFrame(this);
    m_listBox->setObjectName(u"Panel4"_s);
    m_listBox->setAccessibleName(u"选题"_s);
    m_listBox->resize(649, 460);
    ui::addShadow(m_listBox);
    auto *column = new QVBoxLayout(m_listBox);
    column->setContentsMargins(2, 2, 2, 12);
    auto *picture = new ui::PictureBand(skin.pixmap(u"choice.bmp"_s), Qt::RightEdge, m_listBox);
    picture->setObjectName(u"Image4"_s);
    picture->setFixedHeight(44);
    column->addWidget(picture);
    m_list = new ui::QuestionList(
        {u"DBMemo3"_s, u"SpeedButton1"_s, false, ui::QuestionListNames::Arrangement::Beside}, m_listBox);
    m_list->backButton()->setMinimumSize(88, 36); // as the window's buttons
    column->addWidget(m_list, 1);
    // Choosing a row goes to that question as 上一题 and 下一题 do: the
    // shown question's answer is saved first, the reached one's restored.
    connect(m_list, &ui::QuestionList::chosen, this, [this](int row) {
        if (row != m_session.current())
            goTo(row);
    });
    connect(m_list, &ui::QuestionList::closing, this, &Tex_page::on_SpeedButton1_clicked);
    ui::floatOver(m_listBox, this);
}

// --- showing -------------------------------------------------------------------

void Tex_page::showQuestion()
{
    m_shown = m_session.question();
    if (m_session.isEmpty()) {
        m_type->setText(u"没有题目"_s);
        m_view->showNone(u"本次考试没有题目。"_s);
    } else {
        m_type->setText(m_shown.typeName);
        m_view->showQuestion({m_shown.type, m_shown.stem, m_shown.options, m_shown.optionShown,
                              m_shown.rightAnswer, m_shown.explanation, m_shown.learnerAnswer, {}});
    }
    if (m_learner)
        m_learner->showQuestion(m_shown.id, m_shown.stem);
    // An answer given before a bank update changed the question.
    m_changed->setVisible(!m_session.isEmpty() &&
                          store::answeredBeforeChange(*m_shell.context().db, m_session.pageId(), m_shown.id));
    m_progress->setText(progressText(m_session.rowCount(), m_scoreText, m_session.current() + 1));
    ui::showFlag(m_side->marked, m_shown.marked, u"已标记"_s, u"未标记"_s);
    m_unsureBox->showFlag(m_unsure.contains(m_shown.id));
    if (m_questionTime)
        m_questionTime->setText(u"本题用时 %1"_s.arg(store::durationText(m_reviewTimes.value(m_shown.id).ms)));
    m_unsureBox->setEnabled(!m_session.isEmpty());
    // The time of a running exam's questions (a review's is not counted).
    if (m_resumable && !m_session.isEmpty())
        m_stopwatch.show(m_shown.id, m_shell.context().services.clock->now());
    m_side->course->setText(m_shown.courseName);
    m_side->paper->setText(m_shown.paperName);
    m_list->setStem(m_shown.stem);
}

void Tex_page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_view->takeFocus(m_side->cancel);
}

// --- answering -----------------------------------------------------------------

bool Tex_page::check_answer()
{
    // The time on the question so far goes with its answer, in the answer's
    // one write; when that fails, it waits for the next.
    const QList<store::SpentTime> times = takeTimes();
    // The error belongs here even when the main window asked for the save.
    const bool saved =
        m_shell.guard([&] { m_session.check(m_view->ticks(), m_unsureBox->isChecked(), times); }, this);
    if (!saved)
        m_stopwatch.giveBack(times);
    return saved;
}

void Tex_page::goTo(int row)
{
    // An answer that was not saved stays ticked on its question, to try again.
    if (!check_answer())
        return;
    recordClock();
    if (!m_hideAnswer->isChecked()) {
        m_hideAnswer->setChecked(true);
        on_RadioButton1_clicked();
    }
    m_session.moveTo(row);
    showQuestion();
    // The reached question's boxes as recorded (empty when not answered).
    m_view->setTicks(m_shown.done ? m_shown.ticks : store::Ticks{});
    if (m_list->isOpen())
        fillQuestionList();
    showPace();
}

void Tex_page::on_Button6_clicked()
{
    goTo(qMin(m_session.current() + 1, m_session.rowCount() - 1));
}

void Tex_page::on_Button4_clicked()
{
    goTo(qMax(m_session.current() - 1, 0));
}

void Tex_page::on_Button2_clicked()
{
    m_shell.guard([this] {
        m_session.mark();
        showQuestion();
    });
}

void Tex_page::on_Button3_clicked()
{
    if (!m_calculator) {
        m_calculator = new CalculatorDialog(this);
        m_calculator->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_calculator->show();
    m_calculator->raise();
    m_calculator->activateWindow();
}

void Tex_page::on_RadioButton1_clicked()
{
    m_view->setAnswerPanelShown(false);
}

void Tex_page::on_RadioButton2_clicked()
{
    m_view->setAnswerPanelShown(true);
}

// --- the question list and the candidate box ---------------------------------------

void Tex_page::fillQuestionList()
{
    QList<ui::QuestionListRow> rows;
    for (int row = 0; row < m_session.rowCount(); ++row) {
        const ExamQuestion q = m_session.question(row);
        rows.append({QString(), q.done, q.marked});
    }
    m_list->setRows(rows, m_session.current());
}

void Tex_page::on_Button5_clicked()
{
    fillQuestionList();
    m_list->open();
}

void Tex_page::on_SpeedButton1_clicked()
{
    m_list->shut(m_next);
}

void Tex_page::on_SpeedButton2_clicked()
{
    ui::showCentred(m_candidate);
    m_candidate->setFocus();
}

void Tex_page::on_Button8_clicked()
{
    m_candidate->hide();
}

// --- clocks and submission ---------------------------------------------------------

bool Tex_page::clocksHeld() const
{
    // Nothing moves behind a message or question, nor while a submission runs.
    return m_submitting || m_shell.context().services.messages->isShowing();
}

void Tex_page::on_Timer2_timeout()
{
    if (clocksHeld())
        return;
    m_elapsed.tick();
    m_side->elapsed->setText(m_elapsed.text());
    // The clock is kept every half minute, so that a crash loses little time.
    if (m_elapsed.seconds % 30 == 0) {
        recordClock();
        writeTimes();
    }
}

void Tex_page::recordClock()
{
    // A scored page has no clock any more.
    if (!m_resumable || m_ending == Ending::Submitted)
        return;
    ExamClock clock;
    clock.pageId = m_session.pageId();
    clock.pageTitle = m_pageTitle;
    clock.startTime = m_side->startTime->text();
    clock.scoreText = m_scoreText;
    clock.minutesLeft = m_countdown.minutesLeft;
    clock.minuteTicks = m_countdown.minuteTicks;
    clock.elapsedSeconds = (m_elapsed.hours * 60 + m_elapsed.minutes) * 60 + m_elapsed.seconds;
    clock.timed = m_timed;
    clock.fontSize = m_fontSize;
    m_shell.guard([&] { recordExamClock(*m_shell.context().db, clock); }, this);
}

void Tex_page::on_Timer1_timeout()
{
    if (clocksHeld())
        return;
    const bool over = m_countdown.tick();
    m_side->remaining->setText(m_countdown.text());
    if (!over) {
        warnOfTime();
        showPace();
        return;
    }
    m_submitting = true;
    stopClocks();
    m_shell.context().services.messages->inform(QString::fromUtf16(forcedText), u"提示信息"_s, this);
    // Only what was saved is scored: an answer that could not be saved stays
    // ticked, and the learner may try 交卷 once the fault is mended.
    if (!check_answer() || !submit(true)) {
        m_submitting = false;
        restartClocks(false, true);
    }
}

void Tex_page::on_Button1_clicked()
{
    if (m_submitting)
        return;
    // Only what was saved is scored: an answer that could not be saved stays
    // ticked on its question, and the exam goes on.
    if (!check_answer())
        return;
    m_submitting = true;
    const bool countdownRan = m_timer1.isActive();
    const bool elapsedRan = m_timer2.isActive();
    stopClocks();
    platform::MessageBoxes &messages = *m_shell.context().services.messages;
    int unanswered = 0;
    int jumpTo = -1;
    const bool counted = m_shell.guard([&] { unanswered = m_session.unansweredCount(); });
    if (counted && reviewPending(jumpTo) && messages.confirm(submitQuestion(unanswered), u"提示信息"_s) &&
        messages.confirm(QString::fromUtf16(submitAgainText), u"提示信息"_s) && submit(false))
        return;
    // Declined (or not scored): the exam goes on as if 交卷 had not been pressed,
    // on the question of the list the learner chose, if any.
    m_submitting = false;
    restartClocks(countdownRan, elapsedRan);
    if (jumpTo >= 0) {
        goTo(jumpTo);
        m_view->takeFocus(m_side->cancel);
    }
}

bool Tex_page::reviewPending(int &jumpTo)
{
    QList<std::pair<bool, bool>> flags;
    for (int row = 0; row < m_session.rowCount(); ++row) {
        const ExamQuestion q = m_session.question(row);
        flags.append({q.done, q.marked});
    }
    const QList<PendingQuestion> pending = pendingQuestions(flags);
    if (pending.isEmpty())
        return true;
    SubmitListDialog dialog(pending, this);
    const int result = m_shell.context().services.messages->exec(dialog);
    if (result != SubmitListDialog::backResult && result < SubmitListDialog::jumpResult(0))
        return true; // 继续交卷, or closed: the confirmations ask
    const qsizetype index = SubmitListDialog::jumpIndex(result);
    if (index >= 0 && index < pending.size())
        jumpTo = pending[index].row;
    return false;
}

void Tex_page::unsureToggled(bool unsure)
{
    if (m_session.isEmpty())
        return;
    if (unsure)
        m_unsure.insert(m_shown.id);
    else
        m_unsure.remove(m_shown.id);
    // An answered question's flag is written at once; else with its answer.
    if (m_shown.done)
        m_shell.guard([&] { store::writeConfidence(*m_shell.context().db, m_session.pageId(), m_shown.id, unsure); },
                      this);
}

QList<store::SpentTime> Tex_page::takeTimes(bool stop)
{
    if (!m_resumable)
        return {};
    const QDateTime now = m_shell.context().services.clock->now();
    if (stop)
        m_stopwatch.stop(now);
    return m_stopwatch.take(now);
}

void Tex_page::writeTimes(bool stop)
{
    const QList<store::SpentTime> times = takeTimes(stop);
    if (!times.isEmpty())
        m_shell.guard([&] { store::addQuestionTimes(*m_shell.context().db, m_session.pageId(), times); }, this);
}

void Tex_page::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A question's time runs only while the learner can work on it.
    if (event->type() == QEvent::ActivationChange)
        m_stopwatch.setActive(isActiveWindow(), m_shell.context().services.clock->now());
}

void Tex_page::showPace()
{
    if (!m_timed) {
        m_side->pace->setText(u"不计时"_s);
        return;
    }
    const int left = secondsLeft(m_countdown.minutesLeft, m_countdown.minuteTicks);
    m_side->pace->setText(paceText(m_totalSeconds, m_totalSeconds - left, m_session.pointsDone(),
                                   m_session.fullPoints()));
}

void Tex_page::showTimeReview()
{
    m_shell.guard([this] {
        const platform::Database &db = *m_shell.context().db;
        const std::optional<ExamPlan> plan = examPlan(db, m_session.pageId());
        const store::TimeReview review =
            store::reviewTimes(store::pageQuestionTimes(db, m_session.pageId()), plan ? plan->totalSeconds * 1000LL : 0);
        m_shell.context().services.messages->inform(store::timeReviewLines(review).join(u'\n'), u"用时分析"_s, this);
    });
}

void Tex_page::warnOfTime()
{
    const std::optional<int> due = m_warnings.reached(secondsLeft(m_countdown.minutesLeft, m_countdown.minuteTicks));
    if (!due)
        return;
    ui::announce(m_side->warning, warningText(*due));
    if (m_shell.context().settings.beep == u"1"_s)
        QApplication::beep();
}

void Tex_page::stopClocks()
{
    m_timer1.stop();
    m_timer2.stop();
}

void Tex_page::restartClocks(bool countdownRan, bool elapsedRan)
{
    if (m_ending != Ending::None)
        return; // the window has ended meanwhile
    if (countdownRan)
        m_timer1.start();
    if (elapsedRan)
        m_timer2.start();
}

bool Tex_page::submit(bool forced)
{
    // The question on screen has its time before the page is scored.
    writeTimes();
    ExamResult result;
    const bool scored = m_shell.guard([&] {
        result.figures = submitPage(*m_shell.context().db, m_session.pageId(),
                                    m_side->elapsed->text(), m_pageTitle);
    });
    if (!scored)
        return false; // nothing was written; the window stays open
    result.pageId = m_session.pageId();
    result.pageTitle = m_pageTitle;
    result.forced = forced;
    result.random = m_pageTitle.contains(u"随机考试"_s);
    result.courseName = m_shown.courseName;
    result.paperName = m_shown.paperName;
    result.questions = result.figures.done + result.figures.notDone; // the whole page
    result.elapsed = m_side->elapsed->text();
    result.startTime = m_side->startTime->text();
    m_ending = Ending::Submitted;
    emit submitted(result);
    close();
    return true;
}

void Tex_page::on_Button7_clicked()
{
    if (confirmLeaving() && leavePage())
        close();
}

bool Tex_page::confirmLeaving()
{
    // A review loses nothing by closing; a running exam is not offered again.
    return !m_resumable ||
           m_shell.context().services.messages->confirm(QString::fromUtf16(leaveExamText), u"提示信息"_s);
}

bool Tex_page::leavePage()
{
    // The answer on screen is kept first; when it cannot be, the window stays.
    if (!check_answer())
        return false;
    if (m_resumable && !m_shell.guard([this] { leaveExamPage(*m_shell.context().db, m_session.pageId()); }))
        return false;
    m_ending = Ending::Left;
    return true;
}

bool Tex_page::keepForLater(bool always)
{
    if (!check_answer() && !always)
        return false;
    recordClock();
    m_ending = Ending::Kept;
    close();
    return true;
}

void Tex_page::closeEvent(QCloseEvent *event)
{
    // Closed from the desktop (the title bar, Alt+F4): the road of 取消.
    if (m_ending == Ending::None && !(confirmLeaving() && leavePage())) {
        event->ignore();
        return;
    }
    stopClocks();
    writeTimes(true);
    if (m_calculator)
        m_calculator->close();
    event->accept();
    ui::returnToOwner(this);
}

} // namespace corvasse::exam

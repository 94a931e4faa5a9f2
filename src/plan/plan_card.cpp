#include "plan/plan_card.h"

#include "plan/mastery.h"
#include "plan/study_plan.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "shell/app_context.h"
#include "shell/settings.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::plan {

PlanCard::PlanCard(shell::ShellApi &shell, QWidget *parent) : QFrame(parent), m_shell(shell)
{
    setObjectName(u"planCard"_s);
    ui::fillBackground(this, ui::palette::white);
    // Edged in the look's border colour, which the high-contrast look makes
    // white: the style's own frame is shaded from the card's colour, and on
    // that look's black it vanished. A role of the card's own, so that its
    // labels keep their text colour.
    QPalette edged = palette();
    edged.setColor(QPalette::Mid, ui::palette::border);
    setPalette(edged);
    setForegroundRole(QPalette::Mid);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(6);
    m_title = ui::namedLabel(u"cardTitle"_s, u"今日学习"_s, this);
    // A heading by its colour: a bold face would be one more Chinese face
    // to load at start (milliseconds, and megabytes kept).
    m_title->setFont(ui::sansFont(16));
    ui::setTextColour(m_title, ui::palette::frame);
    layout->addWidget(m_title);
    m_text = ui::namedLabel(u"cardText"_s, QString(), this);
    m_text->setWordWrap(true);
    layout->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    m_new = ui::makeButton(u"cardNew"_s, u"新题"_s, this);
    m_review = ui::makeButton(u"cardReview"_s, u"复习"_s, this);
    m_exam = ui::makeButton(u"cardExam"_s, u"模拟考试"_s, this);
    m_plan = ui::makeButton(u"cardPlan"_s, u"学习计划"_s, this);
    for (QToolButton *b : {m_new, m_review, m_exam, m_plan}) {
        // Their frames take their shade from the card's white, given to each:
        // a style sheet stops palettes reaching children.
        b->setPalette(palette());
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_new, &QToolButton::clicked, this, [this] { emit newQuestionsAsked(m_course, m_newCount); });
    connect(m_review, &QToolButton::clicked, this, [this] { emit reviewAsked(m_course); });
    connect(m_plan, &QToolButton::clicked, this, &PlanCard::planAsked);
    connect(m_exam, &QToolButton::clicked, this, [this] {
        // The mock exam is the exam section's: its navigation button opens it.
        if (auto *examButton = m_shell.mainWindow()->findChild<QAbstractButton *>(u"SpeedButton4"_s))
            examButton->click();
    });
}

void PlanCard::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_shell.context().db)
        m_shell.guard([this] { refresh(); });
}

void PlanCard::refresh()
{
    shell::AppContext &ctx = m_shell.context();
    const platform::Database &db = *ctx.db;
    const QDate today = ctx.services.clock->now().date();
    m_course = planCourse(db, today);
    m_new->hide();
    m_review->hide();
    m_exam->hide();
    if (m_course.isEmpty()) {
        m_text->setText(u"题库中还没有课程。"_s);
        return;
    }
    const PlanInput input = planInput(db, m_course, today, shell::examMinutes(ctx.settings.e_time_total).value_or(120));
    const QString courseName = db.scalar(u"select m_name from ma_id where m_id=?"_s, {m_course}).toString();
    m_title->setText(u"今日学习 · "_s + courseName);
    if (input.seen == 0 && !input.goal.examDay.isValid()) {
        m_text->setText(u"还没有做题记录。点「新题」开始第一次练习,或在「学习计划」中设置考试日期,"
                        u"这里就会列出每天的任务。"_s);
        m_newCount = 20;
        m_new->setText(u"新题 20 题"_s);
        m_new->show();
        return;
    }
    const Plan plan = makePlan(input);
    QStringList lines;
    if (plan.status == Plan::Status::Planned) {
        m_newCount = plan.todayNew;
        lines << u"距离考试 %1 天,%2。"_s.arg(plan.daysLeft).arg(paceText(plan.behind));
        QString tasks = u"今天: 新题 %1 题,复习 %2 题"_s.arg(plan.todayNew).arg(plan.todayReviews);
        if (plan.todayMock)
            tasks += u",模拟考试 1 场"_s;
        lines << tasks + u'。';
    } else {
        m_newCount = 20;
        lines << QString::fromUtf16(plan.status == Plan::Status::Past ? pastExamDateText : noExamDateText);
        lines << u"今天到期复习 %1 题。"_s.arg(input.dueToday);
    }
    m_text->setText(lines.join(u'\n'));
    if (m_newCount > 0) {
        m_new->setText(u"新题 %1 题"_s.arg(m_newCount));
        m_new->show();
    }
    if (input.dueToday > 0) {
        m_review->setText(u"复习 %1 题"_s.arg(input.dueToday));
        m_review->show();
    }
    m_exam->setVisible(plan.todayMock);
}

} // namespace corvasse::plan

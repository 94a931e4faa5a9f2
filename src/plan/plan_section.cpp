/*
 * Builds the study-plan section the shell manages: a section that makes its PlanPanel only when
 * first needed, places it with the shell, and a welcome card whose requests (new questions,
 * today's review, the plan) all reach that one panel. The card is held through a QPointer; when
 * the panel is made while a card exists, the panel's practiceEnded refreshes that card. release
 * and holdsWork answer for a panel not yet made without making one.
 */
#include "plan/plan_section.h"

#include "plan/plan_card.h"
#include "plan/plan_panel.h"
#include "shell/shell_api.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvasse::plan {

namespace {

class PlanSection final : public shell::Section
{
public:
    explicit PlanSection(shell::ShellApi &shell) : m_shell(shell) {}

    QString button() const override { return u"SpeedButton10"_s; }
    QWidget *panel() const override { return m_panel; }
    void open() override
    {
        PlanPanel &p = made();
        m_shell.showPanel(&p, button());
        p.open();
    }
    // With no panel made there is nothing to give up, so the release always succeeds.
    bool release(Release how) override { return !m_panel || m_panel->release(how); }
    bool holdsWork() const override { return m_panel && m_panel->holdsWork(); }

    QWidget *welcomeCard(QWidget *parent) override
    {
        auto *card = new PlanCard(m_shell, parent);
        QObject::connect(card, &PlanCard::newQuestionsAsked, card, [this](const QString &course, int count) {
            // Runs inside m_shell.guard and makes the panel if needed, so a practice can start
            // from the welcome card before the plan was ever opened.
            m_shell.guard([&] { made().startNewQuestions(course, count); });
        });
        QObject::connect(card, &PlanCard::reviewAsked, card, [this](const QString &course) {
            m_shell.guard([&] { made().startDueReview(course); });
        });
        QObject::connect(card, &PlanCard::planAsked, card, [this] { m_shell.guard([this] { open(); }); });
        m_card = card;
        return card;
    }

private:
    PlanPanel &made()
    {
        if (!m_panel) {
            m_panel = new PlanPanel(m_shell);
            m_shell.addPanel(m_panel);
            // The hookup happens once, when the panel is made, and only to the card present at
            // that moment.
            if (m_card) {
                QObject::connect(m_panel, &PlanPanel::practiceEnded, m_card, [this] {
                    m_shell.guard([this] { m_card->refresh(); });
                });
            }
        }
        return *m_panel;
    }

    shell::ShellApi &m_shell;
    PlanPanel *m_panel = nullptr; // owned by the main window once placed there
    // QPointer turns null when the welcome panel deletes the card, so the check in made() sees it
    // gone.
    QPointer<PlanCard> m_card; // owned by the welcome panel
};

} // namespace

std::unique_ptr<shell::Section> makePlanSection(shell::ShellApi &shell)
{
    return std::make_unique<PlanSection>(shell);
}

} // namespace corvasse::plan

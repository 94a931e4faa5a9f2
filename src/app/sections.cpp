// The sections of the main window, one line each. A subsystem joins the
// program with its folder and its line here. The sections with a panel are
// made when first opened, so the main window shows without waiting for them.
// The buttons sections add to the help centre come in the order listed here.

#include "content/course_section.h"
#include "content/demo_section.h"
#include "content/guide_section.h"
#include "content/qa_section.h"
#include "content/transfer_section.h"
#include "exam/exam_section.h"
#include "online/online_section.h"
#include "plan/plan_section.h"
#include "practice/practice_section.h"
#include "records/records_section.h"
#include "safety/safety_section.h"
#include "shell/comfort_section.h"
#include "shell/lazy_section.h"
#include "shell/section.h"
#include "users/users_section.h"


namespace corvasse::shell {

Sections composeSections(ShellApi &shell)
{
    const auto later = [&shell](const char16_t *button, auto make, LazySection::Needed atStart = {}) {
        return std::make_unique<LazySection>(shell, QString::fromUtf16(button),
                                             [&shell, make] { return make(shell); }, std::move(atStart));
    };
    Sections sections;
    sections.push_back(users::makeUsersSection(shell));
    sections.push_back(later(u"SpeedButton2", content::makeDemoSection));
    sections.push_back(later(u"SpeedButton3", practice::makePracticeSection));
    sections.push_back(content::makeQaSection(shell));
    // An exam a crash interrupted is offered once the window shows.
    sections.push_back(
        later(u"SpeedButton4", exam::makeExamSection, [&shell] { return exam::hasExamToResume(shell); }));
    sections.push_back(later(u"SpeedButton9", records::makeRecordsSection));
    // Made at start for its card on the welcome panel; its panel waits for the button.
    sections.push_back(plan::makePlanSection(shell));
    sections.push_back(later(u"SpeedButton6", content::makeGuideSection));
    sections.push_back(later(u"SpeedButton5", content::makeCourseSection));
    sections.push_back(later(u"SpeedButton7", content::makeHelpSection));
    sections.push_back(online::makeOnlineSection(shell));
    sections.push_back(safety::makeSafetySection(shell));
    sections.push_back(content::makeTransferSection(shell));
    sections.push_back(shell::makeComfortSection(shell));
    return sections;
}

} // namespace corvasse::shell

// The sections of the main window, one line each. A subsystem joins the
// program with its folder and its line here.

#include "content/course_section.h"
#include "content/demo_section.h"
#include "content/guide_section.h"
#include "content/qa_section.h"
#include "exam/exam_section.h"
#include "online/online_section.h"
#include "practice/practice_section.h"
#include "records/records_section.h"
#include "safety/safety_section.h"
#include "shell/section.h"
#include "users/users_section.h"


namespace corvasse::shell {

Sections composeSections(ShellApi &shell)
{
    Sections sections;
    sections.push_back(users::makeUsersSection(shell));
    sections.push_back(content::makeDemoSection(shell));
    sections.push_back(practice::makePracticeSection(shell));
    sections.push_back(content::makeQaSection(shell));
    sections.push_back(exam::makeExamSection(shell));
    sections.push_back(records::makeRecordsSection(shell));
    sections.push_back(content::makeGuideSection(shell));
    sections.push_back(content::makeCourseSection(shell));
    sections.push_back(content::makeHelpSection(shell));
    sections.push_back(online::makeOnlineSection(shell));
    sections.push_back(safety::makeSafetySection(shell));
    return sections;
}

} // namespace corvasse::shell

// The sections of the main window, one line each. A subsystem joins the
// program with its folder and its line here.

#include "content/demo_section.h"
#include "content/qa_section.h"
#include "exam/exam_section.h"
#include "online/online_section.h"
#include "practice/practice_section.h"
#include "shell/coming_section.h"
#include "shell/section.h"
#include "users/users_section.h"

using namespace Qt::StringLiterals;

namespace corvasse::shell {

Sections composeSections(ShellApi &shell)
{
    Sections sections;
    sections.push_back(users::makeUsersSection(shell));
    sections.push_back(content::makeDemoSection(shell));
    sections.push_back(practice::makePracticeSection(shell));
    sections.push_back(content::makeQaSection(shell));
    sections.push_back(exam::makeExamSection(shell));
    sections.push_back(online::makeOnlineSection(shell));
    sections.push_back(makeComingSection(shell, u"SpeedButton9"_s, u"Panel8"_s, u" 学习进度 "_s, u"bg8.bmp"_s));
    sections.push_back(makeComingSection(shell, u"SpeedButton6"_s, u"Panel10"_s, u"考试指南"_s, u"bg5.bmp"_s));
    sections.push_back(makeComingSection(shell, u"SpeedButton5"_s, u"Panel11"_s, u"网络课程"_s, u"bg6.bmp"_s));
    sections.push_back(makeComingSection(shell, u"SpeedButton7"_s, u"Panel13"_s, u"帮助中心"_s, u"bg9.bmp"_s));
    return sections;
}

} // namespace corvasse::shell

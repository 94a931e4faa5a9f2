#pragma once

#include "platform/database.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace corvasse::practice {

// The practice sets drawn from the learner's own records rather than from a
// chapter: every question answered wrong in a period, every answered question
// whose text holds a search text, every starred question. Each question of a
// set is represented by one answer-sheet row, its latest attempt that passes
// the set's filter.
enum class SpecialSet {
    WrongAnswers, // 错题复习
    Search,       // 搜索练习
    Starred,      // 精华题目
};

// The texts a set gives the panel.
struct SetTexts
{
    QString pageTitle; // page_title, later the kind of the page's record
    QString caption;   // GroupBox12 and Label53
    QString heading;   // Label46
    QString blurb;     // Label47
    QString zeroText;  // the type labels of an empty set
};
SetTexts setTexts(SpecialSet set);

// The periods of the wrong-answer set (RadioButton1-RadioButton4).
enum class DateWindow { Today, Week, Month, All };

// The dates beside the periods (Label160-Label162).
struct WindowLabels
{
    QString today; // "yyyy-mm-dd"
    QString week;  // "(从yyyy-mm-dd到今天)"
    QString month;
};
WindowLabels windowLabels(const QDateTime &now);

// What the panel asks for. searchText is taken as typed, blanks included.
struct SetRequest
{
    SpecialSet set = SpecialSet::WrongAnswers;
    QString courseId; // m_id of the course chosen in the panel
    DateWindow window = DateWindow::Today;
    QString searchText;
    QDateTime now;
    bool searchNotes = false; // 也搜索笔记: the learner's notes are searched too
};

// A set's statement (the latest-attempt rows, every column of test_page, in
// question-id order) with its bound values. Kept by the panel and run again
// when the practice starts, so the rows are those of that moment.
struct SetQuery
{
    QString statement;
    platform::Params params;
};
SetQuery setQuery(const SetRequest &request);

// The questions of a course (m_id) that hold a note of the learner's, as a
// search set's statement, in the order of their chapters and of the
// questions in them (the order of store::courseNotes). It needs no answer of
// the question: a question noted once and its records cleared since is there.
SetQuery notedQuestionsQuery(const QString &courseId);

// The LIKE pattern that finds text anywhere in a question's text, with "%",
// "_" and the escape character "\" standing for themselves.
QString containsPattern(const QString &text);

// A search text of nothing but blanks is refused.
bool isBlankSearch(const QString &text);

struct SetCounts
{
    int total = 0;
    std::array<int, 3> byType{}; // single, multiple, true/false
};

// Refills tmp_id with the set's question ids and the scores of their
// latest-attempt rows (one transaction) and counts them by type.
SetCounts computeSet(const platform::Database &db, const SetQuery &query);

// The start number the practice opens at: the one asked for, or 1 when the
// count is smaller (the learner is told so).
struct StartNumber
{
    int number = 1;
    bool corrected = false;
};
StartNumber startNumber(int count, int asked);

// Builds an answer page from the first `count` rows of the set, run afresh,
// in one transaction: a page id of its own (store::newPageId from now), one
// test_page row per set row (never more than the set has) carrying the
// row's first answer, score, mark and star, and the page's joined rows in
// tmp. Pages of the search set carry the score only: their earlier answer
// reads as not done and they start unmarked.
struct SpecialPage
{
    QString pageId;
    int questions = 0;
};
SpecialPage buildSpecialPage(const platform::Database &db, const SetQuery &query, SpecialSet set,
                             int count, const QDateTime &now);

inline constexpr char16_t blankSearchText[] = u"当前搜索内容为空,请重新输入....";
inline constexpr char16_t setMessageCaption[] = u"信息提示";
// "按当前搜索内容:[" + text + "],结果为零,请重新输入...."
QString noResultText(const QString &searchText);
// "您重新设置的题型,最后题目数不能从:" + start + "开始,程序自动从第1题开始..."
QString startCorrectedText(const QString &startText);
// "搜索包含【" + text + "】的练习题及模拟试卷题"
QString searchHeading(const QString &searchText);
// A type label: count + "  题,每题" + the type's score text.
QString typeCountLabel(int count, const QString &scoreText);

} // namespace corvasse::practice

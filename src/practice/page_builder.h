#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class QRandomGenerator;

namespace corvasse::platform {
class Database;
}

namespace corvasse::practice {

// What the panel asks for: the chapter, the three count boxes' texts (single,
// multiple, true/false) and whether the page is shuffled.
struct BuildRequest
{
    QString chapterId;
    std::array<QString, 3> counts;
    bool shuffle = false;
    QDateTime now;
};

struct BuildResult
{
    enum class Status { Built, AllZero, NotANumber };
    Status status = Status::Built;
    int badBox = -1;            // which count box is not a whole number
    QString pageId;
    int questions = 0;          // rows of the new page
    QList<int> shuffleOrder;    // empty when not shuffled
};

inline constexpr char16_t allZeroText[] = u"当前设置练习题为零,无法进行练习,请重新设置....";
inline constexpr char16_t notANumberText[] = u"题目数量必须是不小于零的整数,请重新设置....";

// Checks the three count texts: Built when they are whole numbers not all 0,
// otherwise the refusal (and in badBox the first box that is no number).
BuildResult::Status checkCounts(const std::array<QString, 3> &counts, int *badBox = nullptr);

// Builds a chapter-practice answer page in one transaction: gives it a page
// id of its own (store::newPageId, from request.now), chooses the first
// N questions of each type into tmp_id, makes one test_page row per question
// (in a random order when asked), and copies the page's joined rows into tmp.
// An error leaves none of it. Refuses counts that are all zero or not whole
// numbers without touching the bank.
BuildResult buildChapterPage(const platform::Database &db, const BuildRequest &request,
                             QRandomGenerator &random);

// The view the practice window reads for a page.
QString pageViewQuery();

// Adds the rows of a page to tmp, each with its question, chapter and course,
// in the order the practice window shows them.
void copyPageToTmp(const platform::Database &db, const QString &pageId);

} // namespace corvasse::practice

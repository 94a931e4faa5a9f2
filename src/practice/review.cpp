/*
 * Prepares reviews of an ended practice page. The filtered modes (wrong, right, unanswered) count
 * the matching answer-sheet rows in test_page and build a tmp view restricted to them. Other modes
 * show the whole page, and PracticeAgain resets it first. A review carrying a refusal means
 * nothing opens; otherwise reviewOpening joins it with the shown result into the PracticeOpening
 * the window starts from.
 */
#include "practice/review.h"

#include "practice/page_builder.h"
#include "store/bank.h"

using namespace Qt::StringLiterals;

namespace corvasse::practice {

namespace {

// The answer-sheet rows a filtered review shows, and its message when none.
struct Filter
{
    const char16_t *condition;
    const char16_t *refusal;
};

// Modes without a filter get null pointers, which prepareReview reads as showing the whole page.
Filter filterOf(PracticeMode mode)
{
    switch (mode) {
    case PracticeMode::WrongAnswers:
        // p_do_yn marks an answered row and p_real_yn a right one, so wrong means answered but not
        // right.
        return {u"p_do_yn=true and p_real_yn=false", u"当前无错误记录或全部未做完,请考虑是否进行练习..."};
    case PracticeMode::RightAnswers:
        return {u"p_do_yn=true and p_real_yn=true", u"对不起!....当前全是错误记录,请点击重新进行练习"};
    case PracticeMode::Unanswered:
        return {u"p_do_yn=false", u"恭喜!....当前记录全部已做完...."};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace

PracticeOpening reviewOpening(PracticeMode mode, const PracticeResult &shown, const PracticeReview &review,
                              const QString &countdownText, const QDateTime &now)
{
    PracticeOpening opening;
    opening.mode = mode;
    opening.pageId = shown.pageId;
    opening.pageTitle = shown.pageTitle;
    opening.countdownText = countdownText;
    opening.questions = QString::number(review.questions);
    opening.startTime = now.toString(u"HH:mm:ss"_s);
    opening.viewQuery = review.viewQuery;
    opening.viewParams = review.viewParams;
    return opening;
}

void resetPracticePage(const platform::Database &db, const QString &pageId)
{
    db.transaction([&] {
        db.exec(u"update test_page set p_a=false, p_b=false, p_c=false, p_d=false, p_e=false, p_f=false,"
                " p_answer=?, p_do_yn=false, p_real_yn=false where page_id=?"_s,
                {store::unansweredText, pageId});
        // The result is the number of tmp rows changed; zero means tmp does not hold this page.
        const int inTmp = db.exec(u"update tmp set d_p_a=false, d_p_b=false, d_p_c=false, d_p_d=false,"
                                  " d_p_e=false, d_p_f=false, p_answer=?, p_do_yn=false, p_real_yn=false"
                                  " where page_id=?"_s,
                                  {store::unansweredText, pageId});
        if (inTmp == 0) {
            // tmp holds the page being practised: this one again.
            db.exec(u"delete from tmp"_s);
            copyPageToTmp(db, pageId);
        }
    });
}

PracticeReview prepareReview(const platform::Database &db, PracticeMode mode, const QString &pageId)
{
    PracticeReview review;
    if (pageId.isEmpty()) {
        review.refusal = QString::fromUtf16(noPageText);
        return review;
    }
    const Filter filter = filterOf(mode);
    if (filter.condition) {
        const QString condition = QString::fromUtf16(filter.condition);
        // The condition is one of filterOf's fixed strings joined into the statement text, while
        // pageId stays a bound value.
        review.questions =
            db.scalar(u"select count(*) from test_page where "_s + condition + u" and page_id=?"_s, {pageId})
                .toInt();
        if (review.questions == 0) {
            review.refusal = QString::fromUtf16(filter.refusal);
            return review;
        }
        // The view binds pageId twice, once for tmp and once for the subquery, and is ordered by
        // type, then by insertion order.
        review.viewQuery = u"select * from tmp where page_id=? and c_p_id in(select p_id from test_page"
                           " where "_s + condition + u" and page_id=?) order by p_type, rowid"_s;
        review.viewParams = {pageId, pageId};
        return review;
    }
    // The reset comes before the count, so the count sees the page's tmp rows as they are after
    // any copy back into tmp.
    if (mode == PracticeMode::PracticeAgain)
        resetPracticePage(db, pageId);
    review.viewQuery = pageViewQuery();
    review.viewParams = {pageId};
    // The window shows the page's rows of tmp: those are what it counts.
    review.questions = db.scalar(u"select count(*) from tmp where page_id=?"_s, {pageId}).toInt();
    // A page with no rows in tmp gets the same refusal as a missing page id.
    if (review.questions == 0)
        review.refusal = QString::fromUtf16(noPageText);
    return review;
}

} // namespace corvasse::practice

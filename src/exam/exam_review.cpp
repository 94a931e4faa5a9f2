/*
 * Prepares the review windows of a submitted exam page and the reset that starts a retake. For
 * each review kind, prepareExamReview picks the test_page row condition, the badge picture and
 * which controls show. For a retake it resets the page first. It then counts the matching rows of
 * the page and sums their points. When no row matches, it fills in a refusal message instead, and
 * the caller opens nothing.
 */
#include "exam/exam_review.h"

#include "store/bank.h"
#include "store/page_records.h"

using namespace Qt::StringLiterals;

namespace corvasse::exam {

void resetExamPage(const platform::Database &db, const QString &pageId)
{
    // The answer wipe and the summary rewrite share one transaction, so the page's rows and its
    // page_total row cannot end up disagreeing.
    db.transaction([&] {
        // All six ticks, the answered flag and the correct flag are cleared, and the answer text
        // becomes store::unansweredText.
        db.exec(u"update test_page set p_a=false, p_b=false, p_c=false, p_d=false, p_e=false, p_f=false,"
                " p_answer=?, p_do_yn=false, p_real_yn=false where page_id=?"_s,
                {store::unansweredText, pageId});
        // The history never shows a result whose answers are gone.
        if (db.scalar(u"select count(*) from page_total where page_id=?"_s, {pageId}).toInt() > 0)
            store::writeSummary(db, pageId, store::pageFigures(db, pageId), store::ElapsedClock().text(),
                                QString::fromUtf16(retakeTitle));
    });
}

ExamReviewPlan prepareExamReview(const platform::Database &db, ExamReview review, const QString &pageId)
{
    ExamReviewPlan plan;
    // This stays null for AllAnswers and Retake, which have no refusal of their own.
    const char16_t *refusal = nullptr;
    switch (review) {
    case ExamReview::AllAnswers:
        plan.badge = u"a_1.bmp"_s;
        plan.choiceEnabled = false;
        break;
    case ExamReview::RightAnswers:
        plan.rowCondition = u"p_real_yn=true"_s;
        refusal = u"对不起!....当前全是错误记录,请点击重新进行考试";
        break;
    case ExamReview::WrongAnswers:
        plan.rowCondition = u"p_real_yn=false"_s;
        plan.badge = u"e_2.bmp"_s;
        refusal = u"恭喜!....当前无错误记录,无需再次考试了";
        break;
    case ExamReview::Unanswered:
        plan.rowCondition = u"p_do_yn=false"_s;
        plan.badge = u"n_2.bmp"_s;
        plan.answerPanelShown = false;
        refusal = u"当前没有未做的记录.....";
        break;
    case ExamReview::Retake:
        plan.badge = u"s_1.bmp"_s;
        plan.answerPanelShown = false;
        break;
    }
    // An empty page id refuses before any reset or query, so a retake never touches the database
    // without a page.
    if (pageId.isEmpty()) {
        plan.refusal = QString::fromUtf16(noExamText);
        return plan;
    }
    if (review == ExamReview::Retake)
        resetExamPage(db, pageId);
    // The condition is joined in front of the page filter; for WrongAnswers the query reads "where
    // p_real_yn=false and page_id=?".
    const QString where = plan.rowCondition.isEmpty() ? QString() : plan.rowCondition + u" and "_s;
    const platform::RowSet figures = db.query(
        u"select count(*), sum(p_score) from test_page where "_s + where + u"page_id=?"_s, {pageId});
    plan.questions = figures.field(0).toInt();
    plan.score = figures.field(1).toDouble();
    // With no matching rows, the kind's own message is used. AllAnswers and Retake match every
    // row, so for them zero rows means the page holds nothing, and noExamText is given.
    if (plan.questions == 0)
        plan.refusal = refusal ? QString::fromUtf16(refusal) : QString::fromUtf16(noExamText);
    return plan;
}

} // namespace corvasse::exam

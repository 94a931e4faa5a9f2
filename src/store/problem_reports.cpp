/*
 * Keeps the learner's problem reports in question_report and serves them as a count, a condition
 * for other queries and an export file. addReport holds the reason to reportReasons, and
 * exportReports joins each report to its question, chapter and course before writing CSV or JSON
 * from one list of fields.
 */
#include "store/problem_reports.h"

#include "platform/database.h"
#include "store/bank.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace corvasse::store {

QStringList reportReasons()
{
    return {u"答案有误"_s, u"题目有歧义"_s, u"错别字"_s, u"内容过时"_s, u"其他"_s};
}

void addReport(const platform::Database &db, const ProblemReport &report, const QDateTime &now)
{
    // Any other reason, an empty one included, is stored as "其他", so every row written here has an
    // offered reason.
    const QString reason = reportReasons().contains(report.reason) ? report.reason : u"其他"_s;
    db.exec(u"insert into question_report (p_id, reason, comment, bank_date, made, excluded)"
            " values (?, ?, ?, ?, ?, ?)"_s,
            {report.pId, reason, report.comment, report.bankDate, now.toString(u"yyyy-MM-dd HH:mm:ss"_s),
             report.excluded});
}

int reportCount(const platform::Database &db, const QString &pId)
{
    return db.scalar(u"select count(*) from question_report where p_id=?"_s, {pId}).toInt();
}

QString countedCondition(const QString &column)
{
    return column + u" not in (select p_id from question_report where excluded=1)"_s;
}

QByteArray exportReports(const platform::Database &db, FileFormat format)
{
    // Left joins keep a report whose question has left the bank; its course, chapter, type and
    // stem come back empty.
    const platform::RowSet rows = db.query(
        u"select r.p_id, a.m_name, b.c_name, c.p_type, c.p_subject_name, c.p_anwser, r.reason, r.comment,"
        " r.bank_date, r.made from question_report r left join ex_page_id c on c.p_id=r.p_id"
        " left join cap_id b on b.c_id=c.c_id left join ma_id a on a.m_id=b.m_id order by r.report_id"_s);
    const QStringList keys = {u"id"_s,     u"course"_s,  u"chapter"_s,   u"type"_s, u"stem"_s,
                              u"answer"_s, u"reason"_s, u"comment"_s, u"bank_date"_s, u"reported"_s};
    QList<QStringList> lines;
    QJsonArray items;
    for (const QVariantList &row : rows.rows()) {
        const QString type = row[3].toString();
        // typeName is called only for a non-empty type.
        const QStringList fields = {row[0].toString(), row[1].toString(), row[2].toString(),
                                    type.isEmpty() ? QString() : typeName(type), row[4].toString(),
                                    displayAnswer(type, row[5].toString()), row[6].toString(),
                                    row[7].toString(), row[8].toString(), row[9].toString()};
        if (format == FileFormat::Csv) {
            lines.append(fields);
        } else {
            QJsonObject item;
            // keys, the CSV headers and fields share one order, so index i is the same column in
            // both formats.
            for (qsizetype i = 0; i < keys.size(); ++i)
                item.insert(keys[i], fields[i]);
            items.append(item);
        }
    }
    // Any other format writes CSV.
    if (format == FileFormat::Json)
        return QJsonDocument(QJsonObject{{u"reports"_s, items}}).toJson(QJsonDocument::Indented);
    return csvFile({u"题目编号"_s, u"课程"_s, u"章节或试卷"_s, u"题型"_s, u"题干"_s, u"题库答案"_s, u"问题"_s,
                    u"说明"_s, u"题库日期"_s, u"报告时间"_s},
                   lines);
}

} // namespace corvasse::store

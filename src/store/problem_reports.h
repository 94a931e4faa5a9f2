#pragma once

#include "store/bank_io.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// Problems the learner found in questions (question_report), for the
// publisher; kept by the question's id, so that they outlive a new text of
// the question, a bank update and a re-import.

// The reasons a report gives, in the order they are offered.
QStringList reportReasons();

struct ProblemReport
{
    QString pId;
    QString reason; // one of reportReasons()
    QString comment;
    QString bankDate; // update_before_time of the bank it was found in
    bool excluded = false; // 不计入我的统计
};

// Keeps a report with the time it was made. A reason that is not one of
// reportReasons() is kept as "其他".
void addReport(const platform::Database &db, const ProblemReport &report, const QDateTime &now);

// How many reports the learner made on a question.
int reportCount(const platform::Database &db, const QString &pId);

// A condition for statistics and plans that counts only the questions the
// learner has not left out: "<column> not in (...)" of the questions of a
// report marked excluded. column names the question id, such as "t.p_id".
QString countedCondition(const QString &column);

// Every report, oldest first, for the publisher: the question's id, course,
// chapter, type and stem (empty when the bank no longer holds it), the key,
// the reason, the comment, the bank's date and the time made. CSV as every
// export writes it (see csvFile), or JSON {"reports": [...]}.
QByteArray exportReports(const platform::Database &db, FileFormat format);

} // namespace corvasse::store

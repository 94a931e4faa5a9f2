#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::records {

// An option the learner picked wrongly more than once: a distractor that
// keeps catching him, with its question.
struct RepeatedDistractor
{
    QString pId;
    QString courseName;
    QString chapterName;
    QString typeName;
    QString stem;
    QChar option; // 'A' to 'F'
    QString optionText;
    int times = 0; // answers that picked it while it was wrong
};

// The options of single- and multiple-choice questions picked in at least
// atLeast answers (of any page, practice or exam) although not part of the
// question's answer; most often first, then in the bank's order. Questions
// the learner left out of his statistics with a report are left out here.
QList<RepeatedDistractor> repeatedDistractors(const platform::Database &db, int atLeast = 2);

} // namespace corvasse::records

#pragma once

#include "paper/paper_document.h"
#include "plan/mastery.h"

#include <QDate>

namespace corvasse::platform {
class Database;
}

namespace corvasse::paper {

// The wrong-answer book on paper: a title page with what it covers, how many
// questions and the date; then by course and chapter each question with its
// options, the learner's last wrong answer, the right one, the analysis, the
// learner's note and how often (and on which days) it was missed. The book
// is taken in the order given (plan::WrongBookOrder::ByChapter keeps each
// chapter together).
PaperDocument wrongBookPaper(const QList<plan::WrongBookEntry> &book, const QString &scopeName, const QDate &printed);

// What a part of the book is called on its title page: "全部课程", the
// course's name, or the course's and the chapter's ("计算机基础 · 第一章").
QString wrongBookScopeName(const platform::Database &db, const plan::WrongBookScope &scope);

// What an empty book says in its body.
inline constexpr char16_t emptyWrongBookText[] = u"这里没有需要复习的错题。";

} // namespace corvasse::paper

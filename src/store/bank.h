#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace corvasse::store {

// Where the bank lives under the program folder.
QString bankPath(const QString &programFolder);
// Where the program's log lives: beside the bank.
QString logPath(const QString &programFolder);

// The connection text the original ODBC engine takes for the bank; kept for
// display and tests, the SQLite engine does not read it. programFolder is
// written with a trailing separator; password is the decoded database
// password (empty: no password part).
QString connectionString(const QString &programFolder, const QString &password);

// An answer page's id: the local time of its creation as "yyyymmddhhnnss".
// Text order equals time order.
QString pageId(const QDateTime &localTime);
// A page id as a date and time, "yyyy-mm-dd hh:nn"; the id itself when it
// is not of that form.
QString pageDateText(const QString &pageId);

// The text of an answer not yet given.
inline const QString unansweredText = QStringLiteral("您还未做..");

// Question types and the kinds of cap_id rows.
namespace type {
inline const QString single = QStringLiteral("1");
inline const QString multiple = QStringLiteral("2");
inline const QString judge = QStringLiteral("3");
} // namespace type
namespace kind {
inline const QString chapter = QStringLiteral("1"); // practice chapter
inline const QString paper = QStringLiteral("2");   // exam paper
} // namespace kind

// "单选题", "多选题", "判断题", or empty for any other code.
QString typeName(const QString &typeCode);

// An answer as shown: for a true/false question "对" when the stored text is
// exactly "A" and "错" otherwise (also unanswered); any other type unchanged.
QString displayAnswer(const QString &typeCode, const QString &stored);

// The ticked states of options A..F.
using Ticks = std::array<bool, 6>;

// The answer string of ticked options A..F: their letters in order.
QString answerFromTicks(const Ticks &ticked);

// The rules of the question types, one place for the practice and the exam
// windows. A true/false question has A (对) and B (错) only, whatever its
// options C to F hold: a bank may leave them empty rather than "-".

// The options a question shows: A and B always, C to F unless their text is
// exactly "-"; a true/false question A and B only.
std::array<bool, 6> shownOptions(const QString &questionType, const std::array<QString, 6> &texts);

// The answer the ticks give by the question's type: a single choice the last
// ticked letter, a true/false question "A" or "B" (B when both; C to F never
// count), any other type every ticked letter in order ("ACD").
QString answerFromTicks(const QString &questionType, const Ticks &ticked);

// The option rules of a click that ticks option `clicked` (0 = A): a single
// choice keeps only that option, a true/false question keeps only that one of
// A and B (a tick of C to F does not hold), multiple choice leaves the others
// alone. A click that unticks changes nothing else.
Ticks applyOptionRule(const QString &questionType, Ticks ticks, int clicked);

// Flags as the practice grid shows them.
QString doneText(bool done);   // "已做题" / "未做题"
QString markText(bool marked); // "已标记" / "未标记"

} // namespace corvasse::store

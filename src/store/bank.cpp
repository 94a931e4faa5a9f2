/*
 * Locates the bank and log under the program folder, builds the legacy connection text, and holds
 * the rules of question types: type names, shown answers, which options show, and how the option
 * ticks become an answer string.
 */
#include "store/bank.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace corvasse::store {

QString bankPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(u"data/sys.htm"_s);
}

QString logPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(u"data/corvasse.log"_s);
}

QString connectionString(const QString &programFolder, const QString &password)
{
    QString folder = programFolder;
    // The separator added matches the folder's own style: "C:\\prog" gets a backslash, "/opt/prog"
    // gets a slash.
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += folder.contains(u'\\') ? u'\\' : u'/';
    QString s = u"Provider=MSDASQL.1;Persist Security Info=true;Extended Properties=\"DBQ="_s;
    s += folder;
    s += u"data\\sys.htm;Driver={Driver do Microsoft Access (*.mdb)};DriverId=25;Exclusive=0;"
         u"FIL=MS Access;"_s;
    s += u"DefaultDir="_s + folder + u"data\\;"_s;
    s += u"FILEDSN=C:\\Program Files\\Common Files\\ODBC\\Data Sources\\sys.dsn;"
         u"MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;"_s;
    s += u"ReadOnly=0;SafeTransactions=0;Threads=3;UID=admin;"_s;
    // With no password, the text goes straight from "UID=admin;" to ";UserCommitSync".
    if (!password.isEmpty())
        s += u"pwd="_s + password;
    s += u";UserCommitSync=Yes;\""_s;
    return s;
}

QString pageId(const QDateTime &localTime)
{
    return localTime.toString(u"yyyyMMddHHmmss"_s);
}

QString typeName(const QString &typeCode)
{
    if (typeCode == type::single)
        return u"单选题"_s;
    if (typeCode == type::multiple)
        return u"多选题"_s;
    if (typeCode == type::judge)
        return u"判断题"_s;
    return {};
}

QString displayAnswer(const QString &typeCode, const QString &stored)
{
    if (typeCode != type::judge)
        return stored;
    return stored == u"A"_s ? u"对"_s : u"错"_s;
}

QString pageDateText(const QString &pageId)
{
    const QDateTime at = QDateTime::fromString(pageId, u"yyyyMMddHHmmss"_s);
    // The id is parsed with the same 14-digit format pageId writes.
    return at.isValid() ? at.toString(u"yyyy-MM-dd HH:mm"_s) : pageId;
}

QString answerFromTicks(const Ticks &ticked)
{
    QString answer;
    // Option i maps to letter 'A'+i, so ticks of A, C and D give "ACD".
    for (int i = 0; i < 6; ++i) {
        if (ticked[size_t(i)])
            answer += QChar(char16_t(u'A' + i));
    }
    return answer;
}

std::array<bool, 6> shownOptions(const QString &questionType, const std::array<QString, 6> &texts)
{
    std::array<bool, 6> shown{};
    // Indexes 0 and 1 (A and B) pass on the first test for every type.
    for (size_t i = 0; i < 6; ++i)
        shown[i] = i < 2 || (questionType != type::judge && texts[i] != u"-"_s);
    return shown;
}

QString answerFromTicks(const QString &questionType, const Ticks &ticked)
{
    // B is tested first, so both ticked gives "B".
    if (questionType == type::judge)
        return ticked[1] ? u"B"_s : ticked[0] ? u"A"_s : QString();
    const QString letters = answerFromTicks(ticked);
    if (questionType == type::single)
        return letters.right(1);
    return letters;
}

QString doneText(bool done)
{
    return done ? u"已做题"_s : u"未做题"_s;
}

QString markText(bool marked)
{
    return marked ? u"已标记"_s : u"未标记"_s;
}

Ticks applyOptionRule(const QString &questionType, Ticks ticks, int clicked)
{
    // clicked must index 0..5. A click that leaves its option unticked returns the ticks as they
    // came.
    if (!ticks[size_t(clicked)])
        return ticks;
    if (questionType == type::single) {
        for (int i = 0; i < 6; ++i)
            ticks[size_t(i)] = i == clicked;
    } else if (questionType == type::judge) {
        // One of A and B; C to F never hold a tick.
        for (size_t i = 2; i < 6; ++i)
            ticks[i] = false;
        // Clicking A clears B and clicking B clears A. A click on C to F was already cleared by
        // the loop above, so it leaves no tick.
        if (clicked < 2)
            ticks[size_t(1 - clicked)] = false;
    }
    return ticks;
}

} // namespace corvasse::store

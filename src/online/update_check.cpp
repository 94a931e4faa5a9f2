/*
 * Helpers for the bank update check. They read the date on the update list's first line and the
 * installed bank's date, compare the two into a verdict, and build the list address plus the
 * updater's path and arguments.
 */
#include "online/update_check.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace corvasse::online {

std::optional<QDateTime> parseBankDate(const QString &text)
{
    // Group 2 captures the date separator and \2 requires the same one again, so mixed separators
    // such as "-" then "/" are refused. Minutes need two digits and seconds are optional. Spaces
    // or "T" separate date from time.
    static const QRegularExpression form(
        u"^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"_s);
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    QTime time(0, 0);
    // When the seconds group is absent, captured(7) is empty and toInt gives 0.
    if (m.hasCaptured(5))
        time = QTime(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
    // Out-of-range parts such as month 13 or hour 25 make the date or time invalid, so they give
    // nothing.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString firstLine(const QByteArray &content)
{
    QByteArray bytes = content;
    // Strips a UTF-8 byte-order mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const qsizetype end = bytes.indexOf('\n');
    // trimmed() also drops a "\r" left before the "\n" by CRLF files.
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end)).trimmed();
}

UpdateVerdict compareBankDates(const QString &listLine, const QString &installed)
{
    const std::optional<QDateTime> list = parseBankDate(listLine);
    if (!list)
        return UpdateVerdict::ListUnreadable;
    const std::optional<QDateTime> ours = parseBankDate(installed);
    if (!ours)
        return UpdateVerdict::SettingUnreadable;
    // Equal dates count as up to date; only a strictly newer list gives Newer.
    return *ours >= *list ? UpdateVerdict::UpToDate : UpdateVerdict::Newer;
}

QString updateListAddress(const QString &ftpUrl)
{
    return ftpUrl + u"up.txt"_s;
}

QString updaterPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(u"updater"_s);
}

QStringList updaterArguments(const QString &ftpUrl, const QString &installed,
                             const QStringList &courseIds)
{
    return {ftpUrl, installed, courseIds.join(u'_')};
}

} // namespace corvasse::online

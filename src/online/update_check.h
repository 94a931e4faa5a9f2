#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvasse::online {

// The texts of the update state in the third panel of the status bar.
namespace updateStatus {
inline constexpr char16_t listDownloaded[] = u"列表已下载....";
inline constexpr char16_t analysing[] = u"正在分析更新列表....";
inline constexpr char16_t upToDatePrefix[] = u"当前没有最新,最后一次更新时间:";
inline constexpr char16_t newer[] = u"有最新更新....";
inline constexpr char16_t updatingToPrefix[] = u"题库更新至 ";
inline constexpr char16_t declined[] = u"有最新题库,用户取消升级.";
inline constexpr char16_t noAddress[] = u"未设置题库更新地址,不检查更新.";
inline constexpr char16_t downloadFailed[] = u"检查更新失败:更新列表无法下载.";
inline constexpr char16_t listUnreadable[] = u"检查更新失败:更新列表的日期无法识别.";
inline constexpr char16_t settingUnreadable[] = u"检查更新失败:本机题库日期无法识别.";
inline constexpr char16_t updaterNotStarted[] = u"有最新题库,升级程序未能启动.";
} // namespace updateStatus

// A bank date as the update list and update_before_time write it: a date
// (year, month, day with "-", "/" or "."), optionally followed by a time of
// day (h:mm or h:mm:ss). A date alone reads as midnight. Nothing when the
// text is not such a date.
std::optional<QDateTime> parseBankDate(const QString &text);

// The first line of a downloaded list (its date), without a byte-order mark,
// line end or surrounding blanks; an empty file gives an empty line.
QString firstLine(const QByteArray &content);

enum class UpdateVerdict {
    UpToDate,          // the installed bank is as new as the list, or newer
    Newer,             // the list is strictly newer
    ListUnreadable,    // the list's first line is not a date
    SettingUnreadable, // update_before_time is not a date
};
UpdateVerdict compareBankDates(const QString &listLine, const QString &installed);

// The address of the update list: the update area followed by "up.txt" (the
// setting carries its own trailing slash).
QString updateListAddress(const QString &ftpUrl);

// The updater of the program folder, "updater": the folder "update" beside
// it holds the downloads, so the program cannot take that name.
QString updaterPath(const QString &programFolder);
// Its arguments, one each: the update area, the installed bank's date and
// the course ids joined by "_".
QStringList updaterArguments(const QString &ftpUrl, const QString &installed,
                             const QStringList &courseIds);

} // namespace corvasse::online

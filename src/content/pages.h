#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::content {

// A page a content row names: a file under the program's data/ folder when
// local, else a web address, opened unchanged.
struct PageRef
{
    QString reference;
    bool local = false;
};

// Where a page reference leads: the file data/<reference> of the program
// folder, or the web address itself. A local reference that would lead out
// of data/ (a ".." step, an absolute path) leads nowhere: an empty QUrl.
QUrl pageUrl(const QString &programFolder, const PageRef &page);

// The file a name from the bank gives under the program's data/ folder;
// empty when the name would lead out of it.
QString dataFile(const QString &programFolder, const QString &name);

inline constexpr char16_t pageOutsideDataText[] = u"页面文件不在 data 文件夹中,不能打开: ";

// A fixed page of the data/ folder (ks_dg.htm, help.htm, ks_jy.htm).
QUrl dataPage(const QString &programFolder, const QString &fileName);

// What opening a guide item does with the online state: local pages open
// without a test; web pages need the computer online.
enum class GuideOpening { Open, Offline };
GuideOpening guideOpening(const PageRef &page, bool online);

// The item names of ks_dg and ks_ad, in table order.
QStringList guideNames(const platform::Database &db);
QStringList helpNames(const platform::Database &db);

// The page of a guide or help item, found by its name as stored; nothing
// when no row has that name (the first row wins when several do).
std::optional<PageRef> findGuideItem(const platform::Database &db, const QString &name);
std::optional<PageRef> findHelpItem(const platform::Database &db, const QString &name);

// The caption of a guide button: the trimmed name cut to 25 character cells
// (a Chinese character is two; one that would straddle the last cell is
// dropped) and padded with blanks to exactly 25 cells.
QString guideCaption(const QString &name);

inline constexpr char16_t offlinePageText[] = u"当前计算机尚未联网中,无法进行即时显示相关信息....";
inline constexpr char16_t offlinePageCaption[] = u"信息提醒";

} // namespace corvasse::content

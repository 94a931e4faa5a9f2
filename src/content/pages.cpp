/*
 * Turns content table rows into pages: it lists item names for the button columns, finds a row's
 * PageRef by name in ks_dg or ks_ad, and resolves a PageRef to a URL. dataFile keeps local
 * references inside the program's data/ folder, and guideOpening applies the online rule to guide
 * pages.
 */
#include "content/pages.h"

#include "platform/database.h"
#include "platform/text_cells.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

// Column 0 of each row is taken as the name, so the tables' first column must hold it.
QStringList firstColumn(const platform::Database &db, const QString &statement)
{
    QStringList names;
    const platform::RowSet rows = db.query(statement);
    for (const QVariantList &row : rows.rows())
        names.append(row.value(0).toString());
    return names;
}

std::optional<PageRef> findItem(const platform::Database &db, const QString &statement,
                                const QString &name, const QString &flagColumn)
{
    const platform::RowSet rows = db.query(statement, {name});
    if (rows.isEmpty())
        return std::nullopt;
    // Column 1 holds the reference. The flag column named by the caller decides whether the page
    // is local.
    return PageRef{rows.text(1), rows.field(flagColumn).toBool()};
}

} // namespace

QString dataFile(const QString &programFolder, const QString &name)
{
    // Names come from the bank: no step up, no absolute path, on either
    // kind of separator, so a page never leaves data/.
    const QString text = name.trimmed();
    // Backslashes become slashes before splitting, so "a\..\b" gives the steps a, .., b and is
    // refused.
    const QStringList steps = QString(text).replace(u'\\', u'/').split(u'/');
    // An empty first step catches a leading slash, and a colon as the second character catches a
    // drive letter such as "C:x".
    if (text.isEmpty() || steps.first().isEmpty() || steps.contains(u".."_s) || QDir::isAbsolutePath(text) ||
        (text.size() > 1 && text[1] == u':'))
        return {};
    const QString data = QDir::cleanPath(QDir(programFolder).filePath(u"data"_s));
    const QString file = QDir::cleanPath(data + u'/' + text);
    // Comparing against data plus '/' also rejects a sibling folder whose name merely begins with
    // "data".
    return file.startsWith(data + u'/') ? file : QString();
}

QUrl pageUrl(const QString &programFolder, const PageRef &page)
{
    if (page.local) {
        const QString file = dataFile(programFolder, page.reference);
        return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
    }
    // Web references are only trimmed and parsed tolerantly, with no check on where they lead.
    return QUrl(page.reference.trimmed(), QUrl::TolerantMode);
}

QUrl dataPage(const QString &programFolder, const QString &fileName)
{
    return pageUrl(programFolder, {fileName, true});
}

GuideOpening guideOpening(const PageRef &page, bool online)
{
    return page.local || online ? GuideOpening::Open : GuideOpening::Offline;
}

QStringList guideNames(const platform::Database &db)
{
    return firstColumn(db, u"select * from ks_dg order by rowid"_s);
}

QStringList helpNames(const platform::Database &db)
{
    return firstColumn(db, u"select * from ks_ad order by rowid"_s);
}

std::optional<PageRef> findGuideItem(const platform::Database &db, const QString &name)
{
    return findItem(db, u"select top 1 * from ks_dg where ks_name=? order by rowid"_s, name,
                    u"ks_local"_s);
}

std::optional<PageRef> findHelpItem(const platform::Database &db, const QString &name)
{
    return findItem(db, u"select top 1 * from ks_ad where ks_way=? order by rowid"_s, name,
                    u"ks_type"_s);
}

QString guideCaption(const QString &name)
{
    return platform::padToCells(name.trimmed(), 25);
}

} // namespace corvasse::content

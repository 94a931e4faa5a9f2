/*
 * Applies a publisher's update package to the learner's bank and answers the catalog's and the
 * answer view's questions about what an update retired or changed. checkPackage reads the package
 * on its own read-only connection and then checks the bank's schema, the courses both share and
 * the dates. applyPackage calls checkPackage, attaches the package as "pkg" for the lifetime of an
 * Attached object, and does all its work inside one bank transaction. Inside it, courses and
 * chapters are merged, questions are compared through temporary tables, and what the package lacks
 * is retired or deleted: questions first, then chapters, then courses. The content tables are then
 * replaced and the update is recorded. The drawable* helpers build bank_retired filters that other
 * queries append, and answeredBeforeChange compares question_changes stamps with page ids as text.
 */
#include "store/bank_update.h"

#include "platform/database.h"
#include "store/bank.h"
#include "store/bank_package.h"
#include "store/schema.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {

// The columns of a question the publisher writes, and those of them whose
// change the learner is told of (a move to another chapter is not).
const QString questionColumns =
    u"c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d, p_e, p_f, p_anwser, p_anwser_memo, p_score"_s;
// Uses SQL "is not" so that two NULLs compare equal, while NULL against a value counts as a
// change; c_id is left out, so a move to another chapter alone gives false.
const QString questionChanged =
    u"(o.p_type is not n.p_type or o.p_subject_name is not n.p_subject_name or o.p_a is not n.p_a"
    " or o.p_b is not n.p_b or o.p_c is not n.p_c or o.p_d is not n.p_d or o.p_e is not n.p_e"
    " or o.p_f is not n.p_f or o.p_anwser is not n.p_anwser or o.p_anwser_memo is not n.p_anwser_memo"
    " or o.p_score is not n.p_score)"_s;

// Only the first ten characters after trimming are parsed, so any time part is ignored; text that
// does not parse gives an invalid QDate.
QDate dateOf(const QString &text)
{
    return QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

// Retires the rows of table (key column key, retirement kind) that the
// package no longer has while something kept still names them (keptBy, a
// condition on o), and deletes the others. Gives {retired, removed}.
std::pair<int, int> retireOrRemove(const platform::Database &bank, const QString &table, const QString &key,
                                   const QString &kind, const QString &keptBy, const QString &stamp)
{
    // A row of main counts as gone when no row of the package's table of the same name has its
    // key.
    const QString gone = u"not exists (select 1 from pkg.%1 n where n.%2=o.%2)"_s.arg(table, key);
    // "insert or ignore" keeps the first stamp of an id that is already retired; the count is what
    // exec returns.
    const int retired = bank.exec(u"insert or ignore into main.bank_retired (kind, id, retired_at)"
                                  " select ?, o.%1, ? from main.%2 o where %3 and %4"_s.arg(key, table, gone, keptBy),
                                  {kind, stamp});
    // The delete goes through a rowid subquery so the gone and keptBy conditions, both written
    // against alias o, can be reused unchanged.
    const int removed = bank.exec(
        u"delete from main.%1 where rowid in (select o.rowid from main.%1 o where %2 and not %3)"_s.arg(
            table, gone, keptBy));
    return {retired, removed};
}

// Adds the package's rows of table that the bank lacks (by key), in the
// package's order, after the bank's own; updates in place those whose
// columns differ. Gives the number added.
int mergeRows(const platform::Database &bank, const QString &table, const QString &key, const QStringList &columns)
{
    QStringList differs;
    QStringList sets;
    for (const QString &column : columns) {
        // The key is the match column, so it is neither compared nor set.
        if (column == key)
            continue;
        differs.append(u"o.%1 is not n.%1"_s.arg(column));
        sets.append(u"%1=n.%1"_s.arg(column));
    }
    // With key m_id and the course columns this builds "set m_name=n.m_name,
    // m_speaker=n.m_speaker, m_down=n.m_down … and (o.m_name is not n.m_name or …)", so only rows
    // with a real difference are written.
    bank.exec(u"update main.%1 as o set %2 from pkg.%1 as n where n.%3=o.%3 and (%4)"_s.arg(
        table, sets.join(u", "_s), key, differs.join(u" or "_s)));
    // This runs after the update, so freshly inserted rows are never compared; ordering by n.rowid
    // appends them in the publisher's order.
    return bank.exec(u"insert into main.%1 (%2) select %2 from pkg.%1 n where not exists"
                     " (select 1 from main.%1 o where o.%3=n.%3) order by n.rowid"_s.arg(
                         table, columns.join(u", "_s), key));
}

// The package attached to the bank's connection as "pkg" while it lives.
class Attached
{
public:
    // The path is bound as a parameter and passed through readOnlyUri, so the bank's connection
    // must accept URI file names.
    Attached(const platform::Database &bank, const QString &path) : m_bank(bank)
    {
        m_bank.exec(u"attach database ? as pkg"_s, {readOnlyUri(path)});
    }
    // Errors are swallowed because a destructor that throws during stack unwinding would terminate
    // the program.
    ~Attached()
    {
        try {
            m_bank.exec(u"detach database pkg"_s);
        } catch (const platform::Error &) {
            // The connection goes with the run; nothing of the bank depends on it.
        }
    }
    // Copying is disabled so that the detach runs exactly once per attach.
    Attached(const Attached &) = delete;
    Attached &operator=(const Attached &) = delete;

private:
    // This is a reference, so the bank's Database must outlive the Attached object.
    const platform::Database &m_bank;
};

} // namespace

QString bankUpdateDate(const platform::Database &bank)
{
    // A bank that has never been updated may lack bank_updates, so the table's existence is
    // checked before it is read.
    const QVariant exists =
        bank.scalar(u"select count(*) from sqlite_master where type='table' and name='bank_updates'"_s);
    if (exists.toInt() == 0)
        return {};
    // Newest date first; among equal dates, the latest applied_at wins.
    return bank.scalar(u"select bank_date from bank_updates order by bank_date desc, applied_at desc"_s).toString();
}

PackageManifest checkPackage(const platform::Database &bank, const QString &packagePath)
{
    PackageManifest manifest;
    QStringList packageCourses;
    // The package connection lives only inside this block, so it is closed before the bank is
    // examined.
    try {
        const platform::Database package = platform::Database::openReadOnly(packagePath);
        manifest = readManifest(package);
        for (const QVariantList &row : package.query(u"select m_id from ma_id"_s).rows())
            packageCourses.append(row.value(0).toString());
    } catch (const PackageError &) {
        throw;
    } catch (const platform::Error &error) {
        // Any other failure while opening or reading the package becomes a PackageError with the
        // broken-package text, keeping the original message and detail.
        throw PackageError(QString::fromUtf16(packageBrokenText), error.message() + u'\n' + error.detail());
    }
    const QStringList mismatches = schemaMismatches(bank);
    if (!mismatches.isEmpty())
        throw platform::DbError(QString::fromUtf16(platform::DbError::notABankText), mismatches.join(u'\n'));
    bool shared = false;
    bool anyCourse = false;
    for (const QVariantList &row : bank.query(u"select m_id from ma_id"_s).rows()) {
        anyCourse = true;
        shared = shared || packageCourses.contains(row.value(0).toString());
    }
    // A bank with no courses accepts any package; otherwise at least one course id must appear in
    // both. For example, bank {A} with package {B, C} is refused.
    if (anyCourse && !shared)
        throw PackageError(u"升级包 (%1) 不属于本题库,题库未改动。"_s.arg(manifest.bank));
    const QString previous = bankUpdateDate(bank);
    // Only a strictly older package is refused, so the same date can be applied again.
    if (!previous.isEmpty() && dateOf(previous) > dateOf(manifest.date))
        throw PackageError(u"升级包 (%1) 比本机题库 (%2) 旧,题库未改动。"_s.arg(manifest.date, previous));
    return manifest;
}

UpdateSummary applyPackage(const platform::Database &bank, const QString &packagePath, const QDateTime &now,
                           const std::function<void(int)> &progress)
{
    // The wrapper lets callers pass an empty std::function.
    const auto report = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    // The checks run before the attach and outside the transaction, so a refused package leaves
    // the bank untouched.
    const PackageManifest manifest = checkPackage(bank, packagePath);
    report(5);

    UpdateSummary summary;
    summary.date = manifest.date;
    // Stored as changed_at and compared as text with page ids in answeredBeforeChange, so it must
    // have the form that pageId gives.
    const QString stamp = pageId(now);
    // The attach comes before the transaction because SQLite cannot attach a database inside one.
    const Attached attached(bank, packagePath);

    bank.transaction([&] {
        addMissingTables(bank);
        // Courses come before chapters and chapters before questions, so parents exist before the
        // rows that name them.
        summary.coursesAdded = mergeRows(bank, u"ma_id"_s, u"m_id"_s,
                                         {u"m_id"_s, u"m_name"_s, u"m_speaker"_s, u"m_down"_s});
        summary.chaptersAdded = mergeRows(bank, u"cap_id"_s, u"c_id"_s,
                                          {u"c_id"_s, u"c_name"_s, u"m_id"_s, u"m_type"_s});
        report(15);

        // Questions. Those that differ, found in one pass: the changes are
        // written down, then only those rows are updated.
        bank.exec(u"create temp table update_differs (p_id text primary key, changed integer) without rowid"_s);
        // A row is kept when anything differs, including c_id; "changed" records only a visible
        // difference. A question that merely moved has changed=0, so it is updated but not noted.
        bank.exec(u"insert into temp.update_differs select o.p_id, "_s + questionChanged +
                  u" from main.ex_page_id o join pkg.ex_page_id n on n.p_id=o.p_id where o.c_id is not n.c_id or "_s +
                  questionChanged);
        summary.questionsChanged = bank.exec(
            u"insert or ignore into main.question_changes (p_id, changed_at, bank_date)"
            " select p_id, ?, ? from temp.update_differs where changed"_s,
            {stamp, manifest.date});
        report(30);
        // Only rows listed in update_differs are rewritten, by joining the package rows through
        // that table.
        bank.exec(u"update main.ex_page_id as o set c_id=n.c_id, p_type=n.p_type, p_subject_name=n.p_subject_name,"
                  " p_a=n.p_a, p_b=n.p_b, p_c=n.p_c, p_d=n.p_d, p_e=n.p_e, p_f=n.p_f, p_anwser=n.p_anwser,"
                  " p_anwser_memo=n.p_anwser_memo, p_score=n.p_score"
                  " from (select q.* from temp.update_differs d join pkg.ex_page_id q on q.p_id=d.p_id) as n"
                  " where o.p_id=n.p_id"_s);
        report(50);
        // This runs after the update, so new questions are not compared against themselves.
        summary.questionsAdded = bank.exec(
            u"insert into main.ex_page_id (%1) select %1 from pkg.ex_page_id n where not exists"
            " (select 1 from main.ex_page_id o where o.p_id=n.p_id) order by n.rowid"_s.arg(questionColumns));
        report(65);

        // What the package has again is no longer retired.
        for (const auto &[kind, table, key] : {std::tuple{u"q"_s, u"ex_page_id"_s, u"p_id"_s},
                                               std::tuple{u"c"_s, u"cap_id"_s, u"c_id"_s},
                                               std::tuple{u"m"_s, u"ma_id"_s, u"m_id"_s}}) {
            // Un-retiring comes before the gone test, so an id the package carries again is never
            // left both present and retired.
            bank.exec(u"delete from main.bank_retired where kind=? and id in (select %1 from pkg.%2)"_s.arg(key, table),
                      {kind});
        }
        // What it lacks, found in one pass, is retired while an answer row
        // names it and deleted otherwise.
        bank.exec(u"create temp table update_gone (p_id text primary key, kept integer) without rowid"_s);
        // "kept" is worked out before any delete, from whether any test_page row names the
        // question.
        bank.exec(u"insert into temp.update_gone select o.p_id, exists (select 1 from main.test_page t where t.p_id=o.p_id)"
                  " from main.ex_page_id o where not exists (select 1 from pkg.ex_page_id n where n.p_id=o.p_id)"_s);
        summary.questionsRetired = bank.exec(u"insert or ignore into main.bank_retired (kind, id, retired_at)"
                                             " select 'q', p_id, ? from temp.update_gone where kept"_s,
                                             {stamp});
        summary.questionsRemoved =
            bank.exec(u"delete from main.ex_page_id where p_id in (select p_id from temp.update_gone where not kept)"_s);
        // The temporary tables are dropped inside the transaction so that a later apply on the
        // same connection can create them again.
        bank.exec(u"drop table temp.update_differs"_s);
        bank.exec(u"drop table temp.update_gone"_s);
        report(80);
        // Chapters are handled after questions so their keptBy test sees the questions that
        // remain, retired ones included; courses come after chapters for the same reason.
        retireOrRemove(bank, u"cap_id"_s, u"c_id"_s, u"c"_s,
                       u"exists (select 1 from main.ex_page_id q where q.c_id=o.c_id)"_s, stamp);
        retireOrRemove(bank, u"ma_id"_s, u"m_id"_s, u"m"_s,
                       u"exists (select 1 from main.cap_id c where c.m_id=o.m_id)"_s, stamp);

        // The content tables are the publisher's alone.
        for (const QString &table : contentTables()) {
            bank.exec(u"delete from main."_s + table);
            // "select *" relies on each package content table having the bank's columns in the
            // same order.
            bank.exec(u"insert into main.%1 select * from pkg.%1 order by rowid"_s.arg(table));
        }
        report(95);
        // The record is written last inside the transaction, so bankUpdateDate sees only updates
        // that were fully applied.
        bank.exec(u"insert into main.bank_updates (applied_at, bank_date, bank, content) values (?, ?, ?, ?)"_s,
                  {stamp, manifest.date, manifest.bank, manifest.content});
    });
    // 100 is reported only after the transaction has returned.
    report(100);
    return summary;
}

QString drawableQuestion(const QString &column)
{
    // column is spliced into the SQL as text, so it must be a column expression of the outer
    // query.
    return u" and not exists (select 1 from bank_retired r where r.kind='q' and r.id="_s + column + u')';
}

QString drawableChapter(const QString &column)
{
    return u" and not exists (select 1 from bank_retired r where r.kind='c' and r.id="_s + column + u')';
}

QString drawableCourse(const QString &column)
{
    return u" and not exists (select 1 from bank_retired r where r.kind='m' and r.id="_s + column + u')';
}

bool answeredBeforeChange(const platform::Database &db, const QString &pageId, const QString &pId)
{
    const QString changed =
        db.scalar(u"select max(changed_at) from question_changes where p_id=?"_s, {pId}).toString();
    // A question never changed by an update never carries the note.
    if (changed.isEmpty())
        return false;
    const platform::RowSet row =
        db.query(u"select p_do_yn, p_first_answer from test_page where page_id=? and p_id=?"_s, {pageId, pId});
    if (row.isEmpty())
        return false;
    QString answeredOn;
    // p_do_yn set means this page itself was answered, so the page's own id is the time of the
    // answer.
    if (row.field(0).toBool()) {
        answeredOn = pageId;
    } else {
        const QString first = row.text(1);
        // No first answer, or the unanswered marker, means there is nothing to flag.
        if (first.isEmpty() || first == unansweredText)
            return false;
        // An answer carried over from an earlier page (a practice set), or
        // this page's own before it was reset.
        answeredOn = db.scalar(u"select max(page_id) from test_page where p_id=? and page_id<? and p_do_yn=1"_s,
                               {pId, pageId})
                         .toString();
        // No earlier answered page means the answer is taken to be this page's own, given before a
        // reset.
        if (answeredOn.isEmpty())
            answeredOn = pageId;
    }
    // Both values are strings, so a change stamp that sorts after the page id means the question
    // changed after the answer.
    return changed > answeredOn;
}

} // namespace corvasse::store

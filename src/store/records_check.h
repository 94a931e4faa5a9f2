#pragma once

#include <QString>
#include <QStringList>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// What a check of the learner's records found: the engine's own check of
// the file, and the bank's rules that the engine does not keep.
struct RecordsCheck
{
    QStringList damage;          // the engine's findings; empty when the file is sound
    QStringList pagesWithoutRows; // page_total rows with no test_page row
    int orphanAnswers = 0;        // test_page rows naming a question that is gone
    QStringList orphanSamples;    // the first few, "page_id/p_id"
    int strayWorkRows = 0;        // tmp rows of no answer page

    bool ok() const
    {
        return damage.isEmpty() && pagesWithoutRows.isEmpty() && orphanAnswers == 0 && strayWorkRows == 0;
    }
    // Damage to the file itself, which only a backup mends.
    bool damaged() const { return !damage.isEmpty(); }
};

RecordsCheck checkRecords(const platform::Database &db);

// What the check found, in plain words for the learner.
QString checkReport(const RecordsCheck &check);

} // namespace corvasse::store

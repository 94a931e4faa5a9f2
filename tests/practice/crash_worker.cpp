// Works on a bank until it is killed, printing every step whose writes have
// returned, so that a test can kill it at any moment and check what is left:
//
//   crash_worker BANK build CHAPTER   builds 500-question pages of the chapter
//   crash_worker BANK answer PAGE     answers the page's questions, again and again
//   crash_worker BANK score PAGE      writes the page's summary, again and again

#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/practice_session.h"
#include "store/page_records.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {
void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return 2;
    const platform::Database db = platform::Database::open(args[1]);
    const QString mode = args[2];
    const QString target = args[3];
    say(u"ready"_s);
    QRandomGenerator random(7);
    for (qint64 step = 0;; ++step) {
        if (mode == u"build"_s) {
            const practice::BuildRequest request{
                target, {u"500"_s, u"0"_s, u"0"_s}, true,
                QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(step)};
            say(practice::buildChapterPage(db, request, random).pageId);
        } else if (mode == u"answer"_s) {
            practice::PracticeSession session(db);
            session.open(practice::pageViewQuery(), {target});
            for (int row = 0; row < session.rowCount(); ++row) {
                session.moveTo(row);
                store::Ticks ticks{};
                ticks[size_t(step % 2)] = true; // A, then B in the next round
                session.check(ticks);
                say(session.field(row, u"c_p_id"_s).toString() + u' ' + store::answerFromTicks(ticks));
            }
        } else {
            store::Figures figures;
            figures.right = int(step % 1000);
            figures.done = int(step % 1000);
            store::writeSummary(db, target, figures, QString::number(step % 1000) + u"秒"_s, u"章节练习"_s);
            say(QString::number(step % 1000));
        }
    }
}

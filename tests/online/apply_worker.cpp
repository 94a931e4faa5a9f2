// Applies a bank update package in a process of its own, for the test that
// kills it at random moments:
//
//   apply_worker BANK PACKAGE STAMP
//
// prints "ready" once the bank is open, then applies the package as of
// STAMP (yyyymmddhhnnss) and prints "done".

#include "platform/database.h"
#include "store/bank_update.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return 2;
    const platform::Database bank = platform::Database::open(args[1]);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    store::applyPackage(bank, args[2], QDateTime::fromString(args[3], u"yyyyMMddHHmmss"_s));
    std::fputs("done\n", stdout);
    std::fflush(stdout);
    return 0;
}

// Another program holding the bank: opens the file given, takes its write
// lock with BEGIN EXCLUSIVE, says "locked" and holds it until its input ends;
// then it rolls back, so the bank is left as it was.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(app.arguments().value(1));
        QSqlQuery begin(db);
        if (!db.open() || !begin.exec(QStringLiteral("begin exclusive"))) {
            std::printf("refused %s\n", qPrintable(begin.lastError().text()));
            return 1;
        }
        std::puts("locked");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return 0;
}

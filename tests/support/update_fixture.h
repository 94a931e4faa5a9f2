#pragma once

#include "online/bank_updater.h"
#include "platform/instance_lock.h"
#include "store/bank_package.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/http_server.h"

#include <QString>
#include <QTemporaryDir>

// Two versions of a small bank for the bank updates, and a learner's history
// on the first.
namespace corvasse::test::update {

using namespace Qt::StringLiterals;

inline const QString practicePage = QStringLiteral("20260105080000");
inline const QString examPage = QStringLiteral("20260106090000");
inline const QString changedStem = QStringLiteral("题目 q1 (已修订)");

// Course M1 with chapter C1 (q1, q2 single choice, q3 multiple, q4
// true/false), paper P1 (e1, e2 single, e3 true/false) and a guide item.
inline void fillVersionOne(const FixtureBank &bank)
{
    bank.fillChapter(QStringLiteral("1123"), firstChapter(), QStringLiteral("q"));
    bank.fillChapter(QStringLiteral("113"), paper(QStringLiteral("P1")), QStringLiteral("e"));
    bank.db().exec(QStringLiteral("insert into ks_dg values ('旧指南', 'dg/old.htm', 1)"));
    bank.db().exec(QStringLiteral("insert into soft_text values ('欢迎使用第一版', 10, 20)"));
}

// The second version: q1's stem changed, q4 (never answered) and e2
// (answered in an exam) taken out, a new chapter C2 (n1, n2), a new guide.
inline void fillVersionTwo(const FixtureBank &bank)
{
    fillVersionOne(bank);
    bank.db().exec(QStringLiteral("update ex_page_id set p_subject_name=? where p_id='q1'"), {changedStem});
    bank.db().exec(QStringLiteral("delete from ex_page_id where p_id in ('q4', 'e2')"));
    bank.fillChapter(QStringLiteral("13"), {QStringLiteral("C2"), QStringLiteral("第二章"), QStringLiteral("1")},
                     QStringLiteral("n"));
    bank.db().exec(QStringLiteral("delete from ks_dg"));
    bank.db().exec(QStringLiteral("insert into ks_dg values ('新指南', 'dg/new.htm', 1)"));
}

// A practice page (q1 wrong, q2 right and starred, q3 not done) and an exam
// page (e1 right, e2 wrong) with their results, a login and a backup state.
inline void addHistory(const FixtureBank &bank)
{
    bank.addAnswer(practicePage, QStringLiteral("q1"), QStringLiteral("B"), true, false, 0.5);
    bank.addAnswer(practicePage, QStringLiteral("q2"), QStringLiteral("A"), true, true, 0.5, true);
    bank.addAnswer(practicePage, QStringLiteral("q3"), QStringLiteral("您还未做.."), false, false, 1);
    bank.db().exec(QStringLiteral("update ex_page_id set p_ok_mask=1 where p_id='q2'"));
    bank.db().exec(QStringLiteral("insert into page_total values (?, '1', '2', '1', '2', '1分2秒', '章节练习', 0.5)"),
                   {practicePage});
    bank.addAnswer(examPage, QStringLiteral("e1"), QStringLiteral("A"), true, true, 0.5);
    bank.addAnswer(examPage, QStringLiteral("e2"), QStringLiteral("B"), true, false, 0.5);
    bank.db().exec(QStringLiteral("insert into page_total values (?, '1', '1', '0', '2', '3分', '模拟考试', 0.5)"),
                   {examPage});
    bank.db().exec(QStringLiteral("insert into user_logon values ('学员', '$argon2id$v=19$m=65536,t=4,p=1$c2FsdA$aGFzaA')"));
    bank.db().exec(QStringLiteral("insert into backup_state values ('7|5|2')"));
}

// The learner's records: what no update may touch.
inline const QStringList recordTables = {
    QStringLiteral("test_page"),  QStringLiteral("page_total"),   QStringLiteral("tmp"),
    QStringLiteral("user_logon"), QStringLiteral("exam_clock"),   QStringLiteral("backup_state"),
    QStringLiteral("records_changes")};

inline const QDateTime appliedAt(QDate(2026, 2, 1), QTime(10, 0));
inline const QByteArray iniText = "[main]\r\nftp_url=6C6D\r\n; 注释行\r\n[config]\r\nupdate_before_time=2025-01-01\r\nbeep=1\r\n";

// The learner's program folder (bank with history, main.ini) and an update
// area on the server offering the second version of the bank.
struct Scene
{
    test::FixtureBank bank;
    QTemporaryDir area;
    test::HttpServer server;
    QByteArray package;
    store::UpdateList list;

    Scene()
    {
        update::fillVersionOne(bank);
        update::addHistory(bank);
        test::writeFile(bank.folder() + u"/main.ini"_s, iniText);
        test::FixtureBank master;
        update::fillVersionTwo(master);
        const QString path = area.filePath(store::packageFileName(u"2026-02-01"_s));
        store::writePackage(master.path(), path, u"2026-02-01"_s);
        package = test::readFile(path);
        list = {u"2026-02-01"_s, store::packageFileName(u"2026-02-01"_s), package.size(),
                store::fileSha256(path), u"M1"_s};
    }
    void serve(test::HttpServer::Answer::Delivery delivery = test::HttpServer::Answer::Delivery::Whole)
    {
        server.answer(u"/up.txt"_s, 200, store::updateListText(list));
        server.answer(u"/"_s + list.package, {200, package, {}, delivery, "application/octet-stream"});
    }
    store::Locations files() const { return store::Locations::portable(bank.folder()); }
    QString lockName() const { return platform::programLockName(files().recordsFolder()); }
    online::UpdaterSetup setup() const
    {
        return {server.base(), u"2025-01-01"_s, files(), lockName(), [] { return appliedAt; }};
    }
    QString ini() const { return QString::fromUtf8(test::readFile(files().iniPath())); }
};

} // namespace corvasse::test::update

// The bank's work against a large answer history, each beside a baseline of
// the bare statement it grows from, so the ratios can be compared between
// runs on any machine. The bank: 20 courses x 12 chapters x 200 questions
// and 20,000 answer pages of history, made by the bank tool.

#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/practice_session.h"
#include "practice/scoring.h"
#include "store/bank_io.h"
#include "store/backups.h"
#include "store/page_records.h"
#include "store/schema.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class BankBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(u"sys.htm"_s);
        QProcess tool;
        tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL),
                   {u"synthetic"_s, m_path, u"--courses"_s, u"20"_s, u"--chapters"_s, u"10"_s,
                    u"--questions"_s, u"200"_s, u"--pages"_s, u"20000"_s});
        QVERIFY(tool.waitForFinished(600000));
        QCOMPARE(tool.exitCode(), 0);
        m_db = std::make_unique<platform::Database>(platform::Database::open(m_path));
        m_page = m_db->scalar(u"select max(page_id) from page_total"_s).toString();
    }

    void baselineCountOfOnePage()
    {
        QBENCHMARK {
            m_db->scalar(u"select count(*) from test_page where page_id=?"_s, {m_page});
        }
    }

    void figuresOfOnePage()
    {
        QBENCHMARK {
            store::pageFigures(*m_db, m_page);
        }
    }

    void buildAChapterPageOf100()
    {
        // QBENCHMARK calls this function again to calibrate: the page ids
        // keep counting across the calls.
        QRandomGenerator random(1);
        qint64 &second = m_builtPages;
        QBENCHMARK {
            const practice::BuildRequest request{u"M0001C0001"_s, {u"40"_s, u"30"_s, u"30"_s}, true,
                                                 QDateTime(QDate(2030, 1, 1), QTime(0, 0)).addSecs(++second)};
            try {
                practice::buildChapterPage(*m_db, request, random);
            } catch (const platform::DbError &e) {
                QFAIL(qPrintable(e.message()));
            }
        }
    }

    void baselineHistoryList()
    {
        QBENCHMARK {
            m_db->query(u"select * from page_total order by page_id DESC"_s);
        }
    }

    void wrongAnswersOfACourseOverAllHistory()
    {
        const QString wrong =
            u"select k.* from test_page k , (select p_id,max(page_id) as p from test_page where p_do_yn=true"
            " and p_real_yn=false and p_id in(select bb.p_id from ex_page_id bb,cap_id cc,test_page dd where "
            " bb.c_id=cc.c_id and bb.p_id=dd.p_id and cc.m_id=? and  page_id like ? group by bb.p_id) and page_id like ?"
            " group by p_id) as pp where k.p_id=pp.p_id and k.page_id=pp.p"_s;
        QBENCHMARK {
            m_db->query(wrong, {u"M0001"_s, u"%"_s, u"%"_s});
        }
    }

    // Importing 100,000 questions beside bare bound inserts of the same rows
    // in one transaction, each into a fresh bank.
    void baselineInsert100kQuestions()
    {
        const platform::Database db = freshBank(u"insert"_s);
        QList<platform::Params> rows;
        for (const store::QuestionRecord &r : importRecords())
            rows.append(platform::Params{u"C1"_s, QString(u"Q"_s + QString::number(r.line)), r.type, r.stem, r.options[0],
                         r.options[1], r.options[2], r.options[3], u"-"_s, u"-"_s, r.answer,
                         r.explanation, r.score});
        QBENCHMARK_ONCE {
            db.transaction([&] {
                db.execMany(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c,"
                            " p_d, p_e, p_f, p_anwser, p_anwser_memo, p_score)"
                            " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                            rows);
            });
        }
    }

    void import100kQuestions()
    {
        const platform::Database db = freshBank(u"import"_s);
        const QList<store::QuestionRecord> records = importRecords();
        QBENCHMARK_ONCE {
            store::importQuestions(db, records);
        }
    }

    // The automatic backups read every answer row to see whether the records
    // changed: beside a bare count of those rows.
    void baselineCountOfAllAnswerRows()
    {
        QBENCHMARK {
            m_db->scalar(u"select count(*) from test_page"_s);
        }
    }

    void recordsFingerprint()
    {
        QBENCHMARK {
            store::recordsFingerprint(*m_db);
        }
    }

    // A backup of the whole bank, when the records did change.
    void copyOfTheWholeBank()
    {
        // QBENCHMARK may run this function more than once: every copy a new name.
        QBENCHMARK {
            const QString path = m_dir.filePath(u"copy-%1.htm"_s.arg(++m_copies));
            m_db->copyTo(path);
            QFile::remove(path);
        }
    }

private:
    platform::Database freshBank(const QString &name)
    {
        // Qt Test may call a benchmark function more than once: a new file each time.
        platform::Database db = platform::Database::create(
            m_dir.filePath(u"%1-%2.htm"_s.arg(name).arg(++m_freshBanks)));
        db.execScript(store::schemaSql());
        return db;
    }

    static QList<store::QuestionRecord> importRecords()
    {
        QList<store::QuestionRecord> records;
        for (int i = 0; i < 100000; ++i) {
            store::QuestionRecord r;
            r.line = i + 2;
            r.course = u"课程"_s + QString::number(i / 10000);
            r.chapter = u"章节"_s + QString::number(i / 500);
            r.kind = u"1"_s;
            r.type = u"1"_s;
            r.stem = u"第%1题: 下列说法中正确的是哪一项?"_s.arg(i);
            r.options = {u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, QString(), QString()};
            r.answer = u"A"_s;
            r.explanation = u"解析"_s;
            r.score = 0.5;
            records.append(r);
        }
        return records;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QString m_page;
    qint64 m_builtPages = 0;
    int m_freshBanks = 0;
    int m_copies = 0;
    std::unique_ptr<platform::Database> m_db;
};

QTEST_GUILESS_MAIN(BankBench)
#include "bench_bank.moc"

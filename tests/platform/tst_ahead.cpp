#include "platform/ahead.h"
#include "support/test_main.h"

#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace corvasse;

class AheadTest : public QObject
{
    Q_OBJECT

private slots:
    void resultsAreHandedOverOnce()
    {
        QStringList done; // written by the worker, read after its results
        QThread *worker = nullptr;
        platform::Ahead<QString> ahead;
        ahead.start({u"a"_s, u"b"_s, u"c"_s}, [&](const QString &key) {
            worker = QThread::currentThread();
            done.append(key);
            if (key == u"b"_s)
                throw std::runtime_error("b fails");
            return QString(key).append(u'!');
        });
        // A second start in the same run does nothing.
        ahead.start({u"d"_s}, [](const QString &key) { return key; });

        QCOMPARE(ahead.take(u"c"_s), std::optional(u"c!"_s)); // waits for it
        QCOMPARE(done, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        QVERIFY(worker && worker != QThread::currentThread());
        QCOMPARE(ahead.take(u"a"_s), std::optional(u"a!"_s));
        QCOMPARE(ahead.take(u"a"_s), std::nullopt); // taken already
        QCOMPARE(ahead.take(u"b"_s), std::nullopt); // failed: the asker tries itself
        QCOMPARE(ahead.take(u"d"_s), std::nullopt);
    }
};

CORVASSE_TEST_CLASS(AheadTest)
#include "tst_ahead.moc"

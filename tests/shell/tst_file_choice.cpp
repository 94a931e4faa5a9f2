// Files the learner names for an export: written whole at exactly the name
// typed, or refused with a message that names the file and nothing written.

#include "platform/error.h"
#include "shell/file_choice.h"
#include "support/hostile_text.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class FileChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void hostileFileNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const test::HostileText &hostile : test::hostileTexts())
            QTest::newRow(hostile.name) << hostile.text + u".csv"_s;
    }
    void hostileFileNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray bytes = u"课程,题干\r\n计算机,"_s.toUtf8() + name.toUtf8() + "\r\n";
        // What the system can name: no NUL, at most 255 bytes.
        const bool nameable = !name.contains(QChar(0)) && name.toUtf8().size() <= 255;
        const auto entries = [&] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        try {
            shell::writeWholeFile(path, bytes);
            QVERIFY2(nameable, "written under a name the system cannot hold");
            QCOMPARE(entries(), QStringList{name});
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        } catch (const platform::Error &error) {
            QVERIFY2(!nameable, qPrintable(error.detail()));
            QCOMPARE(entries(), QStringList());
            QVERIFY(error.message().startsWith(u"无法写入文件 "_s));
            QVERIFY(error.message().contains(name.left(1)));
            QVERIFY(error.message().size() < 400); // a box the learner can read
        }
    }
};

CORVASSE_TEST_CLASS(FileChoiceTest)
#include "tst_file_choice.moc"

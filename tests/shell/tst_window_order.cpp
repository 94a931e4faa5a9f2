// Under a real window manager: a message of the practice window keeps the
// practice window in front of the main window, while it is up and after it
// closes, and the keyboard goes back to the button that had it.
//
// The test runs itself again on a virtual X server (xvfb-run) with a window
// manager (openbox) of its own; it is skipped only when no X server can be
// started at all.

#include "message_windows.h"
#include "platform/message_box_qt.h"
#include "support/test_main.h"

#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

const char underWmVariable[] = "CORVASSE_TEST_UNDER_WINDOW_MANAGER";

QString xprop(const QStringList &arguments)
{
    QProcess process;
    process.start(u"xprop"_s, arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<WId> stackingOrder()
{
    const QString line = xprop({u"-root"_s, u"_NET_CLIENT_LIST_STACKING"_s});
    QList<WId> windows;
    static const QRegularExpression id(u"0x[0-9a-fA-F]+"_s);
    for (const QRegularExpressionMatch &m : id.globalMatch(line))
        windows.append(WId(m.captured().toULongLong(nullptr, 16)));
    return windows;
}

// openbox on the X server of this run, for as long as the object lives.
struct WindowManager
{
    bool start()
    {
        process.start(u"openbox"_s, {u"--sm-disable"_s});
        return process.waitForStarted();
    }
    ~WindowManager()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
    QProcess process;
};

bool windowManagerRunning()
{
    return xprop({u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains(u"window id"_s);
}

// True when a is stacked above b.
bool above(const QList<WId> &order, const QWidget *a, const QWidget *b)
{
    const qsizetype ia = order.indexOf(a->winId());
    const qsizetype ib = order.indexOf(b->winId());
    return ia >= 0 && ib >= 0 && ia > ib;
}

QString describe(const QList<WId> &order, const QWidget *main, const QWidget *practice)
{
    QStringList names;
    for (WId w : order)
        names.append(w == main->winId()       ? u"main"_s
                     : w == practice->winId() ? u"practice"_s
                                              : u"0x"_s + QString::number(w, 16));
    return u"bottom to top: "_s + names.join(u", "_s);
}

} // namespace

class WindowOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void practiceWindowStaysInFrontOfTheMainWindow()
    {
        if (qEnvironmentVariableIsEmpty(underWmVariable)) {
            runUnderWindowManager(QString::fromLatin1(QTest::currentTestFunction()));
            return;
        }
        WindowManager openbox;
        QVERIFY2(openbox.start(), "openbox cannot be started: tools/install-deps.sh installs it");
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 20000);

        platform::QtMessageBoxes boxes; // real boxes, as the window manager sees them
        test::Windows w;
        w.app.ctx.services.messages = &boxes;
        QVERIFY(QTest::qWaitForWindowExposed(w.main.get(), 20000));
        practice::Tch_page *page = w.startPractice();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page, 20000));
        QVERIFY(QTest::qWaitForWindowActive(page, 20000));
        auto *next = page->findChild<QAbstractButton *>(u"SpeedButton3"_s);
        next->click();
        next->click(); // the last question
        next->setFocus();
        QTRY_VERIFY2_WITH_TIMEOUT(above(stackingOrder(), page, w.main.get()),
                     qPrintable(describe(stackingOrder(), w.main.get(), page)), 20000);

        QList<WId> whileUp;
        QString boxText;
        bool boxInFront = false;
        test::whenModalShows([&](QWidget *box) {
            boxText = static_cast<QMessageBox *>(box)->text();
            // Once the window manager has put the box in front of everything.
            const WId boxId = box->winId();
            boxInFront = QTest::qWaitFor(
                [&] { return !stackingOrder().isEmpty() && stackingOrder().last() == boxId; },
                20000);
            whileUp = stackingOrder();
            static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
        next->click();

        QCOMPARE(boxText, u"当前练习题是最后一题了...."_s);
        QVERIFY2(boxInFront, qPrintable(describe(whileUp, w.main.get(), page)));
        QVERIFY2(above(whileUp, page, w.main.get()),
                 qPrintable(describe(whileUp, w.main.get(), page)));
        QTRY_VERIFY2_WITH_TIMEOUT(above(stackingOrder(), page, w.main.get()),
                     qPrintable(describe(stackingOrder(), w.main.get(), page)), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), page, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), next, 20000);
        w.app.ctx.services.messages = &w.app.messages; // the fake answers the closing question
    }

private:
    // Runs this test function again in a process of its own on a virtual X
    // server, and passes or fails with it.
    static void runUnderWindowManager(const QString &function)
    {
        const QString xvfbRun = QStandardPaths::findExecutable(u"xvfb-run"_s);
        if (xvfbRun.isEmpty())
            QSKIP("no X server can be started here: xvfb-run is missing");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(underWmVariable), u"1"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(xvfbRun, {u"-a"_s, u"-s"_s, u"-screen 0 1280x1024x24 -nolisten tcp"_s,
                            QCoreApplication::applicationFilePath(), function});
        QVERIFY2(run.waitForFinished(180000), "the run under the window manager did not end");
        const QString output = QString::fromLocal8Bit(run.readAll());
        if (output.contains(u"Xvfb failed to start"_s))
            QSKIP(qPrintable(u"no X server can be started here: "_s + output.trimmed()));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains(u"PASS   : WindowOrderTest::"_s + function), qPrintable(output));
    }
};

CORVASSE_TEST_CLASS(WindowOrderTest)
#include "tst_window_order.moc"

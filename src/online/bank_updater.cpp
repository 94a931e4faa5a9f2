/*
 * Runs one question-bank update as a chain of asynchronous steps. start fetches the update list,
 * and listArrived compares its date with the installed and bank dates. download fetches the
 * package, and check verifies its size, SHA-256 and content against the bank. waitForProgram takes
 * the program's instance lock, polling while it is held, and applyOnWorker backs up and applies
 * the package on a separate thread. Each step starts the next from its completion callback, and
 * each ending goes through end, which m_ended lets act only once, which removes the package file
 * and which releases the lock.
 */
#include "online/bank_updater.h"

#include "online/update_check.h"
#include "platform/database.h"
#include "platform/http_client.h"
#include "platform/instance_lock.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "store/backups.h"
#include "store/bank_package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace corvasse::online {

namespace {
// Closing sentence added to most failure messages, telling the learner the bank was left as it
// was.
const QString unchanged = u"题库未改动。"_s;
}

// Picks the reason by testing the status and the client's detail text in this order, so a 404
// beats any wording and an unrecognised failure falls back to the no-connection line; e.g. a
// detail containing "closed" gives the interrupted-download line.
QString downloadFailureText(const platform::HttpResult &result, const QString &what)
{
    const QString &detail = result.detail;
    QString why;
    if (result.status == 404 || detail.contains(u"not found"_s, Qt::CaseInsensitive))
        why = u"升级服务器上没有"_s + what;
    else if (detail.contains(u"larger than"_s))
        why = what + u"比更新列表所说的大,已停止下载"_s;
    else if (detail.contains(u"cut off"_s) || detail.contains(u"closed"_s))
        why = what + u"下载中断"_s;
    else if (detail.contains(u"nothing came"_s))
        why = u"升级服务器长时间没有响应,"_s + what + u"下载失败"_s;
    else
        why = u"无法连接升级服务器,"_s + what + u"下载失败"_s;
    return why + u","_s + unchanged;
}

BankUpdater::BankUpdater(UpdaterSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup))
{
    // The timer is started only by waitForProgram; each tick retries the lock, and the first
    // success stops polling and moves on to the backup and apply step.
    m_lockTimer.setInterval(lockPoll);
    connect(&m_lockTimer, &QTimer::timeout, this, [this] {
        if (m_lock->tryLock()) {
            m_lockTimer.stop();
            applyOnWorker();
        }
    });
}

BankUpdater::~BankUpdater()
{
    // The worker thread is parented to this object in applyOnWorker; waiting here keeps its
    // lambda, which captures this, from running after the updater is gone.
    if (QThread *worker = findChild<QThread *>())
        worker->wait();
}

bool BankUpdater::holdsLock() const
{
    // True from the moment waitForProgram creates the lock object until end resets it, including
    // the Waiting step, when the lock object exists but has not been taken yet.
    return m_lock != nullptr;
}

bool BankUpdater::cancellable() const
{
    // Relies on the enum's declaration order: Listing through Waiting can be cancelled, while
    // BackingUp and later cannot, because the bank is then being copied or changed.
    return !m_ended && m_step <= UpdateStep::Waiting;
}

void BankUpdater::enter(UpdateStep step)
{
    // The step is stored before the signal, so a slot that calls step() or cancellable() already
    // sees the new step.
    m_step = step;
    emit stepStarted(step);
}

QString BankUpdater::packagePath() const
{
    return m_setup.files.updatePath(m_package);
}

QString updaterProgramFolder(const QString &updaterFolder)
{
    const QDir beside(updaterFolder);
    // Any of the program's own files beside the updater marks a program folder; otherwise bin two
    // levels up is used, e.g. /opt/x/lib/corvasse gives /opt/x/bin.
    if (beside.exists(u"corvasse"_s) || beside.exists(u"main.ini"_s) || beside.exists(u"data"_s))
        return beside.path();
    return QDir::cleanPath(beside.filePath(u"../../bin"_s));
}

void BankUpdater::start()
{
    enter(UpdateStep::Listing);
    // An empty area or the word no, in any letter case, means updating is off; the road ends
    // before any network client is made.
    if (m_setup.area.isEmpty() || m_setup.area.compare(u"no"_s, Qt::CaseInsensitive) == 0)
        return end(Outcome::Failed, u"未设置题库更新地址,无法升级,"_s + unchanged);
    // The client is a child of the updater and is reused for the package; cancel deletes it to
    // drop any pending request.
    m_http = new platform::HttpClient(this);
    // The list is saved as up.txt in the update folder and read back from that file by
    // listArrived.
    m_http->download(QUrl(updateListAddress(m_setup.area)), m_setup.files.updatePath(u"up.txt"_s), this,
                     [this](const platform::HttpResult &result) {
                         if (!result.ok)
                             end(Outcome::Failed, downloadFailureText(result, u"更新列表"_s), result.detail);
                         else
                             listArrived();
                     });
}

QString BankUpdater::bankDate(QString *failure) const
{
    try {
        // The bank is only read here; it is opened for writing only on the worker thread.
        const platform::Database bank = platform::Database::openReadOnly(m_setup.files.bankPath());
        return store::bankUpdateDate(bank);
    } catch (const platform::Error &error) {
        *failure = error.message() + u'\n' + error.detail();
        return {};
    }
}

void BankUpdater::listArrived()
{
    QFile file(m_setup.files.updatePath(u"up.txt"_s));
    if (!file.open(QIODevice::ReadOnly))
        return end(Outcome::Failed, u"更新列表无法读取,"_s + unchanged, file.errorString());
    const store::UpdateList list = store::parseUpdateList(file.readAll());
    // Stored before any check, so listDate() shows what the server announced even when the list is
    // then refused.
    m_listDate = list.date;
    const std::optional<QDateTime> published = parseBankDate(list.date);
    if (!published)
        return end(Outcome::Failed, u"更新列表的日期无法识别,"_s + unchanged, list.date);
    QString failure;
    const QString recorded = bankDate(&failure);
    if (!failure.isEmpty())
        return end(Outcome::Failed, u"无法打开题库,无法升级,"_s + unchanged, failure);
    // The bank's own date counts too: an update whose main.ini could not be
    // written is not offered again.
    std::optional<QDateTime> installed = parseBankDate(m_setup.installedDate);
    const std::optional<QDateTime> ofBank = parseBankDate(recorded);
    // The later of the two dates counts as installed. E.g. if the bank records a date later than
    // main.ini's, the bank's date wins and is written back to main.ini.
    if (ofBank && (!installed || *ofBank > *installed)) {
        installed = ofBank;
        try {
            // A failure to write main.ini is only logged; the comparison below still uses the
            // bank's date.
            platform::ProfileFile::write(m_setup.files.iniPath(), u"config"_s, u"update_before_time"_s, recorded);
        } catch (const platform::Error &error) {
            platform::logError(error.message() + u'\n' + error.detail());
        }
    }
    // Equal dates count as up to date; when neither installed date parses, the road goes on to the
    // package.
    if (installed && *installed >= *published)
        return end(Outcome::UpToDate, QString::fromUtf16(updaterText::upToDate));
    m_package = QFileInfo(list.package).fileName(); // a name in the area, never a path
    m_size = list.size;
    m_sha256 = list.sha256;
    // Only the hash's length is checked here, 64 hex characters for SHA-256; an empty name or a
    // negative size is refused too.
    if (m_package.isEmpty() || m_size < 0 || m_sha256.size() != 64)
        return end(Outcome::Failed, u"更新列表没有写明升级包,无法升级,"_s + unchanged,
                   u"package=%1 size=%2 sha256=%3"_s.arg(list.package).arg(list.size).arg(list.sha256));
    download();
}

void BankUpdater::download()
{
    enter(UpdateStep::Downloading);
    // A file already under the package name is removed first, so the size and hash checks see only
    // this download.
    QFile::remove(packagePath());
    m_downloadClock.start();
    // Connected only now, so the list's download reports no progress. The rate is bytes since this
    // download began, divided by the elapsed time floored at 1 ms to avoid dividing by zero; a
    // negative total from the client is replaced by the size in the list.
    connect(m_http, &platform::HttpClient::transferProgressed, this, [this](qint64 received, qint64 total) {
        const double seconds = qMax<qint64>(m_downloadClock.elapsed(), 1) / 1000.0;
        emit downloadProgressed(received, total >= 0 ? total : m_size, double(received) / seconds);
    });
    // A package larger than announced is refused as it comes.
    m_http->download(QUrl(m_setup.area + m_package), packagePath(), this,
                     [this](const platform::HttpResult &result) {
                         if (!result.ok)
                             end(Outcome::Failed, downloadFailureText(result, u"升级包"_s), result.detail);
                         else
                             check();
                     },
                     m_size);
}

void BankUpdater::check()
{
    enter(UpdateStep::Checking);
    // QFileInfo gives size 0 for a missing file, so a missing package fails here unless the list
    // announced 0 bytes.
    const qint64 size = QFileInfo(packagePath()).size();
    if (size != m_size)
        return end(Outcome::Failed,
                   u"升级包大小不符 (应为 %1 字节,实为 %2 字节),"_s.arg(m_size).arg(size) + unchanged);
    // Compared as exact strings, so the list's hash must use the same letter case that fileSha256
    // produces.
    const QString sha = store::fileSha256(packagePath());
    if (sha != m_sha256)
        return end(Outcome::Failed, u"升级包校验失败 (SHA-256 不符),"_s + unchanged,
                   u"expected %1, got %2"_s.arg(m_sha256, sha));
    try {
        // The package's content is checked against the current bank; a PackageError is caught
        // first and its own learner message shown, and any other platform error means the bank
        // could not be opened.
        const platform::Database bank = platform::Database::openReadOnly(m_setup.files.bankPath());
        store::checkPackage(bank, packagePath());
    } catch (const store::PackageError &error) {
        return end(Outcome::Failed, error.message(), error.detail());
    } catch (const platform::Error &error) {
        return end(Outcome::Failed, u"无法打开题库,无法升级,"_s + unchanged, error.message() + u'\n' + error.detail());
    }
    waitForProgram();
}

void BankUpdater::waitForProgram()
{
    // The lock lives in the bank's folder under the program's lock name; end releases it, so the
    // program may start again.
    m_lock = std::make_unique<platform::InstanceLock>(m_setup.lockName, QString(),
                                                      QFileInfo(m_setup.files.bankPath()).path());
    // When the lock is free at once, the Waiting step is skipped.
    if (m_lock->tryLock())
        return applyOnWorker();
    enter(UpdateStep::Waiting);
    // Polls every lockPoll (500 ms) until the lock is taken; cancel and end stop the timer.
    m_lockTimer.start();
}

void BankUpdater::applyOnWorker()
{
    // From here on cancel is refused.
    enter(UpdateStep::BackingUp);
    struct Result
    {
        bool ok = false;
        QString message;
        QString detail;
        store::UpdateSummary summary;
    };
    // Shared by the worker and the finished handler; the worker writes it, and the handler reads
    // it only after the thread has finished.
    auto result = std::make_shared<Result>();
    const QString bankPath = m_setup.files.bankPath();
    const QString package = packagePath();
    // Values are copied into the lambda so the worker does not read the updater's members.
    const store::Locations files = m_setup.files;
    const QDateTime now = m_setup.now();
    QThread *worker = QThread::create([this, result, bankPath, package, files, now] {
        try {
            // Opened for writing on the worker; the backup is taken from this same connection
            // before the package is applied.
            const platform::Database bank = platform::Database::open(bankPath);
            const store::BackupOutcome backup = store::backupNow(bank, files, now);
            // A failed backup stops before the bank is changed; ok stays false, and the finished
            // handler reports the message.
            if (backup.kind == store::BackupOutcome::Kind::Failed) {
                result->message = u"无法备份题库 (磁盘已满或备份文件夹不能写入),"_s + unchanged;
                result->detail = backup.detail;
                return;
            }
            // Step changes and progress are posted to the updater's thread, because enter and the
            // emits run on the worker otherwise.
            QMetaObject::invokeMethod(this, [this] { enter(UpdateStep::Applying); }, Qt::QueuedConnection);
            result->summary = store::applyPackage(bank, package, now, [this](int percent) {
                QMetaObject::invokeMethod(this, [this, percent] { emit applyProgressed(percent); },
                                          Qt::QueuedConnection);
            });
            result->ok = true;
        } catch (const store::PackageError &error) {
            result->message = error.message();
            result->detail = error.detail();
        } catch (const platform::DbError &error) {
            const QString message = error.message();
            // The database message is matched against the platform's known texts to choose the
            // learner's line; the raw message goes into the detail.
            if (message == QString::fromUtf16(platform::DbError::diskFullText))
                result->message = u"磁盘空间不足,无法升级,"_s + unchanged;
            else if (message == QString::fromUtf16(platform::DbError::busyText))
                result->message = u"题库正被其他程序使用,无法升级,"_s + unchanged;
            else
                result->message = u"无法打开或写入题库,无法升级,"_s + unchanged;
            result->detail = message + u'\n' + error.detail();
        } catch (const platform::Error &error) {
            result->message = u"升级失败,"_s + unchanged;
            result->detail = error.message() + u'\n' + error.detail();
        }
    });
    // Parenting lets the destructor find the thread and wait for it.
    worker->setParent(this);
    connect(worker, &QThread::finished, this, [this, worker, result] {
        // deleteLater rather than delete, because this handler runs from the thread's own finished
        // signal.
        worker->deleteLater();
        if (!result->ok)
            return end(Outcome::Failed, result->message, result->detail);
        // main.ini is written only after the bank was changed; a write failure adds a note to the
        // success message instead of failing the update.
        m_summary = result->summary;
        QString note;
        try {
            platform::ProfileFile::write(m_setup.files.iniPath(), u"config"_s, u"update_before_time"_s,
                                         m_summary.date);
        } catch (const platform::Error &error) {
            // The bank knows its date: the next run brings main.ini up to it.
            platform::logError(error.message() + u'\n' + error.detail());
            note = u" (main.ini 无法写入,下次升级时补写)"_s;
        }
        // Done is entered before end, so stepStarted(Done) comes before finished.
        enter(UpdateStep::Done);
        end(Outcome::Updated, u"题库已升级至 %1%2"_s.arg(m_summary.date, note));
    });
    worker->start();
}

void BankUpdater::cancel()
{
    // Does nothing once the road has ended or from BackingUp on.
    if (!cancellable())
        return;
    // The client goes with its requests: nothing more arrives.
    delete m_http;
    // Cleared so nothing later reaches the deleted client.
    m_http = nullptr;
    m_lockTimer.stop();
    // end then removes any partial package and releases the lock.
    end(Outcome::Cancelled, QString::fromUtf16(updaterText::cancelled));
}

void BankUpdater::end(Outcome outcome, const QString &message, const QString &detail)
{
    // Only the first call has effect, so finished is emitted once.
    if (m_ended)
        return;
    m_ended = true;
    m_lockTimer.stop();
    // The package file is removed on every ending once its name is known, success included.
    if (!m_package.isEmpty())
        QFile::remove(packagePath());
    // The program may start again.
    m_lock.reset();
    // Only failures are logged, with the detail that the learner's message leaves out.
    if (outcome == Outcome::Failed)
        platform::logError(u"Bank update failed: "_s + message + u'\n' + detail);
    emit finished(outcome, message);
}

} // namespace corvasse::online

/*
 * Drives the locker as a child process, holding the bank's lock while the child's input stays
 * open.
 */
#include "support/bank_lock.h"

namespace corvasse::test {

BankLock::BankLock(const QString &path)
{
    m_process.start(QStringLiteral(CORVASSE_BANK_LOCKER), {path});
    if (m_process.waitForReadyRead(10000))
        m_held = m_process.readLine().trimmed() == "locked";
}

BankLock::~BankLock()
{
    release();
}

void BankLock::release()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing input makes the locker roll back and exit; one still running after ten seconds is
    // killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    m_held = false;
}

} // namespace corvasse::test

#pragma once

#include <QProcess>
#include <QString>

namespace corvasse::test {

// Another process holding the bank at path with BEGIN EXCLUSIVE, from the
// constructor until release() or the end of the object. Whether the program
// can still read it depends on the bank's journal mode: a write-ahead log
// lets readers in, a rollback journal keeps everyone out.
class BankLock
{
public:
    explicit BankLock(const QString &path);
    ~BankLock();
    BankLock(const BankLock &) = delete;
    BankLock &operator=(const BankLock &) = delete;

    // Whether the other process holds the lock.
    bool held() const { return m_held; }
    // Ends the other process's transaction (rolled back) and the process.
    void release();

private:
    QProcess m_process;
    bool m_held = false;
};

} // namespace corvasse::test

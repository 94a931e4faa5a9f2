#pragma once

#include "online/notice.h"

#include <QObject>
#include <QPointer>

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::online {

class Tad_page;

// The once-a-run online work of the main window: the question-bank update
// check and the notice fetch. Both run while the window goes on; each ends
// with its signal, whatever its outcome.
class OnlineServices : public QObject
{
    Q_OBJECT

public:
    explicit OnlineServices(shell::ShellApi &shell, QObject *parent = nullptr);
    ~OnlineServices() override;

    // Fetches the update list, compares its date with the installed bank's
    // and offers the upgrade when the list is newer; the status bar's third
    // panel says how far it got.
    void checkForUpdate();
    // Fetches the notice file when the notice area answers and shows its
    // text in the pop-up. Says nothing when there is no notice.
    void fetchNotice();
    // Shows a notice in a new pop-up, closing the one shown before.
    void showNotice(const Notice &notice);

    // The pop-up on screen, or null.
    Tad_page *popup() const;

signals:
    void updateCheckEnded();
    void noticeFetchEnded();

private:
    void status(const QString &text);
    void analyseList(const QString &path);
    void offerUpgrade(const QString &listLine);

    shell::ShellApi &m_shell;
    QPointer<Tad_page> m_popup;
};

} // namespace corvasse::online

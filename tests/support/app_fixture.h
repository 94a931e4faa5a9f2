#pragma once

#include "platform/http_client.h"
#include "shell/app_context.h"
#include "support/fake_clock.h"
#include "support/fake_launcher.h"
#include "support/fake_message_boxes.h"
#include "support/fake_platform.h"
#include "support/fake_shell.h"
#include "support/fixture_bank.h"

#include <QFile>

namespace corvasse::test {

// A program folder with a fixture bank, fakes for the outside world and a
// context wired to them, as main() wires the real ones.
struct AppFixture
{
    AppFixture()
    {
        ctx.services = {&messages, &clock, &online, &display, bank.folder(), &launcher, &http};
    }

    void writeIni(const QByteArray &text) const
    {
        QFile file(ctx.iniPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    FixtureBank bank;
    FakeMessageBoxes messages;
    FakeClock clock;
    FakeOnlineTest online;
    FakeDisplay display;
    FakeLauncher launcher;
    platform::HttpClient http; // real: tests talk to a server of their own on 127.0.0.1
    shell::AppContext ctx;
    FakeShell shell{ctx}; // for a window tested without the main window
};

} // namespace corvasse::test

#pragma once

#include "platform/database.h"
#include "platform/http_client.h"
#include "shell/app_context.h"
#include "support/fake_clock.h"
#include "support/fake_launcher.h"
#include "support/fake_message_boxes.h"
#include "support/fake_platform.h"
#include "support/fake_shell.h"
#include "support/fixture_bank.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>

namespace corvasse::test {

// A program folder with a fixture bank, fakes for the outside world and a
// context wired to them, as main() wires the real ones.
struct AppFixture
{
    AppFixture()
    {
        ctx.services = {&messages, &clock, &online, &display,
                        store::Locations::portable(bank.folder()), &launcher, &http};
    }

    // Puts a one-pixel picture of each name into the program folder's skin/.
    void addPictures(const QStringList &names) const
    {
        // A 24-bit BMP of 1x1 pixel: file header, info header, one padded row.
        static const char bmp[] = "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0"
                                  "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0"
                                  "\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0"
                                  "\x8c\x4e\x1f\0";
        QDir(bank.folder()).mkpath(QStringLiteral("skin"));
        for (const QString &name : names) {
            QFile file(QDir(bank.folder()).filePath(QStringLiteral("skin/") + name));
            if (file.open(QIODevice::WriteOnly))
                file.write(bmp, sizeof bmp - 1);
        }
    }

    // Opens the bank as the main window's show handler does, for a window
    // tested without the main window.
    void openBank()
    {
        ctx.db = std::make_unique<platform::Database>(platform::Database::open(bank.path()));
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

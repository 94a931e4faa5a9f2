// The updater: brings the learner's bank up to the one published in the
// update area, keeping every record of his.
//
//   updater AREA INSTALLED_DATE COURSE_IDS
//
// AREA is the update area (the program's ftp_url, with its trailing slash),
// INSTALLED_DATE the installed bank's date (update_before_time) and
// COURSE_IDS the bank's course ids joined by "_", as the program passes them.

#include "online/bank_updater.h"
#include "online/updater_window.h"
#include "platform/instance_lock.h"
#include "platform/log.h"
#include "store/locations.h"
#include "ui/style.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Corvasse"_s);
    ui::installStyle();
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    const QStringList args = QApplication::arguments();
    // The learner's files are those of the program this updater belongs to.
    const QString programFolder = online::updaterProgramFolder(QApplication::applicationDirPath());
    const store::Locations files =
        store::Locations::forProgram(programFolder, store::Locations::UserFolders::standard());
    platform::setLogFile(files.logPath());

    online::UpdaterSetup setup{args.value(1), args.value(2), files,
                               platform::programLockName(files.recordsFolder()),
                               [] { return QDateTime::currentDateTime(); }};
    online::BankUpdater updater(setup);
    online::UpdaterWindow window(updater, QDir(programFolder).filePath(u"corvasse"_s));
    window.show();
    QTimer::singleShot(0, &updater, &online::BankUpdater::start);
    return QApplication::exec();
}

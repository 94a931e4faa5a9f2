#include "platform/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

QObject *loadModule(const QString &name, const QString &failure)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList folders =
        QStringList{program.path(), program.filePath(u"../lib/corvasse"_s)} +
        QCoreApplication::libraryPaths();
    QStringList tried;
    for (const QString &folder : folders) {
        // The toolkit keeps a loaded module, and its root object, until the
        // program ends: a later call gets the same object back.
        const QString path = QDir(folder).filePath(name);
        QPluginLoader loader(path);
        if (QObject *root = loader.instance())
            return root;
        tried.append(path + u": "_s + loader.errorString());
    }
    throw Error(failure, tried.join(u'\n'));
}

} // namespace corvasse::platform

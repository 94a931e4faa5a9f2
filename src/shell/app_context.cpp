#include "shell/app_context.h"

#include "platform/database.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

AppContext::AppContext() = default;
AppContext::~AppContext() = default;

QString AppContext::iniPath() const
{
    return programPath(u"main.ini"_s);
}

QString AppContext::programPath(const QString &relative) const
{
    return QDir(services.programFolder).filePath(relative);
}

} // namespace corvasse::shell

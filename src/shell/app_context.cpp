/*
 * The special members are out of line so unique_ptr<Database> sees a complete type; iniPath
 * forwards to services.files.
 */
#include "shell/app_context.h"

#include "platform/database.h"

namespace corvasse::shell {

AppContext::AppContext() = default;
AppContext::~AppContext() = default;

QString AppContext::iniPath() const
{
    return services.files.iniPath();
}

} // namespace corvasse::shell

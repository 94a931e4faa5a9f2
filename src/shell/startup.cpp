#include "shell/startup.h"

#include "platform/database.h"
#include "platform/display.h"
#include "platform/log.h"
#include "store/bank.h"
#include "store/schema.h"

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {
const QSize smallest(1024, 768);
}

void adjustScreen(AppContext &ctx)
{
    platform::Display *display = ctx.services.display;
    if (!display)
        return;
    const QSize size = display->screenSize();
    ctx.state.saved_screen_width = size.width();
    ctx.state.saved_screen_height = size.height();
    if (size.width() >= smallest.width() && size.height() >= smallest.height())
        return;
    ctx.state.resolution_changed = display->setScreenSize(smallest);
}

void restoreScreen(AppContext &ctx)
{
    if (!ctx.state.resolution_changed || !ctx.services.display)
        return;
    ctx.services.display->setScreenSize(
        QSize(ctx.state.saved_screen_width, ctx.state.saved_screen_height));
    ctx.state.resolution_changed = false;
}

bool openBank(AppContext &ctx)
{
    ctx.db.reset();
    const QString path = ctx.services.files.bankPath();
    try {
        // A database that is not a bank of ours is refused, as a missing bank
        // is, after only reading it: a file refused is left as it was.
        const QStringList mismatches = store::schemaMismatches(platform::Database::openReadOnly(path));
        if (!mismatches.isEmpty()) {
            platform::logError(u"%1 不是本程序的题库:\n"_s.arg(path) + mismatches.join(u'\n'));
            return false;
        }
        ctx.db = std::make_unique<platform::Database>(platform::Database::open(path));
        return true;
    } catch (const platform::DbError &error) {
        platform::logError(error.message() + u'\n' + error.detail());
        return false;
    }
}

NetworkStart networkStart(bool online, const Settings &settings)
{
    NetworkStart start;
    start.online = online;
    if (!online) {
        start.networkText = QString::fromUtf16(offlineText);
        return start;
    }
    if (hasAddress(settings.news_url))
        start.page = settings.news_url;
    start.networkText = u"已联网...."_s;
    start.updateText = u"正在检查更新状态...."_s;
    start.startTimers = true;
    return start;
}

QList<WelcomeLabel> welcomeLabels(const platform::Database &db)
{
    QList<WelcomeLabel> labels;
    const platform::RowSet rows = db.query(u"select * from soft_text"_s);
    for (const QVariantList &row : rows.rows()) {
        labels.append({u"sla"_s + QString::number(labels.size()), row.value(0).toString(),
                       row.value(1).toInt(), row.value(2).toInt()});
    }
    return labels;
}

bool loginRequired(const Settings &settings)
{
    return settings.user_logon == u"T"_s;
}

} // namespace corvasse::shell

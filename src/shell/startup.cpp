#include "shell/startup.h"

#include "platform/ahead.h"
#include "platform/database.h"
#include "platform/display.h"
#include "platform/log.h"
#include "store/bank.h"
#include "store/password_hash.h"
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
    // The display mode's own pixels: a screen shown larger (the learner's
    // interface size, a high-density screen) is not switched for that.
    const QSize size = display->modeSize();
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

namespace {

platform::Ahead<BankCheck> &checksAhead()
{
    static platform::Ahead<BankCheck> checks;
    return checks;
}

} // namespace

BankCheck checkBank(const QString &path)
{
    try {
        return {store::schemaMismatches(platform::Database::openReadOnly(path)), std::nullopt};
    } catch (const platform::DbError &error) {
        return {{}, error};
    }
}

void checkBankAhead(const QString &path)
{
    checksAhead().start({path}, checkBank);
}

bool openBank(AppContext &ctx, QString *failure)
{
    ctx.db.reset();
    if (failure)
        failure->clear();
    const QString path = ctx.services.files.bankPath();
    // A database that is not a bank of ours is refused, as a missing bank
    // is, after only reading it: a file refused is left as it was.
    const std::optional<BankCheck> ahead = checksAhead().take(path);
    const BankCheck check = ahead ? *ahead : checkBank(path);
    try {
        if (check.error)
            throw *check.error;
        if (!check.mismatches.isEmpty()) {
            platform::logError(u"%1 不是本程序的题库:\n"_s.arg(path) + check.mismatches.join(u'\n'));
            return false;
        }
        auto db = std::make_unique<platform::Database>(platform::Database::open(path));
        // Tables the program added later are made in an older bank; one that
        // cannot be written still opens (it simply keeps no exam clock).
        try {
            store::addMissingTables(*db);
        } catch (const platform::DbError &error) {
            platform::logError(error.message() + u'\n' + error.detail());
        }
        // A plain password an older version left is hashed before anything
        // (a backup) copies the bank, whether or not a login is asked for.
        try {
            store::hashPlainPasswords(*db);
        } catch (const platform::DbError &error) {
            platform::logError(error.message() + u'\n' + error.detail());
        }
        ctx.db = std::move(db);
        return true;
    } catch (const platform::DbError &error) {
        platform::logError(error.message() + u'\n' + error.detail());
        if (failure)
            *failure = error.message();
        return false;
    }
}

QString restoreAtStartQuestion(const QDateTime &backupTime, int pages)
{
    return u"题库文件已损坏或无法打开。\n\n找到 %1 的自动备份 (共 %2 次练习和考试的记录),"
           u"要用它恢复题库吗?\n现在的题库会保留在 data/backup 文件夹中,不会删除。"_s
        .arg(backupTime.toString(u"yyyy年M月d日 H:mm"_s))
        .arg(pages);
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

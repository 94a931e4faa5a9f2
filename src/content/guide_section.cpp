#include "content/guide_section.h"

#include "content/item_column.h"
#include "content/pages.h"
#include "content/web_host.h"
#include "platform/message_box.h"
#include "platform/online_test.h"
#include "safety/safety_section.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

QWidget *contentPanel(const QString &name)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    return panel;
}

// The item's name as the button remembers it (the caption may be cut).
QString itemName(const QObject *button)
{
    return button->property("itemName").toString();
}

class GuideSection final : public shell::Section
{
public:
    explicit GuideSection(shell::ShellApi &shell)
        : m_shell(shell), m_panel(contentPanel(u"Panel10"_s))
    {
        m_list = new ItemColumn(u"gb55"_s, u"考试指南"_s, 244, m_panel);
        m_page = new WebHost(u"wb3"_s, m_panel);
        m_panel->layout()->addWidget(m_list);
        m_panel->layout()->addWidget(m_page);
        qobject_cast<QHBoxLayout *>(m_panel->layout())->setStretch(1, 1);
    }

    QString button() const override { return u"SpeedButton6"_s; }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        shell::AppContext &ctx = m_shell.context();
        const QString folder = ctx.services.programFolder;
        m_shell.showPanel(m_panel, button());
        const ui::Skin skin(folder);
        skin.showStretched(m_list->background(), u"bg16.bmp"_s);
        m_page->navigate(dataPage(folder, u"ks_dg.htm"_s));

        const QStringList names = guideNames(*ctx.db);
        m_list->clearItems();
        const QPixmap glyph = skin.glyph(u"001_60.bmp"_s);
        for (int n = 0; n < names.size(); ++n) {
            QToolButton *item = m_list->addItem(u"ks_dg"_s + QString::number(n),
                                                guideCaption(names[n]), {7, n * 45 + 35, 220, 35});
            item->setIcon(glyph);
            item->setToolTip(names[n].trimmed());
            item->setAccessibleName(names[n].trimmed());
            item->setProperty("itemName", names[n]);
            QObject::connect(item, &QToolButton::clicked, item,
                             [this, item] { m_shell.guard([&] { openItem(itemName(item)); }); });
        }
        m_list->fitContent();
    }

private:
    void openItem(const QString &name)
    {
        shell::AppContext &ctx = m_shell.context();
        m_shell.showBusyBox(u"Panel3"_s);
        const std::optional<PageRef> page = findGuideItem(*ctx.db, name);
        m_shell.hideBusyBoxes();
        if (!page)
            return; // the row is gone: the page stays as it is
        if (guideOpening(*page, ctx.services.online->isOnline()) == GuideOpening::Offline) {
            ctx.services.messages->inform(QString::fromUtf16(offlinePageText),
                                          QString::fromUtf16(offlinePageCaption));
            return;
        }
        m_page->navigate(pageUrl(ctx.services.programFolder, *page));
    }

    shell::ShellApi &m_shell;
    QWidget *m_panel; // owned by the main window once placed there
    ItemColumn *m_list;
    WebHost *m_page;
};

class HelpSection final : public shell::Section
{
public:
    explicit HelpSection(shell::ShellApi &shell)
        : m_shell(shell), m_panel(contentPanel(u"Panel13"_s))
    {
        m_list = new ItemColumn(u"gb99"_s, u"帮助中心"_s, 216, m_panel);
        m_page = new WebHost(u"wb6"_s, m_panel);
        m_panel->layout()->addWidget(m_list);
        m_panel->layout()->addWidget(m_page);
        qobject_cast<QHBoxLayout *>(m_panel->layout())->setStretch(1, 1);

        m_upgrade = ui::makeButton(u"SpeedButton45"_s, u"  手工升级题库"_s, m_list->content());
        m_upgrade->setAutoRaise(true);
        m_upgrade->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_upgrade->setFont(ui::sansFont(14));
        m_upgrade->setProperty("role", u"contentItem"_s);
        m_upgrade->setGeometry(32, 78, 145, 33);
        QObject::connect(m_upgrade, &QToolButton::clicked, m_upgrade, [this] {
            // The manual update needs the updater program, which this
            // installation does not have yet.
            m_shell.context().services.messages->inform(
                u"本机没有安装题库升级程序,暂时无法手工升级题库。"_s, u"信息提示"_s);
        });
        // The safety net of the learner's records, below the manual update.
        m_check = columnButton(u"checkRecords"_s, u"  检查学习记录"_s,
                               u"检查学习记录是否完好,有问题时可以用备份恢复"_s);
        QObject::connect(m_check, &QToolButton::clicked, m_check, [this] { safety::checkRecords(m_shell); });
        m_restore = columnButton(u"restoreRecords"_s, u"  恢复学习记录"_s, u"从自动备份中选择一个恢复学习记录"_s);
        QObject::connect(m_restore, &QToolButton::clicked, m_restore, [this] { safety::chooseBackup(m_shell); });
    }

    QString button() const override { return u"SpeedButton7"_s; }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        shell::AppContext &ctx = m_shell.context();
        const QString folder = ctx.services.programFolder;
        m_shell.showPanel(m_panel, button());
        const ui::Skin skin(folder);
        skin.showStretched(m_list->background(), u"bg16.bmp"_s);
        for (QToolButton *b : {m_upgrade, m_check, m_restore})
            skin.setGlyph(b, u"001_31.bmp"_s);
        m_page->navigate(dataPage(folder, u"help.htm"_s));

        const QStringList names = helpNames(*ctx.db);
        m_list->clearItems();
        const QPixmap glyph = skin.glyph(u"001_31.bmp"_s);
        for (int n = 0; n < names.size(); ++n) {
            QToolButton *item = m_list->addItem(u"help"_s + QString::number(n), u"   "_s + names[n],
                                                {32, n * 45 + 33, 145, 33});
            item->setIcon(glyph);
            item->setToolTip(names[n].trimmed());
            item->setProperty("itemName", names[n]);
            QObject::connect(item, &QToolButton::clicked, item,
                             [this, item] { m_shell.guard([&] { openItem(itemName(item)); }); });
        }
        m_upgrade->move(32, int(names.size()) * 45 + 78);
        m_check->move(32, m_upgrade->y() + 45);
        m_restore->move(32, m_check->y() + 45);
        m_list->fitContent();
    }

private:
    // A button of the column below the help items, as 手工升级题库 is.
    QToolButton *columnButton(const QString &name, const QString &caption, const QString &tip)
    {
        QToolButton *button = ui::makeButton(name, caption, m_list->content());
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(ui::sansFont(14));
        button->setProperty("role", u"contentItem"_s);
        button->setToolTip(tip);
        button->setGeometry(32, 123, 145, 33);
        return button;
    }

    void openItem(const QString &name)
    {
        shell::AppContext &ctx = m_shell.context();
        m_shell.showBusyBox(u"Panel3"_s);
        const std::optional<PageRef> page = findHelpItem(*ctx.db, name);
        m_shell.hideBusyBoxes();
        // Help pages make no online test: a web page offline shows the
        // view's own error page.
        if (page)
            m_page->navigate(pageUrl(ctx.services.programFolder, *page));
    }

    shell::ShellApi &m_shell;
    QWidget *m_panel; // owned by the main window once placed there
    ItemColumn *m_list;
    WebHost *m_page;
    QToolButton *m_upgrade;
    QToolButton *m_check = nullptr;   // 检查学习记录
    QToolButton *m_restore = nullptr; // 恢复学习记录
};

} // namespace

std::unique_ptr<shell::Section> makeGuideSection(shell::ShellApi &shell)
{
    return std::make_unique<GuideSection>(shell);
}

std::unique_ptr<shell::Section> makeHelpSection(shell::ShellApi &shell)
{
    return std::make_unique<HelpSection>(shell);
}

} // namespace corvasse::content

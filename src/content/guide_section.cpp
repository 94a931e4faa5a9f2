/*
 * Builds two sections, the exam guide and the help centre, each an ItemColumn of item buttons
 * beside a WebHost. On open() each one shows its panel, loads a fixed data page into the view and
 * rebuilds its item buttons from the names in the database. Each button stores the raw name in its
 * "itemName" property. A click runs openItem through the shell's guard: it looks the row up by
 * that name while a busy box shows, then hands the PageRef to showItemPage. The guide also refuses
 * web pages while offline. The help centre adds the buttons other sections contribute and moves
 * them below the items on each opening.
 */
#include "content/guide_section.h"

#include "content/item_column.h"
#include "content/pages.h"
#include "content/web_host.h"
#include "platform/message_box.h"
#include "platform/online_test.h"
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

// Both sections add the column first and the web view second to this horizontal layout, so stretch
// index 1 is always the view.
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
    // A button without the property yields an empty string, which then matches no row.
    return button->property("itemName").toString();
}

// Shows an item's page; one whose name would lead out of data/ is refused.
void showItemPage(shell::AppContext &ctx, WebHost *view, const PageRef &page)
{
    // pageUrl returns an empty URL for a local reference that would leave data/. The message then
    // appends the refused reference so it can be seen.
    const QUrl url = pageUrl(ctx.services.files.shippedFolder(), page);
    if (url.isEmpty()) {
        ctx.services.messages->inform(QString::fromUtf16(pageOutsideDataText) + page.reference,
                                      QString::fromUtf16(offlinePageCaption));
        return;
    }
    view->navigate(url);
}

class GuideSection final : public shell::Section
{
public:
    explicit GuideSection(shell::ShellApi &shell)
        : m_shell(shell), m_panel(contentPanel(u"Panel10"_s))
    {
        m_list = new ItemColumn(u"gb55"_s, u"考试指南"_s, 192, m_panel);
        m_page = new WebHost(u"wb3"_s, m_panel);
        m_panel->layout()->addWidget(m_list);
        m_panel->layout()->addWidget(m_page);
        // Only the view stretches, so extra width goes to the page while the column keeps its
        // fixed width.
        qobject_cast<QHBoxLayout *>(m_panel->layout())->setStretch(1, 1);
    }

    QString button() const override { return u"SpeedButton6"_s; }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        shell::AppContext &ctx = m_shell.context();
        const QString folder = ctx.services.files.shippedFolder();
        m_shell.showPanel(m_panel, button());
        const ui::Skin skin(folder);
        skin.showStretched(m_list->background(), u"bg16.bmp"_s);
        // This first navigate() is what creates the web view inside the host.
        m_page->navigate(dataPage(folder, u"ks_dg.htm"_s));

        const QStringList names = guideNames(*ctx.db);
        // Without clearing, each opening would stack a new set of buttons over the previous one.
        m_list->clearItems();
        const QPixmap glyph = skin.glyph(u"001_60.bmp"_s);
        for (int n = 0; n < names.size(); ++n) {
            // Items are 45 pixels apart and 35 high: n = 0 sits at top 35, and n = 1 at 80. The
            // caption is padded to 25 cells, while the tooltip and accessible name keep the full
            // trimmed name.
            QToolButton *item = m_list->addItem(u"ks_dg"_s + QString::number(n),
                                                guideCaption(names[n]), {7, n * 45 + 35, 176, 35});
            item->setIcon(glyph);
            item->setToolTip(names[n].trimmed());
            item->setAccessibleName(names[n].trimmed());
            // The untrimmed name is kept because findGuideItem compares ks_name against it exactly
            // as stored.
            item->setProperty("itemName", names[n]);
            // Since the item is the context, clearItems deleting the button also drops this
            // connection and the captured pointer.
            QObject::connect(item, &QToolButton::clicked, item,
                             [this, item] { m_shell.guard([&] { openItem(itemName(item)); }); });
        }
        // This must come after every item is placed, so that the scroll content covers the last
        // button.
        m_list->fitContent();
    }

private:
    void openItem(const QString &name)
    {
        shell::AppContext &ctx = m_shell.context();
        // The busy box covers only the database lookup and is hidden before any message or
        // navigation.
        m_shell.showBusyBox(u"Panel3"_s);
        const std::optional<PageRef> page = findGuideItem(*ctx.db, name);
        m_shell.hideBusyBoxes();
        if (!page)
            return; // the row is gone: the page stays as it is
        // The online test runs only once a row was found, and only matters for web pages, because
        // local pages always open.
        if (guideOpening(*page, ctx.services.online->isOnline()) == GuideOpening::Offline) {
            ctx.services.messages->inform(QString::fromUtf16(offlinePageText),
                                          QString::fromUtf16(offlinePageCaption));
            return;
        }
        showItemPage(ctx, m_page, *page);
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

        // The buttons the other sections add, below the help items.
        for (const shell::HelpButton &contributed : m_shell.helpButtons()) {
            // These buttons are made directly on the content rather than through addItem, so
            // clearItems never frees them.
            QToolButton *tool = ui::makeButton(contributed.name, u"  "_s + contributed.caption, m_list->content());
            tool->setAutoRaise(true);
            tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            tool->setFont(ui::sansFont(14));
            tool->setProperty("role", u"contentItem"_s);
            // The starting position is provisional: open() moves every tool again once the item
            // count is known.
            tool->setGeometry(32, 78 + int(m_tools.size()) * 45, 145, 33);
            if (!contributed.hint.isEmpty())
                tool->setToolTip(contributed.hint);
            QObject::connect(tool, &QToolButton::clicked, tool,
                             [this, clicked = contributed.clicked] { clicked(m_panel); });
            m_tools.append(tool);
        }
    }

    QString button() const override { return u"SpeedButton7"_s; }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        shell::AppContext &ctx = m_shell.context();
        const QString folder = ctx.services.files.shippedFolder();
        m_shell.showPanel(m_panel, button());
        const ui::Skin skin(folder);
        skin.showStretched(m_list->background(), u"bg16.bmp"_s);
        for (QToolButton *tool : std::as_const(m_tools))
            skin.setGlyph(tool, u"001_31.bmp"_s);
        m_page->navigate(dataPage(folder, u"help.htm"_s));

        const QStringList names = helpNames(*ctx.db);
        m_list->clearItems();
        const QPixmap glyph = skin.glyph(u"001_31.bmp"_s);
        for (int n = 0; n < names.size(); ++n) {
            // Help captions are only prefixed with three blanks, not padded the way guide captions
            // are.
            QToolButton *item = m_list->addItem(u"help"_s + QString::number(n), u"   "_s + names[n],
                                                {32, n * 45 + 33, 145, 33});
            item->setIcon(glyph);
            item->setToolTip(names[n].trimmed());
            item->setProperty("itemName", names[n]);
            QObject::connect(item, &QToolButton::clicked, item,
                             [this, item] { m_shell.guard([&] { openItem(itemName(item)); }); });
        }
        // The tools follow straight after the items. With two names, the first tool's top is (2 +
        // 0) × 45 + 78 = 168, below item 1, which ends near 45 + 33 + 33 = 111.
        for (int t = 0; t < m_tools.size(); ++t)
            m_tools[t]->move(32, int(names.size() + t) * 45 + 78);
        m_list->fitContent();
    }

private:
    void openItem(const QString &name)
    {
        shell::AppContext &ctx = m_shell.context();
        m_shell.showBusyBox(u"Panel3"_s);
        // Help rows are matched on ks_way, and ks_type decides whether the page is local.
        const std::optional<PageRef> page = findHelpItem(*ctx.db, name);
        m_shell.hideBusyBoxes();
        // Help pages make no online test: a web page offline shows the
        // view's own error page.
        if (page)
            showItemPage(ctx, m_page, *page);
    }

    shell::ShellApi &m_shell;
    QWidget *m_panel; // owned by the main window once placed there
    ItemColumn *m_list;
    WebHost *m_page;
    QList<QToolButton *> m_tools; // the buttons of the other sections, below the items
};

} // namespace

// Each factory returns a new section bound to the given shell.
std::unique_ptr<shell::Section> makeGuideSection(shell::ShellApi &shell)
{
    return std::make_unique<GuideSection>(shell);
}

std::unique_ptr<shell::Section> makeHelpSection(shell::ShellApi &shell)
{
    return std::make_unique<HelpSection>(shell);
}

} // namespace corvasse::content

/*
 * Builds a placeholder section for a navigation button whose own controls do not exist yet. The
 * constructor lays out a centred glyph, heading and note on a new panel. open() asks the shell to
 * bring that panel to the front under the section's button. The type sits in an anonymous
 * namespace, so makeComingSection is the only way to get one.
 */
#include "shell/coming_section.h"

#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {

class ComingSection final : public Section
{
public:
    ComingSection(ShellApi &shell, QString button, const QString &panelName, const QString &title,
                  const QString &glyph)
        : m_shell(shell), m_button(std::move(button)), m_panel(new QWidget)
    {
        m_panel->setObjectName(panelName);
        auto *layout = new QVBoxLayout(m_panel);
        layout->setContentsMargins(40, 40, 40, 40);
        // Stretch 1 above and 2 below places the group a third of the way down the spare height
        // rather than in the middle: with 300 spare pixels, 100 go above and 200 below.
        layout->addStretch(1);
        // The section's navigation glyph, on the navigation bar's blue.
        QLabel *icon = ui::namedLabel(panelName + u"_glyph"_s, QString(), m_panel);
        const QPixmap picture = ui::Skin(shell.context().services.programFolder).glyph(glyph);
        // A glyph the skin cannot supply gives a null pixmap. The label then stays empty but keeps
        // its 76x76 place, so the heading below it does not move up.
        if (!picture.isNull())
            icon->setPixmap(picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        icon->setAlignment(Qt::AlignCenter);
        icon->setFixedSize(76, 76);
        icon->setProperty("role", u"sectionGlyph"_s);
        layout->addWidget(icon, 0, Qt::AlignHCenter);
        // The child labels are named after the panel plus a fixed suffix, so coming sections built
        // with different panel names never share an object name.
        QLabel *heading = ui::namedLabel(panelName + u"_title"_s, title.trimmed(), m_panel);
        heading->setFont(ui::sansFont(26, true));
        heading->setAlignment(Qt::AlignCenter);
        heading->setProperty("role", u"heading"_s);
        layout->addWidget(heading);
        QLabel *note = ui::namedLabel(panelName + u"_note"_s, u"本栏目正在建设中,敬请期待。"_s, m_panel);
        note->setFont(ui::sansFont(15));
        note->setAlignment(Qt::AlignCenter);
        note->setProperty("role", u"muted"_s);
        layout->addWidget(note);
        layout->addStretch(2);
    }

    QString button() const override { return m_button; }
    QWidget *panel() const override { return m_panel; }
    // Nothing is reset on opening: the panel has no state beyond what the constructor drew.
    void open() override { m_shell.showPanel(m_panel, m_button); }

private:
    ShellApi &m_shell;
    QString m_button;
    QWidget *m_panel; // owned by the main window once placed there
};

} // namespace

std::unique_ptr<Section> makeComingSection(ShellApi &shell, const QString &button,
                                           const QString &panelName, const QString &title,
                                           const QString &glyph)
{
    return std::make_unique<ComingSection>(shell, button, panelName, title, glyph);
}

} // namespace corvasse::shell

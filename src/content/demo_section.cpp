/*
 * Builds the operation demo panel: a fixed-width side column with a background picture and two
 * demo buttons, beside a screen area that shows a hint until a video plays. open() skins the side
 * column, enables each button only when demoVideo finds its video under the shipped folder, then
 * shows the panel. A click goes through the shell's guard to play(), which looks the video up
 * again and makes the media player on its first use. leave() stops the player if one exists.
 */
#include "content/demo_section.h"

#include "content/courses.h"
#include "media/player.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

class DemoSection final : public shell::Section
{
public:
    explicit DemoSection(shell::ShellApi &shell) : m_shell(shell), m_panel(new QWidget)
    {
        m_panel->setObjectName(u"Panel14"_s);
        auto *layout = new QHBoxLayout(m_panel);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->setSpacing(12);

        auto *side = new QWidget(m_panel);
        side->setFixedWidth(240);
        m_picture = ui::namedLabel(u"Image19"_s, QString(), side);
        // The picture is placed by hand rather than by a layout. Being made before the group box,
        // it lies beneath it. The 2000-pixel height keeps it covering the column in tall windows.
        m_picture->setGeometry(0, 0, 240, 2000);
        QGroupBox *box = ui::groupBox(u"GroupBox26"_s, u"  操作演示  "_s, side);
        box->setGeometry(10, 10, 220, 130);
        box->setFont(ui::sansFont(14, true));
        // Tops 32 and 76 inside the box are 44 pixels apart, and the buttons are 36 high, which
        // leaves an 8-pixel gap between them.
        m_install = demoButton(u"SpeedButton47"_s, u"  安装演示"_s, box, 32);
        m_use = demoButton(u"SpeedButton49"_s, u"  使用演示"_s, box, 76);
        layout->addWidget(side);

        auto *screen = new QWidget(m_panel);
        screen->setObjectName(u"Panel21"_s);
        screen->setAutoFillBackground(true);
        QPalette pal = screen->palette();
        pal.setColor(QPalette::Window, ui::palette::screen);
        screen->setPalette(pal);
        auto *screenLayout = new QVBoxLayout(screen);
        m_hint = ui::namedLabel(u"Label_screen"_s, u"演示视频将在这里播放"_s, screen);
        m_hint->setAlignment(Qt::AlignCenter);
        m_hint->setFont(ui::sansFont(15));
        screenLayout->addWidget(m_hint);
        layout->addWidget(screen, 1);
        m_screen = screen;

        // The button is the connection's context, so the connection ends with the button. The
        // stems passed here must match the ones open() checks for the same buttons.
        QObject::connect(m_install, &QToolButton::clicked, m_install,
                         [this] { m_shell.guard([&] { play(u"1"_s); }); });
        QObject::connect(m_use, &QToolButton::clicked, m_use,
                         [this] { m_shell.guard([&] { play(u"3"_s); }); });
    }

    QString button() const override { return u"SpeedButton2"_s; }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        const ui::Skin skin(m_shell.context().services.files.shippedFolder());
        skin.showStretched(m_picture, u"bg16.bmp"_s);
        skin.setGlyph(m_install, u"reg.bmp"_s);
        skin.setGlyph(m_use, u"reg2.bmp"_s);
        // A demo button works when its video is in data/mpg/.
        const QString folder = m_shell.context().services.files.shippedFolder();
        // Tooltips are built from each button's trimmed caption, so a caption change shows up in
        // the tooltip too.
        for (auto [button, stem] : {std::pair{m_install, u"1"_s}, std::pair{m_use, u"3"_s}}) {
            const bool present = demoVideo(folder, stem).has_value();
            button->setEnabled(present);
            button->setToolTip(present ? u"播放"_s + button->text().trimmed() + u"视频"_s
                                       : u"本机没有安装演示视频"_s);
        }
        // The panel is shown only after every button's enabled state and tooltip are set.
        m_shell.showPanel(m_panel, button());
    }

    // Leaving the panel silences the demo.
    void leave() override
    {
        // Nothing is made until the first play, so the player may still be null here.
        if (m_player)
            m_player->stop();
    }

private:
    void play(const QString &stem)
    {
        const std::optional<QUrl> video =
            demoVideo(m_shell.context().services.files.shippedFolder(), stem);
        if (!video)
            return; // removed since the panel opened
        if (!m_player) {
            // Made on first use: the media engine is not needed before.
            media::PlayerEvents events;
            // A playback failure is reported through the messages service rather than left silent
            // on the screen.
            events.failed = [this] {
                m_shell.context().services.messages->inform(QString::fromUtf16(unplayableText),
                                                            QString::fromUtf16(unplayableCaption));
            };
            // The player's parent is m_screen. Its screen widget goes into m_screen's vertical
            // layout after the hint label.
            m_player = media::makePlayer(m_screen, u"mp1"_s, std::move(events));
            m_screen->layout()->addWidget(m_player->screen());
        }
        // The hint is hidden so that the player's screen gets the whole area.
        m_hint->hide();
        m_player->play(*video);
    }

    // Every demo button has the same size and left edge, and only its top differs. It starts
    // disabled, so a button open() never reaches cannot be clicked.
    static QToolButton *demoButton(const QString &name, const QString &caption, QWidget *box,
                                   int top)
    {
        QToolButton *button = ui::makeButton(name, caption, box);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(ui::sansFont(14));
        button->setGeometry(14, top, 190, 36);
        button->setAutoRaise(true);
        button->setEnabled(false); // until open() finds its video
        return button;
    }

    shell::ShellApi &m_shell;
    QWidget *m_panel; // owned by the main window once placed there
    QLabel *m_picture = nullptr;
    QToolButton *m_install = nullptr;
    QToolButton *m_use = nullptr;
    QWidget *m_screen = nullptr;
    QLabel *m_hint = nullptr;
    media::Player *m_player = nullptr; // belongs to its screen, in m_screen
};

} // namespace

// Each call makes a new, independent section bound to the given shell.
std::unique_ptr<shell::Section> makeDemoSection(shell::ShellApi &shell)
{
    return std::make_unique<DemoSection>(shell);
}

} // namespace corvasse::content

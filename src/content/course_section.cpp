/*
 * Builds and drives the network-course panel: a course list, a tree of chapters and lessons, a
 * media player made on first use, a web view for lecture pages, two package-download buttons and a
 * download progress bar. The constructor builds every widget once; open() goes on only when the
 * online service reports online, then loads the pictures and the course list from the bank and
 * shows the first course. Choosing a course calls loadCourse, which fills the package buttons and
 * the tree; choosing a lesson asks lessonPlan for its page and media. The player is stopped on a
 * course change, on leave() and when a lesson has no media.
 */
#include "content/course_section.h"

#include "content/courses.h"
#include "content/web_host.h"
#include "media/player.h"
#include "platform/http_client.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/online_test.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

constexpr int itemIdRole = Qt::UserRole;

// Widgets are raw pointers into m_panel's tree; m_courses index-matches the combo box entries, and
// the two Package fields mirror the buttons of the course now loaded.
class CourseSection final : public shell::Section
{
public:
    // buildLeftColumn has to run before any call to player(), since it makes m_playerPanel and the
    // layout the player's screen is put into.
    explicit CourseSection(shell::ShellApi &shell) : m_shell(shell), m_panel(new QWidget)
    {
        m_panel->setObjectName(u"Panel11"_s);
        auto *layout = new QHBoxLayout(m_panel);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(8);
        layout->addWidget(buildLeftColumn());
        layout->addWidget(buildLecturePart(), 1);
    }

    QString button() const override { return u"SpeedButton5"_s; }
    QWidget *panel() const override { return m_panel; }

    // Each open reloads pictures and courses, so the panel reflects the bank as it is at that
    // moment.
    void open() override
    {
        shell::AppContext &ctx = m_shell.context();
        // When offline the learner is told so and the panel is never shown.
        if (!ctx.services.online->isOnline()) {
            ctx.services.messages->inform(QString::fromUtf16(offlineCoursesText),
                                          QString::fromUtf16(offlineCoursesCaption));
            return;
        }
        m_shell.showPanel(m_panel, button());
        // Pictures and button glyphs come from the shipped folder's skin each time the panel
        // opens.
        const ui::Skin skin(ctx.services.files.shippedFolder());
        skin.setGlyph(m_audio, u"speaker.bmp"_s);
        skin.setGlyph(m_notes, u"down.bmp"_s);
        m_stripPicture->setPicture(skin.pixmap(u"bg23.bmp"_s));
        m_listPicture->setPicture(skin.pixmap(u"bg16.bmp"_s));

        // Reread on every open, so courses an import added appear the next time the panel is
        // opened.
        m_courses = allCourses(*ctx.db);
        // With no course at all the message is shown and the main window, if there is one, is
        // closed.
        if (m_courses.isEmpty()) {
            ctx.services.messages->inform(QString::fromUtf16(noCoursesText), u"错误信息"_s);
            if (QWidget *main = m_shell.mainWindow())
                main->close();
            return;
        }
        // The same courses, in the same order, as the practice panel's list.
        ctx.state.course_ids.clear();
        m_list->clear();
        // Entry i of m_courses, of course_ids and of the combo box is the same course.
        for (const Course &course : std::as_const(m_courses)) {
            ctx.state.course_ids.append(course.id);
            m_list->addItem(course.name);
        }
        // QComboBox::activated fires only on a user's choice, so the first course is loaded here
        // directly.
        m_list->setCurrentIndex(0);
        loadCourse(0);
    }

    // Leaving the panel silences the player.
    void leave() override { stopPlayer(); }

private:
    QWidget *buildLeftColumn()
    {
        auto *column = new QWidget(m_panel);
        column->setObjectName(u"Panel12"_s);
        column->setFixedWidth(286);
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);

        QGroupBox *courses = ui::groupBox(u"GroupBox16"_s, u"课程列表"_s, column);
        courses->setFont(ui::sansFont(14, true));
        auto *coursesLayout = new QVBoxLayout(courses);
        coursesLayout->setContentsMargins(4, 14, 4, 4);
        // The list sits on the box's picture.
        m_listPicture = new ui::PictureBand(QPixmap(), Qt::LeftEdge, courses);
        m_listPicture->setObjectName(u"Image8"_s);
        coursesLayout->addWidget(m_listPicture);
        auto *listLayout = new QVBoxLayout(m_listPicture);
        listLayout->setContentsMargins(6, 8, 6, 8);
        m_list = new QComboBox(m_listPicture);
        m_list->setObjectName(u"ComboBox3"_s);
        m_list->setFont(ui::sansFont(14));
        m_list->setAccessibleName(u"课程列表"_s);
        listLayout->addWidget(m_list);
        // A user's choice reloads the course inside m_shell.guard rather than letting a failing
        // query leave the signal handler.
        QObject::connect(m_list, &QComboBox::activated, m_list,
                         [this](int index) { m_shell.guard([&] { loadCourse(index); }); });
        layout->addWidget(courses);

        m_playerPanel = new QWidget(column);
        m_playerPanel->setObjectName(u"Panel19"_s);
        auto *playerLayout = new QVBoxLayout(m_playerPanel);
        playerLayout->setContentsMargins(0, 0, 0, 0);
        playerLayout->setSpacing(4);
        m_playPause = ui::makeButton(u"mp2_play"_s, u"暂停"_s, m_playerPanel);
        m_playPause->setFont(ui::sansFont(13));
        playerLayout->addWidget(m_playPause, 0, Qt::AlignLeft);
        // Without a player nothing happens; otherwise it toggles, and the button's text is updated
        // by the playingChanged callback.
        QObject::connect(m_playPause, &QToolButton::clicked, m_panel, [this] {
            if (!m_player)
                return;
            if (m_player->isPlaying())
                m_player->pause();
            else
                m_player->resume();
        });
        m_playerPanel->hide();
        layout->addWidget(m_playerPanel);

        QGroupBox *contents = ui::groupBox(u"gb66"_s, u"课程目录"_s, column);
        contents->setFont(ui::sansFont(14, true));
        auto *contentsLayout = new QVBoxLayout(contents);
        contentsLayout->setContentsMargins(6, 14, 6, 6);
        m_tree = new QTreeWidget(contents);
        m_tree->setObjectName(u"tv"_s);
        m_tree->setFont(ui::sansFont(13));
        m_tree->setHeaderHidden(true);
        m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_tree->setAccessibleName(u"课程目录"_s);
        contentsLayout->addWidget(m_tree);
        // Both a click and activation open the lesson, so the keyboard can open one as well.
        QObject::connect(m_tree, &QTreeWidget::itemClicked, m_tree,
                         [this](QTreeWidgetItem *item) { on_tv_clicked(item); });
        QObject::connect(m_tree, &QTreeWidget::itemActivated, m_tree,
                         [this](QTreeWidgetItem *item) { on_tv_clicked(item); });
        layout->addWidget(contents, 1);
        return column;
    }

    // The player is made when a lesson first has media: the media engine
    // costs time that most runs never need.
    media::Player *player()
    {
        if (m_player)
            return m_player;
        // playingChanged sets the button to the action the next press takes: 暂停 while playing, 播放
        // otherwise.
        m_player = media::makePlayer(
            m_playerPanel, u"mp2"_s,
            {.failed =
                 [this] {
                     m_shell.context().services.messages->inform(
                         QString::fromUtf16(unplayableText), QString::fromUtf16(unplayableCaption));
                 },
             .playingChanged =
                 [this](bool playing) { m_playPause->setText(playing ? u"暂停"_s : u"播放"_s); }});
        m_player->screen()->setFixedHeight(160);
        // The screen goes in at index 0, above the play/pause button; the cast holds because
        // buildLeftColumn gave m_playerPanel a QVBoxLayout.
        qobject_cast<QVBoxLayout *>(m_playerPanel->layout())->insertWidget(0, m_player->screen());
        return m_player;
    }

    void stopPlayer()
    {
        if (m_player)
            m_player->stop();
    }

    QWidget *buildLecturePart()
    {
        auto *part = new QWidget(m_panel);
        part->setObjectName(u"Panel17"_s);
        auto *layout = new QVBoxLayout(part);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);

        auto *panel18 = new QWidget(part);
        panel18->setObjectName(u"Panel18"_s);
        panel18->setAttribute(Qt::WA_StyledBackground);
        auto *panel18Layout = new QHBoxLayout(panel18);
        panel18Layout->setContentsMargins(0, 0, 0, 0);
        // The strip's picture, with the buttons on it.
        m_stripPicture = new ui::PictureBand(QPixmap(), Qt::RightEdge, panel18);
        m_stripPicture->setObjectName(u"Image13"_s);
        panel18Layout->addWidget(m_stripPicture);
        QWidget *strip = m_stripPicture;
        auto *stripLayout = new QHBoxLayout(strip);
        stripLayout->setContentsMargins(10, 6, 10, 6);
        m_audio = packageButton(u"SpeedButton50"_s, u"音频打包下载"_s, strip);
        m_notes = packageButton(u"SpeedButton51"_s, u"课程讲义打包下载"_s, strip);
        stripLayout->addWidget(m_audio);
        stripLayout->addWidget(m_notes);
        stripLayout->addStretch(1);
        m_progress = new QProgressBar(strip);
        m_progress->setObjectName(u"pb1"_s);
        m_progress->setRange(0, 100);
        m_progress->setFixedWidth(200);
        // Hidden until the HTTP client reports a transfer; with no client in the context it never
        // shows.
        m_progress->hide();
        stripLayout->addWidget(m_progress);
        // The program's downloads show their progress here.
        if (platform::HttpClient *http = m_shell.context().services.http) {
            QObject::connect(http, &platform::HttpClient::transferBegan, m_progress,
                             [this](qint64) {
                                 m_progress->setValue(0);
                                 m_progress->show();
                             });
            QObject::connect(http, &platform::HttpClient::transferProgressed, m_progress,
                             [this](qint64 got, qint64 total) {
                                 // Progress is a percentage worked in qint64: 512 of 2048 bytes
                                 // gives 25; a total of 0 or less (size unknown) leaves the bar as
                                 // it is.
                                 if (total > 0)
                                     m_progress->setValue(int(got * 100 / total));
                             });
            QObject::connect(http, &platform::HttpClient::transferEnded, m_progress,
                             &QWidget::hide);
        }
        // The lambdas read the member packages at click time, so they always act for the course
        // now loaded.
        QObject::connect(m_audio, &QToolButton::clicked, m_audio,
                         [this] { openPackage(m_audioPackage); });
        QObject::connect(m_notes, &QToolButton::clicked, m_notes,
                         [this] { openPackage(m_notesPackage); });
        layout->addWidget(panel18);

        QGroupBox *lecture = ui::groupBox(u"GroupBox25"_s, u"课程讲义"_s, part);
        lecture->setFont(ui::sansFont(14, true));
        auto *lectureLayout = new QVBoxLayout(lecture);
        lectureLayout->setContentsMargins(6, 14, 6, 6);
        m_page = new WebHost(u"wb4"_s, lecture);
        lectureLayout->addWidget(m_page);
        layout->addWidget(lecture, 1);
        return part;
    }

    static QToolButton *packageButton(const QString &name, const QString &caption, QWidget *parent)
    {
        QToolButton *button = ui::makeButton(name, caption, parent);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(ui::sansFont(14));
        button->setMinimumHeight(34);
        // Disabled until loadCourse finds a package for the current course.
        button->setEnabled(false);
        return button;
    }

    // Loads the course at index of the list: its package buttons and its
    // tree, with the default lecture page.
    void loadCourse(int index)
    {
        // Skips -1 from an empty list and any index past the loaded courses.
        if (index < 0 || index >= m_courses.size())
            return;
        shell::AppContext &ctx = m_shell.context();
        // The default lecture page replaces whatever the previous course's lesson showed.
        m_page->navigate(
            dataPage(ctx.services.files.shippedFolder(), QString::fromUtf16(defaultLecturePage)));
        const CourseOutline outline = content::loadCourse(*ctx.db, m_courses[index]);
        m_audioPackage = outline.audio;
        m_notesPackage = outline.notes;
        // Each button takes its enabled state and tooltip from its package; a course without a
        // chapter of m_type '1' gets two default packages, so both buttons go disabled.
        for (auto [button, package] :
             {std::pair{m_audio, &m_audioPackage}, std::pair{m_notes, &m_notesPackage}}) {
            button->setEnabled(package->enabled);
            button->setToolTip(package->hint);
        }
        // Media of the previous course does not keep playing over the new one.
        stopPlayer();

        m_tree->clear();
        const QIcon chapterIcon = m_tree->style()->standardIcon(QStyle::SP_DirIcon);
        const QIcon itemIcon = m_tree->style()->standardIcon(QStyle::SP_MediaPlay);
        for (const CourseChapter &chapter : outline.chapters) {
            auto *node = new QTreeWidgetItem(m_tree, {chapter.name});
            node->setIcon(0, chapterIcon);
            node->setToolTip(0, chapter.name);
            // A chapter without lessons shows no expand arrow.
            node->setChildIndicatorPolicy(chapter.items.isEmpty()
                                              ? QTreeWidgetItem::DontShowIndicator
                                              : QTreeWidgetItem::ShowIndicator);
            for (const CourseItem &item : chapter.items) {
                auto *leaf = new QTreeWidgetItem(node, {item.name});
                leaf->setIcon(0, itemIcon);
                // The ks_net row id, read back by on_tv_clicked to find this lesson.
                leaf->setData(0, itemIdRole, item.id);
                leaf->setToolTip(0, item.name);
            }
        }
        m_tree->expandAll();
    }

    // A lesson of the tree was chosen: play its media, show its page.
    void on_tv_clicked(QTreeWidgetItem *item)
    {
        // Only lessons have a parent item; chapters are top-level.
        if (!item || !item->parent())
            return; // a chapter: nothing to open
        m_shell.guard([&] {
            shell::AppContext &ctx = m_shell.context();
            const std::optional<LessonPlan> plan =
                lessonPlan(*ctx.db, ctx.services.files.shippedFolder(),
                           item->data(0, itemIdRole).toLongLong());
            if (!plan)
                return; // the lesson was removed meanwhile
            // The page and the media each on their own: either shows when
            // the other cannot.
            m_shell.guard([&] { m_page->navigate(plan->page); });
            // With media, the player is made if needed, shown and started; without media it is
            // stopped and hidden, so the previous lesson's sound does not carry on.
            if (plan->media) {
                media::Player *lessonPlayer = player();
                m_playerPanel->show();
                lessonPlayer->play(*plan->media);
            } else {
                stopPlayer();
                m_playerPanel->hide();
            }
        });
    }

    void openPackage(const Package &package)
    {
        // The buttons of disabled packages are disabled too, so this only guards a direct call.
        if (!package.enabled)
            return;
        shell::AppContext &ctx = m_shell.context();
        if (!ctx.services.launcher->openAddress(package.address))
            ctx.services.messages->inform(u"无法打开下载地址: "_s + package.address, u"信息提醒"_s);
    }

    shell::ShellApi &m_shell;
    QWidget *m_panel; // owned by the main window once placed there
    // Reloaded on each open; index-matches m_list's entries.
    QList<Course> m_courses;
    QComboBox *m_list = nullptr;
    QWidget *m_playerPanel = nullptr;
    QToolButton *m_playPause = nullptr;
    media::Player *m_player = nullptr; // belongs to its screen, in m_playerPanel
    QTreeWidget *m_tree = nullptr;
    ui::PictureBand *m_stripPicture = nullptr; // Image13
    ui::PictureBand *m_listPicture = nullptr;  // Image8
    QToolButton *m_audio = nullptr;
    QToolButton *m_notes = nullptr;
    QProgressBar *m_progress = nullptr;
    WebHost *m_page = nullptr;
    // Copies of the current course's packages, replaced by each loadCourse.
    Package m_audioPackage;
    Package m_notesPackage;
};

} // namespace

// Builds the whole panel at once; the constructor makes every widget except the player.
std::unique_ptr<shell::Section> makeCourseSection(shell::ShellApi &shell)
{
    return std::make_unique<CourseSection>(shell);
}

} // namespace corvasse::content

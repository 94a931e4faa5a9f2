#include "practice/practice_panel.h"

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "practice/chapter_setup.h"
#include "practice/page_builder.h"
#include "practice/tch_page.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "shell/skin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::practice {

namespace {

QGroupBox *groupBox(const QString &name, const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

// A label that toggles or checks a box when clicked, like the box's caption.
class ClickLabel : public QLabel
{
public:
    ClickLabel(const QString &name, const QString &text, std::function<void()> onClick, QWidget *parent)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

const char16_t *const countBoxes[] = {u"Edit1", u"Edit2", u"Edit9"};
const char16_t *const typeBoxes[] = {u"CheckBox5", u"CheckBox6", u"CheckBox7"};
const char16_t *const countLabels[] = {u"Label98", u"Label145", u"Label146"};
const char16_t *const suffixLabels[] = {u"Label95", u"Label96", u"Label97"};

} // namespace

PracticePanel::PracticePanel(shell::ShellApi &shell, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_ctx(shell.context())
{
    setObjectName(u"Panel6"_s);
    setStyleSheet(
        u"QGroupBox { background: white; border: 1px solid rgb(200,212,228); border-radius: 6px;"
        " margin-top: 14px; font-weight: bold; color: rgb(31,78,140); }"
        " QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }"
        " QGroupBox QLabel, QGroupBox QCheckBox { font-weight: normal; color: rgb(33,43,54); }"
        " QPushButton#sd1 { background: rgb(0,150,136); color: white; border: none; border-radius: 6px;"
        " font-size: 16px; font-weight: bold; padding: 8px 28px; }"
        " QPushButton#sd1:hover { background: rgb(0,128,116); }"
        " QPushButton#sd1:disabled { background: rgb(180,190,200); }"
        " QToolButton.chapter { text-align: left; border: 1px solid transparent; border-radius: 4px; }"
        " QToolButton.chapter:hover { background: rgb(230,240,252); border-color: rgb(160,190,230); }"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(buildChapterBox());
    m_right = new QStackedLayout;
    m_bankBox = buildBankBox();
    m_resultsBox = buildResultsBox();
    m_right->addWidget(m_bankBox);
    m_right->addWidget(m_resultsBox);
    layout->addLayout(m_right, 1);
}

QWidget *PracticePanel::buildChapterBox()
{
    QGroupBox *box = groupBox(u"GroupBox1"_s, u" 章节信息 "_s, this);
    box->setFixedWidth(292);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 18, 10, 10);
    auto *courseRow = new QHBoxLayout;
    QLabel *courseLabel = shell::namedLabel(u"Label13"_s, u"课程:"_s, box);
    m_courses = new QComboBox(box);
    m_courses->setObjectName(u"ComboBox1"_s);
    courseLabel->setBuddy(m_courses);
    courseRow->addWidget(courseLabel);
    courseRow->addWidget(m_courses, 1);
    layout->addLayout(courseRow);
    connect(m_courses, &QComboBox::activated, this, &PracticePanel::on_ComboBox1_activated);

    m_chapterList = groupBox(u"gb3"_s, u"章节列表"_s, box);
    auto *listLayout = new QVBoxLayout(m_chapterList);
    listLayout->setContentsMargins(4, 16, 4, 4);
    m_scroll = new QScrollArea(m_chapterList);
    m_scroll->setObjectName(u"ScrollBox1"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"_s);
    m_buttons = new QWidget;
    m_buttons->resize(260, 20);
    m_scroll->setWidget(m_buttons);
    listLayout->addWidget(m_scroll);
    m_chapterList->hide();
    layout->addWidget(m_chapterList, 1);
    return box;
}

QWidget *PracticePanel::buildBankBox()
{
    QGroupBox *box = groupBox(u"GroupBox2"_s, u"题库信息"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(20, 24, 20, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int row = 0;

    grid->addWidget(shell::namedLabel(u"Label14"_s, u"当前章节:"_s, box), row, 0);
    QLabel *chapter = shell::namedLabel(u"Label15"_s, u"请选择章节..."_s, box);
    chapter->setFont(shell::sansFont(15, true));
    chapter->setWordWrap(true);
    grid->addWidget(chapter, row++, 1, 1, 4);
    grid->addWidget(shell::namedLabel(u"Label11"_s, u"本章题量:"_s, box), row, 0);
    grid->addWidget(shell::namedLabel(u"Label12"_s, u"0"_s, box), row, 1);
    grid->addWidget(shell::namedLabel(u"Label10"_s, u"题"_s, box), row++, 2, 1, 3);
    const QString typeNames[] = {u"单选题:"_s, u"多选题:"_s, u"判断题:"_s};
    for (int t = 0; t < 3; ++t) {
        grid->addWidget(new QLabel(typeNames[t], box), row, 0);
        grid->addWidget(shell::namedLabel(QString::fromUtf16(countLabels[t]), u"0"_s, box), row, 1);
        grid->addWidget(shell::namedLabel(QString::fromUtf16(suffixLabels[t]), u"题"_s, box), row++, 2, 1, 3);
    }

    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(u"color: rgb(220,228,238);"_s);
    grid->addWidget(line, row++, 0, 1, 5);
    QLabel *settings = new QLabel(u"练习设置"_s, box);
    settings->setFont(shell::sansFont(14, true));
    grid->addWidget(settings, row++, 0, 1, 5);

    auto *all = new QCheckBox(box);
    all->setObjectName(u"CheckBox9"_s);
    all->setChecked(true);
    all->setAccessibleName(u"全部习题"_s);
    auto *allRow = new QHBoxLayout;
    allRow->addWidget(all);
    allRow->addWidget(new ClickLabel(u"Label165"_s, u"全部习题"_s, [all] { all->toggle(); }, box));
    allRow->addStretch(1);
    grid->addLayout(allRow, row++, 0, 1, 5);
    connect(all, &QCheckBox::toggled, this, &PracticePanel::on_CheckBox9_toggled);

    const QString typeCaptions[] = {u"单选题"_s, u"多选题"_s, u"判断题"_s};
    for (int t = 0; t < 3; ++t) {
        auto *take = new QCheckBox(typeCaptions[t], box);
        take->setObjectName(QString::fromUtf16(typeBoxes[t]));
        take->setChecked(true);
        take->setEnabled(false);
        auto *count = new QSpinBox(box);
        count->setObjectName(QString::fromUtf16(countBoxes[t]));
        count->setRange(0, 0);
        count->setEnabled(false);
        count->setAccessibleName(typeCaptions[t] + u"数量"_s);
        count->setFixedWidth(80);
        grid->addWidget(take, row, 0);
        grid->addWidget(count, row, 1);
        grid->addWidget(new QLabel(u"题"_s, box), row++, 2);
        // Unticking a type takes none of it; a count of 0 unticks the type
        // and "全部习题".
        connect(take, &QCheckBox::toggled, this, [count](bool on) {
            if (!on)
                count->setValue(0);
        });
        connect(count, &QSpinBox::valueChanged, this, [take, all](int value) {
            take->setChecked(value != 0);
            if (value == 0)
                all->setChecked(false);
        });
    }

    auto *speed = new QCheckBox(u"速度控制, 每题"_s, box);
    speed->setObjectName(u"CheckBox1"_s);
    speed->setChecked(true);
    auto *seconds = new QSpinBox(box);
    seconds->setObjectName(u"Edit3"_s);
    seconds->setRange(0, 100);
    seconds->setFixedWidth(80);
    seconds->setAccessibleName(u"每题秒数"_s);
    auto *speedRow = new QHBoxLayout;
    speedRow->addWidget(speed);
    speedRow->addWidget(seconds);
    speedRow->addWidget(new QLabel(u"秒后,强制切换"_s, box));
    speedRow->addStretch(1);
    grid->addLayout(speedRow, row++, 0, 1, 5);

    auto *shuffle = new QCheckBox(u"随机排列题目和选项顺序"_s, box);
    shuffle->setObjectName(u"CheckBox2"_s);
    shuffle->setChecked(true);
    grid->addWidget(shuffle, row++, 0, 1, 5);

    QLabel *fontLabel = shell::namedLabel(u"Label93"_s, u"字体大小:"_s, box);
    auto *font = new QSpinBox(box);
    font->setObjectName(u"Edit8"_s);
    font->setRange(9, 16);
    font->setValue(12);
    font->setFixedWidth(80);
    fontLabel->setBuddy(font);
    QLabel *preview = shell::namedLabel(u"Label94"_s, u"字体大小预览"_s, box);
    preview->setFont(shell::sansFont(16));
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(fontLabel);
    fontRow->addWidget(font);
    fontRow->addSpacing(16);
    fontRow->addWidget(preview);
    fontRow->addStretch(1);
    grid->addLayout(fontRow, row++, 0, 1, 5);
    auto applyPreview = [preview](int size) {
        QFont f = preview->font();
        f.setPointSize(size);
        preview->setFont(f);
    };
    connect(font, &QSpinBox::valueChanged, this, applyPreview);
    applyPreview(12);

    m_start = new QPushButton(u"开始练习"_s, box);
    m_start->setObjectName(u"sd1"_s);
    m_start->setEnabled(false);
    m_start->setCursor(Qt::PointingHandCursor);
    connect(m_start, &QPushButton::clicked, this, &PracticePanel::on_sd1_clicked);
    grid->addWidget(m_start, row++, 0, 1, 5, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(4, 1);
    return box;
}

QWidget *PracticePanel::buildResultsBox()
{
    QGroupBox *box = groupBox(u"GroupBox3"_s, u" 练习成绩"_s, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(28, 28, 28, 20);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    const struct
    {
        const char16_t *caption;
        const char16_t *value;
    } rows[] = {{u"练习课程:", u"Label25"},     {u"练习章节:", u"Label27"},   {u"开始时间:", u"Label43"},
                {u"用时:", u"Label35"},         {u"本次练习题量共:", u"Label34"}, {u"已练习题数:", u"Label36"},
                {u"未完成题数:", u"Label37"},   {u"正确题数:", u"Label38"},   {u"错误题数:", u"Label39"},
                {u"满分:", u"Label144"},        {u"您本次得分:", u"Label151"}, {u"正确率为:", u"Label154"}};
    int row = 0;
    for (const auto &r : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(r.caption), box), row, 0, Qt::AlignRight);
        QLabel *value = shell::namedLabel(QString::fromUtf16(r.value), QString(), box);
        value->setFont(shell::sansFont(15, true));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, row++, 1);
    }
    findChild<QLabel *>(u"Label154"_s)->setStyleSheet(u"color: rgb(211,47,47);"_s);
    findChild<QLabel *>(u"Label151"_s)->setStyleSheet(u"color: rgb(0,121,107);"_s);

    auto *again = new QPushButton(u"返回练习设置"_s, box);
    again->setObjectName(u"ButtonBackToSettings"_s);
    connect(again, &QPushButton::clicked, this, [this] { m_right->setCurrentWidget(m_bankBox); });
    grid->addWidget(again, row++, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

Tch_page *PracticePanel::practiceWindow() const
{
    return m_window;
}

QSpinBox *PracticePanel::countBox(int type) const
{
    return findChild<QSpinBox *>(QString::fromUtf16(countBoxes[type]));
}

QCheckBox *PracticePanel::typeBox(int type) const
{
    return findChild<QCheckBox *>(QString::fromUtf16(typeBoxes[type]));
}

void PracticePanel::open()
{
    m_ctx.state.course_mode = u"章节练习"_s;
    findChild<QSpinBox *>(u"Edit3"_s)->setValue(m_ctx.settings.auto_time.toInt());
    findChild<QCheckBox *>(u"CheckBox9"_s)->setChecked(true);
    m_start->setEnabled(false);
    for (int t = 0; t < 3; ++t)
        findChild<QLabel *>(QString::fromUtf16(countLabels[t]))->setText(u"0"_s);

    m_shell.guard([this] {
        const QList<Course> courses = loadCourses(*m_ctx.db);
        if (courses.isEmpty()) {
            m_ctx.services.messages->showError(u"当前课程记录为零,无法进行练习,即将退出...."_s);
            m_shell.mainWindow()->close();
            return;
        }
        m_ctx.state.course_ids.clear();
        m_courses->clear();
        for (const Course &course : courses) {
            m_courses->addItem(course.name);
            m_ctx.state.course_ids.append(course.id);
        }
        m_courses->setCurrentIndex(0);
        on_ComboBox1_activated(0);
    });
    m_right->setCurrentWidget(m_bankBox);
}

void PracticePanel::clearChapterButtons()
{
    const QList<QToolButton *> old = m_buttons->findChildren<QToolButton *>();
    for (auto it = old.crbegin(); it != old.crend(); ++it)
        delete *it;
}

void PracticePanel::on_ComboBox1_activated(int index)
{
    m_shell.guard([this, index] {
        const QList<Chapter> chapters =
            loadChapters(*m_ctx.db, m_ctx.state.course_ids.value(index));
        clearChapterButtons();
        if (chapters.isEmpty()) {
            m_start->setEnabled(false);
            findChild<QLabel *>(u"Label15"_s)->clear();
            m_chapterList->hide();
            m_ctx.services.messages->inform(u"当前章节记录为零...."_s, u"信息提醒"_s);
            return;
        }
        findChild<QLabel *>(u"Label15"_s)->setText(u"请选择章节..."_s);
        findChild<QLabel *>(u"Label12"_s)->setText(u"0"_s);
        m_chapterList->show();
        const shell::Skin skin(m_ctx.services.programFolder);
        const QIcon glyph(skin.glyph(u"001_35.bmp"_s));
        int i = 0;
        for (const Chapter &chapter : chapters) {
            auto *button = new QToolButton(m_buttons);
            button->setObjectName(u"s"_s + chapter.id);
            button->setProperty("class", u"chapter"_s);
            button->setText(chapterCaption(chapter.name));
            button->setToolTip(chapter.name.trimmed());
            button->setAccessibleName(chapter.name.trimmed());
            button->setIcon(glyph);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setAutoRaise(true);
            QFont font = button->font();
            font.setPointSize(9);
            button->setFont(font);
            button->setGeometry(3, i * 30 + 10, 250, 25);
            button->show();
            connect(button, &QToolButton::clicked, this,
                    [this, button] { start_bClick(button->objectName().mid(1)); });
            ++i;
        }
        m_buttons->resize(260, i * 30 + 20);
    });
}

void PracticePanel::setCounts(const QList<int> &counts, int total)
{
    const QString scoreTexts[] = {m_ctx.state.single_score_text, m_ctx.state.multi_score_text,
                                  m_ctx.state.judge_score_text};
    for (int t = 0; t < 3; ++t) {
        findChild<QLabel *>(QString::fromUtf16(countLabels[t]))->setText(QString::number(counts[t]));
        findChild<QLabel *>(QString::fromUtf16(suffixLabels[t]))
            ->setText(countSuffix(total, scoreTexts[t]));
        countBox(t)->setMaximum(counts[t]);
        countBox(t)->setValue(counts[t]);
    }
}

void PracticePanel::start_bClick(const QString &chapterId)
{
    m_shell.guard([this, chapterId] {
        m_ctx.state.page_title = u"章节练习"_s;
        m_ctx.state.current_chapter_id = chapterId;
        const ChapterCounts counts = countChapter(*m_ctx.db, chapterId);
        findChild<QLabel *>(u"Label15"_s)->setText(counts.name);
        auto *all = findChild<QCheckBox *>(u"CheckBox9"_s);
        findChild<QLabel *>(u"Label12"_s)->setText(QString::number(counts.total));
        if (counts.total > 0) {
            all->setEnabled(true);
            all->setChecked(true);
            for (int t = 0; t < 3; ++t)
                typeBox(t)->setChecked(true);
            m_start->setEnabled(true);
            setCounts({counts.single, counts.multiple, counts.judge}, counts.total);
        } else {
            setCounts({0, 0, 0}, 0);
            all->setChecked(true);
            for (int t = 0; t < 3; ++t) {
                typeBox(t)->setChecked(true);
                typeBox(t)->setEnabled(false);
                countBox(t)->setEnabled(false);
            }
            all->setEnabled(false);
            m_start->setEnabled(false);
        }
        m_right->setCurrentWidget(m_bankBox);
    });
}

void PracticePanel::on_CheckBox9_toggled(bool checked)
{
    // Ticked: every type, with the counts as they stand, locked. Unticked:
    // the types and counts can be chosen.
    for (int t = 0; t < 3; ++t) {
        typeBox(t)->setChecked(true);
        typeBox(t)->setEnabled(!checked);
        countBox(t)->setEnabled(!checked);
    }
}

void PracticePanel::on_sd1_clicked()
{
    const std::array<QString, 3> counts = {countBox(0)->cleanText(), countBox(1)->cleanText(),
                                           countBox(2)->cleanText()};
    int badBox = -1;
    const BuildResult::Status status = checkCounts(counts, &badBox);
    if (status == BuildResult::Status::AllZero) {
        m_ctx.services.messages->showError(QString::fromUtf16(allZeroText));
        countBox(0)->setFocus();
        return;
    }
    if (status == BuildResult::Status::NotANumber) {
        m_ctx.services.messages->showError(QString::fromUtf16(notANumberText));
        countBox(badBox)->setFocus();
        return;
    }
    m_shell.guard([&] {
        m_shell.showBusyBox(u"Panel7"_s);
        const BuildRequest request{m_ctx.state.current_chapter_id, counts,
                                   findChild<QCheckBox *>(u"CheckBox2"_s)->isChecked(),
                                   m_ctx.services.clock->now()};
        QRandomGenerator random(quint32(request.now.toMSecsSinceEpoch()));
        const BuildResult result = buildChapterPage(*m_ctx.db, request, random);
        m_ctx.state.current_page_id = result.pageId;
        m_ctx.state.shuffle_order = result.shuffleOrder;

        if (m_window)
            m_window->close(); // it asks its own question first
        const int seconds = findChild<QSpinBox *>(u"Edit3"_s)->value();
        PracticeOpening opening;
        opening.pageTitle = m_ctx.state.page_title;
        opening.countdownText = QString::number(seconds);
        opening.questions = QString::number(result.questions);
        opening.startTime = request.now.toString(u"HH:mm:ss"_s);
        opening.switchSeconds = seconds;
        opening.countdownOn = findChild<QCheckBox *>(u"CheckBox1"_s)->isChecked();
        opening.fontSize = findChild<QSpinBox *>(u"Edit8"_s)->value();
        opening.viewQuery = pageViewQuery();
        opening.viewParams = {result.pageId};
        m_window = new Tch_page(m_ctx, opening, m_shell.mainWindow());
        connect(m_window, &Tch_page::practiceEnded, this, &PracticePanel::showResults);
        m_shell.hideBusyBoxes();
        m_window->showMaximized();
    });
}

void PracticePanel::showResults(const PracticeResult &r)
{
    m_right->setCurrentWidget(m_resultsBox);
    auto set = [this](const char16_t *name, const QString &text) {
        findChild<QLabel *>(QString::fromUtf16(name))->setText(text);
    };
    set(u"Label25", r.courseName);
    set(u"Label27", r.chapterName);
    set(u"Label34", r.questions + u" 题"_s);
    set(u"Label35", r.elapsed);
    set(u"Label43", r.startTime);
    set(u"Label36", QString::number(r.figures.done) + u" 题"_s);
    set(u"Label38", QString::number(r.figures.right) + u" 题"_s);
    set(u"Label37", QString::number(r.figures.notDone) + u" 题"_s);
    set(u"Label39", QString::number(r.figures.wrong) + u" 题"_s);
    set(u"Label151", scoreText(r.figures.score) + u" 分"_s);
    set(u"Label144", scoreText(r.figures.full) + u" 分"_s);
    set(u"Label154", accuracyText(r.figures.score, r.figures.full));
    m_shell.showMainWindow();
}

} // namespace corvasse::practice

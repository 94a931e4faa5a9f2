#include "practice/tch_page.h"

#include "platform/message_box.h"
#include "practice/practice_panel.h"
#include "shell/app_context.h"
#include "shell/skin.h"
#include "store/bank.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::practice {

namespace {

const QString showAnswer = u"显示答案"_s;
const QString hideAnswer = u"隐藏答案"_s;
const QString showAll = u"显示全部答案和解析"_s;
const QString hideAll = u"隐藏全部答案和解析"_s;

QToolButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(text);
    button->setMinimumSize(96, 34);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QTextBrowser *textBox(const QString &name, QWidget *parent)
{
    auto *box = new QTextBrowser(parent);
    box->setObjectName(name);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setStyleSheet(u"background: transparent;"_s);
    return box;
}

// Lines that text takes when wrapped to width in font.
int wrappedLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return qMax(lines, 1);
}

const char16_t *const boxNames[] = {u"da1", u"db1", u"dc1", u"dd1", u"de1", u"df1"};

} // namespace

Tch_page::Tch_page(shell::AppContext &ctx, const PracticeOpening &opening, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_session(*ctx.db), m_pageTitle(opening.pageTitle),
      m_fontSize(opening.fontSize == 0 ? 12 : opening.fontSize)
{
    setObjectName(u"Tch_page"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_pageTitle);
    setFont(shell::sansFont(13));
    resize(1000, 720);
    setStyleSheet(
        u"QWidget#Tch_page { background: rgb(244,247,251); }"
        " QGroupBox { background: white; border: 1px solid rgb(200,212,228); border-radius: 6px;"
        " margin-top: 14px; font-weight: bold; color: rgb(31,78,140); }"
        " QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }"
        " QGroupBox QLabel { font-weight: normal; color: rgb(33,43,54); }"
        " QToolButton { background: rgb(232,240,250); border: 1px solid rgb(170,195,228);"
        " border-radius: 5px; padding: 4px 10px; color: rgb(31,78,140); }"
        " QToolButton:hover { background: rgb(214,228,246); }"
        " QToolButton:focus { border: 2px solid rgb(245,124,0); }"
        " QToolButton:disabled { color: rgb(160,168,178); background: rgb(240,242,245); }"
        " QToolButton#SpeedButton5 { background: rgb(0,150,136); color: white; border: none; }"
        " QToolButton#SpeedButton5:hover { background: rgb(0,128,116); }"
        " QCheckBox { spacing: 6px; }"_s);

    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->setSpacing(12);
    root->addWidget(buildQuestionArea(), 1);
    root->addWidget(buildSideBox());
    buildChooser();
    buildShortcuts();

    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setInterval(1000);
    m_timer1.setParent(this);
    m_timer2.setObjectName(u"Timer2"_s);
    m_timer2.setInterval(1000);
    m_timer2.setParent(this);
    connect(&m_timer1, &QTimer::timeout, this, &Tch_page::on_Timer1_timeout);
    connect(&m_timer2, &QTimer::timeout, this, &Tch_page::on_Timer2_timeout);

    // The opener's hand-over.
    m_countdown.remaining = opening.countdownText.toInt();
    m_countdown.switchSeconds = opening.switchSeconds;
    m_countdown.beeps = m_ctx.settings.beep == u"1"_s;
    label(u"Label24"_s)->setText(opening.countdownText);
    label(u"Label27"_s)->setText(opening.questions);
    label(u"Label33"_s)->setText(opening.startTime);
    label(u"Label28"_s)->setText(u"1"_s);
    label(u"Label43"_s)->setText(m_elapsed.text());
    // A countdown of 0 seconds would move on every second: it does not run.
    if (opening.countdownOn && opening.switchSeconds > 0)
        m_timer1.start();
    if (opening.elapsedOn)
        m_timer2.start();
    m_answerPanel->setVisible(opening.answerPanelShown);
    m_cover->setVisible(opening.coverShown);
    findChild<QWidget *>(u"answers"_s)->setVisible(!opening.coverShown);
    m_showAnswerEnabled = opening.showAnswerEnabled;
    if (!opening.badge.isEmpty()) {
        const QPixmap badge = shell::Skin(m_ctx.services.programFolder).pixmap(opening.badge);
        label(u"Image1"_s)->setPixmap(badge);
    }

    // Showing: the type counts of tmp, the text size, the view on its first row.
    const std::array<int, 3> counts = m_session.typeCounts();
    label(u"Label56"_s)->setText(typeCountText(counts[0]));
    label(u"Label57"_s)->setText(typeCountText(counts[1]));
    label(u"Label58"_s)->setText(typeCountText(counts[2]));
    for (QWidget *w : std::initializer_list<QWidget *>{m_question, m_explanation, label(u"DBText9"_s),
                                                       label(u"DBText1"_s)}) {
        QFont f = w->font();
        f.setPointSize(m_fontSize);
        w->setFont(f);
    }
    for (QLabel *option : m_options) {
        QFont f = option->font();
        f.setPointSize(m_fontSize);
        option->setFont(f);
    }
    m_session.open(opening.viewQuery, opening.viewParams);
    showQuestion();
}

Tch_page::~Tch_page() = default;

QLabel *Tch_page::label(const QString &name) const
{
    return findChild<QLabel *>(name);
}

QToolButton *Tch_page::button(const QString &name) const
{
    return findChild<QToolButton *>(name);
}

// --- building ----------------------------------------------------------------

QWidget *Tch_page::buildQuestionArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(u"Panel3"_s);
    auto *outer = new QVBoxLayout(area);
    outer->setContentsMargins(0, 0, 0, 0);
    m_mainBox = new QGroupBox(area);
    m_mainBox->setObjectName(u"GroupBox3"_s);
    outer->addWidget(m_mainBox);
    auto *layout = new QVBoxLayout(m_mainBox);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);

    // The hint, then the course and chapter of the question and the badge.
    QLabel *hint = shell::namedLabel(u"Label18"_s, u"提示: 请做完全部题目后,点击“退出练习”查看成绩、答案和解析。"_s, m_mainBox);
    hint->setStyleSheet(u"color: rgb(110,120,135);"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *place = new QHBoxLayout;
    for (const QString &name : {u"DBText10"_s, u"DBText11"_s}) {
        QLabel *text = shell::namedLabel(name, QString(), m_mainBox);
        text->setStyleSheet(u"color: rgb(31,78,140); font-weight: bold;"_s);
        text->setMinimumWidth(40);
        place->addWidget(text);
        place->addSpacing(12);
    }
    place->addStretch(1);
    place->addWidget(shell::namedLabel(u"Image1"_s, QString(), m_mainBox));
    layout->addLayout(place);

    auto *questionBox = new QGroupBox(u"  题 面  "_s, m_mainBox);
    questionBox->setObjectName(u"GroupBox8"_s);
    auto *q = new QVBoxLayout(questionBox);
    q->setContentsMargins(14, 18, 14, 10);
    auto *heading = new QHBoxLayout;
    QLabel *number = shell::namedLabel(u"Label39"_s, QString(), questionBox);
    number->setFont(shell::sansFont(16, true));
    number->setStyleSheet(u"color: rgb(31,78,140);"_s);
    heading->addWidget(number);
    heading->addSpacing(16);
    heading->addWidget(shell::namedLabel(u"Label37"_s, u"【题目类型】"_s, questionBox));
    heading->addWidget(shell::namedLabel(u"DBText8"_s, QString(), questionBox));
    heading->addStretch(1);
    q->addLayout(heading);
    q->addWidget(shell::namedLabel(u"Label19"_s, u"【问　题】"_s, questionBox));
    m_question = textBox(u"DBtext15"_s, questionBox);
    m_question->setMinimumHeight(70);
    m_question->setMaximumHeight(150);
    q->addWidget(m_question);
    q->addWidget(shell::namedLabel(u"Label20"_s, u"【请选择答案】"_s, questionBox));

    m_optionArea = new QScrollArea(questionBox);
    m_optionArea->setObjectName(u"ScrollBox1"_s);
    m_optionArea->setWidgetResizable(true);
    m_optionArea->setFrameShape(QFrame::NoFrame);
    m_optionArea->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"_s);
    auto *options = new QWidget;
    auto *optionLayout = new QVBoxLayout(options);
    optionLayout->setContentsMargins(4, 4, 4, 4);
    optionLayout->setSpacing(10); // the next option starts 10 pixels below
    for (int i = 0; i < 6; ++i) {
        auto *row = new QWidget(options);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        auto *box = new QCheckBox(QString(QChar(char16_t(u'A' + i))) + u"、"_s, row);
        box->setObjectName(QString::fromUtf16(boxNames[i]));
        box->setFont(shell::sansFont(15, true));
        auto *text = shell::namedLabel(u"Label%1"_s.arg(59 + i), QString(), row);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setBuddy(box);
        rowLayout->addWidget(box, 0, Qt::AlignTop);
        rowLayout->addWidget(text, 1);
        optionLayout->addWidget(row);
        m_boxes[size_t(i)] = box;
        m_options[size_t(i)] = text;
        m_optionRows[size_t(i)] = row;
        connect(box, &QCheckBox::clicked, this, [this, i] { optionClicked(i); });
    }
    optionLayout->addStretch(1);
    m_optionArea->setWidget(options);
    q->addWidget(m_optionArea, 1);
    layout->addWidget(questionBox, 1);

    auto *buttons = new QHBoxLayout;
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        const char16_t *tip;
        void (Tch_page::*slot)();
    } row[] = {{u"SpeedButton9", u"显示答案", u"显示本题答案和解析", &Tch_page::on_SpeedButton9_clicked},
               {u"SpeedButton1", u"标记本题", u"标记本题以便复习", &Tch_page::on_SpeedButton1_clicked},
               {u"SpeedButton4", u"设为精华题目", u"把本题收入精华题目", &Tch_page::on_SpeedButton4_clicked},
               {u"SpeedButton2", u"上一题", u"上一题 (←、P)", &Tch_page::on_SpeedButton2_clicked},
               {u"SpeedButton3", u"下一题", u"下一题 (→、N)", &Tch_page::on_SpeedButton3_clicked},
               {u"SpeedButton10", u"选  题", u"从列表中选择题目", &Tch_page::on_SpeedButton10_clicked}};
    for (const auto &b : row) {
        QToolButton *tb = makeButton(QString::fromUtf16(b.name), QString::fromUtf16(b.text), m_mainBox);
        tb->setToolTip(QString::fromUtf16(b.tip));
        connect(tb, &QToolButton::clicked, this, b.slot);
        buttons->addWidget(tb);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_answerPanel = new QWidget(m_mainBox);
    m_answerPanel->setObjectName(u"Panel5"_s);
    m_answerPanel->setStyleSheet(u"QWidget#Panel5 { background: rgb(255,248,225); border-radius: 6px; }"_s);
    m_answerPanel->setAttribute(Qt::WA_StyledBackground);
    auto *answers = new QGridLayout(m_answerPanel);
    answers->setContentsMargins(14, 10, 14, 10);
    answers->addWidget(shell::namedLabel(u"Label21"_s, u"【正确答案】"_s, m_answerPanel), 0, 0, Qt::AlignTop);
    QLabel *right = shell::namedLabel(u"DBText1"_s, QString(), m_answerPanel);
    right->setStyleSheet(u"color: rgb(211,47,47); font-weight: bold;"_s);
    answers->addWidget(right, 0, 1);
    answers->addWidget(shell::namedLabel(u"Label22"_s, u"【答案解析】"_s, m_answerPanel), 1, 0, Qt::AlignTop);
    m_explanation = textBox(u"dbtext16"_s, m_answerPanel);
    m_explanation->setMaximumHeight(90);
    answers->addWidget(m_explanation, 1, 1);
    auto *mine = new QWidget(m_answerPanel);
    mine->setObjectName(u"answers"_s);
    auto *mineLayout = new QHBoxLayout(mine);
    mineLayout->setContentsMargins(0, 0, 0, 0);
    mineLayout->addWidget(shell::namedLabel(u"Label48"_s, u"【您的答案】"_s, mine));
    mineLayout->addWidget(shell::namedLabel(u"DBText9"_s, QString(), mine));
    mineLayout->addSpacing(30);
    mineLayout->addWidget(shell::namedLabel(u"Label35"_s, u"【您以前做过的答案】"_s, mine));
    mineLayout->addWidget(shell::namedLabel(u"DBText14"_s, QString(), mine));
    mineLayout->addStretch(1);
    answers->addWidget(mine, 2, 0, 1, 2);
    m_cover = shell::namedLabel(u"Panel1"_s, u"您的答案在结束练习后可以查看。"_s, m_answerPanel);
    m_cover->setStyleSheet(u"color: rgb(110,120,135);"_s);
    answers->addWidget(m_cover, 3, 0, 1, 2);
    answers->setColumnStretch(1, 1);
    m_answerPanel->hide();
    layout->addWidget(m_answerPanel);
    return area;
}

QWidget *Tch_page::buildSideBox()
{
    auto *box = new QGroupBox(u"功能区"_s, this);
    box->setObjectName(u"GroupBox7"_s);
    box->setFixedWidth(250);
    auto *form = new QGridLayout(box);
    form->setContentsMargins(14, 22, 14, 14);
    form->setVerticalSpacing(9);
    const struct
    {
        const char16_t *caption;
        const char16_t *value;
        const char16_t *after;
    } rows[] = {{u"练习课程:", u"DBText12", nullptr},  {u"练习章节:", u"DBText13", nullptr},
                {u"本次题量共:", u"Label27", u"题 "},  {u"单选题量为:", u"Label56", nullptr},
                {u"多选题量为:", u"Label57", nullptr},  {u"判断题量为:", u"Label58", nullptr},
                {u"本题为:", u"Label41", nullptr},      {u"开始时间:", u"Label33", nullptr},
                {u"本次用时:", u"Label43", nullptr},    {u"是否标记:", u"Label45", nullptr},
                {u"是否精华:", u"Label47", nullptr},    {u"本题强制切换剩余:", u"Label24", nullptr}};
    int row = 0;
    for (const auto &r : rows) {
        form->addWidget(new QLabel(QString::fromUtf16(r.caption), box), row, 0, Qt::AlignTop);
        QLabel *value = shell::namedLabel(QString::fromUtf16(r.value), QString(), box);
        value->setWordWrap(true);
        if (r.after) {
            auto *pair = new QHBoxLayout;
            pair->addWidget(value);
            pair->addWidget(new QLabel(QString::fromUtf16(r.after), box));
            pair->addStretch(1);
            form->addLayout(pair, row++, 1);
        } else if (QString::fromUtf16(r.value) == u"Label41"_s) {
            // "本题为: 单选题 第 n 题"
            auto *pair = new QHBoxLayout;
            pair->addWidget(value);
            pair->addWidget(new QLabel(u"第"_s, box));
            pair->addWidget(shell::namedLabel(u"Label28"_s, QString(), box));
            pair->addWidget(new QLabel(u"题"_s, box));
            pair->addStretch(1);
            form->addLayout(pair, row++, 1);
        } else {
            form->addWidget(value, row++, 1);
        }
    }
    label(u"Label24"_s)->setFont(shell::sansFont(18, true));
    label(u"Label24"_s)->setStyleSheet(u"color: rgb(245,124,0);"_s);
    form->setRowStretch(row++, 1);
    QToolButton *all = makeButton(u"SpeedButton6"_s, showAll, box);
    connect(all, &QToolButton::clicked, this, &Tch_page::on_SpeedButton6_clicked);
    form->addWidget(all, row++, 0, 1, 2);
    QToolButton *end = makeButton(u"SpeedButton5"_s, u"退出练习"_s, box);
    end->setToolTip(u"结束练习并查看成绩 (Ctrl+E)"_s);
    end->setMinimumHeight(42);
    connect(end, &QToolButton::clicked, this, &Tch_page::on_SpeedButton5_clicked);
    form->addWidget(end, row++, 0, 1, 2);
    form->setColumnStretch(1, 1);
    return box;
}

void Tch_page::buildChooser()
{
    m_chooser = new QGroupBox(u" 选题 "_s, m_mainBox);
    m_chooser->setObjectName(u"gb99"_s);
    m_chooser->resize(620, 420);
    m_chooser->setStyleSheet(
        u"QGroupBox#gb99 { background: white; border: 2px solid rgb(31,78,140); border-radius: 6px;"
        " margin-top: 0px; padding-top: 22px; }"
        " QGroupBox#gb99::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 10px; top: 4px; }"_s);
    auto *shadow = new QGraphicsDropShadowEffect(m_chooser);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    m_chooser->setGraphicsEffect(shadow);
    auto *layout = new QVBoxLayout(m_chooser);
    layout->setContentsMargins(12, 8, 12, 12);
    m_grid = new QTableWidget(0, 4, m_chooser);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"序号"_s, u"题型"_s, u"做题状态"_s, u"标记状态"_s});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setStyleSheet(u"QTableWidget::item:selected { background: rgb(31,78,140); color: white; }"_s);
    layout->addWidget(m_grid, 1);
    m_chooserText = new QTextBrowser(m_chooser);
    m_chooserText->setObjectName(u"DBMemo1"_s);
    m_chooserText->setMaximumHeight(80);
    m_chooserText->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_chooserText);
    QToolButton *back = makeButton(u"SpeedButton11"_s, u"返回"_s, m_chooser);
    connect(back, &QToolButton::clicked, this, &Tch_page::on_SpeedButton11_clicked);
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row < 0 || row == m_session.current())
            return;
        runGuarded([&] {
            m_session.moveTo(row);
            showQuestion();
        });
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &Tch_page::on_SpeedButton11_clicked);
    m_chooser->hide();
}

void Tch_page::buildShortcuts()
{
    for (int i = 0; i < 6; ++i) {
        auto *key = new QShortcut(QKeySequence(QChar(char16_t(u'A' + i))), this);
        connect(key, &QShortcut::activated, this, [this, i] {
            QCheckBox *box = m_boxes[size_t(i)];
            if (box->isVisible() && box->isEnabled() && !m_chooser->isVisible()) {
                box->setFocus();
                box->click();
            }
        });
    }
    const struct
    {
        QKeySequence key;
        void (Tch_page::*slot)();
    } keys[] = {{QKeySequence(Qt::Key_Right), &Tch_page::on_SpeedButton3_clicked},
                {QKeySequence(Qt::Key_N), &Tch_page::on_SpeedButton3_clicked},
                {QKeySequence(Qt::Key_PageDown), &Tch_page::on_SpeedButton3_clicked},
                {QKeySequence(Qt::Key_Left), &Tch_page::on_SpeedButton2_clicked},
                {QKeySequence(Qt::Key_P), &Tch_page::on_SpeedButton2_clicked},
                {QKeySequence(Qt::Key_PageUp), &Tch_page::on_SpeedButton2_clicked}};
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(k.key, this);
        connect(shortcut, &QShortcut::activated, this, [this, slot = k.slot] {
            if (!m_chooser->isVisible())
                (this->*slot)();
        });
    }
    auto *end = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(end, &QShortcut::activated, this, &Tch_page::on_SpeedButton5_clicked);
    // Escape leaves the chooser, or else asks to close the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_chooser->isVisible())
            on_SpeedButton11_clicked();
        else
            close();
    });
}

// --- showing -------------------------------------------------------------------

void Tch_page::runGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const platform::Error &error) {
        m_ctx.services.messages->showError(error.message());
    }
}

void Tch_page::showQuestion()
{
    m_view = m_session.display();
    const bool empty = m_session.isEmpty();
    for (const char16_t *name : {u"SpeedButton1", u"SpeedButton4", u"SpeedButton2", u"SpeedButton3",
                                 u"SpeedButton10", u"SpeedButton6"})
        button(QString::fromUtf16(name))->setEnabled(!empty);
    button(u"SpeedButton9"_s)->setEnabled(!empty && m_showAnswerEnabled);
    if (empty) {
        label(u"Label39"_s)->setText(u"没有题目"_s);
        m_question->setPlainText(u"本次练习没有可以做的题目。请点击“退出练习”返回,重新设置题量后再开始练习。"_s);
        for (QWidget *row : m_optionRows)
            row->hide();
        label(u"Label20"_s)->hide();
        return;
    }
    label(u"Label39"_s)->setText(u"第%1题"_s.arg(m_view.number));
    label(u"DBText8"_s)->setText(m_view.typeName);
    label(u"DBText10"_s)->setText(m_view.courseName);
    label(u"DBText11"_s)->setText(m_view.chapterName);
    label(u"DBText12"_s)->setText(m_view.courseName);
    label(u"DBText13"_s)->setText(m_view.chapterName);
    m_question->setPlainText(m_view.question);
    // The boxes show the row's recorded ticks when another question comes
    // up; on the same question they keep what the learner ticked so far.
    const bool sameQuestion = m_shownRow == m_session.current();
    m_shownRow = m_session.current();
    for (size_t i = 0; i < 6; ++i) {
        m_options[i]->setText(m_view.options[i]);
        m_optionRows[i]->setVisible(m_view.optionShown[i]);
        if (!sameQuestion) {
            const QSignalBlocker block(m_boxes[i]);
            m_boxes[i]->setChecked(m_view.ticks[i]);
        }
    }
    layoutOptions();
    m_optionArea->verticalScrollBar()->setValue(0);

    QLabel *mark = label(u"Label45"_s);
    mark->setText(m_view.marked ? u"已标记"_s : u"未标记"_s);
    mark->setStyleSheet(m_view.marked ? u"color: red;"_s : u"color: black;"_s);
    button(u"SpeedButton1"_s)->setText(m_view.marked ? u"已标记"_s : u"标记本题"_s);
    QLabel *star = label(u"Label47"_s);
    star->setText(m_view.starred ? u"精华类"_s : u"普通类"_s);
    star->setStyleSheet(m_view.starred ? u"color: red;"_s : u"color: black;"_s);
    button(u"SpeedButton4"_s)->setText(m_view.starred ? u"已精华标记"_s : u"设为精华题目"_s);

    label(u"Label41"_s)->setText(m_view.typeName);
    label(u"Label28"_s)->setText(QString::number(m_view.numberInType));
    label(u"DBText1"_s)->setText(m_view.rightAnswer);
    m_explanation->setPlainText(m_view.explanation);
    label(u"DBText9"_s)->setText(m_view.lastAnswer);
    label(u"DBText14"_s)->setText(m_view.firstAnswer);
    if (m_chooser->isVisible())
        m_chooserText->setPlainText(m_view.question);
}

void Tch_page::layoutOptions()
{
    // Each option is as high as its wrapped lines, at least 22 pixels a line.
    const int width = qMax(100, m_optionArea->viewport()->width() - m_boxes[0]->sizeHint().width() - 20);
    for (size_t i = 0; i < 6; ++i) {
        const QFontMetrics metrics(m_options[i]->font());
        const int lines = wrappedLines(m_options[i]->text(), m_options[i]->font(), width);
        m_options[i]->setFixedHeight(lines * qMax(22, metrics.lineSpacing()));
    }
}

void Tch_page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The keyboard starts on the first option (or on 退出练习 when there is none).
    if (m_session.isEmpty())
        button(u"SpeedButton5"_s)->setFocus();
    else
        m_boxes[0]->setFocus();
}

void Tch_page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutOptions();
    if (m_chooser->isVisible())
        m_chooser->move((m_mainBox->width() - m_chooser->width()) / 2,
                        (m_mainBox->height() - m_chooser->height()) / 2);
}

// --- answering -----------------------------------------------------------------

Ticks Tch_page::ticks() const
{
    Ticks t{};
    for (size_t i = 0; i < 6; ++i)
        t[i] = m_boxes[i]->isChecked();
    return t;
}

void Tch_page::optionClicked(int index)
{
    const Ticks ruled = applyOptionRule(m_view.type, ticks(), index);
    for (size_t i = 0; i < 6; ++i) {
        const QSignalBlocker block(m_boxes[i]);
        m_boxes[i]->setChecked(ruled[i]);
    }
}

void Tch_page::check_answer()
{
    runGuarded([this] {
        m_currentAnswer = m_session.check(ticks());
        showQuestion();
    });
}

void Tch_page::move(int step)
{
    check_answer();
    if (button(u"SpeedButton9"_s)->text() == hideAnswer)
        on_SpeedButton9_clicked();
    if (button(u"SpeedButton6"_s)->text() == hideAll)
        m_answerPanel->show();
    if (step > 0 && m_session.onLast()) {
        m_ctx.services.messages->inform(u"当前练习题是最后一题了...."_s, u"提示信息"_s);
    } else if (step < 0 && m_session.onFirst()) {
        m_ctx.services.messages->inform(u"当前练习题是第一题了...."_s, u"提示信息"_s);
    } else {
        runGuarded([&] {
            m_session.moveTo(m_session.current() + step);
            showQuestion();
        });
    }
    m_countdown.restart();
    label(u"Label24"_s)->setText(QString::number(m_countdown.remaining));
}

void Tch_page::on_SpeedButton3_clicked()
{
    move(+1);
}

void Tch_page::on_SpeedButton2_clicked()
{
    move(-1);
}

void Tch_page::setAnswerPanel(bool shown)
{
    m_answerPanel->setVisible(shown);
}

void Tch_page::on_SpeedButton9_clicked()
{
    QToolButton *b = button(u"SpeedButton9"_s);
    const bool show = b->text() == showAnswer;
    setAnswerPanel(show);
    b->setText(show ? hideAnswer : showAnswer);
}

void Tch_page::on_SpeedButton6_clicked()
{
    QToolButton *all = button(u"SpeedButton6"_s);
    const bool show = all->text() == showAll;
    button(u"SpeedButton9"_s)->setText(show ? hideAnswer : showAnswer);
    setAnswerPanel(show);
    all->setText(show ? hideAll : showAll);
}

void Tch_page::on_SpeedButton1_clicked()
{
    runGuarded([this] {
        m_session.setMarked(button(u"SpeedButton1"_s)->text() == u"标记本题"_s);
        showQuestion();
    });
}

void Tch_page::on_SpeedButton4_clicked()
{
    runGuarded([this] {
        m_session.setStarred(button(u"SpeedButton4"_s)->text() == u"设为精华题目"_s);
        showQuestion();
    });
}

void Tch_page::fillChooser()
{
    const QSignalBlocker block(m_grid);
    m_grid->setRowCount(m_session.rowCount());
    for (int row = 0; row < m_session.rowCount(); ++row) {
        const bool done = m_session.field(row, u"p_do_yn"_s).toBool();
        const QString cells[] = {QString::number(row + 1),
                                 store::typeName(m_session.field(row, u"p_type"_s).toString()),
                                 store::doneText(done),
                                 store::markText(m_session.field(row, u"d_p_mask"_s).toBool())};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (done)
                item->setForeground(QColor(Qt::red));
            m_grid->setItem(row, column, item);
        }
    }
    m_grid->setCurrentCell(m_session.current(), 0);
}

void Tch_page::on_SpeedButton10_clicked()
{
    check_answer();
    fillChooser();
    m_chooser->move((m_mainBox->width() - m_chooser->width()) / 2,
                    (m_mainBox->height() - m_chooser->height()) / 2);
    m_chooserText->setPlainText(m_view.question);
    m_chooser->show();
    m_chooser->raise();
    m_grid->setFocus();
}

void Tch_page::on_SpeedButton11_clicked()
{
    m_chooser->hide();
    button(u"SpeedButton3"_s)->setFocus();
}

// --- clocks --------------------------------------------------------------------

void Tch_page::on_Timer1_timeout()
{
    const bool beep = m_countdown.tick(m_session.onLast(), [this] { on_SpeedButton3_clicked(); });
    label(u"Label24"_s)->setText(QString::number(m_countdown.remaining));
    if (beep)
        QApplication::beep();
}

void Tch_page::on_Timer2_timeout()
{
    m_elapsed.tick();
    label(u"Label43"_s)->setText(m_elapsed.text());
}

// --- ending --------------------------------------------------------------------

void Tch_page::on_SpeedButton5_clicked()
{
    check_answer();
    m_timer1.stop();
    m_timer2.stop();
    runGuarded([this] {
        const QString pageId =
            m_session.isEmpty() ? m_ctx.state.current_page_id : m_session.pageId();
        const Figures figures = pageFigures(*m_ctx.db, pageId);
        if (!m_ctx.services.messages->confirm(u"确定进行结束练习吗?"_s, u"提示信息"_s))
            return;
        writeSummary(*m_ctx.db, pageId, figures, label(u"Label43"_s)->text(), m_pageTitle);
        emit practiceEnded({label(u"DBText12"_s)->text(), label(u"DBText13"_s)->text(),
                            label(u"Label27"_s)->text(), label(u"Label43"_s)->text(),
                            label(u"Label33"_s)->text(), figures});
        m_exitDone = true;
        close();
    });
}

void Tch_page::closeEvent(QCloseEvent *event)
{
    if (!m_exitDone) {
        if (!m_ctx.services.messages->confirm(u"确定退出,并进行提交汇总成绩吗?"_s, u"提示信息"_s)) {
            event->ignore();
            return;
        }
        // Ending asks its own question; the window closes whatever the answer.
        on_SpeedButton5_clicked();
    }
    m_timer1.stop();
    m_timer2.stop();
    event->accept();
    if (QWidget *owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

} // namespace corvasse::practice

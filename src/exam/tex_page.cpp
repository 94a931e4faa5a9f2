#include "exam/tex_page.h"

#include "exam/calculator_dialog.h"
#include "exam/exam_builder.h"
#include "exam/exam_resume.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "store/bank.h"
#include "ui/controls.h"
#include "ui/option_list.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {

QToolButton *windowButton(const QString &name, const QString &text, QWidget *parent)
{
    QToolButton *button = ui::makeButton(name, text, parent);
    button->setMinimumSize(88, 36);
    return button;
}

QTextBrowser *textBox(const QString &name, QWidget *parent)
{
    auto *box = new QTextBrowser(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void setPointSize(QWidget *widget, int size)
{
    QFont f = widget->font();
    f.setPointSize(size);
    widget->setFont(f);
}

void centreIn(QWidget *box, const QWidget *area)
{
    box->move(qMax(0, (area->width() - box->width()) / 2), qMax(0, (area->height() - box->height()) / 2));
}

} // namespace

Tex_page::Tex_page(shell::ShellApi &shell, const ExamOpening &opening, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_shell(shell),
      m_session(*shell.context().db), m_pageTitle(opening.pageTitle), m_scoreText(opening.scoreText)
{
    setObjectName(u"Tex_page"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_pageTitle);
    setFont(ui::sansFont(13));
    resize(1019, 705);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The title band of the background picture.
    const QPixmap background = ui::Skin(shell.context().services.files.shippedFolder()).pixmap(u"bg13.bmp"_s);
    auto *band = new ui::PictureBand(background.copy(0, 0, background.width(), 60), Qt::LeftEdge, this);
    band->setObjectName(u"Image1"_s);
    band->setFixedHeight(48);
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(18, 0, 18, 0);
    QLabel *title = ui::namedLabel(u"Label_title"_s, m_pageTitle, band);
    title->setFont(ui::sansFont(18, true));
    bandLayout->addWidget(title);
    bandLayout->addStretch(1);
    root->addWidget(band);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 10, 12, 6);
    body->setSpacing(12);
    body->addWidget(buildQuestionArea(), 1);
    body->addWidget(buildSideColumn());
    root->addLayout(body, 1);
    QLabel *advice = ui::namedLabel(u"Label5"_s, u"建议您全部做完后点击\"交卷\"后再查看相应得分，答案，解析等信息"_s, this);
    advice->setProperty("role", u"muted"_s);
    advice->setContentsMargins(16, 0, 16, 8);
    root->addWidget(advice);
    buildQuestionList();
    buildCandidateBox();
    buildShortcuts();

    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setInterval(1000);
    m_timer1.setParent(this);
    connect(&m_timer1, &QTimer::timeout, this, &Tex_page::on_Timer1_timeout);
    m_timer2.setObjectName(u"Timer2"_s);
    m_timer2.setInterval(1000);
    m_timer2.setParent(this);
    connect(&m_timer2, &QTimer::timeout, this, &Tex_page::on_Timer2_timeout);

    // The opener's hand-over.
    m_countdown.minutesLeft = opening.minutes;
    m_countdown.minuteTicks = opening.minuteTicks;
    m_elapsed.hours = opening.elapsedSeconds / 3600;
    m_elapsed.minutes = opening.elapsedSeconds / 60 % 60;
    m_elapsed.seconds = opening.elapsedSeconds % 60;
    m_resumable = opening.resumable;
    m_timed = opening.timed;
    m_fontSize = opening.fontSize;
    m_startTime->setText(opening.startTime);
    m_remaining->setText(m_countdown.text());
    m_elapsedText->setText(m_elapsed.text());
    for (QWidget *w : std::initializer_list<QWidget *>{m_stem, m_explanation, m_rightAnswer, m_learnerAnswer})
        setPointSize(w, opening.fontSize > 0 ? opening.fontSize : 12);
    m_optionList->setTextPointSize(opening.fontSize > 0 ? opening.fontSize : 12);
    m_session.open(opening.pageId, opening.rowCondition);
    // A review uncovers the learner's answers and may show the right ones.
    if (!opening.badge.isEmpty())
        m_badge->setPixmap(ui::Skin(m_shell.context().services.files.shippedFolder()).pixmap(opening.badge));
    m_cover->setVisible(opening.answersCovered);
    m_answers->setVisible(!opening.answersCovered);
    m_choice->setEnabled(opening.choiceEnabled);
    (opening.answerPanelShown ? m_showAnswer : m_hideAnswer)->setChecked(true);
    m_answerPanel->setVisible(opening.answerPanelShown);
    // The first question shows its recorded answer as every other one does
    // (a continued page or a review; a new page has none yet).
    showQuestion();
    if (m_shown.done)
        m_optionList->setTicks(m_shown.ticks);
    recordClock();
    if (opening.timed)
        m_timer1.start();
    m_timer2.start();
}

Tex_page::~Tex_page() = default;

// --- building ----------------------------------------------------------------

QWidget *Tex_page::buildQuestionArea()
{
    m_main = new QWidget(this);
    m_main->setObjectName(u"Panel3"_s);
    auto *layout = new QVBoxLayout(m_main);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *heading = new QHBoxLayout;
    m_type = ui::namedLabel(u"Label1"_s, QString(), m_main);
    m_type->setFont(ui::sansFont(17, true));
    heading->addWidget(m_type);
    heading->addSpacing(16);
    m_progress = ui::namedLabel(u"Label3"_s, QString(), m_main);
    heading->addWidget(m_progress);
    heading->addStretch(1);
    m_badge = ui::namedLabel(u"Image3"_s, QString(), m_main);
    heading->addWidget(m_badge);
    layout->addLayout(heading);

    QGroupBox *stemBox = ui::groupBox(u"Panel6"_s, u"题干:"_s, m_main);
    auto *stemLayout = new QVBoxLayout(stemBox);
    stemLayout->setContentsMargins(12, 16, 12, 8);
    m_stem = textBox(u"DBMemo1"_s, stemBox);
    m_stem->setFixedHeight(64); // then as high as the stem needs (see the options' fitted())
    stemLayout->addWidget(m_stem);
    layout->addWidget(stemBox);

    QGroupBox *optionBox = ui::groupBox(u"Label4"_s, u"备选答案"_s, m_main);
    auto *optionLayout = new QVBoxLayout(optionBox);
    optionLayout->setContentsMargins(12, 16, 12, 8);
    m_optionList = new ui::OptionList({u"cb2"_s, u"cb3"_s, u"cb4"_s, u"cb5"_s, u"cb6"_s, u"cb7"_s}, 31,
                                      optionBox);
    connect(m_optionList, &ui::OptionList::ticked, this, &Tex_page::optionTicked);
    // The stem takes the height it needs, up to what the options leave.
    connect(m_optionList, &ui::OptionList::fitted, this, [this] { ui::shareHeight(m_stem, m_optionList, 64); });
    optionLayout->addWidget(m_optionList, 1);
    layout->addWidget(optionBox, 1);

    m_answerPanel = new QWidget(m_main);
    m_answerPanel->setObjectName(u"Panel5"_s);
    m_answerPanel->setAttribute(Qt::WA_StyledBackground);
    auto *answers = new QGridLayout(m_answerPanel);
    answers->setContentsMargins(14, 8, 14, 8);
    answers->addWidget(ui::namedLabel(u"Label21"_s, u"【正确答案】"_s, m_answerPanel), 0, 0, Qt::AlignTop);
    m_rightAnswer = ui::namedLabel(u"DBText1"_s, QString(), m_answerPanel);
    answers->addWidget(m_rightAnswer, 0, 1);
    answers->addWidget(ui::namedLabel(u"Label22"_s, u"【答案解析】"_s, m_answerPanel), 1, 0, Qt::AlignTop);
    m_explanation = textBox(u"DBMemo2"_s, m_answerPanel);
    m_explanation->setMaximumHeight(80);
    answers->addWidget(m_explanation, 1, 1);
    m_answers = new QWidget(m_answerPanel);
    m_answers->setObjectName(u"answers"_s);
    auto *mineLayout = new QHBoxLayout(m_answers);
    mineLayout->setContentsMargins(0, 0, 0, 0);
    mineLayout->addWidget(ui::namedLabel(u"Label23"_s, u"【您的答案】"_s, m_answers));
    m_learnerAnswer = ui::namedLabel(u"DBText9"_s, QString(), m_answers);
    mineLayout->addWidget(m_learnerAnswer);
    mineLayout->addStretch(1);
    answers->addWidget(m_answers, 2, 0, 1, 2);
    QLabel *cover = ui::namedLabel(u"Panel2"_s, u"您的答案在交卷后可以查看。"_s, m_answerPanel);
    cover->setProperty("role", u"muted"_s);
    m_cover = cover;
    answers->addWidget(m_cover, 3, 0, 1, 2);
    answers->setColumnStretch(1, 1);
    m_answerPanel->hide();
    layout->addWidget(m_answerPanel);

    auto *bar = new QWidget(m_main);
    bar->setObjectName(u"Panel1"_s);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    QGroupBox *answerChoice = ui::groupBox(u"GroupBox1"_s, QString(), bar);
    m_choice = answerChoice;
    auto *choiceLayout = new QHBoxLayout(answerChoice);
    choiceLayout->setContentsMargins(8, 2, 8, 2);
    m_hideAnswer = new QRadioButton(u"不显示答案"_s, answerChoice);
    m_hideAnswer->setObjectName(u"RadioButton1"_s);
    m_hideAnswer->setChecked(true);
    m_showAnswer = new QRadioButton(u"显示答案"_s, answerChoice);
    m_showAnswer->setObjectName(u"RadioButton2"_s);
    choiceLayout->addWidget(m_hideAnswer);
    choiceLayout->addWidget(m_showAnswer);
    connect(m_hideAnswer, &QRadioButton::clicked, this, &Tex_page::on_RadioButton1_clicked);
    connect(m_showAnswer, &QRadioButton::clicked, this, &Tex_page::on_RadioButton2_clicked);
    barLayout->addWidget(answerChoice);
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        const char16_t *tip;
        void (Tex_page::*slot)();
    } buttons[] = {{u"Button2", u"标记本题", u"标记本题以便复查", &Tex_page::on_Button2_clicked},
                   {u"Button3", u"计算器", u"打开计算器", &Tex_page::on_Button3_clicked},
                   {u"Button4", u"上一题", u"上一题 (←、P)", &Tex_page::on_Button4_clicked},
                   {u"Button5", u"选题", u"从列表中选择题目", &Tex_page::on_Button5_clicked},
                   {u"Button6", u"下一题", u"下一题 (→、N)", &Tex_page::on_Button6_clicked}};
    for (const auto &b : buttons) {
        QToolButton *button = windowButton(QString::fromUtf16(b.name), QString::fromUtf16(b.text), bar);
        button->setToolTip(QString::fromUtf16(b.tip));
        connect(button, &QToolButton::clicked, this, b.slot);
        barLayout->addWidget(button);
        if (b.slot == &Tex_page::on_Button6_clicked)
            m_next = button;
    }
    barLayout->addStretch(1);
    layout->addWidget(bar);
    return m_main;
}

QWidget *Tex_page::buildSideColumn()
{
    auto *column = new QWidget(this);
    column->setFixedWidth(240);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QToolButton *candidate = windowButton(u"SpeedButton2"_s, u"考生信息"_s, column);
    ui::Skin(m_shell.context().services.files.shippedFolder()).setGlyph(candidate, u"man.bmp"_s);
    candidate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(candidate, &QToolButton::clicked, this, &Tex_page::on_SpeedButton2_clicked);
    layout->addWidget(candidate);

    QGroupBox *info = ui::groupBox(u"GroupBox2"_s, u" 考试信息 "_s, column);
    auto *form = new QGridLayout(info);
    form->setContentsMargins(12, 20, 12, 12);
    form->setVerticalSpacing(10);
    const struct
    {
        const char16_t *caption;
        const char16_t *name;
        QLabel *Tex_page::*member;
    } rows[] = {{u"考试科目:", u"DBText8", &Tex_page::m_course},   {u"试卷名称:", u"DBText10", &Tex_page::m_paper},
                {u"开考时间:", u"Label8", &Tex_page::m_startTime}, {u"剩余时间:", u"Label9", &Tex_page::m_remaining},
                {u"已用时间:", u"Label12", &Tex_page::m_elapsedText}, {u"是否标记:", u"Label14", &Tex_page::m_marked}};
    int row = 0;
    for (const auto &r : rows) {
        form->addWidget(new QLabel(QString::fromUtf16(r.caption), info), row, 0, Qt::AlignTop);
        QLabel *value = ui::namedLabel(QString::fromUtf16(r.name), QString(), info);
        value->setWordWrap(true);
        form->addWidget(value, row++, 1);
        this->*r.member = value;
    }
    m_marked->setText(u"未标记"_s);
    m_remaining->setFont(ui::sansFont(18, true));
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);
    layout->addWidget(info, 1);

    auto *ending = new QHBoxLayout;
    QToolButton *submit = windowButton(u"Button1"_s, u"交卷"_s, column);
    submit->setToolTip(u"交卷并查看成绩 (Ctrl+E)"_s);
    submit->setMinimumHeight(42);
    connect(submit, &QToolButton::clicked, this, &Tex_page::on_Button1_clicked);
    m_cancel = windowButton(u"Button7"_s, u"取消"_s, column);
    m_cancel->setMinimumHeight(42);
    m_cancel->setToolTip(u"关闭考试窗口,不交卷 (已做的答案保留)"_s);
    connect(m_cancel, &QToolButton::clicked, this, &Tex_page::on_Button7_clicked);
    ending->addWidget(submit);
    ending->addWidget(m_cancel);
    layout->addLayout(ending);
    return column;
}

void Tex_page::buildQuestionList()
{
    // A floating box without a title row: its picture heads it.
    m_list = new QFrame(this);
    m_list->setObjectName(u"Panel4"_s);
    m_list->setAccessibleName(u"选题"_s);
    m_list->resize(649, 460);
    auto *shadow = new QGraphicsDropShadowEffect(m_list);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    m_list->setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(m_list);
    column->setContentsMargins(2, 2, 2, 12);
    auto *picture = new ui::PictureBand(
        ui::Skin(m_shell.context().services.files.shippedFolder()).pixmap(u"choice.bmp"_s), Qt::RightEdge, m_list);
    picture->setObjectName(u"Image4"_s);
    picture->setFixedHeight(44);
    column->addWidget(picture);
    auto *layout = new QGridLayout;
    layout->setContentsMargins(10, 6, 10, 0);
    column->addLayout(layout, 1);
    m_grid = new QTableWidget(0, 3, m_list);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setAccessibleName(u"题目列表"_s);
    m_grid->setHorizontalHeaderLabels({u"序号"_s, u"做题状态"_s, u"标记状态"_s});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 60);
    m_grid->setColumnWidth(1, 80);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMinimumWidth(250);
    layout->addWidget(m_grid, 0, 0, 2, 1);
    m_listStem = textBox(u"DBMemo3"_s, m_list);
    layout->addWidget(m_listStem, 0, 1);
    QToolButton *close = windowButton(u"SpeedButton1"_s, u"返回"_s, m_list);
    connect(close, &QToolButton::clicked, this, &Tex_page::on_SpeedButton1_clicked);
    layout->addWidget(close, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    // Choosing a row goes to that question as 上一题 and 下一题 do: the
    // shown question's answer is saved first, the reached one's restored.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row != m_session.current())
            goTo(row);
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &Tex_page::on_SpeedButton1_clicked);
    m_list->hide();
}

void Tex_page::buildCandidateBox()
{
    m_candidate = ui::groupBox(u"gb88"_s, u" 考生基本信息 "_s, this);
    m_candidate->resize(380, 420);
    auto *layout = new QGridLayout(m_candidate);
    layout->setContentsMargins(14, 18, 14, 12);
    QLabel *picture = ui::namedLabel(u"Image2"_s, QString(), m_candidate);
    ui::Skin(m_shell.context().services.files.shippedFolder()).showStretched(picture, u"man1.bmp"_s);
    picture->setFixedSize(90, 105);
    layout->addWidget(picture, 0, 2, 4, 1, Qt::AlignTop);
    const std::pair<const char16_t *, const char16_t *> lines[] = {
        {u"姓名:", u"***"},
        {u"性别:", u"*"},
        {u"考试时间:", u"****年**月**日"},
        {u"准考证号:", u"*****************************"},
        {u"机号:", u"****************"}};
    int row = 0;
    for (const auto &[caption, value] : lines) {
        layout->addWidget(new QLabel(QString::fromUtf16(caption), m_candidate), row, 0);
        auto *text = new QLabel(QString::fromUtf16(value), m_candidate);
        text->setWordWrap(true);
        // Beside the picture for the first rows, across the box below it.
        layout->addWidget(text, row, 1, 1, row < 4 ? 1 : 2);
        ++row;
    }
    layout->addWidget(new QLabel(u"学生须知:"_s, m_candidate), row++, 0, 1, 3);
    QLabel *notice = ui::namedLabel(
        u"Label25"_s,
        u"    学业基础会考工作由省教育厅统一领导，省会考办公室（简称省会考办）及市、县（区）会考办负责具体管理与实施工作。"_s,
        m_candidate);
    notice->setWordWrap(true);
    layout->addWidget(notice, row++, 0, 1, 3);
    QToolButton *close = windowButton(u"Button8"_s, u"取消"_s, m_candidate);
    connect(close, &QToolButton::clicked, this, &Tex_page::on_Button8_clicked);
    layout->addWidget(close, row, 0, 1, 3, Qt::AlignRight);
    layout->setRowStretch(row - 1, 1);
    m_candidate->hide();
}

void Tex_page::buildShortcuts()
{
    // The keys of the practice window: A-F tick, the arrows (N, P, PageDown,
    // PageUp) move; not while the question list is open.
    const auto listClosed = [this] { return !m_list->isVisible(); };
    m_optionList->addLetterKeys(this, listClosed);
    ui::addMoveKeys(this, [this] { on_Button6_clicked(); }, [this] { on_Button4_clicked(); }, listClosed);
    // Ctrl+E hands the paper in, asking twice as 交卷 does.
    auto *submit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(submit, &QShortcut::activated, this, &Tex_page::on_Button1_clicked);
    // Escape leaves the question list or the candidate box.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_list->isVisible())
            on_SpeedButton1_clicked();
        else if (m_candidate->isVisible())
            on_Button8_clicked();
    });
}

// --- showing -------------------------------------------------------------------

void Tex_page::showQuestion()
{
    m_shown = m_session.question();
    const bool empty = m_session.isEmpty();
    if (empty) {
        m_type->setText(u"没有题目"_s);
        m_stem->setPlainText(u"本次考试没有题目。"_s);
        m_optionList->hideAll();
    } else {
        m_type->setText(m_shown.typeName);
        m_stem->setPlainText(m_shown.stem);
        m_optionList->setOptions(m_shown.options, m_shown.optionShown);
    }
    m_progress->setText(progressText(m_session.rowCount(), m_scoreText, m_session.current() + 1));
    m_marked->setText(m_shown.marked ? u"已标记"_s : u"未标记"_s);
    ui::setStyleRole(m_marked, "role", m_shown.marked ? u"flagged"_s : u"plain"_s);
    m_course->setText(m_shown.courseName);
    m_paper->setText(m_shown.paperName);
    m_rightAnswer->setText(m_shown.rightAnswer);
    m_explanation->setPlainText(m_shown.explanation);
    m_learnerAnswer->setText(m_shown.learnerAnswer);
    m_listStem->setPlainText(m_shown.stem);
}

void Tex_page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_session.isEmpty())
        m_cancel->setFocus();
    else
        m_optionList->box(0)->setFocus();
}

void Tex_page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centreIn(m_list, this);
    centreIn(m_candidate, this);
}

// --- answering -----------------------------------------------------------------

void Tex_page::optionTicked(int index)
{
    m_optionList->setTicks(store::applyOptionRule(m_shown.type, m_optionList->ticks(), index));
}

bool Tex_page::check_answer()
{
    // The error belongs here even when the main window asked for the save.
    return m_shell.guard([this] { m_session.check(m_optionList->ticks()); }, this);
}

void Tex_page::goTo(int row)
{
    // An answer that was not saved stays ticked on its question, to try again.
    if (!check_answer())
        return;
    recordClock();
    if (!m_hideAnswer->isChecked()) {
        m_hideAnswer->setChecked(true);
        on_RadioButton1_clicked();
    }
    m_session.moveTo(row);
    showQuestion();
    // The reached question's boxes as recorded (empty when not answered).
    m_optionList->setTicks(m_shown.done ? m_shown.ticks : store::Ticks{});
    if (m_list->isVisible())
        fillQuestionList();
}

void Tex_page::on_Button6_clicked()
{
    goTo(qMin(m_session.current() + 1, m_session.rowCount() - 1));
}

void Tex_page::on_Button4_clicked()
{
    goTo(qMax(m_session.current() - 1, 0));
}

void Tex_page::on_Button2_clicked()
{
    m_shell.guard([this] {
        m_session.mark();
        showQuestion();
    });
}

void Tex_page::on_Button3_clicked()
{
    if (!m_calculator) {
        m_calculator = new CalculatorDialog(this);
        m_calculator->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_calculator->show();
    m_calculator->raise();
    m_calculator->activateWindow();
}

void Tex_page::on_RadioButton1_clicked()
{
    m_answerPanel->hide();
}

void Tex_page::on_RadioButton2_clicked()
{
    m_answerPanel->show();
}

// --- the question list and the candidate box ---------------------------------------

void Tex_page::fillQuestionList()
{
    const QSignalBlocker block(m_grid);
    m_grid->setRowCount(m_session.rowCount());
    for (int row = 0; row < m_session.rowCount(); ++row) {
        const ExamQuestion q = m_session.question(row);
        const QString cells[] = {QString::number(row + 1), store::doneText(q.done), store::markText(q.marked)};
        // Each cell reads as the whole row would be said.
        const QString spoken = u"第%1题, %2, %3"_s.arg(cells[0], cells[1], cells[2]);
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (q.done)
                item->setForeground(QColor(Qt::red));
            item->setData(Qt::AccessibleTextRole, spoken);
            m_grid->setItem(row, column, item);
        }
    }
    m_grid->setCurrentCell(m_session.current(), 0);
}

void Tex_page::on_Button5_clicked()
{
    fillQuestionList();
    centreIn(m_list, this);
    m_list->show();
    m_list->raise();
    m_grid->setFocus();
}

void Tex_page::on_SpeedButton1_clicked()
{
    m_list->hide();
    m_next->setFocus();
}

void Tex_page::on_SpeedButton2_clicked()
{
    centreIn(m_candidate, this);
    m_candidate->show();
    m_candidate->raise();
    m_candidate->setFocus();
}

void Tex_page::on_Button8_clicked()
{
    m_candidate->hide();
}

// --- clocks and submission ---------------------------------------------------------

bool Tex_page::clocksHeld() const
{
    // Nothing moves behind a message or question, nor while a submission runs.
    return m_submitting || m_shell.context().services.messages->isShowing();
}

void Tex_page::on_Timer2_timeout()
{
    if (clocksHeld())
        return;
    m_elapsed.tick();
    m_elapsedText->setText(m_elapsed.text());
    // The clock is kept every half minute, so that a crash loses little time.
    if (m_elapsed.seconds % 30 == 0)
        recordClock();
}

void Tex_page::recordClock()
{
    // A scored page has no clock any more.
    if (!m_resumable || m_ending == Ending::Submitted)
        return;
    ExamClock clock;
    clock.pageId = m_session.pageId();
    clock.pageTitle = m_pageTitle;
    clock.startTime = m_startTime->text();
    clock.scoreText = m_scoreText;
    clock.minutesLeft = m_countdown.minutesLeft;
    clock.minuteTicks = m_countdown.minuteTicks;
    clock.elapsedSeconds = (m_elapsed.hours * 60 + m_elapsed.minutes) * 60 + m_elapsed.seconds;
    clock.timed = m_timed;
    clock.fontSize = m_fontSize;
    m_shell.guard([&] { recordExamClock(*m_shell.context().db, clock); }, this);
}

void Tex_page::on_Timer1_timeout()
{
    if (clocksHeld())
        return;
    const bool over = m_countdown.tick();
    m_remaining->setText(m_countdown.text());
    if (!over)
        return;
    m_submitting = true;
    stopClocks();
    m_shell.context().services.messages->inform(QString::fromUtf16(forcedText), u"提示信息"_s, this);
    // Only what was saved is scored: an answer that could not be saved stays
    // ticked, and the learner may try 交卷 once the fault is mended.
    if (!check_answer() || !submit(true)) {
        m_submitting = false;
        restartClocks(false, true);
    }
}

void Tex_page::on_Button1_clicked()
{
    if (m_submitting)
        return;
    // Only what was saved is scored: an answer that could not be saved stays
    // ticked on its question, and the exam goes on.
    if (!check_answer())
        return;
    m_submitting = true;
    const bool countdownRan = m_timer1.isActive();
    const bool elapsedRan = m_timer2.isActive();
    stopClocks();
    platform::MessageBoxes &messages = *m_shell.context().services.messages;
    int unanswered = 0;
    const bool counted = m_shell.guard([&] { unanswered = m_session.unansweredCount(); });
    if (counted && messages.confirm(submitQuestion(unanswered), u"提示信息"_s) &&
        messages.confirm(QString::fromUtf16(submitAgainText), u"提示信息"_s) && submit(false))
        return;
    // Declined (or not scored): the exam goes on as if 交卷 had not been pressed.
    m_submitting = false;
    restartClocks(countdownRan, elapsedRan);
}

void Tex_page::stopClocks()
{
    m_timer1.stop();
    m_timer2.stop();
}

void Tex_page::restartClocks(bool countdownRan, bool elapsedRan)
{
    if (m_ending != Ending::None)
        return; // the window has ended meanwhile
    if (countdownRan)
        m_timer1.start();
    if (elapsedRan)
        m_timer2.start();
}

bool Tex_page::submit(bool forced)
{
    ExamResult result;
    const bool scored = m_shell.guard([&] {
        result.figures = submitPage(*m_shell.context().db, m_session.pageId(),
                                    m_elapsedText->text(), m_pageTitle);
    });
    if (!scored)
        return false; // nothing was written; the window stays open
    result.pageId = m_session.pageId();
    result.pageTitle = m_pageTitle;
    result.forced = forced;
    result.random = m_pageTitle.contains(u"随机考试"_s);
    result.courseName = m_shown.courseName;
    result.paperName = m_shown.paperName;
    result.questions = result.figures.done + result.figures.notDone; // the whole page
    result.elapsed = m_elapsedText->text();
    result.startTime = m_startTime->text();
    m_ending = Ending::Submitted;
    emit submitted(result);
    close();
    return true;
}

void Tex_page::on_Button7_clicked()
{
    if (confirmLeaving() && leavePage())
        close();
}

bool Tex_page::confirmLeaving()
{
    // A review loses nothing by closing; a running exam is not offered again.
    return !m_resumable ||
           m_shell.context().services.messages->confirm(QString::fromUtf16(leaveExamText), u"提示信息"_s);
}

bool Tex_page::leavePage()
{
    // The answer on screen is kept first; when it cannot be, the window stays.
    if (!check_answer())
        return false;
    if (m_resumable && !m_shell.guard([this] { leaveExamPage(*m_shell.context().db, m_session.pageId()); }))
        return false;
    m_ending = Ending::Left;
    return true;
}

bool Tex_page::keepForLater(bool always)
{
    if (!check_answer() && !always)
        return false;
    recordClock();
    m_ending = Ending::Kept;
    close();
    return true;
}

void Tex_page::closeEvent(QCloseEvent *event)
{
    // Closed from the desktop (the title bar, Alt+F4): the road of 取消.
    if (m_ending == Ending::None && !(confirmLeaving() && leavePage())) {
        event->ignore();
        return;
    }
    stopClocks();
    if (m_calculator)
        m_calculator->close();
    event->accept();
    if (QWidget *owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

} // namespace corvasse::exam

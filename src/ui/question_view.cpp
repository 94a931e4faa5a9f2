/*
 * Builds one question's page from a QuestionNames description: a stem box, an option list inside
 * the stem's group box or in its own, a hidden extras row and a hidden answer panel. showQuestion
 * and showNone switch between a real question and an empty page, and they set m_none and the
 * multiple-choice right letters that showMarks reads. Each change that can alter the marks (a new
 * question, ticks, a toggled box, the panel's visibility) ends in showMarks. So marks appear only
 * for a multiple-choice question while its answer panel is shown. Windows extend the layout
 * through addHeading, addRow, addExtra and addAnswerAction, and wire keys with addKeys.
 */
#include "ui/question_view.h"

#include "store/bank.h"
#include "store/option_marks.h"
#include "ui/controls.h"
#include "ui/option_list.h"
#include "ui/question_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

namespace {

// Gives the group a QVBoxLayout, so callers can fetch it back through layout() and cast it, as the
// constructor does.
QGroupBox *box(const Named &named, const QMargins &margins, QWidget *parent)
{
    QGroupBox *group = groupBox(named.name, named.text, parent);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(margins);
    return group;
}

// Copies the widget's font and changes only its point size, so the family and the other settings
// stay.
void setPointSize(QWidget *widget, int size)
{
    QFont f = widget->font();
    f.setPointSize(size);
    widget->setFont(f);
}

} // namespace

QuestionView::QuestionView(const QuestionNames &names, QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    // No outer margins: the group boxes bring their own from names.boxMargins.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);

    QGroupBox *stemBox = box(names.stem.box, names.boxMargins, this);
    // The cast holds because box() always installs a QVBoxLayout, and addHeading later inserts at
    // index 0 of this layout.
    m_stemLayout = static_cast<QVBoxLayout *>(stemBox->layout());
    if (!names.stem.caption.name.isEmpty())
        m_stemLayout->addWidget(namedLabel(names.stem.caption.name, names.stem.caption.text, stemBox));
    m_stem = textBox(names.stem.text, stemBox);
    m_stem->setFixedHeight(names.stem.least); // then as high as the stem needs (see fitted())
    m_stemLayout->addWidget(m_stem);
    if (!names.options.caption.name.isEmpty()) {
        m_optionCaption = namedLabel(names.options.caption.name, names.options.caption.text, stemBox);
        m_stemLayout->addWidget(m_optionCaption);
    }
    // An empty options box name puts the options in the stem's group box, below the stem and its
    // caption. Otherwise they get a second group box with the same margins.
    QGroupBox *optionBox = names.options.box.name.isEmpty() ? stemBox : box(names.options.box, names.boxMargins, this);
    m_options = new OptionList(names.options.boxes, names.options.firstLabel, optionBox);
    optionBox->layout()->addWidget(m_options);
    // Stretch 1 gives the option list the group's spare height; the stem's height is set only by
    // shareHeight.
    static_cast<QVBoxLayout *>(optionBox->layout())->setStretchFactor(m_options, 1);
    // The rule of the question's type, however the box was ticked.
    connect(m_options, &OptionList::ticked, this,
            [this](int index) { setTicks(store::applyOptionRule(m_type, ticks(), index)); });
    // Six boxes, one per option A to F, as in the six-element tick arrays. Each toggle, including
    // those from setTicks or the option rule, refreshes the marks.
    for (int i = 0; i < 6; ++i)
        connect(m_options->box(i), &QCheckBox::toggled, this, [this] { showMarks(); });
    // The stem takes the height it needs, up to what the options leave.
    connect(m_options, &OptionList::fitted, this,
            [this, least = names.stem.least] { shareHeight(m_stem, m_options, least); });
    // The box that holds the options takes the stretch. That is the stem box when they share it;
    // otherwise the options' own box, added next with stretch 1, takes it and the stem box keeps
    // its natural height.
    m_layout->addWidget(stemBox, optionBox == stemBox ? 1 : 0);
    if (optionBox != stemBox)
        m_layout->addWidget(optionBox, 1);

    // The row starts hidden and holds only a trailing stretch; addExtra inserts before it.
    m_extras = new QWidget(this);
    m_extrasRow = new QHBoxLayout(m_extras);
    m_extrasRow->setContentsMargins(0, 0, 0, 0);
    m_extrasRow->addStretch(1);
    m_extras->hide();
    m_layout->addWidget(m_extras);
    // Added last, so addRow can insert rows just above the panel.
    m_layout->addWidget(buildAnswerPanel(names));
}

// Grid rows run right answer, analysis, note, the learner's answers, then the cover. Column 1
// stretches, and column 2 holds the action column across rows 0 to 2.
QWidget *QuestionView::buildAnswerPanel(const QuestionNames &names)
{
    m_answerPanel = new QWidget(this);
    m_answerPanel->setObjectName(u"Panel5"_s);
    // A plain QWidget paints a style-sheet background only with this attribute.
    m_answerPanel->setAttribute(Qt::WA_StyledBackground);
    auto *grid = new QGridLayout(m_answerPanel);
    grid->setContentsMargins(names.answers.margins);
    grid->addWidget(namedLabel(u"Label21"_s, u"【正确答案】"_s, m_answerPanel), 0, 0, Qt::AlignTop);
    m_rightAnswer = namedLabel(u"DBText1"_s, QString(), m_answerPanel);
    grid->addWidget(m_rightAnswer, 0, 1);
    grid->addWidget(namedLabel(u"Label22"_s, u"【答案解析】"_s, m_answerPanel), 1, 0, Qt::AlignTop);
    m_explanation = textBox(names.answers.explanation, m_answerPanel);
    m_explanation->setMaximumHeight(names.answers.explanationHeight);
    grid->addWidget(m_explanation, 1, 1);
    m_answerActions = new QVBoxLayout;
    m_answerActions->setSpacing(6);
    // The actions column holds only a stretch; addAnswerAction inserts above it, so actions stack
    // from the top.
    m_answerActions->addStretch(1);
    grid->addLayout(m_answerActions, 0, 2, 3, 1);

    m_noteRow = new QWidget(m_answerPanel);
    m_noteRow->setObjectName(u"noteRow"_s);
    auto *noteLayout = new QHBoxLayout(m_noteRow);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *noteCaption = namedLabel(u"Label_note"_s, u"【我的笔记】"_s, m_noteRow);
    noteLayout->addWidget(noteCaption, 0, Qt::AlignTop);
    m_note = namedLabel(u"noteText"_s, QString(), m_noteRow);
    m_note->setProperty("role", u"note"_s);
    m_note->setWordWrap(true);
    // Plain text, so the note's characters show literally and are never read as markup.
    m_note->setTextFormat(Qt::PlainText);
    // Reached and read from the keyboard like any text of the window.
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_note->setFocusPolicy(Qt::StrongFocus);
    m_note->setAccessibleName(u"我的笔记"_s);
    noteCaption->setBuddy(m_note);
    noteLayout->addWidget(m_note, 1);
    // Stays hidden until setNote gets text that is not blank.
    m_noteRow->hide();
    grid->addWidget(m_noteRow, 2, 0, 1, 2);

    m_answers = new QWidget(m_answerPanel);
    m_answers->setObjectName(u"answers"_s);
    auto *row = new QHBoxLayout(m_answers);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(namedLabel(names.answers.mine.name, names.answers.mine.text, m_answers));
    m_answer = namedLabel(u"DBText9"_s, QString(), m_answers);
    row->addWidget(m_answer);
    // Without a name m_earlierAnswer stays null, which showQuestion checks before setting it.
    if (!names.answers.earlier.name.isEmpty()) {
        row->addSpacing(30);
        row->addWidget(namedLabel(names.answers.earlier.name, names.answers.earlier.text, m_answers));
        m_earlierAnswer = namedLabel(names.answers.earlierText, QString(), m_answers);
        row->addWidget(m_earlierAnswer);
    }
    row->addStretch(1);
    grid->addWidget(m_answers, 3, 0, 1, 2);

    // setAnswersCovered shows one of the cover and the answers and hides the other.
    QLabel *cover = namedLabel(names.answers.cover.name, names.answers.cover.text, m_answerPanel);
    cover->setProperty("role", u"muted"_s);
    m_cover = cover;
    grid->addWidget(m_cover, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    m_answerPanel->hide();
    return m_answerPanel;
}

// m_none is cleared before showMarks runs, so marks can return. Right letters are kept only for
// multiple-choice questions, so for any other type showMarks clears the marks.
void QuestionView::showQuestion(const QuestionShown &question)
{
    m_none = false;
    m_type = question.type;
    m_stem->setPlainText(question.stem);
    m_options->setOptions(question.options, question.optionShown);
    m_rightAnswer->setText(question.rightAnswer);
    m_explanation->setPlainText(question.explanation);
    m_answer->setText(question.answer);
    if (m_earlierAnswer)
        m_earlierAnswer->setText(question.earlierAnswer);
    m_rightLetters = question.type == store::type::multiple ? question.rightAnswer : QString();
    showMarks();
}

// Setting m_none and clearing the right letters makes showMarks drop every mark, and takeFocus
// sends the keyboard elsewhere.
void QuestionView::showNone(const QString &text)
{
    m_none = true;
    m_stem->setPlainText(text);
    m_options->hideAll();
    if (m_optionCaption)
        m_optionCaption->hide();
    m_rightLetters.clear();
    showMarks();
}

std::array<bool, 6> QuestionView::ticks() const
{
    return m_options->ticks();
}

// showMarks runs here too, so the marks follow even when no box changed state.
void QuestionView::setTicks(const std::array<bool, 6> &ticks)
{
    m_options->setTicks(ticks);
    showMarks();
}

// The stem, the analysis, both answer labels and, through OptionList, the options take the same
// size; the captions keep theirs.
void QuestionView::setTextSize(int size)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_stem, m_explanation, m_answer, m_rightAnswer})
        setPointSize(w, size);
    m_options->setTextPointSize(size);
}

// On an empty page the options are hidden, so the keyboard goes to instead; otherwise it goes to
// box 0, the first option.
void QuestionView::takeFocus(QWidget *instead)
{
    if (m_none)
        instead->setFocus();
    else
        m_options->box(0)->setFocus();
}

// The shortcuts belong to window. The letter and move keys get listClosed, so they do nothing
// while the list is open. Esc emits the list's closing signal when the list is open, and calls
// keys.escape otherwise.
void QuestionView::addKeys(QWidget *window, QuestionList *list, const QuestionKeys &keys)
{
    const auto listClosed = [list] { return !list->isOpen(); };
    m_options->addLetterKeys(window, listClosed);
    addMoveKeys(window, keys.next, keys.previous, listClosed);
    auto *end = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), window);
    connect(end, &QShortcut::activated, window, keys.end);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, window, [list, keys] {
        if (list->isOpen())
            emit list->closing();
        else
            keys.escape();
    });
}

// isHidden reports the panel's own state even while the view itself is not on screen.
bool QuestionView::answerPanelShown() const
{
    return !m_answerPanel->isHidden();
}

// The marks depend on the panel not being hidden, so they are redone.
void QuestionView::setAnswerPanelShown(bool shown)
{
    m_answerPanel->setVisible(shown);
    showMarks();
}

void QuestionView::setAnswersCovered(bool covered)
{
    m_cover->setVisible(covered);
    m_answers->setVisible(!covered);
}

// Index 0 puts the row above any caption and the stem; each later heading goes above the earlier
// ones.
void QuestionView::addHeading(QLayout *row)
{
    m_stemLayout->insertLayout(0, row);
}

// Each row goes just before the answer panel, so rows follow the extras row in the order they are
// added.
void QuestionView::addRow(QLayout *row)
{
    m_layout->insertLayout(m_layout->indexOf(m_answerPanel), row);
}

// count() - 1 is the slot before the trailing stretch. With only the stretch, count 1 gives index
// 0; with one action, count 2 gives index 1, below the first action.
void QuestionView::addAnswerAction(QWidget *widget)
{
    m_answerActions->insertWidget(m_answerActions->count() - 1, widget);
}

// A note of only whitespace hides the row, as an empty one does.
void QuestionView::setNote(const QString &note)
{
    m_note->setText(note);
    m_noteRow->setVisible(!note.trimmed().isEmpty());
}

// Marks need a question, right letters (kept only for multiple choice) and a panel that is not
// hidden. Otherwise the default-constructed marks are set.
void QuestionView::showMarks()
{
    const bool shown = !m_none && !m_rightLetters.isEmpty() && !m_answerPanel->isHidden();
    m_options->setMarks(shown ? store::optionMarks(m_rightLetters, ticks()) : std::array<store::OptionMark, 6>{});
}

// Inserted before the trailing stretch, so extras line up left to right in the order they are
// added. The first call shows the row, which is hidden from construction.
void QuestionView::addExtra(QWidget *widget)
{
    m_extrasRow->insertWidget(m_extrasRow->count() - 1, widget);
    m_extras->show();
}

} // namespace corvasse::ui

#pragma once

#include <QMargins>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QTextBrowser;
class QVBoxLayout;

namespace corvasse::ui {

class OptionList;
class QuestionList;

// A control's name with the text it shows; an empty name leaves the control out.
struct Named
{
    QString name;
    QString text;
};

// The names a window gives the parts of its question view, so that every
// control keeps the object name its window has always given it; an empty
// name leaves a part out. The answer panel's own names (Panel5, DBText1,
// Label21, Label22, DBText9, answers) are the same in every window.
struct QuestionNames
{
    struct Stem
    {
        Named box;     // its group box, with the title
        Named caption; // above the stem
        QString text;  // the stem's text box
        int least;     // its least height
    } stem;
    struct Options
    {
        Named box;     // a group box of their own, or none: they share the stem's
        Named caption; // above the options
        QStringList boxes; // the six tick boxes; the texts are Label<firstLabel> ...
        int firstLabel;
    } options;
    QMargins boxMargins; // inside the group boxes
    struct Answers
    {
        QString explanation; // the analysis's text box
        int explanationHeight;
        Named mine;        // "【您的答案】"
        Named earlier;     // the caption of the learner's earlier answer
        QString earlierText;
        Named cover;       // covers the learner's answers while they are hidden
        QMargins margins;  // inside the answer panel
    } answers;
};

// The keys of a window of questions.
struct QuestionKeys
{
    std::function<void()> next;     // →, N, PageDown
    std::function<void()> previous; // ←, P, PageUp
    std::function<void()> end;      // Ctrl+E
    std::function<void()> escape;   // Esc, when the question list is not open
};

// What the view shows of one question.
struct QuestionShown
{
    QString type; // the question type, for the option rule
    QString stem;
    std::array<QString, 6> options;
    std::array<bool, 6> optionShown{};
    QString rightAnswer;
    QString explanation;
    QString answer;
    QString earlierAnswer;
};

// One question of a practice or exam page: the stem, which takes the height
// it needs up to what the options leave; the options A to F under the rule of
// the question's type however a box is ticked; a row for what a window adds
// to every question; the answer panel with the right answer, the analysis
// and the learner's answers, these under a cover until they may be seen.
class QuestionView : public QWidget
{
    Q_OBJECT

public:
    QuestionView(const QuestionNames &names, QWidget *parent = nullptr);

    void showQuestion(const QuestionShown &question);
    // A page without questions: the text in place of the stem, no options.
    void showNone(const QString &text);

    std::array<bool, 6> ticks() const;
    // Sets the boxes without counting as ticking them.
    void setTicks(const std::array<bool, 6> &ticks);
    // The size of the texts of a question (stem, options, answers).
    void setTextSize(int size);
    // The keyboard goes to the first option, or to instead on a page
    // without questions.
    void takeFocus(QWidget *instead);
    // The keys of window: A-F tick the shown options, the others act as
    // keys says; while list is open only Esc acts, and closes it.
    void addKeys(QWidget *window, QuestionList *list, const QuestionKeys &keys);

    bool answerPanelShown() const;
    void setAnswerPanelShown(bool shown);
    // Covered, the learner's answers are hidden and the cover says when they
    // can be seen.
    void setAnswersCovered(bool covered);

    // A row of the window's own at the top of the stem's box.
    void addHeading(QLayout *row);
    // A row of the window's own below the options, above the answer panel.
    void addRow(QLayout *row);
    // Something every question shows below its options (the row appears
    // with its first widget).
    void addExtra(QWidget *widget);
    // A control beside the analysis (笔记, 报告问题), one below the other.
    void addAnswerAction(QWidget *widget);
    // The learner's note on the question, under the analysis; none hides it.
    void setNote(const QString &note);

private:
    QWidget *buildAnswerPanel(const QuestionNames &names);
    // The options of a multiple-choice question say, while its answer is
    // shown, which were picked right, missed or picked wrong.
    void showMarks();

    QVBoxLayout *m_layout;
    QVBoxLayout *m_stemLayout = nullptr;
    QTextBrowser *m_stem = nullptr;
    QLabel *m_optionCaption = nullptr;
    OptionList *m_options = nullptr;
    QWidget *m_extras = nullptr;
    QHBoxLayout *m_extrasRow = nullptr;
    QWidget *m_answerPanel = nullptr;
    QLabel *m_rightAnswer = nullptr;
    QTextBrowser *m_explanation = nullptr;
    QVBoxLayout *m_answerActions = nullptr;
    QWidget *m_noteRow = nullptr;
    QLabel *m_note = nullptr;
    QString m_rightLetters; // of a multiple-choice question, for its marks
    QWidget *m_answers = nullptr;
    QLabel *m_answer = nullptr;
    QLabel *m_earlierAnswer = nullptr;
    QWidget *m_cover = nullptr;
    QString m_type;
    bool m_none = false; // the page has no questions
};

} // namespace corvasse::ui

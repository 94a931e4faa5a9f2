#pragma once

#include <QList>
#include <QWidget>

class QTableWidget;
class QTextBrowser;
class QToolButton;

namespace corvasse::ui {

// The names of a window's question list and how it is arranged.
struct QuestionListNames
{
    QString stem;            // the text box with the current question's stem
    QString back;            // the button that closes the list
    bool typeColumn = false; // a column with each question's type
    // The stem below the list and the button below it, or the stem beside
    // the list with the button under the stem.
    enum class Arrangement { Below, Beside } arrangement = Arrangement::Below;
};

// One row of the list.
struct QuestionListRow
{
    QString typeName; // shown only with a type column
    bool done = false;
    bool marked = false;
};

// 选题: every question of a page as a row (number, type, done, marked), the
// answered ones in red, each read out whole ("第3题, 已做题, 已标记"), beside
// the current question's stem. It sits in a box of its window's (its parent)
// that floats over the question. The window decides what choosing a row does.
class QuestionList : public QWidget
{
    Q_OBJECT

public:
    QuestionList(const QuestionListNames &names, QWidget *parent = nullptr);

    // Fills the list and stands on current, without counting as a choice.
    void setRows(const QList<QuestionListRow> &rows, int current);
    void setStem(const QString &text);
    // Shows the box, the keyboard on the list.
    void open();
    // Hides the box, the keyboard going to next.
    void shut(QWidget *next);
    bool isOpen() const;
    QTableWidget *grid() const { return m_grid; }
    QToolButton *backButton() const { return m_back; }

signals:
    // The learner stood on another row.
    void chosen(int row);
    // The back button, or a row double-clicked.
    void closing();

private:
    bool m_typeColumn;
    QTableWidget *m_grid;
    QTextBrowser *m_stem;
    QToolButton *m_back;
};

} // namespace corvasse::ui

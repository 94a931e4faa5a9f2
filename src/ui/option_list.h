#pragma once

#include "store/option_marks.h"

#include <QScrollArea>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace corvasse::ui {

// The options of a question, A to F: each a tick box ("A、") and its text
// beside it, as high as the text's wrapped lines, one below the other in a
// scroll area. The window that holds it applies its rule when a box is
// ticked, however that happens (mouse, keyboard, an assistive technology).
class OptionList : public QScrollArea
{
    Q_OBJECT

public:
    // boxNames: the object names of the six boxes; the texts are named
    // "Label" + firstLabel, firstLabel + 1, ...
    OptionList(const QStringList &boxNames, int firstLabel, QWidget *parent = nullptr);

    QCheckBox *box(int index) const { return m_boxes[size_t(index)]; }
    QLabel *text(int index) const { return m_texts[size_t(index)]; }

    // Shows these texts; an option not shown is hidden with its box.
    void setOptions(const std::array<QString, 6> &texts, const std::array<bool, 6> &shown);
    void hideAll();
    std::array<bool, 6> ticks() const;
    // Sets the boxes without counting as ticking them.
    void setTicks(const std::array<bool, 6> &ticks);
    void setTextPointSize(int size);
    // Each option as high as its wrapped lines, at least 22 pixels a line.
    void fitHeights();
    // The keys A-F on window click the shown options while active() says so.
    void addLetterKeys(QWidget *window, const std::function<bool()> &active);
    // The mark beside each option (选对, 漏选, 错选) in words and colour,
    // also told to a screen reader with its box; None clears it.
    void setMarks(const std::array<store::OptionMark, 6> &marks);
    QLabel *mark(int index) const { return m_marks[size_t(index)]; }

signals:
    // A box has become ticked.
    void ticked(int index);
    // The options took new heights (a new question, a new width).
    void fitted();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<QCheckBox *, 6> m_boxes{};
    std::array<QLabel *, 6> m_texts{};
    std::array<QWidget *, 6> m_rows{};
    std::array<QLabel *, 6> m_marks{};
};

} // namespace corvasse::ui

/*
 * Builds a scroll area of six option rows, each with a lettered check box, a wrapping text label
 * and a hidden mark label. It keeps every text label at a fixed height worked out from its wrapped
 * lines. setOptions, setMarks and each resize recompute those heights through fitHeights, which
 * emits fitted so the holder can lay out again. Ticking a box by any means emits ticked, but
 * setTicks blocks signals so that restoring a question's ticks does not. Letter shortcuts live on
 * the window and click only boxes that are visible and enabled.
 */
#include "ui/option_list.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

namespace {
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
    // At least one line, so an empty text still keeps its row one line high.
    return qMax(lines, 1);
}
} // namespace

OptionList::OptionList(const QStringList &boxNames, int firstLabel, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"ScrollBox1"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *options = new QWidget;
    auto *rows = new QVBoxLayout(options);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(10); // each option starts 10 pixels below the one before
    // Six rows to fill the fixed arrays; a missing entry in boxNames gives that box an empty
    // object name.
    for (size_t i = 0; i < 6; ++i) {
        auto *row = new QWidget(options);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        auto *box = new QCheckBox(QString(QChar(char16_t(u'A' + i))) + u"、"_s, row);
        box->setObjectName(boxNames.value(qsizetype(i)));
        box->setFont(sansFont(15, true));
        QLabel *text = namedLabel(u"Label%1"_s.arg(firstLabel + int(i)), QString(), row);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setBuddy(box);
        QLabel *mark = namedLabel(u"optionMark%1"_s.arg(QChar(char16_t(u'A' + i))), QString(), row);
        mark->setProperty("role", u"optionMark"_s);
        mark->hide();
        rowLayout->addWidget(box, 0, Qt::AlignTop);
        rowLayout->addWidget(text, 1);
        rowLayout->addWidget(mark, 0, Qt::AlignTop);
        rows->addWidget(row);
        m_boxes[i] = box;
        m_texts[i] = text;
        m_rows[i] = row;
        m_marks[i] = mark;
        // Only becoming ticked is signalled; unticking sends nothing.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                emit ticked(int(i));
        });
    }
    rows->addStretch(1);
    setWidget(options);
}

void OptionList::setOptions(const std::array<QString, 6> &texts, const std::array<bool, 6> &shown)
{
    for (size_t i = 0; i < 6; ++i) {
        m_texts[i]->setText(texts[i]);
        m_rows[i]->setVisible(shown[i]);
    }
    fitHeights();
    // Back to the top, so a new question starts at option A.
    verticalScrollBar()->setValue(0);
}

void OptionList::hideAll()
{
    for (QWidget *row : m_rows)
        row->hide();
}

std::array<bool, 6> OptionList::ticks() const
{
    std::array<bool, 6> t{};
    for (size_t i = 0; i < 6; ++i)
        t[i] = m_boxes[i]->isChecked();
    return t;
}

void OptionList::setTicks(const std::array<bool, 6> &ticks)
{
    for (size_t i = 0; i < 6; ++i) {
        const QSignalBlocker block(m_boxes[i]);
        m_boxes[i]->setChecked(ticks[i]);
    }
}

void OptionList::setTextPointSize(int size)
{
    for (QLabel *text : m_texts) {
        QFont f = text->font();
        f.setPointSize(size);
        text->setFont(f);
    }
}

void OptionList::fitHeights()
{
    // A shown mark takes its width (and the row's spacing) from the text.
    int markWidth = 0;
    for (QLabel *mark : m_marks) {
        // Hidden marks take no room.
        if (!mark->isHidden())
            markWidth = qMax(markWidth, mark->sizeHint().width() + 6);
    }
    // Text width is the viewport less the box, 20 pixels and the widest mark. For example, a
    // 600-pixel viewport, a 40-pixel box and no mark leave 540, and the width is never below 100.
    const int width = qMax(100, viewport()->width() - m_boxes[0]->sizeHint().width() - 20 - markWidth);
    for (QLabel *text : m_texts) {
        const QFontMetrics metrics(text->font());
        // Each line counts at least 22 pixels: three wrapped lines at a 19-pixel line spacing give
        // 66.
        text->setFixedHeight(wrappedLines(text->text(), text->font(), width) * qMax(22, metrics.lineSpacing()));
    }
    emit fitted();
}

void OptionList::addLetterKeys(QWidget *window, const std::function<bool()> &active)
{
    for (size_t i = 0; i < 6; ++i) {
        auto *key = new QShortcut(QKeySequence(QChar(char16_t(u'A' + i))), window);
        connect(key, &QShortcut::activated, this, [this, i, active] {
            QCheckBox *box = m_boxes[i];
            if (box->isVisible() && box->isEnabled() && active()) {
                box->setFocus();
                box->click();
            }
        });
    }
}

void OptionList::setMarks(const std::array<store::OptionMark, 6> &marks)
{
    // Indexed by the mark's integer value, so this order must follow store::OptionMark's.
    static const char *const kinds[] = {"", "right", "missed", "wrong"};
    for (size_t i = 0; i < 6; ++i) {
        QLabel *mark = m_marks[i];
        const QString text = store::optionMarkText(marks[i]);
        const QString kind = QString::fromLatin1(kinds[int(marks[i])]);
        // Re-polishes only when the kind changes, because setProperty alone does not make the
        // style sheet's property selectors apply again.
        if (mark->property("mark").toString() != kind) {
            mark->setProperty("mark", kind);
            mark->style()->unpolish(mark);
            mark->style()->polish(mark);
        }
        mark->setText(text);
        mark->setAccessibleName(text.isEmpty() ? QString() : u"%1选项: %2"_s.arg(QChar(char16_t(u'A' + i)), text));
        mark->setVisible(!text.isEmpty());
        // The box carries the mark as its description, so a screen reader reads it with the box.
        m_boxes[i]->setAccessibleDescription(text);
    }
    fitHeights();
}

void OptionList::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A new width rewraps the texts, so the heights follow every resize.
    fitHeights();
}

} // namespace corvasse::ui

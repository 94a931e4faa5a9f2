#pragma once

#include <QColor>
#include <QToolButton>

namespace corvasse::ui {

// A button of the program's blue bars (the title bar, the navigation bar),
// drawn here in the look's colours: flat on the bar, lighter under the
// mouse, lighter still while it stands for the panel in front, a dotted
// frame while it has the keyboard's focus. It needs no style sheet, so that
// the first window is up before the sheet is read.
class BarButton : public QToolButton
{
    Q_OBJECT
    // True while the button stands for the panel in front.
    Q_PROPERTY(bool current READ isCurrent WRITE setCurrent)

public:
    struct Colours
    {
        QColor text{};
        QColor hover{};
        QColor current{}; // none: never current
        QColor focus{};   // none: no frame for the focus
        int radius = 0;
        // Space above the glyph and caption.
        int topPadding = 0;
    };

    BarButton(const Colours &colours, QWidget *parent);

    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colours m_colours;
    bool m_current = false;
};

} // namespace corvasse::ui

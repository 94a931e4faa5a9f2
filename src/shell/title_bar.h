#pragma once

#include "ui/skin.h"

#include <QWidget>

class QToolButton;

namespace corvasse::shell {

// The title bar of the main window (Panel4): the title picture (Image2), by
// which the window is dragged and which maximises it when double-clicked,
// and at the right the buttons to minimise (SpeedButton12), maximise
// (SpeedButton46) and close (SpeedButton11).
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    TitleBar(const ui::Skin &skin, QWidget *parent = nullptr);

    // The pictures it shows first, in the order it reads them.
    static QStringList pictures();

    QToolButton *closeButton() const { return m_close; }
    QToolButton *maximiseButton() const { return m_maximise; }
    QToolButton *minimiseButton() const { return m_minimise; }
    // The maximise button's glyph for a maximised or a normal window.
    void showMaximised(bool maximised);

signals:
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const ui::Skin m_skin;
    QWidget *m_picture;
    QToolButton *m_close;
    QToolButton *m_maximise;
    QToolButton *m_minimise;
};

} // namespace corvasse::shell

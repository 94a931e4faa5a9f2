#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QScrollArea;
class QToolButton;

namespace corvasse::content {

// The column of item buttons of the exam guide and the help centre: a group
// box with a background picture, the buttons placed at fixed positions and a
// scroll bar when there are more than fit.
class ItemColumn : public QGroupBox
{
    Q_OBJECT

public:
    ItemColumn(const QString &name, const QString &title, int width, QWidget *parent = nullptr);

    // The widget the buttons are placed on, with the background picture as
    // its first child.
    QWidget *content() const { return m_content; }
    QLabel *background() const { return m_background; }

    // Frees the item buttons of an earlier opening.
    void clearItems();
    // A flat button at (left, top, width, height) of the content, kept as an
    // item button (freed by clearItems).
    QToolButton *addItem(const QString &name, const QString &caption, const QRect &at);
    // Makes the content tall enough for everything placed on it.
    void fitContent();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *m_scroll;
    QWidget *m_content;
    QLabel *m_background;
    QList<QToolButton *> m_items;
};

} // namespace corvasse::content

#pragma once

#include "shell/startup.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QLabel;

namespace corvasse::shell {

// The welcome panel (Panel2): background picture, the banner labels, the
// labels of soft_text and, once a page is shown, the web view wb1 over all
// of it.
class WelcomePanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QString backgroundPicture = QStringLiteral("bg.bmp"); // Image18

    WelcomePanel(const QString &programFolder, const QString &title, QWidget *parent = nullptr);

    // Lets wb1 fill the panel and navigates it to url. The view is made on
    // first use: a web engine costs several times a bare window.
    void showPage(const QString &url);
    // Places the labels of soft_text ("sla" + n) at their positions.
    void addLabels(const QList<WelcomeLabel> &labels);
    // Places a section's card at the right below the banner, in front of the page too.
    void addCard(QWidget *card);
    QWidget *view() const { return m_wb1; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel's size in the screen's pixels, which its picture fills.
    QSize screenPixels() const;

    // Image18, the background picture stretched over the panel. It is
    // scaled ahead for the size the panel settles at and shown as the label
    // is painted: the panel's size can change more than once before it is
    // first shown (the scroll bars of a large interface size).
    QString m_programFolder;
    QLabel *m_background;
    QSize m_backgroundPixels; // the screen pixels its picture was scaled to
    bool m_scalingAsked = false;
    QLabel *m_label3;
    QLabel *m_label4;
    QWidget *m_wb1 = nullptr;
    QList<QWidget *> m_cards;
    void placeCards();
};

} // namespace corvasse::shell

#pragma once

#include <QLabel>

namespace corvasse::online {

// The notice text of the pop-up, wrapped at the label's width and drawn a
// line every 15 pixels, so that its height follows from its line count.
class NoticeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget *parent = nullptr);

    // The lines text takes in font when wrapped at width (at least one).
    static int lineCount(const QString &text, const QFont &font, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvasse::online

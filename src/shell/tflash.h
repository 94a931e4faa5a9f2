#pragma once

#include <QWidget>

class QLabel;

namespace corvasse::ui {
class Skin;
}

namespace corvasse::shell {

// The splash shown while the program builds its main window. Closing it only
// hides it.
class Tflash : public QWidget
{
    Q_OBJECT

public:
    static inline const QString picture = QStringLiteral("bg11.bmp"); // Image1

    explicit Tflash(const ui::Skin &skin, QWidget *parent = nullptr);

    // Sets the progress line and paints it at once.
    void setProgress(const QString &text);
    QString progress() const;

private:
    bool m_waitedForScreen = false;
    QLabel *m_progress;
};

} // namespace corvasse::shell

#pragma once

#include "exam/calculator.h"

#include <QDialog>

class QLineEdit;

namespace corvasse::exam {

// A small calculator beside the exam window: keys on screen and the same
// keys on the keyboard. Not modal; closed with the exam window.
class CalculatorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CalculatorDialog(QWidget *parent = nullptr);

    void press(QChar key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Calculator m_calculator;
    QLineEdit *m_display;
};

} // namespace corvasse::exam

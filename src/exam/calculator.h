#pragma once

#include <QChar>
#include <QString>

namespace corvasse::exam {

// A pocket calculator that works as it is keyed: each operator applies the
// one before it (2 + 3 × 4 = 20), "=" finishes, "C" clears, backspace takes
// back the last digit. Division by zero shows an error until the next key.
class Calculator
{
public:
    // '0'-'9', '.', '+', '-', '*', '/', '=', 'C', '\b'; anything else is ignored.
    void press(QChar key);
    QString display() const;

private:
    void apply();

    QString m_entry = QStringLiteral("0");
    double m_value = 0;
    QChar m_operator;
    bool m_startNew = true; // the next digit begins a new number
    bool m_error = false;
};

} // namespace corvasse::exam

/*
 * Implements the keyed calculator. press() edits the entry text, or on an operator calls apply(),
 * which folds the entry into m_value with the pending operator and writes the result back as the
 * entry. Division by zero sets m_error instead, and the next key resets everything.
 */
#include "exam/calculator.h"

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {
QString numberText(double value)
{
    // Twelve significant digits hide float noise: 0.1 + 0.2 shows as 0.3.
    return QString::number(value, 'g', 12);
}
} // namespace

void Calculator::apply()
{
    const double operand = m_entry.toDouble();
    switch (m_operator.unicode()) {
    case u'+':
        m_value += operand;
        break;
    case u'-':
        m_value -= operand;
        break;
    case u'*':
        m_value *= operand;
        break;
    case u'/':
        if (operand == 0) {
            m_error = true;
            return;
        }
        m_value /= operand;
        break;
    default:
        // With no pending operator, at the first number or after "=", the entry simply becomes the
        // value.
        m_value = operand;
        break;
    }
    m_entry = numberText(m_value);
}

void Calculator::press(QChar key)
{
    const bool clear = key == u'C' || key == u'c';
    if (clear || m_error) {
        *this = Calculator(); // after an error, the key then counts as the first
        if (clear)
            return;
    }
    if (key.isDigit()) {
        // A lone "0" is replaced rather than extended, and entries stop growing at 15 characters.
        if (m_startNew || m_entry == u"0"_s)
            m_entry = QString(key);
        else if (m_entry.size() < 15)
            m_entry += key;
        m_startNew = false;
    } else if (key == u'.') {
        if (m_startNew) {
            m_entry = u"0."_s;
            m_startNew = false;
        } else if (!m_entry.contains(u'.')) {
            m_entry += key;
        }
    } else if (key == u'\b') {
        if (!m_startNew) {
            m_entry.chop(1);
            // Backspacing "-5" leaves "-", which falls back to "0".
            if (m_entry.isEmpty() || m_entry == u"-"_s)
                m_entry = u"0"_s;
        }
    } else if (key == u'+' || key == u'-' || key == u'*' || key == u'/' || key == u'=') {
        // A second operator in a row only replaces the first.
        if (!m_startNew || m_operator.isNull())
            apply();
        // "=" clears the pending operator, so the next operator takes the shown result as the new
        // value.
        m_operator = key == u'=' ? QChar() : key;
        m_startNew = true;
    }
}

QString Calculator::display() const
{
    return m_error ? u"不能除以零"_s : m_entry;
}

} // namespace corvasse::exam

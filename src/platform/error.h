#pragma once

#include <QString>

#include <stdexcept>

namespace corvasse::platform {

// A failure reported by the platform (the database, a profile file). The
// message is the short text the user is shown; the detail says what happened
// underneath (the engine's own text, the statement, the file) and belongs in
// the log, never in a dialog.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : Error(message, QString()) {}
    Error(const QString &message, const QString &detail)
        : std::runtime_error((detail.isEmpty() ? message : message + u'\n' + detail).toStdString()),
          m_message(message), m_detail(detail)
    {
    }
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

} // namespace corvasse::platform

#pragma once

#include <QString>

#include <stdexcept>

namespace corvasse::platform {

// A failure reported by the platform (the database, a profile file), with
// the text the user is shown.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace corvasse::platform

#pragma once

#include "platform/clock.h"

namespace corvasse::test {

// A clock that stands still until the test moves it.
class FakeClock final : public platform::Clock
{
public:
    explicit FakeClock(QDateTime at = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)))
        : m_now(std::move(at))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &at) { m_now = at; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

} // namespace corvasse::test

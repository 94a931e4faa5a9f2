#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace corvasse::platform {

// Work done ahead on another thread while the program goes on (its start),
// each result handed over once to whoever asks for its key. A key that was
// not started ahead, or was taken already, gives nothing: the asker then does
// the work itself. The work must be safe off the main thread.
template <typename T>
class Ahead
{
public:
    Ahead() = default;
    Ahead(const Ahead &) = delete;
    Ahead &operator=(const Ahead &) = delete;
    // The work still running is waited for.
    ~Ahead() = default;

    // Starts work for each key, one after the other in the order given, on
    // one thread. Once: a second call does nothing.
    void start(const QStringList &keys, std::function<T(const QString &)> work)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_worker.valid())
            return;
        auto promises = std::make_shared<std::vector<std::promise<T>>>(std::size_t(keys.size()));
        for (qsizetype i = 0; i < keys.size(); ++i)
            m_results.insert(keys[i], (*promises)[std::size_t(i)].get_future().share());
        m_worker = std::async(std::launch::async, [keys, promises, work = std::move(work)] {
            for (qsizetype i = 0; i < keys.size(); ++i) {
                std::promise<T> &promise = (*promises)[std::size_t(i)];
                try {
                    promise.set_value(work(keys[i]));
                } catch (...) {
                    promise.set_exception(std::current_exception());
                }
            }
        });
    }

    // The result for key, waited for when it is not ready yet; nothing when
    // it was not started ahead, was taken already, or failed (the asker's
    // own attempt then meets the failure where it can report it).
    std::optional<T> take(const QString &key)
    {
        std::shared_future<T> result;
        {
            const QMutexLocker lock(&m_mutex);
            result = m_results.take(key);
        }
        if (!result.valid())
            return std::nullopt;
        try {
            return result.get();
        } catch (...) {
            return std::nullopt;
        }
    }

private:
    QMutex m_mutex;
    QHash<QString, std::shared_future<T>> m_results;
    std::future<void> m_worker;
};

} // namespace corvasse::platform

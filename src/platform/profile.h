#pragma once

#include "platform/error.h"

#include <QList>
#include <QString>

namespace corvasse::platform {

class ProfileError : public Error
{
public:
    using Error::Error;
};

// A profile (INI) file: "[section]" lines and "key=value" lines. Sections and
// keys match without regard to case, the first match wins, values are trimmed
// and cut at 2047 characters. A missing file or key gives the default. The
// file may be stored in UTF-8 or in GBK; a write keeps its encoding and line
// ends and replaces the file whole or not at all.
class ProfileFile
{
public:
    static constexpr int maxValueLength = 2047;

    ProfileFile() = default;
    static ProfileFile load(const QString &path);
    static ProfileFile fromBytes(const QByteArray &bytes);

    bool contains(const QString &section, const QString &key) const;
    QString read(const QString &section, const QString &key, const QString &fallback = {}) const;

    // Sets key in section (adding either when missing) and saves the file.
    // Throws ProfileError with the system's reason when it cannot be written.
    static void write(const QString &path, const QString &section, const QString &key,
                      const QString &value);

private:
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };
    const Entry *find(const QString &section, const QString &key) const;

    QList<Entry> m_entries;
};

} // namespace corvasse::platform

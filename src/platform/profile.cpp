/*
 * Reads and edits INI-style profile files in the encoding each file already uses, UTF-8 or GBK.
 * Loading decodes the whole file, splits it into lines and keeps every key=value line under a
 * section, in file order, for lookups that ignore case. Writing rereads the file and changes or
 * adds one line, leaving every other line as it was. It then saves through QSaveFile with the same
 * encoding, byte-order mark and line ending, so a failed write leaves the old file in place.
 */
#include "platform/profile.h"

#include "platform/text_cells.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

namespace {

enum class Encoding { Utf8, Gbk };

// UTF-8 when the bytes are valid UTF-8 (with or without a byte-order mark),
// otherwise the Chinese system code page.
Encoding detect(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder runs when its result becomes a QString; only whether it
    // met an invalid sequence matters here.
    static_cast<void>(QString(utf8.decode(bytes)));
    // Any invalid UTF-8 sequence means GBK; empty or pure ASCII bytes decode without error and
    // count as UTF-8.
    return utf8.hasError() ? Encoding::Gbk : Encoding::Utf8;
}

QString decodeText(const QByteArray &bytes, Encoding encoding)
{
    if (encoding == Encoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8.decode(bytes);
    }
    return fromGbk(bytes);
}

QByteArray encodeText(const QString &text, Encoding encoding, bool bom)
{
    if (encoding == Encoding::Utf8) {
        QStringEncoder utf8(QStringEncoder::Utf8, bom ? QStringEncoder::Flag::WriteBom
                                                      : QStringEncoder::Flag::Default);
        return utf8.encode(text);
    }
    return toGbk(text);
}

// "[name]" gives name; anything else an empty view.
bool sectionName(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    // Without a closing bracket the rest of the line is the name, so "[Main" gives "Main"; any
    // text after "]" is ignored.
    const qsizetype close = t.indexOf(u']');
    *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyValue(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    // A line with no "=" or with "=" first (an empty key) is not an entry.
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    QString v = t.mid(eq + 1).trimmed();
    // Quotes are removed only when the same quote opens and closes the value: 'abc' gives abc,
    // while "abc' and a lone " stay as they are.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    *value = v;
    return true;
}

QStringList splitLines(const QString &text)
{
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = t.split(u'\n');
    // Drops the empty piece left by a final newline; a lone "\r" is not a line break and stays in
    // the text.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

ProfileFile ProfileFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(file.readAll());
}

ProfileFile ProfileFile::fromBytes(const QByteArray &bytes)
{
    ProfileFile profile;
    QString section;
    bool inSection = false;
    // Lines before the first section header are skipped, since inSection is still false for them.
    for (const QString &line : splitLines(decodeText(bytes, detect(bytes)))) {
        QString name;
        if (sectionName(line, &name)) {
            section = name;
            inSection = true;
            continue;
        }
        QString key;
        QString value;
        if (inSection && keyValue(line, &key, &value))
            profile.m_entries.append({section, key, value.left(maxValueLength)});
    }
    return profile;
}

const ProfileFile::Entry *ProfileFile::find(const QString &section, const QString &key) const
{
    // Entries are searched in file order, so when a key repeats (case ignored) in one section, or
    // two sections share a name, the first one wins.
    for (const Entry &e : m_entries) {
        if (e.section.compare(section, Qt::CaseInsensitive) == 0 &&
            e.key.compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

bool ProfileFile::contains(const QString &section, const QString &key) const
{
    return find(section, key) != nullptr;
}

QString ProfileFile::read(const QString &section, const QString &key, const QString &fallback) const
{
    const Entry *e = find(section, key);
    return e ? e->value : fallback;
}

void ProfileFile::write(const QString &path, const QString &section, const QString &key,
                        const QString &value)
{
    QByteArray bytes;
    {
        QFile existing(path);
        if (existing.exists()) {
            // A file marked read-only is refused, as the user asked for by marking it.
            if (!(existing.permissions() & QFileDevice::WriteOwner))
                throw ProfileError(u"无法写入 %1: 文件为只读"_s.arg(path));
            if (!existing.open(QIODevice::ReadOnly))
                throw ProfileError(u"无法读取 %1: %2"_s.arg(path, existing.errorString()));
            bytes = existing.readAll();
        }
    }
    const Encoding encoding = bytes.isEmpty() ? Encoding::Utf8 : detect(bytes);
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // An absent or empty file is written as UTF-8 without a mark and with CRLF; otherwise CRLF is
    // kept if any line of the file already uses it.
    const QString newline = bytes.contains("\r\n") || bytes.isEmpty() ? u"\r\n"_s : u"\n"_s;
    QStringList lines = splitLines(decodeText(bytes, encoding));
    const QString entry = key + u'=' + value;

    // Find the section, the key inside it and the last key line of the section.
    qsizetype sectionLine = -1;
    qsizetype keyLine = -1;
    qsizetype lastEntryLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (sectionName(lines[i], &name)) {
            // The search stops at the first header after the matching section, so only the first
            // section with that name is edited.
            if (sectionLine >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionLine = i;
                // lastEntryLine starts at the header, so in a section with no entries yet the new
                // entry goes right after the header.
                lastEntryLine = i;
            }
            continue;
        }
        if (sectionLine < 0)
            continue;
        QString k;
        QString v;
        if (keyValue(lines[i], &k, &v)) {
            lastEntryLine = i;
            if (k.compare(key, Qt::CaseInsensitive) == 0) {
                keyLine = i;
                break;
            }
        }
    }
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionLine >= 0) {
        // Inserting after the last entry, not at the section's end, keeps the blank lines and
        // comments that close the section after the new entry.
        lines.insert(lastEntryLine + 1, entry);
    } else {
        // A missing section is added at the end of the file, with the entry as its only line.
        lines.append(u'[' + section + u']');
        lines.append(entry);
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw ProfileError(u"无法写入 %1: %2"_s.arg(path, out.errorString()));
    out.write(encodeText(lines.join(newline) + newline, encoding, bom));
    if (!out.commit())
        throw ProfileError(u"无法写入 %1: %2"_s.arg(path, out.errorString()));
}

} // namespace corvasse::platform

/*
 * Reads and checks the settings of the program's ini file. Some values are stored as hex pairs of
 * GBK bytes, each XORed with 2, which decodeConfigValue and encodeConfigValue convert. Small
 * parsers check colours, exam minutes, extra-time factors and addresses. readSettings starts from
 * a default Settings, overlays each key it finds, and throws ConfigError with the file, key and
 * raw value at the first invalid one. readComfort reads only size and look and falls back to
 * defaults without complaint.
 */
#include "shell/settings.h"

#include "platform/text_cells.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace corvasse::shell {

namespace {
// Gives the value of one hexadecimal digit in either case, or -1 for anything else; the decoder
// treats -1 as a malformed value.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}
} // namespace

std::optional<QString> decodeConfigValue(const QString &stored)
{
    QByteArray bytes;
    // Two characters make one byte: "43" gives 4*16+3 = 67, and 67 XOR 2 = 65. A single non-hex
    // character rejects the whole value.
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
        const int high = hexDigit(stored[i]);
        const int low = hexDigit(stored[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char((high * 16 + low) ^ 2));
    }
    return platform::fromGbk(bytes);
}

QString encodeConfigValue(const QString &plain)
{
    QString out;
    // This is the inverse of the decoder: byte 65 becomes 65 XOR 2 = 67, written as the two
    // uppercase digits "43".
    for (const char byte : platform::toGbk(plain))
        out += u"%1"_s.arg(uchar(byte) ^ 2, 2, 16, QChar(u'0')).toUpper();
    return out;
}

std::optional<Rgb> parseColor(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (t.startsWith(u'$'))
        value = t.mid(1).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    // A + sign is refused explicitly, since toLongLong accepts one. The range limit keeps the
    // value within 32 bits.
    if (!ok || value < 0 || value > 0xFFFFFFFFLL || t.contains(u'+'))
        return std::nullopt;
    const auto v = quint32(value);
    // The lowest byte is the first component: $FF0000 gives Rgb{0, 0, 255}, the value the colour
    // getters fall back to. A fourth, top byte is dropped.
    return Rgb{int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)};
}

bool hasAddress(const QString &value)
{
    const QString address = value.trimmed();
    return !address.isEmpty() && address != u"no"_s;
}

std::optional<int> examMinutes(const QString &text)
{
    bool ok = false;
    const int minutes = text.trimmed().toInt(&ok);
    // Only 1 to 600 minutes pass; "0", "-5" or "abc" give nullopt.
    if (!ok || minutes < 1 || minutes > 600)
        return std::nullopt;
    return minutes;
}

std::optional<double> extraTimeFactor(const QString &text)
{
    const QString t = text.trimmed();
    // Only the three listed factors pass, compared after parsing, so "1.50" is accepted as 1.5
    // while "1.3" is not.
    for (const double factor : {1.0, 1.25, 1.5}) {
        bool ok = false;
        if (t.toDouble(&ok) == factor && ok)
            return factor;
    }
    return std::nullopt;
}

Rgb Settings::frameColor() const
{
    return parseColor(program_frame).value_or(Rgb{0, 0, 255});
}

Rgb Settings::statusBarColor() const
{
    return parseColor(static_bar_color).value_or(Rgb{0, 0, 255});
}

// what() carries the short form "file: key=value"; userMessage builds the text shown to the
// learner.
ConfigError::ConfigError(QString file, QString key, QString value)
    : std::runtime_error(u"%1: %2=%3"_s.arg(file, key, value).toStdString()),
      m_file(std::move(file)), m_key(std::move(key)), m_value(std::move(value))
{
}

QString ConfigError::userMessage() const
{
    return u"配置文件 %1 中的设置无法识别:\n\n%2=%3\n\n请改正或删除这一项后再启动本程序。"_s.arg(
        m_file, m_key, m_value);
}

Settings readSettings(const QString &path, const QDate &today)
{
    return readSettings(platform::ProfileFile::load(path), path, today);
}

Settings readSettings(const platform::ProfileFile &profile, const QString &path,
                      const QDate &today)
{
    Settings s;
    // An encoded key: absent gives the default unchanged, present is decoded.
    auto encoded = [&](const QString &section, const QString &key, QString *target) {
        // A value that fails to decode throws with its stored text, since there is no decoded form
        // to show.
        if (!profile.contains(section, key))
            return;
        const QString stored = profile.read(section, key);
        const std::optional<QString> plain = decodeConfigValue(stored);
        if (!plain)
            throw ConfigError(path, key, stored);
        *target = *plain;
    };
    // An address that says nothing means no page, exactly as "no" does.
    auto address = [&](const QString &key, QString *target) {
        encoded(u"main"_s, key, target);
        if (!hasAddress(*target))
            *target = u"no"_s;
    };
    // The target's current value is the fallback when the key is missing, so each target must hold
    // its default before this runs.
    auto plain = [&](const QString &key, QString *target) {
        *target = profile.read(u"config"_s, key, *target);
    };
    // A duration out of range would end an exam at its first second (0) or
    // never (a negative count).
    auto minutes = [&](const QString &key, QString *target) {
        plain(key, target);
        if (!examMinutes(*target))
            throw ConfigError(path, key, *target);
    };
    auto colour = [&](const QString &key, QString *target) {
        plain(key, target);
        if (!parseColor(*target))
            throw ConfigError(path, key, *target);
    };

    // This is set before the plain read below, so an ini without update_before_time yields today's
    // date in yyyy-MM-dd form.
    s.update_before_time = today.toString(u"yyyy-MM-dd"_s);
    address(u"news_url"_s, &s.news_url);
    address(u"anwser_url"_s, &s.anwser_url);
    address(u"ftp_url"_s, &s.ftp_url);
    plain(u"auto_time"_s, &s.auto_time);
    minutes(u"e_time_total"_s, &s.e_time_total);
    plain(u"beep"_s, &s.beep);
    plain(u"user_logon"_s, &s.user_logon);
    encoded(u"config"_s, u"user_pid"_s, &s.user_pid);
    plain(u"update_before_time"_s, &s.update_before_time);
    encoded(u"config"_s, u"po_url1"_s, &s.po_url1);
    colour(u"program_frame"_s, &s.program_frame);
    colour(u"static_bar_color"_s, &s.static_bar_color);
    // Size and look are checked only when present: an absent key keeps the Settings default, while
    // an unknown value throws.
    if (profile.contains(u"config"_s, QString::fromUtf16(uiSizeKey))) {
        const QString size = profile.read(u"config"_s, QString::fromUtf16(uiSizeKey));
        const std::optional<int> percent = ui::interfaceSizeOf(size);
        if (!percent)
            throw ConfigError(path, QString::fromUtf16(uiSizeKey), size);
        s.ui_size = *percent;
    }
    if (profile.contains(u"config"_s, QString::fromUtf16(uiLookKey))) {
        const QString key = profile.read(u"config"_s, QString::fromUtf16(uiLookKey));
        const std::optional<ui::Look> look = ui::lookOfKey(key);
        if (!look)
            throw ConfigError(path, QString::fromUtf16(uiLookKey), key);
        s.ui_look = *look;
    }
    plain(u"extra_time"_s, &s.extra_time);
    // This check runs whether or not the key was present, so the default value passes through it
    // too.
    if (!extraTimeFactor(s.extra_time))
        throw ConfigError(path, u"extra_time"_s, s.extra_time);
    return s;
}

void writeComfort(const QString &iniPath, const Comfort &comfort)
{
    platform::ProfileFile::write(iniPath, u"config"_s, QString::fromUtf16(uiSizeKey), QString::number(comfort.size));
    platform::ProfileFile::write(iniPath, u"config"_s, QString::fromUtf16(uiLookKey), ui::keyOfLook(comfort.look));
}

Comfort readComfort(const QString &iniPath, const QString &shippedIniPath)
{
    // The user's own ini is read if it exists, otherwise the shipped one.
    const platform::ProfileFile profile =
        platform::ProfileFile::load(QFileInfo::exists(iniPath) ? iniPath : shippedIniPath);
    Comfort comfort;
    // Unlike readSettings, an unreadable size or look does not throw here; it keeps the Comfort
    // default.
    comfort.size = ui::interfaceSizeOf(profile.read(u"config"_s, QString::fromUtf16(uiSizeKey)))
                       .value_or(comfort.size);
    comfort.look = ui::lookOfKey(profile.read(u"config"_s, QString::fromUtf16(uiLookKey))).value_or(comfort.look);
    return comfort;
}

} // namespace corvasse::shell

#pragma once

#include "platform/profile.h"
#include "ui/look.h"

#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>

namespace corvasse::shell {

// A colour as red, green and blue parts (0-255).
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The settings of main.ini, held as the texts read (decoded where the file
// stores them encoded). Read once at start-up.
struct Settings
{
    // Section main (encoded in the file); "no" when a key is absent, empty
    // or blank.
    QString news_url = QStringLiteral("no");
    QString anwser_url = QStringLiteral("no");
    QString ftp_url = QStringLiteral("no");
    // Section config.
    QString auto_time = QStringLiteral("30");
    QString e_time_total = QStringLiteral("120");
    QString beep = QStringLiteral("0");
    QString user_logon = QStringLiteral("F");
    QString user_pid;           // encoded in the file
    QString update_before_time; // default: today, "yyyy-mm-dd"
    QString po_url1;            // encoded in the file
    QString program_frame = QStringLiteral("$ff0000");
    QString static_bar_color = QStringLiteral("$ff0000");
    // The interface size in per cent and the look (ui/look.h), effective at
    // the next start.
    int ui_size = 100;
    ui::Look ui_look = ui::Look::Standard;
    // Extra time for a candidate granted it: the exam's minutes times this
    // factor, "1", "1.25" or "1.5" (set on the exam panel).
    QString extra_time = QStringLiteral("1");

    Rgb frameColor() const;     // of program_frame
    Rgb statusBarColor() const; // of static_bar_color
};

// The size and look to start with, read before the application is made (the
// toolkit takes the size then): from the learner's main.ini, or the shipped
// one before his first start. A value that cannot be read gives the default
// here; readSettings then stops the start on it with its message.
struct Comfort
{
    int size = 100;
    ui::Look look = ui::Look::Standard;
};
Comfort readComfort(const QString &iniPath, const QString &shippedIniPath);

// Where in main.ini the size and the look are kept (section config).
inline constexpr char16_t uiSizeKey[] = u"ui_size";
inline constexpr char16_t uiLookKey[] = u"ui_look";
// Stores them there, for the next start. Throws platform::ProfileError when
// the file cannot be written.
void writeComfort(const QString &iniPath, const Comfort &comfort);

// Whether an address setting names a page: "no", empty and blank do not.
bool hasAddress(const QString &value);

// The minutes of a mock exam, as e_time_total and the exam panel's duration
// hold them: a whole number from 1 to 600, blanks around it allowed; nothing
// for any other text.
std::optional<int> examMinutes(const QString &text);

// The extra-time factor of extra_time: 1, 1.25 or 1.5; nothing for any other
// text.
std::optional<double> extraTimeFactor(const QString &text);

// A value of main.ini the program cannot use; it does not start on it.
class ConfigError : public std::runtime_error
{
public:
    ConfigError(QString file, QString key, QString value);
    QString file() const { return m_file; }
    QString key() const { return m_key; }
    QString value() const { return m_value; }
    // The message the user sees, naming the file, the key and the value.
    QString userMessage() const;

private:
    QString m_file, m_key, m_value;
};

// Reads main.ini from path in the fixed order. A missing file or key takes
// the default; today gives the default of update_before_time. Throws
// ConfigError for an encoded value with a pair that is not two hexadecimal
// digits, a colour that is not a number, an exam duration (e_time_total)
// that examMinutes refuses, or a size or look that is not one of ui/look.h.
Settings readSettings(const QString &path, const QDate &today);
Settings readSettings(const platform::ProfileFile &profile, const QString &path,
                      const QDate &today);

// The file's form of addresses and the password: every byte of the text in
// the Chinese code page exclusive-ored with 2, written as two hexadecimal
// digits. decodeConfigValue ignores an odd last character and returns
// nothing when a pair is not two hexadecimal digits.
std::optional<QString> decodeConfigValue(const QString &stored);
QString encodeConfigValue(const QString &plain);

// A colour written in decimal or as "$" and hexadecimal digits, as the
// platform's 0x00BBGGRR integer; nothing when it is not a number.
std::optional<Rgb> parseColor(const QString &text);

} // namespace corvasse::shell

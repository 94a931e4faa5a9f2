#pragma once

#include <QSize>
#include <QString>

#include <iterator>

#include <optional>

// The learner's choices of how the program looks: its colours and its size.
// Widget-free, so that the settings of main.ini can hold them.
namespace corvasse::ui {

enum class Look { Standard, Dark, HighContrast };

struct LookName
{
    Look look;
    const char16_t *key;     // in main.ini (ui_look) and the folder of its pictures
    const char16_t *caption; // in the settings window
};

// Every look, in the order the settings window offers them.
inline constexpr LookName lookNames[] = {
    {Look::Standard, u"standard", u"默认"},
    {Look::Dark, u"dark", u"深色"},
    {Look::HighContrast, u"contrast", u"高对比度"},
};

inline std::optional<Look> lookOfKey(const QString &key)
{
    for (const LookName &n : lookNames) {
        if (key.trimmed().compare(QString::fromUtf16(n.key), Qt::CaseInsensitive) == 0)
            return n.look;
    }
    return std::nullopt;
}

inline QString keyOfLook(Look look)
{
    for (const LookName &n : lookNames) {
        if (n.look == look)
            return QString::fromUtf16(n.key);
    }
    return {};
}

// The sizes of the whole interface in per cent (ui_size in main.ini), on top
// of the screen's own scale.
inline constexpr int interfaceSizes[] = {100, 125, 150, 175};

inline std::optional<int> interfaceSizeOf(const QString &text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    for (const int size : interfaceSizes) {
        if (ok && percent == size)
            return size;
    }
    return std::nullopt;
}

// The smallest screen the windows are laid out for, in their own pixels.
inline constexpr QSize smallestScreen(1024, 600);

// The interface size to start with: the learner's, or, on a screen too small
// for it, the largest smaller one at which the screen still holds the
// smallest screen (100 % at least). screen is the screen's size in the
// windows' pixels at 100 % (the desktop's own scale already applied).
inline int fittingSize(int percent, QSize screen)
{
    for (auto it = std::rbegin(interfaceSizes); it != std::rend(interfaceSizes); ++it) {
        if (*it <= percent && screen.width() * 100 / *it >= smallestScreen.width() &&
            screen.height() * 100 / *it >= smallestScreen.height())
            return *it;
    }
    return interfaceSizes[0];
}

} // namespace corvasse::ui

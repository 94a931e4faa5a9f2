#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace corvasse::online {

// A notice of the publisher: its text and the address of its details
// (empty when there is none).
struct Notice
{
    QString text;
    QString address;
};

// The notice file: the notice area followed by "alter.ini".
QString noticeFileAddress(const QString &poUrl);

// The address as the address check asks for it: "http://" in front when it
// names no scheme of the web (a file: area stays as it is).
QString checkedAddress(const QString &address);

// Whether a notice's detail address (text from a server) may be handed to
// the desktop: only a web address (http or https) with a host.
bool isWebAddress(const QString &address);

// alter_con and alter_url of section main of a notice file (UTF-8 or GBK);
// nothing when there is no text to show.
std::optional<Notice> readNotice(const QString &path);

// The information pop-up's rise at the lower right corner of the screen: it
// starts almost below the bottom edge and moves up a step at a time until
// its top is above the line 40 pixels over where it would touch the bottom.
namespace popupSlide {
inline constexpr int step = 3;
QPoint start(const QSize &screen, const QSize &window);
bool risen(int top, const QSize &screen, const QSize &window);
} // namespace popupSlide

// The pop-up's caption counting down the seconds before it closes itself.
class CaptionCountdown
{
public:
    static constexpr int seconds = 20;
    // The caption for this tick ("信息提示窗(20)" first, "(1)" last); nothing
    // on the tick after the last, when the pop-up closes.
    std::optional<QString> tick();

private:
    int m_counter = 0;
};

// Label1's height: 15 pixels a wrapped line.
inline constexpr int noticeLineHeight = 15;
inline int noticeLabelHeight(int lines)
{
    return noticeLineHeight * lines;
}

} // namespace corvasse::online

/*
 * Helpers for the publisher's notice and its pop-up: building and checking addresses, reading the
 * notice file, the pop-up's slide geometry and its caption countdown.
 */
#include "online/notice.h"

#include "platform/profile.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace corvasse::online {

QString noticeFileAddress(const QString &poUrl)
{
    return poUrl + u"alter.ini"_s;
}

QString checkedAddress(const QString &address)
{
    const QString lower = address.toLower();
    if (lower.contains(u"http://"_s) || lower.startsWith(u"https://"_s) || lower.startsWith(u"file:"_s))
        return address;
    return u"http://"_s + address;
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}

std::optional<Notice> readNotice(const QString &path)
{
    const platform::ProfileFile file = platform::ProfileFile::load(path);
    Notice notice{file.read(u"main"_s, u"alter_con"_s), file.read(u"main"_s, u"alter_url"_s)};
    // An empty alter_con means no notice, even when alter_url is set.
    if (notice.text.isEmpty())
        return std::nullopt;
    return notice;
}

namespace popupSlide {

QPoint start(const QSize &screen, const QSize &window)
{
    // 10 pixels from the right edge, with the top 50 pixels above the bottom.
    return {screen.width() - window.width() - 10, screen.height() - 50};
}

bool risen(int top, const QSize &screen, const QSize &window)
{
    return top < screen.height() - window.height() - 40;
}

} // namespace popupSlide

std::optional<QString> CaptionCountdown::tick()
{
    if (m_counter == seconds)
        return std::nullopt;
    // Post-increment: the first tick shows 20 and the twentieth shows 1; the counter then equals
    // seconds and stays there.
    return u"信息提示窗(%1)"_s.arg(seconds - m_counter++);
}

} // namespace corvasse::online

#pragma once

#include <QUrl>
#include <QWidget>

namespace corvasse::content {

// The place of a web view in a panel. The view itself (from the web module,
// costly to start) is made on the first navigation, so the program pays for
// it only once a page is shown.
class WebHost : public QWidget
{
    Q_OBJECT

public:
    // viewName is the view's object name ("wb3").
    WebHost(const QString &viewName, QWidget *parent = nullptr);

    void navigate(const QUrl &url);
    // The view, or null while no page has been shown.
    QWidget *view() const { return m_view; }

private:
    QString m_viewName;
    QWidget *m_view = nullptr;
};

} // namespace corvasse::content

#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace corvasse::content {

// The place of a web view in a panel. The view itself (a browser engine,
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
    QWebEngineView *view() const { return m_view; }

private:
    QString m_viewName;
    QWebEngineView *m_view = nullptr;
};

} // namespace corvasse::content

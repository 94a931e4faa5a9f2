#include "content/web_host.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace corvasse::content {

WebHost::WebHost(const QString &viewName, QWidget *parent) : QWidget(parent), m_viewName(viewName)
{
    setObjectName(viewName + QStringLiteral("_host"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void WebHost::navigate(const QUrl &url)
{
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setObjectName(m_viewName);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        layout()->addWidget(m_view);
    }
    m_view->setUrl(url);
}

} // namespace corvasse::content

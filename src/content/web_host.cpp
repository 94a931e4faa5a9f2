/*
 * Hosts a web view that is made on the first navigate(), given the stored name and added to a
 * margin-free layout; later calls reuse it through web::showUrl.
 */
#include "content/web_host.h"

#include "web/web_view.h"

#include <QVBoxLayout>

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
        m_view = web::makeView(this);
        m_view->setObjectName(m_viewName);
        layout()->addWidget(m_view);
    }
    web::showUrl(m_view, url);
}

} // namespace corvasse::content

// The web module: the one part of the program linked with the web engine.

#include "web/web_view.h"

#include <QObject>
#include <QWebEngineView>

namespace corvasse::web {

class WebModule final : public QObject, public ViewMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVASSE_WEB_VIEW_MAKER_IID)
    Q_INTERFACES(corvasse::web::ViewMaker)

public:
    QWidget *makeView(QWidget *parent) override
    {
        auto *view = new QWebEngineView(parent);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        return view;
    }
};

} // namespace corvasse::web

#include "web_module.moc"

#pragma once

#include <QtPlugin>

class QUrl;
class QWidget;

namespace corvasse::web {

// What the web module offers: browser views. The module alone links the web
// engine, which is large and slow to start, so the program loads it when a
// page is first shown rather than at start-up.
class ViewMaker
{
public:
    virtual ~ViewMaker() = default;
    virtual QWidget *makeView(QWidget *parent) = 0;
};

} // namespace corvasse::web

#define CORVASSE_WEB_VIEW_MAKER_IID "org.corvasse.web.ViewMaker/1"
Q_DECLARE_INTERFACE(corvasse::web::ViewMaker, CORVASSE_WEB_VIEW_MAKER_IID)

namespace corvasse::web {

// The module's file name, without prefix and suffix.
inline constexpr char moduleName[] = "corvasse-web";

// A browser view for parent, from the web module (loaded on the first call).
// Throws platform::Error when the module cannot be loaded.
QWidget *makeView(QWidget *parent);

// Shows url in a view made by makeView.
void showUrl(QWidget *view, const QUrl &url);

} // namespace corvasse::web

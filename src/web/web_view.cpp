#include "web/web_view.h"

#include "platform/module.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QUrl>
#include <QWidget>

QT_BEGIN_NAMESPACE
// The toolkit's own setter of the context every later OpenGL context shares
// with: what Qt::AA_ShareOpenGLContexts does at start-up.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

using namespace Qt::StringLiterals;

namespace corvasse::web {

namespace {

// The web engine draws its pages through a context shared with the
// windows', which the toolkit makes at start-up when asked by
// Qt::AA_ShareOpenGLContexts. Asking for it there would load the OpenGL
// libraries (tens of megabytes) in every run; no context exists before the
// first page (the windows are drawn without OpenGL), so making the shared
// one just before the engine loads gives it the same.
void shareOpenGlContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(qApp); // lives as long as the program
    context->create();
    qt_gl_set_global_share_context(context);
}

ViewMaker *loadMaker()
{
    // Asked before the engine is first loaded.
    shareOpenGlContexts();
    return platform::loadModule<ViewMaker>(QString::fromLatin1(moduleName),
                                           u"网页组件无法载入,本页不能显示。"_s);
}

} // namespace

QWidget *makeView(QWidget *parent)
{
    return loadMaker()->makeView(parent);
}

void showUrl(QWidget *view, const QUrl &url)
{
    // The view's own property, so this side needs none of the engine's headers.
    view->setProperty("url", url);
}

} // namespace corvasse::web

// The print module: the one part of the program linked with the toolkit's
// print support.

#include "paper/preview_maker.h"

#include <QObject>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace corvasse::paper {

class PrintModule final : public QObject, public PreviewMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVASSE_PAPER_PREVIEW_MAKER_IID)
    Q_INTERFACES(corvasse::paper::PreviewMaker)

public:
    QDialog *openPreview(QWidget *parent, const QString &title, const QPageLayout &layout,
                         const std::function<void(QPagedPaintDevice &, const QString &)> &paint) override
    {
        auto *dialog = new QPrintPreviewDialog(parent);
        dialog->setObjectName(u"printPreview"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(u"打印预览 - "_s + title);
        // The printer lives as long as the dialog that prints on it.
        QPrinter *printer = dialog->printer();
        printer->setPageLayout(layout);
        printer->setDocName(title);
        printer->setCreator(u"Corvasse"_s);
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                         [paint](QPrinter *target) {
                             // The preview paints through an engine of its own; a
                             // printer with the PDF engine at work prints to a file.
                             const QPaintEngine *engine = target->paintEngine();
                             const bool toFile = target->outputFormat() == QPrinter::PdfFormat &&
                                                 !target->outputFileName().isEmpty() && engine &&
                                                 engine->type() == QPaintEngine::Pdf;
                             paint(*target, toFile ? target->outputFileName() : QString());
                         });
        // As large as the window it prints from, the page's details readable.
        const QWidget *owner = parent ? parent->window() : nullptr;
        dialog->resize(owner ? owner->size().expandedTo(QSize(800, 600)) : QSize(1000, 720));
        dialog->open();
        return dialog;
    }
};

} // namespace corvasse::paper

#include "print_module.moc"

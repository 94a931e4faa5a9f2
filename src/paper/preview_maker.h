#pragma once

#include <QPageLayout>
#include <QString>
#include <QtPlugin>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace corvasse::paper {

// What the print module offers: the toolkit's print preview, kept in a module
// so that the print support library is loaded only when the learner prints.
class PreviewMaker
{
public:
    virtual ~PreviewMaker() = default;
    // A print preview window-modal over parent, deleted when closed, its
    // printer set to layout and named title. paint puts the document onto
    // the printer it is given: for the preview, again after a change of the
    // page set-up, and for printing. When the learner prints to a PDF file,
    // pdfFile names it: paint then writes the file itself (the printer's
    // own PDF would leave the text layer as the toolkit makes it) and leaves
    // the printer untouched.
    virtual QDialog *openPreview(QWidget *parent, const QString &title, const QPageLayout &layout,
                                 const std::function<void(QPagedPaintDevice &printer, const QString &pdfFile)> &paint) = 0;
};

} // namespace corvasse::paper

#define CORVASSE_PAPER_PREVIEW_MAKER_IID "org.corvasse.paper.PreviewMaker/1"
Q_DECLARE_INTERFACE(corvasse::paper::PreviewMaker, CORVASSE_PAPER_PREVIEW_MAKER_IID)

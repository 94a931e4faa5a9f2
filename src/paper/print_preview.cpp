/*
 * Shows a document in the print module's preview. The module's dialog calls the lambda each time
 * it needs pages. The lambda either paints onto the printer it is given or, when a PDF file is
 * named, writes that file with writePdf in the printer's page layout. A window-modal progress box
 * lets the learner cancel, and a failed write that was not a cancel is logged and shown.
 */
#include "paper/print_preview.h"

#include "paper/preview_maker.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/module.h"

#include <QDialog>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace corvasse::paper {

void showPrintPreview(QWidget *parent, const PaperDocument &doc, platform::MessageBoxes &messages)
{
    auto *maker = platform::loadModule<PreviewMaker>(u"corvasse-print"_s, u"打印组件无法载入,不能打印。"_s);
    QWidget *owner = parent ? parent->window() : nullptr;
    // doc is copied into the lambda because the dialog calls it after this function has returned;
    // messages is held by reference and so has to outlive the preview.
    maker->openPreview(parent, doc.title, paperLayout(), [doc, owner, &messages](QPagedPaintDevice &device, const QString &pdfFile) {
        // Shown only when the pages take a while: a short document prints
        // without a flash of it.
        QProgressDialog box(u"正在排版…"_s, u"取消"_s, 0, 0, owner);
        box.setObjectName(u"paperProgress"_s);
        box.setWindowTitle(doc.title);
        box.setWindowModality(Qt::WindowModal);
        box.setMinimumDuration(400);
        box.setAutoClose(false);
        box.setAutoReset(false);
        const PaperProgress progress = [&box](int done, int all) {
            box.setMaximum(all);
            box.setLabelText(u"正在排版 第 %1 页 / 共 %2 页"_s.arg(done).arg(all));
            box.setValue(done);
            return !box.wasCanceled();
        };
        if (pdfFile.isEmpty()) {
            paintDocument(doc, device, progress);
            return;
        }
        const PaperResult written = writePdf(doc, pdfFile, progress, device.pageLayout());
        if (!written.ok && written.error != QString::fromUtf16(cancelledText)) {
            platform::logError(u"PDF not written: "_s + pdfFile + u": "_s + written.error);
            messages.showError(u"PDF 文件没有保存:"_s + written.error, owner);
        }
    });
}

} // namespace corvasse::paper

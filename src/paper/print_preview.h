#pragma once

#include "paper/paper_document.h"

class QWidget;

namespace corvasse::platform {
class MessageBoxes;
}

namespace corvasse::paper {

// The print preview of doc, window-modal over parent, from which the learner
// prints or saves as PDF; a long document shows its progress page by page
// and can be cancelled. A PDF file that cannot be written is said in an
// error message. Throws platform::Error when the print module cannot be
// loaded.
void showPrintPreview(QWidget *parent, const PaperDocument &doc, platform::MessageBoxes &messages);

// The caption of the button that offers it in every window.
inline constexpr char16_t printCaption[] = u"打印";

} // namespace corvasse::paper

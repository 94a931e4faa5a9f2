#pragma once

#include "pdf_command.h"

namespace corvasse::tools {

// The kinds of the pdf command beside the wrong-answer book:
//   exam [PAGE]                        the report of an exam page (the
//                                      newest exam when none is given)
//   progress [--course NAME]           the progress report of every course,
//                                      or of one
//   paper --course NAME --chapter PAPER [PARTS]
//   paper --course NAME NUMBER [PARTS] a mock paper: the paper named, or
//                                      the random exam of that 试卷编号;
//                                      PARTS is questions,sheet,key (all
//                                      three when not given)
QList<PdfKind> documentKinds();

} // namespace corvasse::tools

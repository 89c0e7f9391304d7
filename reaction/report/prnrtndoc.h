#pragma once
// The document back-end: replays a report script on WordPrintOut (templates
// "<stem>.docx" of the form folder, marks "#name#" / "#name_*#", pictures,
// text boxes, page breaks, last-line deletions, page numbers), then sets A4
// portrait (20, 20, 15, 15, header and footer 10 mm) and ends the output.
//
// A cancel (WordOutErr 2, set by the wait window while the output yields)
// stops the replay at its next fill: WordCancelled is set and the document
// is not opened. A missing template gives the message
// "Word出力に必要なファイルがありません。" CR LF
// "アプリケーションの再インストールを行ってください。" (naming the file) and
// WordOutErr 1; any other failure WordOutErr 99 with an error message.

#include "reaction/report/reportscript.h"

#include <cstdint>

namespace scrivo {
class WordPrintOut;
}

namespace kovo::PrnRtnDoc {

// The library's one output object, created on first use.
scrivo::WordPrintOut& output();

// One document output of report kind (1 full report, 2 list).
void WordOut(int16_t reportKind);

// The dispatcher with its error and cancel handling and the page set-up,
// on an output whose run is started and FormPath set.
void WordOutByType(scrivo::WordPrintOut& out);

// Replays script into the open run of out (FormPath set). Raises when a
// template is missing (WordOutErr 1) or after a cancel (WordOutErr 2).
void Replay(const ReportScript& script, scrivo::WordPrintOut& out);

} // namespace kovo::PrnRtnDoc

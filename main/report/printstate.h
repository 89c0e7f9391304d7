#pragma once
// What the windows hand to the paper reports just before a preview or a
// print: the result list's grid texts (PrintTable), the installation-range
// sheet's texts (SettiHanniPrint) and the shown pattern of the simple report.
// One instance for the program, filled anew before every output.

#include "main/report/preview.h"

#include "anchor/result/typkekka.h"

namespace tervan::preview {

struct PrintState {
    autodesign::KekkaPrintTable PrintTable;
    autodesign::SettiSheetData SettiHanniPrint;
    lumo::TypKekka KaniRow;  // the row KaniHoukoku.r points at
    KaniInput KaniHoukoku;
};

PrintState& printState();

// The report kinds of the preview window.
enum ReportKind : int16_t {
    KindKaniHoukoku = 0,
    KindSettiHanni = 1,
    KindSenteiJyouken = 2,
    KindZahyou = 3,
    KindKekkaList = 4,
    KindSuuryouSheets = 5,
    KindSuuryouIchiran = 6,
};

} // namespace tervan::preview

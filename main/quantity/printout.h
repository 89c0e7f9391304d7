#pragma once
// The output selection of the sheet outputs (workbook, preview, print): which
// of the summary, the calculation sheets and the tally the next output
// covers. With the one-go flag every sheet is marked; without it only the
// table of the selected tab (0 summary, 1 every calculation sheet, 2 tally;
// on tab 3, the quantity list, nothing). The list by tendon length has no
// selection and is not touched.

#include "main/quantity/suuryoudocs.h"

namespace tervan::quantity {

void SetIsPrintOut(SuuryouDocs& docs, bool oneGo, int tab);

// Which buttons of the result window are enabled on a tab: the one-go box and
// the sheet buttons on tabs 0 to 2, the list buttons on tab 3.
struct SuuryouListButtons {
    bool chkIkkatu = false;
    bool cmdExcel = false;
    bool cmdPreview = false;
    bool cmdPrinter = false;
    bool cmdExcelIchiran = false;
    bool cmdPreviewIchiran = false;
    bool cmdPrinterIchiran = false;
    bool cmdCopy = true;
    bool cancelButton = true;
};
SuuryouListButtons ButtonsForTab(int tab);

} // namespace tervan::quantity

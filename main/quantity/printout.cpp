/*
 * Marks which sheets the next output covers and which buttons a tab enables. Both depend only on
 * the arguments, so they have to be called again after a tab change.
 */
#include "main/quantity/printout.h"

namespace tervan::quantity {

namespace {

void markSheets(SuuryouDocs& docs, bool soukatu, bool keisan, bool syuukei)
{
    // Each document may be absent and is then skipped.
    if (docs.SuuryouSoukatu)
        docs.SuuryouSoukatu->IsPrintOut = soukatu;
    if (docs.SuuryouAncTyouList) {
        // Item counts from 1, so the last index is count() itself.
        for (int16_t k = 1; k <= docs.SuuryouAncTyouList->count(); ++k)
            docs.SuuryouAncTyouList->Item(k)->IsPrintOut = keisan;
    }
    if (docs.SuuryouSyuukei)
        docs.SuuryouSyuukei->IsPrintOut = syuukei;
}

} // namespace

void SetIsPrintOut(SuuryouDocs& docs, bool oneGo, int tab)
{
    if (oneGo) {
        markSheets(docs, true, true, true);
        return;
    }
    // Tab 3 matches none, which clears marks left from earlier.
    markSheets(docs, tab == 0, tab == 1, tab == 2);
}

SuuryouListButtons ButtonsForTab(int tab)
{
    // The copy and cancel buttons keep their default of true.
    SuuryouListButtons b;
    const bool sheets = tab != 3;
    b.chkIkkatu = sheets;
    b.cmdExcel = sheets;
    b.cmdPreview = sheets;
    b.cmdPrinter = sheets;
    b.cmdExcelIchiran = !sheets;
    b.cmdPreviewIchiran = !sheets;
    b.cmdPrinterIchiran = !sheets;
    return b;
}

} // namespace tervan::quantity

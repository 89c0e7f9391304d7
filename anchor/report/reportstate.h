#pragma once
// The page state of the anchor calculation report and of the result list
// (basReport), and the lengths that the report dialog leaves for the
// chapters. It is the group `report` of the library state (anchorstate.h):
// the page counters are set again by every run, the choices keep their values
// until the next output, the SEEE tendon tables stay once read.

#include "anchor/catalog/tendondb.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace lumo {

// One construction stage of the free lengths given in the report dialog.
struct ReportFreeLen {
    int16_t intStage = 0;   // stage number, from 1
    float sngFreeLen = 0;   // free length, m
    float sngAncLen = 0;    // La + free length, m
};

// What the user last typed in the report dialog for one result of the result
// form, shown again when the dialog opens for the same result (the next
// preview, print or document output). The result form forgets it when it
// calculates again and when it closes.
struct ReportDialogInput {
    int resultIndex = -1;          // calculation record, -1 nothing kept
    bool laGiven = false;          // "アンカー体長を指定する"
    QString laText;                // the La box as shown
    bool freeGiven = false;        // "アンカー自由長を入力する"
    std::vector<QString> freeLens; // column "自由長(m)" per stage row, as shown
};

struct ReportState {
    // Output mode of a run: 0 preview of one page, 1 print of a page range,
    // 2 count pages only.
    int16_t intOutMode = 0;

    // Page state of a run.
    int16_t intPageNo = 1;     // page being composed
    int16_t intFromPage = 0;   // first page to draw (0 when counting)
    int16_t intBodyTop = 1000; // offset of the page body below the header, at 100 %
    std::array<int16_t, 3> intHeadNo{}; // chapter, section, subsection
    int16_t intHeaderPage = 0; // page number whose header is on the open sheet, 0 none
    int16_t intReportPages = 0; // pages of the calculation report, counted before every output
    int16_t intListPages = 0;   // pages of the result list

    // Texts and values prepared once per result (basReport::PrepareResultTexts).
    std::array<QString, 3> strUnit;   // force, stress, small force
    std::array<QString, 2> strFormat;
    QString strTendonText;  // at most 50 ANSI bytes
    QString strRankText;
    QString strEffectText;
    int16_t intSakukouCol = 0;  // drilling-diameter column 0-4 of the tendon standard row
    float sngReportLa = 0;      // La the report prints, m
    int16_t intPrintStageLengths = 0;

    // TENDON rows of material 2, method 1, standards 2 and 3 (the SEEE chapter).
    std::vector<typTENDON> usrSeeeRows2;
    int16_t intSeeeRowCount2 = 0;
    std::vector<typTENDON> usrSeeeRows3;
    int16_t intSeeeRowCount3 = 0;

    // Report choices written by the report dialog before every output (the
    // report parts, the preview kind and the scale are in the entry state).
    int16_t intLaGiven = 0;       // 1: La given in the dialog
    float sngLaGiven = 0;         // that La, m, two decimals
    float sngLab = 0;             // lab shown in the dialog (KTB, SuperMC)
    int16_t intFreeLenGiven = 0;  // 1: free lengths per stage entered
    std::vector<ReportFreeLen> usrFreeLen;
    int16_t intFreeLenCount = 0;

    ReportDialogInput dialogInput;
};

} // namespace lumo

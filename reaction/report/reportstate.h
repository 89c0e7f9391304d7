#pragma once
// The module state of the report back-ends and chapters, kept in the
// library state (state().Report) so a reset clears it with everything else.

#include <QString>

#include <cstdint>

namespace kovo {

struct ReportState {
    QString LayoutFolder;         // DataPath + "form/": layouts and templates
    int16_t UnitSystem = 1;       // 1 gravitational, 2 SI (SI flag + 1)
    int16_t ReportUnitSystem = 1; // the same; read by the chapters
    int16_t ReportKind = 1;       // 1 full report, 2 list
    int16_t ReportKindCopy = 1;
    int16_t PageCount = 0;        // sheets begun in the current paper report
    int32_t PaperWidth = 0;       // first sheet, twips (0: no sheet yet)
    int32_t PaperHeight = 0;
    int16_t HasMTExtra = 0;       // the script face is available
    int16_t HasTimesNewRoman = 0;
    bool WordCancelled = false;   // the last document output was cancelled
};

} // namespace kovo

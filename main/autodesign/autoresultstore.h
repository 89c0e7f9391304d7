#pragma once
// The result rows of the last automatic design run: one anchor result row
// and one row of length totals and costs per pattern and chosen tendon, in
// two sets. The run fills AutoKekka / AutoPatternSum and at its end copies
// them slot by slot into AutoKekkaCopy / AutoPatternSumCopy, which keep the
// run order: the section window browses the copies, the result list sorts
// and prices the first set (taken back from the copies each time the list
// opens).
//
// A run sizes every array from 0 to its row count N (N + 1 slots, the last
// one stays empty). Without a run each array holds the single empty slot 0.
// Not stored in the project file.

#include "anchor/result/typkekka.h"

#include <cstdint>
#include <vector>

namespace tervan {

namespace autodesign {

// Length totals of one result row (written by the run), then its costs and
// days (written by the result list when it prices the row).
struct typPatternSum {
    double SumJiyuutyou = 0; // free lengths of the first m anchor rows, m
    double SumTaityou = 0;   // anchor body length × stages, 0 when the row failed
    double SumZentyou = 0;   // SumJiyuutyou + SumTaityou
    double Zentyou10m = 0;   // anchor length per 10 m of slope width
    int32_t AncKingaku = 0;  // anchor work, thousand yen; -1 not available
    float HanSuuryou = 0;    // reaction-structure quantity
    int32_t HanKingaku = 0;  // reaction structure, thousand yen; -1 not available
    int32_t IjiKingaku = 0;  // maintenance, thousand yen; -1 not available
    float AncNissu = 0;      // anchor work days
    float HanNissu = 0;      // reaction-structure days
    float SumNissu = 0;      // total days

    bool operator==(const typPatternSum&) const = default;
};

struct AutoResultStore {
    std::vector<lumo::TypKekka> AutoKekka{1};        // rows as the result list holds them
    std::vector<lumo::TypKekka> AutoKekkaCopy{1};    // the same rows in run order
    std::vector<typPatternSum> AutoPatternSum{1};
    std::vector<typPatternSum> AutoPatternSumCopy{1};
    int16_t AutoKekkaNum = 0;     // rows written so far (during a run) / rows in the list
    int16_t AutoKekkaSaveNum = 0; // rows of the last run
    int16_t AutoKekkaIndex = 0;   // 0-based row shown on the section

    // Run state shared by the section window, the conditions form, the
    // engine and the result list. Clearing the rows keeps it.
    bool AutoRunStarted = false;  // a run was started in this project: browsing and redisplay act
    int16_t CalcStopFlag = 0;     // -1 after a confirmed stop request
    int16_t KekkaAfterCalc = 0;   // 1 while the result list opens at the end of a run

    // Every array back to its one empty slot, both row counts 0 (a new
    // project, clearing the results of the section window). The shown row
    // stays.
    void clear();

    // Before the result list opens: when rows were written, every slot of
    // the list arrays takes the same slot of the run-order copies; the row
    // count becomes the last run's.
    void restoreRunOrder();
};

} // namespace autodesign

} // namespace tervan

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

#include "main/autodesign/enginetypes.h"

#include "anchor/result/typkekka.h"

#include <QString>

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

// Drilled lengths of one result row: per anchor row i (0..100) and soil
// class k (0..10) in m to 0.001, and the head offset of each anchor row above
// the ground line (m).
struct typAutoSakukou {
    std::array<std::array<double, kRangeSlots>, kRowSlots> SakukouLen{};
    std::array<double, kRowSlots> HeadHeight{};

    bool operator==(const typAutoSakukou&) const = default;
};

// The reaction-structure summary of one result row.
struct typAutoHanSize {
    float Size1 = 0;
    float Size2 = 0;
    float SizeH = 0; // mm
    float SizeB = 0; // mm
    QString HanName;
    bool HanOK = false;

    bool operator==(const typAutoHanSize&) const = default;
};

inline constexpr int kResultRowUpper = 500; // fixed bound of the per-row arrays below

struct AutoResultStore {
    std::vector<lumo::TypKekka> AutoKekka{1};        // rows as the result list holds them
    std::vector<lumo::TypKekka> AutoKekkaCopy{1};    // the same rows in run order
    std::vector<typPatternSum> AutoPatternSum{1};
    std::vector<typPatternSum> AutoPatternSumCopy{1};
    int16_t AutoKekkaNum = 0;     // rows written so far (during a run) / rows in the list
    int16_t AutoKekkaSaveNum = 0; // rows of the last run
    int16_t AutoKekkaIndex = 0;   // 0-based row shown on the section

    // Per result row, sized with the rows by the run (slots 0 .. N).
    std::vector<std::array<double, kRowSlots>> AutoJiyuutyou{1}; // free length per anchor row, final order
    std::vector<typAutoSakukou> AutoSakukou{1};
    std::vector<SettiHanniArray> AutoHanniKekka{1};             // installation ranges after the row
    // Per result row with the fixed bound 0 .. 500.
    std::array<std::array<int16_t, kRangeSlots>, kResultRowUpper + 1> AutoHanniAncCount{}; // -1: range without anchors
    std::array<typAutoHanSize, kResultRowUpper + 1> AutoHanSize{};
    int16_t LastHaichiCount = 0;  // anchor rows of the last pattern calculated or shown
    uint8_t KekkaPriceFlag = 0;   // 1: the rows of the last run are not priced yet
    uint8_t SkipDorEred = 0;      // 1: a redisplay does not write the cost list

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

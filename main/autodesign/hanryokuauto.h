#pragma once
// The reaction-structure sizing of one result row of the automatic design:
// for every slope range that received anchor rows it works out the geometry
// of the structure of the project's kind (frame overhangs, block lengths,
// spans, plate or product limits), hands it to the reaction-structure
// library's automatic sizing and keeps one installation-range record per
// range.
//
// The ranges in use are the ranges whose anchor count is 0 or more, in range
// order; record i describes the i-th of them (a range that received no rows,
// for example one whose usable length is 0, takes no record), so the records
// 0 .. HanniCount - 1 are the filled ones and rangesInUse()[i] names the
// slope range of record i.

#include "main/autodesign/enginetypes.h"

#include "anchor/entry/typanc.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tervan {

namespace prj {
struct ProjectData;
}

namespace autodesign {

struct AutoCalcConditions;

inline constexpr int kAncJoyRows = 501; // AncJoyList entries 0..500

// The slope ranges 0..10 that received anchor rows (count 0 or more), in
// range order.
std::vector<int16_t> RangesInUse(const std::array<int16_t, kRangeSlots>& hanniAncCount);

class HanryokuAuto : public AutoHanryokuStep {
public:
    // Keeps references: the project (its reaction-structure records, section
    // lists and limit-state factors, changed by every sizing), the conditions
    // and the two library interfaces.
    HanryokuAuto(prj::ProjectData& project, const AutoCalcConditions& conditions, AutoAnchorLib& anchor,
                 AutoReactionLib& reaction);

    // 0 when every range in use has a structure, else the failure code:
    // 1 does not fit, 2 no size passes, or a product library's error index.
    int16_t CalcHanryokuAuto(const HanryokuAutoInput& in, double& sakukoukei) override;
    SettiHanniArray& SettiHanni() override { return settiHanni_; }
    HanSizeArray& HanSizeList() override { return hanSizeList_; }
    // Empties the installation ranges, their slope ranges and the quantity
    // rows; the size list keeps its entries, as a sizing leaves those beyond
    // its rows.
    void ClearRecords() override;

    // The slope range of each filled record, as the last sizing found them.
    const std::vector<int16_t>& rangesInUse() const { return ranges_; }
    // The quantity rows of the anchor calculation, entries 0..500; empty
    // before the first sizing and after ClearRecords.
    const std::vector<lumo::typ_Anc>& AncJoyList() const { return ancJoyList_; }

    // Number of ranges 0..10 of the current layout that received rows.
    int16_t CountSettiHanni() const;

private:
    struct FrameRules;
    struct BlockSize;

    void InitSettiHanni();
    bool ExecHanAutoN(int16_t& errNo);
    bool ExecHanAutoR(int16_t& errNo);
    bool ExecHanAutoH(int16_t& errNo);
    bool ExecHanAutoJ(int16_t& errNo);
    bool ExecHanAutoNiji(double sakukoukei, int16_t& errNo);

    template <class Rec> bool execFrames(const FrameRules& rules, int16_t& errNo);
    bool execBlockMinimum(int16_t& errNo);
    kovo::typHanAutoH calcFlatBlock(double lv, double lh, double plateSize, kovo::DataContener& box);
    template <class Rec> void fillBlockRanges(const BlockSize& size, const Rec& lib, int16_t& errNo);
    bool execGrasp(float verticalLimit, float horizontalLimit, double sakukoukei, int16_t& errNo);
    bool execProduct(float verticalLimit, float horizontalLimit, int16_t& errNo);

    // What the sizing calls share: the record fields of the main program's
    // reaction-structure record, and the container with the kind's sections.
    void prepareHanInf(double plateSize, float boxOut, bool block);
    kovo::DataContener makeContainer(bool withSeinouKeisuu) const;
    // The section result of a passed library record into installation record.
    template <class Rec> void completeRecord(typSettiHanni& rec, const Rec& lib) const;
    void setDanmenD(typSettiHanni& rec) const;
    // Appends the rows of one range to HanSizeList.
    void appendHanSizes(int16_t rows, int32_t h, int32_t b, int16_t& entry);

    const typHanniHaichi& room(int16_t range) const;
    int16_t rows(int16_t range) const;

    prj::ProjectData& project_;
    const AutoCalcConditions& cond_;
    AutoAnchorLib& anchor_;
    AutoReactionLib& reaction_;

    HanryokuAutoInput in_;
    std::vector<int16_t> ranges_;
    SettiHanniArray settiHanni_{};
    HanSizeArray hanSizeList_{};
    std::vector<lumo::typ_Anc> ancJoyList_;
};

} // namespace autodesign

} // namespace tervan

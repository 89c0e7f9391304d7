#pragma once
// The automatic design engine: walks every combination of horizontal spacing
// a, stage count m and inclination α of the conditions (a pattern), lays the
// anchor rows of the pattern out on the slope, calculates every chosen
// tendon through the anchor library and the reaction structure of each
// resulting row, draws the pattern and keeps one result row per pattern and
// tendon in the project's result store. ShowPattern puts one stored row on
// the section again.
//
// One object holds the whole state of the engine; reset() returns it to the
// state before the first run. The layout and the reaction-structure sizing
// are steps reached through their interfaces (enginetypes.h); the window
// through AutoDesignView.
//
// Files: anchordrawmodule.cpp (counting, walking, the run), patternrows.cpp
// (the result rows of one pattern), patterndisplay.cpp (sheets, drawing and
// the redisplay of a stored row).

#include "main/autodesign/autodesignview.h"
#include "main/autodesign/enginetypes.h"

#include "main/glue/dorered.h"
#include "main/section/planegeometry.h"
#include "main/section/stblin.h"

#include "anchor/criteria/anclimit.h"
#include "anchor/result/typkekka.h"

#include <QString>

#include <array>
#include <cstdint>
#include <exception>
#include <vector>

namespace tervan::prj {
struct ProjectData;
}

namespace tervan::autodesign {

struct AutoCalcConditions;
struct AutoResultStore;
struct typAutoHanSize;

// One range of the conditions (from, to, step) walked in four-decimal fixed
// point: from, from + step, ... and always "to" as the last value, also when
// it is off the step grid; values of 9999 and above are never visited. A
// step that is not positive, an entry that does not fit the fixed point, or
// from above to visits nothing.
class RangeWalk {
public:
    explicit RangeWalk(const std::array<double, 3>& range);

    // The values in walking order, at most limit + 1 of them (enough to tell
    // that a range has more than limit values).
    std::vector<double> values(int limit = kMaxRows) const;
    // The count of values, capped at limit + 1.
    int count(int limit = kMaxRows) const { return int(values(limit).size()); }

    static constexpr int kMaxRows = 500;

private:
    bool valid_ = false;
    int32_t from_ = 0;
    int32_t to_ = 0;
    int32_t step_ = 0;
};

class AnchorDrawModule {
public:
    AnchorDrawModule(prj::ProjectData& project, AutoAnchorLib& anchor, AutoReactionLib& reaction,
                     AutoLayoutStep& layout, AutoHanryokuStep& hanryoku, bas_hensu::DorEredLists& dorEred,
                     const section::StblIn& strata, AutoDesignView& view);

    // The state before the first run.
    void reset();

    // --- the run --------------------------------------------------------
    // Runs the whole design. A pattern count outside 1 .. 500 runs nothing
    // and sets the stop flag, so the window opens no result list.
    void ExecAutoCalc();
    // Result rows of the ranges: the patterns walked times the chosen
    // tendons; 0 when a range visits nothing. Capped at 501 per range, so a
    // result above 500 only says "too many".
    static int32_t GetPatternCount(const std::array<double, 3>& kankaku, const std::array<double, 3>& dansuu,
                                   const std::array<double, 3>& keikaku, int16_t tendonNum);
    // Vertical spacing of the current pattern.
    double GetTateKankaku() const;
    // The free-length rounding unit of the choice (0 → 0.5, 1 → 1.0, else
    // the arbitrary value).
    float GetMarumeUnit(double choice) const;
    void ResetHanniAncCount() { Layout.ResetHanniAncCount(); }

    // --- one pattern's rows --------------------------------------------
    // θ of the current pattern (0.01°) by the method; caption gets the
    // method's name (unchanged for an unknown method).
    double GetSuberiTheta(int16_t method, QString& caption) const;
    // Inclination of the chord p-q in degrees (0.01), measured from the
    // point with the smaller x; the sign changes when flag is false.
    static double GetChordAngle(const section::typZAHYOU& p, const section::typZAHYOU& q, bool flag);
    // Calculates the pattern's anchors into rows and hands the cost records
    // over; returns the rows to store: the library's count when it is the
    // chosen tendon count and the record passed the check, else 0.
    int16_t CalcPatternAnchor(std::vector<lumo::TypKekka>& rows);
    // Texts of the error codes 1 to 6; other codes keep text.
    static QString GetErrText(int16_t code, const QString& text);
    // The head offset plus the back-fill mortar height (m); written back.
    double AddUragomeHeight(double& offset) const;
    // Soil class at the segment's midpoint (1 outside every stratum) and
    // the segment's length to 0.001 m (0 for a class below 1).
    double GetDoshituLength(int16_t& soil, const section::typZAHYOU& p, const section::typZAHYOU& q) const;
    // Sum of the free lengths of the first n anchor rows.
    double GetJiyuutyouSum(int n) const;

    // --- display ---------------------------------------------------------
    // Redraws and recalculates stored row `index` of the run-order copy.
    void ShowPattern(int index, float kankaku, int16_t dansuu, float keikaku);
    // Both result sheets for the first n anchor rows.
    void SetKekkaSheet(grid::SheetModel& rows, grid::SheetModel& summary, int n, double a, double theta,
                       const QString& caption, const std::array<int16_t, kRowSlots>& minFlags);
    // Moves tip to the free length's end along head-tip and draws the line.
    void DrawAncFreeLine(const section::typZAHYOU& head, section::typZAHYOU& tip, double freeLength);
    // The anchor body outline (the rectangle's four corners).
    void DrawAncBody(const std::array<section::typZAHYOU, 4>& outline);
    static double DegToRad(double deg) { return deg * section::Pi / 180; }
    static double RadToDeg(double rad) { return rad * 180 / section::Pi; }

    // --- state -----------------------------------------------------------
    double CurKankaku = 0;
    int16_t CurDansuu = 0;
    double CurKeikaku = 0;
    int16_t KekkaIndex = 0;              // the row's tendon within its pattern
    lumo::AncLimit Limits;               // anchor criteria limits, read per run
    std::array<double, kRowSlots> AncZentyou{};  // total length per anchor row
    std::array<int16_t, kRowSlots> MinFlag{};    // 1: free length raised to the lower limit
    LayoutState Layout;
    double Theta = 0;                    // θ of the current pattern
    QString ThetaCaption;
    int16_t PatternCode = 0;             // error code of the pattern (layout or library)
    bool MovieOn = false;                // image switch at the start of the run
    bool MovieOpened = false;

private:
    struct RowContext;

    void setUpRun(int32_t rowCount);
    void endRun();
    void runPatterns();
    void runPattern(double keikaku);
    void setPatternRecord();
    void layOut();
    void clearPatternLayout();
    void storePatternRows(const std::vector<lumo::TypKekka>& rows, int16_t n);
    void storeRowsWithoutResult();
    void storeRow(int16_t j, const lumo::TypKekka& row, const std::array<double, kRowSlots>& distances);
    void anchorRow(RowContext& c, int i, double distance);
    double freeLength(double offset, double distance, int i);
    void drawAnchor(int i, double offset, double la);
    void measureDrilling(int r, int i, const section::typZAHYOU& tip, double offset);
    void sortRows(int r, int n, bool withSlip, std::vector<section::typZAHYOU>& heads);
    double drawScaffolding(const std::vector<section::typZAHYOU>& heads, int n);
    int laidOut() const;
    HanryokuAutoInput hanInput(double designForce) const;
    double headBase(int i, bool hasHan, const SettiHanniArray& records, typAutoHanSize* summary);
    void showBodyLength(const lumo::TypKekka& row, bool broken);
    bool limitBroken(const lumo::TypKekka& row) const;
    void failRun(std::exception_ptr error);

    prj::ProjectData& p_;
    AutoCalcConditions& cond_;
    AutoResultStore& store_;
    AutoAnchorLib& anc_;
    AutoReactionLib& han_;
    AutoLayoutStep& layout_;
    AutoHanryokuStep& hanStep_;
    bas_hensu::DorEredLists& dorEred_;
    const section::StblIn& strata_;
    AutoDesignView& view_;
    std::exception_ptr error_;           // first library error of the run
};

} // namespace tervan::autodesign

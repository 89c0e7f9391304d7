#pragma once
// What the cost glue reads per result row of the automatic design, besides
// the rows of the result store: the drilling lengths and frame thickness per
// stage, the free length per stage, the frame-step results and the number of
// anchor stages each frame step covers. Element n - 1 of every array holds
// result row n (pattern and tendon, run order); fillPatternData sizes the
// arrays to the row count. Not stored in the project file.
//
// The decided anchor body length, the scaffolding area and the spacing of a
// row are read from the result store (AutoKekka and AutoKekkaCopy, element
// n - 1). The arrays here are filled from the store, result row r = n - 1:
//   gPatternFreeLen(r)(s)           <- AutoJiyuutyou(r)(s)
//   gPatternDigTable(r)(s, 1..10)   <- AutoSakukou(r).SakukouLen(s)(1..10)
//   gPatternDigTable(r)(s, 11)      <- AutoSakukou(r).HeadHeight(s)
//   gPatternFrameRows(r)(i)         <- AutoHanniAncCount(r, range i)
//   gPatternFrameSteps(r)(i)        <- AutoHanniKekka(r)(range i), member by
//                                      member as frameStepOf() lists them
// where frame step i is the i-th range in use of the row: the ranges that
// received anchor rows (count 0 or more), in range order. A range left out
// (no usable length, no anchors) does not shift the steps, and each step
// reads its own range's record. Steps beyond the ranges in use stay cleared;
// the first step also holds their number.

#include <array>
#include <cstdint>
#include <vector>

namespace tervan::autodesign {

struct AutoResultStore;
struct typSettiHanni;

inline constexpr int kPatternMax = 500;       // patterns of one run
inline constexpr int kPatternStages = 101;    // stage rows 0 .. 100 (stage s + 1 at s)
inline constexpr int kPatternFrameSteps = 11; // frame steps 0 .. 10 (step i + 1 at i)

// The result of one frame step of a pattern, as the cost glue reads it.
struct PatternFrameStep {
    int16_t ColSpanNum = 0;   // columns of the frame step less one
    double TopHari1 = 0;      // first top-beam value; sizes for some kinds
    double BtmHari1 = 0;      // first bottom-beam value; sizes for some kinds
    float Width = 0;          // main beam width, mm (GRASP: vertical size)
    float Height = 0;         // main beam height, mm
    int16_t GRASPTekkin = 0;  // GRASP bar choice
    double SpanL1 = 0;
    double SpanL2 = 0;
    double Area = 0;          // quantity of the extra slope-protection item, m²
    int16_t StepCount = 0;    // frame steps of the pattern (first record only)
    double TopHari2 = 0;
    double BtmHari2 = 0;
    int16_t ProductIndex = 0; // chosen product size within its list
    float Vert = 0;           // precast products and plates: vertical size
    float Horz = 0;           // horizontal size
    float TanbuAtu = 0;       // end thickness (PC frame, PUC)
    float SheetMenseki = 0;   // sheet area
    int16_t NoStandard = 0;   // non-zero: the PUC product has no standard
    int16_t JointDevo = 0;    // joint estimate choice
    float PlateW = 0;         // plate width
    float KoalaUnpan = 0;
    float KoalaKoubai = 0;
    int16_t KoalaDoshitu = 0;
    float KoalaKimenMenseki = 0;

    bool operator==(const PatternFrameStep&) const = default;
};

// Per stage: columns 1-10 the drilling length in soil classes 1-10 (m),
// column 11 the frame thickness; column 0 unused.
using PatternDigTable = std::array<std::array<double, 12>, kPatternStages>;
using PatternFreeLen = std::array<double, kPatternStages>; // m per stage
using PatternFrameSteps = std::array<PatternFrameStep, kPatternFrameSteps>;
using PatternFrameRows = std::array<int16_t, kPatternFrameSteps>; // stages per frame step

struct PatternData {
    std::vector<PatternDigTable> gPatternDigTable;
    std::vector<PatternFreeLen> gPatternFreeLen;
    std::vector<PatternFrameSteps> gPatternFrameSteps;
    std::vector<PatternFrameRows> gPatternFrameRows;

    // Every array sized to count patterns, all values cleared.
    void resize(int count);
    // No pattern.
    void clear() { resize(0); }
    // True when every array holds pattern n (1-based).
    bool holds(int n) const;
};

// The ranges in use of a result row, in range order: the indexes of counts
// (anchor rows per slope range, -1 for none) that are 0 or more.
std::vector<int> rangesInUse(const std::array<int16_t, kPatternFrameSteps>& counts);

// The frame-step result of one installation range. NoStandard and JointDevo
// are 0 and StepCount is left to the caller.
PatternFrameStep frameStepOf(const typSettiHanni& range);

// Every array sized to the store's row count (at most kPatternMax) and filled
// from its rows as listed at the top; a per-row array of the store that is
// shorter than the count leaves the rows it lacks cleared.
void fillPatternData(const AutoResultStore& store, PatternData& data);

} // namespace tervan::autodesign

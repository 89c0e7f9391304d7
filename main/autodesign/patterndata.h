#pragma once
// What the automatic design leaves per pattern for pricing, besides the
// result rows of autoresultstore.h: the drilling lengths and frame thickness
// per stage, the free length per stage, the frame-step results and the number
// of anchor stages each frame step covers. Element n - 1 of every array holds
// pattern n; a run sizes the arrays to its pattern count. Not stored in the
// project file.
//
// The decided anchor body length, the scaffolding area and the spacing of a
// pattern are read from the result store (AutoKekka and AutoKekkaCopy,
// element n - 1).
//
// Still open: the design engine keeps these values per result row (pattern
// and tendon), under other names, and this record is where the cost glue
// reads them. The expected correspondence, to be fixed when the engine lands:
//   gPatternFreeLen(n - 1)(s)          <- AutoJiyuutyou(r)(s)
//   gPatternDigTable(n - 1)(s, 1..10)  <- AutoSakukou(r) drilled lengths per
//                                         soil class; column 11 (frame
//                                         thickness) has no named source yet
//   gPatternFrameRows(n - 1)(i)        <- AutoHanniAncCount(r, i) (the engine
//                                         writes -1 for a range without
//                                         anchors; here such a step covers 0)
//   gPatternFrameSteps(n - 1)(i)       <- AutoHanniKekka(r)(i), one
//                                         installation range per frame step
// with r the result row of pattern n.

#include <array>
#include <cstdint>
#include <vector>

namespace tervan::autodesign {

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

} // namespace tervan::autodesign

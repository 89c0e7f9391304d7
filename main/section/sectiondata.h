#pragma once
// The slope cross-section of a project and everything of it that the project
// data file keeps: the display range of the drawing, the points of the 24 line
// kinds with their counts, the segment shapes of the slip surface and the
// anchorage ground, the soil class of every stratum, the single slip circle
// and the ten slope ranges of the automatic design (eleven stored).
//
// The arrays keep their declared bounds and index order: Zahyou(i, k) is point
// i (0..500) of line kind k (0..23). The file form of each part is written and
// read here; the project file calls these in its block order:
//
//   DrawRange (68 bytes), lines (194478 bytes: points, counts, slip shapes,
//   anchorage shapes, strata soils), TanenkoData (24 bytes), slope ranges
//   (836 bytes and 11 texts)
//
// SectionData::write / read do all of them in that order at once.
//
// Reading raises vb::VbError InputPastEndOfFile (62) when the data end early;
// a fixed-size part is checked as a whole before anything of it is read, so a
// truncated fixed part leaves its target unchanged. A part with texts may be
// partly read when it fails: a loader reads into a scratch object.

#include "common/io/binaryio.h"
#include "common/vb/vbarray.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tervan {

namespace section {

// Bounds of the section arrays.
inline constexpr int PointUpper = 500;     // points 0..500 of a line
inline constexpr int PointCount = 501;
inline constexpr int LineKindUpper = 23;   // line kinds 0..23
inline constexpr int LineKindCount = 24;
inline constexpr int StrataSoilUpper = 20; // strata 1..20 at entries 0..19; entry 20 stored, unused
inline constexpr int StrataSoilCount = 21;

// Line kinds: the second index of Zahyou and the index of ZahyouCount.
inline constexpr int KindGround = 0;       // 地表線
inline constexpr int KindSlip = 1;         // すべり面
inline constexpr int KindAnchorage = 2;    // 定着地盤
inline constexpr int KindFirstStratum = 3; // 地層線 ① .. ⑳ = kinds 3..22
inline constexpr int KindLastStratum = 22;
inline constexpr int KindUnused = 23;      // stored, never used

// The number of points of a line: 0 (empty) to one per row of its grid.
inline constexpr int PointCountLowest = 0;

// Segment-shape codes of the slip surface and the anchorage ground: 0 straight,
// 1..5 the arc types E, A, B, C, D, as the shape dialog offers them.
inline constexpr int ShapeCodeUpper = 5;

// Soil-class codes 0..10 and their display colours when the colour file is
// missing (R + 256 G + 65536 B). The colours are a program setting, not part
// of the project.
inline constexpr int SoilCodeUpper = 10;
inline constexpr std::array<int32_t, 11> DoshituColorDefaults = {
    16777215, 13158600, 9894650, 10547420, 15132330, 12648384,
    15782570, 13806280, 13814010, 13828095, 9223890};

// One point of a section line (m).
struct typZAHYOU {
    double X = 0;
    double Y = 0;

    bool operator==(const typZAHYOU&) const = default;
};

// The largest |X| and |Y| (m) of a section point taken from another
// program's file, as the stability import takes them.
inline constexpr double CoordinateLimit = 9999.999;

// The largest magnitude (m) of a display bound and of a grid or scale-number
// interval: ten times the coordinate range, so a range rounded out to whole
// intervals around any section fits with room to spare, while the drawing
// never meets values so large that adding an interval changes nothing.
inline constexpr double DrawRangeLimit = 99999.999;

// Display settings of the section drawing (written as one 68-byte block).
struct typDRAWRANGE {
    double XMin = 0;
    double XMax = 100;
    double YMin = 0;
    double YMax = 100;
    int16_t AxisOn = 1;
    int16_t GridOn = 1;
    double GridStepX = 10;
    double GridStepY = 10;
    double LabelStepX = 20;
    double LabelStepY = 20;

    static constexpr int FileBytes = 68;

    // The values of a new project.
    void resetToDefaults();
    void write(vbio::BinaryWriter& w) const;
    // A record holding a NaN or an infinity raises Overflow (6) and changes
    // nothing, as a damaged number does.
    void read(vbio::BinaryReader& r);

    // True when every bound and interval is a finite number; whether it is
    // one the display settings take is DrawRangeOutside's question.
    bool withinLimits() const;

    bool operator==(const typDRAWRANGE&) const = default;
};

// What 表示範囲の設定 takes, one entry per value it edits or works out: the
// four bounds (reversed bounds are taken, the drawing puts them in order),
// the width and the height as |upper - lower|, the two check boxes, and the
// grid and scale-number intervals. A width, a height or an interval of 0 or
// less would leave nothing to draw. The dialog refuses a record outside
// these, and the project file reader refuses a file that holds one.
struct DrawRangeItem {
    const char* caption; // as the dialog names it
    double minimum;
    double maximum;
    const char* format;  // the limits as the dialog shows them
    double (*valueOf)(const typDRAWRANGE&);

    // True when the value of r lies outside the limits or is not a number.
    bool outside(const typDRAWRANGE& r) const;
};
const std::array<DrawRangeItem, 12>& DrawRangeItems();
// The first item of r outside its limits (or not a number); null when all fit.
const DrawRangeItem* DrawRangeOutside(const typDRAWRANGE& r);

// The section lines and the codes that go with their points.
struct SectionLines {
    vb::Grid<typZAHYOU, PointCount, LineKindCount> Zahyou;  // (point, kind)
    std::array<int16_t, LineKindCount> ZahyouCount{};    // points used per kind
    std::array<int16_t, PointCount> SuberimenKeijyou{};  // shape codes of slip-surface points
    std::array<int16_t, PointCount> TeityakuKeijyou{};   // shape codes of anchorage-ground points
    std::array<int16_t, StrataSoilCount> TisouDoshitu{}; // soil code of stratum n at n - 1

    // Points X, Y (written point by point, every kind of a point in turn),
    // then the counts, the two shape arrays and the strata soils.
    static constexpr int PointBytes = PointCount * LineKindCount * 16; // 192384
    static constexpr int FileBytes = PointBytes + LineKindCount * 2 + PointCount * 2 * 2 + StrataSoilCount * 2;

    // The form of the lines in a file (see SectionLinesForm below).
    struct FileForm;

    // Every point, count and code to 0 (a new project, "全削除").
    void clear();
    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
    void write(vbio::BinaryWriter& w, const FileForm& form) const;
    void read(vbio::BinaryReader& r, const FileForm& form);

    bool operator==(const SectionLines&) const = default;
};

// Files before 10.000 hold 14 lines, no anchorage-ground shapes and 11 strata
// soils. What a form leaves out is not written, and on reading it is left as
// it is.
struct SectionLines::FileForm {
    int lineKinds = LineKindCount;
    bool anchorageShapes = true;
    int strataSoils = StrataSoilCount;

    static FileForm older() { return FileForm{14, false, 11}; }
    qsizetype bytes() const
    {
        return qsizetype(PointCount) * lineKinds * 16 + lineKinds * 2 + PointCount * 2
               + (anchorageShapes ? PointCount * 2 : 0) + strataSoils * 2;
    }
};

// Centre X, centre Y and radius of the single slip circle (m);
// vb::UnsetDouble = not entered.
using TanenkoArray = std::array<double, 3>;
inline constexpr int TanenkoFileBytes = 24;
void resetTanenko(TanenkoArray& t); // every element unset
void writeTanenko(vbio::BinaryWriter& w, const TanenkoArray& t);
void readTanenko(vbio::BinaryReader& r, TanenkoArray& t);

// The slope ranges of the automatic design: ranges 0..9 are used, entry 10
// is stored with them.
struct SlopeRanges {
    static constexpr int RangeUpper = 10;
    static constexpr int RangeCount = 11;
    static constexpr int UsedRanges = 10;
    static constexpr int16_t NoLimit = vb::UnsetInteger; // NoriMaxAnc: no limit

    // Methods of placing the first anchor (NoriHaitiType).
    static constexpr int16_t MethodCentred = 0;
    static constexpr int16_t MethodUpperMetres = 1;
    static constexpr int16_t MethodLowerMetres = 2;
    static constexpr int16_t MethodUpperMultiple = 3;
    static constexpr int16_t MethodLowerMultiple = 4;

    // What the slope-range window's boxes take (配置のり面指定): the most
    // anchors, the excluded lengths, the start value of the methods in
    // metres (1, 2) and as a multiple (3, 4). The project file reader holds
    // a stored range to the same limits.
    struct BoxLimit {
        double minimum;
        double maximum;
        const char* format;
    };
    static constexpr BoxLimit MaxAncBox{1, 100, "##0"};
    static constexpr BoxLimit ExcludedLengthBox{0, 999.999, "##0.000"};
    static constexpr BoxLimit PitchMetresBox{0.001, 999.999, "##0.000"};
    static constexpr BoxLimit PitchMultipleBox{0.001, 10, "#0.000"};

    vb::Grid<int16_t, 2, RangeCount> NoriIdx;        // (0 upper / 1 lower end, range): ground point number, 1-based; 0 not set
    vb::Grid<double, RangeCount, 5> NoriPich;        // (range, method 0..4): start value of methods 1..4; column 0 unused
    std::array<int16_t, RangeCount> NoriHaitiType{}; // placement method 0..4
    std::array<int16_t, RangeCount> NoriJyogaiFlg{}; // 1 = the excluded lengths apply
    vb::Grid<double, 3, RangeCount> NoriJyogaiLen;   // (0 upper, 1 lower excluded length, 2 remaining length; range), m
    std::array<int16_t, RangeCount> NoriLineType{};  // 0 単線, 1 連続線
    std::array<QString, RangeCount> NoriMemo;     // memo of the range
    std::array<int16_t, RangeCount> NoriMaxAnc{};    // most anchors in the range; NoLimit = none

    // Fixed part: end points (44), start values (440), the four settings per
    // range (88), excluded lengths (264); then the eleven memos.
    static constexpr int FixedFileBytes = 2 * RangeCount * 2 + RangeCount * 5 * 8 + RangeCount * 4 * 2 + 3 * RangeCount * 8;

    SlopeRanges() { resetToDefaults(); }

    // Range n back to "not set": line type 0, no end points, no exclusion
    // (the remaining length (2, n) is left as it is), empty memo, method 4
    // with start values 0, 0, 0.5, 0.5 (column 0 is left as it is). The most
    // anchors of the range are not touched.
    void initListRow(int n);
    // initListRow for ranges 0..9 (range 10 is left as it is).
    void initListRows();
    // Every range's most anchors back to "no limit" (0..10).
    void resetMaxAnc();
    // Every end point to 0.
    void clearEndPoints();
    // A new project from scratch: every value 0, then initListRows and resetMaxAnc.
    void resetToDefaults();

    // maxAnc: the file holds the most anchors of each range (files of 9.00
    // and later); without them, reading leaves every range without a limit.
    void write(vbio::BinaryWriter& w, bool maxAnc = true) const;
    void read(vbio::BinaryReader& r, bool maxAnc = true);

    bool operator==(const SlopeRanges&) const = default;
};

// Everything of the section that a project keeps, in the order of the file.
struct SectionData {
    typDRAWRANGE DrawRange;
    SectionLines Lines;
    TanenkoArray TanenkoData{vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble};
    SlopeRanges Ranges;

    static constexpr int FixedFileBytes = typDRAWRANGE::FileBytes + SectionLines::FileBytes + TanenkoFileBytes + SlopeRanges::FixedFileBytes;

    // A new project from scratch: default display range, empty lines, unset
    // circle, every range reset and without limit.
    void resetToDefaults();

    // DrawRange, Lines, TanenkoData, Ranges, one after another.
    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);

    bool operator==(const SectionData&) const = default;
};

} // namespace section

} // namespace tervan

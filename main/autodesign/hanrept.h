#pragma once
// The list of installation ranges of one result row, without a window: one
// row per range in use (spans, sizes, bars or product, slope and attachment
// angles, the costs of anchors, structure and maintenance) and a total row,
// in one of four column layouts chosen by the reaction-structure kind; the
// amount arithmetic with the "not computed" marker; the texts the range
// sheet output takes from the list; and the rules that find the ticked
// range for the two range commands.
//
// Row j of the list is the j-th range of the engine's ordered list of ranges
// in use (RangesInUse): its span count, its record SettiHanni(j - 1) and its
// angles all belong to that one slope range, also when a range without
// anchors lies between two ranges with anchors.

#include "main/autodesign/enginetypes.h"

#include "anchor/result/typkekka.h"
#include "platform/grid/sheetmodel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tervan::autodesign {

struct AutoCalcConditions;

inline constexpr int kHanReptColumns = 17;
inline constexpr int kHanReptRanges = 10;  // rows 1..10
inline constexpr int kHanReptTotalRow = 11;

// Column layouts (also the sheet number of the range sheet output).
inline constexpr int16_t kLayoutFrames = 1;   // slope frames, continuous slab
inline constexpr int16_t kLayoutBlocks = 2;   // flat and cross blocks
inline constexpr int16_t kLayoutProducts = 3; // secondary products, pressure plates
inline constexpr int16_t kLayoutGrasp = 4;    // GRASP plate

// The layout of a reaction-structure kind (library kind + 1).
int16_t HanReptListType(int16_t hanType);

// --- amounts (yen; vb::NotComputed means not computed) ---------------------

// Not computed when either is; else the sum (beyond the Long range raises
// Overflow).
int32_t AddAmount(int32_t a, int32_t b);
// Empty for not computed, else "#,##0".
QString AmountText(int32_t a);
// Elements first..last of list: not computed when first lies below 0 or last
// beyond the list, or as soon as one element is not computed. The index runs
// as a Byte: a last of 255 or more raises Overflow.
int32_t SumAmounts(const std::vector<int32_t>& list, int first, int last);

// --- the sheet ---------------------------------------------------------------

// 17 columns, 11 data rows, two heading rows with the design's texts and
// joined headings; every cell empty and read-only.
void InitHanReptSheet(grid::SheetModel& sheet);

// What a column holds. Every cell of the list is read-only: only the check
// boxes of column 1 take clicks.
enum class HanReptCellKind : uint8_t { Check, Integer, Number, Text, Amount };

// One column of a layout as it is set up.
struct HanReptColumn {
    QString header;         // upper heading; empty: the design's heading stays
    HanReptCellKind kind = HanReptCellKind::Text;
    double width = 0;       // grid character units
    bool hidden = false;

    bool operator==(const HanReptColumn&) const = default;
};

// Columns 1..17 (entry 0 unused) of a layout, with or without maintenance.
std::array<HanReptColumn, kHanReptColumns + 1> HanReptColumns(int16_t listType, bool ijikanri);
// Sets up the sheet's columns: header, cell type, width, alignment, hidden.
void SetHanReptColumns(grid::SheetModel& sheet, int16_t listType, bool ijikanri);

// What the list is filled from.
struct HanReptSource {
    lumo::TypKekka kekka;                       // the chosen result row
    std::array<int16_t, kRangeSlots> ancCount{}; // anchor rows per slope range, -1 none
    SettiHanniArray* settiHanni = nullptr;      // the row's installation-range records (written back)
    std::array<double, kRangeSlots> noriAngle{}; // per slope range (°)
    std::array<double, kRangeSlots> toritukeAngle{};
    int16_t hanType = 1;                        // library kind + 1
    bool ijikanri = false;
    int32_t ijikanriTotal = 0;                  // maintenance total of the row (yen)
};

// The slope range of each list row (row j at j - 1): the ranges in use, at
// most ten.
std::vector<int16_t> HanReptRanges(const std::array<int16_t, kRangeSlots>& ancCount);

// Fills the span counts, the range rows and the total row of a sheet made by
// InitHanReptSheet and set up for src's layout; writes lngHanniAnc and
// lngHanniSum of the listed records. Returns the slope range of each row.
std::vector<int16_t> FillHanReptList(grid::SheetModel& sheet, HanReptSource& src);

// The four boxes above the list: horizontal spacing, vertical spacing, design
// anchor force, inclination.
std::array<double, 4> HanReptPatternValues(const lumo::TypKekka& kekka, const AutoCalcConditions& cond);

// --- the range sheet output ---------------------------------------------------

// The data of the range sheet output: row r at rows[r] (1..10), position p
// (1..18) at rows[r][p].
struct SettiSheetData {
    QString title;
    std::array<QString, 4> pattern;
    int16_t semiSquare45 = 0; // the 45° label is shown
    int16_t limitOn = 0;      // the attachment angle is limited
    QString limitText;
    std::array<std::array<QString, 19>, kHanReptRanges + 1> rows;
    std::array<QString, 4> totals; // columns 14..17 of the total row

    bool operator==(const SettiSheetData&) const = default;
};

// Copies the sheet's rows 1..10 and its totals into data by the layout's
// placement; positions the layout does not use keep their texts.
void SetPrintRows(const grid::SheetModel& sheet, int16_t listType, SettiSheetData& data);

// --- choosing a range -------------------------------------------------------------

inline const QString MsgRangeOutside = QStringLiteral("選択したチェックは範囲外です。指定し直してください。");
inline const QString MsgRangeNoneTicked = QStringLiteral("選択対象がチェックされていません。1つ選択してください。");
inline const QString MsgRangeTitle = QStringLiteral("選択エラー");
// A pattern whose anchors could not be laid out on the slope has no sized
// reaction structure to report or to take into the detailed calculation
// (information icon, no title).
inline const QString MsgNoStructureReport =
    QStringLiteral("アンカーを配置できないパターンのため、反力体が計算されていません。[反力体報告書出力]には進めません。");
inline const QString MsgNoStructureDetail =
    QStringLiteral("アンカーを配置できないパターンのため、反力体が計算されていません。[反力体設定へ（詳細計算)]には進めません。");

// The first row 1..10 whose box in column 1 is ticked; 0 when none is.
int GetCheckedRow(const grid::SheetModel& sheet);

// The range a command works on: ok with its index (0-based), or the message
// to show (exclamation icon, title MsgRangeTitle).
struct RangeChoice {
    bool ok = false;
    int rangeIndex = -1;
    QString message;

    bool operator==(const RangeChoice&) const = default;
};

// An empty span cell in the remembered row refuses (outside the ranges);
// then a sheet without a ticked box refuses; otherwise checkedRow becomes the
// first ticked row.
RangeChoice FindChosenRange(const grid::SheetModel& sheet, int& checkedRow);

} // namespace tervan::autodesign

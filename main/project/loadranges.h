#pragma once
// The values of a project file that its windows show in number boxes, held to
// what those boxes accept. A value no box could have taken (a file patched or
// damaged where its numbers still read as numbers) is named when the file is
// read, and the file is not taken, as a NaN or an infinity is not: left in,
// it would show as a row of zeros and end in an overflow of a calculation.
//
// Checked: the main window's required restraint force Pr, the number boxes
// of the anchor-work calculation, of the automatic design's placement
// conditions, of the quantity conditions and of the anchor settings window
// (over the slope anchors and over the earth-retaining anchors, the boxes it
// shows for each; the ground stresses by the file's unit system), and the
// cost choices (the boxes of 概算工事費設定 and of its 暦日換算率の設定, the
// number rows and the unit price of 維持管理コストの設定), and the number
// boxes of 反力体設定 that edit the reaction-structure record (K, E, the
// check positions of Mmax and Smax, the two reduction angles, the allowable
// and the ultimate ground bearing, the GRASP cover), each against the table
// its window is built from; then the cells of the stored grids and lists
// (gridranges.h). A value that stands for "not
// entered" (0 where the window writes 0 for an empty box, the unset markers)
// passes.
//
// Not checked: the slope-frame and slab rules of the placement conditions,
// which files before 8.002 keep in an older form whose window's ranges are
// not known; a value of such a file is carried into every later save, so
// holding it to today's boxes would refuse the user's own saved files. The
// required horizontal force of a file in gravitational units (its tf element
// is shown by no window of today; the SI one follows from it) and the bond
// stresses of the anchor settings' tendon list (cells of a grid, not boxes).
// The 実施回数 of the maintenance settings: files of 12.001 to 13.002 hold
// counts above today's 9 there. Of 反力体設定: the first tensioning load Tt
// in percent (files of 1.00 to 6.03 hold values above today's 100 there);
// the two ground bearing capacities of a file in gravitational units (kept in
// tf/m², while the window has kN/m² boxes only); the cells of its grids
// (allowable stresses, GRASP stresses, back-fill rows) and its limit-state
// and back-fill boxes, which edit objects of their own, not the record; the
// members edited in the calculation windows of each kind.

#include "main/project/projectdata.h"

#include <QString>

#include <optional>

namespace tervan {

namespace prj {

// The main window's box of the required restraint force Pr (imNumAnchor).
inline constexpr double RequiredForceMinimum = 0;
inline constexpr double RequiredForceMaximum = 9999.9;
inline const QString RequiredForceFormat = QStringLiteral("###0.0");

// One value outside its box's range.
struct ValueOutOfRange {
    QString item;   // the box's caption, with the window it is in
    QString value;  // the value as the file holds it
    QString lowest; // the limits as the box shows them
    QString highest;
    // After the limits when the value lies within them but has more decimals
    // than the box keeps: "、小数点以下 1 桁まで", "、整数".
    QString decimals = {};
};

// The value outside [minimum, maximum] named as item, with the limits as
// format shows them; none when it fits. A value kept as a Single fits on a
// limit to a Single's precision; a Double or an Integer is held exactly.
std::optional<ValueOutOfRange> OutsideRange(const QString& item, double value, double minimum, double maximum,
                                            const QString& format, bool keptAsSingle = true);

// The value named as item when it has more decimals than format keeps (it
// would show rounded, and be used as shown once saved again); none when it
// has no more. A value kept as a Single is taken to its precision.
std::optional<ValueOutOfRange> OutsideDecimals(const QString& item, double value, double minimum, double maximum,
                                               const QString& format);

// The first value of p that its box, or the cell of its grid
// (gridranges.h), would not accept; none when all fit. Without
// holdDecimals, a value with more decimals than its box keeps passes: files
// of older versions were written by windows whose decimals are not known.
std::optional<ValueOutOfRange> FindValueOutOfRange(const ProjectData& p, bool holdDecimals = true);

// "「item」の値 value が、入力できる範囲（lowest～highest）を外れているため、
// 読み込めませんでした。", the decimals the box keeps after the limits where
// that is what the value is refused for.
QString ValueOutOfRangeText(const ValueOutOfRange& v);

} // namespace prj

} // namespace tervan

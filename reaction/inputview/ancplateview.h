#pragma once
// What the anchor-plate control shows after a check: the plate check runs on
// the record, then this view says, per method, which number boxes take which
// value (or are emptied, or keep what they showed), the texts, colours and
// visibility of the labels and notes, and the plate picture. The control only
// paints the view.

#include "reaction/record/haninf.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace kovo {

namespace inputview {

// Verdict colours as the forms give them (0xBBGGRR).
inline constexpr uint32_t VerdictBlue = 0xFF0000;
inline constexpr uint32_t VerdictRed = 0x0000FF;
inline constexpr uint32_t Black = 0x000000;

struct LabelShow {
    QString text;
    std::optional<uint32_t> color;  // none: the label keeps its colour
    std::optional<bool> visible;    // none: the label keeps its visibility
};

struct AncPlateView {
    int16_t method = -1;  // the method frame shown (PPlate); -1: none
    int picture = 0;      // plate picture 1..6; 0: the SSL frame's fixed picture
    // Number boxes by object name: a value is written (clamped and formatted by
    // the box), none empties the box; a box not named keeps its display.
    std::map<QString, std::optional<double>> boxes;
    std::map<QString, LabelShow> labels;

    bool writes(const QString& box) const { return boxes.count(box) != 0; }
};

// Runs the plate check of the record's method and tells what the method's
// frame shows.
AncPlateView RefreshAncPlate(typHanInf& rec);
// The view of the record's current results, without checking again.
AncPlateView AncPlateViewOf(const typHanInf& rec);

// The long- and short-term allowable bending stress of the plate steel (row 1
// of the SS400 table, SI columns), formatted "0.0".
std::pair<QString, QString> PlateSigmasaTexts();

} // namespace inputview

} // namespace kovo

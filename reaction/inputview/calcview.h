#pragma once
// The rules behind the calculation dialogs of the slope frames, blocks and
// continuous slab: which dialog serves a kind and how it differs from the
// frame dialog, the frame length of a shape-grid column, the ground-support
// line, which section-grid column stands for both beams, the beam widths the
// bearing check takes, the one section of the block and slab used in both
// directions, and the punching verdict. The dialogs only show what these give.

#include "reaction/inputview/ancplateview.h"
#include "reaction/record/haninf.h"

#include <QString>

#include <cstdint>

namespace kovo {

namespace inputview {

// The dialogs: frmCalc1 (kinds 0 and 1), frmCalc2 (2), frmCalc3 (3), frmCalc4 (4).
enum class CalcDialog { Frame, FlatBlock, CrossBlock, Slab };

// What sets a dialog apart from the frame dialog.
struct CalcTraits {
    CalcDialog dialog = CalcDialog::Frame;
    QString shapeCaption;          // caption of the shape frame
    bool spanRowsByModel = true;   // rows 1-2 (ln, l) shown for Kouzou 0; else always hidden
    bool modelPicture = true;      // picture by Kouzou; else one fixed sketch
    bool oneSection = false;       // one section for both directions (Type_Danmen 0, column 2 hidden)
    bool virtualWidth = false;     // row 1 is the computed virtual beam width; frmH4 and the punching tab
    bool limitStateLock = false;   // WakuCalcType 0 forces single bars and the same section
    int16_t resultFlag = 0;        // flag handed to the result form
};
const CalcTraits& TraitsOf(CalcDialog dialog);

// Frame length L of one shape-grid column: ln x l + la + lb where the span
// rows count (frame and slab dialogs under Kouzou 0), else la + lb.
float FrameLength(CalcDialog dialog, int16_t kouzou, float ln, float l, float la, float lb);
// Recomputes WakuKeijou(dir, 5) from the other four values of the direction.
void UpdateFrameLength(typHanInf& rec, CalcDialog dialog, int dir);

// The ground-support line and its verdict.
struct JibanLine {
    QString text;
    LabelShow verdict; // empty text when there is nothing to judge
};
JibanLine JibanshijiOf(const typHanInf& rec);

// The section-grid column hidden by the column rule (0: none): with one
// section for both directions, column 1 when only the horizontal beams are
// calculated under Kouzou 0, otherwise column 2.
int HiddenSectionColumn(const typHanInf& rec);

// Beam widths for the bearing check: Shiatsu(4) from the visible direction
// (frame and cross-block dialogs) or direction 1 (block and slab), Shiatsu(5)
// from direction 2.
void SetShiatsuHaba(CalcDialog dialog, typHanInf& rec);

// The flat block and the slab calculate their one section in both directions.
void MirrorDirection1(typHanInf& rec);

// "OK" in blue when tau_p <= tau_pa (within 1E-6), "OUT" in red; empty while
// either value is 0.
LabelShow PunchingVerdict(const typHanInf& rec);

// The design anchor force typed (none: the box was emptied) into Td and Td':
// an empty box gives 0 for both; Td' is the corrected force when Hosei is 1,
// else Td. The text for the Td' value label ("0.0" when Hosei is not 0).
QString ApplySekkeiAnchor(typHanInf& rec, std::optional<double> value);

} // namespace inputview

} // namespace kovo

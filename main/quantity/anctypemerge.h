#pragma once
// Merging anchor types of one anchor length into one: the summed count, the
// thickness and the five soil-class lengths as averages weighted by the
// counts, rounded to 0.1 m, and the largest length closed so that the merged
// row keeps the common anchor length. The merged row takes the place of the
// topmost selected row. The user confirms through a callback (the merge
// dialog); the grid changes only after that.
//
// A summed count beyond 32767 and a summed count of 0 end the merge without a
// message and without a change (as they always have).

#include "main/quantity/anctypegrid.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tervan::quantity {

inline const QString MsgMergeSelectRange = QStringLiteral("統合するアンカー長の範囲選択をして下さい。");
inline const QString MsgMergeNoCount =
    QStringLiteral("選択している範囲に、アンカー本数が未入力のものが含まれています。\rもう一度確認して下さい。");
inline const QString MsgMergeNoThickness =
    QStringLiteral("選択している範囲に、反力体等の厚さが未入力のものが含まれています。\rもう一度確認して下さい。");
inline const QString MsgMergeOtherLength =
    QStringLiteral("選択している範囲に、異なった長さのアンカー長が含まれています。\rもう一度確認して下さい。");

using AncItems = std::vector<std::shared_ptr<CDataAncTyouItem>>;

// The confirmation (the merge dialog): the reference anchor length, the
// tendon length text, the selected rows and the merged row; true for "統合".
using MergeConfirm = std::function<bool(double referenceLength, const QString& tendonText,
                                        const CDataAncTyouList& selected, const CDataAncTyouList& merged)>;

enum class MergeOutcome {
    NoReference,   // the active row has no anchor length: silent
    SingleRow,     // one row selected: MsgMergeSelectRange
    Refused,       // a selected row fails a check: its message
    Failed,        // summed count 0 or beyond 32767: silent
    NothingMerged, // one row or none combined: silent
    Cancelled,     // the confirmation said no
    Merged,
};

struct MergeResult {
    MergeOutcome outcome = MergeOutcome::NoReference;
    QString message; // the message shown, if any
};

// The merged row of items that all have the reference length (no checks
// here): nullptr when the summed count is 0 or leaves the 16-bit range, or
// when fewer than two items are given.
std::shared_ptr<CDataAncTyouItem> MergeItems(const AncItems& items, double referenceLength);

// The command "統合" / "アンカー長を統合" on the grid's active row and
// selected block.
MergeResult MergeAnchorTypes(AncTypeGrid& grid, const MergeConfirm& confirm);

// The merge dialog's grids: twelve columns, three heading rows (hidden in
// the one-row grid of the merged row), the rows filled from items with the
// tendon length text in column 3 and the anchor and drilling lengths
// computed. headings: write the heading texts and joins (the selected rows'
// grid).
void FillMergeSheet(grid::SheetModel& sheet, const CDataAncTyouList& items, const QString& tendonText,
                    bool headings);

} // namespace tervan::quantity

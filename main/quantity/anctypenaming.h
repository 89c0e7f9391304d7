#pragma once
// Naming every anchor type after its length in one step: length + "m" + a
// suffix, the length read from the tendon length (basis 1) or the anchor
// length (basis 0) of each row. A row without that length keeps its name.

#include "main/quantity/anctypegrid.h"
#include "main/quantity/suuryoujyouken.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tervan::quantity {

// The caption of the basis label of the naming dialog: "アンカー長" for 0,
// "全長(テンドン長)" otherwise.
QString AncNameBasisLabel(int16_t basis);

// length in format + "m" + suffix, cut to the name column's 30 characters.
QString GeneratedAncName(double length, const QString& format, const QString& suffix);

// Names the rows of the grid (the form's allowance box text decides the
// format of tendon lengths). Returns the number of rows named.
int SetAncNames(AncTypeGrid& grid, int16_t basis, const QString& suffix, const QString& yotyouText);

// The naming dialog: shown with the basis and suffix, writes back what the
// user left in it and returns -1 for "一括入力", 0 otherwise.
using AncNameDialog = std::function<int16_t(int16_t& basis, QString& suffix)>;

// "呼び名一括入力": the dialog with the conditions' InputType and
// InputAddString; on -1 both take the dialog's values, headerTypeChoice takes
// the basis and the rows are named. Returns true when the rows were named.
bool CmbSetAncName(AncTypeGrid& grid, CDataSuuryouJyouken& edit, int16_t& headerTypeChoice,
                   const QString& yotyouText, const AncNameDialog& dialog);

} // namespace tervan::quantity

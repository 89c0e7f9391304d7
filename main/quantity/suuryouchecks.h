#pragma once
// The input checks before the quantity sheets are built: the chosen cost
// files are present, then every value the sheets need for the chosen anchor
// method, the plug length against the values its method allows, and the
// anchor-type rows in grid order. The first refusal shows one information box
// and ends the check; nothing is changed either way.

#include "main/quantity/suuryousnapshot.h"

#include "cost/records/condrecords.h"

#include <QString>

namespace qost {
class clsFrmSet;
}

namespace tervan::quantity {

inline const QString MsgCostFilesMissing =
    QStringLiteral("TERVANでは単価ファイルの情報をもとに、数量計算書を作成しています。\r"
                   "現在、単価ファイル、歩掛ファイルが設定されていません。\r"
                   "TOP画面に戻り、[概算工事費設定]で設定して下さい。");
inline const QString MsgFreeLengthNegative = QStringLiteral("アンカー長情報の自由長がマイナスの値になっています。");

// Hands the program's cost choices to the cost library's conditions object and
// asks whether both chosen files (unit prices, labour rates) are present.
bool CostFilesPresent(qost::clsFrmSet& frmSet, const qost::typCOND_CHOICE& choice);

// The checks on the window's values; costFilesPresent is the answer of
// CostFilesPresent. True when every check passes.
bool CheckSuuryouData(const SuuryouSnapshot& s, bool costFilesPresent);
// The same, asking the cost library first.
bool CheckSuuryouData(const SuuryouSnapshot& s, qost::clsFrmSet& frmSet, const qost::typCOND_CHOICE& choice);

} // namespace tervan::quantity

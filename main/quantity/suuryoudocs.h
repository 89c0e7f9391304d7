#pragma once
// The four quantity documents of one build: the summary sheet, one
// calculation sheet per anchor type (quantities of one anchor), the reference
// tally, and one sheet per anchor type headed by its anchor and tendon length
// (quantities of all anchors of the type; the columns of the quantity list).
// Sheets and lines are the cost library's quantity-list classes.
//
// The program keeps the documents of the last build in one place
// (suuryouDocs()): the result window, its workbook and the quantity reports
// read them there. The list by tendon length outlives the result window; the
// other three are let go when it closes.

#include "cost/engine/suuryou.h"

#include <memory>

namespace tervan::quantity {

using qost::clsSuuryouCollect;
using qost::clsSuuryouItem;
using qost::clsSuuryouList;

// Quantity texts and markers of the sheets.
inline const QString kNoQuantity = QStringLiteral("－"); // U+FF0D
inline constexpr float kLineUnset = -9E10f;  // a blank or quantity-less line; also "no value" from the cost library
inline constexpr float kLineNotUsed = -1.0f; // a cost-library line that does not apply
inline constexpr float kOwnNoValue = -1E+38f; // a builder line without a value

struct SuuryouDocs {
    std::shared_ptr<clsSuuryouCollect> SuuryouSoukatu;     // "アンカー工 総括表"
    std::shared_ptr<clsSuuryouList> SuuryouAncTyouList;    // one sheet per type, per anchor
    std::shared_ptr<clsSuuryouCollect> SuuryouSyuukei;     // "アンカー設置 集計表(参考)"
    std::shared_ptr<clsSuuryouList> SuuryouTendonTyouList; // one sheet per type, all its anchors
};

// The documents of the program's last build.
SuuryouDocs& suuryouDocs();
// Forgets every document (tests).
void resetSuuryouDocs();

} // namespace tervan::quantity

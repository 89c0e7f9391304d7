#pragma once
// The "詳細設定" button of a tendon-list row: which detail dialog the row's
// method opens, how the confirmed values are stored into the anchor design
// record (and, for the methods whose values are kept per standard, into the
// tendon-master cache), and the row's status cell afterwards. A dialog closed
// by キャンセル changes nothing.

#include "anchor/entry/ancinf.h"

#include <QString>

#include <cstdint>

namespace grid {
class SheetModel;
}

namespace lumo::basAnchor {

// The detail dialog of a tendon by its material and method code.
enum class DetailDialog {
    None,   // the tendon has no detail settings
    SSLCE,  // material 1 method 7, grout stress (dialog kind 1)
    QSA,    // material 1 method 20, grout stress (dialog kind 0)
    OPC,    // material 1 method 11, record-wide N-value class
    SSLM,   // material 1 method 15 (kind 0)
    SSLP,   // material 1 method 16 (kind 1)
    RSI,    // material 1 method 17
    KUSABI, // material 1 method 19
    SEEE,   // material 2, standards 2 and 3: record-wide anchorage body type
};
DetailDialog DetailDialogFor(const typTENINF& tendon);

// What the button did to the row.
struct TendonDetailOutcome {
    DetailDialog dialog = DetailDialog::None;
    bool stored = false;        // the dialog was confirmed and its values stored
    bool statusChanged = false; // the status cell takes the texts below
    QString statusText;         // "済" or "未設定"
    uint32_t statusColor = 0;   // back colour, 0xRRGGBB
};

// Opens the detail dialog of list row `row` (1-based: tendon entry row - 1 of
// rec) through the installed detail dialogs and stores what a confirmed
// dialog returns. unit is the unit switch (0 gravitational, 1 SI): it chooses
// the skin friction the RSI and KUSABI dialogs show. The library's mode word
// becomes 1 first, so reference tables opened from a dialog hand a value back.
// The OPC and SEEE options are one value of the whole record: confirming them
// on one row changes them for every row of that method, and those rows stay
// "済".
TendonDetailOutcome OpenTendonDetail(typANCINF& rec, int row, int unit);

// The click on the detail cell of the setting form's tendon list: opens the
// row's dialog and writes a changed status into column 5 of the row.
TendonDetailOutcome TendonDetailClick(grid::SheetModel& sheet, typANCINF& rec, int row, int unit);

} // namespace lumo::basAnchor

#pragma once
// The SEEE option of the anchor record for the F-TA and F-UA types: standard
// or long anchorage body, one value for every such tendon of the record.

#include "anchor/forms/dlgsetoption.h"

namespace lumo {

// "詳細設定-（SEEEアンカーF-TA型、F-UA型）": 0 standard type, 1 long type.
class DlgSetSEEE {
public:
    static DlgSetOption* create(QWidget* owner);
    // -1 (True) with the chosen type in bindType when closed by OK.
    static int16_t ShowForm(QWidget* owner, int16_t& bindType);
};

} // namespace lumo

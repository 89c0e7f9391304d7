#pragma once
// The OPC option of the anchor record: the load-body length class by the N
// value of the ground, one value for every OPC tendon of the record.

#include "anchor/forms/dlgsetoption.h"

namespace lumo {

// "詳細設定-（OPCアンカー）": 0 N値35～50, 1 N値50以上.
class DlgSetOPC {
public:
    static DlgSetOption* create(QWidget* owner);
    // -1 (True) with the chosen class in nType when closed by OK.
    static int16_t ShowForm(QWidget* owner, int16_t& nType);
};

} // namespace lumo

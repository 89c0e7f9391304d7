#pragma once
// Which bond-stress reference table the "..." button of a tendon-list row
// opens: the association or method number whose page the bond stress table
// dialog shows first, chosen by the row's tendon.

#include "anchor/entry/ancinf.h"

#include <cstdint>

namespace lumo::basAnchor {

// The association or method number of the tendon's table: 4 SSL-CE, 5 OPC,
// 6 SHS, 9 RSI, 10 KP, 3 QSA, 1 the SEEE strands, otherwise the design
// standard's table: 0 (地盤工学会) for assType 0, 2 (日本建築学会) for 1.
// -1 for the methods that have no table (material 1, methods 6, 9 and 19).
int16_t BondReferenceTable(const typTENINF& tendon, uint8_t assType);

} // namespace lumo::basAnchor

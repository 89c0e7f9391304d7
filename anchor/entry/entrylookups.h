#pragma once
// Lookups the entry class answers from the library state and the catalogues:
// the limits record, the standard title of a calculation record, and the
// names and anchorage data of a standard.

#include "anchor/criteria/anclimit.h"

#include <QString>

#include <cstdint>

namespace lumo::basAnchor {

// The limits of the criteria files (inclination rows with their references,
// the Pr replacement switch, body and free length limits) and the constant
// KUSABI body length limits 1.0 to 3.0 m. The caller gets a copy.
AncLimit AncLimitGet();

// MT_STATITL of the standard of calculation record cnt (0-based) in the
// calculation's tendon-master cache. Before the calculation arrays exist the
// subscript error is raised.
QString Anc_Syubetu(int16_t cnt);

// From the tendon master row (code, meCode): the method name, the standard
// name and the plate number of standard staCode (0-6); then the plate name of
// that number from the name database. A missing row leaves its outputs
// unchanged. Always true.
bool GET_DBName(int16_t code, int16_t meCode, int16_t staCode, QString& strPlateNo1, QString& strAnc,
                QString& strKikaku);

// The same pattern with the nut: method and standard names, nut name, the
// anchorage type MT_TEITYAKUGU of the standard and the processing value
// MT_KAKOUKOU of the row. Always true.
bool GET_TeityakuguInfo(int16_t code, int16_t meCode, int16_t staCode, QString& strAnc, QString& strKikaku,
                        int16_t& teityakuIndex, QString& strNutNo1, int16_t& kakouIndex);

} // namespace lumo::basAnchor

#pragma once
// The single-anchor lookup: a tendon described only by texts and values (from
// the DDE server or a 3D slope-stability file) is found in the catalogues,
// and its quantity and cost conditions are filled from what was found.

#include "anchor/entry/typanc.h"

#include <QString>

#include <cstdint>

namespace lumo::basAnchorLookup {

// Finds the tendon-master cache row of ancDDE.strKozai (zaiID), the standard
// (syubetuID, 0-6) and the position of the TENDON row with the call name
// strKikakuYobina within that standard (kikakuYobinaID). -1 in an output means
// not found. Keeps the TENDON row and the master row found for
// GetUniqueAnchorGaisan.
void GetAnchorKozaiID(const AnchorDataForDDE& ancDDE, int16_t& zaiID, int16_t& syubetuID,
                      int16_t& kikakuYobinaID);

// Searches the TENDON rows of standard `standard` of cache row `row` for the
// call name (trimmed TD_NAME); the first in key order sets position (0-based)
// and becomes the kept TENDON row. Position unchanged when none matches or the
// database cannot be read.
void FindKikakuYobina(const QString& name, int16_t row, int16_t standard, int16_t& position);

// Fills localTypAnc from the rows kept by GetAnchorKozaiID and from ancDDE.
// Fields the lookup does not write keep their values. A standard outside 0-6,
// a drilling type that is not a number 0-4, a plate number outside 0-9 or a
// class outside 0-1 raise the VB conversion or subscript error, and then
// localTypAnc is left as it was.
void GetUniqueAnchorGaisan(int16_t zaiID, int16_t syubetuID, int16_t kikakuYobinaID,
                           const AnchorDataForDDE& ancDDE, typ_Anc& localTypAnc);

} // namespace lumo::basAnchorLookup

/*
 * Picks the bond table by testing material 2 first, then the method within material 1; whatever is
 * left falls through to the design standard's table, 0 or 2.
 */
#include "anchor/entry/bondreference.h"

namespace lumo::basAnchor {

int16_t BondReferenceTable(const typTENINF& tendon, uint8_t assType)
{
    if (tendon.intCode == 2)
        return 1;
    if (tendon.intCode == 1) {
        switch (tendon.intMeCode) {
        case 7: return 4;
        case 11: return 5;
        case 2: return 6;
        case 6:
        case 9:
        case 19: return -1;
        case 17: return 9;
        case 18: return 10;
        case 20: return 3;
        default: break;
        }
    }
    return assType == 0 ? 0 : 2;
}

} // namespace lumo::basAnchor

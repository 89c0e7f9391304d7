#include "main/quantity/suuryousnapshot.h"

namespace tervan::quantity {

bool IsPlateEnabled(const SuuryouSnapshot& s)
{
    // The PC frame and the super-metal frame carry the head themselves.
    return !(s.IsKTBFrame && (s.CmbHanryokuType == 0 || s.CmbHanryokuType == 1));
}

} // namespace tervan::quantity

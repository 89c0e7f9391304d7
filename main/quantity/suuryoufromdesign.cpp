#include "main/quantity/suuryoufromdesign.h"

namespace tervan::quantity {

void SetSuuryouJyoukenFromAnc(CDataSuuryouJyouken&, const lumo::typ_Anc&, int16_t, const qost::AncRows&,
                              const SoilClassTable&, const FromDesignSources&)
{
}

void SetSuuryouJyoukenFromAnc(prj::ProjectData&, const lumo::typ_Anc&, int16_t)
{
}

} // namespace tervan::quantity

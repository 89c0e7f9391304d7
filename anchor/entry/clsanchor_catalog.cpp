// The members of clsAnchor that open the catalogue editors. The material is
// kept as a position among the material rows of the tendon master; the
// dialogs read it from the library state.

#include "anchor/entry/clsanchor.h"

#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/catalogforms.h"

namespace lumo {

void clsAnchor::mnuSKikaku(int16_t Index)
{
    registrationState().intCurZairyou = Index;
    catalogForms().ShowTendonRegistration();
}

void clsAnchor::mnuSSaku(int16_t Index)
{
    registrationState().intCurZairyou = Index;
    catalogForms().ShowDrillRegistration();
}

} // namespace lumo

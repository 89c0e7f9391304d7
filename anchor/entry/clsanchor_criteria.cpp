// The members of clsAnchor that open the criteria and limit dialogs, through
// the library's CriteriaForms, which the forms install.

#include "anchor/entry/clsanchor.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/criteriaforms.h"

namespace lumo {

void clsAnchor::mnuSKyo(int16_t index)
{
    state().pintCallMode = 0;
    if (index >= 0 && index <= 4)
        criteriaForms().ShowCriteria(index);
}

void clsAnchor::mnuSMax(int16_t index)
{
    if (index >= 0 && index <= 3)
        criteriaForms().ShowLimit(index);
}

} // namespace lumo

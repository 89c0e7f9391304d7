#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::MakeItemTable()
{
}

void clsDevoFrame::SetRoumuUse(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t)
{
}

void clsDevoFrame::SetKikaiTable()
{
}

} // namespace qost

#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::MakeGeneLines()
{
}

void clsDevoFrame::MakeGeneLinesKei()
{
}

uint8_t clsDevoFrame::GetInputItemNo(uint8_t)
{
    return 0;
}

} // namespace qost

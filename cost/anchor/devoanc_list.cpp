#include "cost/anchor/devoanc.h"

namespace qost {

void clsDevoAnc::MakeListAncSuuryou(AncRows&, clsSuuryouList&)
{
}

} // namespace qost

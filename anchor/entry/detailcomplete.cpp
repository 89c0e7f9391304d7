#include "anchor/entry/detailcomplete.h"

#include "common/vb/vbnum.h"

namespace lumo::basAnchor {

namespace {
bool complete(int16_t methodCode, const TypDetailItemInf& d)
{
    switch (methodCode) {
    case 7:
    case 20:
        return d.sngSigmaca != 0.0f;
    case 15:
    case 16:
        return !((d.IntGenbaHikinuki == 1 && d.sngMaxKajyuu == 0.0f) || d.sngqu == 0.0f
                 || d.sngPoason == 0.0f || d.sngFai == 0.0f);
    case 17:
        return d.RSI_TauR != 0.0f && d.RSI_TauTa != 0.0f;
    case 19:
        return !(d.KUSABI_k_type == 1 && d.KUSABI_k == vb::UnsetSingle);
    default:
        return true;
    }
}
} // namespace

int16_t IsDetailComplete(int16_t flag, int16_t methodCode, const TypDetailItemInf& detail)
{
    if (flag != 1)
        return -1;
    return complete(methodCode, detail) ? -1 : 0;
}

} // namespace lumo::basAnchor

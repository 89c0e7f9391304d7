#include "anchor/calc/detailrules.h"

#include "anchor/calc/calcround.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace lumo::basCal {

float KusabiQu(float tau)
{
    return R(tau * 10, 1);
}

float KusabiK(uint8_t kType, float k, float qu)
{
    if (kType != 0)
        return k;
    if (!(qu > 0))
        return 0; // no logarithm of 0
    return R(253.95 * std::log(qu) + 508.38, 2);
}

float KusabiKs(float kDash)
{
    if (kDash == vb::UnsetSingle)
        return 0;
    return R(kDash * 0.375, 1);
}

float KusabiFrictionStrength(uint8_t kType, float k, float tau)
{
    if (!(tau > 0))
        return 0;
    const float qu = KusabiQu(tau);
    const float kDash = KusabiK(kType, k, qu);
    if (kDash == vb::UnsetSingle || (kType == 0 && !(qu > 0)))
        return 0;
    const float t = KusabiKs(kDash);
    return R(t / 2 / std::pow(10.0, 2), 2);
}

float RsiIncreasedTau(float tau, float rate)
{
    return R(tau * rate, 2);
}

std::array<float, 2> SslPMSafetyFactors(int16_t kind, int16_t testMade, int16_t ultimate, int16_t soil)
{
    float failure;
    if (testMade == 1)
        failure = ultimate == 0 ? 2.5f : 1.5f;
    else
        failure = kind == 0 ? 1.5f : 2.5f;
    float blocking = 1.5f;
    if (kind != 0)
        blocking = soil == 0 ? 3.0f : 1.5f;
    return {failure, blocking};
}

float SslK0(float nu)
{
    if (nu == 1)
        return 0;
    return R(nu / (1 - nu), 3);
}

int16_t GetPlateKind(int16_t calType)
{
    switch (calType) {
    case 1:
    case 2:
    case 21:
        return 1;
    case 3:
    case 7:
        return 2;
    case 4:
    case 17:
    case 18:
    case 23:
        return 3;
    default:
        return 0;
    }
}

} // namespace lumo::basCal

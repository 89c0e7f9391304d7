/*
 * Turns a working record into the numbers the section design runs on, and tests whether a bar
 * arrangement fits its section. PrepareDanmenInput writes forces, sizes and allowable stresses
 * into the environment it is given, scaling the sizes by that environment's unit flag. CheckHaiti
 * works on its arguments alone, so its lengths must share one unit.
 */
#include "reaction/section/danmeninput.h"

namespace kovo {

namespace mSubHanryoku {

namespace {
// The stored millimetres in calculation units: unchanged in SI, cm otherwise.
float calcSize(float v, int16_t unitFlag)
{
    // With unitFlag 1 a stored 400 gives 400 / 10 * 10 = 400; with any other value it gives 40.
    const float F = unitFlag == 1 ? 10.0f : 1.0f;
    return v >= 0 ? v / 10.0f * F : 0.0f;
}
} // namespace

void PrepareDanmenInput(section::SectionEnv& env)
{
    const typHanInf& rec = env.rec;
    section::DanmenDesignInputs& in = env.vars.inputs;

    in.DesignM = {rec.Mmax[1], rec.Mmax[2]};
    in.DesignMmax = in.DesignM[0] > in.DesignM[1] ? in.DesignM[0] : in.DesignM[1];
    in.DesignS = {rec.Smax[1], rec.Smax[2]};
    in.DesignSmax = in.DesignS[0] > in.DesignS[1] ? in.DesignS[0] : in.DesignS[1];
    in.DesignAs1 = {rec.As1[1], rec.As1[2]};

    for (int k = 1; k <= 2; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        in.Design_b[i] = calcSize(rec.DanmenKeijou(k, 1), env.unitFlag);
        in.Design_h[i] = calcSize(rec.DanmenKeijou(k, 2), env.unitFlag);
        in.Design_d[i] = calcSize(rec.DanmenKeijou(k, 3), env.unitFlag);
        in.Design_d2[i] = calcSize(rec.DanmenKeijou(k, 4), env.unitFlag);
    }

    if (rec.Type_Danmen == 0) {
        // One section for both beams: the designed beam's sizes serve both.
        const std::size_t from = rec.Buntan == 2 ? 1 : 0;
        // Buntan 2 copies element 1 over element 0; any other value copies 0 over 1.
        const std::size_t to = 1 - from;
        in.Design_b[to] = in.Design_b[from];
        in.Design_h[to] = in.Design_h[from];
        in.Design_d[to] = in.Design_d[from];
        in.Design_d2[to] = in.Design_d2[from];
    }

    in.Sigmaca = rec.Kyoyou[2];
    in.Tauca = rec.Kyoyou[3];
    in.Tauoa = rec.Kyoyou[5];
    in.Sigmasa = rec.Kyoyou[6];
}

} // namespace mSubHanryoku

namespace basCalc {

bool CheckHaiti(float c, float phis, float d, float phi, float h, float b, float W,
                int16_t Type_Han, int16_t n, float a, float D)
{
    // Every sum is taken to single precision before it is compared.
    bool widthOk;
    if (Type_Han == 2 || Type_Han == 4) {
        // Two groups of n / 2 bars have n - 2 gaps between them: a 30, phi 20, n 4, D 100 and phis
        // 10 give 50 * 2 + 40 + 100 + 20 = 260, and b = 260 still fits.
        const float used = static_cast<float>((a + phi) * static_cast<float>(n - 2) + 2 * phi + D
                                              + 2 * phis);
        widthOk = static_cast<float>(b - used) >= 0;
    } else {
        widthOk = static_cast<float>(2 * (c + phis) + W) <= b;
    }
    const bool depthOk = static_cast<float>(d + phi / 2 + phis + c) <= h;
    return widthOk && depthOk;
}

} // namespace basCalc

} // namespace kovo

// Part quantities per anchor of the products priced part by part: one rule
// per product code, and the rules of anchor numbers 17 and 18. A quantity of
// -1 means the part is not used for the row, -9E10 that it cannot be given.
//
// Arithmetic of the rules: a ratio is formed only when both values are
// defined and the divisor is not 0; a sum, difference or product only when
// every value in it is defined; an unentered strand count (-1) counts as
// undefined wherever a rule computes with it. Otherwise the part is -9E10.

#include "cost/anchor/devoanc.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

#include "common/vb/vbformat.h"

#include <cmath>
#include <functional>

namespace qost {

namespace {

// A large negative number, not a NaN: plain arithmetic on it gives values that pass for results.
// Doubling it gives -1.8E11, which a comparison with U would not catch, so the rules go through
// the helpers below.
constexpr float U = kSglUnset;

bool undef(float v)
{
    return v == kSglUnset;
}

float add(float a, float b)
{
    return (undef(a) || undef(b)) ? U : a + b;
}

float sub(float a, float b)
{
    return (undef(a) || undef(b)) ? U : a - b;
}

float mul(float a, float b)
{
    return (undef(a) || undef(b)) ? U : a * b;
}

float ratio(float x, float d)
{
    return (undef(x) || undef(d) || d == 0.0f) ? U : x / d;
}

// The whole number at or below.
float down(float v)
{
    return undef(v) ? U : std::floor(v);
}

// The whole number at or above.
float up(float v)
{
    return undef(v) ? U : static_cast<float>(basMath::RoundUpDigits(v, 1));
}

float halfUp(float v)
{
    // Has no test for U of its own; how an undefined value comes out rests on RoundAtUnit. Rules
    // 13, 16, 21 and 30 depend on it.
    return basMath::RoundAtUnit(v, 1.0f);
}

// The whole number of the number format "0" (or "#0"), halves away from zero.
float fmt(float v, const QString& pattern = QStringLiteral("0"))
{
    return undef(v) ? U : vb::RoundByFormat(v, pattern);
}

// down() kept as a 16-bit whole number; beyond that range nothing is defined.
float intL(float v)
{
    const float f = down(v);
    return (undef(f) || f < -32768.0f || f > 32767.0f) ? U : f;
}

// The row values the rules read.
struct PartRow {
    // A reference, so a PartRow must not outlive the row it was built from; it is made afresh for
    // each part asked.
    const typCOND_ANC& r;
    float tl;          // tendon length
    float al;          // anchor length
    int commRow;       // common material-information row, 0 none
    int stddRow;       // per-standard material-information row, 0 none
    bool factory;      // factory assembly
    // Held as a callback so that the text is built just for the parts that show it.
    std::function<QString()> plate;

    static bool exists(int row)
    {
        return row > 0 && static_cast<std::size_t>(row) < state().priceInfo.ZaiInfo.size();
    }
    static float value(int row, int k)
    {
        // Row 0 stands for none and columns run from 1 to 20; all else gives U, which the helpers
        // carry on to the result.
        if (!exists(row) || k < 1 || k > 20)
            return U;
        return state().priceInfo.ZaiInfo[static_cast<std::size_t>(row)].Value[static_cast<std::size_t>(k)];
    }
    float C(int k) const { return value(commRow, k); }
    float S(int k) const { return value(stddRow, k); }
    // Tells a missing row from a row whose column is undefined; rules 22 and 23 treat the two
    // differently.
    bool hasComm() const { return exists(commRow); }
    bool hasStdd() const { return exists(stddRow); }
    bool standard() const { return r.TeityakuMethod == 0; }
    QString typeName() const
    {
        return standard() ? QStringLiteral("標準タイプ") : QStringLiteral("荷重調整タイプ");
    }
    // The strand count; -9E10 when not entered.
    float strands() const { return r.intStrandNum < 0 ? U : static_cast<float>(r.intStrandNum); }
    // The length with factory assembly, otherwise not used.
    float fa(float length) const { return factory ? length : -1.0f; }
    // 1 for the standard type (with its remark), -1 for the other.
    float std1(QString& bikou) const
    {
        if (!standard())
            return -1.0f;
        // Written after the test, so a part that is not used gets no remark.
        bikou = typeName();
        return 1.0f;
    }
    float load1(QString& bikou) const
    {
        if (standard())
            return -1.0f;
        bikou = typeName();
        return 1.0f;
    }
    // S(a) for the standard type, S(b) for the load-adjusting type; the type
    // remark only when the per-standard row exists.
    float byType(int a, int b, QString& bikou) const
    {
        // Tests the row, not the value: the remark is set even if the chosen column is undefined.
        if (hasStdd())
            bikou = typeName();
        return S(standard() ? a : b);
    }
};

float rule1(const PartRow& w, int part, QString& kikaku, QString&)
{
    const float fix = w.r.sglFixL;
    const float free = w.r.sglFreeL;
    switch (part) {
    case 0: return w.tl;
    case 1: case 3: case 4: return 1.0f;
    case 2: kikaku = w.plate(); return 1.0f;
    case 5: return fmt(ratio(fix, w.C(2)));
    // Rounding comes first and doubling after, which keeps this count at twice part 5: 5.0 over
    // 2.0 is 2.5, giving 3 and 6, whereas doubling first would give 5.
    case 6: return mul(2.0f, fmt(ratio(fix, w.C(2))));
    case 7: return free;
    case 8: return mul(free, w.S(1));
    case 9: return w.fa(w.tl);
    default: return U;
    }
}

float rule2(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    const float fix = w.r.sglFixL;
    const float free = w.r.sglFreeL;
    switch (part) {
    case 0: return add(w.tl, 0.2f);
    case 1: case 4: case 9: case 10: return 1.0f;
    case 5: kikaku = w.plate(); return 1.0f;
    case 2: return w.std1(bikou);
    case 3: return w.load1(bikou);
    case 6: return mul(add(w.S(5), w.S(4)), 0.6f);
    case 7: return add(free, w.r.sglRestL);
    case 8: return add(fix, 0.4f);
    case 11: return fmt(mul(fix, w.strands()));
    case 12: return fmt(fix);
    // Counts half-metre steps of the free length, then takes 0.7 for each: 6.2 gives 12.4, rounded
    // to 12, and so 8.4.
    case 13: return mul(fmt(ratio(free, 0.5f)), 0.7f);
    case 14: case 15: case 16: return w.S(part - 13);
    case 17: return w.fa(w.al);
    default: return U;
    }
}

float rule3(const PartRow& w, int part)
{
    const float fix = w.r.sglFixL;
    const float free = w.r.sglFreeL;
    switch (part) {
    case 0: return w.tl;
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 12: case 13: return 1.0f;
    case 6: return w.al;
    // The ratios of this rule are left unrounded: 4.0 over 1.5 plus 2 is 4.667, not a whole count.
    case 9: return add(ratio(fix, w.C(2)), 2.0f);
    case 10: return mul(ratio(fix, w.C(3)), 2.0f);
    case 11: return mul(w.tl, 2.0f);
    case 14: return mul(ratio(free, w.C(4)), w.S(1));
    case 15: return ratio(w.S(2), w.C(5));
    case 16: return w.S(3);
    case 17: return mul(w.S(4), free);
    case 18: return w.S(5);
    case 19: return add(ratio(fix, w.C(6)), 1.0f);
    case 20: return w.fa(w.tl);
    default: return U;
    }
}

float rule4(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    const float n = w.strands();
    const int16_t frame = w.r.intFrameNo;
    switch (part) {
    case 0: {
        // The fix length counts n / 2 + 1 times, the free length and the allowance n times. With 4
        // strands, free 10, allowance 1 and fix 4 the part is 40 + 4 + 3 x 4 = 56.
        const float half = undef(n) ? U : n / 2.0f + 1.0f;
        return add(add(mul(n, w.r.sglFreeL), mul(n, w.r.sglRestL)), mul(half, w.r.sglFixL));
    }
    case 1: case 2: return undef(n) ? U : n / 2.0f;
    case 3: case 7: return w.std1(bikou);
    case 4: case 8: return w.load1(bikou);
    case 5: case 12: return 1.0f;
    // With frame number 6 part 13 is used instead, with 13 part 14. The size text is written even
    // then, but -1 drops the cost line.
    case 6: kikaku = w.plate(); return (frame != 6 && frame != 13) ? 1.0f : -1.0f;
    case 9: return frame == 6 ? -1.0f : 1.0f;
    case 10: return w.byType(1, 2, bikou);
    case 11: return w.S(3);
    case 13: return frame == 6 ? 1.0f : -1.0f;
    case 14: return frame == 13 ? 1.0f : -1.0f;
    // intStdd2 equal to 1 moves factory assembly from this length to parts 16 to 19, which count
    // one piece by the band of the tendon length.
    case 15: return w.r.intStdd2 == 1 ? -1.0f : w.fa(w.tl);
    case 16: case 17: case 18: case 19: {
        if (!w.factory || w.r.intStdd2 != 1)
            return -1.0f;
        // Bands are 10 m wide, closed below and open above: 23.5 falls in part 18 (20 to 30),
        // exactly 10 in part 17. From 40 up, or with an undefined length, all four parts are -1.
        const float lo = 10.0f * static_cast<float>(part - 16);
        return (w.tl >= lo && w.tl < lo + 10.0f) ? 1.0f : -1.0f;
    }
    default: return U;
    }
}

float rule6(const PartRow& w, int part)
{
    const float fix = w.r.sglFixL;
    switch (part) {
    case 0: case 20: return w.tl;
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10: case 12: return 1.0f;
    case 9: return down(ratio(w.r.sglFreeL, w.C(2)));
    case 11: return down(ratio(fix, w.C(3)));
    case 13: return mul(2.0f, down(ratio(fix, w.C(3))));
    case 14: case 15: case 16: case 17: case 18: return w.S(part - 13);
    case 19: return w.r.sglFreeL;
    case 21: return w.fa(w.tl);
    default: return U;
    }
}

float rule7(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    // Parts 10 and 16 share this count; part 10 drops out when intStdd1 is 1, 2, 4 or 5, while
    // part 16 keeps it.
    const float freePieces = up(ratio(w.r.sglFreeL, w.C(2)));
    const int16_t k = w.r.intStdd1;
    switch (part) {
    case 0: return w.tl;
    case 1: case 2: case 5: case 6: case 7: case 8: case 9: case 11: case 13: return 1.0f;
    case 4: kikaku = w.plate(); return 1.0f;
    case 3: return w.load1(bikou);
    case 10: return (k == 1 || k == 2 || k == 4 || k == 5) ? -1.0f : freePieces;
    case 16: return freePieces;
    case 12: return up(ratio(w.r.sglFixL, w.C(3)));
    case 14: return w.strands();
    case 15: return add(mul(2.0f, up(ratio(w.r.sglFixL, w.C(3)))), 1.0f);
    case 17: case 18: return w.S(part - 16);
    case 19: return add(w.tl, 0.3f);
    case 20: return w.fa(w.al);
    default: return U;
    }
}

float rule8(const PartRow& w, int part, QString& kikaku)
{
    switch (part) {
    case 0: return w.tl;
    case 1: case 2: return 1.0f;
    case 3: kikaku = w.plate(); return 1.0f;
    case 4: return 2.0f;
    case 5: return w.r.sglFreeL;
    default: return U;
    }
}

// Free length plus allowance less the sheath length.
float sheathed(const PartRow& w)
{
    // Free 8, allowance 1 and sheath 2.5 give 6.5. A sheath of 9.3 gives -0.3, which
    // GetAncPartsSuuryou turns into 0.
    return sub(add(w.r.sglFreeL, w.r.sglRestL), w.r.sglMansL);
}

float rule9(const PartRow& w, int part, QString& kikaku)
{
    switch (part) {
    case 0: return w.tl;
    case 1: return sheathed(w);
    case 2: case 3: case 4: case 6: return 1.0f;
    case 5: kikaku = w.plate(); return 1.0f;
    case 7: return 2.0f;
    default: return U;
    }
}

float rule10(const PartRow& w, int part)
{
    switch (part) {
    case 0: return w.tl;
    case 1: case 2: return sheathed(w);
    case 3: case 4: case 5: case 6: case 7: case 8: return 1.0f;
    case 9: return 2.0f;
    default: return U;
    }
}

float rule11(const PartRow& w, int part)
{
    const int16_t k = w.r.intStdd1;
    const bool bound = w.r.TeiLBindType == 0;
    switch (part) {
    case 0: case 1: return w.tl;
    case 2: {
        // sglMansL counts twice: 2 x 1.5 + 4 + 0.5 = 7.5 from a tendon of 20 leaves 12.5. One
        // undefined length makes the part U.
        const float inner = add(add(mul(2.0f, w.r.sglMansL), w.r.sglTeiL), w.r.sglRingL);
        return sub(w.tl, inner);
    }
    case 3: case 4: case 5: case 8: case 9: case 11: return 1.0f;
    case 6: return bound ? 1.0f : -1.0f;
    case 7: return bound ? -1.0f : 1.0f;
    // Two pieces up to intStdd1 5, three for 6 to 9, four from 10; a number below 1 also lands on
    // two.
    case 10: return k <= 5 ? 2.0f : (k <= 9 ? 3.0f : 4.0f);
    case 12: return w.S(1);
    case 13: return add(w.tl, 1.0f);
    default: return U;
    }
}

float rule12(const PartRow& w, int part)
{
    const bool bound = w.r.TeiLBindType == 0;
    switch (part) {
    case 0: case 1: return w.tl;
    case 2: case 3: case 4: case 7: case 8: return 1.0f;
    case 5: return bound ? 1.0f : -1.0f;
    case 6: return bound ? -1.0f : 1.0f;
    case 9: return w.r.intStdd1 <= 5 ? 2.0f : 3.0f;
    case 10: return w.S(1);
    case 11: return add(w.tl, 1.0f);
    default: return U;
    }
}

float rule13(const PartRow& w, int part, QString& kikaku)
{
    switch (part) {
    case 0: return w.tl;
    // One less than the pieces needed: 20 over 3 rounds up to 7 and gives 6, and an exact 21 over
    // 3 also gives 6.
    case 1: return sub(up(ratio(w.tl, w.C(2))), 1.0f);
    case 2: case 3: return 1.0f;
    case 4: kikaku = w.plate(); return 1.0f;
    case 5: return w.r.intStdd1 == 4 ? 1.0f : -1.0f;
    case 6: return halfUp(ratio(w.r.sglFixL, w.C(3)));
    case 7: return w.r.sglFreeL;
    default: return U;
    }
}

// Product codes 14 and 15 differ only in the order of parts 5 and 6.
float rule14and15(const PartRow& w, int part, bool code15)
{
    switch (part) {
    case 0: return w.tl;
    case 1: return ratio(w.tl, w.C(2));
    case 2: case 3: case 4: return 1.0f;
    case 5: case 6:
        // The comparison swaps the pair: code 14 has the ratio of the fix length in part 5 and the
        // free length in part 6, code 15 the reverse.
        return ((part == 5) != code15) ? ratio(w.r.sglFixL, w.C(3)) : w.r.sglFreeL;
    default: return U;
    }
}

float rule16(const PartRow& w, int part, QString& kikaku)
{
    switch (part) {
    case 0: case 12: return w.tl;
    // Rounds up and takes one off, while part 18 doubles the plain ratio: with 20 over 3 they are
    // 6 and 13.333.
    case 1: return sub(up(ratio(w.tl, w.C(2))), 1.0f);
    case 2: case 3: case 6: case 7: case 8: case 13: case 19: return 1.0f;
    case 5: kikaku = w.plate(); return 1.0f;
    case 4: return halfUp(ratio(w.r.sglFixL, w.C(3)));
    case 9: return w.r.sglFreeL;
    case 10: return w.S(5);
    case 11: return mul(w.r.sglFreeL, w.S(6));
    case 14: return w.S(4);
    case 15: return w.S(3);
    case 16: return w.S(1);
    case 17: return w.S(2);
    case 18: return mul(ratio(w.tl, w.C(2)), 2.0f);
    default: return U;
    }
}

// Class of the anchor-body length: 2 up to 3.5 m, one more per 1.5 m, 7 above 9.5 m.
float fixClass19(float fix)
{
    if (undef(fix))
        return U;
    const float bounds[] = {3.5f, 5.0f, 6.5f, 8.0f, 9.5f};
    float c = 2.0f;
    for (float b : bounds) {
        // Each bound belongs to the lower class: 5.0 gives 3, 5.1 gives 4.
        if (fix <= b)
            return c;
        c += 1.0f;
    }
    return 7.0f;
}

float rule19(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    const int16_t frame = w.r.intFrameNo;
    switch (part) {
    case 0: return w.tl;
    case 1: case 6: case 13: return 1.0f;
    case 2: return fixClass19(w.r.sglFixL);
    case 3: return mul(2.0f, fixClass19(w.r.sglFixL));
    case 4: case 8: return w.std1(bikou);
    case 5: case 9: return w.load1(bikou);
    // Parts 7, 14 and 15 exclude each other by frame number: 6 takes part 14, 13 takes part 15,
    // other numbers take the plate of part 7.
    case 7: kikaku = w.plate(); return (frame != 6 && frame != 13) ? 1.0f : -1.0f;
    case 10: return frame == 6 ? -1.0f : 1.0f;
    case 11: return w.byType(1, 2, bikou);
    case 12: return w.S(3);
    case 14: return frame == 6 ? 1.0f : -1.0f;
    case 15: return frame == 13 ? 1.0f : -1.0f;
    case 16: return w.fa(w.tl);
    default: return U;
    }
}

// Strands of four lengths staggered by the anchor-body length over the
// number of the lengths in use (S3-S6 greater than 0).
float staggered20(const PartRow& w)
{
    const float fix = w.r.sglFixL;
    if (undef(w.tl) || undef(fix) || !w.hasStdd())
        return U;
    int n = 0;
    for (int k = 3; k <= 6; ++k)
        n += w.S(k) > 0.0f ? 1 : 0;
    // Without a length in use there is no stagger to form, and the division by n below would be by
    // zero.
    if (n == 0)
        return U;
    double sum = 0.0;
    // Each further length is shorter by fix / n. With S3 = S4 = 2, S5 = S6 = 0, tendon 20 and fix
    // 4, n is 2 and the sum is 2 x 20 + 2 x 18 = 76.
    for (int k = 1; k <= 4; ++k)
        sum += static_cast<double>(w.S(k + 2))
               * (static_cast<double>(w.tl) - static_cast<double>(k - 1) * fix / static_cast<double>(n));
    return static_cast<float>(sum);
}

float rule20(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    switch (part) {
    case 0: return staggered20(w);
    case 1: case 2: case 5: case 8: case 9: return 1.0f;
    case 3: case 10: return w.std1(bikou);
    case 6: kikaku = w.plate(); return w.std1(bikou);
    case 4: case 11: return w.load1(bikou);
    case 7: kikaku = w.plate(); return w.load1(bikou);
    case 12: return w.byType(1, 2, bikou);
    default: return U;
    }
}

float rule21(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    switch (part) {
    case 0: case 10: return w.tl;
    case 1: case 4: return w.std1(bikou);
    case 6: kikaku = w.plate(); return w.std1(bikou);
    case 2: case 5: return w.load1(bikou);
    case 7: kikaku = w.plate(); return w.load1(bikou);
    case 3: case 8: case 9: case 13: return 1.0f;
    case 11: return halfUp(ratio(w.r.sglFixL, w.C(2)));
    case 12: return mul(2.0f, halfUp(ratio(w.r.sglFixL, w.C(2))));
    case 14:
        // A zero factor is reported as U rather than as quantity 0. Otherwise whole steps are
        // multiplied: 10 over 3 gives 3, times 0.5 gives 1.5.
        if (!w.hasStdd() || w.S(3) == 0.0f)
            return U;
        return mul(down(ratio(w.r.sglFreeL, w.C(3))), w.S(3));
    case 15: return w.byType(1, 2, bikou);
    case 16: return w.fa(w.tl);
    default: return U;
    }
}

// Product code 22: the offset of the spacer counts by standard K and strand
// type t; a negative result means no offset (the count is then 0).
float offset22(int16_t k, uint8_t t)
{
    if (t > 1)
        return -1.0f;
    if (k >= 2 && k <= 5)
        return t == 1 ? 1.5f : 2.5f;
    if (k == 6)
        return t == 1 ? 2.5f : 3.0f;
    if (k == 7)
        return t == 1 ? 2.5f : 3.5f;
    // Reached by k = 1, for which parts 6 and 23 carry offsets of their own, and by numbers
    // outside 1 to 7.
    return -1.0f;
}

// IntL((AL - d) / divisor), or 0 when it cannot be formed.
float spacers22(const PartRow& w, float d, float divisor)
{
    // The negative offset is the signal from offset22 that no count applies; returning 0 lets part
    // 23 still give its fixed pieces.
    if (d < 0.0f || undef(w.al) || undef(divisor) || divisor == 0.0f)
        return 0.0f;
    return intL((w.al - d) / divisor);
}

float rule22(const PartRow& w, int part)
{
    const int16_t k = w.r.intStdd1;
    const uint8_t t = w.r.bytNtype;
    const bool inRange = k >= 1 && k <= 7;
    switch (part) {
    case 0: return w.tl;
    case 1: case 2: case 3: case 4: {
        if (!inRange)
            return U;
        // Number of the one part among 1 to 4 that carries the strands; 0 matches none, so strand
        // types above 1 make all four -1. With k = 6 and type 0 it is 3: part 3 has the strand
        // count, parts 1, 2 and 4 are -1.
        int used = 0;
        if (k <= 5)
            used = t == 1 ? 1 : (t == 0 ? 2 : 0);
        else if (k == 6)
            used = t == 1 ? 2 : (t == 0 ? 3 : 0);
        else
            used = t == 1 ? 2 : (t == 0 ? 4 : 0);
        return part == used ? w.strands() : -1.0f;
    }
    case 5: return add(w.al, 1.0f);
    case 6: {
        // Part 6 is the spacer count for k = 1 and part 8 that for the other values; each is -1
        // where the other applies.
        if (k != 1)
            return -1.0f;
        const float c2 = w.C(2);
        if (!w.hasComm() || undef(w.al) || undef(c2) || c2 == 0.0f)
            return U;
        if (t > 1)
            return 0.0f;
        return intL((w.al - (t == 1 ? 1.5f : 2.5f)) / c2);
    }
    case 7: case 11: case 14: case 15: return k == 1 ? 1.0f : -1.0f;
    case 8:
        if (k == 1)
            return -1.0f;
        if (!w.hasComm())
            return U;
        return spacers22(w, offset22(k, t), w.C(3));
    case 9: return k != 1 ? 2.0f : -1.0f;
    case 10: case 12: case 13: case 17: return 1.0f;
    case 16: case 18: case 19: case 20: return k != 1 ? 1.0f : -1.0f;
    case 21:
        if (k == 2 || k == 5)
            return 2.0f;
        // For k of 1, 3, 4 and 7 the part falls through to -1; numbers outside 1 to 7 count as one
        // piece.
        if (k == 6 || !inRange)
            return 1.0f;
        return -1.0f;
    case 22: return k != 1 ? w.strands() : -1.0f;
    case 23: {
        if (!w.hasComm())
            return U;
        if (k == 1) {
            // Repeats the offsets of part 6. With anchor length 9.5, type 1 and column 2 at 2.0,
            // (9.5 - 1.5) / 2.0 = 4 and the part is 6; strand types above 1 give 0 spacers and so
            // 2.
            const float d = t > 1 ? -1.0f : (t == 1 ? 1.5f : 2.5f);
            return add(spacers22(w, d, w.C(2)), 2.0f);
        }
        // For k = 3, type 1, anchor length 9.0 and column 3 at 1.5: (9.0 - 1.5) / 1.5 = 5 spacers,
        // so 2 x 5 + 4 = 14.
        return add(mul(2.0f, spacers22(w, offset22(k, t), w.C(3))), 4.0f);
    }
    case 24: return w.S(1);
    default: return U;
    }
}

float rule23(const PartRow& w, int part)
{
    const QString f = QStringLiteral("#0");
    const int16_t k = w.r.intStdd1;
    switch (part) {
    case 0: return w.tl;
    case 1: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15: return 1.0f;
    case 2: return add(w.al, 1.5f);
    case 3: return (k == 4 || k == 5 || k == 6) ? 1.0f : -1.0f;
    case 4: return fmt(ratio(w.al, w.C(2)), f);
    case 6: return fmt(ratio(w.r.sglFixL, w.C(3)), f);
    case 7: return fmt(ratio(w.r.sglFreeL, w.C(4)), f);
    case 10: return w.S(2);
    // One more than the strands, and U when the count is not entered, since -1 + 1 would pass for
    // a real 0.
    case 16: return add(w.strands(), 1.0f);
    case 17: {
        if (!w.hasComm())
            return U;
        const float a = fmt(ratio(w.r.sglFixL, w.C(2)), f);
        const float b = fmt(ratio(w.r.sglFreeL, w.C(3)), f);
        // An undefined count enters as 0 instead of making the sum undefined: 3 and an undefined
        // value give 6. Only a missing row makes this part U.
        return 2.0f * ((undef(a) ? 0.0f : a) + (undef(b) ? 0.0f : b));
    }
    case 18: return w.S(1);
    case 19: return w.factory ? 1.0f : -1.0f;
    default: return U;
    }
}

float rule24(const PartRow& w, int part, QString& kikaku)
{
    const QString f = QStringLiteral("#0");
    switch (part) {
    case 0: return add(w.tl, 0.1f);
    case 1: return add(w.r.sglFreeL, 1.13f);
    case 2: return add(w.al, 1.6f);
    case 3: case 4: case 5: case 6: case 9: return 1.0f;
    case 7: kikaku = w.plate(); return 1.0f;
    case 8: return fmt(add(ratio(w.r.sglFixL, w.C(2)), 1.0f), f);
    case 16: return mul(2.0f, fmt(add(ratio(w.r.sglFixL, w.C(2)), 1.0f), f));
    case 10: case 14: return w.strands();
    case 11: return w.r.intStdd1 == 1 ? -1.0f : w.S(1);
    case 12: return w.S(2);
    case 13: return w.S(3);
    case 15: return w.S(4);
    case 17: return w.fa(w.tl);
    default: return U;
    }
}

float rule25(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    const bool lowStdd = w.r.intStdd2 < 8;
    // With 5.0 over 1.5 this is 3, so part 13 is 3 + 2 = 5 and part 14 is 2 x (3 + 1) = 8.
    const float fixPieces = down(ratio(w.r.sglFixL, w.C(2)));
    switch (part) {
    case 0: return mul(w.tl, 1.01f);
    case 1: case 6: case 18: return w.std1(bikou);
    case 4: kikaku = w.plate(); return w.std1(bikou);
    case 2: case 7: case 19: return w.load1(bikou);
    case 5: kikaku = w.plate(); return w.load1(bikou);
    case 3: case 8: case 10: case 16: return 1.0f;
    case 9: return mul(w.al, 1.05f);
    // From intStdd2 8 up the tendon length counts twice before the 5 percent: a tendon of 20 gives
    // 21 below 8 and 42 from 8.
    case 11: return lowStdd ? mul(w.tl, 1.05f) : mul(mul(2.0f, w.tl), 1.05f);
    case 12: return lowStdd ? 1.0f : -1.0f;
    case 13: return add(fixPieces, 2.0f);
    case 14: return mul(2.0f, add(fixPieces, 1.0f));
    case 15: return mul(up(ratio(w.r.sglFreeL, w.C(3))), w.S(1));
    case 17: return w.S(4);
    case 21: return w.S(5);
    case 20: {
        const float v = w.S(w.standard() ? 2 : 3);
        // The remark depends on the value here, while byType in part 22 depends on the row.
        if (!undef(v))
            bikou = w.typeName();
        return v;
    }
    case 22: return w.byType(6, 7, bikou);
    case 23: case 24: case 25: case 26: {
        if (!w.factory)
            return -1.0f;
        const float al = w.al;
        // The band is picked by the anchor length, but the quantity is the tendon length. Upper
        // ends belong to their band: 15.0 goes to part 23, 15.1 to part 24. With an undefined
        // anchor length all four parts are -1.
        bool in = false;
        if (!undef(al)) {
            switch (part) {
            case 23: in = al >= 0.0f && al <= 15.0f; break;
            case 24: in = al > 15.0f && al <= 25.0f; break;
            case 25: in = al > 25.0f && al <= 35.0f; break;
            default: in = al > 35.0f; break;
            }
        }
        return in ? w.tl : -1.0f;
    }
    default: return U;
    }
}

float rule30(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    switch (part) {
    case 0: return add(w.tl, 0.1f);
    case 1: case 3: case 4: case 7: case 8: case 10: return 1.0f;
    case 9: kikaku = w.plate(); return 1.0f;
    case 2: return w.load1(bikou);
    case 5: return halfUp(ratio(w.r.sglFixL, w.C(2)));
    case 14: return mul(2.0f, halfUp(ratio(w.r.sglFixL, w.C(2))));
    case 6: return add(w.r.sglFixL, 1.0f);
    case 11: return w.r.intStdd2 == 1 ? -1.0f : 1.0f;
    case 12: return w.S(1);
    case 13: return w.tl;
    // Whole steps first, then the factor: allowance 1 plus free 9.5 over 2.0 is 5.25, rounded down
    // to 5, and times 0.5 gives 2.5.
    case 15: return mul(down(ratio(add(w.r.sglRestL, w.r.sglFreeL), w.C(3))), w.C(4));
    case 16: return w.fa(w.tl);
    default: return U;
    }
}

float rule32(const PartRow& w, int part, QString& kikaku, QString& bikou)
{
    const float l1 = w.r.KUSABI_SentanLen;
    const float l2 = w.r.KUSABI_la;
    const float total = add(l1, w.tl);
    // This local value hides the function sheathed() within the rule. Parts 12 and 14 add up to
    // part 0: with l1 0.5, tendon 20 and l2 3 they are 16.6 and 3.9, together 20.5.
    const float sheathed = sub(total, add(l2, 0.9f));
    const bool extra = w.C(2) == 2.0f;
    switch (part) {
    case 0: return total;
    case 1: case 3: case 7: case 8: return 1.0f;
    case 4: kikaku = w.plate(); return 1.0f;
    case 2: return l2;
    case 5: return w.r.intStdd1 == 1 ? 1.0f : -1.0f;
    case 6: return w.r.intStdd1 == 1 ? -1.0f : 1.0f;
    case 9: return w.std1(bikou);
    case 10: return w.load1(bikou);
    case 11: return extra ? 1.3f : -1.0f;
    case 12: return sheathed;
    case 13: return extra ? sub(sheathed, 0.6f) : -1.0f;
    case 14: return add(l2, 0.9f);
    case 15: return w.byType(1, 2, bikou);
    default: return U;
    }
}

// Anchor number 17: sheath and grout of the free length are priced by the
// annulus between the sheath diameters (S2, S3 in mm) less the tendon (S1).
float annulus17(const PartRow& w, float a, float b)
{
    const float s1 = w.S(1);
    const float s2 = w.S(2);
    const float s3 = w.S(3);
    const float len = sub(add(w.r.sglRestL, w.r.sglFreeL), 0.6f);
    if (undef(s1) || undef(s2) || undef(s3) || undef(len) || undef(a) || undef(b))
        return U;
    const double pi = 3.1415927f;
    const double dm = (s2 / 1000.0 + s3 / 1000.0) / 2.0;
    // A full circle on the mean diameter less the tendon, with S1 x 0.0001 in square metres. S2 90
    // and S3 110 give 0.1 m and 0.007854; S1 5 leaves 0.007354; a length of 10 gives 0.07354
    // before the factors a and b.
    const double area = pi / 4.0 * dm * dm - s1 * 0.0001;
    return static_cast<float>(area * len * a * b);
}

// Binds to the caller's row and copies the two row indexes, so base must already hold the indexes
// of this row. Assembly type 1 alone counts as factory.
PartRow partRow(const typCOND_ANC& r, float tl, float al, const clsDevoBase& base, uint8_t assembleType,
                std::function<QString()> plate)
{
    return PartRow{r, tl, al, base.AncInfoCommIndex, base.AncInfoStddIndex, assembleType == 1,
                   std::move(plate)};
}

} // namespace

// Picks the rule by product code and hands back its raw result; the caller GetAncPartsSuuryou
// lifts negative values to 0. A part number past the end of a rule comes back as U, not as an
// error.
void clsDevoAnc::GetPartsSuuryouOfProduct(uint8_t code, uint8_t part, QString& kikaku, QString& bikou,
                                          float& q) const
{
    const PartRow w = partRow(usrCurAnc, sglTendonL, sglAncL, base_, ReadAssembleType(), [this] { return GetAncPlateSizeText(); });
    const int p = part;
    switch (code) {
    case 1: q = rule1(w, p, kikaku, bikou); break;
    case 2: q = rule2(w, p, kikaku, bikou); break;
    case 3: q = rule3(w, p); break;
    case 4: q = rule4(w, p, kikaku, bikou); break;
    case 6: q = rule6(w, p); break;
    case 7: q = rule7(w, p, kikaku, bikou); break;
    case 8: q = rule8(w, p, kikaku); break;
    case 9: q = rule9(w, p, kikaku); break;
    case 10: q = rule10(w, p); break;
    case 11: q = rule11(w, p); break;
    case 12: q = rule12(w, p); break;
    case 13: q = rule13(w, p, kikaku); break;
    case 14: q = rule14and15(w, p, false); break;
    case 15: q = rule14and15(w, p, true); break;
    case 16: q = rule16(w, p, kikaku); break;
    case 19: q = rule19(w, p, kikaku, bikou); break;
    case 20: q = rule20(w, p, kikaku, bikou); break;
    case 21: q = rule21(w, p, kikaku, bikou); break;
    case 22: q = rule22(w, p); break;
    case 23: q = rule23(w, p); break;
    case 24: q = rule24(w, p, kikaku); break;
    case 25: q = rule25(w, p, kikaku, bikou); break;
    case 30: q = rule30(w, p, kikaku, bikou); break;
    case 32: q = rule32(w, p, kikaku, bikou); break;
    default: q = U; break;
    }
}

// Serves anchor number 17. The quantity list calls it directly, so its results do not pass the
// lift of negative values to 0 in GetAncPartsSuuryou; the remark is left untouched.
void clsDevoAnc::GetNMPartsSuuryou(uint8_t part, QString& kikaku, QString&, float& q) const
{
    const PartRow w = partRow(usrCurAnc, sglTendonL, sglAncL, base_, ReadAssembleType(), [this] { return GetAncPlateSizeText(); });
    const typCOND_ANC& r = usrCurAnc;
    const float freeRest = add(r.sglRestL, r.sglFreeL);
    switch (part) {
    case 0: q = mul(w.strands(), w.tl); break;
    case 1: case 2: case 5: case 8: case 9: case 11: case 15: case 17: case 18: q = 1.0f; break;
    case 16: kikaku = w.plate(); q = 1.0f; break;
    case 3: q = sub(freeRest, 0.6f); break;
    // Allowance plus free 10, less plate thickness 0.03 and 0.4, is 9.57; over 2.0 that is 4.785,
    // so 4.
    case 4: q = down(ratio(sub(sub(freeRest, r.sglPlateThick), 0.4f), w.C(7))); break;
    case 6: q = 2.0f; break;
    case 7: q = w.tl; break;
    case 10: case 12: q = down(add(ratio(sub(r.sglFixL, 0.3f), w.C(6)), 1.0f)); break;
    // Parts 13 and 14 share one volume and differ in the two factors, columns 2 and 4 against 3
    // and 5.
    case 13: q = annulus17(w, w.C(2), w.C(4)); break;
    case 14: q = annulus17(w, w.C(3), w.C(5)); break;
    default: q = U; break;
    }
}

void clsDevoAnc::GetAFRPPartsSuuryou(uint8_t part, QString& kikaku, QString& bikou, float& q) const
{
    const PartRow w = partRow(usrCurAnc, sglTendonL, sglAncL, base_, ReadAssembleType(), [this] { return GetAncPlateSizeText(); });
    switch (part) {
    case 0: q = w.tl; break;
    case 1: q = sub(add(usrCurAnc.sglRestL, usrCurAnc.sglFreeL), 0.56f); break;
    case 2: case 3: case 4: case 7: case 11: case 12: q = 1.0f; break;
    case 10: kikaku = w.plate(); q = 1.0f; break;
    case 5: case 6: q = w.S(part - 4); break;
    case 8:
        bikou = QStringLiteral("自由長部");
        // Part 9 counts the same way over the fix length with column 3, and the remark tells the
        // two apart: 8.0 over 1.5 gives 5, and plus 1 is 6.
        q = add(down(ratio(usrCurAnc.sglFreeL, w.C(2))), 1.0f);
        break;
    case 9:
        bikou = QStringLiteral("アンカー体長部");
        q = add(down(ratio(usrCurAnc.sglFixL, w.C(3))), 1.0f);
        break;
    default: q = U; break;
    }
}

} // namespace qost

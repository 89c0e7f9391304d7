/*
 * Fills the cost-condition row of one stage from an anchor design. SetCondAnc copies and scales
 * the members, then derives intNo, intStdd1 and intStdd2, and from these three the strand count,
 * so that order must stay. Its source argument decides where the lengths and the scaffold area
 * come from. Stages count from 1, and the clearing functions leave row 0 alone.
 */
#include "main/glue/condanc.h"

#include "main/glue/gluestate.h"
#include "main/glue/patternsource.h"
#include "main/glue/rounding.h"
#include "main/project/projectdata.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <algorithm>

namespace tervan::bas_Gaisan {

namespace {

// Product numbers of material 1 by method 1 .. 20 (method 17 depends on the
// standard code and is handled apart).
constexpr int16_t kMaterial1No[21] = {-1, 1, 2, 3, 6, 7, 4, 5, 55, 56, 59, 61, 62, 63, 64, 70, 71, -1, 84, 88, 89};

// Returns -1 for every combination without a number. Material 1 looks its methods up in the table,
// so method 4 gives 6; material 3 computes them, so methods 1 to 4 give 13 to 16.
int16_t anchorNo(int16_t material, int16_t method, int16_t standard)
{
    switch (material) {
    case 1:
        // Tested ahead of the lookup because the table entry for 17 is only a -1 placeholder.
        if (method == 17)
            return standard == 0 ? 77 : standard == 1 ? 78 : -1;
        return method >= 1 && method <= 20 ? kMaterial1No[method] : -1;
    case 2:
        if (method != 1)
            return -1;
        switch (standard) {
        case 0: return 8;
        case 1: return 9;
        case 2: return 85;
        case 3: return 86;
        default: return -1;
        }
    case 3:
        return method >= 1 && method <= 4 ? int16_t(12 + method) : -1;
    case 4:
        return method == 1 ? 17 : -1;
    case 5:
        return method == 1 ? 18 : -1;
    default:
        return -1;
    }
}

// The drilling lengths and frame thickness of stage i of a pattern, or, for a
// single record in the data-exchange server, its negative lengths cleared.
void setCondAncDigL(qost::typCOND_ANC& row, int i, const PatternSource* pattern, uint8_t source)
{
    // Stages are numbered from 1 but stored from 0, so i = 1 reads the first entry. Within a
    // stage, elements 1 to 10 are the drilling lengths and 11 is the frame thickness. The range is
    // checked before pattern is used, which must not be null for this source.
    if (source == kSourcePattern) {
        if (i < 1 || i > autodesign::kPatternStages)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        const auto& stage = (*pattern->dig)[size_t(i - 1)];
        for (int j = 1; j <= 10; ++j)
            row.usrDigL.sglLength[size_t(j)] = float(RoundHalfEven(stage[size_t(j)], 3));
        row.sglFrameThick = float(stage[11]);
    } else if (source == kSourceSingle && gaisanHost().StartMode() == 2) {
        // Lengths of 0 or more are kept. Any other source or start mode leaves the row's lengths
        // untouched.
        for (int j = 1; j <= 10; ++j) {
            if (row.usrDigL.sglLength[size_t(j)] < 0)
                row.usrDigL.sglLength[size_t(j)] = 0;
        }
    }
}

} // namespace

void SetCondAncNo(qost::typCOND_ANC& row, const lumo::typ_Anc& anc)
{
    row.intNo = anchorNo(anc.TDCODENUM, anc.TDMECODENUM, anc.TDSTCODE);
}

void SetCondAncStdd(qost::typCOND_ANC& row, const lumo::typ_Anc& anc)
{
    // Combinations not listed below, such as material 1 with method 11 or 12, store -1 in both
    // members.
    int16_t s1 = -1;
    int16_t s2 = -1;
    switch (anc.TDCODENUM) {
    case 1:
        switch (anc.TDMECODENUM) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 14: case 15: case 16: case 18: case 19:
        case 20:
            s1 = anc.Int_Stdd1;
            s2 = anc.Int_Stdd2;
            break;
        // The second code moves into the first place here. With method 5 and Int_Stdd2 = 4 the row
        // gets 4 and 0; its intNo is 7, for which SetCondAncStrandNum then takes intStdd1 and
        // arrives at 4 strands.
        case 4: case 5: case 10: case 13:
            s1 = anc.Int_Stdd2;
            s2 = 0;
            break;
        case 17:
            s1 = 1;
            s2 = anc.Int_Stdd2;
            break;
        default:
            break;
        }
        break;
    case 2:
        s1 = anc.Int_Stdd2;
        s2 = anc.TDSTCODE == 2 || anc.TDSTCODE == 3 ? 1 : 0;
        // Written for material 2 only; for the others the row keeps the value it had.
        row.TeiLBindType = anc.byt_BindType;
        break;
    case 3:
        s1 = anc.Int_Stdd2;
        s2 = 0;
        break;
    case 4: case 5:
        s1 = anc.Int_Stdd1;
        s2 = anc.Int_Stdd2;
        break;
    default:
        break;
    }
    row.intStdd1 = s1;
    row.intStdd2 = s2;
}

// Works from the row alone, so intNo, intStdd1 and intStdd2 must already belong to the same
// design. Numbers without a case, such as 3 or 8, give -1.
void SetCondAncStrandNum(qost::typCOND_ANC& row)
{
    const int s1 = row.intStdd1;
    const int s2 = row.intStdd2;
    int strands = -1;
    switch (row.intNo) {
    case 1: case 2: case 55: case 56: case 64: case 84: case 88:
        strands = s2;
        break;
    case 4:
        strands = s2 * 2;
        break;
    case 5: case 70:
        // With intStdd1 = 2 and intStdd2 = 4 this gives 7.
        strands = s1 == 1 ? 1 : s2 + 3;
        break;
    case 6: case 7: case 59: case 61: case 62: case 63:
        strands = s1;
        break;
    case 17:
        strands = s1 == 2 && s2 == 1 ? 5 : s2 + 1;
        break;
    case 18:
        // With intStdd1 = 1, an intStdd2 of 2 gives 6, while 5 gives 19 and not 15.
        if (s1 == 1)
            strands = s2 == 5 ? 19 : s2 * 3;
        else if (s1 == 2)
            strands = 19;
        else
            return; // left as it was
        break;
    case 71: case 89:
        strands = 1;
        break;
    default:
        break;
    }
    row.intStrandNum = vb::CInt(strands);
}

int16_t GetBousyokuType(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    // Has to come first: an unset material or method would otherwise fall through to the final 1.
    if (kouzai == -1 || kouhou == -1)
        return -1;
    if ((kouzai == 1 || kouzai == 3) && kouhou == 1)
        return 0;
    if (kouzai == 2 && kouhou == 1) {
        if (kikaku == 0 || kikaku == 1)
            return 0;
        if (kikaku == 2 || kikaku == 3)
            return 1;
        return -1;
    }
    return 1;
}

// i and n matter only for the pattern source, where n selects the pattern and i its stage. Members
// that are not assigned keep their values, so a reused row carries them over.
void SetCondAnc(const lumo::typ_Anc& anc, qost::typCOND_ANC& row, int i, int n, uint8_t source)
{
    PatternSource pattern;
    if (source == kSourcePattern)
        pattern = patternSource(n);
    const prj::ProjectData& p = prj::project();

    row.sglPlateThick = anc.Sgl_PlateThick / 1000;
    row.bytPullType = anc.Byt_PullType;
    row.intDigFAI = anc.Int_DigFAI;
    row.sglRestL = anc.Sgl_RestL / 1000;
    row.sglMansL = anc.Sgl_MansL / 1000;
    row.sglRingL = anc.sgl_RingL / 1000;
    // With a source that is neither pattern nor single, sglFixL stays as it was.
    if (source == kSourcePattern)
        row.sglFixL = pattern.kekka->Kettei_La;
    else if (source == kSourceSingle)
        row.sglFixL = anc.Sgl_FixL;
    // The single design's anchor length with the free length typed in its
    // result (its cost rows carry free length 0); a pattern's comes from its
    // row's free length.
    row.sglDesignLen = source == kSourceSingle ? anc.Sgl_FixL + std::max(anc.Sgl_FreeLen, 0.0f) : 0.0f;
    row.sglTeiL = anc.Sgl_TeiL / 1000;
    setCondAncDigL(row, i, &pattern, source);
    SetCondAncNo(row, anc);
    SetCondAncStdd(row, anc);
    SetCondAncStrandNum(row);
    row.bytNtype = anc.byt_NType;
    row.bytExtention = anc.byt_Extention;
    row.sglHeisoku = anc.sngHeisoku;
    // The cast forces a floating-point division: 250 becomes 0.25, where an integer division would
    // give 0.
    row.sglPlateL = float(anc.intTdPltLeg) / 1000;
    row.sglSSLShiatu = anc.sngSSLShiatu;
    // The soil class at the anchor body, for the two methods whose price
    // depends on it (gCostSoilCodes 0..2 are the conditions' entries 1..3).
    const auto& soil = p.Auto.AutoAncTaiGeo;
    // All other methods leave intAncTaiGeo unchanged.
    if (anc.TDMECODENUM == 15)
        row.intAncTaiGeo = soil[1];
    else if (anc.TDMECODENUM == 16)
        row.intAncTaiGeo = anc.TDSTCODE == 0 ? soil[2] : soil[3];
    row.sglInjectionKei = anc.sglInjectionKei;
    row.sglRSITauR = anc.sglRSITauR;
    row.sglRSIMansL = anc.sglRSIMansL;
    row.TeityakuMethod = p.gCondChoice.TeityakuMethod;
    row.KUSABI_SentanLen = anc.KUSABI_SentanLen;
    row.KUSABI_la = anc.KUSABI_la;
    // The pattern's area is spread evenly over its stages: 10 over 3 stages gives 3.333. Other
    // sources leave the row's area alone.
    if (source == kSourcePattern) {
        // Scaffolding area per stage, kept at three decimals as printed.
        row.AshibaArea = vb::RoundByDigits(vb::Div(pattern.kekka->AshibaArea, anc.Int_StepNumAnc), 3);
    }
}

void SetCondAncSimple(const lumo::typ_Anc& anc, qost::typCOND_ANC& row)
{
    SetCondAnc(anc, row, 1, 0, kSourceSingle);
}

// Resets rows 1 to kCondRows in place, keeping TeiLBindType and usrComm.intSekouDan of each. The
// list must already hold kCondRows + 1 entries.
void ClearCondAncList()
{
    auto& rows = glue::state().Gaisan.gCondAnc;
    for (int i = 1; i <= kCondRows; ++i) {
        qost::typCOND_ANC& r = rows[size_t(i)];
        qost::typCOND_ANC cleared;
        cleared.TeityakuMethod = 1;
        cleared.TeiLBindType = r.TeiLBindType;
        cleared.usrComm.intSekouDan = r.usrComm.intSekouDan;
        r = cleared;
    }
}

void ClearCondAncDigL(qost::AncRows& rows, int count)
{
    // The highest row allowed is size() - 1, because row 0 is not counted. The check precedes the
    // loop, so a count that is too large changes nothing; 0 or less does nothing.
    if (count >= 1 && static_cast<size_t>(count) >= rows.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    const bool server = gaisanHost().StartMode() == 2;
    for (int i = 1; i <= count; ++i) {
        qost::typCOND_ANC& r = rows[size_t(i)];
        for (int j = 1; j <= 10; ++j) {
            float& len = r.usrDigL.sglLength[size_t(j)];
            // In start mode 2 only negative lengths become 0, and the frame thickness is kept as
            // well; otherwise both are cleared.
            if (!server || len < 0)
                len = 0;
        }
        if (!server)
            r.sglFrameThick = 0;
        // The area is marked unset, not 0, in either mode.
        r.AshibaArea = vb::UnsetDouble;
    }
}

} // namespace tervan::bas_Gaisan

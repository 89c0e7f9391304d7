/*
 * Takes the snapshot of calculation results that a report prints. SetPrintValues copies the
 * inputs, forces and stresses from HanInf, the selected design and list rows from DanmenKekka, and
 * the limit-state results from ResSeinou into one ReportValues. Many per-direction values pass
 * through small helpers that spread two directions over three slots, so a report can index them by
 * its beam option. PitchValue turns the pitch text of the list rows into numbers on the way. The
 * target is updated in place, so members that a branch does not assign keep their former contents.
 */
#include "reaction/report/reportvalues.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/section/resseinou.h"
#include "reaction/section/tekkintable.h"
#include "reaction/state/modulestate.h"

#include <algorithm>
#include <cmath>

namespace kovo {

// The chosen product's values, stored by the product result window.
void copySecondaryProducts(const mSubHanryoku::ModuleState& s, ReportValues& v);

// Collects the characters of the leading number by hand and converts them at the end, so trailing
// text does no harm: "12.5.3" stops at the second point and gives 12.5, and "150mm" gives 150.
double PitchValue(const QString& pitchText)
{
    // Text made only of blanks passes this test, but it leaves no digits and so ends as 0 as well.
    if (pitchText.isEmpty() || pitchText.trimmed() == QStringLiteral("配置不可"))
        return 0;
    // The number at the start of the part before "(": leading blanks
    // skipped, reading stops at the first character that cannot continue a
    // number. A text without "(" is read the same way.
    const QString head = pitchText.section(QLatin1Char('('), 0, 0);
    int i = 0;
    while (i < head.size() && head[i].isSpace())
        ++i;
    QString digits;
    bool point = false;
    if (i < head.size() && (head[i] == QLatin1Char('-') || head[i] == QLatin1Char('+')))
        digits += head[i++];
    for (; i < head.size(); ++i) {
        const QChar c = head[i];
        // isDigit also accepts full-width and other Unicode digits; the bound of 128 keeps ASCII
        // only, so a text starting with full-width digits gives 0.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
        } else
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // The conversion fails when no digit was collected, for example for a lone sign or point, and
    // the result is then 0.
    return ok ? v : 0;
}

namespace {

// Slots 0 and 1 from direction 1, slot 2 from direction 2.
template <class Get>
Slots bySlots(Get get)
{
    return {double(get(1)), double(get(1)), double(get(2))};
}

// Same slot pattern as bySlots for other element types. T appears only in the result, so the
// caller has to name it.
template <class T, class Get>
std::array<T, 3> slotsOf(Get get)
{
    return {T(get(1)), T(get(1)), T(get(2))};
}

} // namespace

// Order matters within the body: the B and Pdash copies and the stirrup totals read members of v
// that must already have been set from s.
void SetPrintValues(const mSubHanryoku::ModuleState& s, ReportValues& v)
{
    const typHanInf& h = s.HanInf;
    // Buntan is the stored option, one less than intBuntan. Only 2 selects direction 2; 0 and 1
    // both give direction 1.
    const int d = h.Buntan == 2 ? 2 : 1; // direction index of slot 0

    // Identification, options and forces.
    v.strChikumei = h.Chikumei;
    v.strSokusenmei = h.Sokusenmei;
    v.strBikou = h.Bikou;
    // The shift makes options 1-based, so a stored 0 becomes 1. Tests on h further down use the
    // stored value, not the shifted one.
    v.intType_Han = int16_t(h.Type_Han + 1);
    v.strWakuzaiName = mSubHanryoku::GetWakuzaiName(h.Type_Han, h.FukitukeZai);
    v.bolIsSiji = h.IsSiji;
    v.dblSekkeiAnchor = h.SekkeiAnchor;
    v.dblHoseiAnchor = h.HoseiAnchor;
    v.intHosei = int16_t(h.Hosei + 1);
    v.dblHosei_H = h.Hosei_H;
    v.dblHosei_V = h.Hosei_V;
    v.intKouzou = int16_t(h.Kouzou + 1);
    v.intType_Haikin = int16_t(h.Type_Haikin + 1);
    v.intBuntan = int16_t(h.Buntan + 1);
    v.intType_Danmen = int16_t(h.Type_Danmen + 1);
    v.intType_lh = int16_t(h.Type_lh + 1);
    v.intType_lw = int16_t(h.Type_lw + 1);
    v.intType_w = int16_t(h.Type_w + 1);
    v.intKajuuBuntan = int16_t(h.KajuuBuntan + 1);
    v.intType_SendanOuryoku = int16_t(h.Type_SendanOuryoku + 1);
    v.intType_Menseki = int16_t(h.Type_Menseki + 1);
    v.intPPlate = int16_t(h.PPlate + 1);
    v.intType_Harihaba = int16_t(h.Type_Harihaba + 1);
    v.intType_Sendan = int16_t(h.Type_Sendan + 1);
    v.intType_Mmax = int16_t(h.Type_Mmax + 1);
    v.intType_Smax = int16_t(h.Type_Smax + 1);
    // These two are copied as stored, without the shift by one that the option indexes get.
    v.intMmaxHosei = h.MmaxHosei;
    v.intMmaxHoseiLimit = h.MmaxHoseiLimit;
    v.bolPIsCalc = h.PIsCalc;
    v.strHan_Title = h.Han_Title;
    v.dblLh = h.lh;
    v.dblLw = h.lw;
    v.dblS_A = h.S_A;
    v.dblBuntanRitsu1 = h.BuntanRitsu[1];
    v.dblBuntanRitsu2 = h.BuntanRitsu[2];
    // Only the position for direction 1 is kept.
    v.dblMmaxX1 = h.MmaxX[1];
    v.dblSiji = h.Siji;
    v.dblQ = h.q;
    v.dblSekimen = h.Sekimen;
    v.dblJiban = h.Jiban;
    v.dblHariDan = h.HariDan;
    v.dblJ_BvB = h.J_Bv;
    v.dblJ_Av = h.J_Av;
    v.dblJ_Eo = h.J_Eo;
    v.dblJ_Alfa = h.J_Alfa;
    v.dblBlockValue = s.KasouHariFormulaWidth;

    // Frame shape.
    v.dblL1n = h.WakuKeijou(1, 1);
    v.dblL2n = h.WakuKeijou(2, 1);
    v.dblL1 = h.WakuKeijou(1, 2);
    v.dblL2 = h.WakuKeijou(2, 2);
    v.dblL1a = h.WakuKeijou(1, 3);
    v.dblL2a = h.WakuKeijou(2, 3);
    v.dblL1b = h.WakuKeijou(1, 4);
    v.dblL2b = h.WakuKeijou(2, 4);
    // Column 5 feeds this pair and also dblL1Blk and dblL2Blk; dblWakuKeijou13 reads column 5 too,
    // whatever its digits suggest.
    v.dblWakuKeijou13 = h.WakuKeijou(1, 5);
    v.dblWakuKeijou25 = h.WakuKeijou(2, 5);
    v.dblL1Blk = h.WakuKeijou(1, 5);
    v.dblL2Blk = h.WakuKeijou(2, 5);
    // The Blk members repeat columns 3 and 4, which dblL1a to dblL2b already hold.
    v.dblL1aBlk = h.WakuKeijou(1, 3);
    v.dblL1bBlk = h.WakuKeijou(1, 4);
    v.dblL2aBlk = h.WakuKeijou(2, 3);
    v.dblL2bBlk = h.WakuKeijou(2, 4);
    // Each direction has one anchor line more than its stored count: counts of 4 and 5 give (5 +
    // 1) × (4 + 1) = 30.
    v.dblAnchorCount = (double(h.WakuKeijou(2, 1)) + 1) * (double(h.WakuKeijou(1, 1)) + 1);

    // Sections: slot 0 the direction index, 1 and 2 the two directions.
    const auto section = [&](int k) -> Slots {
        // Unlike bySlots, slot 0 follows d: with Buntan 2 it repeats direction 2, otherwise
        // direction 1. Slots 1 and 2 are fixed.
        return {double(h.DanmenKeijou(d, k)), double(h.DanmenKeijou(1, k)), double(h.DanmenKeijou(2, k))};
    };
    v.dblDanmenB = section(1);
    v.dblDanmenH = section(2);
    v.dblDanmenD = section(3);
    v.dblDanmenDdash = section(4);
    v.dblDanmenI = section(5);
    v.dblDanmenBeta = section(6);
    // The same values as slot 0 of dblDanmenB and dblDanmenH, for readers that need a single
    // section.
    v.dblBsel = h.DanmenKeijou(d, 1);
    v.dblHsel = h.DanmenKeijou(d, 2);

    // Forces, required bars and corrections.
    v.dblW = {double(h.w[0]), double(h.w[1]), double(h.w[2])};
    v.dblP = {double(h.p[0]), double(h.p[1]), double(h.p[2])};
    v.dblMmax = {double(h.Mmax[0]), double(h.Mmax[1]), double(h.Mmax[2])};
    v.dblSmax = {double(h.Smax[0]), double(h.Smax[1]), double(h.Smax[2])};
    v.dblSmaxX = bySlots([&](int i) { return h.SmaxX[i]; });
    v.dblAs1 = bySlots([&](int i) { return h.As1[i]; });
    v.dblAs2 = bySlots([&](int i) { return h.As2[i]; });
    v.dblMmaxc = bySlots([&](int i) { return h.mmaxc[i]; });
    v.dblMmaxa = bySlots([&](int i) { return h.mmaxa[i]; });
    v.dblSmaxc = bySlots([&](int i) { return h.smaxc[i]; });
    v.dblSmaxa = bySlots([&](int i) { return h.smaxa[i]; });
    v.dblMmaxHoseiMae = bySlots([&](int i) { return h.MmaxHoseiMae[i]; });
    v.dblMmaxHoseichiHari = bySlots([&](int i) { return h.MmaxHoseichiHari[i]; });
    v.dblMmaxHoseichi10 = bySlots([&](int i) { return h.MmaxHoseichi10[i]; });
    v.dblMmaxHoseichi = bySlots([&](int i) { return h.MmaxHoseichi[i]; });

    // Allowable stresses, bearing and anchor plate.
    v.dblSigmack = h.Shiatsu[1];
    v.dblShiatsu2 = h.Shiatsu[2];
    v.dblShiatsu3 = h.Shiatsu[3];
    // Reading starts at entry 2; entry 1 of Kyoyou is not copied.
    v.dblSigmaca = h.Kyoyou[2];
    v.dblTauca = h.Kyoyou[3];
    v.dblTaupa = h.Kyoyou[4];
    v.dblTauoa = h.Kyoyou[5];
    v.dblSigmasa = h.Kyoyou[6];
    v.dblS_Sba1 = h.S_Sba1;
    v.dblS_Sba2 = h.S_Sba2;
    v.dblS_AA = h.S_AA;
    v.dblS_Sb = h.S_Sb;
    v.dblS_Sba = h.S_Sba;
    v.dblPHaba = h.PHaba;
    v.dblPNut = h.PNut;
    v.dblPAna = h.PAna;
    v.dblP_p = h.P_p;
    v.dblP_M = h.P_M;
    v.dblPAtsusa = h.PAtsusa;
    v.dblP_td = h.P_td;
    v.dblP_Ssa = h.P_Ssa;
    v.dblP_Tsa = h.P_Tsa;
    v.dblP_Ss = h.P_Ss;
    v.dblO_up = h.O_up;
    v.dblO_Tp = h.O_Tp;
    v.dblG_Sigmasa = h.G_Ouryokudo[1];
    v.dblG_Tausa = h.G_Ouryokudo[2];

    // Selected design.
    const auto& k = s.DanmenKekka;
    const auto pick = [&](auto member) {
        // Takes a pointer to member, so one lambda widens any numeric field of both results. The
        // bar and stirrup names are strings and cannot be converted to double, so they are listed
        // by hand.
        return Slots{double(k[0].*member), double(k[0].*member), double(k[1].*member)};
    };
    v.strSelTekkin = {k[0].TekkinName, k[0].TekkinName, k[1].TekkinName};
    v.strSelTekkinB = v.strSelTekkin;
    v.dblSelHonsu = pick(&typDanmenKekka::TekkinNum);
    v.dblSelHonsuB = v.dblSelHonsu;
    v.dblSelAs = pick(&typDanmenKekka::TekkinAs);
    v.dblSelAsB = v.dblSelAs;
    v.dblSelTekkinAsReq = pick(&typDanmenKekka::TekkinAsReq);
    v.dblSelValueU = pick(&typDanmenKekka::ValueU);
    v.strSelTekkinDash = {k[0].TekkinNameDash, k[0].TekkinNameDash, k[1].TekkinNameDash};
    v.dblSelHonsuDash = pick(&typDanmenKekka::TekkinNumDash);
    v.dblSelAsDash = pick(&typDanmenKekka::TekkinAsDash);
    v.dblSelTekkinAsReqDash = pick(&typDanmenKekka::TekkinAsReqDash);
    v.dblSelSigmas = pick(&typDanmenKekka::Sigmas);
    v.dblSelSigmasDash = pick(&typDanmenKekka::SigmasDash);
    v.dblSelSigmac = pick(&typDanmenKekka::Sigmac);
    v.dblSelTauc = pick(&typDanmenKekka::Tauc);
    v.dblSelTauo = pick(&typDanmenKekka::Tauo);
    v.strSelStirrup = {k[0].StirrupName, k[0].StirrupName, k[1].StirrupName};
    v.dblSelStirrupNum = pick(&typDanmenKekka::StirrupNum);
    v.dblSelStirrupAs = pick(&typDanmenKekka::StirrupAs);
    v.dblSelStirrupPitch = pick(&typDanmenKekka::StirrupPitch);
    // Without a stirrup range the marker is stored, which isUnsetValue recognises, so the value
    // helpers leave the field unwritten.
    v.dblStirrupMinLen = s.CurStirrupRange ? double(s.CurStirrupRange->MinLen) : double(vb::UnsetInteger);
    // Total stirrup area per slot, number times area of one: 2 × 1.25 gives 2.5. Both factors must
    // have been picked above.
    for (int i = 0; i < 3; ++i)
        v.dblSelStirrupAsTotal[size_t(i)] = v.dblSelStirrupNum[size_t(i)] * v.dblSelStirrupAs[size_t(i)];
    v.dblSelSc = pick(&typDanmenKekka::Sc);
    v.dblSelSv = pick(&typDanmenKekka::Sv);
    v.dblSelAsBar = pick(&typDanmenKekka::AsBar);
    v.dblSelValue23 = pick(&typDanmenKekka::Value23);
    v.dblSelP = pick(&typDanmenKekka::P);
    v.dblSelPdash = v.dblSelP;
    v.dblSelK = pick(&typDanmenKekka::K);
    v.dblSelJ = pick(&typDanmenKekka::J);
    v.dblSelM = pick(&typDanmenKekka::M);
    v.dblSelX = pick(&typDanmenKekka::X);
    // Flags are stored as −1 and 0, the Basic form of True and False, so test them against 0 and
    // not against 1. slotsOf passes directions 1 and 2, hence the i − 1.
    v.intSelJudgeOK = slotsOf<int16_t>([&](int i) { return k[size_t(i - 1)].JudgeOK ? -1 : 0; });
    v.intSelJudgeMark = slotsOf<int16_t>([&](int i) { return k[size_t(i - 1)].JudgeMark ? -1 : 0; });

    // List rows.
    for (int r = 1; r <= 12; ++r) {
        for (int slot = 0; slot < 3; ++slot) {
            // Slots 0 and 1 read the first direction and slot 2 the second, the same pattern as
            // pick.
            const typDanmenKekka& src = k[slot == 2 ? 1 : 0];
            const size_t c = size_t(slot);
            // The stored option 0 (intType_Haikin 1) fills one bar text with its two values. Other
            // options fill the T and C groups and dblRowC instead. The group not chosen is left
            // untouched, so a reader must test the option before using either.
            if (h.Type_Haikin == 0) {
                v.strRowTekkin[r][c] = src.ListText1[r];
                v.dblRowA[r][c] = src.ListA[r];
                v.dblRowB[r][c] = src.ListB[r];
            } else {
                v.strRowTekkinT[r][c] = src.ListText2[r];
                v.dblRowTA[r][c] = src.ListC[r];
                v.dblRowTB[r][c] = src.ListD[r];
                v.strRowTekkinC[r][c] = src.ListText3[r];
                v.dblRowCA[r][c] = src.ListE[r];
                v.dblRowCB[r][c] = src.ListF[r];
                v.dblRowC[r][c] = src.ListH[r];
            }
            // From here on the columns are common to both reinforcement cases.
            v.dblRowD[r][c] = src.ListG[r];
            v.dblRowE[r][c] = src.ListI[r];
            v.dblRowF[r][c] = src.ListJ[r];
            v.dblRowG[r][c] = src.ListK[r];
            v.strRowStirrup[r][c] = src.ListText4[r];
            // A row whose pitch is "配置不可" or cannot be read is stored as 0, so 0 means no spacing
            // rather than a measured one.
            v.dblRowPitch[r][c] = PitchValue(src.ListPitchText[r]);
            v.bolRowFlagA[r][c] = src.ListFlag1[r];
            v.bolRowFlagB[r][c] = src.ListFlag2[r];
        }
    }

    // Products, GRASP, plates.
    copySecondaryProducts(s, v);
    // Only the first direction is read here, so these members are single values without slots.
    const typDanmenKekka& g = k[0];
    // The numbers are shifted by one: Text2 to Text4 become strGraText1 to strGraText3.
    v.strGraText1 = g.Text2;
    v.strGraText2 = g.Text3;
    v.strGraText3 = g.Text4;
    v.dblGraQt = g.GraReal[1];
    v.dblGraQ20 = g.GraReal[2];
    // Entry 3 of GraReal is passed over; the copying goes on from 4 to 17.
    v.dblGraMmaxsp = g.GraReal[4];
    v.dblGraSmaxsp = g.GraReal[5];
    v.dblGraSigmas1 = g.GraReal[6];
    v.dblGraTaus1 = g.GraReal[7];
    v.dblGraN = g.GraReal[8];
    v.dblGraU = g.GraReal[9];
    v.dblGraM = g.GraReal[10];
    v.dblGraT = g.GraReal[11];
    v.dblGraI = g.GraReal[12];
    v.dblGraK = g.GraReal[13];
    v.dblGraJ = g.GraReal[14];
    v.dblGraRcL = g.GraReal[15];
    v.dblGraAsp = g.GraReal[16];
    v.dblGraWt = g.GraReal[17];
    v.dblG_TL = h.G_TL;
    v.dblG_TL_X = h.G_TL_X;
    v.dblSelInvBeta = g.InvBeta;
    v.dblPKTB_As = h.PKTB_As;
    v.dblPKTB_Tau = h.PKTB_Tau;
    v.dblPKTB_M = h.PKTB_M;
    v.dblPKTB_Z = h.PKTB_Z;
    v.dblPKTB_Sigma = h.PKTB_Sigma;
    // The sng members are float, so these values are not widened to double like the dbl ones.
    v.sngPSayou = h.PSayou;
    v.sngPPoason = h.PPoason;
    v.sngPAncplateAna = h.PAncplateAna;
    v.sngP_Ps = h.P_Ps;
    v.sngP_MaxMr = h.P_MaxMr;
    v.sngP_MaxMt = h.P_MaxMt;
    v.sngP_MaxMrR = h.P_MaxMrR;
    v.sngP_MaxMtR = h.P_MaxMtR;
    v.sngP_Needh = h.p_Needh;
    v.dblSelPhi = pick(&typDanmenKekka::Phi);
    v.dblSelLd = pick(&typDanmenKekka::Ld);

    // Limit state.
    v.objSeinouKeisuu = s.CurSeinouKeisuu;
    v.objWakuInf = s.ResSeinou ? s.ResSeinou->WakuInfo : nullptr;
    v.objSeinouItem = s.ReportSeinouItem;
    v.objSeinouList = s.ReportSeinouList;
    // ResSeinou may be null. objWakuInf is then null too, and the eight values below keep their
    // former contents.
    if (const auto& r = s.ResSeinou) {
        v.sngMdash_Moment = r->Mdash_Moment;
        v.sngVdash_Sendan = r->Vdash_Sendan;
        v.sngMdash_MageHibi = r->Mdash_MageHibi;
        v.sngVdash_SendanHibi = r->Vdash_SendanHibi;
        v.sngMd_Moment = r->Md_Moment;
        v.sngVd_Sendan = r->Vd_Sendan;
        v.sngMd_MageHibi = r->Md_MageHibi;
        v.sngVd_SendanHibi = r->Vd_SendanHibi;
    }
    // One direction is used as soon as either option is not 0: direction 1 for Buntan 1, otherwise
    // direction 2. This k is an index and hides the outer k.
    if (h.Type_Danmen != 0 || h.Buntan != 0) {
        const int k = h.Buntan == 1 ? 1 : 2;
        v.sngM_Seinou = h.Mmax[k];
        v.sngV_Seinou = h.Smax[k];
    } else {
        // The two maxima are taken separately and may come from different directions: moments 40
        // and 55 with shears 30 and 20 give 55 and 30.
        v.sngM_Seinou = std::max(h.Mmax[1], h.Mmax[2]);
        v.sngV_Seinou = std::max(h.Smax[1], h.Smax[2]);
    }

    // GRASP options and the bar value.
    v.intGrasp_dType = s.Han2Inf.Grasp_dType;
    v.dblGrasp_c = s.Han2Inf.Grasp_c;
    // Reads row 3 of the current bar table, whichever bar was selected. The diameter is rounded to
    // a whole number, so 15.9 gives 16; in the default rounding mode a half goes to the even
    // neighbour.
    v.intGraspBarValue = int16_t(std::nearbyint(section::CurrentTekkinTable().row(3).Diameter));
}

} // namespace kovo

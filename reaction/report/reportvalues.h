#pragma once
// The report values: one snapshot of everything a reaction-structure report
// prints, taken just before its content is produced (SetPrintValues). Reals
// are widened to double, option indexes are 1-based (the stored option + 1),
// and per-direction values are three slots indexed by intBuntan − 1: slots 0
// and 1 hold beam direction 1, slot 2 direction 2, unless a member says
// otherwise. The library state keeps one (state().PrintValues); a report's
// walks read a copy.

#include "common/vb/vbarray.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kovo {

class CDataSeinouKeisuu;
class CResSeinouItem;
class CResSeinouList;
class CResWakuInf;

namespace mSubHanryoku {
struct ModuleState;
}

using Slots = std::array<double, 3>;
// The twelve list rows (1 to 12), three slots each.
template <class T>
using ListRows = vb::Array<std::array<T, 3>, 1, 12>;

struct ReportValues {
    // --- identification, options and forces
    QString strChikumei, strSokusenmei, strBikou;
    int16_t intType_Han = 0;
    QString strWakuzaiName;
    bool bolIsSiji = false;
    double dblSekkeiAnchor = 0, dblHoseiAnchor = 0;
    int16_t intHosei = 0;
    double dblHosei_H = 0, dblHosei_V = 0;
    int16_t intKouzou = 0, intType_Haikin = 0, intBuntan = 0, intType_Danmen = 0;
    int16_t intType_lh = 0, intType_lw = 0, intType_w = 0, intKajuuBuntan = 0, intType_SendanOuryoku = 0,
            intType_Menseki = 0, intPPlate = 0;
    int16_t intType_Harihaba = 0, intType_Sendan = 0, intType_Mmax = 0, intType_Smax = 0;
    int16_t intMmaxHosei = 0, intMmaxHoseiLimit = 0;
    bool bolPIsCalc = false;
    QString strHan_Title;
    double dblLh = 0, dblLw = 0;
    double dblS_A = 0;
    double dblBuntanRitsu1 = 0, dblBuntanRitsu2 = 0;
    double dblMmaxX1 = 0;
    double dblSiji = 0, dblQ = 0, dblSekimen = 0;
    double dblJiban = 0, dblHariDan = 0;
    double dblJ_BvB = 0, dblJ_Av = 0, dblJ_Eo = 0, dblJ_Alfa = 0;
    double dblBlockValue = 0;

    // --- frame shape
    double dblL1n = 0, dblL2n = 0, dblL1 = 0, dblL2 = 0, dblL1a = 0, dblL2a = 0, dblL1b = 0, dblL2b = 0;
    double dblWakuKeijou13 = 0, dblWakuKeijou25 = 0;
    double dblL1Blk = 0, dblL2Blk = 0, dblL1aBlk = 0, dblL1bBlk = 0, dblL2aBlk = 0, dblL2bBlk = 0;
    double dblAnchorCount = 0;

    // --- sections
    Slots dblDanmenB{}, dblDanmenH{}, dblDanmenD{}, dblDanmenDdash{}, dblDanmenI{}, dblDanmenBeta{};
    double dblBsel = 0, dblHsel = 0;

    // --- forces, required bars and corrections
    // dblP: the loads the elastic model's two directions carry (p(1), p(2)).
    Slots dblW{}, dblP{}, dblMmax{}, dblSmax{}, dblSmaxX{}, dblAs1{}, dblAs2{};
    Slots dblMmaxc{}, dblMmaxa{}, dblSmaxc{}, dblSmaxa{};
    Slots dblMmaxHoseiMae{}, dblMmaxHoseichiHari{}, dblMmaxHoseichi10{}, dblMmaxHoseichi{};

    // --- allowable stresses, bearing and anchor plate
    double dblSigmack = 0, dblShiatsu2 = 0, dblShiatsu3 = 0;
    double dblSigmaca = 0, dblTauca = 0, dblTaupa = 0, dblTauoa = 0, dblSigmasa = 0;
    double dblS_Sba1 = 0, dblS_Sba2 = 0, dblS_AA = 0, dblS_Sb = 0, dblS_Sba = 0;
    double dblPHaba = 0, dblPNut = 0, dblPAna = 0, dblP_p = 0, dblP_M = 0, dblPAtsusa = 0, dblP_td = 0,
           dblP_Ssa = 0, dblP_Tsa = 0, dblP_Ss = 0;
    float sngPSayou = 0, sngPPoason = 0, sngPAncplateAna = 0, sngP_Ps = 0, sngP_MaxMr = 0, sngP_MaxMt = 0,
          sngP_MaxMrR = 0, sngP_MaxMtR = 0, sngP_Needh = 0;
    double dblPKTB_As = 0, dblPKTB_Tau = 0, dblPKTB_M = 0, dblPKTB_Z = 0, dblPKTB_Sigma = 0;
    double dblO_up = 0, dblO_Tp = 0;
    double dblG_Sigmasa = 0, dblG_Tausa = 0;
    double dblG_TL = 0, dblG_TL_X = 0;
    int16_t intGrasp_dType = 0;
    double dblGrasp_c = 0;
    int16_t intGraspBarValue = 0;

    // --- selected design (slots 0, 1 from the first direction, 2 from the second)
    std::array<QString, 3> strSelTekkin, strSelTekkinB;
    Slots dblSelHonsu{}, dblSelHonsuB{}, dblSelAs{}, dblSelAsB{}, dblSelTekkinAsReq{}, dblSelValueU{};
    std::array<QString, 3> strSelTekkinDash;
    Slots dblSelHonsuDash{}, dblSelAsDash{}, dblSelTekkinAsReqDash{};
    Slots dblSelSigmas{}, dblSelSigmasDash{}, dblSelSigmac{}, dblSelTauc{}, dblSelTauo{};
    std::array<QString, 3> strSelStirrup;
    Slots dblSelStirrupNum{}, dblSelStirrupAs{}, dblSelStirrupPitch{}, dblSelStirrupAsTotal{};
    // The smallest stirrup spacing of the section settings (mm); the no-value
    // marker when no stirrup range is set.
    double dblStirrupMinLen = double(vb::UnsetInteger);
    Slots dblSelSc{}, dblSelSv{}, dblSelAsBar{}, dblSelValue23{};
    Slots dblSelP{}, dblSelPdash{}, dblSelK{}, dblSelJ{}, dblSelM{}, dblSelX{};
    Slots dblSelPhi{}, dblSelLd{};
    std::array<int16_t, 3> intSelJudgeOK{}, intSelJudgeMark{};

    // --- first direction only
    double dblSelInvBeta = 0;
    QString strGraText1, strGraText2, strGraText3;
    double dblGraQt = 0, dblGraQ20 = 0, dblGraMmaxsp = 0, dblGraSmaxsp = 0, dblGraSigmas1 = 0, dblGraTaus1 = 0,
           dblGraN = 0, dblGraU = 0, dblGraM = 0, dblGraT = 0, dblGraI = 0, dblGraK = 0, dblGraJ = 0,
           dblGraRcL = 0, dblGraAsp = 0, dblGraWt = 0;

    // --- list rows (the list report)
    ListRows<QString> strRowTekkin;
    ListRows<double> dblRowA, dblRowB;
    ListRows<QString> strRowTekkinT;
    ListRows<double> dblRowTA, dblRowTB;
    ListRows<QString> strRowTekkinC;
    ListRows<double> dblRowCA, dblRowCB;
    ListRows<double> dblRowD, dblRowC, dblRowE, dblRowF, dblRowG;
    ListRows<QString> strRowStirrup;
    ListRows<double> dblRowPitch;
    ListRows<bool> bolRowFlagA, bolRowFlagB;

    // --- secondary products
    double dblSecTa = 0, dblSecArea = 0, dblSecW = 0, dblSecThick = 0;
    std::array<double, 2> dblSecDim{};
    QString strSecName1, strSecName2;

    // --- limit state
    std::shared_ptr<CDataSeinouKeisuu> objSeinouKeisuu;
    std::shared_ptr<CResWakuInf> objWakuInf;
    std::shared_ptr<CResSeinouItem> objSeinouItem;
    std::shared_ptr<CResSeinouList> objSeinouList;
    float sngMdash_Moment = 0, sngVdash_Sendan = 0, sngMdash_MageHibi = 0, sngVdash_SendanHibi = 0;
    float sngMd_Moment = 0, sngVd_Sendan = 0, sngMd_MageHibi = 0, sngVd_SendanHibi = 0;
    // The section forces the design forces are factored from: the designed
    // beam's Mmax and Smax, the larger of the two beams' when one section
    // serves both and no beam is designed alone.
    float sngM_Seinou = 0, sngV_Seinou = 0;

    // The slot a report reads: intBuntan − 1, held within 0..2.
    int slot() const { return intBuntan >= 1 && intBuntan <= 3 ? intBuntan - 1 : 0; }
};

// Refreshes values from the library state s (the previous values are kept
// where the list rows of the other reinforcement case are not copied).
void SetPrintValues(const mSubHanryoku::ModuleState& s, ReportValues& values);

// The spacing at the start of a list row's pitch text: "150(200)" gives 150;
// empty, "配置不可" (blanks around allowed) or no leading number give 0.
double PitchValue(const QString& pitchText);

} // namespace kovo

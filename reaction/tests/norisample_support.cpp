/*
 * Fills the library state with one fixed slope frame, with no calculation run here. loadFrame
 * copies the options of a Shape into the record, adds sizes and loads that are the same for every
 * shape, then calls two local helpers that store the allowable-stress and limit-state results.
 * Both result sets are written whichever method the shape selects. Nothing is reset first, so a
 * field not assigned here keeps what the state held before.
 */
#include "norisample_support.h"

#include "report_nori_support.h"

#include "reaction/section/dataseinoukeisuu.h"

namespace kovo::norisample {

namespace {

// The chosen sections and the candidate rows of both directions, with
// stirrups whose shear note is set, so that every column is written.
void allowableResults(mSubHanryoku::ModuleState& s)
{
    for (int d = 0; d < 2; ++d) {
        // DanmenKekka counts the directions from 0, whereas the List arrays below are filled from
        // index 1 and WakuKeijou in loadFrame takes directions from 1.
        typDanmenKekka& k = s.DanmenKekka[size_t(d)];
        k.TekkinName = QStringLiteral("D13");
        k.TekkinNum = 3;
        k.TekkinAs = 3.8f;
        k.TekkinNameDash = QStringLiteral("D10");
        k.TekkinNumDash = 2;
        k.TekkinAsDash = 1.4f;
        k.Sigmas = 1500;
        k.SigmasDash = 500;
        k.Sigmac = 50;
        k.Tauc = 3;
        k.Tauo = 9;
        k.StirrupName = QStringLiteral("D10");
        k.StirrupNum = 2;
        k.StirrupPitch = 150;
        k.JudgeOK = true;
        k.JudgeMark = true;
        for (int r = 1; r <= 4; ++r) {
            // Rows 1 to 4 get D13, D16, D19 and D22: 10 + 3 × 1 = 13 up to 10 + 3 × 4 = 22.
            const QString bar = QStringLiteral("D%1").arg(10 + 3 * r);
            k.ListText1[r] = bar;
            k.ListText2[r] = bar;
            k.ListText3[r] = QStringLiteral("D10");
            k.ListA[r] = k.ListC[r] = k.ListE[r] = 3;
            k.ListB[r] = k.ListD[r] = k.ListF[r] = 3.8;
            k.ListG[r] = 1500;
            k.ListH[r] = 500;
            k.ListI[r] = 50;
            k.ListJ[r] = 3;
            k.ListK[r] = 9;
            // Rows 2 and 3 are the exceptions: row 2 has a pitch but no stirrup name, row 3 a name
            // but "cannot be placed" instead of a pitch.
            k.ListText4[r] = r == 2 ? QString() : QStringLiteral("D10");
            k.ListPitchText[r] = r == 3 ? QStringLiteral("配置不可") : QStringLiteral("150(200)");
            // The flags give three combinations: both set in row 1, only the second in rows 2 and
            // 3, neither in row 4.
            k.ListFlag1[r] = r == 1;
            k.ListFlag2[r] = r != 4;
        }
    }
}

// Puts new objects into the shared pointers instead of refilling the old ones, so a holder of
// earlier results keeps them unchanged.
void limitStateResults(mSubHanryoku::ModuleState& s)
{
    s.CurSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
    CDataSeinouKeisuu& k = *s.CurSeinouKeisuu;
    k.fck = 18;
    k.Ec = 22;
    k.fyk = 345;
    k.Es = 200;
    k.fwyk = 345;
    k.k1 = 1;
    k.k2 = 1;
    k.Ecsd = 150;
    k.Sigmaa = 120;
    // GammaKeisuu is not assigned here, so constructing CDataSeinouKeisuu has to supply it.
    for (int16_t i = 1; i <= 2; ++i) {
        k.GammaKeisuu->setGammaC(i, 1.3f);
        k.GammaKeisuu->setGammaS(i, 1.0f);
        k.GammaKeisuu->setGammaa(i, 1.0f);
        k.GammaKeisuu->setGammaf(i, 1.0f);
        k.GammaKeisuu->setGammai(i, 1.0f);
    }
    for (int16_t i = 1; i <= 5; ++i)
        k.GammaKeisuu->setGammab(i, 1.1f);
    s.ResSeinou = std::make_shared<CResSeinou>();
    s.ResSeinou->Md_Moment = 12.5f;
    s.ResSeinou->Vd_Sendan = 30;
    s.ResSeinou->Md_MageHibi = 8;
    s.ResSeinou->Vd_SendanHibi = 20;
    s.ReportSeinouItem = noritest::candidate(2, 4, 150);
    s.ReportSeinouList = std::make_shared<CResSeinouList>();
    // The first argument cycles through 2, 3, 4, 5, 1: i = 4 gives 5 and i = 5 gives 1. That fifth
    // candidate alone has 0 as its third argument.
    for (int16_t i = 1; i <= 12; ++i)
        s.ReportSeinouList->Add(noritest::candidate(int16_t(1 + i % 5), 3, i == 5 ? 0.0f : 150.0f));
}

} // namespace

// Every first-sheet layout and page shape, both design methods.
const Shape kShapes[12] = {
    {"supported single one section", 0, 0, 0, 0, 0, 1},
    {"supported single per direction", 1, 0, 0, 1, 0, 1},
    {"supported double one section", 0, 0, 0, 0, 1, 1},
    {"supported double per direction", 0, 0, 0, 1, 1, 1},
    {"supported double per direction, horizontal only", 0, 0, 2, 1, 1, 1},
    {"supported single per direction, vertical only", 0, 0, 1, 1, 0, 1},
    {"elastic single one section", 0, 1, 0, 0, 0, 1},
    {"elastic single per direction", 0, 1, 0, 1, 0, 1},
    {"elastic double one section", 1, 1, 2, 0, 1, 1},
    {"elastic double per direction", 0, 1, 0, 1, 1, 1},
    {"limit states", 0, 0, 0, 0, 0, 0},
    {"limit states, elastic", 1, 1, 0, 0, 0, 0},
};


void loadFrame(mSubHanryoku::ModuleState& s, const Shape& sh)
{
    typHanInf& h = s.HanInf;
    h.Type_Han = sh.typeHan;
    h.Kouzou = sh.kouzou;
    h.Buntan = sh.buntan;
    h.Type_Danmen = sh.danmen;
    h.Type_Haikin = sh.haikin;
    h.WakuCalcType = sh.waku;
    h.Chikumei = QStringLiteral("北地区");
    h.Sokusenmei = QStringLiteral("No.3");
    h.Bikou = QStringLiteral("試算");
    h.SekkeiAnchor = 30;
    // A 2.0 m × 2.5 m frame of 300 × 300 beams.
    const float shape[2][5] = {{4, 2.0f, 0.5f, 0.5f, 9.0f}, {3, 2.5f, 0.6f, 0.6f, 8.5f}};
    // One row per direction. The last two values add up to the first, 230 + 70 = 300 and 180 + 70
    // = 250, so change them together.
    const float section[2][4] = {{300, 300, 230, 70}, {250, 250, 180, 70}};
    for (int d = 1; d <= 2; ++d) {
        for (int i = 1; i <= 5; ++i)
            h.WakuKeijou(d, i) = shape[d - 1][i - 1];
        for (int i = 1; i <= 4; ++i)
            h.DanmenKeijou(d, i) = section[d - 1][i - 1];
    }
    h.Jiban = 5;
    h.HariDan = 2.1f;
    h.Shiatsu[1] = 18;
    h.Kyoyou[2] = 6;
    h.Kyoyou[3] = 0.39f;
    h.Kyoyou[5] = 1.2f;
    h.Kyoyou[6] = 180;
    h.Mmax.items = {10.5f, 10.5f, 8.25f};
    h.Smax.items = {20, 20, 16};
    h.As1[1] = 5.2f;
    h.As1[2] = 4.1f;
    h.As2[1] = 2.6f;
    h.As2[2] = 2.0f;
    allowableResults(s);
    limitStateResults(s);
    s.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    s.CurStirrupRange->IsSelect = true;
}

} // namespace kovo::norisample

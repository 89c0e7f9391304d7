/*
 * Fills a caller's ProjectData in place with fixed values that a test can write out, read back and
 * compare. Control starts in fillFullProject, which first runs makeNewProject and then lets the
 * helpers write over those defaults block by block, so that order must stay. Repeated records take
 * their values from a seed or a loop index, so a shifted or swapped element shows up as a wrong
 * number. The pinned machine facts stand apart: the functions that fill a project do not install
 * them, so a test that compares bytes has to hold the guard itself.
 */
#pragma once
// Projects for the project-file tests: a new project as the program makes
// one, and a full project with a value other than its default in every block
// (Japanese texts, every section point filled, several frame types).

#include "main/project/projectdata.h"
#include "main/project/saveinfo.h"

#include "cost/records/condchoice.h"
#include "reaction/record/haninfdefaults.h"

#include <QString>
#include <QVariant>

namespace tervan {

namespace prjtest {

// The machine facts every test pins, so block 2 is known byte for byte.
inline prj::MachineFacts pinnedFacts()
{
    prj::MachineFacts f;
    f.programMajor = 13;
    f.programMinor = 4;
    f.osVersionText = QStringLiteral("Linux 6.1 Build: 6.1.0");
    // Set on its own and not worked out from the two sizes below, which would give 50 percent, so
    // a mix-up between the load and the sizes shows.
    f.memoryLoadPercent = 42;
    f.totalPhysical = 1073741824; // 1024 MB
    f.freePhysical = 536870912;   // 512 MB
    return f;
}

// Installs the pinned facts for the lifetime of the object.
class PinnedFacts {
public:
    // The setter hands back the source it replaces, and that one is kept for the destructor. The
    // guard needs a name: an unnamed temporary would put the old source back at the end of its own
    // statement.
    PinnedFacts() : before_(prj::setMachineFactsSource(&pinnedFacts)) {}
    ~PinnedFacts() { prj::setMachineFactsSource(before_); }

private:
    prj::MachineFactsSource before_;
};

// A new project as the start-up makes it: the library defaults, then the
// project defaults.
inline void makeNewProject(prj::ProjectData& p)
{
    p.gAncInf = lumo::DefaultAncInf();
    p.gDodomeAncInf = lumo::DefaultAncInf();
    kovo::hanrec::DataInitHanInf(p.gHanInf, p.gHan2Inf);
    qost::FillDefaultCondChoice(p.gCondChoice, false);
    // Comes after the library defaults so that it has the last word on a field both of them set.
    prj::InitProjectData(p);
    prj::InitCheckSuuryouData(p);
}

// The seed tells the two anchor records apart. Seed 1 gives bytExtType 1, bytAssType 0 and a first
// sngGRest of 13.5; seed 2 gives 0, 1 and 14.5. Fields without a seed are the same in both
// records.
inline void fillAncInf(lumo::typANCINF& a, int seed)
{
    a.strDistName = QStringLiteral("地すべり地区%1").arg(seed);
    a.strLineName = QStringLiteral("測線Ｎｏ．%1－①").arg(seed);
    a.strNote = QStringLiteral("備考～㎡");
    a.bytExtType = uint8_t(seed % 2);
    // The slope record follows the geotechnical-society standard, the
    // earth-retaining one the building guideline, whose methods it keeps to.
    a.bytAssType = uint8_t(seed == 1 ? 0 : 1);
    a.sngGRest = {12.5f + float(seed), 122.6f};
    a.sngGrade = 23.5f;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 4;
    a.sngGIncLow = 20;
    a.sngGIncUpp = 45;
    a.sngGIncInt = 5;
    a.intGSakukouType = 1;
    a.intGSakukou = 135;
    a.IsFixTd = true;
    a.sngFixTd = 410.5f;
    a.IsTdLimit = true;
    a.sngTdLimit = 600;
    a.usrHor[0] = {1, 12.5f};
    a.usrHor[1] = {0, 122.5f};
    a.sngHInterval = 1.8f;
    a.sngIncLow = 10;
    a.sngIncUpp = 30;
    a.sngIncInt = 2.5f;
    a.intHSakukouType = 1;
    a.intHSakukou = 115;
    a.bytCalType = 0;
    a.sngPSafetyFac = 1.2f;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.bytAngType = 1;
    a.sngAngFri = 0.577f;
    // Runs over the whole array and not just the five entries counted in intTendonNum below, so
    // the entries beyond the count carry values too.
    for (int i = 0; i < lumo::kTendonEntries; ++i) {
        auto& t = a.usrTENDON[std::size_t(i)];
        // Materials and methods the program still offers, so that a file
        // read back is not changed by the fix-ups of the loader.
        const int16_t codes[] = {1, 2, 4, 5, 6};
        // Code 3 is stepped over: entries 0 to 4 get 1, 2, 4, 5 and 6, and entry 5 starts again at
        // 1.
        t.intCode = codes[i % 5];
        t.intMeCode = int16_t(i + seed);
        t.intStaNo = int16_t(i % 7);
        t.sngStrsAdh = {float(i) * 0.5f, float(i) * 0.05f};
        t.strAncName = QStringLiteral("工法%1").arg(i);
        // Entries 0, 3, 6 and so on get no standard name, so empty and filled texts stand side by
        // side.
        t.strStaName = i % 3 ? QStringLiteral("規格Ｓ%1").arg(i) : QString();
        t.TeityakuType = int16_t(i % 3 + 1);
        t.LiftoffIndex = int16_t(i % 2);
        t.FixingIndex = 2;
        auto& d = a.usrTENDONDetail[std::size_t(i)];
        d.sngSigmaca = 24;
        d.IntGenbaHikinuki = 1;
        d.sngqu = float(i);
        d.KUSABI_k_type = 1;
        d.KUSABI_k = 35.5f;
    }
    // The first chosen tendon of the slope record is an RSI anchor, so the
    // RSI values are kept.
    a.usrTENDON[0].intCode = 1;
    // Must follow the loop, which has already put 0 + seed here. Seed 1 ends with 17 in place of
    // 1, seed 2 with 1 in place of 2.
    a.usrTENDON[0].intMeCode = int16_t(seed == 1 ? 17 : 1);
    a.intTendonNum = 5;
    a.bytTensType = 2;
    a.usrCond[0] = {1.5f, 2.5f, 2.5f, 0.5f};
    a.usrCond[1] = {0.15f, 0.25f, 2.5f, 1.0f};
    a.bytBindType = 1;
    a.bytNType = 1;
    a.sngSigmaca = 24;
    a.intPrType = 1;
    a.sngAncNum = 8;
    a.intASakukouType = 1;
    a.intASakukou = 146;
}

// Fills every point, stratum and range by index. The values need no seed because a project has one
// section record.
inline void fillSection(section::SectionData& s)
{
    s.DrawRange.XMin = -20;
    s.DrawRange.XMax = 180;
    s.DrawRange.YMin = 5;
    s.DrawRange.YMax = 95;
    s.DrawRange.AxisOn = 0;
    s.DrawRange.GridOn = 1;
    s.DrawRange.GridStepX = 5;
    s.DrawRange.GridStepY = 2.5;
    s.DrawRange.LabelStepX = 25;
    s.DrawRange.LabelStepY = 12.5;
    // Every point of every line, kept to the millimetre as the loader keeps them.
    for (int k = 0; k < section::LineKindCount; ++k) {
        for (int i = 0; i < section::PointCount; ++i) {
            // n / 1000.0 is the double a "0.000" text reads back as.
            s.Lines.Zahyou(i, k).X = (i * 125 + k) / 1000.0;
            s.Lines.Zahyou(i, k).Y = (100000 - i * 63 - k * 1000) / 1000.0;
        }
        // The count has to agree with the points just written, here the full number for each line.
        s.Lines.ZahyouCount[std::size_t(k)] = section::PointCount;
    }
    for (int i = 0; i < section::PointCount; ++i) {
        s.Lines.SuberimenKeijyou[std::size_t(i)] = int16_t(i % 6);
        // Shifted by 3 in a cycle of 6, so the two shape codes of a point are never equal: point 0
        // has 0 and 3, point 4 has 4 and 1.
        s.Lines.TeityakuKeijyou[std::size_t(i)] = int16_t((i + 3) % 6);
    }
    for (int n = 0; n < section::StrataSoilCount; ++n)
        s.Lines.TisouDoshitu[std::size_t(n)] = int16_t(n % 11);
    s.TanenkoData = {45.5, 80.25, 60.125};
    auto& r = s.Ranges;
    for (int n = 0; n < section::SlopeRanges::RangeCount; ++n) {
        // Range 2 runs from 21 to 25, which leaves a gap before range 3 starts at 31. Mind the
        // index order: the range comes second here and in NoriJyogaiLen, but first in NoriPich.
        r.NoriIdx(0, n) = int16_t(n * 10 + 1);
        r.NoriIdx(1, n) = int16_t(n * 10 + 5);
        for (int m = 0; m < 5; ++m)
            r.NoriPich(n, m) = n + m * 0.25;
        r.NoriHaitiType[std::size_t(n)] = int16_t(n % 5);
        r.NoriJyogaiFlg[std::size_t(n)] = int16_t(n % 2);
        for (int e = 0; e < 3; ++e)
            r.NoriJyogaiLen(e, n) = 0.5 * (e + 1) + n;
        r.NoriLineType[std::size_t(n)] = int16_t(n % 2);
        r.NoriMemo[std::size_t(n)] = QStringLiteral("のり面%1：小段あり").arg(n + 1);
        r.NoriMaxAnc[std::size_t(n)] = int16_t(n + 3);
    }
}

// Writes only the fields named here; the others keep what makeNewProject gave them. The two
// reserve fields get 7 and 9, so they cannot be taken for each other unnoticed.
inline void fillAuto(autodesign::AutoCalcConditions& a)
{
    a.AutoSuihei = {1.5, 3.0, 0.5};
    a.AutoDansu = {2, 6, 1};
    a.AutoKeikaku = {0, 45, 5};
    a.AutoTateType = 1;
    a.AutoTateRatio = 1.25;
    a.AutoTateFix = 2.5;
    a.AutoReserve1 = 7;
    a.AutoJiyuMarumeType = 2;
    a.AutoJiyuMarume = 0.25;
    a.AutoYotyouType = 2;
    a.AutoYotyou = 0.75;
    a.AutoYotyouDir = 1;
    a.AutoThetaType = 0;
    a.AutoTheta = 28.5;
    a.AutoReserve2 = 9;
    a.AutoSakukouType = 1;
    a.AutoSakukou = 135;
    a.AutoHaitiLenType = 1;
    a.AutoToritukeLimit = true;
    a.AutoToritukekaku = 7.5;
    a.AutoShiatuONOFF = true;
    a.AutoNorimenHogo.intHogo = 1;
    a.AutoNorimenHogo.strHogoName = QStringLiteral("吹付のり枠工");
    a.AutoNorimenHogo.intHogoTanka = 25;
    a.AutoNorimenHogo.sngHogoDay = 40;
    a.AutoNoriwaku.dblSpanNum = 5;
    a.AutoNoriwaku.intHaridashiCut = 1;
    a.AutoNoriwaku.dblMigiRatio = 0.75;
    a.AutoNoriwaku.sngAncNukikei = 150;
    a.AutoHeiban.intKasouHari = 5;
    a.AutoHeiban.intKasouHariLimit = 1;
    a.AutoHeiban.dblYokoAkiFix = 1.5;
    a.AutoJyuji.intHariType = 1;
    a.AutoJyuji.dblTateFix = 2.25;
    a.AutoRenzoku.intSpanNum = 6;
    a.AutoRenzoku.dblUeFix = 0.3;
    a.AutoNiji.intHaitiType = 2;
    a.AutoNiji.bolMinSize = true;
    a.AutoNiji.dblMinSize = 120;
    a.AutoNiji.bolPriorityTa = true;
    a.AutoSSLDoshitu = 2;
    a.AutoAncTaiGeo = {0, 8, 3, 2};
    a.AutoRSIInjectionType = 0;
    a.AutoRSIRepeatPourNum = 3;
}

// Each call makes a new object, so no two frames share a section. The callers below pass seeds
// from 10 to 43.
inline std::shared_ptr<kovo::CDataDanmen> makeDanmen(int seed)
{
    auto d = std::make_shared<kovo::CDataDanmen>();
    d->IsSelect = seed % 2 == 0;
    d->h = 300 + seed * 50;
    d->b = 300 + seed * 25;
    // Keeps h - d at 70 for any seed, the same figure as ShinKaburi: seed 21 gives h = 1350 and d
    // = 1280.
    d->d = 230 + seed * 50;
    d->HaitiLen = 1500.5f + float(seed);
    d->ShinKaburi = 70;
    d->TekkinRange->IndexMin = int16_t(1 + seed % 3);
    d->TekkinRange->IndexMax = int16_t(6 + seed % 4);
    // Even seeds take the smallest int16_t, so the lower end of the type is covered as well as an
    // ordinary number.
    d->TekkinRange->MaxNum = int16_t(seed % 2 ? 4 : -32768);
    d->StirrupRange->IsSelect = seed % 3 == 0;
    d->StirrupRange->IndexTekkin = 2;
    d->StirrupRange->num = int16_t(2 + seed % 2);
    d->StirrupRange->MinLen = 100;
    d->StirrupRange->MaxLen = int16_t(250 + seed);
    return d;
}

// Writes through the pointers the project already holds and does not replace the objects, so they
// must exist before the call.
inline void fillSectionObjects(prj::ProjectData& p)
{
    p.gDanmenCommon->StirrupMarume = 25;
    p.gDanmenCommon->SuiheiAki = 35.5f;
    p.gDanmenCommon->MinKaburi = 45;
    p.gTekkinRange->IndexMin = 2;
    p.gTekkinRange->IndexMax = 9;
    p.gTekkinRange->MaxNum = 6;
    p.gStirrupRange->IsSelect = false;
    p.gStirrupRange->IndexTekkin = 3;
    p.gStirrupRange->num = 4;
    p.gStirrupRange->MinLen = 125;
    p.gStirrupRange->MaxLen = 275;
    // Several structure kinds, each with its own sections.
    p.gGenbaFrameList->Clear();
    // Frame f gets f sections, so frame 0 has an empty section list and the five frames hold 0 + 1
    // + 2 + 3 + 4 = 10 sections.
    for (int f = 0; f < 5; ++f) {
        auto frame = std::make_shared<kovo::CDataGenbaFrame>();
        frame->DanmenList->CheckValueType = int16_t(f % 2);
        for (int s = 0; s < f; ++s)
            frame->DanmenList->Add(makeDanmen(f * 10 + s));
        frame->DanmenCommon->StirrupMarume = float(50 + f);
        frame->DanmenCommon->SuiheiAki = 40;
        frame->DanmenCommon->MinKaburi = float(30 + f);
        p.gGenbaFrameList->Add(frame);
    }
    auto& sk = *p.gSeinouKeisuu;
    sk.fck = 18;
    sk.Ec = 22;
    sk.Tekkin = QStringLiteral("ＳＤ３４５");
    sk.fyk = 345;
    sk.Es = 200;
    sk.Stirrup = QStringLiteral("ＳＤ２９５Ａ");
    sk.fwyk = 295;
    sk.k1 = 1.0f;
    sk.k2 = 1.1f;
    sk.Ecsd = 150;
    sk.TypeWa = 3;
    sk.k4 = 0.0035f;
    sk.Sigmaa = 120;
    // These setters count from 1, not 0. Index 1 gets 1.1 and index 2 gets 1.2.
    for (int16_t i = 1; i <= 2; ++i) {
        sk.GammaKeisuu->setGammaS(i, 1.0f + i * 0.1f);
        sk.GammaKeisuu->setGammai(i, 1.2f);
    }
    for (int16_t i = 1; i <= 5; ++i)
        sk.GammaKeisuu->setGammab(i, 1.0f + i * 0.05f);
}

inline void fillFullProject(prj::ProjectData& p)
{
    makeNewProject(p);
    p.gUnitSI = 1;
    fillAncInf(p.gAncInf, 1);
    fillAncInf(p.gDodomeAncInf, 2);
    // Seed 2 has just left 0 here, so this line has to come after fillAncInf.
    p.gDodomeAncInf.bytExtType = 1;
    fillSection(p.Section);
    fillAuto(p.Auto);

    auto& c = p.gCondChoice;
    c.bytMethodANC = 1;
    c.bytDigTypeANC = 0;
    c.strFileNameB = QStringLiteral("歩掛り2024.b130");
    c.strFileNameT = QStringLiteral("単価表.t131");
    c.LiftoffHonsu = 3;
    c.SekouEntyou = 250;
    c.LiftoffRitu = 12.5;
    c.IsLiftoffZairyou = true;
    c.LiftoffZairyoumei = QStringLiteral("ジャッキ治具");
    c.LiftoffZairyouTanka = 15000;
    c.ExchangeRate = 1.45f;
    c.IsetuEntyou = 30;
    c.AshibaHikou = 1.5;

    auto& h = p.gHanInf;
    h.Chikumei = QStringLiteral("地区名　のり面");
    h.Sokusenmei = QStringLiteral("測線②");
    h.Bikou = QStringLiteral("備考欄");
    h.Type_Han = 7;
    h.Han_Title = QStringLiteral("受圧板タイプⅡ");
    h.FukitukeZai = QStringLiteral("モルタル");
    h.Shiatsu[3] = 250.5f;
    h.KH_Td = 512.5f;
    h.KH_Honsuu = 1;
    h.IsAPLSheetDevo = true;
    // One stored type after another: short, int, float, double, bool and uchar. fromValue is
    // needed for short and uchar, since a plain 3 would be held as an int. 70000 does not fit in
    // 16 bits and 200 does not fit in a signed byte, so a narrowed value would show. Element 0 is
    // not touched here.
    h.G_Select[1] = QVariant::fromValue<short>(3);
    h.G_Select[2] = QVariant(int(70000));
    h.G_Select[3] = QVariant(1.5f);
    h.G_Select[4] = QVariant(2.25);
    h.G_Select[5] = QVariant(true);
    h.G_Select[6] = QVariant::fromValue<uchar>(200);
    h.G_RC_B = QStringLiteral("300");
    h.G_TekkinNum = QStringLiteral("4-D13");

    p.gSortKeys = {2, 18, 5, 6};
    p.gSortOrders = {1, 0, 1, 0};
    p.gSelectType = 1;
    p.gSelectAncNumType = 0;

    auto& dc = *p.gDataCheck;
    dc.setZairyou(false);
    dc.setZairyouType({true, false, true});
    dc.setKataType({false, true, false, true});
    dc.setTeityakugu(false);
    dc.setKakouType({true, true});
    dc.setSyoumeisyoType({false, true});

    fillSectionObjects(p);

    auto& q = p.gSuuryouJyouken;
    q.KouzaiIndex = 2;
    q.KouhouIndex = 5;
    q.Td = 420.5f;
    q.La = 6.5;
    q.Sakukoutype = 1;
    q.InputAddString = QStringLiteral("型式");
    for (int t = 0; t < 3; ++t) {
        auto item = q.AnctyouList->AddNew();
        item->AncName = QStringLiteral("Ａタイプ%1").arg(t);
        item->AncHonsuu = int16_t(10 + t);
        item->HanPlateAtusa = 0.3;
        // An unset length stands between real ones and a true 0.0 comes last, so the two must stay
        // distinct. Item 1 holds 1.5, 3.0, unset, 0.5 and 0.0.
        item->setSakukouList({1.5, 2.0 + t, vb::UnsetDouble, 0.5, 0.0});
        item->Bikou = QStringLiteral("備考%1").arg(t);
    }

    // Starts at 1, so entry 0 keeps its default. The values stay within 1 to 5: entry 4 gets 5 and
    // entry 5 gets 1.
    for (std::size_t i = 1; i < p.gQtySoilClass.size(); ++i)
        p.gQtySoilClass[i] = int16_t((i % 5) + 1);

    p.gHan2Inf.KH_S_lr = 1.25f;
    p.gHan2Inf.KH_S_LB = 2.5f;
    p.gHan2Inf.Grasp_dType = 2;
    p.gHan2Inf.Grasp_c = 92.5;

    // The three lists below are filled through their pointers and have different lengths, 3, 7 and
    // 2, so a length taken from the wrong list shows.
    auto& u = *p.gUragome;
    u.IsUragome = true;
    u.TankaType = 1;
    u.RegMortarHIndex = 3;
    u.SetMortarH = 50;
    *u.SetSizeList = {100, 200, 300};
    *u.SetPriceList = {1, 2, 3, 4, 5, 6, 7};
    *u.SetDayList = {0.5f, 1.5f};
    u.Ritu = 80;
    u.IsAddPlate = true;
    u.MortarHType = 1;
    u.MortarH = 30;
}

} // namespace prjtest

} // namespace tervan

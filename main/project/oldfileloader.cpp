/*
 * Reads blocks 2 to 41 of an older project file into a ProjectData, one after another. The order
 * of the calls is the file's layout: a block skipped, moved or read in the wrong form shifts
 * everything after it. Where versions differ, header checks choose between reading today's form,
 * reading an older form and filling in defaults. Later steps lean on earlier results, such as the
 * tendon count, the cost conditions and the kind of reaction structure, so the defaults have to
 * stay at their places in the sequence.
 */
#include "main/project/oldfileloader.h"

#include "main/project/ancconvert.h"
#include "main/project/autoconvert.h"
#include "main/project/datacheckserz.h"
#include "main/project/fileversion.h"
#include "main/project/hanconvert.h"
#include "main/project/sectionserializers.h"
#include "main/project/serzfile.h"

#include "common/vb/vberror.h"
#include "cost/entry/clsfrmset.h"

#include <cmath>

namespace tervan {

namespace prj {

namespace {

// These helpers match listed headers, not a numeric range; a version missing from the list counts
// as newer.
bool upTo202(const QByteArray& h) { return IsHeaderOf(h, {"1.00", "1.05", "2.02"}); }
bool upTo302(const QByteArray& h) { return IsHeaderOf(h, {"1.00", "1.05", "2.02", "B3.002", "3.02"}); }
bool upTo500(const QByteArray& h) { return upTo302(h) || IsHeaderOf(h, {"4.00", "5.00"}); }

// Blocks 6 to 17 (the section) in the form of the file's version.
void readSection(vbio::BinaryReader& r, section::SectionData& s, const QByteArray& h)
{
    using section::SectionLines;
    const bool v10 = IsVer10OrLater(h);
    s.DrawRange.read(r);
    // Only the stored view is widened, not the section lines; files from version 10 on keep their
    // view as read.
    if (!v10)
        widenSectionView(s.DrawRange);
    s.Lines.read(r, v10 ? SectionLines::FileForm{} : SectionLines::FileForm::older());
    // The older form leaves this array to be set here, so every entry starts at 0.
    if (!v10)
        s.Lines.TeityakuKeijyou.fill(0);
    if (IsVer13OrLater(h))
        section::readTanenko(r, s.TanenkoData);
    s.Ranges.read(r, IsVer9OrLater(h));
}

// The section-data objects a file before 8.001 does not have.
void defaultSectionObjects(ProjectData& p)
{
    kovo::CDataDanmenCommon& common = vb::need(p.gDanmenCommon);
    common.MinKaburi = 40;
    common.SuiheiAki = 40;
    common.StirrupMarume = 50;
    kovo::CDataTekkinRange& bars = vb::need(p.gTekkinRange);
    bars.IndexMin = 1;
    // Depends on the reaction structure, so block 27 must be read first: kinds 0 and 1 get an
    // upper index of 6, the others 11.
    bars.IndexMax = p.gHanInf.Type_Han == 0 || p.gHanInf.Type_Han == 1 ? 6 : 11;
    kovo::CDataStirrupRange& stirrups = vb::need(p.gStirrupRange);
    stirrups.IsSelect = true;
    stirrups.MinLen = 100;
    stirrups.MaxLen = 300;
    stirrups.IndexTekkin = 2;
    stirrups.num = 2;
    vb::need(p.gSeinouKeisuu).InitData();
}

} // namespace

// Moves both ends of the view outward to grid lines, each axis with its own step. With a step of
// 10, a range of 3 to 47 becomes 0 to 50.
void widenSectionView(section::typDRAWRANGE& range)
{
    auto widen = [](double& lo, double& hi, double step) {
        // Written as a negated comparison so that a NaN step is turned away too, along with a
        // division by zero.
        if (!(step > 0))
            return; // an interval of 0 or less leaves the range as it is
        // The references pick the ends by size, so a range stored in reverse is widened outward as
        // well and stays reversed.
        double& small = lo <= hi ? lo : hi;
        double& large = lo <= hi ? hi : lo;
        small = std::floor(small / step) * step;
        // The 0.05 keeps an upper end already on a grid line in place: with a step of 10, 50 gives
        // floor(4.995) + 1 = 5 and stays 50, while 51 goes to 60.
        large = (std::floor((large - 0.05) / step) + 1) * step;
    };
    widen(range.XMin, range.XMax, range.GridStepX);
    widen(range.YMin, range.YMax, range.GridStepY);
}

void readOldBlocks(vbio::BinaryReader& r, ProjectData& p, const QByteArray& h, qost::clsFrmSet& frmSet)
{
    const float version = GetFileVersion(h);
    // Works on the same reader as the direct calls with r, so both kinds of call advance one
    // position and must keep their order.
    SerzFile file(r, version);
    autodesign::AutoCalcConditions& a = p.Auto;

    if (!upTo202(h))
        file("gSaveInfo", p.gSaveInfo);                                   // 2
    file("gUnitSI", p.gUnitSI);                                           // 3
    ReadAncInf(r, h, p.gAncInf);                                          // 4
    // Takes the slope record as well, which therefore has to be read before it.
    ReadDodomeAncInf(r, h, p.gAncInf, p.gDodomeAncInf);                   // 5
    readSection(r, p.Section, h);                                         // 6-17
    autodesign::spacingRanges(a, file);                                   // 18
    autodesign::placementValues(a, file);                                 // 19
    if (IsVer13OrLater(h)) {                                              // 20
        file("AutoNorimenHogo", a.AutoNorimenHogo);
    } else {
        file("intHogo", a.AutoNorimenHogo.intHogo);
        file("strHogoName", a.AutoNorimenHogo.strHogoName);
        file("intHogoTanka", a.AutoNorimenHogo.intHogoTanka);
        // The older form has only the three members above, so the days are marked as not entered.
        a.AutoNorimenHogo.sngHogoDay = vb::UnsetSingle;
    }
    ReadAutoRecordsByVersion(r, h, a);                                    // 21-24
    ReadAutoPrecastCondByVersion(r, h, a.AutoNiji);                       // 25
    ReadCondChoiceByVersion(r, h, p.gCondChoice);                         // 26
    // The frame settings need the cost conditions before they are handed to the reader of the
    // reaction structure.
    frmSet.SetCondChoice(p.gCondChoice);
    ReadHanInfByVersion(r, h, frmSet, p.gHanInf);                         // 27
    SetOldBoxOutDiameters(h, p.gHanInf, a);
    if (!upTo202(h))                                                      // 28
        file("AutoTheta", a.AutoTheta);
    else
        a.AutoTheta = a.AutoReserve2;
    // Files up to 2.02 have no entry of their own for this value and take it from the reserve
    // field.
    if (!upTo302(h)) {                                                    // 29
        for (std::size_t k = 0; k < p.gSortKeys.size(); ++k) {
            // Keys and orders alternate in the file, so they cannot be read in two separate loops.
            file("gSortKeys", p.gSortKeys[k]);
            file("gSortOrders", p.gSortOrders[k]);
        }
    } else {
        InitSortKey(p);
    }
    if (!IsVer13OrLater(h)) {
        // The result list lost columns 8 to 13.
        for (int16_t& key : p.gSortKeys)
            if (key >= 8 && key <= 13)
                key = 99;
    }
    file("AutoShiatuONOFF", a.AutoShiatuONOFF);                           // 30
    file("gSelectType", p.gSelectType);
    file("gSelectAncNumType", p.gSelectAncNumType);
    // Both values are in these files and had to be read to keep the position, but they are
    // replaced here: one tendon gives number type 0, any other count 1.
    if (upTo500(h)) {
        p.gSelectType = 1;
        p.gSelectAncNumType = p.gAncInf.intTendonNum == 1 ? 0 : 1;
    }
    CDataCheckSerz().Serialize(vb::need(p.gDataCheck), file, 0);          // 31
    autodesign::ancTaiGeo(a, file);                                       // 32
    if (IsVer902OrLater(h))                                               // 33
        file("AutoSSLDoshitu", a.AutoSSLDoshitu);
    else
        a.AutoSSLDoshitu = 0;
    if (IsVer8OrLater(h)) {                                               // 34
        SerzDataDanmenCommon().Serialize(vb::need(p.gDanmenCommon), file, 0);
        SerzDataTekkinRange().Serialize(vb::need(p.gTekkinRange), file, 0);
        SerzDataStirrupRange().Serialize(vb::need(p.gStirrupRange), file, 0);
        SerzDataGenbaFrameList().Serialize(vb::need(p.gGenbaFrameList), file, 0);
        SerzDataSeinouKeisuu().Serialize(vb::need(p.gSeinouKeisuu), file, 0);
        autodesign::drillAndBars(a, file);                                // 35
    } else {
        defaultSectionObjects(p);
        a.AutoSakukouType = 0;
        a.AutoSakukou = 0;
        a.AutoHaitiLenType = 0;
        // Uses the reaction structure read in block 27; only structure 1 has its share reset.
        if (p.gHanInf.Kouzou == 1)
            p.gHanInf.Buntan = 0;
    }
    if (IsVer902OrLater(h)) {                                             // 36
        file("IsAPLSheetDevo", p.gHanInf.IsAPLSheetDevo);
        file("AutoRSIInjectionType", a.AutoRSIInjectionType);
        file("AutoRSIRepeatPourNum", a.AutoRSIRepeatPourNum);
    } else {
        p.gHanInf.IsAPLSheetDevo = true;
        a.AutoRSIInjectionType = 1;
        a.AutoRSIRepeatPourNum = 1;
    }
    if (IsVer11OrLater(h)) {
        file("AutoYotyouDir", a.AutoYotyouDir);
        file("gSuuryouJyouken", p.gSuuryouJyouken);                       // 37
        // Starts at 1 because entry 0 is not in the file; it keeps the value it had.
        for (std::size_t c = 1; c < p.gQtySoilClass.size(); ++c)          // 38
            file("gQtySoilClass", p.gQtySoilClass[c]);
        autodesign::angleLimit(a, file);                                  // 39
    } else {
        a.AutoYotyouDir = 0;
        p.gSuuryouJyouken.InitData();
        a.AutoToritukeLimit = false;
        a.AutoToritukekaku = vb::UnsetDouble;
    }
    if (IsVer12OrLater(h)) {                                              // 40
        file("gHan2Inf", p.gHan2Inf);
    } else if (IsHeaderOf(h, {"11.021"})) {
        file("KH_S_lr", p.gHan2Inf.KH_S_lr);
        file("KH_S_LB", p.gHan2Inf.KH_S_LB);
    } else {
        // Only these two members are marked as not entered; the rest of the record is left
        // untouched.
        p.gHan2Inf.KH_S_lr = vb::UnsetSingle;
        p.gHan2Inf.KH_S_LB = vb::UnsetSingle;
    }
    // The last block; this serializer is given the file's version, where the earlier ones get 0.
    if (IsVer12OrLater(h))                                                // 41
        SerzDataUragome().Serialize(vb::need(p.gUragome), file, version);
    else
        vb::need(p.gUragome).InitData();
}

} // namespace prj

} // namespace tervan

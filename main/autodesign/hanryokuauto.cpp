#include "main/autodesign/hanryokuauto.h"
#include "main/autodesign/hanryokuautoutil.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/project/projectdata.h"
#include "main/section/planegeometry.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/section/datacontener.h"

#include <algorithm>
#include <type_traits>

namespace tervan::autodesign {

namespace {

using hanauto::greater;
using hanauto::lessOrNear;
using hanauto::linkedLength;
using kovo::typHanAutoR;

// Two decimals the way the frames keep them: formatted with "0.00" and read
// back (halves away from zero).
double twoDecimals(double x)
{
    return vb::RoundByFormat(x, QStringLiteral("0.00"));
}

// Two decimals the way the slab keeps them: 100 times the value to a whole
// number, halves to even.
double twoDecimalsEven(double x)
{
    return vb::CLng(x * 100) / 100.0;
}

// Fits one overhang of the longitudinal beam into the room the layout left
// at that end of the range. An overhang no larger than the room is used as
// it is; a larger one is cut to the room when cutting is on and the room is
// not below the shortest overhang allowed after a cut. On failure `used`
// keeps the overhang of the range before.
bool fitOverhang(double wanted, double room, bool cut, double minCut, double& used)
{
    if (float(wanted) <= float(room)) {
        used = wanted;
        return true;
    }
    if (cut && float(room) >= float(minCut)) {
        used = room;
        return true;
    }
    return false;
}

} // namespace

// The settings of slope frames and slabs in the form the shared member
// reads: the four overhangs (m) for the pattern's spacings, the cut switch
// and the shortest overhang after a cut, the transverse span count and the
// anchor box-out diameter.
struct HanryokuAuto::FrameRules {
    double upper = 0, lower = 0, left = 0, right = 0;
    bool cut = false;
    double minCut = 0;
    double spanNum = 0;
    float boxOut = 0;
    int16_t kasouHari = 0;      // slab only
    int16_t kasouHariLimit = 0; // slab only

    template <class Rules> static FrameRules of(const Rules& r, double spanNum, double s, double a)
    {
        FrameRules f;
        f.upper = linkedLength(r.intUeType, r.dblUeFix, r.dblUeRatio, s);
        f.lower = linkedLength(r.intSitaType, r.dblSitaFix, r.dblSitaRatio, s);
        f.left = linkedLength(r.intHidariType, r.dblHidariFix, r.dblHidariRatio, a);
        f.right = linkedLength(r.intMigiType, r.dblMigiFix, r.dblMigiRatio, a);
        f.cut = r.intHaridashiCut != 0;
        f.minCut = r.dblMinHaridashi;
        f.spanNum = spanNum;
        f.boxOut = r.sngAncNukikei;
        return f;
    }
};

std::vector<int16_t> RangesInUse(const std::array<int16_t, kRangeSlots>& hanniAncCount)
{
    std::vector<int16_t> ranges;
    for (int16_t k = 0; k < kRangeSlots; ++k) {
        if (hanniAncCount[size_t(k)] >= 0)
            ranges.push_back(k);
    }
    return ranges;
}

HanryokuAuto::HanryokuAuto(prj::ProjectData& project, const AutoCalcConditions& conditions, AutoAnchorLib& anchor,
                           AutoReactionLib& reaction)
    : project_(project), cond_(conditions), anchor_(anchor), reaction_(reaction)
{
}

int16_t HanryokuAuto::CalcHanryokuAuto(const HanryokuAutoInput& in, double& sakukoukei)
{
    if (!in.layout)
        vb::raise(vb::ErrNo::ObjectNotSet);
    in_ = in;
    settiHanni_.fill(typSettiHanni{});
    ancJoyList_.assign(kAncJoyRows, lumo::typ_Anc{});
    anchor_.Joy(ancJoyList_);
    InitSettiHanni();

    int16_t errNo = 0;
    bool ok = false;
    switch (reaction_.HanType()) {
    case 1:
    case 2: ok = ExecHanAutoN(errNo); break;
    case 3: ok = ExecHanAutoH(errNo); break;
    case 4: ok = ExecHanAutoJ(errNo); break;
    case 5: ok = ExecHanAutoR(errNo); break;
    default: ok = ExecHanAutoNiji(sakukoukei, errNo); break;
    }
    return ok ? 0 : errNo;
}

void HanryokuAuto::ClearRecords()
{
    settiHanni_.fill(typSettiHanni{});
    ancJoyList_.clear();
    ranges_.clear();
}

// The ranges in use were listed from the layout when the records were
// prepared; every member walks that list.
int16_t HanryokuAuto::CountSettiHanni() const
{
    return int16_t(ranges_.size());
}

void HanryokuAuto::InitSettiHanni()
{
    ranges_ = RangesInUse(in_.layout->HanniAncCount);
    const auto n = int16_t(ranges_.size());

    int16_t yokoSpan = 0;
    switch (reaction_.HanType()) {
    case 1:
    case 2: yokoSpan = vb::CInt(cond_.AutoNoriwaku.dblSpanNum); break;
    case 5: yokoSpan = cond_.AutoRenzoku.intSpanNum; break;
    default: yokoSpan = vb::CInt(vb::Div(10, in_.Kankaku)); break;
    }
    const size_t joyRow = size_t(in_.KekkaIndex) + 1;
    if (in_.KekkaIndex < 0 || joyRow >= ancJoyList_.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    const double plateSize = ancJoyList_[joyRow].intTdPltLeg;

    // The records up to and including the one after the last range in use.
    const int last = std::min<int>(n, kRangeSlots - 1);
    for (int i = 0; i <= last; ++i) {
        typSettiHanni& rec = settiHanni_[size_t(i)];
        rec.HanniCount = n;
        rec.HanKankaku[1] = in_.TateKankaku;
        rec.HanKankaku[2] = in_.Kankaku;
        rec.YokoSpan = yokoSpan;
        rec.PlateSize = plateSize;
    }
}

const typHanniHaichi& HanryokuAuto::room(int16_t range) const
{
    return in_.layout->HanniHaichi[size_t(range)];
}

int16_t HanryokuAuto::rows(int16_t range) const
{
    return in_.layout->HanniAncCount[size_t(range)];
}

// --- what every section-design call shares ------------------------------------

void HanryokuAuto::prepareHanInf(double plateSize, float boxOut, bool block)
{
    kovo::typHanInf& han = project_.gHanInf;
    han.Type_Menseki = 0;
    han.Shiatsu[2] = float(plateSize);
    han.Shiatsu[3] = boxOut;
    han.Type_CalcHaitiLen = cond_.AutoHaitiLenType;
    if (block)
        han.Shiatsu[1] = han.Kyoyou[1];
}

kovo::DataContener HanryokuAuto::makeContainer(bool withSeinouKeisuu) const
{
    kovo::DataContener box;
    const auto& list = vb::need(project_.gGenbaFrameList);
    box.GenbaFrameTBL->Copy(vb::need(list.item(int16_t(project_.gHanInf.Type_Han + 1))));
    if (withSeinouKeisuu)
        box.SeinouKeisuu->Copy(vb::need(project_.gSeinouKeisuu));
    return box;
}

void HanryokuAuto::setDanmenD(typSettiHanni& rec) const
{
    rec.DanmenD1 = vb::CInt(project_.gHanInf.DanmenKeijou(1, 3));
    rec.DanmenD2 = vb::CInt(project_.gHanInf.DanmenKeijou(2, 3));
}

template <class Rec> void HanryokuAuto::completeRecord(typSettiHanni& rec, const Rec& lib) const
{
    rec.HanB = float(lib.b);
    rec.HanH = float(lib.h);
    rec.Bars = lib.Bars;
    rec.BarCnt = lib.BarCnt;
    rec.Stirrup = lib.Stirrup;
    rec.StirrupSpc = lib.StirrupSpc;
    rec.Type_CalcHaitiLen = lib.Type_CalcHaitiLen;
    rec.HaitiLenKeijyou[1] = lib.HaitiLenKeijyou[1];
    rec.HaitiLenKeijyou[2] = lib.HaitiLenKeijyou[2];
    setDanmenD(rec);
}

template <class Rec> void storeSections(typSettiHanni& rec, const Rec& lib)
{
    rec.DanmenCommon = lib.DanmenCommon;
    rec.TekkinRange = lib.TekkinRange;
    rec.StirrupRange = lib.StirrupRange;
}

void HanryokuAuto::appendHanSizes(int16_t rowCount, int32_t h, int32_t b, int16_t& entry)
{
    for (int16_t k = 0; k < rowCount; ++k) {
        ++entry;
        if (entry >= kRowSlots)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        hanSizeList_[size_t(entry)] = HanSize{h, b};
    }
}

// --- slope frames and continuous slab -------------------------------------------

bool HanryokuAuto::ExecHanAutoN(int16_t& errNo)
{
    const auto rules = FrameRules::of(cond_.AutoNoriwaku, cond_.AutoNoriwaku.dblSpanNum, in_.TateKankaku, in_.Kankaku);
    return execFrames<kovo::typHanAutoN>(rules, errNo);
}

bool HanryokuAuto::ExecHanAutoR(int16_t& errNo)
{
    const typAUTO_RENZOKU& slab = cond_.AutoRenzoku;
    auto rules = FrameRules::of(slab, slab.intSpanNum, in_.TateKankaku, in_.Kankaku);
    rules.kasouHari = slab.intKasouHari;
    rules.kasouHariLimit = slab.intKasouHariLimit;
    return execFrames<typHanAutoR>(rules, errNo);
}

// One library call per range in use, each with the overhangs fitted into
// the room of its range. After the first failing range the later ranges are
// still fitted and stored (a failure to fit there sets code 1 again) but no
// longer calculated; the code returned is the last one set.
template <class Rec> bool HanryokuAuto::execFrames(const FrameRules& fr, int16_t& errNo)
{
    constexpr bool slab = std::is_same_v<Rec, typHanAutoR>;
    errNo = 0;
    const double s = in_.TateKankaku;
    const double a = in_.Kankaku;
    settiHanni_[0].HanniCount = CountSettiHanni();
    kovo::DataContener box = makeContainer(!slab);

    Rec lib;
    if constexpr (slab) {
        lib.KasouHari = fr.kasouHari;
        lib.intKasouHariType = fr.kasouHariLimit;
    }
    double upperUsed = 0;
    double lowerUsed = 0;
    int16_t sizeEntry = 0;

    for (size_t i = 0; i < ranges_.size(); ++i) {
        const int16_t range = ranges_[i];
        const typHanniHaichi& r = room(range);
        const int16_t rowCount = rows(range);
        typSettiHanni& rec = settiHanni_[i];

        if (!fitOverhang(fr.lower, r.ShitatanLen, fr.cut, fr.minCut, lowerUsed))
            errNo = 1;
        if (!fitOverhang(fr.upper, r.UetanLen, fr.cut, fr.minCut, upperUsed))
            errNo = 1;
        if constexpr (slab) {
            rec.HanLen2 = lowerUsed;
            rec.HanLen1 = upperUsed;
            rec.YokoLen1 = fr.left;
            rec.YokoLen2 = fr.right;
        } else {
            rec.HanLen2 = twoDecimals(lowerUsed);
            rec.HanLen1 = twoDecimals(upperUsed);
            rec.YokoLen1 = twoDecimals(fr.left);
            rec.YokoLen2 = twoDecimals(fr.right);
        }
        // A beam on an elastic foundation takes half spans as its overhangs.
        if (project_.gHanInf.Kouzou != 0) {
            upperUsed = s / 2;
            lowerUsed = a / 2;
            rec.YokoLen2 = s / 2;
            rec.YokoLen1 = a / 2;
        }
        if (errNo != 0)
            continue;

        rec.SpanCount = int16_t(rowCount - 1);
        lib.l[1] = float(s);
        lib.l[2] = float(a);
        lib.ln[1] = int16_t(rowCount - 1);
        lib.la[1] = float(upperUsed);
        lib.la[2] = float(fr.left);
        lib.lb[1] = float(lowerUsed);
        lib.lb[2] = float(fr.right);
        lib.AnchorPow = float(in_.DesignForce);
        lib.sngAncNukikei = fr.boxOut;
        lib.bolShiatuONOFF = project_.gHanInf.bolShiatuCalcONOFF;
        lib.ln[2] = vb::CInt(fr.spanNum);
        if constexpr (slab) {
            lib.u = vb::CInt(rec.PlateSize);
            lib.h = 0;
            rec.DesignForce = in_.DesignForce;
            rec.HanLen1 = twoDecimalsEven(rec.HanLen1);
            rec.HanLen2 = twoDecimalsEven(rec.HanLen2);
            rec.YokoLen1 = twoDecimalsEven(rec.YokoLen1);
            rec.YokoLen2 = twoDecimalsEven(rec.YokoLen2);
        }
        prepareHanInf(rec.PlateSize, fr.boxOut, false);

        if constexpr (slab)
            lib = reaction_.ExecCalcAR(project_.gHanInf, lib, box);
        else
            lib = reaction_.ExecCalcAN(project_.gHanInf, lib, box);
        reaction_.setHanData(project_.gHanInf);

        storeSections(rec, lib);
        if (!lib.HanOK) {
            errNo = 2;
            continue;
        }
        completeRecord(rec, lib);
        const int32_t width = slab ? vb::CLng(lib.b) : int32_t(lib.b);
        appendHanSizes(rowCount, lib.h, width, sizeEntry);
        rec.RestLen = section::CalcRestLen1(lib.la[1], lib.lb[1], lib.l[1], lib.ln[1], r.HaichiLen);
    }
    return errNo == 0;
}

// --- flat and cross blocks --------------------------------------------------------

// One block size for the whole pattern, from given lengths (rule 0) or
// given clear gaps (rule 1); any other rule leaves both sides 0.
struct HanryokuAuto::BlockSize {
    double lv = 0;
    double lh = 0;

    template <class Rules> static BlockSize of(const Rules& c, double s, double a)
    {
        BlockSize b;
        if (c.intHaitiType == 0) {
            b.lv = linkedLength(c.intTateType, c.dblTateFix, c.dblTateRatio, s);
            b.lh = linkedLength(c.intYokoType, c.dblYokoFix, c.dblYokoRatio, a);
        } else if (c.intHaitiType == 1) {
            b.lv = s - linkedLength(c.intTateAkiType, c.dblTateAkiFix, c.dblTateAkiRatio, s);
            b.lh = a - linkedLength(c.intYokoAkiType, c.dblYokoAkiFix, c.dblYokoAkiRatio, a);
        }
        return b;
    }

    bool positive() const { return lv > 0 && lh > 0; }

    // Within the spacings and, half the vertical side, within the room at
    // both ends of the first range in use.
    bool fits(double s, double a, const typHanniHaichi& firstRoom) const
    {
        return !greater(lv / 2, firstRoom.ShitatanLen) && !greater(lv / 2, firstRoom.UetanLen) && !greater(lh, a)
               && !greater(lv, s);
    }
};

bool HanryokuAuto::ExecHanAutoH(int16_t& errNo)
{
    errNo = 0;
    const typAUTO_HEIBAN& c = cond_.AutoHeiban;
    settiHanni_[0].HanniCount = CountSettiHanni();
    if (c.intHaitiType == 2)
        return execBlockMinimum(errNo);

    const double s = in_.TateKankaku;
    const double a = in_.Kankaku;
    const int16_t first = ranges_.empty() ? 0 : ranges_.front();
    const BlockSize size = BlockSize::of(c, s, a);
    const bool fits = (c.intHaitiType != 1 || size.positive()) && size.fits(s, a, room(first));

    kovo::DataContener box = makeContainer(false);
    // The flat block is calculated once also when its size does not fit.
    const kovo::typHanAutoH lib = calcFlatBlock(size.lv, size.lh, settiHanni_[0].PlateSize, box);
    if (!fits) {
        errNo = 1;
        return false;
    }
    fillBlockRanges(size, lib, errNo);
    return errNo == 0;
}

kovo::typHanAutoH HanryokuAuto::calcFlatBlock(double lv, double lh, double plateSize, kovo::DataContener& box)
{
    const typAUTO_HEIBAN& c = cond_.AutoHeiban;
    kovo::typHanAutoH lib;
    lib.h = 0;
    lib.u = vb::CInt(plateSize);
    lib.la[1] = lib.lb[1] = float(lv / 2);
    lib.la[2] = lib.lb[2] = float(lh / 2);
    lib.KasouHari = c.intKasouHari;
    lib.intKasouHariType = c.intKasouHariLimit;
    lib.AnchorPow = float(in_.DesignForce);
    lib.sngAncNukikei = c.sngAncNukikei;
    lib.bolShiatuONOFF = project_.gHanInf.bolShiatuCalcONOFF;
    prepareHanInf(plateSize, c.sngAncNukikei, true);
    return reaction_.ExecCalcAH(project_.gHanInf, lib, box);
}

// Every range in use takes the one block size of the pattern. The flat
// block keeps the section objects and the design force of every range; the
// cross block the section objects of a passed size only, and its rest
// length takes off both halves of the vertical side.
template <class Rec> void HanryokuAuto::fillBlockRanges(const BlockSize& size, const Rec& lib, int16_t& errNo)
{
    constexpr bool flat = std::is_same_v<Rec, kovo::typHanAutoH>;
    const double s = in_.TateKankaku;
    for (size_t i = 0; i < ranges_.size(); ++i) {
        const int16_t range = ranges_[i];
        typSettiHanni& rec = settiHanni_[i];
        rec.SpanCount = int16_t(rows(range) - 1);
        rec.HanLen1 = twoDecimals(size.lv);
        rec.HanLen2 = twoDecimals(size.lh);
        if constexpr (flat) {
            rec.DesignForce = in_.DesignForce;
            storeSections(rec, lib);
        }
        if (!lib.HanOK) {
            errNo = 2;
            continue;
        }
        if constexpr (!flat)
            storeSections(rec, lib);
        completeRecord(rec, lib);
        const double haichiLen = room(range).HaichiLen;
        if constexpr (flat)
            rec.RestLen = section::CalcRestLen2(haichiLen, s, rec.SpanCount, size.lv);
        else
            rec.RestLen = section::CalcRestLen3(haichiLen, s, rec.SpanCount, float(size.lv / 2), float(size.lv / 2));
    }
}

// The smallest flat block the ground carries, range by range: both sides
// grow from 0.4 m in steps of 0.1 m (counted in whole tenths, so every size
// is the exact tenth) until the library passes one; the vertical side stops
// at twice the smaller end room and at s, the horizontal one at a.
bool HanryokuAuto::execBlockMinimum(int16_t& errNo)
{
    const double s = in_.TateKankaku;
    const double a = in_.Kankaku;
    kovo::DataContener box = makeContainer(false);

    for (size_t i = 0; i < ranges_.size(); ++i) {
        const int16_t range = ranges_[i];
        const typHanniHaichi& r = room(range);
        typSettiHanni& rec = settiHanni_[i];
        const double m = std::min(r.UetanLen, r.ShitatanLen);

        int32_t tenthsV = 4;
        int32_t tenthsH = 4;
        double lv = 0.4;
        double lh = 0.4;
        bool finalV = false;
        bool finalH = false;
        bool lastRound = false;
        bool calculated = false;
        kovo::typHanAutoH lib;
        while (!lastRound) {
            if (!finalV) {
                if (lv / 2 < m)
                    lv = ++tenthsV / 10.0;
                if (lv / 2 >= m) {
                    lv = 2 * m;
                    finalV = true;
                }
            }
            if (!finalH) {
                if (lh < a)
                    lh = ++tenthsH / 10.0;
                if (lh >= a) {
                    lh = a;
                    finalH = true;
                }
            }
            if (lessOrNear(s, lv)) {
                lv = s;
                finalV = true;
            }
            if (lessOrNear(a, lh)) {
                lh = a;
                finalH = true;
            }
            lastRound = finalV && finalH;
            if (lessOrNear(m, lv / 2) && lessOrNear(a, lh))
                break;

            rec.SpanCount = int16_t(rows(range) - 1);
            rec.HanLen1 = twoDecimals(lv);
            rec.HanLen2 = twoDecimals(lh);
            rec.DesignForce = in_.DesignForce;
            lib = calcFlatBlock(lv, lh, rec.PlateSize, box);
            calculated = true;
            if (lib.HanOK)
                break;
        }

        storeSections(rec, lib);
        if (!calculated || !lib.HanOK) {
            errNo = 2;
            continue;
        }
        completeRecord(rec, lib);
        rec.RestLen = section::CalcRestLen2(r.HaichiLen, s, rec.SpanCount, lv);
    }
    return errNo == 0;
}

bool HanryokuAuto::ExecHanAutoJ(int16_t& errNo)
{
    errNo = 0;
    const typAUTO_JYUJI& c = cond_.AutoJyuji;
    settiHanni_[0].HanniCount = CountSettiHanni();
    const double s = in_.TateKankaku;
    const double a = in_.Kankaku;
    const int16_t first = ranges_.empty() ? 0 : ranges_.front();
    const BlockSize size = BlockSize::of(c, s, a);
    if (!size.positive() || !size.fits(s, a, room(first))) {
        errNo = 1;
        return false;
    }

    kovo::DataContener box = makeContainer(false);
    kovo::typHanAutoJ lib;
    lib.b = 0;
    lib.la[1] = lib.lb[1] = float(size.lv / 2);
    lib.la[2] = lib.lb[2] = float(size.lh / 2);
    lib.AnchorPow = float(in_.DesignForce);
    lib.sngAncNukikei = c.sngAncNukikei;
    lib.bolShiatuONOFF = project_.gHanInf.bolShiatuCalcONOFF;
    prepareHanInf(settiHanni_[0].PlateSize, c.sngAncNukikei, true);
    lib = reaction_.ExecCalcAJ(project_.gHanInf, lib, box);
    fillBlockRanges(size, lib, errNo);
    return errNo == 0;
}

} // namespace tervan::autodesign

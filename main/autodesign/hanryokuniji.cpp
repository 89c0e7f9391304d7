#include "main/autodesign/hanryokuauto.h"
#include "main/autodesign/hanryokuautoutil.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/project/projectdata.h"
#include "main/section/planegeometry.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tervan::autodesign {

namespace {

constexpr int16_t kGrasp = 6;
constexpr int16_t kPcFrame = 7;
constexpr int16_t kPucPlate = 8;
constexpr int16_t kKoalaPlate = 17;

// A Single formatted with the pattern and read back as a Double, as a record
// of Doubles keeps a formatted Single.
double formattedBack(float x, const QString& pattern)
{
    return vb::Val(vb::Format(x, pattern));
}

// The GRASP plate sides tried, in whole tenths from the largest size t down
// to 1.0 (rule 0), from 1.0 up to t (rule 1), or t alone (rule 2). Counting
// tenths keeps every trial the exact tenth and always reaches both ends.
std::vector<float> graspTrials(int16_t rule, float t)
{
    std::vector<float> trials;
    const auto top = int32_t(std::lround(double(t) * 10));
    const auto size = [&](int32_t tenths) { return tenths == top ? t : float(tenths / 10.0); };
    if (rule == 0) {
        for (int32_t k = top; k >= 10; --k)
            trials.push_back(size(k));
    } else if (rule == 1) {
        for (int32_t k = 10; k <= top; ++k)
            trials.push_back(size(k));
    } else if (rule == 2) {
        trials.push_back(t);
    }
    return trials;
}

// The value at a 1-based index of the three-element settings, 0 for an index
// the settings do not hold.
float optionValue(const vb::Array<float, 1, 3>& values, int16_t index)
{
    return index >= 1 && index <= 3 ? values[index] : 0.0f;
}

} // namespace

// GRASP plates and secondary products: one plate size or one product for the
// whole pattern, limited by the smallest room at the ends of the ranges in use
// and by the spacings (less the clear gaps when the size rule asks for them).
bool HanryokuAuto::ExecHanAutoNiji(double sakukoukei, int16_t& errNo)
{
    const typAUTO_NIJI& c = cond_.AutoNiji;
    settiHanni_[0].HanniCount = CountSettiHanni();

    double m = 999999;
    for (const int16_t range : ranges_)
        m = std::min({m, room(range).UetanLen, room(range).ShitatanLen});

    const float s = float(in_.TateKankaku);
    float vertical = s;
    float horizontal = float(in_.Kankaku);
    if (c.intHaitiType == 2) {
        const auto gapV = float(hanauto::linkedLength(c.intTateAkiType, c.dblTateAkiFix, c.dblTateAkiRatio, s));
        const auto gapH =
            float(hanauto::linkedLength(c.intYokoAkiType, c.dblYokoAkiFix, c.dblYokoAkiRatio, in_.Kankaku));
        vertical = s - gapV;
        horizontal = float(in_.Kankaku) - gapH;
    }
    const float verticalLimit = vertical / 2 > float(m) ? float(2 * m) : vertical;

    if (reaction_.HanType() == kGrasp)
        return execGrasp(verticalLimit, horizontal, sakukoukei, errNo);
    return execProduct(verticalLimit, horizontal, errNo);
}

bool HanryokuAuto::execGrasp(float verticalLimit, float horizontalLimit, double sakukoukei, int16_t& errNo)
{
    const typAUTO_NIJI& c = cond_.AutoNiji;
    const float lv = std::min(CommonEvent::RoundDownDigits(verticalLimit, 1), 3.0f);
    const float lh = std::min(CommonEvent::RoundDownDigits(horizontalLimit, 1), 3.0f);
    const float t = std::min(lv, lh);

    kovo::typHanAutoG lib;
    lib.l[1] = lib.l[2] = t;
    lib.Condition = c.intHaitiType;
    lib.Koteichi[1] = lib.Koteichi[2] = true;
    lib.value[1] = lib.value[2] = 0;
    lib.AnchorPow = float(in_.DesignForce);
    project_.gHanInf.G_Type_Saku = sakukoukei < 100 ? 0 : 1;

    bool found = false;
    for (const float x : graspTrials(c.intHaitiType, t)) {
        lib.value[1] = lib.value[2] = x;
        lib = reaction_.ExecCalcAG(project_.gHanInf, project_.gHan2Inf, lib);
        if (lib.HanOK) {
            found = true;
            break;
        }
    }
    // A plate below 1.0 m does not fit whatever the trials gave.
    if (lv < 1.0f || lh < 1.0f) {
        errNo = 1;
        return false;
    }
    if (!found) {
        errNo = 2;
        return false;
    }

    const int16_t kind = reaction_.HanType();
    for (size_t i = 0; i < ranges_.size(); ++i) {
        const int16_t range = ranges_[i];
        typSettiHanni& rec = settiHanni_[i];
        rec.SpanCount = int16_t(rows(range) - 1);
        rec.HanLen1 = formattedBack(lib.BasePlateHaba, QStringLiteral("#0.000"));
        rec.HanLen2 = formattedBack(lib.BasePlateAtusa, QStringLiteral("#0.000"));
        rec.HanB = lib.HanHaba;
        rec.HanH = lib.HanTakasa * 1000;
        rec.Bars = lib.Bars;
        rec.BarCnt = lib.BarCnt;
        rec.Stirrup = lib.Stirrup;
        rec.StirrupSpc = lib.StirrupSpc;
        setDanmenD(rec);
        rec.NijiKekka.HanType = kind;
        rec.NijiKekka.HanIndex = lib.HanIndex;
        rec.NijiKekka.HanYobina = lib.HanYobina;
        rec.RestLen = section::CalcRestLen4(room(range).HaichiLen, in_.TateKankaku, rec.SpanCount, lib.HanHaba);
    }
    return true;
}

bool HanryokuAuto::execProduct(float verticalLimit, float horizontalLimit, int16_t& errNo)
{
    const typAUTO_NIJI& c = cond_.AutoNiji;
    kovo::typHanAuto2 lib;
    lib.l[1] = verticalLimit;
    lib.l[2] = horizontalLimit;
    lib.value[1] = lib.value[2] = 0;
    lib.Condition = c.intHaitiType;
    lib.Koteichi[1] = lib.Koteichi[2] = true;
    lib.AnchorPow = float(in_.DesignForce);
    lib.IsMinSize = c.bolMinSize;
    lib.MinSize = c.dblMinSize;
    lib.IsNoneHaichi = c.bolNoneHaichi;
    lib.IsSemiSquare45do = c.bolSemiSquer45do;
    lib.IsSortPriorityTa = c.bolPriorityTa;
    lib = reaction_.ExecCalcA2(project_.gHanInf, lib);
    if (!lib.HanOK) {
        // The product library's own index travels on unchanged (1 too small,
        // 2 no product; the run turns any other value into "規格なし"). A
        // kind without a product table answers without an index: that is
        // "no product" as well, never a success.
        errNo = lib.ErrIndex != 0 ? lib.ErrIndex : int16_t(2);
        return false;
    }

    const kovo::typHanInf& han = project_.gHanInf;
    const int16_t kind = reaction_.HanType();
    const double s = in_.TateKankaku;
    for (size_t i = 0; i < ranges_.size(); ++i) {
        const int16_t range = ranges_[i];
        typSettiHanni& rec = settiHanni_[i];
        rec.SpanCount = int16_t(rows(range) - 1);
        rec.HanLen1 = lib.HanSize[1];
        rec.HanLen2 = lib.HanSize[2];
        rec.NijiName = lib.HanYobina;
        setDanmenD(rec);
        rec.HanH = lib.HanHeight * 1000;

        typNijiKekka& niji = rec.NijiKekka;
        niji.HanType = kind;
        niji.HanIndex = lib.HanIndex;
        niji.HanYobina = lib.HanYobina;
        niji.HanSize[1] = lib.HanSize[1];
        niji.HanSize[2] = lib.HanSize[2];
        niji.HanTan = lib.HanTan;
        niji.HanArea = lib.HanArea;
        niji.HanCon = lib.HanCon;
        niji.ConType = lib.ConType;
        niji.FrameW = lib.FrameW;
        if (kind == kPcFrame)
            niji.NijiType = han.Type_PC[1];
        else if (kind == kPucPlate)
            niji.NijiType = han.Type_PUC[2];
        if (kind == kKoalaPlate) {
            rec.KoalaUnpanValue = optionValue(han.sngKoalaUnpan, han.intKoalaUnpanCheck);
            rec.KoalaKoubaiValue = optionValue(han.sngKoalaKoubai, han.intKoalaKoubaiCheck);
            rec.KoalaDoshitu = han.intKoalaDoshitu;
            rec.KoalaLen = float(vb::RoundByFormat(10 * (s * rec.SpanCount + lib.HanSize[1]), QStringLiteral("0.000")));
        }
        rec.RestLen = section::CalcRestLen4(room(range).HaichiLen, s, rec.SpanCount, lib.HanSize[1]);
    }
    return true;
}

} // namespace tervan::autodesign

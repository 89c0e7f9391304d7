#include "main/autodesign/autocalwork.h"

#include <algorithm>
#include <cmath>

namespace tervan::autodesign {

namespace {

// The code of a three-button option group selected by a stored Double: the
// rounded value when a button stands for it, else 0 (no button is selected,
// so no handler stores anything).
double optionCode(double stored)
{
    const double r = std::nearbyint(stored); // halves to even, as the rounding of a Double to Integer
    return r >= 0 && r <= 2 ? r : 0;
}

} // namespace

AutoCalWork loadWork(const AutoCalcConditions& c, const lumo::typANCINF& anc, const kovo::CDataGenbaFrameList& frames)
{
    AutoCalWork w;
    w.Noriwaku = c.AutoNoriwaku;
    w.Heiban = c.AutoHeiban;
    w.Jyuji = c.AutoJyuji;
    w.Renzoku = c.AutoRenzoku;
    w.Niji = c.AutoNiji;
    w.NorimenHogo = c.AutoNorimenHogo;
    w.FrameList = std::make_shared<kovo::CDataGenbaFrameList>();
    w.FrameList->Copy(frames);
    w.Suihei = c.AutoSuihei;
    w.Dansu = c.AutoDansu;
    w.Keikaku = c.AutoKeikaku;
    w.TateType = c.AutoTateType;
    w.TateRatio = c.AutoTateRatio;
    w.TateFix = c.AutoTateFix;
    // The option groups and boxes store these when the form selects and
    // fills them; they take the stored values.
    w.JiyuMarumeType = optionCode(c.AutoJiyuMarumeType);
    w.JiyuMarume = c.AutoJiyuMarume;
    w.YotyouType = optionCode(c.AutoYotyouType);
    w.Yotyou = c.AutoYotyou;
    w.ThetaType = c.AutoThetaType;
    w.Theta = c.AutoTheta;
    w.SakukouType = c.AutoSakukouType;
    w.Sakukou = c.AutoSakukou;
    w.HaitiLenType = c.AutoHaitiLenType;
    w.IsTdLimit = anc.IsTdLimit;
    w.TdLimit = anc.sngTdLimit;
    w.YotyouDir = c.AutoYotyouDir;
    w.Pr = anc.sngGRest[1];
    return w;
}

void scanTendons(const lumo::typANCINF& anc, AutoCalWork& w)
{
    w.AncKindFlag = {};
    w.IsRSI = 0;
    const int n = std::clamp<int>(anc.intTendonNum, 0, lumo::kTendonEntries);
    for (int r = 0; r < n; ++r) {
        const lumo::typTENINF& t = anc.usrTENDON[size_t(r)];
        switch (t.intMeCode) {
        case 15:
            w.AncKindFlag[1] = 1;
            break;
        case 16:
            if (t.intStaNo == 0)
                w.AncKindFlag[2] = 2;
            else
                w.AncKindFlag[3] = 3;
            break;
        case 17:
            w.IsRSI = 1;
            break;
        default:
            break;
        }
    }
}

bool isSemiSquare(const kovo::typHanInf& h)
{
    switch (h.Type_Han) {
    case 6:
        return h.Type_PC[0] == 1;
    case 7:
        return h.Type_PUC[0] == 1;
    case 8:
        return h.Type_FIT == 1;
    case 12:
        return h.Type_KTB == 1;
    case 14:
        return h.Type_ACR == 1;
    case 16:
        return h.Type_KAL[0] == 2;
    case 18:
        return h.Type_KIT == 1;
    default:
        return false;
    }
}

QString minSizeCaption(bool semiSquare, bool tilted45)
{
    return semiSquare && tilted45 ? QStringLiteral("反力体寸法(斜め)") : QStringLiteral("反力体寸法(縦・横)");
}

} // namespace tervan::autodesign

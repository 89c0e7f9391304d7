/*
 * Supplies the output dialog with values and takes its choices back into the shared state.
 * FillDialog reads the chosen result and hands out the La to work with; CheckLaEntry and the
 * free-length checks test entries against the criteria limits; StoreChoices writes the choices
 * into the entry and report state. LabLine and FillDialog both write state().report.sngLab, so the
 * later of the two calls decides the lab kept there.
 */
#include "anchor/report/lengthchoices.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace lumo::basReport {

namespace {

bool isLoadBody(int16_t calType) { return calType == CalType::Ktb || calType == CalType::SuperMc; }

} // namespace

LengthDialogValues FillDialog()
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const typCALINF& r = CalcRecord(ChosenResultIndex());
    LengthDialogValues v;
    v.calcLa = r.usrLa.sngLaFin;
    v.landslide = anc.bytExtType == 0;
    if (v.landslide) {
        v.stages = vb::Format(static_cast<int32_t>(anc.intGPlateNum), S("0"));
        v.spacing = basAnchor::FormatAlign(anc.sngGHInterval, S("0.00"), 4, 2);
        v.gridRows = anc.intGPlateNum;
        // With 5 stages but 4 lengths handed in, stages still shows 5, the grid gets 4 rows and La
        // becomes 0. This has to happen before v.la is formatted below.
        if (a.entry.intFreeLenInCount != anc.intGPlateNum) {
            v.gridRows = a.entry.intFreeLenInCount;
            v.calcLa = 0;
        }
    } else {
        v.showSpacing = anc.usrHor[0].bytHorUnit == 0;
        v.spacing = basAnchor::FormatAlign(anc.sngHInterval, S("0.00"), 4, 2);
    }
    v.inclination = basAnchor::FormatAlign(Inclination(r), S("0.0"), 4, 1);
    if (a.pintUnit == 0) {
        v.td = basAnchor::FormatAlign(r.usrTd.sngTd, S("0.00"), 4, 2);
        v.tdUnit = S("(tf/本)");
    } else {
        v.td = basAnchor::FormatAlign(r.usrTd.sngTd, S("0.0"), 4, 1);
        v.tdUnit = S("(kN/本)");
    }
    v.la = basAnchor::FormatAlign(v.calcLa, S("0.0"), 4, 1);
    v.loadBody = isLoadBody(r.intCalType);
    v.laFixed = r.intCalType == CalType::SslM || r.intCalType == CalType::SslP;
    if (v.loadBody) {
        v.lab = S("耐荷体1個が負担するｱﾝｶｰ体長 lab ＝ ") + vb::Format(r.usrLsa.sngLen, S("0.00")) + S(" (m)");
        state().report.sngLab = r.usrLsa.sngLen;
    }
    return v;
}

QString LabLine(float la)
{
    const typCALINF& r = CalcRecord(ChosenResultIndex());
    // No standard means no tendon row, so n becomes 0 and lab is 0 instead of the result of a
    // division by zero.
    const int16_t n = NoStandard(r) ? int16_t(0) : TendonRow(r).TD_N;
    // La is rounded before the division and the quotient again, so lab agrees with the two-decimal
    // La: 10.004 with 3 bodies gives 10.00 / 3 = 3.33.
    const double laR = vb::RoundByFormat(static_cast<double>(la), S("0.00"));
    const float lab = n != 0 ? static_cast<float>(vb::RoundByFormat(laR / n, S("0.00"))) : 0.0f;
    state().report.sngLab = lab;
    return S("耐荷体1個が負担するアンカー体長 lab ＝ ") + vb::Format(lab, S("0.00")) + S(" (m)");
}

int16_t CheckLaEntry(const QString& text, float calcLa)
{
    QString message;
    if (basAnchor::CheckInputRange(S("アンカー体長"), text, 0.1f, 99.9f, 1, S("0.0"), message) != 0)
        return 1;
    // An empty box passes, and returning here keeps it from being read as the number 0.
    if (text.trimmed().isEmpty())
        return 0;
    const float value = vb::CSng(vb::Val(text));
    const typM2l& lim = state().criteria.pusrM2;
    const QString title = S("アンカー体長情報");
    // The limits are inclusive and merely inform. With limits of 3 to 10 and a calculated La of 5,
    // an entry of 4.5 brings the first message and is still accepted.
    if (value >= lim.sngLow && value <= lim.sngUpp) {
        if (value < calcLa)
            msg::MsgBox(S("アンカー体長計算値より小さい値が入力されています"), msg::vbInformation, title);
    } else {
        msg::MsgBox(S("アンカー体長の制限の範囲を超えています") + u'\r' + u'\r' + u'\t' + S("範囲: ") +
                        QString::number(lim.sngLow) + S(" ～") + QString::number(lim.sngUpp) + S(" (m)"),
                    msg::vbInformation, title);
    }
    return 0;
}

bool FreeLenOutOfRange(float freeLen)
{
    const typM2l& lim = state().criteria.pusrM3;
    return freeLen > lim.sngUpp || freeLen < lim.sngLow;
}

int FirstFreeLenOutOfRange(const std::vector<float>& freeLens)
{
    for (size_t i = 0; i < freeLens.size(); ++i) {
        if (FreeLenOutOfRange(freeLens[i]))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool ConfirmFreeLenOutOfRange()
{
    const typM2l& lim = state().criteria.pusrM3;
    const QString text = S("アンカー自由長が範囲を超えている段があります。") + u'\r' + S("このまま印刷を続けますか？") +
                         u'\r' + u'\r' + S("自由長の範囲: ") + QString::number(lim.sngLow) + S(" ～") +
                         QString::number(lim.sngUpp) + S(" (m)");
    return msg::MsgBox(text, msg::vbYesNo | msg::vbQuestion, S("確認")) == msg::vbYes;
}

void StoreChoices(int16_t outTendonDoc, int16_t outCalcReport, bool laGiven, float laValue, bool freeGiven,
                  const std::vector<float>& freeLens, float calcLa)
{
    AnchorState& a = state();
    ReportState& s = a.report;
    a.entry.intOutTendonDoc = outTendonDoc;
    a.entry.intOutCalcReport = outCalcReport;
    float la = calcLa;
    if (laGiven) {
        s.intLaGiven = 1;
        s.sngLaGiven = static_cast<float>(vb::RoundByFormat(static_cast<double>(laValue), S("0.00")));
        la = s.sngLaGiven;
    } else {
        // sngLaGiven keeps its earlier value here, so readers have to look at intLaGiven first.
        s.intLaGiven = 0;
    }
    // Cleared before the early return, so free lengths left from an earlier output do not count as
    // given.
    s.intFreeLenGiven = 0;
    if (!freeGiven)
        return;
    s.intFreeLenCount = a.entry.pusrAnc.intGPlateNum;
    s.intFreeLenGiven = 1;
    s.usrFreeLen.assign(size_t(std::max<int16_t>(s.intFreeLenCount, 0)), ReportFreeLen{});
    for (size_t i = 0; i < s.usrFreeLen.size(); ++i) {
        // The stage count rules: missing lengths become 0 and surplus ones are dropped. The last
        // member is the sum, so La 6.0 and a free length of 8.5 give 14.5.
        const float lf = i < freeLens.size() ? freeLens[i] : 0.0f;
        s.usrFreeLen[i] = {static_cast<int16_t>(i + 1), lf, la + lf};
    }
}

} // namespace lumo::basReport

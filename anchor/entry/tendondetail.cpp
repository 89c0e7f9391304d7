#include "anchor/entry/tendondetail.h"

#include "anchor/calc/detailrules.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/detaildialogs.h"
#include "platform/grid/sheetmodel.h"

namespace lumo::basAnchor {

namespace {

constexpr int kStatusColumn = 5;

SslPMValues sslValuesOf(const TypDetailItemInf& d)
{
    SslPMValues v;
    v.testMade = d.IntGenbaHikinuki;
    v.ultimate = d.IntKyokugen;
    v.soil = d.intDoshitu;
    v.maxTestLoad = d.sngMaxKajyuu;
    v.failureFactor = d.sngHakaiAnzenritu;
    v.blockingFactor = d.sngHeisokuAnzenritu;
    v.qu = d.sngqu;
    v.poisson = d.sngPoason;
    v.phi = d.sngFai;
    v.c = d.sngC;
    return v;
}

void storeSslValues(const SslPMValues& v, TypDetailItemInf& d)
{
    d.IntGenbaHikinuki = v.testMade;
    d.IntKyokugen = v.ultimate;
    d.sngMaxKajyuu = v.maxTestLoad;
    d.intDoshitu = v.soil;
    d.sngHakaiAnzenritu = v.failureFactor;
    d.sngHeisokuAnzenritu = v.blockingFactor;
    d.sngqu = v.qu;
    d.sngPoason = v.poisson;
    d.sngFai = v.phi;
    d.sngC = v.c;
    d.sngk0 = basCal::SslK0(v.poisson);
}

// The base skin friction of the record for the unit system: the anchor-body
// skin friction under the geotechnical standard, the allowable friction
// stress under the building guideline.
float baseSkinFriction(const typANCINF& rec, int unit)
{
    const typCOND& cond = rec.usrCond[unit == 1 ? 1 : 0];
    return rec.bytAssType == 1 ? cond.sngStrsFri : cond.sngResFri;
}

// A standard chosen again while the library stays loaded starts from the
// values last confirmed for it: the row's detail goes to its cache slot.
void keepInCache(int row, const TypDetailItemInf& detail)
{
    AnchorState& s = state();
    const size_t entry = static_cast<size_t>(row - 1);
    if (entry >= s.chosenTendons.size())
        return;
    const ChosenTendon& c = s.chosenTendons[entry];
    if (c.methodNo <= 0 || static_cast<size_t>(c.methodNo) >= s.usrTmstRow.size() || c.staNo < 0 || c.staNo >= 7)
        return;
    s.usrTmstRow[static_cast<size_t>(c.methodNo)].detail[static_cast<size_t>(c.staNo)] = detail;
}

bool showDialog(DetailDialog kind, typANCINF& rec, TypDetailItemInf& d, int unit)
{
    DetailDialogs& dialogs = detailDialogs();
    switch (kind) {
    case DetailDialog::SSLCE:
    case DetailDialog::QSA: {
        float sigmaca = d.sngSigmaca;
        if (!dialogs.ShowSSLCE(sigmaca, kind == DetailDialog::SSLCE ? 1 : 0))
            return false;
        d.sngSigmaca = sigmaca;
        return true;
    }
    case DetailDialog::OPC: {
        int16_t nType = rec.bytNType;
        if (!dialogs.ShowOPC(nType))
            return false;
        rec.bytNType = static_cast<uint8_t>(nType);
        return true;
    }
    case DetailDialog::SEEE: {
        int16_t bindType = rec.bytBindType;
        if (!dialogs.ShowSEEE(bindType))
            return false;
        rec.bytBindType = static_cast<uint8_t>(bindType);
        return true;
    }
    case DetailDialog::SSLM:
    case DetailDialog::SSLP: {
        SslPMValues v = sslValuesOf(d);
        if (!dialogs.ShowSSLPM(kind == DetailDialog::SSLP ? 1 : 0, v))
            return false;
        storeSslValues(v, d);
        return true;
    }
    case DetailDialog::RSI: {
        float tauR = d.RSI_TauR;
        float tauTa = d.RSI_TauTa;
        if (!dialogs.ShowRSI(baseSkinFriction(rec, unit), unit, tauR, tauTa))
            return false;
        d.RSI_TauR = tauR;
        d.RSI_TauTa = tauTa;
        return true;
    }
    case DetailDialog::KUSABI: {
        uint8_t kType = d.KUSABI_k_type;
        float k = d.KUSABI_k;
        if (!dialogs.ShowKUSABI(rec.usrCond[unit == 1 ? 1 : 0].sngResFri, kType, k))
            return false;
        d.KUSABI_k_type = kType;
        d.KUSABI_k = k;
        return true;
    }
    case DetailDialog::None:
        break;
    }
    return false;
}

} // namespace

DetailDialog DetailDialogFor(const typTENINF& tendon)
{
    if (tendon.intCode == 2)
        return tendon.intStaNo == 2 || tendon.intStaNo == 3 ? DetailDialog::SEEE : DetailDialog::None;
    if (tendon.intCode != 1)
        return DetailDialog::None;
    switch (tendon.intMeCode) {
    case 7: return DetailDialog::SSLCE;
    case 11: return DetailDialog::OPC;
    case 15: return DetailDialog::SSLM;
    case 16: return DetailDialog::SSLP;
    case 17: return DetailDialog::RSI;
    case 19: return DetailDialog::KUSABI;
    case 20: return DetailDialog::QSA;
    default: return DetailDialog::None;
    }
}

TendonDetailOutcome OpenTendonDetail(typANCINF& rec, int row, int unit)
{
    TendonDetailOutcome out;
    if (row < 1 || row > kTendonEntries)
        return out;
    const size_t entry = static_cast<size_t>(row - 1);
    const typTENINF& tendon = rec.usrTENDON[entry];
    out.dialog = DetailDialogFor(tendon);
    if (out.dialog == DetailDialog::None)
        return out;

    state().pintCallMode = 1;
    // The dialog works on a copy, so a cancelled one leaves the record whole.
    typANCINF edited = rec;
    TypDetailItemInf& detail = edited.usrTENDONDetail[entry];
    if (!showDialog(out.dialog, edited, detail, unit))
        return out;
    rec = edited;
    out.stored = true;

    if (out.dialog == DetailDialog::OPC || out.dialog == DetailDialog::SEEE)
        return out;
    // The status the tendon list shows for the row's detail, as when it
    // sets the row up.
    const TendonRowButtons status = TendonRowButtonsFor(tendon, detail);
    out.statusChanged = true;
    out.statusText = status.statusText;
    out.statusColor = status.statusColor;
    if (out.dialog == DetailDialog::SSLM || out.dialog == DetailDialog::SSLP || out.dialog == DetailDialog::RSI)
        keepInCache(row, rec.usrTENDONDetail[entry]);
    return out;
}

TendonDetailOutcome TendonDetailClick(grid::SheetModel& sheet, typANCINF& rec, int row, int unit)
{
    TendonDetailOutcome out = OpenTendonDetail(rec, row, unit);
    if (out.statusChanged) {
        sheet.setText(kStatusColumn, row, out.statusText);
        sheet.setBackColor(kStatusColumn, row, out.statusColor);
    }
    return out;
}

} // namespace lumo::basAnchor

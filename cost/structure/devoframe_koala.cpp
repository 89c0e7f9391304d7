// Cost of the Koala pressure plate (kind 23): setting the plates, whose days
// carry a transport and a gradient correction for the assembled variant, and
// shaping the base surface under them by the soil class; the plates as the
// product item; then the row's own line, the stage misc expense and the
// back-fill roll-up. A variant outside 1-3 or a soil class outside 0-1 has no
// rate table: its item is undefined, never priced from another table.

#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

#include "common/vb/vbformat.h"

namespace qost {

namespace {

const typBUGA_HKOALA& koalaRates()
{
    return state().bugaData.BugaH.usrKoalaPlate;
}

} // namespace

void clsDevoFrame::DevoKoalaPlate()
{
    const typBUGA_HKOALA& k = koalaRates();
    // An empty table (no crew, no outputs, no base quantity) for a variant
    // or soil class that has none.
    const typBUGA_WORK10 none;
    const int16_t v = intStdd1();
    const typBUGA_WORK10 install = (v == 1 || v == 3) ? k.usrWork1 : v == 2 ? k.usrWork2 : none;
    const int16_t soil = intKoalaDoshitu();
    const typBUGA_WORK10 shaping = soil == 0 ? k.usrWork3 : soil == 1 ? k.usrWork4 : none;
    AddKoalaPlateSuetuke(install);
    AddKoalaKimenSeikei(shaping);
    AddProductItem3();
    AddInputItem(4);
    bytCurItem = 5;
    lngItemKingaku[5] = GetZappiKingakuItem(k.usrZappi);
    AddUragomeItem(k.usrZappi, 5, 6, 7, 8);
}

void clsDevoFrame::AddKoalaPlateSuetuke(const typBUGA_WORK10& table)
{
    bytCurItem = 1;
    ClearKindKingaku();
    QString remarks;
    if (intStdd1() == 2) {
        remarks = QStringLiteral("横持補正:") + vb::Format(sngKoalaUnpan(), QStringLiteral("0.0"))
            + QStringLiteral("　　勾配補正:") + vb::Format(sngKoalaKoubai(), QStringLiteral("0.0"));
    }
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetKoalaPlateSuetukeTanka(table, remarks);
    const float d = AddKoalaPlateRoumu(table, remarks, 0);
    AddSetItemLine(QString(), sglAncNumR, u, remarks, d);
}

int32_t clsDevoFrame::GetKoalaPlateSuetukeTanka(const typBUGA_WORK10& table, const QString& remarks)
{
    AddKoalaPlateRoumu(table, remarks, -1);
    if (intStdd1() != 2)
        AddKoalaPlateKikai(table);
    return CloseSetTanka(table, QString());
}

float clsDevoFrame::AddKoalaPlateRoumu(const typBUGA_WORK10& table, const QString& remarks, int16_t flag)
{
    const float d = basMath::RoundAtUnit(GetKoalaPlateDays(RateOutput(table, GetKoalaPlateOutputIndex())), 0.001f);
    if (flag == 0)
        return d;
    AddSetRoumuLine(table.usrZappi, table.usrRow, d, remarks);
    return 0.0f;
}

// The crane is rented: the days of the output entry, without corrections.
void clsDevoFrame::AddKoalaPlateKikai(const typBUGA_WORK10& table)
{
    const float d = basMath::RoundAtUnit(RateOutput(table, GetKoalaPlateOutputIndex()), 0.001f);
    AddSetKikaiLine(table.usrZappi, d, QStringLiteral("機械運転・賃料"));
}

uint8_t clsDevoFrame::GetKoalaPlateOutputIndex()
{
    switch (intStdd1()) {
    case 1: case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

// Days per plate; the assembled variant is corrected for transport and gradient.
float clsDevoFrame::GetKoalaPlateDays(float output)
{
    const float c = intStdd1() == 2 ? basMath::Multiply2(sngKoalaKoubai(), sngKoalaUnpan()) : 1.0f;
    return basMath::Multiply2(c, output);
}

void clsDevoFrame::AddKoalaKimenSeikei(const typBUGA_WORK10& table)
{
    bytCurItem = 2;
    ClearKindKingaku();
    const typBUGA_HKOALA& k = koalaRates();
    const bool soft = intKoalaDoshitu() != 0;
    const QString soil = soft ? QStringLiteral("軟岩Ⅰ・Ⅱ") : QStringLiteral("礫質土、砂及び砂質土、粘性土");
    // A soil class without a table has no daily output either.
    const int16_t cls = intKoalaDoshitu();
    const float v = cls == 0 ? k.sglVal : cls == 1 ? k.sglVal2 : kSglUnset;
    QString kikaku;
    if (sglAncNumR == 1.0f) {
        kikaku = vb::Format(sglVert(), QStringLiteral("0.0")) + QStringLiteral("×")
            + vb::Format(sglHorz(), QStringLiteral("0.0"));
    } else {
        kikaku = vb::Format(sngKoalaKimenMenseki() / 10.0f, QStringLiteral("0.000"))
            + QStringLiteral("×10");
    }
    const float area = sngKoalaKimenMenseki();
    // Without a table of its own the breakdown prices nothing: no unit price.
    int32_t u = GetKoalaKimenSeikeiTanka(table, soil);
    if (cls != 0 && cls != 1)
        u = kLngUnset;
    AddSetItemLine(kikaku, area, u, soil, GetDayRate(v));
}

int32_t clsDevoFrame::GetKoalaKimenSeikeiTanka(const typBUGA_WORK10& table, const QString& soilText)
{
    AddKoalaKimenRoumu(table, soilText);
    return CloseSetTanka(table, QString());
}

// The crew of 100 m2 priced per square metre.
void clsDevoFrame::AddKoalaKimenRoumu(const typBUGA_WORK10& table, const QString& soilText)
{
    const uint8_t zappi = devoanc::CheckZappiBase(table.usrZappi, 1);
    float divisor = 0.0f;
    const int32_t c = AddRoumuLinesDiv(table.usrRow, divisor, QStringLiteral("m^2"), 100.0f);
    lngKindKingaku[1] = basMath::GetKingaku(100.0f, c);
    base_.AddAmt(2, zappi, QStringLiteral("労務費"), QString(), QStringLiteral("m^2"), 100.0f, c, kLngUnset, soilText,
                 kSglUnset, kSglUnset, -1, 0);
}

} // namespace qost

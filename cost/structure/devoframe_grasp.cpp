// Cost of the GRASP pressure plates (kind 18): a reinforced-concrete plate
// made at each anchor head around a steel bearing plate from a rebar cage and
// a wire-mesh formwork filled by shotcrete. Two material items (cage and
// formwork), seven installation items each with its own breakdown, then the
// row's own line, the stage misc expense and the back-fill roll-up. Also the
// part quantities of one plate (the cage's rebar weight, the formwork area).

#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace qost {

namespace {

const typBUGA_HGRASP& graspRates()
{
    return state().bugaData.BugaH.usrGRASP;
}

// Entry k of a coefficient cell; -9E10 when the cell has no such entry.
float cellAt(const typBUGA_ROW& row, int k)
{
    if (k < 0 || k > row.intNum || static_cast<std::size_t>(k) >= row.sglVal.size())
        return kSglUnset;
    return row.sglVal(k);
}

// Print name and unit of a parts row; empty when there is no such row.
void partsText(int16_t row, QString& name, QString& unit)
{
    const auto& parts = state().priceInfo.Parts;
    if (row <= 0 || static_cast<std::size_t>(row) >= parts.size())
        return;
    name = parts[static_cast<std::size_t>(row)].PartsPrintName;
    unit = parts[static_cast<std::size_t>(row)].Unit;
}

// Column k of a unit-price row; -9999999 without the row or the column.
int32_t priceAt(int16_t row, int k)
{
    const auto& prices = state().priceInfo.Price;
    if (row <= 0 || static_cast<std::size_t>(row) >= prices.size() || k < 1 || k > 30)
        return kLngUnset;
    return prices[static_cast<std::size_t>(row)].Price[static_cast<std::size_t>(k)];
}

// quantity x per-plate factor at 0.001, times the plates at 0.001.
float perPlates(float perPlate, float plates)
{
    if (perPlate == kSglUnset || plates == kSglUnset)
        return kSglUnset;
    return basMath::RoundAtUnit(perPlate * plates, 0.001f);
}

} // namespace

void clsDevoFrame::DevoGrasp()
{
    const typBUGA_HGRASP& g = graspRates();
    const float q = sglAncNumR;
    const float w = sglVert();
    const float t = sglHeight();
    const float b = sglHorz();

    auto itemText = [this](uint8_t k) { return k < strItemTani.size() ? strItemTani[k] : QString(); };

    // Material items: the cage (part 1) and the formwork (part 2) of one plate.
    for (uint8_t i = 0; i <= 1; ++i) {
        bytCurItem = static_cast<uint8_t>(i + 1);
        ClearKindKingaku();
        const int32_t u = GetGraspZairyouTanka(i);
        AddItemLine(QString(), q, u, kLngUnset, QString(), -1.0f, -1);
        lngItemKingaku[bytCurItem] = basMath::GetKingaku(q, u);
    }

    // The breakdown of an installation item per the base quantity of its rate
    // table: labour, for the bearing plates and the shotcrete the machines and
    // the material, misc expense and total; the unit price per that quantity.
    auto installTanka = [&](const typBUGA_WORK10& rt, bool plainLabourQuantity, const QString& kikaku) {
        const QString& u = rt.usrUnit.strTani;
        const int16_t n = rt.usrUnit.intAtari;
        const float nRounded = basMath::RoundAtUnit(static_cast<float>(n), 0.001f);
        const float qL = plainLabourQuantity ? (n == -1 ? kSglUnset : static_cast<float>(n)) : nRounded;
        const int32_t c = AddRoumuLines(rt.usrRow, u, qL);
        lngKindKingaku[1] = basMath::GetKingaku(qL, c);
        base_.AddAmt(2, devoanc::CheckZappiBase(rt.usrZappi, 1), QStringLiteral("労務費"), QString(), u, qL, c,
                     kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        if (bytCurItem == 5 || bytCurItem == 9) {
            int32_t e = 0;
            if (bytCurItem == 5) {
                e = AddKikaiLines(0, {1}, {RateOutput(rt, 0)}, u, nRounded);
            } else {
                std::vector<float> hours;
                for (int k = 0; k <= 5; ++k)
                    hours.push_back(RateOutput(rt, k));
                e = AddKikaiLines(5, {2, 3, 4, 5, 6, 7}, hours, u, nRounded);
            }
            lngKindKingaku[2] = basMath::GetKingaku(nRounded, e);
            base_.AddAmt(2, devoanc::CheckZappiBase(rt.usrZappi, 2), QStringLiteral("機械運転費・損料"), QString(), u,
                         nRounded, e, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
            const uint8_t z = devoanc::CheckZappiBase(rt.usrZappi, 3);
            if (bytCurItem == 5) {
                const int32_t m = AddPartsLines(7, {3, 4, 5, 6, 7, 8, 9, 10}, u);
                lngKindKingaku[3] = basMath::GetKingaku(nRounded, m);
                base_.AddAmt(2, z, QStringLiteral("材料費"), QString(), u, nRounded, m, kLngUnset, QString(), kSglUnset,
                             kSglUnset, -1, 0);
            } else {
                const uint8_t k = GetConcreteKind();
                const int32_t p = priceAt(base_.PourPriceIndex, k);
                QString name, unit;
                if (k >= 1)
                    partsText(basF_PRICE::FindPartsIndex(30, k), name, unit);
                lngKindKingaku[3] = basMath::GetKingaku(nRounded, p);
                base_.AddAmt(2, z, QStringLiteral("材料費"), QString(), u, nRounded, p, kLngUnset, name, kSglUnset,
                             kSglUnset, -1, 0);
            }
        }
        lngKindKingaku[4] = GetZappiKingaku(rt.usrZappi);
        AddZappiGoukei(2, rt.usrZappi, lngKindKingaku[4], u, static_cast<float>(n), kikaku, 0);
        return basMath::GetTanka(static_cast<float>(ItemTankaSuryo(bytCurItem)), SumKindKingaku());
    };

    auto addInstall = [&](uint8_t item, const typBUGA_WORK10& rt, float x, const QString& kikaku, float dailyOutput) {
        bytCurItem = item;
        ClearKindKingaku();
        if (item == 3 || item == 4 || item == 6)
            sglRowFrameSuryo = q;
        const bool plain = item == 3 || item == 4 || item == 6;
        const int32_t u = installTanka(rt, plain, item == 9 ? kikaku : QString());
        AddSetItemLine(kikaku, x, u, QString(), GetDayRate(dailyOutput));
    };

    const float coef2 = cellAt(g.usrRow, 2);
    addInstall(3, g.usrWork1, q, QString(), g.sglFix[0]);
    addInstall(4, g.usrWork6, q, QString(), g.sglFix[1]);
    const QString bpKikaku = b == kSglUnset ? QString()
                                          : QStringLiteral("BP") + vb::CStr(b * 100.0f) + vb::CStr(sglBP_t() * 1000.0f);
    addInstall(5, g.usrWork2, q, bpKikaku, g.sglFix[2]);
    addInstall(6, g.usrWork7, q, QString(), g.sglFix[3]);

    // Rebar cage work: labour and machine per kg of the cage.
    {
        bytCurItem = 7;
        ClearKindKingaku();
        const typBUGA_WORK10& rt = g.usrWork3;
        const float kg = basMath::RoundAtUnit(basMath::Multiply2(GetPartsSuryo(0), coef2), 0.001f);
        const int32_t c = AddRoumuLines(rt.usrRow, QStringLiteral("kg"), 1000.0f);
        lngKindKingaku[1] = basMath::GetKingaku(kg, c);
        base_.AddAmt(2, devoanc::CheckZappiBase(rt.usrZappi, 1), QStringLiteral("労務費"), QString(),
                     QStringLiteral("kg"), kg, c, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        const int32_t e = AddKikaiLines(0, {1}, {RateOutput(rt, 0)}, QStringLiteral("kg"), 1000.0f);
        lngKindKingaku[2] = basMath::GetKingaku(kg, e);
        base_.AddAmt(2, devoanc::CheckZappiBase(rt.usrZappi, 2), QStringLiteral("機械運転費・損料"), QString(),
                     QStringLiteral("kg"), kg, e, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngKindKingaku[4] = GetZappiKingaku(rt.usrZappi);
        AddZappiGoukei(2, rt.usrZappi, lngKindKingaku[4], itemText(7), 1.0f, QString(), 0);
        const int32_t u = basMath::GetTanka(static_cast<float>(ItemTankaSuryo(7)), SumKindKingaku());
        const float cage = GetPartsSuryoGRASP(0);
        const float p7 = g.sglFix[4];
        float d = kSglUnset;
        if (cage != kSglUnset && p7 != kSglUnset && p7 != 0.0f)
            d = basMath::RoundAtUnit(cage / (p7 * 1000.0f), 0.001f);
        AddSetItemLine(QString(), q, u, QString(), d);
    }

    // Mesh formwork: the four side faces of the plates.
    const float formPerPlate =
        basMath::RoundAtUnit(basMath::Multiply2(basMath::Multiply2By4(w, t), cellAt(g.usrRow, 3)), 0.001f);
    addInstall(8, g.usrWork4, perPlates(formPerPlate, q), QString(), g.sglFix[5]);

    // Shotcrete: the volume of the plates with the factor of the concrete kind.
    const int j = GetConcreteKind() == 1 ? 0 : 1;
    const float volPerPlate =
        basMath::RoundAtUnit(basMath::Multiply2(basMath::Multiply3(w, w, t), cellAt(g.usrRow, j)), 0.001f);
    const QString rcKikaku =
        w == kSglUnset ? QString() : QStringLiteral("RC-") + vb::CStr(w * 10.0f) + vb::CStr(t * 100.0f);
    addInstall(9, g.usrWork5, perPlates(volPerPlate, q), rcKikaku, g.sglFix[6]);

    AddInputItem(10);
    bytCurItem = 11;
    lngItemKingaku[11] = GetZappiKingakuItem(g.usrZappi2);
    AddUragomeItem(g.usrZappi2, 11, 12, 13, 14);
}

// The breakdown of the cage (part 0) or the formwork (part 1) of one plate;
// the formwork carries the misc expense of setting A when it is based on the
// material alone or with one other kind.
int32_t clsDevoFrame::GetGraspZairyouTanka(uint8_t part)
{
    ClearKindKingaku();
    QString name, unit;
    const int16_t r = basF_PRICE::FindPartsIndex(27, 1);
    if (r != 0)
        partsText(static_cast<int16_t>(r + part), name, unit);
    const float q = basMath::RoundAtUnit(GetPartsSuryo(part), 0.001f);
    const int32_t p = priceAt(base_.AncPriceIndex, part + 1);
    const uint8_t item = static_cast<uint8_t>(part + 1);
    if (part == 0) {
        base_.AddAmt(2, 0, name, QString(), unit, q, p, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngKindKingaku[1] = basMath::GetKingaku(q, p);
    } else {
        base_.AddAmt(2, 1, name, QString(), unit, q, p, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngKindKingaku[3] = basMath::GetKingaku(q, p);
        const typBUGA_ZAPPI& a = graspRates().usrZappi;
        if (a.bytBase == 3 || a.bytBase == 5 || a.bytBase == 6) {
            lngKindKingaku[4] = GetZappiKingaku(a);
            AddZappiLine(2, a, 3, strItemName.size() > 11 ? strItemName[11] : QString(), lngKindKingaku[4]);
        }
    }
    AddGoukeiLine(2, item < strItemTani.size() ? strItemTani[item] : QString(),
                  static_cast<float>(ItemTankaSuryo(item)), QString(), 0);
    return SumKindKingaku();
}

// Quantities of one plate: 0 the cage's rebar in kg, 1 the formwork in m2,
// 2-9 the parts (3 of part index 7), anything else none.
float clsDevoFrame::GetPartsSuryoGRASP(uint8_t p)
{
    const float w = sglVert();
    const float t = sglHeight();
    switch (p) {
    case 0: {
        const float n = intGRASPTekkin();
        if (w == kSglUnset || t == kSglUnset || !(n > 0.0f))
            return kSglUnset;
        const double wm = static_cast<double>(w) * 1000.0;
        const double tm = static_cast<double>(t) * 1000.0;
        const double c = GRASP_c();
        const double l1 = wm - 2.0 * c;
        const double l4 = wm - 2.0 * c + 16.0;
        const double l5 = tm - 2.0 * c + 29.0 / 2.0 + 13.0;
        const double a2 = tm - 2.0 * c - 29.0;
        const double a3 = tm - 2.0 * c;
        const double s1 = 2.0 * 100.0 + l1;
        const double s2 = 2.0 * a2 + l1;
        const double s3 = 2.0 * a3 + l1;
        const double s4 = 100.0 + l4;
        const double s5 = 2.0 * 100.0 + l5;
        const double nn = n;
        const double n5 = nn < 6.0 ? 4.0 : (w < 2.0f ? 8.0 : 12.0);
        const double sum = s1 / 1000.0 * 0.995 * (2.0 * nn) + s2 / 1000.0 * 1.56 * nn + s3 / 1000.0 * 1.56 * nn
            + s4 / 1000.0 * 0.995 * 8.0 + s5 / 1000.0 * 0.995 * n5;
        return static_cast<float>(vb::RoundByFormat(sum, QStringLiteral("0.000")));
    }
    case 1:
        if (w == kSglUnset || t == kSglUnset)
            return kSglUnset;
        return 4.0f * w * t;
    case 2: case 3: case 4: case 5: case 6: case 8: case 9:
        return 1.0f;
    case 7:
        return 3.0f;
    default:
        return kSglUnset;
    }
}

} // namespace qost

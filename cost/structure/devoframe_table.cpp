// The work-item table of a structure row: the estimate kind of its product
// type, the items the kind's cost routine fills (name, unit, unit quantity,
// roll-up class), the labour kinds it uses and its construction machines.
#include "cost/structure/devoframe.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

namespace qost {

namespace {

// A row keeps its four values together while the table is built. MakeItemTable spreads them over
// four parallel arrays only at the end, so name, unit, quantity and class of one item cannot get
// out of step.
struct ItemRow {
    QString name;
    QString unit;
    int16_t tankaSuryo;
    int16_t geneKind;
};

// The shift differs because the types have gaps: 1 to 8 give 7 to 14, 11 to 13 give 17 to 19, and
// 15 to 21 give 21 to 27. Types 9, 10 and 14 and those out of range give 0, so the kinds 15, 16
// and 20 never come out of here.
uint8_t kindOf(int16_t type)
{
    if (type >= 1 && type <= 8)
        return static_cast<uint8_t>(type + 6);
    if (type >= 11 && type <= 13)
        return static_cast<uint8_t>(type + 6);
    if (type >= 15 && type <= 21)
        return static_cast<uint8_t>(type + 6);
    return 0;
}

// Unit quantity of a work item, taken from the labour-rate record instead of the fixed 1 that
// material rows carry.
int16_t atari(const typBUGA_WORK10& w)
{
    return w.usrUnit.intAtari;
}

} // namespace

void clsDevoFrame::SetRoumuUse(uint8_t r0, uint8_t r1, uint8_t r2, uint8_t r3, uint8_t r4, uint8_t r5, uint8_t r6,
                               uint8_t r7, uint8_t r8, uint8_t r9, uint8_t r10, uint8_t r11, uint8_t r12)
{
    // The position in the argument list is the index of the flag, so a call has to be read by
    // counting from 0.
    const std::array<uint8_t, 13> f{r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12};
    for (std::size_t i = 0; i < f.size(); ++i)
        intRoumuUse[i] = f[i];
}

void clsDevoFrame::MakeItemTable()
{
    const uint8_t kind = kindOf(intNo());
    if (kind == 0)
        return;
    // SetKikaiTable reads the kind from here, so MakeItemTable has to run first. A type without a
    // kind has already left, with the kind and the arrays as they were.
    base_.DevoKind = kind;
    const typBUGA_H& h = state().bugaData.BugaH;
    const int16_t stdd1 = intStdd1();
    // SetKikaiTable tests the same two values on its own, so a change to this condition has to be
    // made there too.
    const bool koalaA = stdd1 == 1 || stdd1 == 3;

    // Kinds 7 to 11 have no case and leave the flags untouched.
    switch (kind) {
    case 12: case 13: case 19: case 22: case 24: case 25: case 26:
        SetRoumuUse(1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
        break;
    // Differs from the group above in one place: flag 8 is set instead of flag 9.
    case 21:
        SetRoumuUse(1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
        break;
    case 14: case 17:
        SetRoumuUse(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        break;
    case 18:
        SetRoumuUse(1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1);
        break;
    case 23:
        if (koalaA)
            SetRoumuUse(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        else if (stdd1 == 2)
            SetRoumuUse(1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        // Value 0 sets the flags 0 and 2, value 1 also flag 1. The fill comes first so that flag 1
        // is cleared when the value goes from 1 back to 0. Other values leave the divided flags
        // alone.
        if (intKoalaDoshitu() == 0 || intKoalaDoshitu() == 1) {
            intRoumuUseDiv.fill(0);
            intRoumuUseDiv[0] = 1;
            intRoumuUseDiv[2] = 1;
            if (intKoalaDoshitu() == 1)
                intRoumuUseDiv[1] = 1;
        }
        break;
    case 27:
        SetRoumuUse(1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        break;
    default:
        break;
    }
    // The entries 13 and 14 of the flags are never set by a kind.

    std::vector<ItemRow> items;
    const QString ki = QStringLiteral("基");
    const QString m = QStringLiteral("m");
    const QString m2 = QStringLiteral("m^2");
    const QString m3 = QStringLiteral("m^3");
    const QString place = QStringLiteral("箇所");
    const QString suetuke = QStringLiteral("据付工");
    const QString zairyou = QStringLiteral("材料費");
    const QString patent = QStringLiteral("特許権使用料");
    switch (kind) {
    case 7:
        items = {{QStringLiteral("現場打コンクリート枠工"), m, 1, 5}, {QStringLiteral("小梁工"), m, 1, 5}};
        break;
    case 8:
        items = {{QStringLiteral("吹付枠工"), m, 1, 5}, {QStringLiteral("小梁工"), m, 1, 5}};
        break;
    case 9: items = {{QStringLiteral("十字ブロック工"), ki, 1, 5}}; break;
    case 10: items = {{QStringLiteral("平板ブロック工"), ki, 1, 5}}; break;
    case 11: items = {{QStringLiteral("連続板工"), m2, 1, 5}}; break;
    case 12:
        items = {{suetuke, ki, atari(h.usrPCFrame.usrWork), 0}, {zairyou, ki, 1, 5},
                 {patent, QStringLiteral("式"), 1, 2}};
        break;
    case 13:
        items = {{suetuke, ki, atari(h.usrPUCPlate.usrWork), 8}, {zairyou, ki, 1, 5},
                 {patent, QStringLiteral("式"), 1, 2}};
        break;
    case 14:
        items = {{suetuke, ki, atari(h.usrFitFrame.usrWork), 8},
                 {QStringLiteral("コンクリート打設工"), m3, atari(h.usrFitFrame.usrWork2), 8}, {zairyou, ki, 1, 5}};
        break;
    case 17: items = {{QStringLiteral("FFU受圧板設置工"), ki, atari(h.usrFFUPlate.usrWork), 8}}; break;
    case 18: {
        const typBUGA_HGRASP& g = h.usrGRASP;
        // The rows do not follow the numbers of the work records: they take 1, 6, 2, 7, 3, 4 and
        // 5. Match a row to its record by this list, not by its position.
        items = {{QStringLiteral("GRASP鉄筋籠材料"), ki, 1, 5},
                 {QStringLiteral("GRASP金網型枠材料"), ki, 1, 5},
                 {QStringLiteral("ガイドパイプ設置工"), place, atari(g.usrWork1), 8},
                 {QStringLiteral("下地処理工"), place, atari(g.usrWork6), 8},
                 {QStringLiteral("鋼製支圧板設置工"), place, atari(g.usrWork2), 8},
                 {QStringLiteral("伝達筒内防触工"), place, atari(g.usrWork7), 8},
                 {QStringLiteral("鉄筋籠工"), ki, atari(g.usrWork3), 8},
                 {QStringLiteral("金網型枠組立据付工"), m2, atari(g.usrWork4), 8},
                 {QStringLiteral("RC受圧板吹付け工"), m3, atari(g.usrWork5), 8}};
        break;
    }
    case 19: items = {{suetuke, ki, atari(h.usrMetalFrame.usrWork), 8}, {zairyou, ki, 1, 5}}; break;
    case 21:
        items = {{suetuke, ki, atari(h.usrACRFrame.usrWork), 8}, {QStringLiteral("ACRフレーム"), ki, 1, 5}};
        break;
    case 22:
        items = {{suetuke, ki, atari(h.usrGETPlate.usrWork), 8}, {QStringLiteral("GET受圧板"), ki, 1, 5}};
        break;
    case 23: {
        const typBUGA_HKOALA& k = h.usrKoalaPlate;
        // The quantity follows the same split as the labour flags: usrWork1 for 1 and 3, usrWork2
        // for 2, and 0 for other values.
        const int16_t n1 = koalaA ? atari(k.usrWork1) : (stdd1 == 2 ? atari(k.usrWork2) : int16_t{0});
        const int16_t n2 = intKoalaDoshitu() == 0 ? atari(k.usrWork3) : atari(k.usrWork4);
        items = {{suetuke, ki, n1, 8}, {QStringLiteral("基面整形工"), m2, n2, 8},
                 {QStringLiteral("コアラ受圧板"), ki, 1, 5}};
        break;
    }
    case 24: items = {{suetuke, ki, atari(h.usrRCBlock.usrWork), 8}, {zairyou, ki, 1, 5}}; break;
    case 25: items = {{suetuke, ki, atari(h.usrKITPlate.usrWork), 8}, {zairyou, ki, 1, 5}}; break;
    case 26:
        items = {{suetuke, ki, atari(h.usrDSPlate.usrWork), 8}, {QStringLiteral("D&S円形受圧板"), ki, 1, 5}};
        break;
    case 27: {
        // The sheet item counts only for the marker -1 of the hand-over value.
        const bool sheet = usrCurFrame.IsAPLSheetDevo;
        // Without the sheet a blank row holds its place. The kind so keeps 3 rows of its own plus
        // the 5 shared ones, 8 in both cases, and the rows after it do not move.
        items = {sheet ? ItemRow{QStringLiteral("透水シート敷設工"), m2, atari(h.usrAnchorPanel.usrWork), 8}
                       : ItemRow{QString(), QString(), 0, 0},
                 {suetuke, ki, atari(h.usrAnchorPanel.usrWork2), 8},
                 {QStringLiteral("アンカーパネル"), ki, 1, 5}};
        break;
    }
    default:
        break;
    }
    // These five rows close the table of every kind, in this order. For kind 7 with two rows of
    // its own the subtotal is item 5 and the total item 7.
    items.push_back({strNameIn(), strTaniIn(), 1, 7});
    items.push_back({QStringLiteral("諸雑費"), QStringLiteral("式"), 1, 1});
    // The leading blanks and the wide space belong to the text: amount_test.cpp shows GetSubTotal
    // leaving out a line of exactly this name.
    items.push_back({QStringLiteral("      小　計"), QString(), 1, 3});
    items.push_back({QStringLiteral("ざぶとんわく裏込め工"), ki, 1, 6});
    items.push_back({QStringLiteral("      合　計"), QString(), 1, 4});

    const std::size_t count = items.size();
    // Items count from 1 and entry 0 stays blank, so 7 items need 8 entries. Assigning afresh also
    // removes the rows of a longer table made before.
    strItemName.assign(count + 1, QString());
    strItemTani.assign(count + 1, QString());
    intItemTankaSuryo.assign(count + 1, 0);
    intItemGeneKind.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        strItemName[i + 1] = items[i].name;
        strItemTani[i + 1] = items[i].unit;
        intItemTankaSuryo[i + 1] = items[i].tankaSuryo;
        intItemGeneKind[i + 1] = items[i].geneKind;
    }
}

void clsDevoFrame::SetKikaiTable()
{
    struct Machine {
        int16_t mt;
        int16_t stdd;
        int16_t tani;
    };
    const uint8_t kind = base_.DevoKind;
    // Kinds below 12 have no machine list, and the machine arrays keep what they held.
    if (kind < 12)
        return;
    std::vector<Machine> list;
    switch (kind) {
    case 12: case 13: case 24: case 26: list = {{45, 3, 10}}; break;
    case 14: list = {{45, 2, 10}, {46, 1, 9}}; break;
    case 17: case 19: case 21: case 22: case 25: case 27: list = {{45, 2, 10}}; break;
    case 18:
        list = {{45, 1, 3}, {48, 1, 3}, {49, 1, 3}, {35, 3, 3}, {53, 1, 2}, {50, 1, 3}, {51, 1, 2}};
        break;
    case 23:
        if (intStdd1() == 1 || intStdd1() == 3)
            list = {{45, 2, 10}};
        else
            list = {{0, 0, 0}};
        break;
    default:
        // A kind without machines: one empty machine.
        list = {{0, 0, 0}};
        break;
    }
    // Machines count from 1 like the items: the seven of kind 18 give arrays of 8, with entry 0
    // left at 0.
    const std::size_t n = list.size() + 1;
    intKikaiMtIndex.assign(n, 0);
    intKikaiStddIndex.assign(n, 0);
    intKikaiTaniCode.assign(n, 0);
    intKikaiPriceIndex.assign(n, 0);
    for (std::size_t j = 1; j < n; ++j) {
        const Machine& mc = list[j - 1];
        intKikaiTaniCode[j] = mc.tani;
        // The machine and standard codes are not kept, just the indexes found for them; the unit
        // code is stored as it is. The empty machine goes through the same lookups with code 0.
        intKikaiMtIndex[j] = basF_PRICE::FindMtIndex(mc.mt);
        intKikaiStddIndex[j] = basF_PRICE::FindStddIndex(mc.mt, mc.stdd, 0);
        intKikaiPriceIndex[j] = basF_PRICE::FindPriceIndex(mc.mt, mc.stdd, 0);
    }
}

} // namespace qost

/*
 * Holds the fixed tables behind the anchor estimate: the work items of each family, with units,
 * split flags and sum kinds, and the machines each family looks up prices for. MakeItemTable()
 * selects a builder by DevoKind; the builder resizes the parallel item vectors, fills them from
 * literal rows and the rate record, and then sets the trade and wear part flags. Item numbers
 * start at 1 and are the row positions, so the summary and the slot table rely on the row order.
 * SetKikaiIndexes() works separately and turns the machine list into price indexes.
 */
#include "cost/anchor/devoanc.h"

#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

namespace qost {

namespace {

// One literal row of an item table. soil, variant and sumKind end up in bytSoilSplit,
// bytVariantSplit and intSumKind, which steer how the total lines are built.
struct ItemRow {
    const char16_t* name;
    const char16_t* unit;
    int16_t per;           // -1: from the rate record (given separately)
    uint8_t soil;
    uint8_t variant;
    int16_t sumKind;
};

// One machine to look up. A stdd of 0 means that only the code itself is searched, without a
// standard or a price.
struct Machine {
    int16_t code;
    int16_t stdd;
    int16_t priceKind;
};


// The pattern must hold at least 12 characters, since one is read for every flag without a length
// check.
void setFlags(std::array<uint8_t, 12>& flags, const char* pattern)
{
    // One character per wear part: '1', '0', or '-' to keep the earlier value.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (pattern[i] == '1')
            flags[i] = 1;
        else if (pattern[i] == '0')
            flags[i] = 0;
    }
}

// Sets trades 0 to 2 and clears 3 to 12; entries 13 and 14 are not touched and keep their earlier
// values.
void setTradesStandard(std::array<uint8_t, 15>& t)
{
    for (std::size_t i = 0; i <= 2; ++i)
        t[i] = 1;
    for (std::size_t i = 3; i <= 12; ++i)
        t[i] = 0;
}

} // namespace

// Uses assign and not resize, so nothing of the previous row's table survives. Index 0 is a spare
// entry that lets items count from 1.
void clsDevoAnc::ResizeItemTable(int n)
{
    const std::size_t s = static_cast<std::size_t>(n) + 1;
    strItemName.assign(s, QString());
    strItemTani.assign(s, QString());
    intItemPer.assign(s, 0);
    bytSoilSplit.assign(s, 0);
    bytVariantSplit.assign(s, 0);
    intSumKind.assign(s, 0);
}

void clsDevoAnc::MakeItemTable()
{
    switch (base_.DevoKind) {
    case 1: MakeItemTable1(); break;
    case 2: MakeItemTable2(); break;
    case 3: MakeItemTable3(); break;
    case 4: MakeItemTable4(); break;
    case 5: MakeItemTable5(); break;
    case 6: MakeItemTable6(); break;
    // With no family the table of an earlier row stays in place, as nothing here clears it.
    default: break;
    }
}

namespace {

// Fills the table from rows; per -1 takes the next value of perFromRecord.
void fillTable(std::vector<QString>& names, std::vector<QString>& units, std::vector<int16_t>& pers,
               std::vector<uint8_t>& soil, std::vector<uint8_t>& variant, std::vector<int16_t>& sum,
               std::initializer_list<ItemRow> rows, std::initializer_list<int16_t> perFromRecord,
               bool withCodes)
{
    // The record values are consumed in row order, so the caller must list them in the same order
    // as its rows marked -1. The vectors must already have one entry more than there are rows.
    auto rec = perFromRecord.begin();
    std::size_t k = 1;
    for (const ItemRow& r : rows) {
        names[k] = QString::fromUtf16(r.name);
        units[k] = QString::fromUtf16(r.unit);
        if (r.per < 0) {
            // If the list is shorter than the number of marked rows, the remaining ones get 0
            // instead of reading past its end.
            pers[k] = rec != perFromRecord.end() ? *rec : 0;
            if (rec != perFromRecord.end())
                ++rec;
        } else {
            pers[k] = r.per;
        }
        soil[k] = r.soil;
        // Without codes the variant flag and sum kind keep the zeros from ResizeItemTable(),
        // whatever the rows say.
        if (withCodes) {
            variant[k] = r.variant;
            sum[k] = r.sumKind;
        }
        ++k;
    }
}

} // namespace

// Rows 1 to 5 are marked -1 and take the drilling, processing, grouting, fixing and moving values
// in that order. Moving a row means moving its value in the second list too.
void clsDevoAnc::MakeItemTable1()
{
    const typBUGA_A1& b = state().bugaData.BugaA1;
    ResizeItemTable(9);
    fillTable(strItemName, strItemTani, intItemPer, bytSoilSplit, bytVariantSplit, intSumKind,
              {{u"削孔工", u"m", -1, 1, 0, 4},
               {u"アンカー加工・組立、挿入工", u"本", -1, 0, 1, 6},
               {u"注入打設工", u"m^3", -1, 1, 0, 8},
               {u"緊張・定着・頭部処理工", u"本", -1, 0, 0, 9},
               {u"ボーリングマシン移設", u"回", -1, 0, 0, 9},
               {u"足場工", u"空m^3", 1, 0, 0, 9},
               {u"材料費", u"本", 1, 0, 0, 3},
               {u"諸雑費", u"式", 1, 0, 0, 1},
               {u"      合　計", u"", 1, 0, 0, 2}},
              {b.usrDig.usrUnit.intAtari, b.usrProc.usrUnit.intAtari, b.usrPour.usrUnit.intAtari,
               b.usrFix.usrUnit.intAtari, b.usrMove.usrUnit.intAtari},
              true);
    // Only the name is blanked. Removing the row would shift the later items, and with them the
    // item numbers used to find their lines.
    if (!IsIsetu)
        strItemName[5].clear();
    if (!IsAshiba)
        strItemName[6].clear();
    setTradesStandard(bytTradeFlag);
    setFlags(bytPartFlag, bytDigType == 0 ? "100110101000" : "111010011101");
}

// Passes false for the codes, so all items have sum kind 0 and take the default branch when totals
// are made. Six rows are marked -1 and six record values follow, the last two both for head work.
void clsDevoAnc::MakeItemTable2()
{
    const typBUGA_A2& b = state().bugaData.BugaA2;
    ResizeItemTable(11);
    fillTable(strItemName, strItemTani, intItemPer, bytSoilSplit, bytVariantSplit, intSumKind,
              {{u"削孔工", u"m", -1, 1, 0, 0},
               {u"移設工", u"回", -1, 0, 0, 0},
               {u"テンドン組立・加工工", u"本", 1, 0, 0, 0},
               {u"テンドン挿入工", u"本", 1, 0, 0, 0},
               {u"注入打設工", u"m^3", -1, 1, 0, 0},
               {u"緊張定着工", u"箇所", -1, 0, 0, 0},
               {u"アンカーヘッド部処理工", u"箇所", -1, 0, 0, 0},
               {u"背面処理工", u"箇所", -1, 0, 0, 0},
               {u"材料費", u"本", 1, 0, 0, 0},
               {u"諸雑費", u"式", 1, 0, 0, 0},
               {u"      合　計", u"", 1, 0, 0, 0}},
              {b.usrDig.usrUnit.intAtari, b.usrMove.usrUnit.intAtari, b.usrPour.usrUnit.intAtari,
               b.usrFix.usrUnit.intAtari, b.usrHead.usrUnit.intAtari, b.usrHead2.usrUnit.intAtari},
              false);
    setTradesStandard(bytTradeFlag);
    setFlags(bytPartFlag, bytDigType == 0 ? "100111100010" : "111010011101");
}

// The insertion item is flagged by variant but has sum kind 7, so its variants are gathered into
// one total line with an average price. Drilling has kind 5, which gives one averaged line for
// each soil found.
void clsDevoAnc::MakeItemTable3()
{
    const typBUGA_A3& b = state().bugaData.BugaA3;
    ResizeItemTable(10);
    fillTable(strItemName, strItemTani, intItemPer, bytSoilSplit, bytVariantSplit, intSumKind,
              {{u"削孔工", u"m", -1, 1, 0, 5},
               {u"移設工", u"回", -1, 0, 0, 9},
               {u"テンドン工場組立・加工工", u"本", 1, 0, 0, 3},
               {u"テンドン現場組立・加工工", u"本", 1, 0, 0, 3},
               {u"テンドン挿入工", u"本", 1, 0, 1, 7},
               {u"注入打設工", u"m^3", -1, 1, 0, 8},
               {u"緊張定着工", u"箇所", -1, 0, 0, 9},
               {u"頭部処理工", u"箇所", -1, 0, 0, 9},
               {u"諸雑費", u"式", 1, 0, 0, 1},
               {u"      合　計", u"", 1, 0, 0, 2}},
              {b.usrDig.usrUnit.intAtari, b.usrMove.usrUnit.intAtari, b.usrPour.usrUnit.intAtari,
               b.usrFix.usrUnit.intAtari, b.usrHead.usrUnit.intAtari},
              true);
    setTradesStandard(bytTradeFlag);
    setFlags(bytPartFlag, bytDigType == 0 ? "100110101000" : "111010011101");
}

// Like table 2 it is filled without codes, so drilling and grouting are still split by soil, but
// no kind changes or drops their total lines.
void clsDevoAnc::MakeItemTable4()
{
    const typBUGA_A4& b = state().bugaData.BugaA4;
    ResizeItemTable(8);
    fillTable(strItemName, strItemTani, intItemPer, bytSoilSplit, bytVariantSplit, intSumKind,
              {{u"削孔工", u"m", -1, 1, 0, 0},
               {u"移設工", u"回", -1, 0, 0, 0},
               {u"テンドン加工・組立、挿入工", u"本", -1, 0, 0, 0},
               {u"注入打設工", u"m^3", -1, 1, 0, 0},
               {u"緊張定着工", u"箇所", -1, 0, 0, 0},
               {u"頭部処理工", u"箇所", -1, 0, 0, 0},
               {u"諸雑費", u"式", 1, 0, 0, 0},
               {u"      合　計", u"", 1, 0, 0, 0}},
              {b.usrDig.usrUnit.intAtari, b.usrMove.usrUnit.intAtari, b.usrProc.usrUnit.intAtari,
               b.usrPour.usrUnit.intAtari, b.usrFix.usrUnit.intAtari, b.usrHead.usrUnit.intAtari},
              false);
    // This family has its own set of trades: 0, 2, 3 to 6 and 10 are on, while 1, 7 to 9, 11 and
    // 12 are off.
    bytTradeFlag[0] = 1;
    bytTradeFlag[1] = 0;
    bytTradeFlag[2] = 1;
    for (std::size_t i = 3; i <= 12; ++i)
        bytTradeFlag[i] = (i <= 6 || i == 10) ? 1 : 0;
    setFlags(bytPartFlag, bytDigType == 0 ? "100110100010" : "111010011101");
}

// One table of 12 items serves several products; the catalogue number decides which names are
// blanked and which money slots the items use. Seven rows are marked -1 and draw on the record in
// row order.
void clsDevoAnc::MakeItemTable5()
{
    const typBUGA_A5& b = state().bugaData.BugaA5;
    const int16_t no = usrCurAnc.intNo;
    ResizeItemTable(12);
    fillTable(strItemName, strItemTani, intItemPer, bytSoilSplit, bytVariantSplit, intSumKind,
              {{u"削孔", u"m", -1, 1, 0, 4},
               {u"ビット交換", u"本", 1, 0, 0, 10},
               {u"拡孔工", u"m", -1, 1, 0, 4},
               {u"挿入工", u"本", -1, 0, 0, 6},
               {u"拡径工", u"本", -1, 0, 0, 9},
               {u"注入打設工", u"m^3", -1, 0, 0, 8},
               {u"緊張・定着・頭部処理", u"本", -1, 0, 0, 9},
               {u"ボーリングマシン移設", u"回", -1, 0, 0, 9},
               {u"足場工", u"空m^3", 1, 0, 0, 9},
               {u"アンカー鋼材", u"本", 1, 0, 0, 3},
               {u"諸雑費", u"式", 1, 0, 0, 1},
               {u"      合　計", u"", 1, 0, 0, 2}},
              {b.usrDig.usrUnit.intAtari, b.usrKakukou.usrUnit.intAtari, b.usrIns.usrUnit.intAtari,
               b.usrKakukei.usrUnit.intAtari, b.usrPour.usrUnit.intAtari, b.usrFix.usrUnit.intAtari,
               b.usrMove.usrUnit.intAtari},
              true);
    // Items 2 and 3 belong to numbers 70 and 71 only, and item 5 to number 70 only. The blanked
    // items match the zeros in the slot tables below.
    if (no != 70 && no != 71) {
        strItemName[2].clear();
        strItemName[3].clear();
    }
    if (no != 70)
        strItemName[5].clear();
    if (!IsIsetu)
        strItemName[8].clear();
    if (!IsAshiba)
        strItemName[9].clear();

    // Money slot of each item; another product keeps the earlier slotTable.
    static constexpr std::array<uint8_t, 13> slots5{0, 1, 0, 0, 11, 0, 12, 13, 14, 15, 16, 17, 18};
    // Slots need not follow the item order: for number 70 item 4 goes to slot 14 and item 5 to
    // slot 13. For number 71, which has no item 5, item 4 goes to 13 and item 6 to 14.
    static constexpr std::array<uint8_t, 13> slots70{0, 1, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21};
    static constexpr std::array<uint8_t, 13> slots71{0, 1, 11, 12, 13, 0, 14, 15, 16, 17, 18, 19, 20};
    const std::array<uint8_t, 13>* slotTable = nullptr;
    if (no == 5 || no == 89)
        slotTable = &slots5;
    else if (no == 70)
        slotTable = &slots70;
    else if (no == 71)
        slotTable = &slots71;
    // Grows the vector only when it is too short, so slots assigned for an earlier product are
    // kept.
    if (bytItemSlot.size() < 13)
        bytItemSlot.resize(13, 0);
    if (slotTable) {
        for (std::size_t k = 1; k <= 12; ++k)
            bytItemSlot[k] = (*slotTable)[k];
    }

    // Unlike the standard set, this changes only trades 0 to 2 and 8; the others keep what an
    // earlier row left.
    for (std::size_t i = 0; i <= 2; ++i)
        bytTradeFlag[i] = 1;
    bytTradeFlag[8] = 0;
    // The dashes stand at positions 5 and 10 counted from 0, so those two wear parts keep their
    // earlier flags for either dig type.
    setFlags(bytPartFlag, bytDigType == 0 ? "10011-1010-0" : "11101-0111-1");
}

// Items 3 to 5 are split by variant with sum kind 6, so each can give up to six total lines, for
// indexes 0 to 5, and those without stage lines are dropped.
void clsDevoAnc::MakeItemTable6()
{
    const typBUGA_RSI& b = state().bugaData.BugaRSI;
    ResizeItemTable(11);
    fillTable(strItemName, strItemTani, intItemPer, bytSoilSplit, bytVariantSplit, intSumKind,
              {{u"削孔工", u"m", -1, 1, 0, 4},
               {u"注入打設工", u"m^3", -1, 1, 0, 8},
               {u"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", u"本", -1, 0, 1, 6},
               {u"繰り返し注入工", u"m^3", -1, 0, 1, 6},
               {u"鋼材組立加工・挿入工", u"本", -1, 0, 1, 6},
               {u"緊張・定着・頭部処理工", u"本", -1, 0, 0, 9},
               {u"ボーリングマシン移設", u"回", -1, 0, 0, 9},
               {u"足場工", u"空m^3", 1, 0, 0, 9},
               {u"材料費", u"本", 1, 0, 0, 3},
               {u"諸雑費", u"式", 1, 0, 0, 1},
               {u"      合　計", u"", 1, 0, 0, 2}},
              {b.usrDig.usrUnit.intAtari, b.usrPour.usrUnit.intAtari, b.usrInjectionPipe.usrUnit.intAtari,
               b.usrRepeatPour.usrUnit.intAtari, b.usrProc.usrUnit.intAtari, b.usrFix.usrUnit.intAtari,
               b.usrMove.usrUnit.intAtari},
              true);
    if (!IsIsetu)
        strItemName[7].clear();
    if (!IsAshiba)
        strItemName[8].clear();
    setTradesStandard(bytTradeFlag);
    setFlags(bytPartFlag, bytDigType == 0 ? "100110101000" : "111010011101");
}

// Resolves the family's machines to indexes in the price files, so that they need not be searched
// again for every row. Devo() calls it when the catalogue number changes and the row has a family.
void clsDevoAnc::SetKikaiIndexes()
{
    // The position in a list is the machine's index in all four arrays: in family 1, index 2 is
    // code 45 with standard 3. Reordering or inserting an entry shifts every index after it.
    static const std::vector<Machine> m1{{31, 1, 2}, {45, 3, 10}};
    // The closing row of zeros is a real entry, not an end mark: it takes index 14 here and its
    // standard and price indexes stay 0.
    static const std::vector<Machine> m3{{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2},
                                         {35, 5, 3}, {35, 1, 3}, {41, 1, 2}, {32, 1, 2}, {35, 4, 3},
                                         {37, 0, 2}, {44, 1, 2}, {35, 2, 3}, {0, 0, 0}};
    static const std::vector<Machine> m5{{31, 1, 2}, {73, 1, 2}, {74, 1, 2}, {45, 3, 10}};
    static const std::vector<Machine> m6{{31, 1, 2}, {41, 1, 2}, {32, 1, 2}, {34, 1, 2}, {80, 1, 2},
                                         {81, 1, 2}, {82, 1, 2}, {83, 1, 2}, {36, 1, 2}, {45, 3, 10}};
    static const std::vector<Machine> m2{{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2},
                                         {35, 5, 3}, {38, 1, 2}, {39, 1, 2}, {35, 1, 3}, {41, 1, 2},
                                         {32, 1, 2}, {35, 4, 3}, {37, 0, 2}, {43, 1, 2}, {35, 2, 3},
                                         {0, 0, 0}};
    static const std::vector<Machine> m4{{31, 1, 2}, {32, 3, 2}, {42, 1, 2}, {34, 1, 2}, {36, 2, 2},
                                         {35, 5, 3}, {41, 1, 2}, {32, 1, 2}, {35, 4, 3}, {37, 0, 2},
                                         {35, 2, 3}, {0, 0, 0}};
    const std::vector<Machine>* list = nullptr;
    switch (base_.DevoKind) {
    case 1: list = &m1; break;
    case 2: list = &m2; break;
    case 3: list = &m3; break;
    case 4: list = &m4; break;
    case 5: list = &m5; break;
    case 6: list = &m6; break;
    default: return;
    }
    // Sized by the current family's list plus the unused index 0, so two machines give arrays of
    // three. The assigns also wipe the indexes of the previous family.
    const std::size_t n = list->size() + 1;
    intKikaiMtIdx.assign(n, 0);
    intKikaiStddIdx.assign(n, 0);
    intKikaiPriceKind.assign(n, 0);
    intKikaiPriceIdx.assign(n, 0);
    for (std::size_t m = 1; m < n; ++m) {
        const Machine& e = (*list)[m - 1];
        intKikaiPriceKind[m] = e.priceKind;
        intKikaiMtIdx[m] = basF_PRICE::FindMtIndex(e.code);
        // Code 37 with standard 0 gets a machine index and a price kind, but its standard and
        // price indexes remain 0.
        if (e.stdd > 0) {
            intKikaiStddIdx[m] = basF_PRICE::FindStddIndex(e.code, e.stdd, 0);
            intKikaiPriceIdx[m] = basF_PRICE::FindPriceIndex(e.code, e.stdd, 0);
        }
    }
}

} // namespace qost

// The tendon list of the anchor setting form over a small tendon-master
// cache: rows in master order, the integrated method, the merge of a record
// at load, the bond-stress cells per unit system and the size limits.

#include "anchor/catalog/idconvertor.h"
#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonlist.h"
#include "anchor/entry/tendonmaster.h"
#include "platform/grid/sheetmodel.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

typTMSTINF master(int code, int meCode, const QString& name, const QStringList& standards,
                  bool integrated = false, bool deleted = false)
{
    typTMSTINF m;
    m.intCode = static_cast<int16_t>(code);
    m.intMeCode = static_cast<int16_t>(meCode);
    m.strMeName = name;
    m.strDltFlg = deleted ? QStringLiteral("1") : QStringLiteral("0");
    m.strIntFlg = integrated ? QStringLiteral("1") : QStringLiteral("0");
    for (int k = 0; k < standards.size() && k < 7; ++k)
        m.usrSTA[static_cast<std::size_t>(k)].strStaName = standards[k];
    return m;
}

// Cache rows: 0 the material, 1 a method with three standards, 2 an
// integrated method, 3 a deleted method, 4 a method without bond stress
// (material 1 method 6), 5 to 9 five methods of seven standards.
struct Cache {
    IdConvertor conv;

    Cache()
    {
        resetState();
        std::vector<typTMSTINF> rows = {
            master(1, 0, QStringLiteral("PC鋼より線"), {}),
            master(1, 1, QStringLiteral("A工法"), {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}),
            master(1, 2, QStringLiteral("I工法"), {QStringLiteral("IA"), QString(), QStringLiteral("IC")}, true),
            master(1, 3, QStringLiteral("D工法"), {QStringLiteral("D1")}, false, true),
            master(1, 6, QStringLiteral("N工法"), {QStringLiteral("N1")}),
        };
        for (int m = 5; m <= 9; ++m) {
            QStringList s;
            for (int k = 1; k <= 7; ++k)
                s << QStringLiteral("M%1-%2").arg(m).arg(k);
            rows.push_back(master(1, 10 + m, QStringLiteral("M%1").arg(m), s));
        }
        AnchorState& st = state();
        st.usrTmstRow.assign(rows.size() + 30, TmstCacheRow{});
        for (std::size_t i = 0; i < rows.size(); ++i)
            st.usrTmstRow[i].master = rows[i];
        st.intTmstRowCount = static_cast<int16_t>(rows.size());
        basAnchor::ResetCacheRows();
        // KouhouIDs 1 to 5 stand for rows 1 to 5, 10 to 14 for rows 5 to 9
        // (6 and 7 are the two standards of one method in every numbering).
        for (int16_t n = 1; n <= 14; ++n)
            conv.AddId(n, n <= 5 ? n : (n < 10 ? 0 : static_cast<int16_t>(n - 5)));
        sheet.setColumnCount(6);
    }
    ~Cache() { resetState(); }

    // A method list with the given (KouhouID, ticks) in the given order.
    static CSelectAncList choice(const std::vector<std::pair<int, std::vector<bool>>>& methods)
    {
        CSelectAncList list;
        for (const auto& [no, ticks] : methods) {
            auto anc = std::make_shared<CSelectAnc>();
            anc->AncNo = static_cast<int16_t>(no);
            for (bool t : ticks) {
                auto pc = std::make_shared<CPCType>();
                pc->IsCheck = t;
                anc->PCTypeList()->Add(pc);
            }
            list.Add(anc);
        }
        return list;
    }

    // The method choice as the form applies it.
    void choose(const CSelectAncList& list, typANCINF& rec, int unit = 1)
    {
        basAnchor::ApplySelectionFlags(list, conv);
        basAnchor::FillTendonList(sheet, rec, 1, unit);
        basAnchor::RebuildChosenTendonList(rec);
    }

    // A load: a fresh cache, the record merged and listed.
    void load(typANCINF& rec, int unit = 1)
    {
        basAnchor::ResetCacheRows();
        basAnchor::MergeRecordTendons(rec);
        basAnchor::RebuildChosenTendonList(rec);
        basAnchor::FillTendonList(sheet, rec, 0, unit);
    }

    grid::SheetModel sheet;
};

} // namespace

TEST(FrmAnchorTendonList, RowsComeInMasterOrderWhateverOrderTheChoiceGave)
{
    Cache c;
    typANCINF rec = DefaultAncInf();
    c.choose(Cache::choice({{4, {true}}, {1, {false, true, true}}}), rec);

    ASSERT_EQ(rec.intTendonNum, 3);
    EXPECT_EQ(c.sheet.rowCount(), 3);
    EXPECT_EQ(c.sheet.text(2, 1), QStringLiteral("A2"));
    EXPECT_EQ(c.sheet.text(2, 2), QStringLiteral("A3"));
    EXPECT_EQ(c.sheet.text(1, 3), QStringLiteral("N工法"));
    EXPECT_EQ(rec.usrTENDON[0].intStaNo, 1);
    EXPECT_EQ(rec.usrTENDON[1].intStaNo, 2);
    EXPECT_EQ(rec.usrTENDON[2].intMeCode, 6);
    EXPECT_EQ(rec.usrTENDON[3].intCode, 0); // cleared after the list
    EXPECT_EQ(basAnchor::ChosenTendonCount(), 3);

    // Material 1 method 6 needs no bond stress: a static dash.
    EXPECT_EQ(c.sheet.cell(3, 3).type, grid::CellType::Static);
    EXPECT_EQ(c.sheet.text(3, 3), QStringLiteral("－"));
    EXPECT_EQ(c.sheet.cell(3, 1).type, grid::CellType::Number);
    EXPECT_EQ(c.sheet.text(4, 1), QStringLiteral("..."));
    EXPECT_EQ(c.sheet.text(6, 1), QStringLiteral("－"));
}

TEST(FrmAnchorTendonList, IntegratedMethodWithSeveralTickedStandardsCountsOnce)
{
    Cache c;
    typANCINF rec = DefaultAncInf();
    c.choose(Cache::choice({{2, {true, false, true}}, {1, {true}}}), rec);

    ASSERT_EQ(rec.intTendonNum, 2);
    EXPECT_EQ(c.sheet.rowCount(), 2);
    EXPECT_EQ(c.sheet.text(2, 2), QStringLiteral("IA、IC"));
    EXPECT_EQ(rec.usrTENDON[1].intStaNo, 0);
    EXPECT_EQ(rec.usrTENDON[1].strStaName, QStringLiteral("IA"));
    EXPECT_EQ(basAnchor::ChosenTendonCount(), 2);
}

TEST(FrmAnchorTendonList, EmptyChoiceLeavesNoTendonAndDeletedMethodsNeverList)
{
    Cache c;
    typANCINF rec = DefaultAncInf();
    c.choose(Cache::choice({{1, {true}}}), rec);
    ASSERT_EQ(rec.intTendonNum, 1);
    c.choose(Cache::choice({{3, {true}}}), rec);
    EXPECT_EQ(rec.intTendonNum, 0);
    EXPECT_EQ(c.sheet.rowCount(), 0);
    EXPECT_EQ(rec.usrTENDON[0].intCode, 0);
}

TEST(FrmAnchorTendonList, LoadMergesTheRecordAndDropsTendonsOutOfMasterOrder)
{
    Cache c;
    typANCINF rec = DefaultAncInf();
    c.choose(Cache::choice({{1, {true, false, true}}, {4, {true}}}), rec);
    rec.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};

    typANCINF loaded = rec;
    c.load(loaded);
    EXPECT_EQ(loaded.intTendonNum, 3);
    EXPECT_EQ(c.sheet.text(3, 1), QStringLiteral("0.80"));

    // Standard 2 before standard 0 of the same method: the merge stops there.
    typANCINF disordered = rec;
    std::swap(disordered.usrTENDON[0], disordered.usrTENDON[1]);
    c.load(disordered);
    EXPECT_EQ(disordered.intTendonNum, 1);
    EXPECT_EQ(c.sheet.text(2, 1), QStringLiteral("A3"));

    // A method the master no longer has: it and every later tendon drop.
    typANCINF gone = rec;
    gone.usrTENDON[1].intMeCode = 99;
    c.load(gone);
    EXPECT_EQ(gone.intTendonNum, 1);
    EXPECT_EQ(basAnchor::ChosenTendonCount(), 1);
}

TEST(FrmAnchorTendonList, BondStressCellsFollowTheUnitSystem)
{
    Cache c;
    typANCINF rec = DefaultAncInf();
    c.choose(Cache::choice({{1, {true}}, {4, {true}}}), rec);
    c.sheet.setText(3, 1, QStringLiteral("12.5"));
    basAnchor::StoreBondStress(c.sheet, 1, rec, 0);
    EXPECT_FLOAT_EQ(rec.usrTENDON[0].sngStrsAdh[0], 12.5f);
    EXPECT_FLOAT_EQ(state().usrTmstRow[1].sngStaStrsAdh[0][0], 12.5f);

    typANCINF loaded = rec;
    c.load(loaded, 0);
    const grid::SheetCell& cell = c.sheet.cell(3, 1);
    EXPECT_EQ(cell.text, QStringLiteral("12.5"));
    EXPECT_EQ(cell.decimals, 1);
    EXPECT_DOUBLE_EQ(cell.maximum, 99.9f);
    EXPECT_EQ(c.sheet.text(3, 2), QStringLiteral("－"));

    c.load(loaded, 1);
    EXPECT_TRUE(c.sheet.text(3, 1).isEmpty()); // nothing stored in N/mm2
    EXPECT_EQ(c.sheet.cell(3, 1).decimals, 2);
}

TEST(FrmAnchorTendonList, ThirtyTendonsListAndTheRecordNeverOverflows)
{
    Cache c;
    typANCINF rec = DefaultAncInf();
    const std::vector<bool> all(7, true);
    std::vector<bool> two(7, false);
    two[0] = two[1] = true;
    c.choose(Cache::choice({{10, all}, {11, all}, {12, all}, {13, all}, {14, two}}), rec);
    EXPECT_EQ(rec.intTendonNum, 30);
    EXPECT_EQ(c.sheet.rowCount(), 30);
    EXPECT_EQ(rec.usrTENDON[29].strStaName, QStringLiteral("M9-2"));
    EXPECT_EQ(rec.usrTENDON[30].intCode, 0);

    // More ticks than the record has entries: the list ends with the record.
    c.choose(Cache::choice({{10, all}, {11, all}, {12, all}, {13, all}, {14, all}}), rec);
    EXPECT_EQ(rec.intTendonNum, kTendonEntries);
    EXPECT_EQ(c.sheet.rowCount(), kTendonEntries);
}

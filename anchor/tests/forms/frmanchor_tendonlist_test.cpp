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
        basAnchor::RebuildChosenTendonList();
    }

    // A load: a fresh cache, the record merged and listed.
    void load(typANCINF& rec, int unit = 1)
    {
        basAnchor::ResetCacheRows();
        basAnchor::MergeRecordTendons(rec);
        basAnchor::RebuildChosenTendonList();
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

// A tick on a later standard of an integrated method alone lists the method,
// as a tick on its first standard does; nothing is left to calculate otherwise.
TEST(FrmAnchorTendonList, IntegratedMethodListedByATickOnItsLaterStandardAlone)
{
    for (const std::vector<bool>& ticks : {std::vector<bool>{false, false, true}, std::vector<bool>{true, false, false}}) {
        Cache c;
        typANCINF rec = DefaultAncInf();
        c.choose(Cache::choice({{2, ticks}}), rec);
        ASSERT_EQ(rec.intTendonNum, 1);
        EXPECT_EQ(c.sheet.rowCount(), 1);
        EXPECT_EQ(c.sheet.text(2, 1), QStringLiteral("IA、IC"));
        EXPECT_EQ(rec.usrTENDON[0].intMeCode, 2);
        EXPECT_EQ(basAnchor::ChosenTendonCount(), 1);
    }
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

namespace {

typTENINF tendon(int meCode, int standard, float tauSi)
{
    typTENINF t;
    t.intCode = 1;
    t.intMeCode = static_cast<int16_t>(meCode);
    t.intStaNo = static_cast<int16_t>(standard);
    t.sngStrsAdh = {0.0f, tauSi};
    return t;
}

typANCINF recordOf(const std::vector<typTENINF>& tendons)
{
    typANCINF rec = DefaultAncInf();
    for (std::size_t i = 0; i < tendons.size(); ++i)
        rec.usrTENDON[i] = tendons[i];
    rec.intTendonNum = static_cast<int16_t>(tendons.size());
    return rec;
}

QStringList column(const grid::SheetModel& sheet, int col)
{
    QStringList texts;
    for (int r = 1; r <= sheet.rowCount(); ++r)
        texts << sheet.text(col, r);
    return texts;
}

} // namespace

TEST(FrmAnchorTendonList, LoadMatchesEachTendonToItsRowByMethodAndStandard)
{
    Cache c;
    // Out of master order: standard 2 before standard 0, and a method before
    // one that comes earlier in the master.
    typANCINF rec = recordOf({tendon(15, 0, 0.55f), tendon(1, 2, 0.33f), tendon(1, 0, 0.11f)});
    rec.usrTENDONDetail[2].sngSigmaca = 7.0f;
    const std::vector<int> unmatched = basAnchor::MergeRecordTendons(rec);
    EXPECT_TRUE(unmatched.empty());
    basAnchor::RebuildChosenTendonList();
    basAnchor::FillTendonList(c.sheet, rec, 0, 1);
    EXPECT_EQ(column(c.sheet, 2), (QStringList{"A1", "A3", "M5-1"}));
    EXPECT_EQ(column(c.sheet, 3), (QStringList{"0.11", "0.33", "0.55"}));
    ASSERT_EQ(rec.intTendonNum, 3);
    EXPECT_EQ(rec.usrTENDON[0].intStaNo, 0);
    EXPECT_FLOAT_EQ(rec.usrTENDONDetail[0].sngSigmaca, 7.0f); // the detail moves with its tendon
    EXPECT_EQ(rec.usrTENDON[2].intMeCode, 15);
    EXPECT_EQ(basAnchor::ChosenTendonCount(), 3);

    // A method the master does not have: named, and only it is left out.
    typANCINF gone = recordOf({tendon(1, 0, 0.11f), tendon(99, 0, 0.22f), tendon(15, 0, 0.55f)});
    gone.usrTENDON[1].strAncName = QStringLiteral("旧工法");
    gone.usrTENDON[1].strStaName = QStringLiteral("旧規格");
    basAnchor::ResetCacheRows();
    EXPECT_EQ(basAnchor::MergeRecordTendons(gone), (std::vector<int>{1}));
    const QString notice = basAnchor::UnmatchedTendonsMessage(gone, {1});
    EXPECT_TRUE(notice.contains(QStringLiteral("2番目のテンドン：旧工法　規格1（旧規格）"))) << notice.toStdString();
    basAnchor::RebuildChosenTendonList();
    basAnchor::FillTendonList(c.sheet, gone, 0, 1);
    EXPECT_EQ(column(c.sheet, 3), (QStringList{"0.11", "0.55"}));
    EXPECT_EQ(gone.intTendonNum, 2);
}

// A record of an older shape holds an entry for each standard of a method
// the list shows as one row: the rows after it still read and store their
// own tendon.
TEST(FrmAnchorTendonList, IntegratedMethodHeldByEveryStandardKeepsLaterRowsOnTheirOwnTendon)
{
    Cache c;
    typANCINF rec = recordOf({tendon(2, 0, 0.70f), tendon(2, 2, 0.78f), tendon(15, 0, 0.88f)});
    c.load(rec);
    EXPECT_EQ(column(c.sheet, 3), (QStringList{"0.70", "0.88"}));
    ASSERT_EQ(rec.intTendonNum, 2);
    EXPECT_EQ(rec.usrTENDON[1].intMeCode, 15);

    c.sheet.setText(3, 2, QStringLiteral("0.95"));
    basAnchor::StoreBondStress(c.sheet, 2, rec, 1);
    EXPECT_FLOAT_EQ(rec.usrTENDON[1].sngStrsAdh[1], 0.95f);
    EXPECT_FLOAT_EQ(rec.usrTENDON[0].sngStrsAdh[1], 0.70f);

    // The same methods chosen again: each keeps the value last stored.
    c.choose(Cache::choice({{2, {true, false, true}}, {10, {true}}}), rec);
    EXPECT_EQ(column(c.sheet, 3), (QStringList{"0.70", "0.95"}));

    // Held only by a standard other than 0: the method is still listed.
    typANCINF only = recordOf({tendon(2, 2, 0.78f)});
    c.load(only);
    EXPECT_EQ(column(c.sheet, 3), (QStringList{"0.78"}));
    EXPECT_EQ(only.usrTENDON[0].intStaNo, 0);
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

// The entry class without dialogs: set-up in the main program's order, the
// records it hands out, its flags and the table reads.

#include "han_fixture.h"

#include "reaction/products/productdb.h"

#include "platform/db/database.h"

namespace kovo {

using namespace hantest;
using mSubHanryoku::resetState;
using mSubHanryoku::state;

TEST(EntryClass, SetUpInTheMainProgramsOrder)
{
    msg::ScriptedResponder responder;
    Library lib;
    EXPECT_TRUE(responder.messages().isEmpty());
    const auto& st = state();

    // Paths, unit system and page numbers as written.
    EXPECT_EQ(lib.han.DataPath(), lib.folder.dataPath);
    EXPECT_EQ(lib.han.MainEXEPath(), lib.folder.programPath);
    EXPECT_TRUE(lib.han.SIunit());
    EXPECT_EQ(st.SIunit, 1);
    lib.han.setSIunit(false);
    EXPECT_FALSE(lib.han.SIunit());
    EXPECT_EQ(st.SIunit, 0);
    EXPECT_TRUE(st.PrintPageNo);

    // Default records, library set-up and every table read.
    EXPECT_EQ(lib.rec.Type_Han, 1);
    EXPECT_EQ(lib.rec.Han_Title, QStringLiteral("吹付枠"));
    EXPECT_FLOAT_EQ(lib.rec.HariDan, 1.4f);
    EXPECT_EQ(lib.rec.G_TL_X, 30);
    EXPECT_DOUBLE_EQ(lib.rec2.Grasp_c, 88.0);
    EXPECT_EQ(st.HanKindNames.size(), 21);
    EXPECT_TRUE(st.PairBars[0]);
    EXPECT_TRUE(st.PairBars[1]);
    EXPECT_EQ(st.Kikaku.KoIkeiTable.row(3).Name, QStringLiteral("D16"));
    EXPECT_EQ(st.Products.RCPlateList.count(), 64);
    EXPECT_EQ(st.Products.BasePlateList.count(), 5);
    ASSERT_TRUE(st.GenbaFrameList);
    EXPECT_EQ(st.GenbaFrameList->Count(), 5);
    EXPECT_EQ(lib.han.SetTekkinNameList().split(u'\t').size(), 12);

    // Reading the tables again rebuilds the site frames instead of adding.
    lib.han.DataInitNijiData();
    EXPECT_EQ(st.GenbaFrameList->Count(), 5);
}

TEST(EntryClass, RecordsKindAndFlags)
{
    resetState();
    clsHanryoku han;
    EXPECT_EQ(han.HanType(), 1); // nothing copied in yet: kind 0

    typHanInf rec;
    typHan2Inf rec2;
    hanrec::DataInitHanInf(rec, rec2);
    han.setHanData(rec);
    EXPECT_EQ(han.HanType(), 2);
    rec.Chikumei = QStringLiteral("A 地区");
    EXPECT_NE(han.HanData().Chikumei, rec.Chikumei); // a copy went in
    han.setHanData(rec);
    EXPECT_EQ(han.HanData(), rec);

    EXPECT_EQ(han.ReturnFlag(), 0);
    state().GoToCalc = true;
    EXPECT_EQ(han.ReturnFlag(), 1);
    state().GoToAuto = true;
    EXPECT_EQ(han.ReturnFlag(), 3);
    state().GoToCalc = false;
    EXPECT_EQ(han.ReturnFlag(), 2);

    EXPECT_EQ(han.PGetNameWakuzai(1, QStringLiteral("モルタル")), QStringLiteral("モルタル"));
    EXPECT_EQ(han.PGetNameWakuzai(2, QStringLiteral("モルタル")), QStringLiteral("コンクリート"));

    typHanInf koala;
    const typHanInf back = han.DataInitKoaraFrame(koala);
    EXPECT_EQ(koala.intKoalaUnpanCheck, 1);
    EXPECT_FLOAT_EQ(koala.sngKoalaKoubai[3], 1.5f);
    EXPECT_EQ(back, koala);
    typHan2Inf h2;
    han.DataInitHan2Inf(h2);
    EXPECT_EQ(h2.KH_S_lr, vb::UnsetSingle);
    EXPECT_DOUBLE_EQ(h2.Grasp_c, 88.0);
}

TEST(EntryClass, StandardSectionsAndPrices)
{
    Library lib;
    // A clone is a copy, not the library's list.
    const auto clone = lib.han.GetGenbaFrameListClone();
    ASSERT_EQ(clone->Count(), 5);
    EXPECT_NE(clone, state().GenbaFrameList);
    EXPECT_NE(clone->item(1), state().GenbaFrameList->item(1));
    EXPECT_FALSE(clone->CheckModify(*state().GenbaFrameList));
    // Without any list one is created empty first.
    state().GenbaFrameList.reset();
    EXPECT_EQ(lib.han.GetGenbaFrameListClone()->Count(), 0);
    EXPECT_TRUE(state().GenbaFrameList);

    // New prices in the database reach the base-plate list.
    {
        db::Database d;
        d.open(lib.folder.file(QStringLiteral("dbHanryoku.mdb")));
        d.execute(QStringLiteral("UPDATE BasePlateTBL SET 金額 = 12345 WHERE ID = 2"));
    }
    lib.han.GET_BPPriceOnly();
    EXPECT_EQ(state().Products.BasePlateList[2].Price, 12345);
}

TEST(EntryClass, GraspSelectionFromTheRecord)
{
    Library lib;
    auto& st = state();
    typHanInf& r = st.HanInf;
    r.G_RC_B = QStringLiteral("1500");
    r.G_RC_t = QStringLiteral("300");
    r.G_BP_B = QString();
    r.G_BP_t = QStringLiteral("28");
    r.G_Type_Saku = 1;
    r.G_TekkinNum = QStringLiteral("8");
    st.GraspRecord.AnchorPow = 250;
    st.Kikaku.GraspSelection.BPSide = 600;

    mSubHanryoku::SetGraspSelectionFromRecord(false);
    const typGraspSelection& sel = st.Kikaku.GraspSelection;
    EXPECT_FLOAT_EQ(sel.RCSide, 1500);
    EXPECT_FLOAT_EQ(sel.RCThickness, 300);
    EXPECT_FLOAT_EQ(sel.BPSide, 600); // an empty text keeps the value
    EXPECT_FLOAT_EQ(sel.BPThickness, 28);
    EXPECT_EQ(sel.BedName, QStringLiteral("敷板B"));
    EXPECT_FLOAT_EQ(sel.BedSide, 250);
    EXPECT_EQ(sel.BarCount, 8);
    EXPECT_EQ(st.GraspRecord.AnchorPow, 0);

    // Redisplaying an automatic pattern: empty texts give 0.
    r.G_TekkinNum.clear();
    mSubHanryoku::SetGraspSelectionFromRecord(true);
    EXPECT_FLOAT_EQ(sel.BPSide, 0);
    EXPECT_EQ(sel.BarCount, 0);

    // A drilling type without a bed plate, a size that is not a number.
    r.G_Type_Saku = 7;
    EXPECT_THROW(mSubHanryoku::SetGraspSelectionFromRecord(true), vb::VbError);
    r.G_Type_Saku = 0;
    r.G_RC_B = QStringLiteral("abc");
    EXPECT_THROW(mSubHanryoku::SetGraspSelectionFromRecord(true), vb::VbError);
}

} // namespace kovo

// The product database: the delivered plates and standard sections, the
// readers' rules (empty tables, unset common values, selection marks, short
// kinds), the bed-plate update by expected ID, the site-frame write-back and
// the error box of a missing or damaged database.

#include "han_fixture.h"

#include "reaction/products/productdb.h"
#include "platform/grid/sheetmodel.h"
#include "platform/grid/sheetvalues.h"

#include "platform/db/database.h"

namespace kovo {

using namespace hantest;
using mSubHanryoku::resetState;
using mSubHanryoku::state;

namespace {

// A data folder with the delivered database, as the library sees it.
struct DbFolder {
    ProgramFolder folder;
    DbFolder()
    {
        resetState();
        state().DataPath = folder.dataPath;
    }
    void exec(const QString& sql, const QVariantList& params = {})
    {
        db::Database d;
        d.open(folder.file(QStringLiteral("dbHanryoku.mdb")));
        d.execute(sql, params);
    }
};

} // namespace

TEST(ProductDb, DeliveredPlatesAndSections)
{
    DbFolder f;
    msg::ScriptedResponder responder;
    ASSERT_TRUE(basKikaku::LoadPlateTables());
    ASSERT_TRUE(basKikaku::LoadGenbaFrames());
    EXPECT_TRUE(responder.messages().isEmpty());

    const ProductLists& p = state().Products;
    ASSERT_EQ(p.RCPlateList.count(), 64);
    EXPECT_EQ(p.RCPlateList[1].Name, QStringLiteral("RC-1030"));
    EXPECT_FLOAT_EQ(p.RCPlateList[1].Side, 1000);
    EXPECT_FLOAT_EQ(p.RCPlateList[1].Thickness, 300);
    EXPECT_EQ(p.RCPlateList[64].Name, QStringLiteral("RC-2560"));
    for (int i = 2; i <= p.RCPlateList.count(); ++i)
        EXPECT_LE(p.RCPlateList[i - 1].Side, p.RCPlateList[i].Side) << i;

    ASSERT_EQ(p.BasePlateList.count(), 5);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_FLOAT_EQ(p.BasePlateList[c].Side, float(300 + 100 * c)) << c;
        EXPECT_GT(p.BasePlateList[c].Price, 0) << c;
        EXPECT_LT(p.BasePlateList[c].Thickness1, p.BasePlateList[c].Thickness3) << c;
    }
    // One bed plate per drilling type (up to 100 mm, from 101 mm). Its side is
    // the hole diameter of the base-plate check, so it lies below the smallest
    // base plate, and the GRASP choice delivered in GRASP.dat names the first
    // one with that same side.
    ASSERT_EQ(p.KabuShikiitaList.count(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(p.KabuShikiitaList[i].DrillType, i - 1);
        EXPECT_LT(p.KabuShikiitaList[i].Side, p.BasePlateList[1].Side) << i;
    }
    grid::SheetModel grasp;
    ASSERT_TRUE(grasp.load(f.folder.file(QStringLiteral("GRASP.dat"))));
    EXPECT_EQ(grasp.text(7, 1), p.KabuShikiitaList[1].Name);
    EXPECT_FLOAT_EQ(float(grid::numberValue(grasp, 8, 1)), p.KabuShikiitaList[1].Side);
    EXPECT_FLOAT_EQ(p.KabuShikiitaList[1].Side, 200);

    const auto& frames = state().GenbaFrameList;
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->Count(), 5);
    for (int16_t k = 1; k <= 5; ++k) {
        const CDataGenbaFrame& fr = *frames->item(k);
        ASSERT_EQ(fr.DanmenList->Count(), 10);
        EXPECT_TRUE(fr.CheckItemData(0)) << k;
        EXPECT_FLOAT_EQ(fr.DanmenCommon->MinKaburi, 40);
        EXPECT_TRUE(fr.DanmenList->item(1)->IsSelect);
    }
    const CDataDanmen& s = *frames->item(1)->DanmenList->item(2);
    EXPECT_EQ(s.b, 400);
    EXPECT_EQ(s.h, 400);
    EXPECT_EQ(s.d, 330);
    EXPECT_EQ(s.TekkinRange->IndexMin, 2);
    EXPECT_EQ(s.StirrupRange->IndexTekkin, 1);
    EXPECT_EQ(frames->item(3)->DanmenList->item(1)->b, section::UnsetLong); // flat block: no width
    EXPECT_EQ(frames->item(3)->DanmenList->CheckValueType, 0);
    EXPECT_EQ(frames->item(1)->DanmenList->CheckValueType, 1);
}

TEST(ProductDb, ReaderRules)
{
    DbFolder f;
    msg::ScriptedResponder responder;
    // A plate named from its nominal side 20 and thickness 15.
    f.exec(QStringLiteral("UPDATE RCPlateTBL SET 辺長呼び名 = '20', 厚さ呼び名 = '15' WHERE ID = 1"));
    // Common values stored as 0 are unset; -1 is not a selection mark.
    f.exec(QStringLiteral("UPDATE GenbaFrameTBL SET MinKaburi = 0 WHERE HanType = 2"));
    f.exec(QStringLiteral("UPDATE GenbaDanmenTBL SET IsSelect = -1 WHERE HanType = 1 AND ID = 1"));
    // Kind 3 with seven sections only; kind 4 without common settings.
    f.exec(QStringLiteral("DELETE FROM GenbaDanmenTBL WHERE HanType = 3 AND ID > 7"));
    f.exec(QStringLiteral("DELETE FROM GenbaFrameTBL WHERE HanType = 4"));
    ASSERT_TRUE(basKikaku::LoadPlateTables());
    ASSERT_TRUE(basKikaku::LoadGenbaFrames());
    EXPECT_EQ(state().Products.RCPlateList[1].Name, QStringLiteral("RC-2015"));

    const auto& frames = *state().GenbaFrameList;
    EXPECT_EQ(frames.item(2)->DanmenCommon->MinKaburi, vb::UnsetSingle);
    EXPECT_FALSE(frames.item(1)->DanmenList->item(1)->IsSelect);
    EXPECT_EQ(frames.item(3)->DanmenList->Count(), 10);
    EXPECT_EQ(frames.item(3)->DanmenList->item(8)->h, section::UnsetLong);
    const CDataDanmenCommon defaults;
    EXPECT_FALSE(frames.item(4)->DanmenCommon->CheckModify(defaults));
    EXPECT_EQ(frames.item(4)->DanmenList->CheckValueType, 0);

    // Writing back: unset stays unset, marks become 1 / 0, IDs 8-10 of kind 3
    // match no row.
    ASSERT_TRUE(basKikaku::SaveGenbaFrames());
    db::Database d;
    d.open(f.folder.file(QStringLiteral("dbHanryoku.mdb")));
    EXPECT_FLOAT_EQ(d.scalar(QStringLiteral("SELECT MinKaburi FROM GenbaFrameTBL WHERE HanType = 2")).toFloat(),
                    -1E+38f);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT IsSelect FROM GenbaDanmenTBL WHERE HanType = 1 AND ID = 1")).toInt(),
              0);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM GenbaDanmenTBL WHERE HanType = 3")).toInt(), 7);
    d.close();
    EXPECT_TRUE(responder.messages().isEmpty());

    // An empty base-plate table leaves the list as it was.
    f.exec(QStringLiteral("DELETE FROM BasePlateTBL"));
    const auto before = state().Products.BasePlateList;
    EXPECT_TRUE(basKikaku::LoadBasePlateTBL());
    EXPECT_EQ(state().Products.BasePlateList, before);
}

TEST(ProductDb, SiteFramesAreReplacedOnEveryRead)
{
    DbFolder f;
    msg::ScriptedResponder responder;
    ASSERT_TRUE(basKikaku::LoadGenbaFrames());
    ASSERT_TRUE(basKikaku::LoadGenbaFrames());
    EXPECT_EQ(state().GenbaFrameList->Count(), 5);

    // More than ten sections of a kind is an error: shown, list kept.
    const auto kept = state().GenbaFrameList;
    f.exec(QStringLiteral("INSERT INTO GenbaDanmenTBL SELECT HanType, 11, IsSelect, b, h, d, HaitiLen, ShinKaburi, "
                          "TekkinIndexMin, TekkinIndexMax, TekkinMaxNum, StirrupIsSelect, StirrupIndex, StirrupNum, "
                          "StirrupMinSpan, StirrupMaxSpan FROM GenbaDanmenTBL WHERE HanType = 2 AND ID = 1"));
    EXPECT_FALSE(basKikaku::LoadGenbaFrames());
    EXPECT_EQ(state().GenbaFrameList, kept);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("ＤＢエラー"));
}

TEST(ProductDb, BedPlatesAreUpdatedByExpectedId)
{
    DbFolder f;
    msg::ScriptedResponder responder;
    f.exec(QStringLiteral("INSERT INTO KabuShikiitaTBL VALUES (4, '敷板D', 300, 12, 90, 8000, 2, '削孔径Φ165')"));
    f.exec(QStringLiteral("INSERT INTO KabuShikiitaTBL VALUES (5, '敷板E', 350, 16, 100, 9000, 3, '削孔径Φ190')"));
    ASSERT_TRUE(basKikaku::LoadPlateTables());
    ProductLists& p = state().Products;
    ASSERT_EQ(p.KabuShikiitaList.count(), 4);
    for (int i = 1; i <= 4; ++i) {
        p.KabuShikiitaList[i].Name = QStringLiteral("新'%1").arg(i); // an apostrophe goes in as it is
        p.KabuShikiitaList[i].Side = float(500 + i);
    }
    ASSERT_TRUE(basKikaku::SaveKabuShikiitaTBL());

    db::Database d;
    d.open(f.folder.file(QStringLiteral("dbHanryoku.mdb")));
    auto nameOf = [&](int id) {
        return d.scalar(QStringLiteral("SELECT 呼び名 FROM KabuShikiitaTBL WHERE ID = ?"), {id}).toString();
    };
    EXPECT_EQ(nameOf(1), QStringLiteral("新'1"));
    EXPECT_EQ(nameOf(2), QStringLiteral("新'2"));
    EXPECT_EQ(nameOf(4), QStringLiteral("敷板D")); // 3 was expected: passed over
    EXPECT_EQ(nameOf(5), QStringLiteral("敷板E"));
    EXPECT_FLOAT_EQ(d.scalar(QStringLiteral("SELECT 辺長 FROM KabuShikiitaTBL WHERE ID = 2")).toFloat(), 502);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM KabuShikiitaTBL")).toInt(), 4);
}

TEST(ProductDb, MissingOrDamagedDatabase)
{
    DbFolder f;
    ASSERT_TRUE(basKikaku::LoadPlateTables());
    const ProductLists before = state().Products;
    QFile::remove(f.folder.file(QStringLiteral("dbHanryoku.mdb")));

    msg::ScriptedResponder responder;
    EXPECT_FALSE(basKikaku::LoadPlateTables());
    // The open failure with the full path, then one box per plate list.
    ASSERT_EQ(responder.messages().size(), 4);
    const msg::Message& open = responder.messages()[0];
    EXPECT_EQ(open.title, QStringLiteral("ＤＢエラー"));
    EXPECT_EQ(open.icon(), msg::vbCritical);
    EXPECT_TRUE(open.text.startsWith(QStringLiteral("ＤＢに異常が発生しました。\r\rファイル名：")));
    EXPECT_TRUE(open.text.contains(QStringLiteral("dbHanryoku.mdb\rエラー番号：")));
    EXPECT_TRUE(open.text.contains(QStringLiteral("\rエラー内容：")));
    EXPECT_TRUE(responder.messages()[1].text.contains(QStringLiteral("ファイル名：dbHanryoku.mdb\r")));
    EXPECT_EQ(state().Products.RCPlateList, before.RCPlateList);
    EXPECT_EQ(state().Products.KabuShikiitaList, before.KabuShikiitaList);

    // A file that is not a database fails the same way.
    responder.clear();
    QFile bad(f.folder.file(QStringLiteral("dbHanryoku.mdb")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    EXPECT_FALSE(basKikaku::LoadGenbaFrames());
    EXPECT_EQ(responder.messages().size(), 1);
}

} // namespace kovo

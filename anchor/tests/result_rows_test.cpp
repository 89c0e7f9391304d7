#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/result/reporttexts.h"
#include "anchor/result/resultrows.h"
#include "common/vb/vberror.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;

using testsupport::errorOf;

namespace {

// A small calculation state: one material row (1, 0), one method row (1, 8)
// with two standards, two tendon rows, two inclinations.
struct RowsFixture {
    CalcState& calc;
    typANCINF anc = DefaultAncInf();
    ResultTable table;
    ResultRows rows;
    ResultFillContext ctx;

    RowsFixture() : calc((resetState(), state().calc))
    {
        typTMSTINF& mat = calc.usrTmstCache[0];
        mat.intCode = 1;
        mat.strMeName = QStringLiteral("PC鋼より線  ");
        typTMSTINF& meth = calc.usrTmstCache[1];
        meth.intCode = 1;
        meth.intMeCode = 8;
        meth.strMeName = QStringLiteral("KTBSC ");
        meth.intStaNum = 2;
        meth.usrSTA[0].strStaName = QStringLiteral("E5 ");
        meth.usrSTA[0].strStaTitl = QStringLiteral("E5-1");
        meth.usrSTA[0].strSakuF = QStringLiteral("2");
        meth.usrSTA[0].intPlateNo = 1;
        meth.usrSTA[0].intNutNo = 3;
        meth.usrSTA[1].strStaTitl = QStringLiteral("E5-2");
        calc.intTmstCacheCount = 2;

        for (int i = 0; i < 2; ++i) {
            typTENDON& t = calc.usrTendonCache[static_cast<std::size_t>(i)];
            t.TD_CODE = 1;
            t.TD_MECODE = 8;
            t.TD_STCODE = 0;
            t.TD_NUM = static_cast<int16_t>(i + 3);
            t.TD_NAME = i == 0 ? QStringLiteral("E5-3") : QStringLiteral("E5-4S-LONGNAME");
            t.TD_SYUTYOU = 47.12f;
            t.TD_SAKU = {90, 115, 135, 146, 165};
            t.TD_PLATE[1] = {200, 32, 60.5f, 90.0f};
            t.TD_PLATE[3] = {250, 36, 70.0f, 110.0f};
            t.TD_REMAIN = 1500;
            t.TD_N = 2;
            t.TD_OPC = {2000, 1500};
            t.TD_Kusabi_SentanLen = 500.0f;
        }
        calc.intTendonCacheCount = 2;

        calc.sngIncList[0] = 20.0f;
        calc.sngIncList[1] = 30.0f;
        calc.intIncCount = 2;

        anc.intGPlateNum = 3;
        anc.sngGHInterval = 2.5f;
        anc.sngGrade = 12.345f;
        anc.bytTensType = 2;
        anc.bytEffClamp = 1;
        anc.bytEffPul = 1;

        ctx.anc = &anc;
        ctx.unit = 0;
        ctx.laUpper = 10.0f;
    }

    typCALINF& add(int16_t type, float lsa, float la, float laFin, int incNo = 0, int tenRow = 0)
    {
        typCALINF r;
        r.usrTendon.intCode = 1;
        r.usrTendon.intMeCode = 8;
        r.usrTendon.intStaNo = 0;
        r.usrTendon.TeityakuType = 2;
        r.intIncNo = static_cast<int16_t>(incNo);
        r.intMatRow = 0;
        r.intMethRow = 1;
        r.intTenRow = static_cast<int16_t>(tenRow);
        r.intCalType = type;
        r.usrTd.sngTd = 312.345f;
        r.usrLsa.sngLen = lsa;
        r.usrLa.sngLen = la;
        r.usrLa.sngLaRnd = la;
        r.usrLa.sngLaFin = laFin;
        basCal::AddCalRecord(r);
        return calc.usrCalInf[static_cast<std::size_t>(calc.intResultCount - 1)];
    }

    void fill() { basCal::FillResultTable(ctx, table, rows); }
    ~RowsFixture() { resetState(); }
    const QString& text(int col, int row) { return table.cell(col, row).text; }
    uint32_t color(int col, int row) { return table.cell(col, row).color; }
};
} // namespace

TEST(ResultTable, AdoptedResultRowCellsAndRows)
{
    RowsFixture f;
    f.add(CalType::Ktbsc, 4.56f, 6.781f, 7.0f).intSelMark = 1;
    f.fill();

    EXPECT_TRUE(f.table.redraw());
    ASSERT_EQ(f.table.maxRows(), 1);
    EXPECT_EQ(f.text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(f.text(2, 1), QStringLiteral("20.0"));
    EXPECT_EQ(f.text(3, 1), QStringLiteral("312.35"));
    EXPECT_EQ(f.text(4, 1), QStringLiteral("E5-1"));
    EXPECT_EQ(f.text(5, 1), QStringLiteral("E5-3"));
    EXPECT_EQ(f.color(5, 1), kResultBlack);
    EXPECT_FALSE(f.table.cell(5, 1).bold);
    EXPECT_EQ(f.text(6, 1), QStringLiteral("4.56"));
    EXPECT_EQ(f.text(7, 1), QStringLiteral("6.78"));
    EXPECT_EQ(f.text(8, 1), QStringLiteral("7.0"));
    EXPECT_TRUE(f.text(9, 1).isEmpty()); // no free length
    EXPECT_TRUE(f.text(10, 1).isEmpty());

    ASSERT_EQ(f.rows.usrKekka.size(), 1u);
    const TypKekka& k = f.rows.usrKekka[0];
    EXPECT_EQ(k.Dansuu, 3);
    EXPECT_EQ(k.Kankaku, 2.5f);
    EXPECT_EQ(k.Anckeikaku, 20.0f);
    EXPECT_FLOAT_EQ(k.AncRyoku, 312.35f);
    EXPECT_EQ(k.sngTd, 312.345f);
    EXPECT_EQ(k.Syubetu, QStringLiteral("E5-1"));
    EXPECT_FLOAT_EQ(k.Tei_lsa, 4.56f);
    EXPECT_FLOAT_EQ(k.Tei_la, 6.78f);
    EXPECT_FLOAT_EQ(k.Kettei_La, 7.0f);
    EXPECT_DOUBLE_EQ(k.mikakekei, 47.1);
    EXPECT_DOUBLE_EQ(k.sakukoukei, 135.0); // drilling type "2"
    EXPECT_EQ(k.strKouzaiSyubetu, QStringLiteral("PC鋼より線"));
    EXPECT_EQ(k.strAncSyubetu, QStringLiteral("PC鋼より線(KTBSC) E5"));
    EXPECT_EQ(k.intKekkaType, 2);
    EXPECT_EQ(k.strKasetuEikyu, QStringLiteral("ランクA(地震時)"));
    EXPECT_EQ(k.strKouka, QStringLiteral("締め付け＋引き止め効果"));
    EXPECT_EQ(k.strKekkaTendon, QStringLiteral("E5-3"));
    EXPECT_EQ(k.intTaikataiNum, 2);
    EXPECT_DOUBLE_EQ(k.theta, 12.35); // "0.00" of the slip surface angle
    EXPECT_EQ(k.ErrNo, 0);

    ASSERT_EQ(f.rows.usrAnc.size(), 2u);
    const typ_Anc& q = f.rows.usrAnc[1];
    EXPECT_EQ(q.Int_Stdd1, 1);
    EXPECT_EQ(q.Int_Stdd2, 4);
    EXPECT_EQ(q.Int_StepNumAnc, 3);
    EXPECT_EQ(q.Int_DataNum, 1);
    EXPECT_EQ(q.Byt_PullType, 1); // rank 2 counts as permanent
    EXPECT_EQ(q.Sgl_Td[0], 312.345f);
    EXPECT_EQ(q.Sgl_Td[1], 0.0f);
    EXPECT_EQ(q.Int_DigFAI, 135);
    EXPECT_EQ(q.intTdPltLeg, 200);   // plate entry MT_PLATENO 1
    EXPECT_EQ(q.Sgl_PlateThick, 32.0f);
    EXPECT_EQ(q.sngTdPltH, 60.5f);
    EXPECT_EQ(q.sgl_Nut, 110.0f);    // nut of entry MT_NUTNO 3
    EXPECT_EQ(q.Sgl_RestL, 1500.0f);
    EXPECT_EQ(q.lng_OPCLen, 2000);
    EXPECT_EQ(q.TeityakuType, 2);
    EXPECT_FLOAT_EQ(q.KUSABI_SentanLen, 0.5f);
    EXPECT_EQ(q.Sgl_FreeL, 0);
}

TEST(ResultTable, NoStandardRowKeepsItsRowsAndLocksTheFreeLength)
{
    RowsFixture f;
    typCALINF& r = f.add(CalType::Ktbsc, 0, 0, 0);
    r.intStdFlag = -1;
    r.usrLa.intErr = 1;
    r.sngFreeLen = 5.0f;
    f.ctx.fixedFreeLen = 8.0f;
    f.fill();
    EXPECT_EQ(f.text(5, 1), QStringLiteral("該当規格なし"));
    EXPECT_EQ(f.color(5, 1), kResultRed);
    EXPECT_TRUE(f.table.cell(9, 1).locked);
    for (int c = 6; c <= 10; ++c)
        EXPECT_TRUE(f.text(c, 1).isEmpty()) << c;
    EXPECT_EQ(f.calc.usrCalInf[0].sngFreeLen, 5.0f); // the fixed length is not applied
    EXPECT_EQ(f.rows.usrKekka[0].strKekkaTendon, QStringLiteral("規格なし"));
    EXPECT_EQ(f.rows.usrAnc[1].Int_DataNum, 1);
}

TEST(ResultTable, FreeLengthAndAnchorLength)
{
    RowsFixture f;
    f.add(CalType::Ktbsc, 4.0f, 6.0f, 7.5f).sngFreeLen = 12.25f;
    f.add(CalType::Ktbsc, 4.0f, 6.0f, 7.5f).sngFreeLen = -1.0f;
    f.fill();
    EXPECT_EQ(f.text(9, 1), QStringLiteral("12.25"));
    EXPECT_EQ(f.text(10, 1), QStringLiteral("19.75"));
    EXPECT_TRUE(f.text(9, 2).isEmpty());
    EXPECT_TRUE(f.text(10, 2).isEmpty());

    // The 3D-report free length replaces every adopted result's free length,
    // in the records themselves.
    f.ctx.fixedFreeLen = 9.0f;
    f.fill();
    EXPECT_EQ(f.text(9, 2), QStringLiteral("9.00"));
    EXPECT_EQ(f.text(10, 2), QStringLiteral("16.50"));
    EXPECT_EQ(f.calc.usrCalInf[0].sngFreeLen, 9.0f);
}

TEST(ResultTable, LimitColoursAreStrictlyAbove)
{
    RowsFixture f;
    f.ctx.laUpper = 10.0f;
    f.add(CalType::Ktbsc, 10.0f, 10.0f, 10.0f);
    f.add(CalType::Ktbsc, 10.01f, 10.01f, 10.01f);
    f.add(CalType::Kusabi, 0, 3.0f, 4.0f);
    f.add(CalType::Kusabi, 0, 3.2f, 4.2f);
    f.fill();
    for (int c : {6, 7, 8})
        EXPECT_EQ(f.color(c, 1), kResultBlack) << c;
    for (int c : {6, 7, 8})
        EXPECT_EQ(f.color(c, 2), kResultRed) << c;
    EXPECT_EQ(f.text(6, 3), QStringLiteral("－"));
    EXPECT_EQ(f.text(7, 3), QStringLiteral("3.0"));
    EXPECT_EQ(f.color(7, 3), kResultBlack);
    EXPECT_EQ(f.text(8, 3), QStringLiteral("4.0"));
    EXPECT_EQ(f.color(8, 3), kResultBlack);
    EXPECT_EQ(f.color(7, 4), kResultRed);
    EXPECT_EQ(f.color(8, 4), kResultRed);
    EXPECT_EQ(f.rows.usrKekka[2].intKekkaType, 6);
}

TEST(ResultTable, ErrorAndMethodMarks)
{
    RowsFixture f;
    f.add(CalType::Ktbsc, 0, 0, 0).usrLsa.intErr = 1;
    f.add(CalType::Ktbsc, 3, 0, 0).usrLa.intErr = 1;
    f.add(CalType::SslCe, 3, 5.5f, 0).usrLa.intErr = 1;
    f.add(CalType::SslM, 3, 5, 6);
    f.add(CalType::SslP, 3, 5, 6);
    f.add(CalType::Ktb, 3, 5, 6);
    f.add(CalType::SuperMc, 3, 5, 6);
    f.fill();
    EXPECT_EQ(f.text(6, 1), QStringLiteral("計算不能"));
    EXPECT_EQ(f.color(6, 1), kResultRed);
    EXPECT_EQ(f.text(7, 2), QStringLiteral("計算不能"));
    EXPECT_EQ(f.text(8, 2), QStringLiteral("〃  "));
    EXPECT_EQ(f.color(8, 2), kResultRed);
    EXPECT_EQ(f.text(7, 3), QStringLiteral("5.50")); // SSL-CE shows its la in red
    EXPECT_EQ(f.color(7, 3), kResultRed);
    for (int row : {4, 5}) {
        EXPECT_EQ(f.text(6, row), QStringLiteral("－"));
        EXPECT_EQ(f.text(7, row), QStringLiteral("－"));
        EXPECT_EQ(f.rows.usrKekka[static_cast<std::size_t>(row - 1)].Tei_lsa, 0.0f);
        EXPECT_EQ(f.rows.usrKekka[static_cast<std::size_t>(row - 1)].Tei_la, 0.0f);
    }
    EXPECT_EQ(f.text(6, 6), QStringLiteral("－"));
    EXPECT_EQ(f.text(7, 6), QStringLiteral("5.00"));
    EXPECT_EQ(f.rows.usrKekka[3].intKekkaType, 3);
    EXPECT_EQ(f.rows.usrKekka[4].intKekkaType, 4);
    EXPECT_EQ(f.rows.usrKekka[5].intKekkaType, 0);
    EXPECT_EQ(f.rows.usrKekka[2].intKekkaType, 8);
}

TEST(ResultTable, QsaComparesRequiredWithProductBondLength)
{
    RowsFixture f;
    typCALINF& ok = f.add(CalType::Qsa, 1.2f, 5, 6);
    ok.usrLsa.lngLen = 1200;
    ok.sngReqBondLen = 1200;
    typCALINF& over = f.add(CalType::Qsa, 1.2f, 5, 6);
    over.usrLsa.lngLen = 1200;
    over.sngReqBondLen = 1250;
    f.fill();
    EXPECT_EQ(f.text(6, 1), QStringLiteral("1.20"));
    EXPECT_EQ(f.color(6, 1), kResultBlack);
    EXPECT_EQ(f.color(6, 2), kResultRed);
    EXPECT_EQ(f.rows.usrKekka[0].QSAL2Hantei, 0);
    EXPECT_EQ(f.rows.usrKekka[1].QSAL2Hantei, 1);
    EXPECT_EQ(f.rows.usrKekka[1].sngL2, 1.2f);
    EXPECT_EQ(f.rows.usrKekka[1].intKekkaType, 7);
}

TEST(ResultTable, StandardMarksAndUnitColumn)
{
    RowsFixture f;
    f.ctx.unit = 1;
    f.add(CalType::Ktbsc, 3, 5, 6).intStdFlag = 1;
    f.add(CalType::Ktbsc, 3, 5, 6).intChgCnt = 1;
    f.fill();
    EXPECT_TRUE(f.table.cell(5, 1).bold);
    EXPECT_EQ(f.color(5, 2), kResultBlue);
    EXPECT_EQ(f.text(3, 1), QStringLiteral("312.3"));
    EXPECT_FLOAT_EQ(f.rows.usrKekka[0].AncRyoku, 312.35f);
    EXPECT_EQ(f.rows.usrAnc[1].Sgl_Td[1], 312.345f);
    EXPECT_EQ(f.rows.usrAnc[1].Byt_SI, 1);

    // A later fill resets bold where the flag says 0 but never the colour of
    // a cell it does not write.
    f.calc.usrCalInf[0].intStdFlag = 0;
    f.fill();
    EXPECT_FALSE(f.table.cell(5, 1).bold);
}

TEST(ResultTable, SortModeOrdersTableAndBothRowArrays)
{
    RowsFixture f;
    typCALINF& a = f.add(CalType::Ktbsc, 3, 5, 6, 0, 1);
    a.intTdNum = 4;
    typCALINF& b = f.add(CalType::Ktbsc, 3, 5, 6, 1, 0);
    b.intTdNum = 3;
    basCal::AddSortKey(basCal::SortKey(f.calc.usrCalInf[0], 0, false));
    basCal::AddSortKey(basCal::SortKey(f.calc.usrCalInf[1], 1, false));
    f.ctx.sortMode = 1;
    f.fill();
    EXPECT_EQ(f.text(2, 1), QStringLiteral("30.0")); // record 1 first (TD_NUM 3)
    EXPECT_EQ(f.text(5, 1), QStringLiteral("E5-3"));
    EXPECT_EQ(f.rows.usrKekka[0].Anckeikaku, 30.0f);
    EXPECT_EQ(f.rows.usrAnc[1].Int_Stdd2, 4);
    EXPECT_EQ(f.rows.usrAnc[2].Int_Stdd2, 5);
    EXPECT_EQ(f.rows.usrAnc[2].Int_DataNum, 2);
}

TEST(ResultTable, AnchorKindTextAndItsByteCut)
{
    RowsFixture f;
    f.calc.usrTmstCache[1].intStaNum = 1;
    f.add(CalType::Ktbsc, 3, 5, 6);
    f.fill();
    EXPECT_EQ(f.rows.usrKekka[0].strAncSyubetu, QStringLiteral("PC鋼より線(KTBSC)"));

    f.calc.usrTmstCache[1].strMeName = QString(30, QChar(0x30A2)); // 30 full-width characters
    f.fill();
    // "PC鋼より線(" is 11 bytes; 50 bytes leave room for 19 full-width characters and a half.
    const QString kind = f.rows.usrKekka[0].strAncSyubetu;
    EXPECT_TRUE(kind.startsWith(QStringLiteral("PC鋼より線(") + QString(19, QChar(0x30A2))));
    EXPECT_EQ(f.rows.usrKekka[0].strKekkaTendon, QStringLiteral("E5-3"));
    f.calc.usrCalInf[0].intTenRow = 1;
    f.fill();
    EXPECT_EQ(f.rows.usrKekka[0].strKekkaTendon, QStringLiteral("E5-4S-LON"));
}

TEST(ResultRowsCopy, MVkekkaAndJoyCopyOrRaiseBeforeWriting)
{
    RowsFixture f;
    f.add(CalType::Ktbsc, 3, 5, 6);
    f.add(CalType::Ktbsc, 3, 5, 6, 1);
    f.fill();

    std::vector<TypKekka> kekka(3);
    basResult::CopyKekkaRows(f.rows, 2, kekka);
    EXPECT_EQ(kekka[1].Anckeikaku, 30.0f);

    std::vector<TypKekka> shortKekka(1);
    EXPECT_EQ(errorOf([&] { basResult::CopyKekkaRows(f.rows, 2, shortKekka); }), 9);
    EXPECT_EQ(shortKekka[0].Anckeikaku, 0.0f); // nothing written
    EXPECT_EQ(errorOf([&] { basResult::CopyKekkaRows(f.rows, 3, kekka); }), 9);

    std::vector<typ_Anc> joy(3);
    basResult::CopyJoyRows(f.rows, joy);
    EXPECT_EQ(joy[2].Int_DataNum, 2);
    EXPECT_EQ(joy[0].Int_DataNum, 0);
    std::vector<typ_Anc> shortJoy(2);
    EXPECT_EQ(errorOf([&] { basResult::CopyJoyRows(f.rows, shortJoy); }), 9);
    EXPECT_EQ(shortJoy[1].Int_DataNum, 0);

    // After a new calculation emptied the quantity rows, Joy copies nothing.
    basCal::ResetQuantityRows(f.rows);
    std::vector<typ_Anc> none(1);
    basResult::CopyJoyRows(f.rows, none);
    EXPECT_EQ(none[0].Int_DataNum, 0);
}

TEST(ReportTexts, RankAndEffect)
{
    EXPECT_EQ(basReport::AncRankText(0), QStringLiteral("ランクB"));
    EXPECT_EQ(basReport::AncRankText(1), QStringLiteral("ランクA(常時)"));
    EXPECT_TRUE(basReport::AncRankText(3).isEmpty());
    EXPECT_TRUE(basReport::KoukaText(0, 0).isEmpty());
    EXPECT_EQ(basReport::KoukaText(1, 0), QStringLiteral("締め付け効果"));
    EXPECT_EQ(basReport::KoukaText(0, 1), QStringLiteral("引き止め効果"));
    EXPECT_EQ(basReport::KoukaText(1, 1), QStringLiteral("締め付け＋引き止め効果"));
}

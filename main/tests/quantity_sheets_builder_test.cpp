// The quantity sheets builder: the cost rows it describes the types with,
// every line of the four documents for three types from a fake material
// list, the empty material list, and what a refused or failed build leaves.

#include "main/quantity/suuryoubuilder.h"
#include "quantitysheetsfixture.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace tervan::quantity;
using namespace tervan::quantity::testfix;

namespace {

// Everything a build reads: the window's texts, the conditions, and fakes for the tendon values
// and the material list that record how they were called. env points at the two fakes inside the
// same object, so a copied fixture would still point at the members of the first one.
struct BuildFixture {
    SuuryouSnapshot snap = threeTypesSnapshot();
    CDataSuuryouJyouken form;
    FakeTendons tendons;
    FakeMaterials materials;
    SuuryouBuildEnv env;

    BuildFixture()
    {
        threeTypesFromForm(form);
        env.programChoice.strFileNameB = QStringLiteral("rates.dat");
        env.programChoice.strFileNameT = QStringLiteral("prices.dat");
        env.programChoice.bytDigTypeANC = 0; // the window's choice wins
        env.programComm.Td = 99;             // a field the build leaves
        env.programComm.intStepNumFrame = 5;
        env.tendons = &tendons;
        env.materials = &materials;
    }
    // Each call builds from the present state, so a test changes snap, form or the fakes first and
    // then calls this.
    SuuryouBuild build(bool print = true) { return BuildSuuryouDocs(snap, form, print, env); }
};

// Ends with a separator because the drilling length class is appended for each line.
const QString kTendonKikaku =
    QStringLiteral("PC鋼より線 , 設計荷重(400kN以上、1300kN未満) , 二重防食 , 現場組立加工 , ");
// Only the sheets for one anchor print this formula; the tally and the sheets by tendon length
// leave the cell empty.
const QString kGroutKikaku = QStringLiteral("V＝π×φ^2/4×ΣL×(1＋K)");

QStringList drillKikakus()
{
    // The order is that of the drill quantities passed to headLines, which pairs the two lists by
    // index.
    return {QStringLiteral("二重管 , φ135 , 粘性土・砂質土"), QStringLiteral("二重管 , φ135 , レキ質土"),
            QStringLiteral("二重管 , φ135 , 玉石混り土"), QStringLiteral("二重管 , φ135 , 軟岩"),
            QStringLiteral("二重管 , φ135 , 硬岩")};
}

// The lines every per-type and tally sheet shares up to the material set.
QStringList headLines(const QStringList& drill, const QString& sigma, const QStringList& tendon,
                      const QString& groutKikaku, const QString& grout, const QString& count, const QString& moves)
{
    // Builds the expected lines in the form name|specification|unit|quantity|remark, with "||||"
    // for a blank line. The tendon argument holds pairs of class and quantity: one pair gives a
    // single line with its own class text, three pairs give one line for each class. The result
    // has 15 lines for one pair and 17 for three, and the caller appends the materials.
    const QStringList kikakus = drillKikakus();
    QStringList out;
    // Only the first line of a group carries the name and the ΣL remark; the lines under it start
    // with an empty name.
    for (int s = 0; s < 5; ++s)
        out << (s == 0 ? QStringLiteral("削孔|") : QStringLiteral("|")) + kikakus[s] + QStringLiteral("|m|") + drill[s] +
                   QStringLiteral("|") + (s == 0 ? sigma : QString());
    out << QStringLiteral("||||");
    const QStringList classes = {QStringLiteral("削孔長(10m以下)"), QStringLiteral("削孔長(10m超過、20m以下)"),
                                 QStringLiteral("削孔長(20m超過)")};
    for (int c = 0; c < tendon.size(); c += 2) {
        // With three pairs the class text comes from the table above and the first half of each
        // pair is ignored.
        const QString cls = tendon.size() == 2 ? tendon[0] : classes[c / 2];
        out << (c == 0 ? QStringLiteral("アンカー鋼材加工・組立、挿入|") : QStringLiteral("|")) + kTendonKikaku + cls +
                   QStringLiteral("|本|") + tendon[c + 1] + QStringLiteral("|") +
                   (c == 0 ? QStringLiteral("f=400.0kN") : QString());
    }
    out << QStringLiteral("||||");
    out << QStringLiteral("グラウト注入打設|") + groutKikaku + QStringLiteral("|m3|") + grout + QStringLiteral("|ロス率 K=2.2");
    out << QStringLiteral("||||");
    out << QStringLiteral("緊張・定着・頭部処理|設計荷重(400kN以上、1300kN未満)|本|") + count + QStringLiteral("|f=400.0kN");
    out << QStringLiteral("||||");
    out << QStringLiteral("ボーリングマシン移設||回|") + moves + QStringLiteral("|");
    out << QStringLiteral("||||");
    out << QStringLiteral("アンカー材一式|(E5-4)|式|－|");
    return out;
}

QStringList tendonTriple(const QString& a, const QString& b, const QString& c)
{
    // The empty class texts bring the list to six entries, which makes headLines write all three
    // class lines.
    return {QString(), a, QString(), b, QString(), c};
}

} // namespace

// Checks what the material list is asked with: which settings come from the window, which stay as
// env had them, and how one cost row is filled. MakeCostRow is then called alone to try empty
// boxes and every frame kind.
TEST(QuantityBuilder, CostRowsAreNewRowsFromTheWindow)
{
    BuildFixture f;
    f.form.HanryokuType = 0;
    f.form.SEEEKousoku = 1;
    const SuuryouBuild b = f.build();

    ASSERT_EQ(f.materials.calls, 1);
    // Three anchor types. The frame count of 5 in env is replaced by 0, while Td keeps its 99
    // because the build leaves that field.
    EXPECT_EQ(f.materials.comm.intStepNumAnc, 3);
    EXPECT_EQ(f.materials.comm.bytSI, 1);
    EXPECT_EQ(f.materials.comm.intStepNumFrame, 0);
    EXPECT_EQ(f.materials.comm.intStepNo, 1);
    EXPECT_EQ(f.materials.comm.Td, 99);
    // The window's drilling choice replaces the 0 in env, but the two file names are taken from
    // env unchanged.
    EXPECT_EQ(f.materials.choice.bytDigTypeANC, 1);
    EXPECT_EQ(f.materials.choice.strFileNameT, QStringLiteral("prices.dat"));
    EXPECT_EQ(f.materials.choice.strFileNameB, QStringLiteral("rates.dat"));
    EXPECT_EQ(f.materials.rsi, f.form.RSITyuunyuuType);
    // The tendon values are fetched once for the whole build, not once for each of the three
    // types.
    ASSERT_EQ(f.tendons.asked.size(), 1u);
    EXPECT_EQ(f.tendons.asked[0], (std::array<int16_t, 5>{2, 1, -1, 2, 1}));

    // Three types make four rows, because types count from 1 and row 0 belongs to none. Row 2 is
    // therefore the B type.
    ASSERT_EQ(f.materials.rows.size(), 4u);
    const qost::typCOND_ANC& r = f.materials.rows[2];
    EXPECT_EQ(r.intDigFAI, 135);
    EXPECT_FLOAT_EQ(r.sglRestL, 1.5f);
    EXPECT_FLOAT_EQ(r.sglFixL, 4.5f);
    EXPECT_FLOAT_EQ(r.sglFreeL, 8.5f); // anchor length 13.0 - La 4.5
    EXPECT_FLOAT_EQ(r.sglPlateL, 0.25f);
    EXPECT_FLOAT_EQ(r.sglPlateThick, 0.032f);
    EXPECT_FLOAT_EQ(r.sglMansL, 1.2f);
    EXPECT_FLOAT_EQ(r.sglTeiL, 4.5f);
    EXPECT_FLOAT_EQ(r.sglRingL, 0.3f);
    EXPECT_FLOAT_EQ(r.sglRSIMansL, 250.0f);
    EXPECT_FLOAT_EQ(r.sglSSLShiatu, 1.5f);
    EXPECT_FLOAT_EQ(r.KUSABI_SentanLen, 0.8f);
    // Reaction structure 0 gives frame number 6.
    EXPECT_EQ(r.intFrameNo, 6);
    // Nothing an earlier estimate left: drilled lengths and thickness are new.
    EXPECT_EQ(r.sglFrameThick, 0.0f);
    EXPECT_EQ(r.usrDigL, qost::typCOND_DIG{});
    EXPECT_EQ(b.rows.size(), 4u);

    // Empty boxes leave their fields; the frame kind follows the reaction structure.
    f.snap.imNPlateH.clear();
    f.snap.imNPlateThick.clear();
    f.snap.imNHeisokutyou = QStringLiteral("2.0");
    f.snap.imNKusabiKousokugu = QStringLiteral("0.75");
    f.snap.imNExtenshion = QStringLiteral("3");
    const struct {
        int16_t hanryoku;
        int16_t frameNo;
    } frames[] = {{0, 6}, {1, 13}, {2, 1}, {-1, 1}};
    // Kinds 0 and 1 have frame numbers of their own; 2 and the unset -1 both end at 1. The cleared
    // plate boxes leave 0 in a new row, whereas filled boxes are read as numbers.
    for (const auto& k : frames) {
        f.form.HanryokuType = k.hanryoku;
        const qost::typCOND_ANC row = MakeCostRow(f.snap, f.form, 1, f.tendons.values);
        EXPECT_EQ(row.intFrameNo, k.frameNo);
        EXPECT_EQ(row.sglPlateL, 0.0f);
        EXPECT_EQ(row.sglPlateThick, 0.0f);
        EXPECT_FLOAT_EQ(row.sglHeisoku, 2.0f);
        EXPECT_FLOAT_EQ(row.KUSABI_la, 0.75f);
        EXPECT_EQ(row.bytExtention, 3);
    }
}

// Follows the same three types through all four documents. The counts are 10, 4 and 6, so 20
// anchors share 4 machine moves, 0.20 each. The tally and the sheets by tendon length multiply the
// values of the single-anchor sheets by the counts.
TEST(QuantityBuilder, EveryLineOfTheFourDocuments)
{
    BuildFixture f;
    const SuuryouBuild b = f.build(false);

    // Summary.
    const clsSuuryouCollect& sum = *b.docs.SuuryouSoukatu;
    EXPECT_EQ(sum.Title, QStringLiteral("アンカー工 総括表"));
    EXPECT_FALSE(sum.IsPrintOut);
    // A type without a name appears under its anchor length with three decimals, as "L=21.300m".
    // The type name column has its heading only on the first line.
    EXPECT_EQ(dumpLines(sum), (QStringList{QStringLiteral("アンカー設置|A タイプ|本|10.0|備考A"),
                                           QStringLiteral("|B タイプ|本|4.0|"), QStringLiteral("|L=21.300m|本|6.0|"),
                                           QStringLiteral("||||"), QStringLiteral("足場工||空m3|120.5|")}));

    // Calculation sheets, one anchor each.
    const clsSuuryouList& calc = *b.docs.SuuryouAncTyouList;
    ASSERT_EQ(calc.count(), 3);
    const struct {
        const char* title;
        const char* anctyou;
        QStringList drill;
        const char* sigma;
        const char* cls;
        const char* grout;
        // Only the materials a type uses are listed here, so the number of lines differs between
        // these sheets.
        QStringList materials;
    } sheets[] = {
        {"A タイプ", "6.5m", {"4.0", "－", "－", "2.0", "－"}, "ΣL=6.0m", "削孔長(10m以下)", "0.27",
         {"PC鋼より線|φ12.7|m|12.345|", "定着具|E5-4|組|1.000|"}},
        {"B タイプ", "13.0m", {"8.0", "4.5", "－", "－", "－"}, "ΣL=12.5m", "削孔長(10m超過、20m以下)", "0.57",
         {"PC鋼より線|φ12.7|m|16.000|", "定着具|E5-4|組|1.000|", "シース|φ30|m|2.500|note"}},
        {"L=21.300m", "21.3m", {"－", "－", "－", "－", "21.0"}, "ΣL=21.0m", "削孔長(20m超過)", "0.96",
         {"定着具|E5-4|組|1.000|", "シース|φ30|m|3.000|note"}},
    };
    // Grout by the printed formula for the first type: π × 0.135² / 4 × 6.0 × (1 + 2.2) = 0.2748,
    // shown as 0.27. The ΣL of 6.0 is the drilled 4.0 + 2.0, not the anchor length 6.5.
    for (int k = 0; k < 3; ++k) {
        const auto& e = sheets[k];
        const clsSuuryouCollect& sheet = *calc.Item(int16_t(k + 1));
        EXPECT_EQ(sheet.Title, QString::fromUtf8(e.title));
        EXPECT_EQ(sheet.Anctyou, QString::fromUtf8(e.anctyou));
        // Tendon length and anchor count belong to the sheets by tendon length and stay empty on
        // these.
        EXPECT_TRUE(sheet.Tendontyou.isEmpty() && sheet.AncNum.isEmpty());
        EXPECT_FALSE(sheet.IsPrintOut);
        QStringList expected = headLines(e.drill, QString::fromUtf8(e.sigma),
                                         {QString::fromUtf8(e.cls), QStringLiteral("1.0")}, kGroutKikaku,
                                         QString::fromUtf8(e.grout), QStringLiteral("1.0"), QStringLiteral("0.20"));
        expected << e.materials;
        EXPECT_EQ(dumpLines(sheet), expected) << e.title;
    }
    // The grout volumes are stored as "0.00" shows them.
    EXPECT_DOUBLE_EQ(b.edit.AnctyouList->item(1)->Grout, 0.27);
    EXPECT_DOUBLE_EQ(b.edit.AnctyouList->item(2)->Grout, 0.57);
    EXPECT_DOUBLE_EQ(b.edit.AnctyouList->item(3)->Grout, 0.96);

    // Tally: all anchors, materials summed over the types.
    const clsSuuryouCollect& tally = *b.docs.SuuryouSyuukei;
    EXPECT_EQ(tally.Title, QStringLiteral("アンカー設置 集計表(参考)"));
    // Drilled lengths are summed by count: 4.0 × 10 + 8.0 × 4 = 72.0 for the first soil. Grout
    // adds the stored, rounded volumes: 0.27 × 10 + 0.57 × 4 + 0.96 × 6 = 10.74. Using the
    // unrounded volumes would give 10.81, so the order of rounding and multiplying matters.
    QStringList expectedTally =
        headLines({"72.0", "18.0", "－", "20.0", "126.0"}, QStringLiteral("ΣL=236.0m"),
                  tendonTriple(QStringLiteral("10.0"), QStringLiteral("4.0"), QStringLiteral("6.0")), QString(),
                  QStringLiteral("10.74"), QStringLiteral("20.0"), QStringLiteral("4.00"));
    // Materials are matched across the types: the tendon line is 12.345 × 10 + 16.000 × 4 =
    // 187.450, and the third type adds nothing to it.
    expectedTally << QStringLiteral("PC鋼より線|φ12.7|m|187.450|") << QStringLiteral("定着具|E5-4|組|20.000|")
                  << QStringLiteral("シース|φ30|m|28.000|note");
    EXPECT_EQ(dumpLines(tally), expectedTally);

    // Sheets by tendon length: all anchors of a type, the same lines on every sheet.
    const clsSuuryouList& list = *b.docs.SuuryouTendonTyouList;
    ASSERT_EQ(list.count(), 3);
    const struct {
        const char* title;
        const char* anctyou;
        const char* tendontyou;
        const char* ancNum;
        QStringList drill;
        QStringList tendon;
        const char* grout;
        const char* count;
        const char* moves;
        // Unlike the single-anchor sheets, each sheet lists every material of the tally and shows
        // "－" where its type has none. The tendon lengths are the anchor lengths plus 1.5, such as
        // 6.5 + 1.5 = 8.0, and the moves are the share times the count, 0.20 × 10 = 2.00.
        QStringList materials;
    } columns[] = {
        {"A タイプ", "6.5m", "8.0m", "10本", {"40.0", "－", "－", "20.0", "－"}, {"10.0", "－", "－"}, "2.70", "10.0",
         "2.00", {"PC鋼より線|φ12.7|m|123.450|", "定着具|E5-4|組|10.000|", "シース|φ30|m|－|note"}},
        {"B タイプ", "13.0m", "14.5m", "4本", {"32.0", "18.0", "－", "－", "－"}, {"－", "4.0", "－"}, "2.28", "4.0",
         "0.80", {"PC鋼より線|φ12.7|m|64.000|", "定着具|E5-4|組|4.000|", "シース|φ30|m|10.000|note"}},
        {"L=21.300m", "21.3m", "22.8m", "6本", {"－", "－", "－", "－", "126.0"}, {"－", "－", "6.0"}, "5.76", "6.0",
         "1.20", {"PC鋼より線|φ12.7|m|－|", "定着具|E5-4|組|6.000|", "シース|φ30|m|18.000|note"}},
    };
    for (int k = 0; k < 3; ++k) {
        const auto& e = columns[k];
        const clsSuuryouCollect& sheet = *list.Item(int16_t(k + 1));
        EXPECT_EQ(sheet.Title, QString::fromUtf8(e.title));
        EXPECT_EQ(sheet.Anctyou, QString::fromUtf8(e.anctyou));
        EXPECT_EQ(sheet.Tendontyou, QString::fromUtf8(e.tendontyou));
        EXPECT_EQ(sheet.AncNum, QString::fromUtf8(e.ancNum));
        EXPECT_FALSE(sheet.IsPrintOut);
        // All three class lines are written on each sheet, with the quantity in the class of its
        // type and "－" in the other two.
        QStringList expected = headLines(e.drill, QString(), tendonTriple(e.tendon[0], e.tendon[1], e.tendon[2]),
                                         QString(), QString::fromUtf8(e.grout), QString::fromUtf8(e.count),
                                         QString::fromUtf8(e.moves));
        expected << e.materials;
        // The tendon sheets carry no ΣL remark.
        EXPECT_EQ(dumpLines(sheet), expected) << e.title;
    }
    // The quantity list reads line g of the tally beside line g of every type.
    EXPECT_EQ(tally.count(), list.Item(1)->count());
}

// Turns off scaffolding, moves and corrosion protection, and turns the print choice on. The print
// choice reaches the summary, the calculation sheets and the tally, while the sheets by tendon
// length stay unmarked.
TEST(QuantityBuilder, OutputChoiceAndOptionalLines)
{
    BuildFixture f;
    f.form.IsAshiba = false;
    f.form.IsIsetu = false;
    f.form.IsBousyoku = false;
    const SuuryouBuild b = f.build(true);
    EXPECT_TRUE(b.docs.SuuryouSoukatu->IsPrintOut);
    EXPECT_TRUE(b.docs.SuuryouAncTyouList->Item(2)->IsPrintOut);
    EXPECT_TRUE(b.docs.SuuryouSyuukei->IsPrintOut);
    EXPECT_FALSE(b.docs.SuuryouTendonTyouList->Item(1)->IsPrintOut);
    // No scaffolding: the summary ends with the last type.
    EXPECT_EQ(b.docs.SuuryouSoukatu->count(), 3);
    // No moves: two lines fewer; the tension line is followed by a blank and the set line.
    const QStringList lines = dumpLines(*b.docs.SuuryouAncTyouList->Item(1));
    // The shared part has 15 lines; the moves line and its blank go away, and the first type adds
    // two materials.
    EXPECT_EQ(lines.size(), 15 - 2 + 2);
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("緊張・定着・頭部処理")));
    EXPECT_EQ(lines[11], QStringLiteral("||||"));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("アンカー材一式")));
    // No corrosion protection: the tendon-work text has four parts.
    EXPECT_EQ(lines[6].split(QLatin1Char('|'))[1],
              QStringLiteral("PC鋼より線 , 設計荷重(400kN以上、1300kN未満) , 現場組立加工 , 削孔長(10m以下)"));
    // The optional lines have to disappear from both documents together, or line g of the tally
    // would no longer stand beside line g of a type.
    EXPECT_EQ(b.docs.SuuryouTendonTyouList->Item(1)->count(), b.docs.SuuryouSyuukei->count());
}

// With no materials at all, the type lines of the summary and the calculation sheets are missing,
// but the tally and the three sheets by tendon length still carry their fixed lines.
TEST(QuantityBuilder, EmptyMaterialListKeepsTheOwnLinesOnly)
{
    BuildFixture f;
    f.materials.table.clear();
    const SuuryouBuild b = f.build();
    // What is left is the blank line and the scaffolding, which do not depend on a type.
    EXPECT_EQ(dumpLines(*b.docs.SuuryouSoukatu), (QStringList{QStringLiteral("||||"), QStringLiteral("足場工||空m3|120.5|")}));
    EXPECT_EQ(b.docs.SuuryouAncTyouList->count(), 0);
    // No grout stored anywhere: the totals show no value instead of failing.
    const QStringList tally = dumpLines(*b.docs.SuuryouSyuukei);
    EXPECT_TRUE(tally.last().startsWith(QStringLiteral("アンカー材一式")));
    // Index 10 follows five drill lines, a blank, three tendon lines and another blank. The remark
    // still shows the loss rate, although no volume could be summed.
    EXPECT_EQ(tally[10], QStringLiteral("グラウト注入打設||m3|－|ロス率 K=2.2"));
    ASSERT_EQ(b.docs.SuuryouTendonTyouList->count(), 3);
    for (int16_t k = 1; k <= 3; ++k) {
        const QStringList lines = dumpLines(*b.docs.SuuryouTendonTyouList->Item(k));
        EXPECT_EQ(lines.size(), tally.size());
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("アンカー材一式")));
    }
    // The grout volume is stored while a calculation sheet is made, so without these sheets it
    // stays unset, which is not the same as 0.
    EXPECT_EQ(b.edit.AnctyouList->item(1)->Grout, vb::UnsetDouble);
}

// With every count at 0 the share of moves would be 4 / 0. Both kinds of sheet that need the share
// must show "－" in its place.
TEST(QuantityBuilder, MoveShareWithoutAnyAnchorShowsNoValue)
{
    BuildFixture f;
    for (int16_t t = 1; t <= 3; ++t)
        f.form.AnctyouList->item(t)->AncHonsuu = 0;
    const SuuryouBuild b = f.build();
    const QString noShare = QStringLiteral("ボーリングマシン移設||回|－|");
    EXPECT_TRUE(dumpLines(*b.docs.SuuryouAncTyouList->Item(1)).contains(noShare));
    EXPECT_TRUE(dumpLines(*b.docs.SuuryouTendonTyouList->Item(2)).contains(noShare));
    // The tally shows all moves; a count of 0 still gives numbers where quantities apply.
    EXPECT_TRUE(dumpLines(*b.docs.SuuryouSyuukei).contains(QStringLiteral("ボーリングマシン移設||回|4.00|")));
    // A quantity of 0.000 is still a number: the type uses this material, 1.000 × 0. The "－" is
    // kept for materials a type does not have.
    EXPECT_TRUE(dumpLines(*b.docs.SuuryouTendonTyouList->Item(1)).contains(QStringLiteral("定着具|E5-4|組|0.000|")));
}

namespace {

// Runs the whole command through MakeSuuryouList, with one callback that fills the conditions and
// one that stands for the document window. The window callback records how often it ran and
// whether all four documents existed at that moment, then returns its own print and header
// choices.
struct MakeRun {
    BuildFixture f;
    SuuryouFormState form;
    msg::ScriptedResponder responder;
    int shown = 0;
    bool docsWhileShown = false;

    MakeRun()
    {
        // The documents live in one place shared by the whole program, so what an earlier test
        // left must go first.
        resetSuuryouDocs();
        // The filled conditions have 2.2, so this 3.3 tells whether the working copy was replaced.
        form.EditJyouken.LossRitu = 3.3f; // what the working copy held before
        // The window callback returns 0, so a 1 left after a successful run would mean its choice
        // was lost.
        form.HeaderTypeChoice = 1;
        // The grid asks for a name in every row.
        f.snap.rows[2].cell(GridColName) = QStringLiteral("C タイプ");
    }
    bool run(bool files = true)
    {
        return MakeSuuryouList(
            f.snap, files, form, [](CDataSuuryouJyouken& q) {
                threeTypesFromForm(q);
                // Named like the snapshot's third row, so that the grid and the conditions
                // describe the same type.
                q.AnctyouList->item(3)->AncName = QStringLiteral("C タイプ");
            }, f.env,
            [this](bool& print, int16_t& header) {
                ++shown;
                const SuuryouDocs& d = suuryouDocs();
                docsWhileShown = d.SuuryouSoukatu && d.SuuryouAncTyouList && d.SuuryouSyuukei && d.SuuryouTendonTyouList;
                // Written through the references, as a user's choices in the window would be.
                print = false;
                header = 0;
            });
    }
};

} // namespace

// Checks the order of a successful run: build, put all four documents in the shared place, show
// the window, take over its choices, and then drop all documents but the list by tendon length.
TEST(QuantityBuilder, ASuccessfulBuildReplacesTheWorkingCopyAndShowsTheDocuments)
{
    MakeRun m;
    ASSERT_TRUE(m.run());
    EXPECT_TRUE(m.form.IsAccepted);
    EXPECT_EQ(m.shown, 1);
    EXPECT_TRUE(m.docsWhileShown);
    // The new value comes from the fill callback. The grout check below shows that results
    // calculated by the build are in the working copy too, not only the input.
    EXPECT_EQ(m.form.EditJyouken.LossRitu, 2.2f);
    EXPECT_DOUBLE_EQ(m.form.EditJyouken.AnctyouList->item(2)->Grout, 0.57);
    EXPECT_FALSE(m.form.PrintSoukatuChoice);
    EXPECT_EQ(m.form.EditJyouken.InputType, 0);
    EXPECT_EQ(m.form.EditJyouken.IchiranHeaderType, 0);
    // The list by tendon length outlives the window; the others are let go.
    const SuuryouDocs& d = suuryouDocs();
    EXPECT_FALSE(d.SuuryouSoukatu || d.SuuryouAncTyouList || d.SuuryouSyuukei);
    ASSERT_TRUE(d.SuuryouTendonTyouList);
    EXPECT_EQ(d.SuuryouTendonTyouList->count(), 3);
    EXPECT_TRUE(m.responder.messages().isEmpty());
    // The surviving list would otherwise still be there for the next test.
    resetSuuryouDocs();
}

// Covers two ways to stop: an empty design load, refused with a message before the cost library is
// called, and a failure inside that library. Either way the window is not shown, and the working
// copy and the documents stay as they were.
TEST(QuantityBuilder, ARefusedOrFailedBuildChangesNothing)
{
    for (const bool failInCostLibrary : {false, true}) {
        MakeRun m;
        auto kept = std::make_shared<clsSuuryouList>();
        // Has to come after MakeRun is constructed, because its constructor clears the shared
        // documents. The pointer comparison below then shows that the same list is still in place,
        // not an equal one made anew.
        suuryouDocs().SuuryouTendonTyouList = kept;
        if (failInCostLibrary)
            m.f.materials.fail = true;
        else
            m.f.snap.imNTd.clear();
        EXPECT_FALSE(m.run());
        EXPECT_FALSE(m.form.IsAccepted);
        EXPECT_EQ(m.shown, 0);
        EXPECT_EQ(m.form.EditJyouken.LossRitu, 3.3f);
        EXPECT_EQ(m.form.EditJyouken.AnctyouList->count(), 0);
        EXPECT_EQ(suuryouDocs().SuuryouTendonTyouList, kept);
        ASSERT_EQ(m.responder.messages().size(), 1);
        if (failInCostLibrary) {
            EXPECT_TRUE(m.responder.messages()[0].text.startsWith(QStringLiteral("数量計算書を作成できませんでした。")));
            EXPECT_EQ(m.responder.messages()[0].icon(), msg::vbCritical);
        } else {
            EXPECT_EQ(m.responder.messages()[0].text, QStringLiteral("設計荷重が入力されていません。入力して下さい。"));
            // The refusal comes from the input check, so the material list was not asked at all.
            EXPECT_EQ(m.f.materials.calls, 0);
        }
    }
    resetSuuryouDocs();
}

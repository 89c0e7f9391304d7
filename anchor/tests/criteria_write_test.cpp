// The criteria writers: a round trip per file family, the number forms they
// write, the lines they leave alone, and a write that fails.

#include "anchordata_support.h"

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// The "?" default is what a missing key yields, so a key the writer never created cannot pass for
// an empty or zero entry.
QString value(const AnchorDataTree& tree, const char* file, const char* section, const char* key)
{
    return profile::GetPrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("?"), 256,
                                            tree.file(QString::fromUtf8(file)));
}

// The text of one section of a file, from its heading to the next one.
QString sectionText(const QString& file, const QString& section)
{
    const QString text = test::readCp932(file);
    // Both brackets belong to the search text, so looking for 参考文献 does not stop at the heading
    // 参考文献SI.
    const qsizetype at = text.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    if (at < 0)
        return QString();
    // The next heading is found by the line break before it, so a bracket inside a line does not
    // end the section. The last section of a file has no next heading and runs to the end of the
    // text.
    const qsizetype next = text.indexOf(QStringLiteral("\r\n["), at);
    return text.mid(at, next < 0 ? -1 : next - at);
}

// Takes away write permission but leaves the file readable, so a later write fails on a file that
// exists and can still be loaded.
void makeReadOnly(const QString& path)
{
    QFile(path).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

TEST(CriteriaWrite, DesignStandardTablesRoundTrip)
{
    AnchorDataTree tree;
    msg::ScriptedResponder boxes;
    typSK00 sk00;
    ASSERT_EQ(basAncIni::ReadSK00(sk00), 0);
    // The indices pick the section 永久SI, the key PC and the third of its five items, which is
    // where 0.85 appears in the entry checked below.
    sk00.sngTauB[1][2][2] = 0.85f;
    // A stored zero has to come back as zero too; the comparison of the whole table after the
    // second load covers it.
    sk00.sngTauB[0][4][1] = 0;
    ASSERT_EQ(basAncIni::WriteSK00(sk00), 0);
    // Whole numbers are written without a decimal point and singles in their short form: 1 stays
    // "1" and 0.9 stays "0.9".
    EXPECT_EQ(value(tree, "SK_00.ini", "永久SI", "PC"), QStringLiteral("0,0,0.85,0.9,1"));
    typSK00 back;
    ASSERT_EQ(basAncIni::ReadSK00(back), 0);
    EXPECT_EQ(back.sngTauB, sk00.sngTauB);
    EXPECT_EQ(back.strBunken, sk00.strBunken); // titles and references are left in the file

    // An entry with fewer items than grades keeps the grades beyond; the next
    // save writes all four.
    typSK01 sk01;
    ASSERT_EQ(basAncIni::ReadSK01(sk01), 0);
    ASSERT_TRUE(profile::WritePrivateProfileString(QStringLiteral("永久"), QStringLiteral("F"), QStringLiteral("1,2,3"),
                                                   tree.file(QStringLiteral("SK_01.ini"))));
    // Set after the first load and before the second. The entry now has three items, so the second
    // load replaces grades 0 to 2 and must not touch grade 3, which still holds this 44. A load
    // that cleared the table first would lose it.
    sk01.sngTauB[3][1][0] = 44;
    ASSERT_EQ(basAncIni::ReadSK01(sk01), 0);
    EXPECT_FLOAT_EQ(sk01.sngTauB[2][1][0], 3.0f);
    EXPECT_FLOAT_EQ(sk01.sngTauB[3][1][0], 44.0f);
    ASSERT_EQ(basAncIni::WriteSK01(sk01), 0);
    EXPECT_EQ(value(tree, "SK_01.ini", "永久", "F"), QStringLiteral("1,2,3,44"));

    typSK02 sk02;
    ASSERT_EQ(basAncIni::ReadSK02(sk02), 0);
    sk02.sngTauB[2][1] = 1.25f;
    ASSERT_EQ(basAncIni::WriteSK02(sk02), 0);
    typSK02 sk02back;
    ASSERT_EQ(basAncIni::ReadSK02(sk02back), 0);
    EXPECT_EQ(sk02back.sngTauB, sk02.sngTauB);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST(CriteriaWrite, MethodFileRoundTrip)
{
    AnchorDataTree tree;
    typSK06 sk06;
    ASSERT_EQ(basAncIni::ReadSK06(sk06), 0);
    // The changed cell is checked through the whole table, so a value written under a neighbouring
    // key shows up as well.
    sk06.sngTauB[1][1][1] = 0.75f;
    basAncIni::WriteSK06(sk06);
    typSK06 back;
    ASSERT_EQ(basAncIni::ReadSK06(back), 0);
    EXPECT_EQ(back.sngTauB, sk06.sngTauB);
    EXPECT_EQ(back.strBunken, sk06.strBunken);

    typSK09 sk09;
    ASSERT_EQ(basAncIni::ReadSK09(sk09), 0);
    sk09.sngTauB[1][3] = 1.7f;
    basAncIni::WriteSK09(sk09);
    typSK09 sk09back;
    ASSERT_EQ(basAncIni::ReadSK09(sk09back), 0);
    EXPECT_FLOAT_EQ(sk09back.sngTauB[1][3], 1.7f);
    // The index counts from 0 and the key from 1, so item 3 is stored under τb4. The text is
    // "1.7", without the extra digits a single shows when it is widened to a double.
    EXPECT_EQ(value(tree, "SK_09.ini", "設計基準強度", "τb4"), QStringLiteral("1.7"));
}

TEST(CriteriaWrite, FrictionFilesWriteOnlyTheirNumbers)
{
    AnchorDataTree tree;
    const QString sk1 = tree.file(QStringLiteral("SK_1.ini"));
    // Sections that WriteSK1 must not rewrite. They are compared as raw text, so a change in
    // number form, key order or spacing counts as a difference too.
    const QString untouched[] = {QStringLiteral("Ｎ値"), QStringLiteral("粘性土"), QStringLiteral("参考文献"),
                                 QStringLiteral("参考文献SI")};
    // Taken before the write, since the same file is changed in place.
    QStringList before;
    for (const QString& s : untouched)
        before << sectionText(sk1, s);

    typSK1 rec;
    ASSERT_EQ(basAncIni::ReadSK1(rec), 0);
    // Each pair is the lower value and then the upper one; unit 1 goes to the section with the SI
    // suffix and unit 0 to the plain one.
    rec.usrUnit[1].usrRock[0] = {1.5f, 2.75f};
    // Index 4 is stored under N5, and the upper value of zero is written as "0" and not left out.
    rec.usrUnit[0].usrSand[4] = {3, 0};
    ASSERT_EQ(basAncIni::WriteSK1(rec), 0);
    EXPECT_EQ(value(tree, "SK_1.ini", "岩盤SI", "硬岩"), QStringLiteral("1.5,2.75"));
    EXPECT_EQ(value(tree, "SK_1.ini", "砂", "N5"), QStringLiteral("3,0"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sectionText(sk1, untouched[i]), before[i]) << qPrintable(untouched[i]);
    typSK1 back;
    ASSERT_EQ(basAncIni::ReadSK1(back), 0);
    EXPECT_FLOAT_EQ(back.usrUnit[1].usrRock[0].sngUpp, 2.75f);
    EXPECT_EQ(back.intN, rec.intN);

    typSK3 sk3;
    ASSERT_EQ(basAncIni::ReadSK3(sk3), 0);
    sk3.sngEikyuJishin = {1.5f, 2.0f};
    ASSERT_EQ(basAncIni::WriteSK3(sk3), 0);
    EXPECT_EQ(value(tree, "SK_3.ini", "安全率", "永久地震"), QStringLiteral("1.5,2"));

    typSK4 sk4;
    ASSERT_EQ(basAncIni::ReadSK4(sk4), 0);
    // One row of four values is split over two keys: the first three go to 大きい地盤 and the fourth,
    // 0.6, goes alone to 小さい地盤.
    sk4.sngTauB[0] = {0.8f, 0.9f, 1.0f, 0.6f};
    ASSERT_EQ(basAncIni::WriteSK4(sk4), 0);
    EXPECT_EQ(value(tree, "SK_4.ini", "定着体", "大きい地盤"), QStringLiteral("0.8,0.9,1"));
    EXPECT_EQ(value(tree, "SK_4.ini", "定着体", "小さい地盤"), QStringLiteral("0.6"));

    typSK5 sk5;
    ASSERT_EQ(basAncIni::ReadSK5(sk5), 0);
    sk5.usrAss[1].sngRate[1][2] = 0.85f;
    ASSERT_EQ(basAncIni::WriteSK5(sk5), 0);
    typSK5 sk5back;
    ASSERT_EQ(basAncIni::ReadSK5(sk5back), 0);
    EXPECT_FLOAT_EQ(sk5back.usrAss[1].sngRate[1][2], 0.85f);
    // The reference text is compared after the rates were saved, so a writer that disturbed it
    // would fail here.
    EXPECT_EQ(sk5back.usrAss[0].strBunken, sk5.usrAss[0].strBunken);
}

TEST(CriteriaWrite, LimitFilesRoundTrip)
{
    AnchorDataTree tree;
    typM2l m2;
    ASSERT_EQ(basAncIni::ReadM2(m2), 0);
    // The flag is kept in the file as a word: 1 is written as する, and the load has to turn that
    // word back into 1.
    m2.intReCal = 1;
    m2.sngLow = 2.5f;
    ASSERT_EQ(basAncIni::WriteM2(m2), 0);
    EXPECT_EQ(value(tree, "M_2.ini", "その他", "再計算"), QStringLiteral("する"));
    typM2l back;
    ASSERT_EQ(basAncIni::ReadM2(back), 0);
    EXPECT_EQ(back.intReCal, 1);
    EXPECT_FLOAT_EQ(back.sngLow, 2.5f);
    EXPECT_EQ(back.strRef, m2.strRef);

    typM0l m0 = basAncIni::DefaultM0();
    m0.usrVal[1] = {10, 40};
    basAncIni::WriteM0(m0);
    typM0l m0back;
    ASSERT_EQ(basAncIni::ReadM0(m0back), 0);
    EXPECT_FLOAT_EQ(m0back.usrVal[1].sngLow, 10.0f);

    std::array<float, 2> span{0.8f, 1.2f};
    // The flag chooses the file: 1 writes to SUPERMC.ini, with the first element of the pair as
    // the minimum spacing.
    ASSERT_EQ(basAncIni::WriteTaikataiSpacing(span, 1), 0);
    EXPECT_EQ(value(tree, "SUPERMC.ini", "その他", "耐荷体最小間隔"), QStringLiteral("0.8"));
    // Starts at zero, so the 2.0 expected below can only have come from the file.
    std::array<float, 2> ktb{};
    ASSERT_EQ(basAncIni::ReadTaikataiSpacing(ktb, 0), 0);
    EXPECT_FLOAT_EQ(ktb[1], 2.0f); // flag 0 is KTB.ini, untouched
}

TEST(CriteriaWrite, FailedWritesShowTheFileErrorBox)
{
    AnchorDataTree tree;
    typSK03 sk03;
    typSK5 sk5;
    ASSERT_EQ(basAncIni::ReadSK03(sk03), 0);
    ASSERT_EQ(basAncIni::ReadSK5(sk5), 0);
    // The records are loaded first, so the failures below come from the writers alone.
    makeReadOnly(tree.file(QStringLiteral("SK_03.ini")));
    makeReadOnly(tree.file(QStringLiteral("SK_5.ini")));

    msg::ScriptedResponder boxes;
    // SK_03 writes two groups: each group's failure shows its own box.
    EXPECT_EQ(basAncIni::WriteSK03(sk03), 1);
    // Stops the test if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("アクセスが拒否されました。")));
    // The box text begins with the reason and ends with the full path of the file that could not
    // be written.
    EXPECT_TRUE(boxes.messages()[0].text.endsWith(tree.file(QStringLiteral("SK_03.ini"))));

    // Empties the list, so the next count belongs to WriteSK5 alone.
    boxes.clear();
    EXPECT_EQ(basAncIni::WriteSK5(sk5), 1);
    EXPECT_EQ(boxes.messages().size(), 1);

    // A file with built-in defaults reports its failure as well when it is
    // saved (only its creation during the load is silent).
    makeReadOnly(tree.file(QStringLiteral("SK_07.ini")));
    boxes.clear();
    EXPECT_EQ(basAncIni::WriteSK07(basAncIni::DefaultSK07()), 1);
    EXPECT_EQ(boxes.messages().size(), 1);
}

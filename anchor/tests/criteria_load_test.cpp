// The criteria load: the delivered files, the fixed order and where it stops,
// the entry reader's splitting and messages, the files with built-in defaults.

#include "anchordata_support.h"

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// Returns the live criteria by reference, so a test can plant marker values before a load and see
// afterwards which of them the load replaced.
CriteriaValues& critLoad()
{
    return state().criteria;
}

// Replaces "old" by "now" in a criteria file of the tree.
void edit(const AnchorDataTree& tree, const QString& name, const QString& old, const QString& now)
{
    const QString path = tree.file(name);
    QString text = test::readCp932(path);
    // Without this check a text that is not in the file would leave it unedited, and the test
    // would run on the delivered values. The ASSERT leaves only this function; the failure is
    // recorded and the calling test goes on.
    ASSERT_TRUE(text.contains(old)) << qPrintable(name) << ": " << qPrintable(old);
    // Replaces every occurrence, so the old text has to be long enough to hit only the intended
    // entry. Line ends count too: a text spanning several lines must spell out \r\n.
    text.replace(old, now);
    ASSERT_TRUE(test::writeCp932(path, text));
}

} // namespace

TEST(CriteriaLoad, DeliveredFilesLoadWithoutMessages)
{
    AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    // Has to exist before the load, since it records the boxes the load shows.
    msg::ScriptedResponder boxes;

    ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    // The two calls report success in opposite senses: LoadAllCriteria gives 0, ReadAllAncIni
    // gives true.
    EXPECT_TRUE(basAncIni::ReadAllAncIni());

    const CriteriaValues& c = critLoad();
    // The values the calculation reads and the dialog texts state.
    EXPECT_FLOAT_EQ(c.pusrSK5.usrAss[0].sngRate[0][1], 0.6f);  // permanent normal: 0.6 Tus
    // The first index of sngRate picks the item within an entry (0 for Tus, 1 for Tys), the second
    // the load case. The 0.6 above is thus the first item of 永久常時=0.6,0.75.
    EXPECT_FLOAT_EQ(c.pusrSK5.usrAss[0].sngRate[1][2], 0.9f);  // permanent seismic: 0.9 Tys
    EXPECT_FLOAT_EQ(c.pusrSK5.usrAss[1].sngRate[0][2], 0.7f);
    EXPECT_FLOAT_EQ(c.pusrSK5.usrAss[1].sngRate[0][0], 0.0f);  // case 0 of the guideline is never read
    EXPECT_FLOAT_EQ(c.pusrM2.sngLow, 3.0f);
    EXPECT_FLOAT_EQ(c.pusrM2.sngUpp, 10.0f);
    EXPECT_EQ(c.pusrM2.intReCal, 0);
    EXPECT_FLOAT_EQ(c.pusrM3.sngLow, 4.0f);
    // The delivered M_1.ini holds 置換=しない, which reads as 0.
    EXPECT_EQ(c.pusrM1.intRe, 0);
    // Element 0 is the smallest spacing (耐荷体最小間隔), element 1 the largest (耐荷体最大間隔).
    EXPECT_FLOAT_EQ(c.pusrSpanKTB[0], 1.0f);
    EXPECT_FLOAT_EQ(c.pusrSpanKTB[1], 2.0f);
    EXPECT_FLOAT_EQ(c.pusrSpanSuperMC[1], 1.5f);
    EXPECT_FLOAT_EQ(c.pusrSK3.sngEikyuJishin[1], 2.0f);
    EXPECT_EQ(c.pusrSK1.intN[4], 50);
    // usrUnit[1] holds the SI tables, and usrRock[0] is the entry 硬岩 of section 岩盤SI.
    EXPECT_FLOAT_EQ(c.pusrSK1.usrUnit[1].usrRock[0].sngUpp, 2.5f);
    EXPECT_FLOAT_EQ(c.pusrSK00.sngTauB[1][2][2], 0.8f); // SI, grout 24, permanent PC
    EXPECT_EQ(c.pusrSK00.strKind[1][0], QStringLiteral("異形PC鋼棒"));
    EXPECT_EQ(c.pusrSK00.strBunken[1], QStringLiteral("(2012年5月　地盤工学会)"));
    EXPECT_FLOAT_EQ(c.pusrSK02.sngMultiple, 1.5f);
    EXPECT_FLOAT_EQ(c.pusrSK4.sngTauB[1][3], 1.0f);
    // No reference text holds an ASCII comma, which would cut it.
    EXPECT_FALSE(c.pusrSK1.strBunken[0][0].isEmpty());
}

// A reader that finds its file missing falls back on these defaults. If they drifted from the
// delivered files, deleting such a file would silently change the values in use.
TEST(CriteriaLoad, DeliveredDefaultFilesHoldTheBuiltInDefaults)
{
    AnchorDataTree tree;
    ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
    const CriteriaValues& c = critLoad();
    const typSK09 sk09 = basAncIni::DefaultSK09();
    // Whole tables are compared with exact equality, so the decimal text in the file must parse to
    // the very same float as the built-in value.
    EXPECT_EQ(c.pusrSK09.sngTauB, sk09.sngTauB);
    EXPECT_EQ(c.pusrSK09.sngStrsComp, sk09.sngStrsComp);
    EXPECT_EQ(c.pusrSK09.strBunken, sk09.strBunken);
    EXPECT_EQ(c.pusrSK05.sngTauB, basAncIni::DefaultSK05().sngTauB);
    EXPECT_EQ(c.pusrSK05.strGrade, basAncIni::DefaultSK05().strGrade);
    EXPECT_EQ(c.pusrSK06.sngTauB, basAncIni::DefaultSK06().sngTauB);
    EXPECT_EQ(c.pusrSK07.strBunken, basAncIni::DefaultSK07().strBunken);
    EXPECT_EQ(c.pusrSK08.sngTauB, basAncIni::DefaultSK08().sngTauB);
    EXPECT_EQ(c.pusrM0.strRef, basAncIni::DefaultM0().strRef);
    EXPECT_FLOAT_EQ(c.pusrM0.usrVal[1].sngUpp, 45.0f);
}

// A load stopped at a chosen reader: the message it shows and which records
// it leaves as they were.
struct StopCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* file;
    const char* old; // text replaced in the file; nullptr: the file is deleted
    const char* now;
    const char* firstLine;
    const char* mustName; // a text the message must hold
    // Goes with a null "old" only: the file has to be deleted first, because no folder can be made
    // under a name that is still taken.
    bool folder = false;  // a folder of the file's name takes its place
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StopCase. Without it a failing case is printed as raw bytes.
void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class CriteriaLoadStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(CriteriaLoadStops, ShowsItsBoxAndStops)
{
    const StopCase& k = GetParam();
    AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    if (k.old)
        edit(tree, QString::fromUtf8(k.file), QString::fromUtf8(k.old), QString::fromUtf8(k.now));
    else
        ASSERT_TRUE(QFile::remove(tree.file(QString::fromUtf8(k.file))));
    if (k.folder)
        ASSERT_TRUE(QDir().mkdir(tree.file(QString::fromUtf8(k.file))));
    // A marker no file could supply, as it lies below the accepted spacing. If it survives, the
    // load either never reached SUPERMC.ini or, in the LastFile case, took nothing for it.
    critLoad().pusrSpanSuperMC[0] = -7; // the last file of the load

    msg::ScriptedResponder boxes;
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 1);
    // This call may add boxes of its own, so the checks below look at the first message and do not
    // count them.
    EXPECT_FALSE(basAncIni::ReadAllAncIni());
    ASSERT_FALSE(boxes.messages().isEmpty());
    const msg::Message& m = boxes.messages().first();
    EXPECT_EQ(m.title, QStringLiteral("環境エラー"));
    EXPECT_EQ(m.icon(), msg::vbCritical);
    EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(k.firstLine))) << qPrintable(m.text);
    EXPECT_TRUE(m.text.contains(QString::fromUtf8(k.mustName))) << qPrintable(m.text);
    EXPECT_FLOAT_EQ(critLoad().pusrSpanSuperMC[0], -7.0f);
}

// The cases tell apart failures that look alike. An entry that is absent, or whose value is
// INIERROR, is reported as not set, while an entry with nothing after its equals sign gives the
// access error. In 0.6,O.75 the second item begins with the letter O, not a zero. M_0.ini and
// SK_09.ini appear only with bad values, because their readers create the file when it is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CriteriaLoadStops,
    ::testing::Values(
        StopCase{"MissingFile", "SK_00.ini", nullptr, nullptr, "ファイルが見つかりません。", "SK_00.ini"},
        StopCase{"MissingKey", "SK_1.ini", "[砂SI]\r\nN1=0.1,0.14\r\nN2=0.18,0.22\r\nN3=0.23,0.27\r\nN4=",
                 "[砂SI]\r\nN1=0.1,0.14\r\nN2=0.18,0.22\r\nN3=0.23,0.27\r\nN9=",
                 "設定ファイルに以下の項目が設定されていません。", "エントリー名：N4"},
        StopCase{"KeyBeginsWithINIERROR", "M_1.ini", "置換=しない", "置換=INIERROR",
                 "設定ファイルに以下の項目が設定されていません。", "セクション名：その他"},
        StopCase{"EmptyValue", "SK_3.ini", "仮設=1.5", "仮設=", "設定ファイルアクセスで異常が発生しました。",
                 "SK_3.ini"},
        StopCase{"NotANumber", "SK_5.ini", "永久常時=0.6,0.75", "永久常時=0.6,O.75",
                 "設定ファイルの以下の項目に数値以外の値が設定されています。", "エントリー名：永久常時"},
        StopCase{"NotANumberInDefaultsFile", "M_0.ini", "上限値=45", "上限値=四十五",
                 "設定ファイルの以下の項目に数値以外の値が設定されています。", "M_0.ini"},
        StopCase{"NotANumberInMethodFile", "SK_09.ini", "τb3=1.6", "τb3=1.6N",
                 "設定ファイルの以下の項目に数値以外の値が設定されています。", "エントリー名：τb3"},
        StopCase{"LastFile", "SUPERMC.ini", nullptr, nullptr, "ファイルが見つかりません。", "SUPERMC.ini"},
        StopCase{"FolderInPlaceOfFile", "KTB.ini", nullptr, nullptr, "ファイルではなくフォルダです。", "KTB.ini", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CriteriaLoad, StoppedLoadKeepsWhatWasReadBeforeIt)
{
    AnchorDataTree tree;
    // 砂SI lacks N4: the files before SK_1 are read, SK_1 itself keeps what
    // it held as a whole (its N values and tables read before the missing
    // entry are not taken half), and the later files are not read.
    edit(tree, QStringLiteral("SK_1.ini"), QStringLiteral("N4=0.29,0.35"), QStringLiteral("N7=0.29,0.35"));
    // Markers for two records: pusrSK1, whose file is the broken one, and pusrSK3, whose file
    // comes later in the order. Both must come through the stopped load untouched.
    critLoad().pusrSK1.intN[0] = 7;
    critLoad().pusrSK1.usrUnit[0].usrSand[4].sngUpp = 9;
    critLoad().pusrSK1.sngCohesion = 9;
    critLoad().pusrSK3.sngKasetu = 9;
    msg::ScriptedResponder boxes;
    ASSERT_EQ(basAncIni::LoadAllCriteria(), 1);
    EXPECT_EQ(critLoad().pusrSK1.intN[0], 7);
    EXPECT_FLOAT_EQ(critLoad().pusrSK1.usrUnit[0].usrSand[4].sngUpp, 9.0f);
    EXPECT_FLOAT_EQ(critLoad().pusrSK1.sngCohesion, 9.0f);
    EXPECT_FLOAT_EQ(critLoad().pusrSK00.sngTauB[1][2][0], 1.35f); // a file before SK_1
    EXPECT_FLOAT_EQ(critLoad().pusrSK3.sngKasetu, 9.0f);
    EXPECT_FLOAT_EQ(critLoad().pusrSpanKTB[1], 2.0f); // read first of all
}

TEST(CriteriaLoad, FilesAreFoundByTheirExactNames)
{
    AnchorDataTree tree;
    // Only the case of the name changes. The load must still treat SK_3.ini as missing and name
    // the spelling it looked for.
    ASSERT_TRUE(QFile::rename(tree.file(QStringLiteral("SK_3.ini")), tree.file(QStringLiteral("sk_3.ini"))));
    msg::ScriptedResponder boxes;
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 1);
    // Exactly one box: the load stops at the first file it cannot find.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("ファイル名：") + tree.file(QStringLiteral("SK_3.ini"))
                                                  + QStringLiteral("\r")))
        << "the file line, then where its delivered copy lies";
}

TEST(CriteriaLoad, EntryReaderSplitsItems)
{
    AnchorDataTree tree(AnchorDataTree::Empty);
    const QString path = tree.file(QStringLiteral("T.ini"));
    QString items25;
    for (int i = 1; i <= 25; ++i)
        items25 += (i > 1 ? QStringLiteral(",") : QString()) + QString::number(i);
    // The value of "blank" shows how blanks are cut: those before the first item and after an item
    // go, so " 2 " becomes " 2" and "3  " becomes "3".
    ASSERT_TRUE(test::writeCp932(path, QStringLiteral("[s]\nblank=  1, 2 ,3  \ntrail=1,2,\ngap=1,,3\nmany=")
                                           + items25 + QStringLiteral("\none=x\n")));
    struct Case {
        const char* key;
        QStringList items;
    };
    const Case cases[] = {
        {"blank", {"1", " 2", "3"}},   // blanks at the start of an item stay
        {"trail", {"1", "2", ""}},     // a trailing comma gives one more, empty item
        {"gap", {"1", "", "3"}},
        {"one", {"x"}},
    };
    for (const Case& c : cases) {
        typIniEntry e;
        e.strFile = path;
        e.strSection = QStringLiteral("s");
        e.strEntry = QString::fromUtf8(c.key);
        ASSERT_EQ(basAncIni::GetIniEntry(e), 0) << c.key;
        ASSERT_EQ(e.intCount, c.items.size()) << c.key;
        for (int i = 0; i < e.intCount; ++i)
            EXPECT_EQ(e.strItem[static_cast<size_t>(i)], c.items[i]) << c.key << " item " << i;
    }
    typIniEntry e;
    e.strFile = path;
    e.strSection = QStringLiteral("s");
    e.strEntry = QStringLiteral("many");
    ASSERT_EQ(basAncIni::GetIniEntry(e), 0);
    // At most 21 items are kept. Of the 25 written, 22 to 25 are dropped without an error, and the
    // last slot, index 20, holds just "21" and not the rest of the line.
    EXPECT_EQ(e.intCount, 21);
    EXPECT_EQ(e.strItem[20], QStringLiteral("21"));
}

TEST(CriteriaLoad, FilesWithDefaultsAreCreatedInAnEmptyFolder)
{
    AnchorDataTree tree(AnchorDataTree::Empty);
    msg::ScriptedResponder boxes;
    CriteriaValues& c = critLoad();
    // Each of these readers must return 0 without a box although its file does not exist; it takes
    // the built-in defaults and writes them out as a new file.
    EXPECT_EQ(basAncIni::ReadSK05(c.pusrSK05), 0);
    EXPECT_EQ(basAncIni::ReadSK06(c.pusrSK06), 0);
    EXPECT_EQ(basAncIni::ReadSK07(c.pusrSK07), 0);
    EXPECT_EQ(basAncIni::ReadSK08(c.pusrSK08), 0);
    EXPECT_EQ(basAncIni::ReadSK09(c.pusrSK09), 0);
    EXPECT_EQ(basAncIni::ReadM0(c.pusrM0), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());

    EXPECT_FLOAT_EQ(c.pusrSK09.sngTauB[1][2], 1.6f);
    EXPECT_FLOAT_EQ(c.pusrSK09.sngStrsComp[1][2], 5.4f);
    EXPECT_FLOAT_EQ(c.pusrSK09.sngTauB[0][2], 0.0f); // the gravitational members stay empty
    EXPECT_FLOAT_EQ(c.pusrM0.usrVal[0].sngLow, 5.0f);

    // The new files read back the same, key for key.
    const QString sk09 = test::readCp932(tree.file(QStringLiteral("SK_09.ini")));
    // Fixed counts of keys and sections, so an entry added to or lost from the SK_09 writer shows
    // up here and the numbers must be changed with it.
    EXPECT_EQ(sk09.count(QLatin1Char('=')), 17);
    EXPECT_EQ(sk09.count(QLatin1Char('[')), 4);
    const QString sk05 = test::readCp932(tree.file(QStringLiteral("SK_05.ini")));
    EXPECT_LT(sk05.indexOf(QStringLiteral("[文献]")), sk05.indexOf(QStringLiteral("[許容付着応力度]")));
    EXPECT_EQ(profile::GetPrivateProfileString(QStringLiteral("許容付着応力度"), QStringLiteral("仮設"), QString(), 80,
                                               tree.file(QStringLiteral("SK_07.ini"))),
              QStringLiteral("1.5"));
    // Starts from a fresh record, so the equalities below can hold only if the values came back
    // through the new file.
    typSK09 again;
    EXPECT_EQ(basAncIni::ReadSK09(again), 0);
    EXPECT_EQ(again.sngStrsComp, c.pusrSK09.sngStrsComp);
    EXPECT_EQ(again.strGrade, c.pusrSK09.strGrade);

    // A load with a deleted method file recreates it and goes on.
    AnchorDataTree full;
    ASSERT_TRUE(QFile::remove(full.file(QStringLiteral("SK_07.ini"))));
    // The load now works in the second tree, although the first still exists. A missing SK_07.ini
    // does not stop it, as a missing SK_00.ini would.
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 0);
    EXPECT_TRUE(QFileInfo::exists(full.file(QStringLiteral("SK_07.ini"))));
}

TEST(CriteriaLoad, DefaultsStayInMemoryWhenTheFolderIsMissing)
{
    AnchorDataTree tree(AnchorDataTree::Empty);
    // Points the program at a folder that does not exist, so the defaults cannot be saved. The
    // reader must still return 0 with the values in memory, and must not create the folder.
    state().MainEXEPath = tree.root() + QStringLiteral("nowhere/");
    EXPECT_EQ(basAncIni::ReadM0(critLoad().pusrM0), 0);
    EXPECT_FLOAT_EQ(critLoad().pusrM0.usrVal[1].sngUpp, 45.0f);
    EXPECT_FALSE(QFileInfo::exists(tree.root() + QStringLiteral("nowhere")));
}

TEST(CriteriaLoad, ReplacementSwitch)
{
    AnchorDataTree tree;
    struct Case {
        const char* value;
        int16_t before;
        int16_t after;
    };
    // The first two cases start from the opposite value, so a switch that was not set would show.
    // Blanks around しない are ignored, and the unknown text たぶん leaves the 1 as it was while the
    // read still returns 0.
    const Case cases[] = {{"する", 0, 1}, {"  しない  ", 1, 0}, {"たぶん", 1, 1}};
    for (const Case& k : cases) {
        ASSERT_TRUE(test::writeCp932(tree.file(QStringLiteral("M_1.ini")),
                                     QStringLiteral("[その他]\n置換=") + QString::fromUtf8(k.value) + QLatin1Char('\n')));
        typM1l m1;
        m1.intRe = k.before;
        EXPECT_EQ(basAncIni::ReadM1(m1), 0) << k.value;
        EXPECT_EQ(m1.intRe, k.after) << k.value;
    }
}

TEST(CriteriaLoad, RsiBondTable)
{
    AnchorDataTree tree(AnchorDataTree::Empty);
    // ReadRsiTauTa takes no argument and fills the table in the shared state, so this reference
    // sees its results. Elements 1 and 2 belong to τta1 and τta2.
    auto& t = critLoad().psngTauTa;
    basAncIni::ReadRsiTauTa(); // missing: defaults, and the file is written
    EXPECT_FLOAT_EQ(t[1], 0.5f);
    EXPECT_FLOAT_EQ(t[2], 0.75f);
    EXPECT_TRUE(test::readCp932(tree.file(QStringLiteral("RSI_Tta.ini"))).contains(QStringLiteral("τta2=0.75")));

    // An entry that is missing or not a number keeps its value, silently.
    ASSERT_TRUE(test::writeCp932(tree.file(QStringLiteral("RSI_Tta.ini")),
                                 QStringLiteral("[インジェクションパイプとグラウトの許容付着力]\nτta1=x\n")));
    // Values other than the defaults 0.5 and 0.75, so that a kept value can be told from one reset
    // to its default. τta1 is then not a number and τta2 is absent.
    t[1] = 0.3f;
    t[2] = 0.4f;
    msg::ScriptedResponder boxes;
    basAncIni::ReadRsiTauTa();
    EXPECT_FLOAT_EQ(t[1], 0.3f);
    EXPECT_FLOAT_EQ(t[2], 0.4f);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

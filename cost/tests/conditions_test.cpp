// The rules of the cost conditions without their windows: the anchor list's
// texts and heads, the checks on confirmation in their order, the
// calendar-day rate, the maintenance grid's locking, defaults and cells, the
// conversion of old cost files, and cost files found whatever their letter
// case.

#include "cost_support.h"

#include "cost/conditions/convertfiles.h"
#include "cost/conditions/dayrate.h"
#include "cost/conditions/ijikanrisettings.h"
#include "cost/conditions/joukenrules.h"
#include "cost/entry/clsfrmset.h"
#include "cost/files/bugafile.h"
#include "cost/files/costpaths.h"
#include "cost/records/condchoice.h"
#include "cost/records/costmarkers.h"

#include <QFile>

namespace qost {

namespace {

// The usual settings as a start. A test changes the fields it is about and leaves the rest at
// values that the checks accept.
typCOND_CHOICE defaults()
{
    typCOND_CHOICE c;
    FillDefaultCondChoice(c, false);
    return c;
}

} // namespace

TEST(CostConditions, HeadsFollowTheDeviceTheAnchoringTypeAndTheMaintenanceHeads)
{
    // The inputs are the device, the anchoring type (0 standard, 1 load-adjusting) and the two
    // heads of the maintenance settings. The last two fields are the heads expected for the
    // anchor, 0 for wedge and 1 for nut.
    struct Case {
        int16_t cmbType, teityaku, liftHead, fixHead;
        int16_t liftoff, fixing;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0, 0}, {0, 1, 1, 1, 0, 0},   // wedge
        {1, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 1, 1},   // nut
        {2, 0, 1, 0, 0, 0},                       // wedge or wedge nut, standard type: wedge
        {2, 1, 1, 0, 1, 0}, {2, 1, 0, 1, 0, 1},   // load-adjusting type: the maintenance heads
        {3, 0, 1, 0, 1, 0}, {3, 1, -1, 1, -1, 1}, // wedge nut: the maintenance heads as they stand
        {7, 1, 1, 1, 0, 0},                       // an unknown device: wedge
    };
    // For devices 0 and 1 the maintenance heads are set to the opposite of the expected result, so
    // a rule that wrongly copied them would fail. For device 3 they are copied as they are, even a
    // -1 for no choice.
    for (const Case& c : cases) {
        typCOND_CHOICE m;
        m.LiftoffHead = c.liftHead;
        m.FixHead = c.fixHead;
        typCOND_ANCLIST a;
        a.CmbType = c.cmbType;
        // 9 is a head that no rule gives. A case that left the anchor untouched would keep it and
        // fail.
        a.LiftoffIndex = a.FixingIndex = 9;
        jouken::DeriveHeads(a, c.teityaku, m);
        EXPECT_EQ(a.LiftoffIndex, c.liftoff) << c.cmbType << "/" << c.teityaku;
        EXPECT_EQ(a.FixingIndex, c.fixing) << c.cmbType << "/" << c.teityaku;
    }

    // A list derives its anchors, never the spare slot.
    std::vector<typCOND_ANCLIST> list(3);
    // The list has two anchors and a spare last slot. All three are nut devices, yet the spare one
    // keeps head 0, so the loop must stop one short of the size.
    list[0].CmbType = list[1].CmbType = list[2].CmbType = 1;
    jouken::DeriveHeads(list, 0, typCOND_CHOICE{});
    EXPECT_EQ(list[1].LiftoffIndex, 1);
    EXPECT_EQ(list[2].LiftoffIndex, 0);
}

TEST(CostConditions, ListTextsByProcessingAndDevice)
{
    // The assembly place chosen for the anchor counts only when the processing is 0. Processing 1
    // and 2 fix the place whatever the choice, which is why {1, 1} still gives the site-only text.
    // Other codes give an empty text.
    const struct {
        int16_t kakou;
        uint8_t assemble;
        const char* text;
    } assembly[] = {{0, 0, "現場"}, {0, 1, "工場"}, {1, 1, "現場のみ"}, {2, 0, "工場のみ"}, {3, 0, ""}, {-1, 1, ""}};
    // The flag is an 8-bit type, which a stream would print as a character; the cast makes the
    // failure text show a number.
    for (const auto& c : assembly)
        EXPECT_EQ(jouken::AssemblyText(c.kakou, c.assemble), QString::fromUtf8(c.text)) << c.kakou << int(c.assemble);

    const struct {
        int16_t cmbType, teityaku;
        const char* text; // nullptr: the cell stays as it was
    } device[] = {{0, 1, "くさび"}, {1, 0, "ナット"}, {2, 0, "くさび"}, {2, 1, "くさびナット"},
                  {3, 0, "くさびナット"}, {4, 0, nullptr}, {-1, 1, nullptr}};
    for (const auto& c : device) {
        // No value means that the cell is to be left as it is, which differs from an empty text
        // that would clear it. The fatal check on the next line also keeps an empty result from
        // being dereferenced below.
        const std::optional<QString> t = jouken::DeviceText(c.cmbType, c.teityaku);
        ASSERT_EQ(t.has_value(), c.text != nullptr) << c.cmbType;
        if (c.text)
            EXPECT_EQ(*t, QString::fromUtf8(c.text)) << c.cmbType << "/" << c.teityaku;
    }
}

TEST(CostConditions, TheListShownFirstIsTheOnlyOneWithAnchors)
{
    using L = std::vector<typCOND_ANCLIST>;
    // A size of 1 is just the spare slot, that is, a list without anchors. The retaining list
    // comes first only when it has anchors and the slope list has none; with both filled or both
    // empty the slope list is shown.
    EXPECT_EQ(jouken::FirstListShown(L(1), L(3)), jouken::RetainingList);
    EXPECT_EQ(jouken::FirstListShown(L(2), L(3)), jouken::SlopeList);
    EXPECT_EQ(jouken::FirstListShown(L(1), L(1)), jouken::SlopeList);
}

TEST(CostConditions, ConfirmationStopsAtTheFirstFailedCheck)
{
    // CheckConditions adds this hint to messages from the maintenance settings only, after a
    // carriage return. CheckMaintenance gives the same messages without it.
    const QString hint = QStringLiteral("\r[維持管理コストの設定]で確認してください。");
    struct Case {
        const char* what;
        std::function<void(typCOND_CHOICE&)> change;
        const char* message; // "" passes
        bool maintenance;
    };
    // Many cases spoil a second field that is checked later, and the expected message is that of
    // the earlier one. That fixes the order of the checks: the lift-off count, for example, is
    // reported before the missing re-tensioning ratio. Zero executions pass, because 0 is an
    // entered value and only the marker counts as missing.
    const Case cases[] = {
        {"all entered", [](typCOND_CHOICE&) {}, "", false},
        {"jig without a name", [](typCOND_CHOICE& c) { c.IsLiftoffZairyou = true; c.LiftoffZairyoumei.clear(); c.LiftoffHead = -1; },
         "リフトオフ試験工の材料名称が未入力です。", true},
        {"jig without a price", [](typCOND_CHOICE& c) { c.IsLiftoffZairyou = true; c.LiftoffHonsu = kCountUnset; },
         "リフトオフ試験工の単価が未入力です。", true},
        {"jig without a head", [](typCOND_CHOICE& c) {
             c.IsLiftoffZairyou = true; c.LiftoffZairyouTanka = 5000; c.Liftoffkusabi = false; },
         "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。", true},
        {"lift-off count", [](typCOND_CHOICE& c) { c.LiftoffHonsu = kCountUnset; c.FixRitu = kDblUnset; },
         "リフトオフ試験工の実施本数が未入力です。", true},
        {"lift-off ratio", [](typCOND_CHOICE& c) { c.LiftoffCalcType = 0; }, "リフトオフ試験工の実施率が未入力です。", true},
        {"lift-off executions", [](typCOND_CHOICE& c) { c.LiftoffCount = kCountUnset; c.FixCount = kCountUnset; },
         "リフトオフ試験工の実施回数が未入力です。", true},
        {"lift-off executions by ratio", [](typCOND_CHOICE& c) {
             // With the ratio method the count of anchors is not asked for, so the check goes on
             // to the executions. The re-tensioning method set here lacks its count as well, but
             // that is checked later.
             c.LiftoffCalcType = 0; c.LiftoffRitu = 50; c.LiftoffCount = kCountUnset; c.FixCalcType = 1; },
         "リフトオフ試験工の実施回数が未入力です。", true},
        {"re-tensioning count", [](typCOND_CHOICE& c) { c.FixCalcType = 1; }, "再緊張定着工の実施本数が未入力です。", true},
        {"re-tensioning executions", [](typCOND_CHOICE& c) { c.FixCount = kCountUnset; c.SekouEntyou = INT32_MIN; },
         "再緊張定着工の実施回数が未入力です。", true},
        {"no executions", [](typCOND_CHOICE& c) { c.LiftoffCount = 0; c.FixCount = 0; }, "", false},
        {"re-tensioning ratio", [](typCOND_CHOICE& c) { c.FixRitu = kDblUnset; c.SekouEntyou = INT32_MIN; },
         "再緊張定着工の実施率が未入力です。", true},
        {"construction length", [](typCOND_CHOICE& c) { c.SekouEntyou = INT32_MIN; c.FixHead = -1; },
         "施工延長が未入力です。", true},
        {"no length needed by ratios", [](typCOND_CHOICE& c) {
             // The construction length is needed only when at least one of the two works goes by
             // count. Here both go by ratio, so the missing length is accepted.
             c.LiftoffCalcType = 0; c.LiftoffRitu = 50; c.SekouEntyou = INT32_MIN; }, "", false},
        {"wedge-nut rate", [](typCOND_CHOICE& c) { c.FixHead = -1; }, "くさびナットの歩掛が未選択です。", true},
        {"relocation", [](typCOND_CHOICE& c) { c.IsIjikanri = false; c.LiftoffHead = -1; c.IsetuEntyou = kDblUnset; c.AshibaHaba = kDblUnset; },
         "施工延長が未入力です。", false},
        {"scaffold width", [](typCOND_CHOICE& c) { c.AshibaHaba = kDblUnset; c.AshibaHikou = kDblUnset; },
         "足場の幅が未入力です。", false},
        {"scaffold height", [](typCOND_CHOICE& c) { c.AshibaHikou = kDblUnset; }, "アンカーとの比高が未入力です。", false},
        {"nothing counted", [](typCOND_CHOICE& c) {
             // Missing entries of relocation and scaffold do not matter while those works are
             // switched off. Maintenance is still on in this case and passes.
             c.IsIsetu = c.IsAshiba = false; c.IsetuEntyou = c.AshibaHaba = kDblUnset; }, "", false},
    };
    for (const Case& k : cases) {
        // Starts each case from a record that passes. The lines below fill in what the defaults
        // leave open, such as the lift-off count, so that a message can only come from the change
        // the case makes.
        typCOND_CHOICE c = defaults(); // every check passes
        c.IsIjikanri = true;
        c.LiftoffHonsu = 3;
        c.IsetuEntyou = 20;
        k.change(c);
        const QString expected = QString::fromUtf8(k.message);
        // The relocation length and the construction length have the same message text. The hint
        // tells them apart, so this comparison also shows which of the two checks has spoken.
        EXPECT_EQ(jouken::CheckConditions(c), expected.isEmpty() ? QString() : expected + (k.maintenance ? hint : QString()))
            << k.what;
        if (k.maintenance)
            EXPECT_EQ(jouken::CheckMaintenance(c), expected) << k.what;
    }
}

TEST(CostConditions, CalendarDayRate)
{
    // The rate is the second number divided by the first, to three decimals: 30 / 20 = 1.500 and
    // 30 / 21 = 1.4286, shown as 1.429. With a box empty, or 0 as the divisor, the text stays
    // empty.
    EXPECT_EQ(dayrate::RateText(20, 30), QStringLiteral("1.500"));
    EXPECT_EQ(dayrate::RateText(21, 30), QStringLiteral("1.429"));
    EXPECT_EQ(dayrate::RateText(std::nullopt, 30), QString());
    EXPECT_EQ(dayrate::RateText(0, 30), QString()) << "no division by zero";

    // Only method 1, the rate given directly, needs a value in the rate box. With method 0 the
    // rate follows from the days, and an empty box is no error.
    EXPECT_EQ(dayrate::CheckRate(1, std::nullopt), QStringLiteral("暦日換算率の指定値が入力されていません。"));
    EXPECT_EQ(dayrate::CheckRate(1, 1.2), QString());
    EXPECT_EQ(dayrate::CheckRate(0, std::nullopt), QString());

    // An empty rate box is stored as the marker kRateUnset. The days are kept with either method,
    // so they are still there after a switch to the given rate.
    const dayrate::DayRate byDays = dayrate::TakeBoxes(0, 21, 30, std::nullopt);
    EXPECT_EQ(byDays, (dayrate::DayRate{0, 21, 30, kRateUnset}));
    const dayrate::DayRate given = dayrate::TakeBoxes(1, 20, 30, 1.25);
    EXPECT_EQ(given, (dayrate::DayRate{1, 20, 30, 1.25f}));
}

TEST(CostConditions, MaintenanceGridLocksByMethod)
{
    using namespace ijikanri;
    // Method 0 goes by ratio and 1 by count. The arrays hold the expected lock of the lift-off
    // column first, then of the re-tensioning column.
    const struct {
        int16_t lift, fix;
        bool rituLocked[2], honsuLocked[2], entyouLocked;
    } cases[] = {
        {1, 0, {true, false}, {false, true}, false},
        {0, 0, {false, false}, {true, true}, true},
        {0, 1, {false, true}, {true, false}, false},
        {1, 1, {true, true}, {false, false}, false},
    };
    for (const auto& c : cases) {
        // Grid columns count from 1 and the expected arrays from 0, hence col - 1. In each column
        // either the ratio or the count is open, depending on its own method; the executions row
        // stays open in both.
        for (int col = 1; col <= 2; ++col) {
            EXPECT_EQ(IsLocked(col, RowRitu, c.lift, c.fix), c.rituLocked[col - 1]) << c.lift << c.fix << col;
            EXPECT_EQ(IsLocked(col, RowHonsu, c.lift, c.fix), c.honsuLocked[col - 1]) << c.lift << c.fix << col;
            EXPECT_FALSE(IsLocked(col, RowCount, c.lift, c.fix));
        }
        // The length has its cell in column 1 but depends on both methods: it is locked only when
        // both are 0, the same case in which the confirmation does without it.
        EXPECT_EQ(IsLocked(1, RowEntyou, c.lift, c.fix), c.entyouLocked) << c.lift << c.fix;
    }
}

TEST(CostConditions, MaintenanceDefaultsAndCells)
{
    using namespace ijikanri;
    typCOND_CHOICE c;
    // These two fields lie outside the maintenance settings and are set beforehand, to show that
    // SetDefaults leaves them as they were.
    c.IsIjikanri = true;
    c.strFileNameB = QStringLiteral("keep.b130");
    SetDefaults(c);
    EXPECT_EQ(c.LiftoffCalcType, 1);
    EXPECT_EQ(c.FixCalcType, 0);
    EXPECT_EQ(c.LiftoffHonsu, kCountUnset);
    EXPECT_EQ(c.SekouEntyou, 10);
    EXPECT_EQ(c.LiftoffCount, 1);
    EXPECT_EQ(c.LiftoffRitu, kDblUnset);
    EXPECT_EQ(c.FixRitu, 100.0);
    EXPECT_EQ(c.LiftoffHead, 1);
    EXPECT_EQ(c.LiftoffZairyoumei, QStringLiteral("緊張用治具"));
    EXPECT_EQ(c.LiftoffZairyouTanka, kLngUnset);
    EXPECT_TRUE(c.Liftoffkusabi);
    EXPECT_FALSE(c.Liftoffnut || c.Liftoffkusabinut);
    EXPECT_TRUE(c.IsIjikanri) << "only the maintenance fields";
    EXPECT_EQ(c.strFileNameB, QStringLiteral("keep.b130"));

    // Markers show as empty cells and empty cells read back as markers.
    EXPECT_EQ(CellText(c, 1, RowRitu), QString());
    EXPECT_EQ(CellText(c, 2, RowRitu), QStringLiteral("100"));
    EXPECT_EQ(CellText(c, 1, RowHonsu), QString());
    EXPECT_EQ(CellText(c, 1, RowEntyou), QStringLiteral("10"));
    // The length belongs to both works but is shown in column 1 only, so column 2 stays empty
    // although the value is 10.
    EXPECT_EQ(CellText(c, 2, RowEntyou), QString());
    ReadCell(c, 1, RowRitu, QStringLiteral("12.5"));
    ReadCell(c, 2, RowRitu, QString());
    ReadCell(c, 1, RowHonsu, QStringLiteral("2.5")); // halves to even
    // With 2.5 above read as 2 and this 3.5 read as 4, the pair tells rounding to even from plain
    // rounding up, which would give 3 and 4, and from cutting off, which would give 2 and 3.
    ReadCell(c, 2, RowHonsu, QStringLiteral("3.5"));
    ReadCell(c, 1, RowEntyou, QString());
    ReadCell(c, 2, RowCount, QString());
    EXPECT_EQ(c.LiftoffRitu, 12.5);
    EXPECT_EQ(c.FixRitu, kDblUnset);
    EXPECT_EQ(c.LiftoffHonsu, 2);
    EXPECT_EQ(c.FixHonsu, 4);
    // The length has INT32_MIN as its marker, while the counts use kCountUnset. Each empty cell
    // has to be read back as the marker of its own field.
    EXPECT_EQ(c.SekouEntyou, INT32_MIN);
    EXPECT_EQ(c.FixCount, kCountUnset);
}

class CostFileConversion : public costtest::CostFixture {
protected:
    // The bytes of a valid old labour-rate file, made from the small record with the older header.
    // A conversion that fails on them is therefore not failing on the data.
    QByteArray oldRates() const
    {
        return basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeaderH22), {}, costtest::smallBugaRecord());
    }
};

TEST_F(CostFileConversion, ListsOfferOnlyTheExactExtensions)
{
    // The content is a plain x, so the lists must go by name alone and not open the files. Names
    // that differ in case, as Y.B22 does, or that only contain the extension, as Z.b22.bak and
    // C.b1300 do, are left out.
    for (const char* f : {"X.b22", "Y.B22", "Z.b22.bak", "old.t22", "A.b130", "B.B130", "C.b1300", "P.t131"})
        writeFile(QString::fromUtf8(f), "x");
    // Kind 0 stands for the labour-rate files, b22 and b130, and kind 1 for the price files, t22
    // and t131.
    EXPECT_EQ(convertfiles::OldFiles(0), QStringList{QStringLiteral("X.b22")});
    EXPECT_EQ(convertfiles::CurrentFiles(0), QStringList{QStringLiteral("A.b130")});
    EXPECT_EQ(convertfiles::OldFiles(1), QStringList{QStringLiteral("old.t22")});
    EXPECT_EQ(convertfiles::CurrentFiles(1), QStringList{QStringLiteral("P.t131")});
    // Only the last extension is removed, so a name with a point inside keeps its first part
    // whole.
    EXPECT_EQ(convertfiles::BaseName(QStringLiteral("a.b.b22")), QStringLiteral("a.b"));
}

TEST_F(CostFileConversion, RequestsAreCheckedInOrder)
{
    // The existing file is named with its extension, while the requests give only the base name.
    // The check has to add the extension of the kind before it looks, and it must ignore letter
    // case, as TAKEN shows.
    writeFile(QStringLiteral("Taken.b130"), "x");
    const struct {
        const char* oldName;
        const char* base;
        const char* message;
    } cases[] = {
        {"", "New", "歩掛ファイルを選択してください。"},
        {"X.b22", "", "保存するファイル名を入力してください。"},
        {"X.b22", "../up", "ファイル名に使用できない文字"},
        {"X.b22", "a/b", "ファイル名に使用できない文字"},
        {"X.b22", "a\x01", "ファイル名に使用できない文字"},
        {"X.b22", "Taken", "同じファイル名が存在します。別の名前で保存してください。"},
        {"X.b22", "TAKEN", "同じファイル名が存在します。別の名前で保存してください。"},
        {"X.b22", "New", ""},
    };
    for (const auto& c : cases) {
        const QString m = convertfiles::CheckRequest(0, QString::fromUtf8(c.oldName), QString::fromUtf8(c.base));
        // The empty message needs a branch of its own: every string starts with an empty one, so
        // startsWith would pass any error text. The other messages are compared by their beginning
        // only. X.b22 is never written in this test, so the request check does not ask whether the
        // old file exists.
        if (*c.message == '\0')
            EXPECT_TRUE(m.isEmpty()) << c.base << ": " << m.toStdString();
        else
            EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.message))) << c.base << ": " << m.toStdString();
    }
    EXPECT_EQ(convertfiles::CheckRequest(1, QString(), QStringLiteral("n")), QStringLiteral("単価ファイルを選択してください。"));
}

TEST_F(CostFileConversion, ConvertsOrReportsWhyAndLeavesNoFile)
{
    writeFile(QStringLiteral("Old.b22"), oldRates());
    // An empty result means success. The target is given without extension, and the header check
    // proves that a current file was written under New.b130.
    EXPECT_EQ(convertfiles::Convert(0, QStringLiteral("Old.b22"), QStringLiteral("New")), QString());
    EXPECT_EQ(basF_BUGA::CheckBugaFileHeader(QStringLiteral("New.b130")), 0);

    // The header is right but the record breaks off after two numbers, so the failure comes from
    // reading the data and not from the header. Even then no target file may be left.
    writeFile(QStringLiteral("Bad.b22"), "\"DorEred BUGAFILE H22_03\"\r\n1,2");
    const QString damaged = convertfiles::Convert(0, QStringLiteral("Bad.b22"), QStringLiteral("Bad"));
    EXPECT_TRUE(damaged.startsWith(QStringLiteral("変換できませんでした。\r"))) << damaged.toStdString();
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Bad.b130")));

    // The target base is none as well, so the check below looks for exactly the file this call
    // would have made.
    const QString missing = convertfiles::Convert(1, QStringLiteral("none.t22"), QStringLiteral("none"));
    EXPECT_EQ(missing, QStringLiteral("変換できませんでした。\r変換元のファイルを開けません。"));
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("none.t131")));
}

TEST_F(CostFileConversion, ACostFileOpensWhateverTheLetterCaseOfItsName)
{
    copyDefault(QStringLiteral("Bugakari.b130"));
    clsFrmSet set;
    typCOND_CHOICE c = defaults();
    c.strFileNameB = QStringLiteral("BUGAKARI.b130");
    set.SetCondChoice(c);
    // The list check and the load must agree on the name. If only the check ignored letter case, a
    // file reported as present would fail to open on a file system that tells cases apart.
    ASSERT_EQ(set.BugaFileListExist(), 1);
    EXPECT_EQ(basF_BUGA::LoadBugaFile(c.strFileNameB), 0) << "the listed file opens";
    // An existing file is returned with the spelling it has on disk. A name that matches no file
    // comes back as given, which is what a new file needs, and a name with a folder part gives an
    // empty path.
    EXPECT_EQ(costFilePath(QStringLiteral("bugakari.B130")), costDir() + QStringLiteral("Bugakari.b130"));
    EXPECT_EQ(costFilePath(QStringLiteral("new.b130")), costDir() + QStringLiteral("new.b130"));
    EXPECT_EQ(costFilePath(QStringLiteral("../x")), QString());
}

TEST_F(CostFileConversion, WithoutItsWindowTheConditionsFormChangesNothing)
{
    clsFrmSet set;
    const typCOND_CHOICE c = defaults();
    set.SetCondChoice(c);
    // One anchor plus the spare slot, and the other list with the spare slot alone. Head 5 is a
    // value the head rules would not give, so it would be replaced if the form derived the heads
    // on the way.
    std::vector<typCOND_ANCLIST> slope(2);
    slope[0].Kouhou = QStringLiteral("A");
    slope[0].LiftoffIndex = 5;
    set.SetCondAnclist(slope, std::vector<typCOND_ANCLIST>(1));
    // 0 is the result for a form that was not confirmed. Both the conditions and the anchor must
    // then read back exactly as they were set.
    EXPECT_EQ(set.Jouken_Show(), 0);
    EXPECT_EQ(set.GetCondChoice(), c);
    EXPECT_EQ(set.GetCondAnclist(0), slope[0]);
    // These two return nothing to check; the test only asks that they come back without a window
    // to show.
    set.DlgRSIRepeatPour_Show();
    set.ConvertDevoFileDlg_Show();
}

} // namespace qost

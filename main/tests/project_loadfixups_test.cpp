// The fix-ups after loading: discontinued anchor methods and structure kinds
// leave a loaded project with their notices, and a record whose methods the
// building guideline does not cover is switched to the geotechnical-society
// standard. Files of both current versions get them.

#include "main/project/fileversion.h"
#include "main/project/loadfixups.h"
#include "main/project/projectfile.h"

#include "projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace tervan {

using namespace prj;

namespace {

lumo::typTENINF tendon(int16_t code, int16_t meCode, int16_t staNo, const char* anc = "", const char* sta = "")
{
    lumo::typTENINF t;
    t.intCode = code;
    t.intMeCode = meCode;
    t.intStaNo = staNo;
    t.strAncName = QString::fromUtf8(anc);
    t.strStaName = QString::fromUtf8(sta);
    return t;
}

// A record whose chosen tendons are the given ones; detail entry i carries
// i + 1 in sngqu, so that a moved entry can be followed.
lumo::typANCINF chosen(std::initializer_list<lumo::typTENINF> tendons)
{
    lumo::typANCINF a;
    int i = 0;
    for (const lumo::typTENINF& t : tendons) {
        a.usrTENDON[std::size_t(i)] = t;
        a.usrTENDONDetail[std::size_t(i)].sngqu = float(i + 1);
        ++i;
    }
    a.intTendonNum = int16_t(i);
    return a;
}

} // namespace

TEST(LoadFixUps, DiscontinuedMethodsAreRemovedWithTheirLines)
{
    struct Case {
        lumo::typTENINF t;
        const char* line;
    };
    const Case removed[] = {
        {tendon(3, 2, 0), "　・PCねじこん"},
        {tendon(3, 3, 0), "　・ネジボン"},
        {tendon(1, 11, 0), "　・OPCアンカー"},
        {tendon(1, 12, 0), "　・PDGアンカー"},
        {tendon(5, 1, 0, "", "φ12.5"), "　・アラミドFRPグラウンドアンカー (φ12.5)"},
        {tendon(5, 1, 0), "　・アラミドFRPグラウンドアンカー (φ7.4)"},
        {tendon(5, 1, 3), "　・アラミドFRPグラウンドアンカー (φ6.0)"},
        {tendon(3, 1, 0), "　・ゲビンデスターブPC鋼棒"},
        {tendon(3, 4, 0), "　・EGS永久アンカー"},
        {tendon(9, 4, 1, "自社アンカー", "S-1"), "　・ユーザ登録　自社アンカー (S-1)"},
    };
    const QByteArray current = currentHeader();
    for (const Case& c : removed) {
        // Between two kept tendons: the second moves up with its detail entry.
        lumo::typANCINF a = chosen({tendon(1, 1, 0), c.t, tendon(2, 1, 2)});
        QString text = QStringLiteral("前の行");
        FilterRemovedTendons(current, a, text);
        EXPECT_EQ(text, QStringLiteral("前の行\n") + QString::fromUtf8(c.line));
        EXPECT_EQ(a.intTendonNum, 2);
        EXPECT_EQ(a.usrTENDON[1].intCode, 2);
        EXPECT_EQ(a.usrTENDON[1].intStaNo, 2);
        EXPECT_FLOAT_EQ(a.usrTENDONDetail[1].sngqu, 3.0f);
        EXPECT_FLOAT_EQ(a.usrTENDONDetail[0].sngqu, 1.0f);
    }

    // SuperMC: renumbered or removed in files older than 13.001 only.
    lumo::typANCINF a = chosen({tendon(1, 9, 0), tendon(1, 9, 2)});
    QString text;
    FilterRemovedTendons(current, a, text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(a.intTendonNum, 2);
    EXPECT_EQ(a.usrTENDON[1].intStaNo, 2);
    FilterRemovedTendons(headerOf(QStringLiteral("12.001")), a, text);
    EXPECT_EQ(text, QStringLiteral("　・SuperMCアンカー SMC4"));
    ASSERT_EQ(a.intTendonNum, 1);
    EXPECT_EQ(a.usrTENDON[0].intStaNo, 1);
    EXPECT_FLOAT_EQ(a.usrTENDONDetail[0].sngqu, 2.0f);

    // A count beyond the 33 entries (a damaged record) walks the entries there
    // are and keeps what it kept.
    lumo::typANCINF big = chosen({tendon(9, 1, 0), tendon(1, 1, 0)});
    big.intTendonNum = 1000;
    text.clear();
    FilterRemovedTendons(current, big, text);
    EXPECT_EQ(big.intTendonNum, lumo::kTendonEntries - 1);
}

class LoadFixUpsOnLoad : public ::testing::TestWithParam<const char*> {
protected:
    // Saves p, gives the file the header of the version under test and loads
    // it into loaded.
    bool saveAndLoad(ProjectData& p, ProjectData& loaded)
    {
        QByteArray bytes = ProjectFileBytes(p);
        bytes.replace(0, kHeaderLength, headerOf(QString::fromUtf8(GetParam())));
        const QString file = dir.filePath(QStringLiteral("f.qv13"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        return Load_AncFile(file, loaded) == -1;
    }

    QTemporaryDir dir;
    prjtest::PinnedFacts pinned;
    msg::ScriptedResponder boxes;
};

TEST_P(LoadFixUpsOnLoad, RemovedItemsAreReportedAndReplaced)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    p.gAncInf.usrTENDON[2] = tendon(9, 1, 0, "登録アンカー", "R-7");
    p.gDodomeAncInf.usrTENDON[1] = tendon(1, 12, 0);
    p.gDodomeAncInf.usrTENDON[3] = tendon(3, 3, 0);
    p.gHanInf.Type_Han = 13;
    p.gHanInf.FukitukeZaiIndex = 2;
    p.gHanInf.WakuCalcType = 0;
    // The earth-retaining record follows the building guideline with a QSA
    // tendon, which that guideline does not cover.
    p.gDodomeAncInf.usrTENDON[0] = tendon(1, 19, 0);

    ProjectData loaded;
    ASSERT_TRUE(saveAndLoad(p, loaded));

    EXPECT_EQ(loaded.gAncInf.intTendonNum, 4);
    EXPECT_EQ(loaded.gAncInf.usrTENDON[2].intCode, p.gAncInf.usrTENDON[3].intCode);
    EXPECT_EQ(loaded.gDodomeAncInf.intTendonNum, 3);
    EXPECT_EQ(loaded.gHanInf.Type_Han, 1);
    EXPECT_EQ(loaded.gHanInf.FukitukeZaiIndex, 0);
    EXPECT_EQ(loaded.gHanInf.FukitukeZai, QStringLiteral("モルタル"));
    EXPECT_EQ(loaded.gHanInf.WakuCalcType, 1);
    EXPECT_EQ(loaded.gAncInf.bytAssType, 0);
    EXPECT_EQ(loaded.gDodomeAncInf.bytAssType, 0);

    const QString cr = QStringLiteral("\r");
    const QString lf = QStringLiteral("\n");
    const QString again = QStringLiteral("検討する場合は旧バージョンをお使いください。");
    const QStringList expected = {
        QStringLiteral("のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。") + cr + again + cr
            + cr + QStringLiteral("　・ユーザ登録　登録アンカー (R-7)"),
        QStringLiteral("土留めアンカー工で選択されてるアンカーで、以下のアンカーが削除されています。") + cr + again + cr
            + cr + QStringLiteral("　・PDGアンカー") + lf + QStringLiteral("　・ネジボン"),
        QStringLiteral("ダクタイルフレームは削除されています。反力体の設定をし直してください。") + cr + again,
        QStringLiteral("以下のアンカー工法は、建築基準に対応していないため、") + lf
            + QStringLiteral("地盤工学会基準に切り替えました。") + lf + lf + lf + QStringLiteral("   ・QSA型永久アンカー") + lf
            + QStringLiteral("   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）") + lf
            + QStringLiteral("   ・SSL永久アンカー（CE型、M型、P型）") + lf + QStringLiteral("   ・くさび型アンカー"),
    };
    ASSERT_EQ(boxes.messages().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boxes.messages()[i].text, expected[i]) << i;
        EXPECT_EQ(boxes.messages()[i].icon(), msg::vbInformation) << i;
    }
}

TEST_P(LoadFixUpsOnLoad, AProjectWithNothingToFixShowsNothing)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    ProjectData loaded;
    ASSERT_TRUE(saveAndLoad(p, loaded));
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(loaded.gDodomeAncInf.bytAssType, 1);
    EXPECT_EQ(loaded.gAncInf.intTendonNum, p.gAncInf.intTendonNum);
}

INSTANTIATE_TEST_SUITE_P(Versions, LoadFixUpsOnLoad, ::testing::Values("13.010", "13.030"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '.', '_');
                             return "V" + n;
                         });

} // namespace tervan

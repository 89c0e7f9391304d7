// A project file never holds NaN or infinity; one found in a file is damage:
// the loader refuses the file with its damage message and the project stays
// as it was. A number beyond what its window accepts is refused too, named.

#include "main/project/loadranges.h"
#include "main/project/projectfile.h"

#include "projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace tervan {

using namespace prj;

namespace {

template <class T> QByteArray bytesOfNonfinite(T v)
{
    QByteArray b(int(sizeof(T)), '\0');
    std::memcpy(b.data(), &v, sizeof(T));
    return b;
}

} // namespace

TEST(ProjectFileNonFinite, ANonFiniteNumberRefusesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;

    // Marker values at the places under test: the required restraining force
    // (a Single of the slope anchor record), a section point (a Double) and
    // the lower inclination of the earth-retaining record.
    ProjectData source;
    prjtest::fillFullProject(source);
    source.gAncInf.sngGRest[1] = 1234.5f;
    source.Section.Lines.Zahyou(7, 2).X = 777.125;
    source.gDodomeAncInf.sngIncLow = 12.75f;
    const QByteArray good = ProjectFileBytes(source);

    struct Case {
        const char* what;
        QByteArray marker;
        QByteArray damage;
    };
    const Case cases[] = {
        {"NaN restraining force", bytesOfNonfinite(1234.5f), bytesOfNonfinite(std::numeric_limits<float>::quiet_NaN())},
        {"infinite restraining force", bytesOfNonfinite(1234.5f), bytesOfNonfinite(std::numeric_limits<float>::infinity())},
        {"NaN section point", bytesOfNonfinite(777.125), bytesOfNonfinite(std::numeric_limits<double>::quiet_NaN())},
        {"infinite inclination", bytesOfNonfinite(12.75f), bytesOfNonfinite(-std::numeric_limits<float>::infinity())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype at = good.indexOf(c.marker);
        ASSERT_GE(at, 0);
        ASSERT_EQ(good.indexOf(c.marker, at + 1), -1) << "the marker must be unique";
        QByteArray bad = good;
        bad.replace(at, c.marker.size(), c.damage);
        const QString file = dir.filePath(QStringLiteral("bad.qv13"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bad);
        f.close();

        ProjectData p;
        prjtest::makeNewProject(p);
        const QByteArray before = ProjectFileBytes(p);
        msg::ScriptedResponder boxes;
        EXPECT_EQ(Load_AncFile(file, p), 0);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(
            QStringLiteral("データファイルが壊れているか途中で切れているため、読み込めませんでした。")));
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
}

// A number that reads as a number but that no window could have taken is
// refused the same way, the item and its range named; a value on a limit and
// a value not entered load.
TEST(ProjectFileNonFinite, AValueOutOfItsBoxRangeRefusesTheFileNamingTheItem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;

    ProjectData source;
    prjtest::fillFullProject(source);
    source.gUnitSI = 1;
    source.gAncInf.sngGRest[1] = 4321.5f;
    source.gSuuryouJyouken.LossRitu = 3.0625f;
    source.gAncInf.sngGHInterval = 2.375f;
    source.gAncInf.sngGrade = 12.375f;
    source.Auto.AutoSuihei[1] = 3.4375;
    source.Auto.AutoTheta = 33.5625;
    source.gAncInf.usrCond[1].sngResFri = 0.4375f;
    source.gAncInf.sngAngFri = 0.5625f;
    source.gDodomeAncInf.sngIncInt = 3.1875f;
    source.gCondChoice.AshibaHaba = 4.6875;
    source.gCondChoice.LiftoffRitu = 12.5625;
    source.gCondChoice.ExchangeRate = 1.4375f;
    source.gHanInf.Hosei_H = 21.8125f;
    source.gHanInf.Siji = 345.6875f;
    source.gHanInf.G_Jiban = 1234.5625f;
    source.gHan2Inf.Grasp_c = 87.8125;
    // Every copy of a marker is patched: the section points, thousands of
    // Doubles, would hold some of the Singles' bytes by chance and come back
    // as points far outside the section.
    source.Section.Lines.clear();
    const QByteArray good = ProjectFileBytes(source);

    struct Case {
        const char* what;
        QByteArray marker;
        QByteArray patched;
        QString message; // empty: the file loads
    };
    const Case cases[] = {
        {"Pr 3E+38", bytesOfNonfinite(4321.5f), bytesOfNonfinite(3e38f),
         QStringLiteral("データファイルの「必要抑止力 Pr」の値 3E+38 が、入力できる範囲（0.0～9999.9）を外れているため、読み込めませんでした。")},
        {"Pr below 0", bytesOfNonfinite(4321.5f), bytesOfNonfinite(-0.5f),
         QStringLiteral("データファイルの「必要抑止力 Pr」の値 -0.5 が、入力できる範囲（0.0～9999.9）を外れているため、読み込めませんでした。")},
        {"loss rate 1E+30", bytesOfNonfinite(3.0625f), bytesOfNonfinite(1e30f),
         QStringLiteral("データファイルの「数量計算の条件 ロス率」の値 1E+30 が、入力できる範囲（0.00～99.99）を外れているため、読み込めませんでした。")},
        {"anchor-work spacing 10.5", bytesOfNonfinite(2.375f), bytesOfNonfinite(10.5f),
         QStringLiteral("データファイルの「アンカー工計算 水平間隔 a」の値 10.5 が、入力できる範囲（0.01～9.99）を外れているため、読み込めませんでした。")},
        {"placement spacing 12.5", bytesOfNonfinite(3.4375), bytesOfNonfinite(12.5),
         QStringLiteral("データファイルの「配置条件 水平間隔 a（終了）」の値 12.5 が、入力できる範囲（0.00～9.99）を外れているため、読み込めませんでした。")},
        {"anchor-setting skin friction 25.5", bytesOfNonfinite(0.4375f), bytesOfNonfinite(25.5f),
         QStringLiteral("データファイルの「アンカー設定 周面摩擦抵抗」の値 25.5 が、入力できる範囲（0.01～9.99）を外れているため、読み込めませんでした。")},
        {"scaffold width 150", bytesOfNonfinite(4.6875), bytesOfNonfinite(150.0),
         QStringLiteral("データファイルの「概算工事費設定 足場の幅」の値 150 が、入力できる範囲（0.1～99.9）を外れているため、読み込めませんでした。")},
        {"lift-off rate 100.5", bytesOfNonfinite(12.5625), bytesOfNonfinite(100.5),
         QStringLiteral("データファイルの「維持管理コストの設定 リフトオフ試験工 実施率」の値 100.5 が、入力できる範囲（0～100）を外れているため、読み込めませんでした。")},
        {"earth-retaining inclination step 50", bytesOfNonfinite(3.1875f), bytesOfNonfinite(50.0f),
         QStringLiteral("データファイルの「土留めアンカー工計算条件 アンカー傾角(ピッチ)」の値 50 が、入力できる範囲（0.1～45.0）を外れているため、読み込めませんでした。")},
        {"reaction reduction angle 45.5", bytesOfNonfinite(21.8125f), bytesOfNonfinite(45.5f),
         QStringLiteral("データファイルの「反力体設定 設計アンカー力の補正 横断方向　ζ」の値 45.5 が、入力できる範囲（0.0～45.0）を外れているため、読み込めませんでした。")},
        {"reaction bearing capacity 1E+30", bytesOfNonfinite(345.6875f), bytesOfNonfinite(1e30f),
         QStringLiteral("データファイルの「反力体設定 地盤の許容支持力 qa」の値 1E+30 が、入力できる範囲（0～99999）を外れているため、読み込めませんでした。")},
        {"reaction cover 250", bytesOfNonfinite(87.8125), bytesOfNonfinite(250.0),
         QStringLiteral("データファイルの「反力体設定 芯かぶり(c)」の値 250 が、入力できる範囲（0～200）を外れているため、読み込めませんでした。")},
        {"reaction ultimate bearing 10000", bytesOfNonfinite(1234.5625f), bytesOfNonfinite(10000.0f),
         QStringLiteral("データファイルの「反力体設定 地盤の限界支持力」の値 10000 が、入力できる範囲（0～9999）を外れているため、読み込めませんでした。")},
        {"Pr on its highest value", bytesOfNonfinite(4321.5f), bytesOfNonfinite(9999.9f), {}},
        {"anchor-work gradient on its lowest value", bytesOfNonfinite(12.375f), bytesOfNonfinite(-90.0f), {}},
        {"placement spacing on its highest value", bytesOfNonfinite(3.4375), bytesOfNonfinite(9.99), {}},
        {"anchor-setting tan phi on its highest value", bytesOfNonfinite(0.5625f), bytesOfNonfinite(9.99999f), {}},
        {"lift-off rate on its highest value", bytesOfNonfinite(12.5625), bytesOfNonfinite(100.0), {}},
        {"calendar-day rate on its lowest value", bytesOfNonfinite(1.4375f), bytesOfNonfinite(0.001f), {}},
        {"reaction reduction angle on its highest value", bytesOfNonfinite(21.8125f), bytesOfNonfinite(45.0f), {}},
        {"reaction bearing capacity on its highest value", bytesOfNonfinite(345.6875f), bytesOfNonfinite(99999.0f), {}},
        {"reaction cover on its highest value", bytesOfNonfinite(87.8125), bytesOfNonfinite(200.0), {}},
        {"loss rate not entered", bytesOfNonfinite(3.0625f), bytesOfNonfinite(-1e38f), {}},
        {"anchor-work spacing not entered", bytesOfNonfinite(2.375f), bytesOfNonfinite(0.0f), {}},
        {"placement gradient not entered", bytesOfNonfinite(33.5625), bytesOfNonfinite(-1e308), {}},
        {"anchor-setting skin friction not entered", bytesOfNonfinite(0.4375f), bytesOfNonfinite(0.0f), {}},
        {"scaffold width not entered", bytesOfNonfinite(4.6875), bytesOfNonfinite(-1e308), {}},
        {"lift-off rate not entered", bytesOfNonfinite(12.5625), bytesOfNonfinite(-1e308), {}},
        {"earth-retaining inclination step not entered", bytesOfNonfinite(3.1875f), bytesOfNonfinite(-1e38f), {}},
        {"reaction bearing capacity not entered", bytesOfNonfinite(345.6875f), bytesOfNonfinite(0.0f), {}},
        {"reaction reduction angle unset", bytesOfNonfinite(21.8125f), bytesOfNonfinite(-1e38f), {}},
        {"reaction ultimate bearing not entered", bytesOfNonfinite(1234.5625f), bytesOfNonfinite(0.0f), {}},
        {"reaction cover not entered", bytesOfNonfinite(87.8125), bytesOfNonfinite(-1e308), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every copy of the value the file keeps (the quantity conditions are
        // kept twice) is patched.
        ASSERT_GE(good.indexOf(c.marker), 0);
        QByteArray bad = good;
        bad.replace(c.marker, c.patched);
        const QString file = dir.filePath(QStringLiteral("patched.qv13"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bad);
        f.close();

        ProjectData p;
        prjtest::makeNewProject(p);
        const QByteArray before = ProjectFileBytes(p);
        msg::ScriptedResponder boxes;
        if (c.message.isEmpty()) {
            EXPECT_EQ(Load_AncFile(file, p), -1);
            for (const msg::Message& m : boxes.messages())
                EXPECT_FALSE(m.text.contains(QStringLiteral("範囲"))) << m.text.toStdString();
            continue;
        }
        EXPECT_EQ(Load_AncFile(file, p), 0);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text.section(QLatin1Char('\r'), 0, 0), c.message);
        EXPECT_TRUE(boxes.messages()[0].text.endsWith(file));
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
}

// The reaction-structure bearing capacities have SI boxes only: a file in
// gravitational units keeps them in tf/m², which its conversion turns into
// kN/m², so they are not held to the SI range there; the angles are held in
// either unit system.
TEST(ProjectFileNonFinite, TheReactionBearingCapacitiesAreHeldToTheirRangeInSIFilesOnly)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    p.gHanInf.Siji = 123456.0f;
    p.gHanInf.G_Jiban = 12345.0f;
    p.gUnitSI = 0;
    EXPECT_FALSE(FindValueOutOfRange(p));
    p.gHanInf.Hosei_V = 46.0f;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("反力体設定 設計アンカー力の補正 水平方向　ψ"));
    p.gHanInf.Hosei_V = 0;
    p.gUnitSI = 1;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("反力体設定 地盤の許容支持力 qa"));
    p.gHanInf.Siji = 99999.0f;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("反力体設定 地盤の限界支持力"));
}

// The limits hold no legal file back: every project file kept with the
// sources (the demo section, the older versions, the gravitational one) loads.
TEST(ProjectFileNonFinite, EveryKeptProjectFileFitsItsBoxes)
{
    prjtest::PinnedFacts pinned;
    const QDir data(qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data"));
    const QStringList files = data.entryList({QStringLiteral("*.qv13")}, QDir::Files);
    ASSERT_GE(files.size(), 7) << data.path().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        ProjectData p;
        prjtest::makeNewProject(p);
        msg::ScriptedResponder boxes; // the gravitational file is converted (Yes)
        EXPECT_EQ(Load_AncFile(data.filePath(name), p), -1);
        for (const msg::Message& m : boxes.messages())
            EXPECT_FALSE(m.text.contains(QStringLiteral("入力できる範囲"))) << m.text.toStdString();
    }
}

} // namespace tervan

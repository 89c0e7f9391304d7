// Every stored field of the project file that has a declared limit, walked
// from one table: a value outside its window's range is written into a
// saved file, and the reader refuses the file naming the field, its row and
// the range, with the project in memory unchanged. Fields that are not tried
// are named with the reason; a field the reader checks that the table does
// not name fails the walk.

#include "main/project/gridranges.h"
#include "main/project/loadranges.h"
#include "main/project/projectfile.h"
#include "main/quantity/jyoukenform.h"
#include "main/section/sectiondrawing.h"

#include "projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace tervan {

using namespace prj;

namespace {

using Put = std::function<void(ProjectData&)>;

struct Field {
    QString item;    // the field as the message names it, without its row
    Put put;         // writes a value outside the field's range; null: skipped
    QString message; // the message's first line (range as the window's Part gives it)
    const char* skip = nullptr;
};

QString refused(const QString& item, const QString& value, const QString& range)
{
    return QStringLiteral("データファイルの「%1」の値 %2 が、入力できる範囲（%3）を外れているため、読み込めませんでした。")
        .arg(item, value, range);
}

quantity::CDataAncTyouItem& anchorType(ProjectData& p, int16_t row)
{
    return *p.gSuuryouJyouken.AnctyouList->item(row);
}

Field anchorType(const QString& column, const QString& range, const QString& value, Put put)
{
    const QString item = QStringLiteral("数量計算の条件 アンカータイプ ") + column;
    return {item, std::move(put), refused(item + QStringLiteral("（2 行目）"), value, range)};
}

Field soil(int k, const QString& column, double v, const QString& value)
{
    return anchorType(column, QStringLiteral("0.0～999.9"), value, [k, v](ProjectData& p) {
        auto lengths = anchorType(p, 2).SakukouList();
        lengths[size_t(k - 1)] = v;
        anchorType(p, 2).setSakukouList(lengths);
    });
}

Field point(const QString& line, int kind, bool y, double v, const QString& value)
{
    const QString item = QStringLiteral("断面の座標 ") + line + (y ? QStringLiteral(" 標高 Y") : QStringLiteral(" 距離 X"));
    return {item,
            [kind, y, v](ProjectData& p) {
                auto& pt = p.Section.Lines.Zahyou(6, kind);
                (y ? pt.Y : pt.X) = v;
            },
            refused(item + QStringLiteral("（7 点目）"), value, QStringLiteral("-9999.999～9999.999"))};
}

Field range(const QString& caption, const QString& limits, const QString& value, Put put)
{
    const QString item = QStringLiteral("配置のり面指定 ") + caption;
    return {item, std::move(put), refused(item + QStringLiteral("（範囲4）"), value, limits)};
}

Field quantityBox(const QString& caption, const QString& limits, const QString& value, Put put)
{
    const QString item = QStringLiteral("数量計算の条件 ") + caption;
    return {item, std::move(put), refused(item, value, limits)};
}

Field skipped(const QString& item, const char* why)
{
    return {item, nullptr, {}, why};
}

std::vector<Field> inventory()
{
    const QString circled = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳");
    std::vector<Field> f = {
        // The anchor-type grid of 数量計算の条件: 本数 0 to 999, 反力体等厚さ
        // 0 to 9.9 m, the drilling lengths per soil class 0 to 999.9 m.
        anchorType(QStringLiteral("本数(本/式)"), QStringLiteral("0～999"), QStringLiteral("32767"),
                   [](ProjectData& p) { anchorType(p, 2).AncHonsuu = 32767; }),
        anchorType(QStringLiteral("反力体等厚さ(m)"), QStringLiteral("0.0～9.9"), QStringLiteral("-5"),
                   [](ProjectData& p) { anchorType(p, 2).HanPlateAtusa = -5; }),
        soil(1, QStringLiteral("粘性土・砂質土"), 1000, QStringLiteral("1000")),
        soil(2, QStringLiteral("レキ質土"), 1e30, QStringLiteral("1E+30")),
        soil(3, QStringLiteral("玉石混り土"), -5, QStringLiteral("-5")),
        soil(4, QStringLiteral("軟岩"), 999.95, QStringLiteral("999.95")),
        soil(5, QStringLiteral("硬岩"), -0.05, QStringLiteral("-0.05")),
        // 配置のり面指定: the most anchors 1 to 100 (empty: no limit), the
        // excluded lengths 0 to 999.999 m, the start values 0.001 to 999.999 m
        // or 0.001 to 10 times.
        range(QStringLiteral("アンカー配置制限 最大"), QStringLiteral("1～100"), QStringLiteral("-5"),
              [](ProjectData& p) { p.Section.Ranges.NoriMaxAnc[3] = -5; }),
        range(QStringLiteral("上端点から除外"), QStringLiteral("0.000～999.999"), QStringLiteral("1000"),
              [](ProjectData& p) { p.Section.Ranges.NoriJyogaiLen(0, 3) = 1000; }),
        range(QStringLiteral("下端点から除外"), QStringLiteral("0.000～999.999"), QStringLiteral("-1"),
              [](ProjectData& p) { p.Section.Ranges.NoriJyogaiLen(1, 3) = -1; }),
        range(QStringLiteral("上端側から割付（m）"), QStringLiteral("0.001～999.999"), QStringLiteral("1E+30"),
              [](ProjectData& p) { p.Section.Ranges.NoriPich(3, 1) = 1e30; }),
        range(QStringLiteral("下端側から割付（m）"), QStringLiteral("0.001～999.999"), QStringLiteral("-2"),
              [](ProjectData& p) { p.Section.Ranges.NoriPich(3, 2) = -2; }),
        range(QStringLiteral("上端側から割付（倍）"), QStringLiteral("0.001～10.000"), QStringLiteral("10.5"),
              [](ProjectData& p) { p.Section.Ranges.NoriPich(3, 3) = 10.5; }),
        range(QStringLiteral("下端側から割付（倍）"), QStringLiteral("0.001～10.000"), QStringLiteral("0.0005"),
              [](ProjectData& p) { p.Section.Ranges.NoriPich(3, 4) = 0.0005; }),
        // The boxes of 数量計算の条件.
        quantityBox(QStringLiteral("設計荷重"), QStringLiteral("0.0～99999.9"), QStringLiteral("1E+30"),
                    [](ProjectData& p) { p.gSuuryouJyouken.Td = 1e30f; }),
        quantityBox(QStringLiteral("緊張余長"), QStringLiteral("0.000～99.999"), QStringLiteral("100"),
                    [](ProjectData& p) { p.gSuuryouJyouken.yotyou = 100; }),
        quantityBox(QStringLiteral("アンカー体長"), QStringLiteral("0.000～999.999"), QStringLiteral("-5"),
                    [](ProjectData& p) { p.gSuuryouJyouken.La = -5; }),
        quantityBox(QStringLiteral("削孔径"), QStringLiteral("0～999"), QStringLiteral("1000"),
                    [](ProjectData& p) { p.gSuuryouJyouken.Fai = 1000; }),
        quantityBox(QStringLiteral("プレート辺長"), QStringLiteral("0～9999"), QStringLiteral("10000"),
                    [](ProjectData& p) { p.gSuuryouJyouken.PlateHaba = 10000; }),
        quantityBox(QStringLiteral("プレート厚さ"), QStringLiteral("0～999"), QStringLiteral("-1"),
                    [](ProjectData& p) { p.gSuuryouJyouken.PlateAtusa = -1; }),
        quantityBox(QStringLiteral("ロス率"), QStringLiteral("0.00～99.99"), QStringLiteral("100"),
                    [](ProjectData& p) { p.gSuuryouJyouken.LossRitu = 100; }),
        quantityBox(QStringLiteral("ボーリングマシン移設"), QStringLiteral("0.00～9999.00"), QStringLiteral("-3"),
                    [](ProjectData& p) { p.gSuuryouJyouken.Isetu = -3; }),
        quantityBox(QStringLiteral("足場工"), QStringLiteral("0.0～99999.9"), QStringLiteral("100000"),
                    [](ProjectData& p) { p.gSuuryouJyouken.Ashiba = 100000; }),
        quantityBox(QStringLiteral("エキステンションキット"), QStringLiteral("0～999"), QStringLiteral("1000"),
                    [](ProjectData& p) { p.gSuuryouJyouken.SSLExtention = 1000; }),
        quantityBox(QStringLiteral("芯抜き閉塞長"), QStringLiteral("0.000～99.999"), QStringLiteral("-0.5"),
                    [](ProjectData& p) { p.gSuuryouJyouken.SSLHeisoutyou = -0.5; }),
        quantityBox(QStringLiteral("アンカー体拘束具長"), QStringLiteral("0.000～99.999"), QStringLiteral("1E+300"),
                    [](ProjectData& p) { p.gSuuryouJyouken.KusabiKousokugutyou = 1e300; }),

        skipped(QStringLiteral("数量計算の条件 アンカータイプ アンカータイプ呼び名"),
                "text: the editor keeps 30 characters; a longer stored name harms no calculation"),
        skipped(QStringLiteral("数量計算の条件 アンカータイプ 備考"),
                "text: the editor keeps 60 characters; a longer stored note harms no calculation"),
        skipped(QStringLiteral("断面の座標 予備の線（線種 24）"), "stored, never shown nor used"),
        skipped(QStringLiteral("配置のり面指定 範囲 11"), "stored, never shown nor used"),
        skipped(QStringLiteral("配置のり面指定 配置可能範囲"), "worked out from the others; shown only"),
        skipped(QStringLiteral("単円すべり面 中心 X, Y, 半径 R"),
                "boxes of the single-circle dialog, whose limits are written in that dialog alone"),
        skipped(QStringLiteral("アンカー設定 テンドン一覧 τb"),
                "the tendon list's limits live in the anchor library's private table, kept per unit system"),
        skipped(QStringLiteral("反力体 断面一覧 / 最小かぶり・水平あき・丸め"),
                "limits declared only in the reaction-structure list widget, out of the reader's reach"),
        skipped(QStringLiteral("反力体 鉄筋・スターラップの範囲"),
                "limits declared only in the reaction-structure library's window"),
        skipped(QStringLiteral("反力体 性能照査の係数"),
                "limits declared only in the reaction-structure library's window"),
        skipped(QStringLiteral("反力体設定 裏込めの設定"),
                "limits declared only in the reaction-structure library's window"),
        skipped(QStringLiteral("必要抑止力 Pr, アンカー工計算, アンカー設定, 配置条件, 概算工事費設定, 反力体設定の各ボックス"),
                "boxes tried by ProjectFileNonFinite.AValueOutOfItsBoxRangeRefusesTheFileNamingTheItem"),
    };
    for (int k = 0; k <= 22; ++k) {
        const QString line = k == 0   ? QStringLiteral("地表線")
                             : k == 1 ? QStringLiteral("すべり面")
                             : k == 2 ? QStringLiteral("定着地盤")
                                      : QStringLiteral("地層線") + circled.at(k - 3);
        f.push_back(point(line, k, false, k % 2 ? 1e300 : -10000, k % 2 ? QStringLiteral("1E+300") : QStringLiteral("-10000")));
        f.push_back(point(line, k, true, k % 2 ? -1e300 : 10000, k % 2 ? QStringLiteral("-1E+300") : QStringLiteral("10000")));
    }
    return f;
}

} // namespace

TEST(ProjectFileGridRanges, EveryStoredFieldOutsideItsRangeRefusesTheFileNamingItsRow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;
    const std::vector<Field> fields = inventory();

    // Every field the reader checks is named in the table, tried or skipped.
    QSet<QString> named;
    for (const Field& f : fields)
        named.insert(f.item);
    for (const StoredGridField& g : StoredGridFields())
        EXPECT_TRUE(named.contains(g.item)) << "a checked grid field the walk does not name: " << g.item.toStdString();
    for (int b = 0; b < quantity::JyoukenBoxCount; ++b) {
        const QString item = QStringLiteral("数量計算の条件 ") + quantity::JyoukenBoxFormat(quantity::JyoukenBox(b)).caption;
        EXPECT_TRUE(named.contains(item)) << "a checked box the walk does not name: " << item.toStdString();
    }

    int tried = 0;
    int skips = 0;
    for (const Field& f : fields) {
        SCOPED_TRACE(f.item.toStdString());
        if (!f.put) {
            ++skips;
            EXPECT_TRUE(f.skip && *f.skip) << "a skipped field without its reason";
            std::cout << "skipped: " << f.item.toStdString() << " — " << (f.skip ? f.skip : "") << "\n";
            continue;
        }
        ++tried;
        ProjectData source;
        prjtest::fillFullProject(source);
        source.gUnitSI = 1;
        f.put(source);
        const QString file = dir.filePath(QStringLiteral("outside.qv13"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ProjectFileBytes(source));
        out.close();

        ProjectData p;
        prjtest::makeNewProject(p);
        const QByteArray before = ProjectFileBytes(p);
        msg::ScriptedResponder boxes;
        EXPECT_EQ(Load_AncFile(file, p), 0);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text.section(QLatin1Char('\r'), 0, 0), f.message);
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
    std::cout << "fields tried: " << tried << ", skipped with reason: " << skips << "\n";
    EXPECT_EQ(tried, 7 + 7 + 12 + 2 * 23);
}

// What a window writes for an empty cell, a limit itself and a line marked
// empty load; a value just past a limit does not.
TEST(ProjectFileGridRanges, UnsetMarkersAndLimitsLoad)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    EXPECT_FALSE(FindValueOutOfRange(p));

    auto& t = *p.gSuuryouJyouken.AnctyouList->item(1);
    t.AncHonsuu = vb::UnsetInteger;
    t.HanPlateAtusa = 9.9;
    t.setSakukouList({vb::UnsetDouble, 999.9, 0, vb::UnsetDouble, vb::UnsetDouble});
    auto& r = p.Section.Ranges;
    r.NoriMaxAnc[0] = section::SlopeRanges::NoLimit;
    r.NoriMaxAnc[1] = 100;
    r.NoriPich(0, 1) = 0;     // an emptied box
    r.NoriPich(0, 3) = 10;
    r.NoriPich(10, 1) = 1e30; // range 11: stored, never used
    r.NoriJyogaiLen(2, 0) = -50000; // the remaining length: worked out
    p.Section.Lines.Zahyou(0, 4) = {section::NoPointValue, section::NoPointValue}; // an empty line
    p.Section.Lines.Zahyou(7, 4) = {1e300, -1e300};
    p.Section.Lines.Zahyou(5, 0) = {-9999.999, 9999.999};
    p.Section.Lines.ZahyouCount[5] = 3;
    p.Section.Lines.Zahyou(3, 5).X = 1e300; // past the line's count
    EXPECT_FALSE(FindValueOutOfRange(p)) << FindValueOutOfRange(p)->item.toStdString();

    p.Section.Lines.Zahyou(5, 0).X = -10000;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("断面の座標 地表線 距離 X（6 点目）"));
    p.Section.Lines.Zahyou(5, 0).X = 0;
    t.HanPlateAtusa = 9.95;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("数量計算の条件 アンカータイプ 反力体等厚さ(m)（1 行目）"));
}

} // namespace tervan

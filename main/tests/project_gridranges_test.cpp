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

#include "reaction/section/datadanmencommon.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/datauragome.h"
#include "reaction/setting/settingsheets.h"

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

// Writes a bad value into a filled project, saves it and checks that loading refuses the file with
// the right message. inventory lists the entries: a Put that spoils the project and the first line
// of the message expected, or a reason why the field is not tried. The walk takes each entry
// through ProjectFileBytes and Load_AncFile and compares the project in memory before and after.
// The other tests cover markers and exact limits that FindValueOutOfRange must let pass, and site
// texts whose bytes are not Shift-JIS.
struct Field {
    QString item;    // the field as the message names it, without its row
    Put put;         // writes a value outside the field's range; null: skipped
    QString message; // the message's first line (range as the window's Part gives it)
    // The default lets tried entries be written with three initialisers. An entry without a put
    // needs a text here, or the walk fails.
    const char* skip = nullptr;
};

// Value and range come in as finished text, so the walk also checks how the reader prints a
// number: 1e30 has to appear as 1E+30, and 32767 without a decimal point.
QString refused(const QString& item, const QString& value, const QString& range)
{
    // The three-argument form of arg fills all places in one pass, so a percent sign inside an
    // item name is not taken for another place.
    return QStringLiteral("データファイルの「%1」の値 %2 が、入力できる範囲（%3）を外れているため、読み込めませんでした。")
        .arg(item, value, range);
}

// Returns the live row, so an assignment to the result changes the project. Rows count from 1 as
// in the messages: row 2 here is "2 行目" there.
quantity::CDataAncTyouItem& anchorType(ProjectData& p, int16_t row)
{
    return *p.gSuuryouJyouken.AnctyouList->item(row);
}

// The message is fixed to row 2, so the put handed in has to spoil row 2 as well.
Field anchorType(const QString& column, const QString& range, const QString& value, Put put)
{
    const QString item = QStringLiteral("数量計算の条件 アンカータイプ ") + column;
    // The item stays without its row, because the walk looks up the names of StoredGridFields in
    // this form; only the message carries the row.
    return {item, std::move(put), refused(item + QStringLiteral("（2 行目）"), value, range)};
}

// k counts the soil classes from 1 and the list from 0: soil(4, ..., 999.95, ...) writes index 3
// of row 2.
Field soil(int k, const QString& column, double v, const QString& value)
{
    return anchorType(column, QStringLiteral("0.0～999.9"), value, [k, v](ProjectData& p) {
        // This is a copy of the list. The project changes only when the copy is handed back
        // through setSakukouList.
        auto lengths = anchorType(p, 2).SakukouList();
        lengths[size_t(k - 1)] = v;
        anchorType(p, 2).setSakukouList(lengths);
    });
}

// Index 6 is the seventh point, hence "7 点目" in the message. y selects both the coordinate written
// and the caption, so the two cannot drift apart.
Field point(const QString& line, int kind, bool y, double v, const QString& value)
{
    const QString item = QStringLiteral("断面の座標 ") + line + (y ? QStringLiteral(" 標高 Y") : QStringLiteral(" 距離 X"));
    return {item,
            [kind, y, v](ProjectData& p) {
                // The point comes first and the line second. The fixture has to give each line at
                // least seven points, because a point past the line's count is not checked and the
                // file would load.
                auto& pt = p.Section.Lines.Zahyou(6, kind);
                (y ? pt.Y : pt.X) = v;
            },
            refused(item + QStringLiteral("（7 点目）"), value, QStringLiteral("-9999.999～9999.999"))};
}

// The message names 範囲4, so the puts of these entries write index 3 of the slope arrays.
Field range(const QString& caption, const QString& limits, const QString& value, Put put)
{
    const QString item = QStringLiteral("配置のり面指定 ") + caption;
    return {item, std::move(put), refused(item + QStringLiteral("（範囲4）"), value, limits)};
}

Field quantityBox(const QString& caption, const QString& limits, const QString& value, Put put)
{
    // The prefix has to equal the one the walk puts before the captions of JyoukenBoxFormat, or
    // the boxes would count as not named.
    const QString item = QStringLiteral("数量計算の条件 ") + caption;
    return {item, std::move(put), refused(item, value, limits)};
}

// A box or a cell of one row whose window names no row.
Field box(const QString& item, const QString& limits, const QString& value, Put put)
{
    return {item, std::move(put), refused(item, value, limits)};
}

// The caller gives the row as text because the windows count in different words: 行目 for table
// rows, 点目 for points, 層目 for strata and 番目 for list places.
Field rowField(const QString& item, const QString& row, const QString& limits, const QString& value, Put put)
{
    return {item, std::move(put), refused(item + QStringLiteral("（") + row + QStringLiteral("）"), value, limits)};
}

// A tendon of row 2 that needs a bond stress, holding v in the unit system
// of the file.
Put bondStress(lumo::typANCINF ProjectData::*record, int16_t unitSI, float v)
{
    // The record is a pointer to member, so the same steps serve gAncInf and gDodomeAncInf. The
    // lambda copies its arguments, since it runs long after this call has returned.
    return [record, unitSI, v](ProjectData& p) {
        // Overrides the unit system the walk has set, because the unit decides which element of
        // the bond stress is checked.
        p.gUnitSI = unitSI;
        lumo::typANCINF& rec = p.*record;
        // Raises the count to 2 if it is lower and leaves a higher one alone. Entries past the
        // count are not checked, so with a count of 1 the bad value in row 2 would load.
        rec.intTendonNum = std::max<int16_t>(rec.intTendonNum, 2);
        rec.usrTENDON[1].intCode = 2;
        rec.usrTENDON[1].intMeCode = 1;
        // Element 1 belongs to the SI system and element 0 to the other: bondStress(..., 1, 10)
        // writes 10 to element 1, and bondStress(..., 0, 100) writes 100 to element 0.
        rec.usrTENDON[1].sngStrsAdh[size_t(unitSI == 1 ? 1 : 0)] = v;
    };
}

// index counts within one kind of factor and is not always the row in the message: kind C with
// index 2 is shown as "5 行目", while kind b with index 3 is "3 行目".
Put factor(kovo::setting::FactorRef::Kind kind, int16_t index, float v)
{
    return [kind, index, v](ProjectData& p) { kovo::setting::StoreFactor(*p.gSeinouKeisuu->GammaKeisuu, {kind, index}, v); };
}

Field skipped(const QString& item, const char* why)
{
    // The empty put is what marks the entry as skipped. The item still counts as named, so a field
    // the reader checks can be listed here with its reason.
    return {item, nullptr, {}, why};
}

// An item may occur more than once, for example 粘性土・砂質土 with 1000 and again with 123.45, as each
// entry is one bad value. A tried entry added or removed here also changes the sum at the end of
// the walk.
std::vector<Field> inventory()
{
    // Twenty characters of one UTF-16 unit each, so at() can pick the number of a stratum by its
    // index.
    const QString circled = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳");
    // Puts use indices from 0 and messages count from 1: SuberimenKeijyou[6] is "7 点目" and
    // SetSizeList[2] is "3 番目". Some limits concern a value worked out from two stored ones. With
    // XMin and XMax both 50 each bound is within its own range, but the width is 0 and the
    // smallest allowed is 0.001, so the message names the width and not a bound.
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

        // The texts of the anchor-type grid keep 30 and 60 characters.
        rowField(QStringLiteral("数量計算の条件 アンカータイプ アンカータイプ呼び名の文字数"), QStringLiteral("2 行目"),
                 QStringLiteral("0～30"), QStringLiteral("31"),
                 [](ProjectData& p) { anchorType(p, 2).AncName = QString(31, u'ア'); }),
        rowField(QStringLiteral("数量計算の条件 アンカータイプ 備考の文字数"), QStringLiteral("2 行目"),
                 QStringLiteral("0～60"), QStringLiteral("61"),
                 [](ProjectData& p) { anchorType(p, 2).Bikou = QString(61, u'x'); }),
        // A value with more decimals than its cell keeps: the cell would
        // show it rounded.
        {QStringLiteral("数量計算の条件 アンカータイプ 粘性土・砂質土"),
         [](ProjectData& p) {
             auto lengths = anchorType(p, 2).SakukouList();
             // 123.45 lies well inside 0.0 to 999.9 and is refused for its second decimal alone.
             // The range text of the message therefore has the extra words about one decimal
             // place.
             lengths[0] = 123.45;
             anchorType(p, 2).setSakukouList(lengths);
         },
         refused(QStringLiteral("数量計算の条件 アンカータイプ 粘性土・砂質土（2 行目）"), QStringLiteral("123.45"),
                 QStringLiteral("0.0～999.9、小数点以下 1 桁まで"))},
        {QStringLiteral("数量計算の条件 アンカータイプ 反力体等厚さ(m)"),
         [](ProjectData& p) { anchorType(p, 2).HanPlateAtusa = 0.25; },
         refused(QStringLiteral("数量計算の条件 アンカータイプ 反力体等厚さ(m)（2 行目）"), QStringLiteral("0.25"),
                 QStringLiteral("0.0～9.9、小数点以下 1 桁まで"))},
        box(QStringLiteral("必要抑止力 Pr"), QStringLiteral("0.0～9999.9、小数点以下 1 桁まで"), QStringLiteral("123.45"),
            [](ProjectData& p) { p.gAncInf.sngGRest[1] = 123.45f; }),
        // The shapes of the shape dialog: 0 straight, 1 to 5 the arc types.
        rowField(QStringLiteral("断面の座標 すべり面 形状"), QStringLiteral("7 点目"), QStringLiteral("0～5"),
                 QStringLiteral("32767"), [](ProjectData& p) { p.Section.Lines.SuberimenKeijyou[6] = 32767; }),
        rowField(QStringLiteral("断面の座標 定着地盤 形状"), QStringLiteral("7 点目"), QStringLiteral("0～5"),
                 QStringLiteral("-5"), [](ProjectData& p) { p.Section.Lines.TeityakuKeijyou[6] = -5; }),
        // The soil classes of the strata grid: 0 未設定, 1 to 10.
        rowField(QStringLiteral("断面の地層 地質"), QStringLiteral("3 層目"), QStringLiteral("0～10"),
                 QStringLiteral("32767"), [](ProjectData& p) { p.Section.Lines.TisouDoshitu[2] = 32767; }),
        rowField(QStringLiteral("断面の地層 地質"), QStringLiteral("20 層目"), QStringLiteral("0～10"),
                 QStringLiteral("-5"), [](ProjectData& p) { p.Section.Lines.TisouDoshitu[19] = -5; }),
        skipped(QStringLiteral("断面の地層 地質（21 層目）"), "stored, never shown nor used"),
        skipped(QStringLiteral("断面の座標 形状（線の点数より後）"), "not shown, not used"),
        // 表示範囲の設定: bounds within ±99999.999 m, a width and a height
        // that are not 0, the two check boxes, intervals above 0.
        box(QStringLiteral("表示範囲の設定 Ｘ座標 下限"), QStringLiteral("-99999.999～99999.999"), QStringLiteral("-100000"),
            [](ProjectData& p) { p.Section.DrawRange.XMin = -100000; }),
        box(QStringLiteral("表示範囲の設定 Ｘ座標 上限"), QStringLiteral("-99999.999～99999.999"), QStringLiteral("1E+30"),
            [](ProjectData& p) { p.Section.DrawRange.XMax = 1e30; }),
        box(QStringLiteral("表示範囲の設定 Ｙ座標 下限"), QStringLiteral("-99999.999～99999.999"), QStringLiteral("1000000"),
            [](ProjectData& p) { p.Section.DrawRange.YMin = 1e6; }),
        box(QStringLiteral("表示範囲の設定 Ｙ座標 上限"), QStringLiteral("-99999.999～99999.999"), QStringLiteral("-1E+300"),
            [](ProjectData& p) { p.Section.DrawRange.YMax = -1e300; }),
        box(QStringLiteral("表示範囲の設定 Ｘ座標の幅"), QStringLiteral("0.001～199999.998"), QStringLiteral("0"),
            [](ProjectData& p) { p.Section.DrawRange.XMin = p.Section.DrawRange.XMax = 50; }),
        box(QStringLiteral("表示範囲の設定 Ｙ座標の高さ"), QStringLiteral("0.001～199999.998"), QStringLiteral("0"),
            [](ProjectData& p) { p.Section.DrawRange.YMin = p.Section.DrawRange.YMax = -20; }),
        box(QStringLiteral("表示範囲の設定 座標軸"), QStringLiteral("0～1"), QStringLiteral("2"),
            [](ProjectData& p) { p.Section.DrawRange.AxisOn = 2; }),
        box(QStringLiteral("表示範囲の設定 グリッド"), QStringLiteral("0～1"), QStringLiteral("-1"),
            [](ProjectData& p) { p.Section.DrawRange.GridOn = -1; }),
        box(QStringLiteral("表示範囲の設定 グリッドの間隔 Ｘ方向"), QStringLiteral("0.001～99999.999"), QStringLiteral("0"),
            [](ProjectData& p) { p.Section.DrawRange.GridStepX = 0; }),
        box(QStringLiteral("表示範囲の設定 グリッドの間隔 Ｙ方向"), QStringLiteral("0.001～99999.999"), QStringLiteral("-10"),
            [](ProjectData& p) { p.Section.DrawRange.GridStepY = -10; }),
        box(QStringLiteral("表示範囲の設定 目盛数値の間隔 Ｘ方向"), QStringLiteral("0.001～99999.999"), QStringLiteral("-10"),
            [](ProjectData& p) { p.Section.DrawRange.LabelStepX = -10; }),
        box(QStringLiteral("表示範囲の設定 目盛数値の間隔 Ｙ方向"), QStringLiteral("0.001～99999.999"), QStringLiteral("100000"),
            [](ProjectData& p) { p.Section.DrawRange.LabelStepY = 100000; }),
        skipped(QStringLiteral("断面の座標 予備の線（線種 24）"), "stored, never shown nor used"),
        skipped(QStringLiteral("配置のり面指定 範囲 11"), "stored, never shown nor used"),
        skipped(QStringLiteral("配置のり面指定 配置可能範囲"), "worked out from the others; shown only"),
        // 単円弧の設定: the centre and the radius, -9999 to 9999 m.
        box(QStringLiteral("単円弧の設定 中心　Ｘ"), QStringLiteral("-9999.000～9999.000"), QStringLiteral("10000"),
            [](ProjectData& p) { p.Section.TanenkoData[0] = 10000; }),
        box(QStringLiteral("単円弧の設定 中心　Ｙ"), QStringLiteral("-9999.000～9999.000"), QStringLiteral("-1E+300"),
            [](ProjectData& p) { p.Section.TanenkoData[1] = -1e300; }),
        box(QStringLiteral("単円弧の設定 半径　Ｒ"), QStringLiteral("-9999.000～9999.000"), QStringLiteral("9999.5"),
            [](ProjectData& p) { p.Section.TanenkoData[2] = 9999.5; }),
        // τb of the tendon lists: 0.01 to 9.999 N/mm2, 0.1 to 99.9 kgf/cm2,
        // the element of the file's unit system.
        rowField(QStringLiteral("アンカー設定 テンドン一覧 τb(N/mm2)"), QStringLiteral("2 行目"),
                 QStringLiteral("0.01～9.999"), QStringLiteral("10"), bondStress(&ProjectData::gAncInf, 1, 10)),
        rowField(QStringLiteral("アンカー設定 テンドン一覧 τb(kgf/cm2)"), QStringLiteral("2 行目"),
                 QStringLiteral("0.1～99.9"), QStringLiteral("100"), bondStress(&ProjectData::gAncInf, 0, 100)),
        rowField(QStringLiteral("土留めアンカー工計算条件 テンドン一覧 τb(N/mm2)"), QStringLiteral("2 行目"),
                 QStringLiteral("0.01～9.999"), QStringLiteral("-1"), bondStress(&ProjectData::gDodomeAncInf, 1, -1)),
        rowField(QStringLiteral("土留めアンカー工計算条件 テンドン一覧 τb(kgf/cm2)"), QStringLiteral("2 行目"),
                 QStringLiteral("0.1～99.9"), QStringLiteral("0.05"), bondStress(&ProjectData::gDodomeAncInf, 0, 0.05f)),
        // 反力体計算: the cover and the spacing 0 to 999 mm, the main bars 2
        // to 20, the stirrups 1 to 9 legs and spacings 1 to 999 mm.
        box(QStringLiteral("反力体計算 最小かぶり"), QStringLiteral("0～999"), QStringLiteral("1000"),
            [](ProjectData& p) { p.gDanmenCommon->MinKaburi = 1000; }),
        box(QStringLiteral("反力体計算 最小水平あき"), QStringLiteral("0～999"), QStringLiteral("-5"),
            [](ProjectData& p) { p.gDanmenCommon->SuiheiAki = -5; }),
        box(QStringLiteral("反力体計算 主鉄筋 最大本数(片側)"), QStringLiteral("2～20"), QStringLiteral("1"),
            [](ProjectData& p) { p.gTekkinRange->MaxNum = 1; }),
        box(QStringLiteral("反力体計算 スターラップ 本数"), QStringLiteral("1～9"), QStringLiteral("10"),
            [](ProjectData& p) { p.gStirrupRange->num = 10; }),
        box(QStringLiteral("反力体計算 スターラップ 配置間隔 最小"), QStringLiteral("1～999"), QStringLiteral("1000"),
            [](ProjectData& p) { p.gStirrupRange->MinLen = 1000; }),
        box(QStringLiteral("反力体計算 スターラップ 配置間隔 最大"), QStringLiteral("1～999"), QStringLiteral("-3"),
            [](ProjectData& p) { p.gStirrupRange->MaxLen = -3; }),
        box(QStringLiteral("反力体計算 スターラップ 配置間隔 丸め"), QStringLiteral("1～999"), QStringLiteral("0.5"),
            [](ProjectData& p) { p.gDanmenCommon->StirrupMarume = 0.5f; }),
        // 反力体設定: the limit-state values and the safety factors.
        box(QStringLiteral("反力体設定 設計基準強度　f'ck"), QStringLiteral("1～50"), QStringLiteral("51"),
            [](ProjectData& p) { p.gSeinouKeisuu->fck = 51; }),
        box(QStringLiteral("反力体設定 ヤング係数　Ec"), QStringLiteral("0.1～99.9"), QStringLiteral("100"),
            [](ProjectData& p) { p.gSeinouKeisuu->Ec = 100; }),
        box(QStringLiteral("反力体設定 軸方向鉄筋 fyk"), QStringLiteral("1～999"), QStringLiteral("1000"),
            [](ProjectData& p) { p.gSeinouKeisuu->fyk = 1000; }),
        box(QStringLiteral("反力体設定 軸方向鉄筋 Es"), QStringLiteral("1～999"), QStringLiteral("0.5"),
            [](ProjectData& p) { p.gSeinouKeisuu->Es = 0.5f; }),
        box(QStringLiteral("反力体設定 スターラップ fwyk"), QStringLiteral("1～999"), QStringLiteral("1E+30"),
            [](ProjectData& p) { p.gSeinouKeisuu->fwyk = 1e30f; }),
        box(QStringLiteral("反力体設定 曲げひび割れの照査 k1"), QStringLiteral("0.01～9.99"), QStringLiteral("10"),
            [](ProjectData& p) { p.gSeinouKeisuu->k1 = 10; }),
        box(QStringLiteral("反力体設定 曲げひび割れの照査 k2"), QStringLiteral("0.01～9.99"), QStringLiteral("0.005"),
            [](ProjectData& p) { p.gSeinouKeisuu->k2 = 0.005f; }),
        box(QStringLiteral("反力体設定 曲げひび割れの照査 εcsd"), QStringLiteral("1～999"), QStringLiteral("1000"),
            [](ProjectData& p) { p.gSeinouKeisuu->Ecsd = 1000; }),
        box(QStringLiteral("反力体設定 許容ひび割れ幅 k4"), QStringLiteral("0.0001～0.0099"), QStringLiteral("0.01"),
            [](ProjectData& p) { p.gSeinouKeisuu->k4 = 0.01f; }),
        box(QStringLiteral("反力体設定 スターラップの応力度の制限値　σa"), QStringLiteral("1～999"), QStringLiteral("-120"),
            [](ProjectData& p) { p.gSeinouKeisuu->Sigmaa = -120; }),
        rowField(QStringLiteral("反力体設定 安全係数 γc"), QStringLiteral("5 行目"), QStringLiteral("0.00～99.99"),
                 QStringLiteral("100"), factor(kovo::setting::FactorRef::C, 2, 100)),
        rowField(QStringLiteral("反力体設定 安全係数 γs"), QStringLiteral("1 行目"), QStringLiteral("0.00～99.99"),
                 QStringLiteral("-1"), factor(kovo::setting::FactorRef::S, 1, -1)),
        rowField(QStringLiteral("反力体設定 安全係数 γb"), QStringLiteral("3 行目"), QStringLiteral("0.00～99.99"),
                 QStringLiteral("1E+30"), factor(kovo::setting::FactorRef::b, 3, 1e30f)),
        rowField(QStringLiteral("反力体設定 安全係数 γa"), QStringLiteral("1 行目"), QStringLiteral("0.00～99.99"),
                 QStringLiteral("100"), factor(kovo::setting::FactorRef::a, 1, 100)),
        rowField(QStringLiteral("反力体設定 安全係数 γf"), QStringLiteral("5 行目"), QStringLiteral("0.00～99.99"),
                 QStringLiteral("99.995"), factor(kovo::setting::FactorRef::f, 2, 99.995f)),
        rowField(QStringLiteral("反力体設定 安全係数 γi"), QStringLiteral("1 行目"), QStringLiteral("0.00～99.99"),
                 QStringLiteral("-0.5"), factor(kovo::setting::FactorRef::i, 1, -0.5f)),
        // 反力体設定 裏込めの設定: the rate, the fixed thickness and the
        // own-price sheet.
        box(QStringLiteral("反力体設定 裏込めの設定 施工率"), QStringLiteral("0～100"), QStringLiteral("101"),
            [](ProjectData& p) { p.gUragome->Ritu = 101; }),
        box(QStringLiteral("反力体設定 裏込めの設定 固定値"), QStringLiteral("0～999"), QStringLiteral("1000"),
            [](ProjectData& p) { p.gUragome->MortarH = 1000; }),
        box(QStringLiteral("反力体設定 裏込めの設定 モルタルの平均厚さ"), QStringLiteral("0～999"), QStringLiteral("-2"),
            [](ProjectData& p) { p.gUragome->SetMortarH = -2; }),
        rowField(QStringLiteral("反力体設定 裏込めの設定 受圧板寸法 L"), QStringLiteral("3 番目"), QStringLiteral("0～9999"),
                 QStringLiteral("10000"), [](ProjectData& p) { (*p.gUragome->SetSizeList)[2] = 10000; }),
        rowField(QStringLiteral("反力体設定 裏込めの設定 単価(円/基)"), QStringLiteral("1 番目"),
                 QStringLiteral("0～99999999"), QStringLiteral("123456789"),
                 [](ProjectData& p) { (*p.gUragome->SetPriceList)[0] = 123456789; }),
        rowField(QStringLiteral("反力体設定 裏込めの設定 施工量(基/日)"), QStringLiteral("2 番目"),
                 QStringLiteral("0.00～999.99"), QStringLiteral("1000"),
                 [](ProjectData& p) { (*p.gUragome->SetDayList)[1] = 1000; }),
        skipped(QStringLiteral("必要抑止力 Pr, アンカー工計算, アンカー設定, 配置条件, 概算工事費設定, 反力体設定の各ボックス"),
                "boxes tried by ProjectFileNonFinite.AValueOutOfItsBoxRangeRefusesTheFileNamingTheItem"),
    };
    for (int k = 0; k <= 22; ++k) {
        const QString line = k == 0   ? QStringLiteral("地表線")
                             : k == 1 ? QStringLiteral("すべり面")
                             : k == 2 ? QStringLiteral("定着地盤")
                                      : QStringLiteral("地層線") + circled.at(k - 3);
        // One point per row of the grid, 501 rows; an empty line has 0.
        const QString count = QStringLiteral("断面の座標 ") + line + QStringLiteral(" 点数");
        // Odd lines get a count below 0 and even lines one above 501, so both ends are tried
        // without doubling the entries. The expected text uses the same k % 2 and has to change
        // together with the value.
        f.push_back(box(count, QStringLiteral("0～501"), k % 2 ? QStringLiteral("-5") : QStringLiteral("32767"),
                        [k](ProjectData& p) { p.Section.Lines.ZahyouCount[size_t(k)] = k % 2 ? -5 : 32767; }));
        // Even lines go just past the lower limit, -10000 against -9999.999, and odd lines use a
        // huge value that must be printed as 1E+300.
        f.push_back(point(line, k, false, k % 2 ? 1e300 : -10000, k % 2 ? QStringLiteral("1E+300") : QStringLiteral("-10000")));
        // Y has the opposite sign of X on the same line, so over all lines both limits of both
        // coordinates are tried.
        f.push_back(point(line, k, true, k % 2 ? -1e300 : 10000, k % 2 ? QStringLiteral("-1E+300") : QStringLiteral("10000")));
    }
    return f;
}

} // namespace

// First checks that the table names everything the reader checks, then spoils one project per
// entry and loads it. A failing entry does not stop the others unless an ASSERT fails, and the
// trace shows which item was at work.
TEST(ProjectFileGridRanges, EveryStoredFieldOutsideItsRangeRefusesTheFileNamingItsRow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;
    const std::vector<Field> fields = inventory();

    // Every field the reader checks is named in the table, tried or skipped.
    QSet<QString> named;
    // Skipped entries go in too. The set holds items without their rows, and repeated items fall
    // together.
    for (const Field& f : fields)
        named.insert(f.item);
    // Looks in one direction only: a field known to the reader but absent from the table. An entry
    // the reader does not check shows up further down, when its file loads without a message.
    for (const StoredGridField& g : StoredGridFields())
        EXPECT_TRUE(named.contains(g.item)) << "a checked grid field the walk does not name: " << g.item.toStdString();
    // Goes through the boxes by number up to JyoukenBoxCount, so a box added to the form fails
    // here until the table has an entry for its caption.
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
            // Asks for a text that is neither null nor empty, since either would hide why the
            // field is left out.
            EXPECT_TRUE(f.skip && *f.skip) << "a skipped field without its reason";
            std::cout << "skipped: " << f.item.toStdString() << " — " << (f.skip ? f.skip : "") << "\n";
            continue;
        }
        ++tried;
        // A fresh project for each entry keeps the bad value of one entry from causing the message
        // of the next.
        ProjectData source;
        prjtest::fillFullProject(source);
        // Set before the put runs, so that bondStress can still switch the file to the other unit
        // system.
        source.gUnitSI = 1;
        f.put(source);
        // One name serves all entries. Opening with WriteOnly cuts the old content, so nothing of
        // the previous file is left behind the new one.
        const QString file = dir.filePath(QStringLiteral("outside.qv13"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ProjectFileBytes(source));
        // Closing writes out what is still buffered; the reader opens the file by name and has to
        // find all of it.
        out.close();

        ProjectData p;
        // The target holds a new project, not the full one, so a value taken over from the file
        // before the refusal would change the bytes compared at the end.
        prjtest::makeNewProject(p);
        const QByteArray before = ProjectFileBytes(p);
        // Has to exist before the load, as it collects the message boxes raised while it is in
        // place.
        msg::ScriptedResponder boxes;
        EXPECT_EQ(Load_AncFile(file, p), 0);
        // Exactly one box is expected. ASSERT is needed because the next line reads the first
        // message.
        ASSERT_EQ(boxes.messages().size(), 1);
        // Only the text before the first carriage return is compared; what follows it in the box
        // is not checked here.
        EXPECT_EQ(boxes.messages()[0].text.section(QLatin1Char('\r'), 0, 0).toStdString(), f.message.toStdString());
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
    std::cout << "fields tried: " << tried << ", skipped with reason: " << skips << "\n";
    // The terms follow groups of the table, and 3 * 23 stands for the entries of the loop over the
    // lines; together they make 152. The sum catches an entry that was lost or turned into a
    // skipped one.
    EXPECT_EQ(tried, 7 + 7 + 12 + 2 + 3 + 4 + 7 + 10 + 6 + 6 + 3 * 23 + 3 + 2 + 2 + 12);
}

// What a window writes for an empty cell, a limit itself and a line marked
// empty load; a value just past a limit does not.
TEST(ProjectFileGridRanges, UnsetMarkersAndLimitsLoad)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    // The untouched fixture has to be within range, otherwise the refusals in the walk could come
    // from the fixture and not from the value under test.
    EXPECT_FALSE(FindValueOutOfRange(p));

    // t and r are references into p, so the assignments below change the project that is checked,
    // including the one to t near the end.
    auto& t = *p.gSuuryouJyouken.AnctyouList->item(1);
    t.AncHonsuu = vb::UnsetInteger;
    t.HanPlateAtusa = 9.9;
    // Mixes the unset marker with both limits, 0 and 999.9; none of the five lengths may be
    // reported.
    t.setSakukouList({vb::UnsetDouble, 999.9, 0, vb::UnsetDouble, vb::UnsetDouble});
    auto& r = p.Section.Ranges;
    // The marker lies outside 1 to 100 and passes as "no limit", while the next row holds the
    // upper limit itself.
    r.NoriMaxAnc[0] = section::SlopeRanges::NoLimit;
    r.NoriMaxAnc[1] = 100;
    r.NoriPich(0, 1) = 0;     // an emptied box
    r.NoriPich(0, 3) = 10;
    r.NoriPich(10, 1) = 1e30; // range 11: stored, never used
    r.NoriJyogaiLen(2, 0) = -50000; // the remaining length: worked out
    p.Section.Lines.Zahyou(0, 4) = {section::NoPointValue, section::NoPointValue}; // an empty line
    // Far outside the limits, but on the line whose first point is marked empty, so the rest of
    // that line is not looked at.
    p.Section.Lines.Zahyou(7, 4) = {1e300, -1e300};
    // Both coordinates sit exactly on their limits. The same point is pushed past the limit
    // further down.
    p.Section.Lines.Zahyou(5, 0) = {-9999.999, 9999.999};
    // With a count of 3 the points 0 to 2 belong to the line, and index 3 is the first one after
    // its end.
    p.Section.Lines.ZahyouCount[5] = 3;
    p.Section.Lines.Zahyou(3, 5).X = 1e300; // past the line's count
    // The bond stress of a tendon that needs none ("－"), or of an entry past
    // the list; a price past the sheet's five classes; a 0 the boxes store
    // as not given; the unset markers of the section objects.
    p.gUnitSI = 1;
    // Entries 0 and 1 are in the list and entry 2 is past it, which is why its 50 may stay
    // although the SI limit is 9.999.
    p.gAncInf.intTendonNum = 2;
    p.gAncInf.usrTENDON[0].intCode = 1;
    p.gAncInf.usrTENDON[0].intMeCode = 6;
    // 50 is too large for the SI element, but material 1 with method 6 needs no bond stress, so
    // neither element is checked.
    p.gAncInf.usrTENDON[0].sngStrsAdh = {500, 50};
    p.gAncInf.usrTENDON[1].intCode = 2;
    // The 500 stands in the element of the other unit system and is passed over. 9.999f is a float
    // close to the limit and must still count as within it.
    p.gAncInf.usrTENDON[1].sngStrsAdh = {500, 9.999f};
    p.gAncInf.usrTENDON[2].sngStrsAdh = {500, 50};
    *p.gUragome->SetPriceList = {99999999, 0, 3, 4, 5, 1000000000};
    // 0 is below the range of 1 to 50 but means "not given" for this box, so it may not be
    // reported.
    p.gSeinouKeisuu->fck = 0;
    p.gTekkinRange->MaxNum = vb::UnsetInteger;
    p.gDanmenCommon->MinKaburi = vb::UnsetSingle;
    p.Section.TanenkoData = {-9999, 9999, vb::UnsetDouble};
    p.gSuuryouJyouken.AnctyouList->item(1)->AncName = QString(30, u'ア');
    // The text after << is evaluated only if the expectation fails, and then there is a found
    // value to name.
    EXPECT_FALSE(FindValueOutOfRange(p)) << FindValueOutOfRange(p)->item.toStdString();

    // Takes one point past its limit to show that the check was at work all along. Index 5 is the
    // sixth point, as the item says.
    p.Section.Lines.Zahyou(5, 0).X = -10000;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("断面の座標 地表線 距離 X（6 点目）"));
    // Brings the point back into range, so the next value reported has to be the plate thickness.
    p.Section.Lines.Zahyou(5, 0).X = 0;
    // 9.95 is just over the limit of 9.9 that passed above. t is row 1 of the list, and the item
    // found here includes that row.
    t.HanPlateAtusa = 9.95;
    ASSERT_TRUE(FindValueOutOfRange(p));
    EXPECT_EQ(FindValueOutOfRange(p)->item, QStringLiteral("数量計算の条件 アンカータイプ 反力体等厚さ(m)（1 行目）"));
}

// A site text whose bytes are not Shift-JIS would open as a row of "�":
// the file is refused naming the text, the project in memory unchanged.
TEST(ProjectFileGridRanges, ATextThatIsNotShiftJisRefusesTheFileNamingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;
    // Each text is set to four plain letters that are the same bytes in Shift-JIS, so they can be
    // found in the saved file. The memo index 2 is 範囲3 in the message.
    const struct {
        const char* item;
        Put put;
    } cases[] = {
        {"地区名", [](ProjectData& p) { p.gAncInf.strDistName = QStringLiteral("ZQXJ"); }},
        {"測線名", [](ProjectData& p) { p.gAncInf.strLineName = QStringLiteral("ZQXJ"); }},
        {"配置のり面指定 メモ（範囲3）", [](ProjectData& p) { p.Section.Ranges.NoriMemo[2] = QStringLiteral("ZQXJ"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ProjectData source;
        prjtest::fillFullProject(source);
        source.gUnitSI = 1;
        c.put(source);
        // The bad bytes are put in after saving, because a QString holds characters and the damage
        // has to be in the file's own encoding.
        QByteArray bytes = ProjectFileBytes(source);
        const qsizetype at = bytes.indexOf("ZQXJ");
        ASSERT_GE(at, 0);
        // The marker may occur only once. A second occurrence would leave it open whether the text
        // named in the case was the one spoiled. The replacement is four bytes as well, so
        // everything behind it keeps its place in the file.
        ASSERT_EQ(bytes.indexOf("ZQXJ", at + 1), -1);
        // A lead byte followed by a blank, and two bytes no character uses.
        bytes.replace(at, 4, QByteArray("\x81\x20\xFF\xFF", 4));
        const QString file = dir.filePath(QStringLiteral("sjis.qv13"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        ProjectData p;
        prjtest::makeNewProject(p);
        const QByteArray before = ProjectFileBytes(p);
        msg::ScriptedResponder boxes;
        EXPECT_EQ(Load_AncFile(file, p), 0);
        ASSERT_EQ(boxes.messages().size(), 1);
        // This message names the text but gives no value or range, so it is written out here and
        // does not go through refused.
        EXPECT_EQ(boxes.messages()[0].text.section(QLatin1Char('\r'), 0, 0).toStdString(),
                  QStringLiteral("データファイルの「%1」に Shift-JIS の文字として読めないデータがあるため、読み込めませんでした。")
                      .arg(QString::fromUtf8(c.item))
                      .toStdString());
        // Compares the whole project as file bytes, so a site text or a memo taken over before the
        // refusal would be noticed.
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
}

} // namespace tervan

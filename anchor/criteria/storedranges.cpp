#include "anchor/criteria/storedranges.h"

#include "anchor/criteria/inireading.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace lumo::criteria {

namespace {

const QChar CR = QLatin1Char('\r');

// The bond stress cells take 0.1 to 99.9 kgf/cm2 (one decimal) and 0.01 to
// 9.999 N/mm2 (two decimals); an emptied cell stores 0, the "not applied" of
// the tables.
struct Span {
    float minimum;
    float maximum;
    const char* pattern;
};
constexpr Span BondGravity{0.1f, 99.9f, "0.0"};
constexpr Span BondSI{0.01f, 9.999f, "0.00"};
// The grout's allowable compressive stress: 0.1 to 9.99 N/mm2; its
// gravitational form is ten times the SI value.
constexpr Span CompressSI{0.1f, 9.99f, "0.00"};
constexpr Span CompressGravity{1.0f, 99.9f, "0.0"};
// Design safety factors 1.0 to 9.9; tensile-force factors and the RSI pipe
// bond 0.01 to 1.00. These boxes refuse an empty entry.
constexpr Span SafetyFactor{1.0f, 9.9f, "0.0"};
constexpr Span UnitFactor{0.01f, 1.0f, "0.00"};
// The factor on the cohesion c of cohesive soil, which the friction table
// of 周面摩擦抵抗 shows in one cell as "0.0c": one digit and one decimal.
constexpr Span CohesionFactor{0.1f, 9.9f, "0.0"};

std::vector<StoredNumber> build()
{
    std::vector<StoredNumber> v;
    auto add = [&](const char* file, const char* section, const char* key, int items, Span s, bool blankIsZero,
                   bool ordered = false) {
        v.push_back({file, section, key, items, s.minimum, s.maximum, s.pattern, blankIsZero, ordered});
    };
    // SK_00.ini: 地盤工学会.
    for (const char* life : {"仮設", "永久"})
        for (const char* kind : {"PC", "異形PC"})
            add("SK_00.ini", life, kind, 5, BondGravity, true);
    for (const char* life : {"仮設SI", "永久SI"})
        for (const char* kind : {"PC", "異形PC"})
            add("SK_00.ini", life, kind, 5, BondSI, true);
    // SK_01.ini: SEEE, F type.
    add("SK_01.ini", "仮設", "F", 4, BondGravity, true);
    add("SK_01.ini", "永久", "F", 4, BondGravity, true);
    add("SK_01.ini", "永久", "F-TA型", 4, BondGravity, true);
    add("SK_01.ini", "仮設SI", "F", 4, BondSI, true);
    add("SK_01.ini", "永久SI", "F", 4, BondSI, true);
    add("SK_01.ini", "永久SI", "F-TA型", 4, BondSI, true);
    // SK_02.ini: 日本建築学会.
    for (const char* key : {"長期", "短期", "仮設"}) {
        add("SK_02.ini", "長期", key, 1, BondGravity, true);
        add("SK_02.ini", "長期SI", key, 1, BondSI, true);
    }
    // SK_03.ini: SSL CE type.
    add("SK_03.ini", "永久", "CE", 5, BondGravity, true);
    add("SK_03.ini", "永久SI", "CE", 5, BondSI, true);
    add("SK_03.ini", "許容圧縮応力度", "CE", 5, CompressGravity, true);
    add("SK_03.ini", "許容圧縮応力度SI", "CE", 5, CompressSI, true);
    // SK_4.ini: SEEE anchorage bodies.
    add("SK_4.ini", "定着体", "大きい地盤", 3, BondGravity, true);
    add("SK_4.ini", "定着体", "小さい地盤", 1, BondGravity, true);
    add("SK_4.ini", "定着体SI", "大きい地盤", 3, BondSI, true);
    add("SK_4.ini", "定着体SI", "小さい地盤", 1, BondSI, true);
    // SK_05.ini: OPC.
    for (const char* key : {"24", "30", "40", "小さい地盤"}) {
        add("SK_05.ini", "許容付着応力度重力", key, 1, BondGravity, true);
        add("SK_05.ini", "許容付着応力度", key, 1, BondSI, true);
    }
    // SK_06.ini: SHS.
    add("SK_06.ini", "土砂重力", "ステンレス", 1, BondGravity, true);
    add("SK_06.ini", "土砂重力", "ポリエチレン", 1, BondGravity, true);
    add("SK_06.ini", "土砂重力", "補強ポリエチレン", 1, BondGravity, true);
    add("SK_06.ini", "岩盤重力", "ステンレス", 1, BondGravity, true);
    add("SK_06.ini", "岩盤重力", "ポリエチレン", 1, BondGravity, true);
    add("SK_06.ini", "岩盤重力", "補強ポリエチレン", 1, BondGravity, true);
    add("SK_06.ini", "土砂SI", "ステンレス", 1, BondSI, true);
    add("SK_06.ini", "土砂SI", "ポリエチレン", 1, BondSI, true);
    add("SK_06.ini", "土砂SI", "補強ポリエチレン", 1, BondSI, true);
    add("SK_06.ini", "岩盤SI", "ステンレス", 1, BondSI, true);
    add("SK_06.ini", "岩盤SI", "ポリエチレン", 1, BondSI, true);
    add("SK_06.ini", "岩盤SI", "補強ポリエチレン", 1, BondSI, true);
    // SK_07.ini (RSI) and SK_08.ini (KP): N/mm2 only.
    add("SK_07.ini", "許容付着応力度", "仮設", 1, BondSI, true);
    add("SK_07.ini", "許容付着応力度", "永久", 1, BondSI, true);
    add("SK_08.ini", "許容付着応力度", "永久", 1, BondSI, true);
    // SK_09.ini: QSA, N/mm2 only.
    for (const char* key : {"τb1", "τb2", "τb3", "τb4", "τb5"})
        add("SK_09.ini", "設計基準強度", key, 1, BondSI, true);
    for (const char* key : {"σca1", "σca2", "σca3", "σca4", "σca5"})
        add("SK_09.ini", "許容圧縮応力度", key, 1, CompressSI, true);
    // SK_1.ini: ultimate skin friction, lower and upper value of each ground.
    // The dialog edits the SI table and holds its lower values at or below
    // the upper ones; the gravitational table is kept as it is read.
    for (int u = 0; u < 2; ++u) {
        const Span s = u == 0 ? BondGravity : BondSI;
        const char* rock = u == 0 ? "岩盤" : "岩盤SI";
        const char* gravel = u == 0 ? "砂礫" : "砂礫SI";
        const char* sand = u == 0 ? "砂" : "砂SI";
        for (const char* key : {"硬岩", "軟岩", "風化岩", "土丹"})
            add("SK_1.ini", rock, key, 2, s, true, u == 1);
        for (const char* key : {"N1", "N2", "N3", "N4", "N5"}) {
            add("SK_1.ini", gravel, key, 2, s, true, u == 1);
            add("SK_1.ini", sand, key, 2, s, true, u == 1);
        }
    }
    add("SK_1.ini", "粘性土", "粘着力", 1, CohesionFactor, false);
    // SK_3.ini: design safety factors; the seismic entry holds lower, upper.
    add("SK_3.ini", "安全率", "仮設", 1, SafetyFactor, false);
    add("SK_3.ini", "安全率", "永久常時", 1, SafetyFactor, false);
    add("SK_3.ini", "安全率", "永久地震", 2, SafetyFactor, false, true);
    // SK_5.ini: tensile-force factors on Tus and Tys.
    for (const char* key : {"仮設", "永久常時", "永久地震"})
        add("SK_5.ini", "地盤工学会", key, 2, UnitFactor, false);
    for (const char* key : {"緊張力導入時", "定着完了時"})
        add("SK_5.ini", "日本建築学会", key, 2, UnitFactor, false);
    // RSI_Tta.ini: injection pipe and grout.
    for (const char* key : {"τta1", "τta2"})
        add("RSI_Tta.ini", "インジェクションパイプとグラウトの許容付着力", key, 1, UnitFactor, false);
    return v;
}

bool sameName(const char* declared, const QString& actual)
{
    return QString::fromUtf8(declared).compare(actual, Qt::CaseInsensitive) == 0;
}

struct Fault {
    QString firstLine;
    QString detail;
};

std::optional<Fault> faultOf(const StoredNumber& e, const std::vector<float>& values)
{
    for (float value : values) {
        if (withinEditorRange(e, value))
            continue;
        return Fault{QStringLiteral("設定ファイルの以下の項目に範囲外の値が設定されています。"),
                     QStringLiteral("設定値　　　：") + vb::CStr(value) + CR + QStringLiteral("入力範囲　　：")
                         + rangeText(e)};
    }
    if (e.ordered && values.size() >= 2 && values[1] < values[0])
        return Fault{QStringLiteral("設定ファイルの以下の項目の上限値が下限値より小さい値です。"),
                     QStringLiteral("下限値：") + vb::CStr(values[0]) + CR + QStringLiteral("上限値：")
                         + vb::CStr(values[1])};
    return std::nullopt;
}

} // namespace

const std::vector<StoredNumber>& storedNumbers()
{
    static const std::vector<StoredNumber> entries = build();
    return entries;
}

const StoredNumber* storedNumber(const QString& path, const QString& section, const QString& key)
{
    const QString name = QFileInfo(path).fileName();
    for (const StoredNumber& e : storedNumbers())
        if (sameName(e.file, name) && sameName(e.section, section) && sameName(e.key, key))
            return &e;
    return nullptr;
}

const StoredNumber& storedNumber(const char* file, const char* section, const char* key)
{
    const StoredNumber* e = storedNumber(QString::fromUtf8(file), QString::fromUtf8(section), QString::fromUtf8(key));
    return e ? *e : storedNumbers().front();
}

double editorMinimum(const StoredNumber& entry)
{
    return QString::number(double(entry.minimum), 'g', 7).toDouble();
}

double editorMaximum(const StoredNumber& entry)
{
    return QString::number(double(entry.maximum), 'g', 7).toDouble();
}

bool withinEditorRange(const StoredNumber& entry, float value)
{
    if (entry.blankIsZero && value == 0)
        return true;
    return value >= entry.minimum && value <= entry.maximum;
}

QString rangeText(const StoredNumber& entry)
{
    const QString pattern = QString::fromUtf8(entry.pattern);
    return vb::Format(entry.minimum, pattern) + QStringLiteral(" ～ ") + vb::CStr(entry.maximum)
           + (entry.blankIsZero ? QStringLiteral("（空欄は 0）") : QString());
}

bool acceptReadNumbers(const QString& path, const QString& section, const QString& key,
                       const std::vector<float>& values)
{
    const StoredNumber* e = storedNumber(path, section, key);
    if (!e)
        return true;
    const std::optional<Fault> f = faultOf(*e, values);
    if (!f)
        return true;
    showEntryFault(f->firstLine, path, section, key, f->detail, true);
    return false;
}

bool acceptWrittenText(const QString& path, const QString& section, const QString& key, const QString& text)
{
    const StoredNumber* e = storedNumber(path, section, key);
    if (!e)
        return true;
    std::vector<float> values;
    for (const QString& item : text.split(QLatin1Char(','))) {
        float v = 0;
        if (!toSingle(item, v)) {
            values.push_back(-1.0e30f); // not a number: outside every range
            continue;
        }
        values.push_back(v);
    }
    const std::optional<Fault> f = faultOf(*e, values);
    if (!f)
        return true;
    showEntryFault(QStringLiteral("設定ファイルの以下の項目に書き込めない値です。何も書き込みません。"), path, section,
                   key, f->detail, false);
    return false;
}

} // namespace lumo::criteria

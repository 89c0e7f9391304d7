// Bond criteria of five outside anchor methods: SK_05.ini (OPC), SK_06.ini
// (SHS), SK_07.ini (RSI), SK_08.ini (KP) and SK_09.ini (QSA), in the
// program's own AnchorData folder. Each file has its method's published values
// as built-in defaults: a missing file gives the defaults and is written with
// them. Each file is described once, as a list of its entries in reading
// order, which serves the reader, the writer and the defaults.

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/inireading.h"

#include <vector>

namespace lumo {

using namespace criteria;

namespace {

// One entry of a file: where it lies, the member it fills and its default.
struct Field {
    QString section;
    QString key;
    QString* text = nullptr;  // a text member, or
    float* number = nullptr;  // a number member
    QString defText;
    float defNumber = 0;
};

Field textField(const char* section, const char* key, QString& member, const char* def)
{
    Field f;
    f.section = QString::fromUtf8(section);
    f.key = QString::fromUtf8(key);
    f.text = &member;
    f.defText = QString::fromUtf8(def);
    return f;
}

Field numberField(const char* section, const char* key, float& member, float def)
{
    Field f;
    f.section = QString::fromUtf8(section);
    f.key = QString::fromUtf8(key);
    f.number = &member;
    f.defNumber = def;
    return f;
}

void applyDefaults(const std::vector<Field>& fields)
{
    for (const Field& f : fields) {
        if (f.text)
            *f.text = f.defText;
        else
            *f.number = f.defNumber;
    }
}

// Writes every key in order. Quietly, failures are passed over (a file
// created while the criteria load); otherwise the first key that cannot be
// written shows the file-error box and ends the write with 1.
enum class Report { Quiet, Failure };

int16_t writeFields(const QString& path, const std::vector<Field>& fields, Report report)
{
    for (const Field& f : fields) {
        const QString value = f.text ? *f.text : numberText(*f.number);
        if (report == Report::Quiet)
            writeKeyQuietly(path, f.section, f.key, value);
        else if (!writeKey(path, f.section, f.key, value))
            return 1;
    }
    return 0;
}

template <typename Rec>
int16_t writeRecord(const char* name, const Rec& rec, std::vector<Field> (*fieldsOf)(Rec&), Report report)
{
    Rec copy = rec;
    return writeFields(builtInPath(QString::fromUtf8(name)), fieldsOf(copy), report);
}

// The reader of every file with built-in defaults: a missing file is written
// whole, a missing number entry alone (DefaultsReader).
template <typename Rec, typename Writer>
int16_t readWithDefaults(const QString& name, Rec& rec, std::vector<Field> (*fieldsOf)(Rec&),
                         Writer write)
{
    const QString path = builtInPath(name);
    const std::vector<Field> fields = fieldsOf(rec);
    if (path.isEmpty() || !fileFound(path)) {
        applyDefaults(fields);
        write(rec);
        return 0;
    }
    const DefaultsReader reader(path);
    for (const Field& f : fields) {
        if (f.text) {
            *f.text = reader.text(f.section, f.key);
        } else if (!reader.number(f.section, f.key, f.defNumber, *f.number)) {
            return 1;
        }
    }
    return 0;
}

std::vector<Field> sk05Fields(typSK05& r)
{
    const char* ref = "OPCアンカー工法(圧縮型)設計・計算マニュアル H12年度 P31";
    return {
        textField("設計基準強度重力", "1", r.strGrade[0][0], "240"),
        textField("設計基準強度重力", "2", r.strGrade[0][1], "300"),
        textField("設計基準強度重力", "3", r.strGrade[0][2], "400以上"),
        textField("設計基準強度", "1", r.strGrade[1][0], "24"),
        textField("設計基準強度", "2", r.strGrade[1][1], "30"),
        textField("設計基準強度", "3", r.strGrade[1][2], "40以上"),
        numberField("許容付着応力度重力", "24", r.sngTauB[0][0], 16),
        numberField("許容付着応力度重力", "30", r.sngTauB[0][1], 18),
        numberField("許容付着応力度重力", "40", r.sngTauB[0][2], 20),
        numberField("許容付着応力度重力", "小さい地盤", r.sngTauB[0][3], 10),
        numberField("許容付着応力度", "24", r.sngTauB[1][0], 1.6f),
        numberField("許容付着応力度", "30", r.sngTauB[1][1], 1.8f),
        numberField("許容付着応力度", "40", r.sngTauB[1][2], 2),
        numberField("許容付着応力度", "小さい地盤", r.sngTauB[1][3], 1),
        textField("文献", "重力", r.strBunken[0], ref),
        textField("文献", "SI", r.strBunken[1], ref),
    };
}

std::vector<Field> sk06Fields(typSK06& r)
{
    return {
        numberField("土砂重力", "ステンレス", r.sngTauB[0][0][0], 10),
        numberField("土砂重力", "ポリエチレン", r.sngTauB[0][1][0], 4),
        numberField("土砂重力", "補強ポリエチレン", r.sngTauB[0][2][0], 10),
        numberField("岩盤重力", "ステンレス", r.sngTauB[0][0][1], 12),
        numberField("岩盤重力", "ポリエチレン", r.sngTauB[0][1][1], 7),
        numberField("岩盤重力", "補強ポリエチレン", r.sngTauB[0][2][1], 12),
        numberField("土砂SI", "ステンレス", r.sngTauB[1][0][0], 1),
        numberField("土砂SI", "ポリエチレン", r.sngTauB[1][1][0], 0.4f),
        numberField("土砂SI", "補強ポリエチレン", r.sngTauB[1][2][0], 1),
        numberField("岩盤SI", "ステンレス", r.sngTauB[1][0][1], 1.2f),
        numberField("岩盤SI", "ポリエチレン", r.sngTauB[1][1][1], 0.7f),
        numberField("岩盤SI", "補強ポリエチレン", r.sngTauB[1][2][1], 1.2f),
        textField("参考文献", "文献", r.strBunken[0], "SHS永久アンカー工法設計施工指針 第6次"),
        textField("参考文献", "日付", r.strBunken[1], "(2009年6月　SHS永久アンカー協会)"),
    };
}

std::vector<Field> sk07Fields(typSK07& r)
{
    return {
        numberField("許容付着応力度", "仮設", r.sngTauB[0], 1.5f),
        numberField("許容付着応力度", "永久", r.sngTauB[1], 1),
        textField("参考文献", "文献", r.strBunken[0], "RSIグラウンドアンカー工法 設計・施工マニュアル"),
        textField("参考文献", "日付", r.strBunken[1], "(平成23年4月　RSIアンカー協会)"),
    };
}

std::vector<Field> sk08Fields(typSK08& r)
{
    return {
        numberField("許容付着応力度", "永久", r.sngTauB, 1),
        textField("参考文献", "文献", r.strBunken[0], "KPアンカー工法　設計・施工マニュアル"),
        textField("参考文献", "日付", r.strBunken[1], "(平成24年7月 弘和産業(株))"),
    };
}

std::vector<Field> sk09Fields(typSK09& r)
{
    const char* titles[] = {"15", "18", "24", "30", "40以上"};
    const float tau[] = {0, 0, 1.6f, 0, 0};
    const float comp[] = {0, 0, 5.4f, 0, 0};
    std::vector<Field> f;
    for (int g = 0; g < 5; ++g) {
        const QByteArray key = "強度" + QByteArray::number(g + 1);
        f.push_back(textField("グラウトの設計基準強度タイトル", key.constData(), r.strGrade[1][g], titles[g]));
    }
    for (int g = 0; g < 5; ++g) {
        const QByteArray key = "τb" + QByteArray::number(g + 1);
        f.push_back(numberField("設計基準強度", key.constData(), r.sngTauB[1][g], tau[g]));
    }
    for (int g = 0; g < 5; ++g) {
        const QByteArray key = "σca" + QByteArray::number(g + 1);
        f.push_back(numberField("許容圧縮応力度", key.constData(), r.sngStrsComp[1][g], comp[g]));
    }
    f.push_back(textField("参考文献", "文献1", r.strBunken[0], "QSA型永久アンカー工法 設計施工指針"));
    f.push_back(textField("参考文献", "文献2", r.strBunken[1], "(平成27年1月 サンスイ・ナビコ(株))"));
    return f;
}

template <typename Rec>
Rec defaultsOf(std::vector<Field> (*fieldsOf)(Rec&))
{
    Rec r{};
    applyDefaults(fieldsOf(r));
    return r;
}

} // namespace

namespace basAncIni {

int16_t ReadSK05(typSK05& rec) { return readWithDefaults(QStringLiteral("SK_05.ini"), rec, &sk05Fields, &WriteSK05); }
// A missing file is created without a message: the load goes on with the
// defaults in memory whether or not the file could be written.
int16_t ReadSK06(typSK06& rec)
{
    return readWithDefaults(QStringLiteral("SK_06.ini"), rec, &sk06Fields,
                            [](const typSK06& r) { writeRecord("SK_06.ini", r, &sk06Fields, Report::Quiet); });
}
int16_t ReadSK07(typSK07& rec)
{
    return readWithDefaults(QStringLiteral("SK_07.ini"), rec, &sk07Fields,
                            [](const typSK07& r) { writeRecord("SK_07.ini", r, &sk07Fields, Report::Quiet); });
}
int16_t ReadSK08(typSK08& rec)
{
    return readWithDefaults(QStringLiteral("SK_08.ini"), rec, &sk08Fields,
                            [](const typSK08& r) { writeRecord("SK_08.ini", r, &sk08Fields, Report::Quiet); });
}
int16_t ReadSK09(typSK09& rec)
{
    return readWithDefaults(QStringLiteral("SK_09.ini"), rec, &sk09Fields,
                            [](const typSK09& r) { writeRecord("SK_09.ini", r, &sk09Fields, Report::Quiet); });
}

void WriteSK05(const typSK05& rec)
{
    // The reference of the gravitational form follows its bond stresses, the
    // SI one comes last.
    typSK05 copy = rec;
    const std::vector<Field> f = sk05Fields(copy);
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 13, 15};
    std::vector<Field> ordered;
    for (int i : order)
        ordered.push_back(f[static_cast<size_t>(i)]);
    writeFields(builtInPath(QStringLiteral("SK_05.ini")), ordered, Report::Quiet);
}

int16_t WriteSK06(const typSK06& rec)
{
    return writeRecord("SK_06.ini", rec, &sk06Fields, Report::Failure);
}

int16_t WriteSK07(const typSK07& rec)
{
    return writeRecord("SK_07.ini", rec, &sk07Fields, Report::Failure);
}

int16_t WriteSK08(const typSK08& rec)
{
    return writeRecord("SK_08.ini", rec, &sk08Fields, Report::Failure);
}

int16_t WriteSK09(const typSK09& rec)
{
    return writeRecord("SK_09.ini", rec, &sk09Fields, Report::Failure);
}

typSK05 DefaultSK05() { return defaultsOf(&sk05Fields); }
typSK06 DefaultSK06() { return defaultsOf(&sk06Fields); }
typSK07 DefaultSK07() { return defaultsOf(&sk07Fields); }
typSK08 DefaultSK08() { return defaultsOf(&sk08Fields); }
typSK09 DefaultSK09() { return defaultsOf(&sk09Fields); }

} // namespace basAncIni
} // namespace lumo

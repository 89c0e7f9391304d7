#pragma once
// A quantity take-off of three anchor types as the conditions window would
// hand it to the sheets builder, a fake tendon catalogue and a fake material
// list of the cost library, and a text form of the documents to compare.
//
// The types: "A タイプ" 10 anchors, 4.0 m clay and 2.0 m soft rock, 0.5 m
// thick; "B タイプ" 4 anchors, 8.0 m clay and 4.5 m gravel, 0.5 m; an unnamed
// type of 6 anchors, 21.0 m hard rock, 0.3 m. Four material lines per type:
// one the third type lacks (-1), one every type has, one no type has, one
// the first type has no value for (-9E10).

#include "main/quantity/suuryoubuilder.h"

#include "common/vb/vberror.h"

#include <QStringList>

#include <array>
#include <vector>

namespace tervan::quantity::testfix {

inline SuuryouGridRow threeTypesRow(const char* name, const char* count, const char* free, const char* thick,
                                    const char* drill)
{
    SuuryouGridRow r;
    r.cell(GridColName) = QString::fromUtf8(name);
    r.cell(GridColCount) = QString::fromUtf8(count);
    r.cell(GridColFree) = QString::fromUtf8(free);
    r.cell(GridColThick) = QString::fromUtf8(thick);
    r.cell(GridColDrill) = QString::fromUtf8(drill);
    return r;
}

inline SuuryouSnapshot threeTypesSnapshot()
{
    SuuryouSnapshot s;
    s.imNTd = QStringLiteral("400.0");
    s.imNYotyou = QStringLiteral("1.5");
    s.imNLa = QStringLiteral("4.5");
    s.imNSakukoukei = QStringLiteral("135");
    s.imNPlateH = QStringLiteral("250");
    s.imNPlateThick = QStringLiteral("32");
    s.imNLoss = QStringLiteral("2.2");
    s.imNIsetu = QStringLiteral("4");
    s.imNAshiba = QStringLiteral("120.5");
    s.CmbYobina = 2;
    s.CmbSakukouType = 1;
    s.CmbKumitate = 0;
    s.CmbTeityaku = 0;
    s.CmbHanryokuType = -1;
    s.CmbKouzaiText = QStringLiteral("PC鋼より線");
    s.CmbSakukouTypeText = QStringLiteral("二重管");
    s.CmbKumitateText = QStringLiteral("現場組立加工");
    s.CmbYobinaText = QStringLiteral("E5-4");
    s.LblBousyokuCaption = QStringLiteral("二重防食");
    s.ChkIsetu = true;
    s.ChkAshiba = true;
    s.CurKouzaiIndex = 2;
    s.CurKouhouIndex = 1;
    s.CurKikakuIndex = -1;
    s.CurYobinaIndex = 2;
    s.rows = {threeTypesRow("A タイプ", "10", "2.0", "0.5", "6.0"), threeTypesRow("B タイプ", "4", "8.5", "0.5", "12.5"),
              threeTypesRow("", "6", "16.8", "0.3", "21.0")};
    return s;
}

// The working conditions as the window's values make them.
inline void threeTypesFromForm(CDataSuuryouJyouken& q)
{
    q.KouzaiIndex = 2;
    q.KouhouIndex = 1;
    q.KikakuIndex = -1;
    q.YobinaIndex = 2;
    q.Td = 400.0f;
    q.yotyou = 1.5;
    q.La = 4.5;
    q.Fai = 135;
    q.PlateHaba = 250;
    q.PlateAtusa = 32;
    q.Sakukoutype = 1;
    q.KumitateType = 0;
    q.TeityakuMethodType = 0;
    q.LossRitu = 2.2f;
    q.Isetu = 4.0f;
    q.Ashiba = 120.5f;
    q.IsIsetu = true;
    q.IsAshiba = true;
    q.IsBousyoku = true;
    CDataAncTyouList& list = *q.AnctyouList;
    list.Clear();
    const struct {
        const char* name;
        int16_t count;
        double thick;
        std::array<double, 5> lengths;
        const char* bikou;
    } types[] = {
        {"A タイプ", 10, 0.5, {4.0, vb::UnsetDouble, vb::UnsetDouble, 2.0, vb::UnsetDouble}, "備考A"},
        {"B タイプ", 4, 0.5, {8.0, 4.5, vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble}, ""},
        {"", 6, 0.3, {vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble, 21.0}, ""},
    };
    for (const auto& t : types) {
        CDataAncTyouItem& item = *list.AddNew();
        item.AncName = QString::fromUtf8(t.name);
        item.AncHonsuu = t.count;
        item.HanPlateAtusa = t.thick;
        item.setSakukouList(t.lengths);
        item.Bikou = QString::fromUtf8(t.bikou);
    }
}

class FakeTendons : public SuuryouTendonLookup {
public:
    SuuryouTendonValues values{1200.0f, 4500.0f, 300.0f, 250.0f, 1.5f, 800.0f};
    std::vector<std::array<int16_t, 5>> asked;
    SuuryouTendonValues GetTendonData(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t yobina,
                                      int16_t bodyType) override
    {
        asked.push_back({kouzai, kouhou, kikaku, yobina, bodyType});
        return values;
    }
};

// Quantities per line (rows) and type (columns); -1 not used, -9E10 no value.
using MaterialTable = std::vector<std::vector<float>>;

inline MaterialTable threeTypesMaterials()
{
    return {{12.345f, 16.0f, -1.0f}, {1.0f, 1.0f, 1.0f}, {-1.0f, -9E10f, -1.0f}, {-9E10f, 2.5f, 3.0f}};
}

class FakeMaterials : public SuuryouMaterialSource {
public:
    MaterialTable table = threeTypesMaterials();
    bool fail = false;
    int calls = 0;
    qost::typCOND_CHOICE choice;
    qost::typCOND_COMM comm;
    qost::AncRows rows;
    int16_t rsi = -1;

    std::shared_ptr<clsSuuryouList> Keisan2(const qost::typCOND_CHOICE& c, qost::typCOND_COMM& m,
                                            qost::AncRows& r, int16_t rsiType) override
    {
        ++calls;
        choice = c;
        comm = m;
        rows = r;
        rsi = rsiType;
        if (fail)
            vb::raise(vb::ErrNo::Overflow);
        static const char* texts[][4] = {
            {"PC鋼より線", "φ12.7", "m", ""}, {"定着具", "E5-4", "組", ""}, {"不要材", "", "式", ""}, {"シース", "φ30", "m", "note"}};
        auto list = std::make_shared<clsSuuryouList>();
        const size_t types = table.empty() ? 0 : table[0].size();
        for (size_t t = 0; t < types; ++t) {
            auto group = list->AddNew();
            for (size_t j = 0; j < table.size(); ++j) {
                auto item = group->AddNew();
                item->Koumoku = QString::fromUtf8(texts[j % 4][0]);
                item->Kikaku = QString::fromUtf8(texts[j % 4][1]);
                item->Tani = QString::fromUtf8(texts[j % 4][2]);
                item->Bikou = QString::fromUtf8(texts[j % 4][3]);
                item->Suryou = table[j][t];
                item->SuryouString = QStringLiteral("cost library text");
            }
        }
        return list;
    }
};

// "Koumoku|Kikaku|Tani|SuryouString|Bikou" per line.
inline QStringList dumpLines(const clsSuuryouCollect& sheet)
{
    QStringList out;
    for (int16_t i = 1; i <= sheet.count(); ++i) {
        const clsSuuryouItem& l = *sheet.Item(i);
        out << QStringList{l.Koumoku, l.Kikaku, l.Tani, l.SuryouString, l.Bikou}.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace tervan::quantity::testfix

#pragma once
// Quantity documents for the tests of the result window, its clipboard text
// and its workbooks: types anchor types with lineCount lines each, the first
// eight lines those of a real take-off (drilling in two soil classes,
// tendon, grout, plate, tensioning, head, scaffolding with "－"), further
// lines numbered. The summary has summaryLines lines.

#include "main/quantity/suuryoudocs.h"

#include <QString>

#include <array>
#include <memory>

namespace suuryoufixture {

using tervan::quantity::clsSuuryouCollect;
using tervan::quantity::clsSuuryouList;
using tervan::quantity::SuuryouDocs;

struct FixtureLine {
    const char* koumoku;
    const char* kikaku;
    const char* tani;
    double perAnchor; // < 0: "－"
};

inline const std::array<FixtureLine, 8> Lines{{
    {"削孔工", "φ135mm 粘性土・砂質土", "m", 6.5},
    {"削孔工", "φ135mm 軟岩", "m", 3.0},
    {"アンカー材", "PC鋼より線 φ12.7mm×4本", "本", 1.0},
    {"グラウト注入工", "セメントミルク W/C=45%", "m3", 0.16},
    {"受圧板", "300×300×25", "枚", 1.0},
    {"緊張・定着工", "設計アンカー力 400kN", "本", 1.0},
    {"頭部処理工", "頭部キャップ", "箇所", 1.0},
    {"足場工", "単管足場", "空m3", -1},
}};

inline void addLine(clsSuuryouCollect& sheet, int j, double factor, int decimals, const QString& note = {})
{
    const auto line = sheet.AddNew();
    if (j <= int(Lines.size())) {
        const FixtureLine& l = Lines[size_t(j - 1)];
        line->Koumoku = QString::fromUtf8(l.koumoku);
        line->Kikaku = QString::fromUtf8(l.kikaku);
        line->Tani = QString::fromUtf8(l.tani);
        line->Suryou = l.perAnchor < 0 ? -9E10f : float(l.perAnchor * factor);
        line->SuryouString = l.perAnchor < 0 ? QStringLiteral("－") : QString::number(l.perAnchor * factor, 'f', decimals);
    } else {
        line->Koumoku = QStringLiteral("項目%1").arg(j);
        line->Kikaku = QStringLiteral("規格%1").arg(j);
        line->Tani = QStringLiteral("式");
        line->Suryou = float(j * factor);
        line->SuryouString = QString::number(j * factor, 'f', decimals);
    }
    line->Bikou = note;
}

// Anchors of type k (1-based) and its lengths.
inline int anchorsOf(int k) { return 10 + 4 * k; }
inline double anchorLengthOf(int k) { return 9.5 + k; }

inline SuuryouDocs makeDocs(int types = 3, int lineCount = 8, int summaryLines = 6)
{
    SuuryouDocs d;
    d.SuuryouSoukatu = std::make_shared<clsSuuryouCollect>();
    d.SuuryouSoukatu->Title = QStringLiteral("アンカー工 総括表");
    int total = 0;
    for (int k = 1; k <= types; ++k)
        total += anchorsOf(k);
    for (int j = 1; j <= summaryLines; ++j)
        addLine(*d.SuuryouSoukatu, j, total, 1);

    d.SuuryouAncTyouList = std::make_shared<clsSuuryouList>();
    d.SuuryouTendonTyouList = std::make_shared<clsSuuryouList>();
    for (int k = 1; k <= types; ++k) {
        const auto sheet = d.SuuryouAncTyouList->AddNew();
        sheet->Title = QStringLiteral("A-%1").arg(k);
        const auto all = d.SuuryouTendonTyouList->AddNew();
        all->Title = sheet->Title;
        all->Anctyou = QString::number(anchorLengthOf(k), 'f', 1) + QStringLiteral("m");
        all->Tendontyou = QString::number(anchorLengthOf(k) + 1.5, 'f', 1) + QStringLiteral("m");
        all->AncNum = QStringLiteral("%1本").arg(anchorsOf(k));
        for (int j = 1; j <= lineCount; ++j) {
            addLine(*sheet, j, 1, 3);
            addLine(*all, j, anchorsOf(k), 2);
        }
    }

    d.SuuryouSyuukei = std::make_shared<clsSuuryouCollect>();
    d.SuuryouSyuukei->Title = QStringLiteral("アンカー設置 集計表(参考)");
    for (int j = 1; j <= lineCount; ++j)
        addLine(*d.SuuryouSyuukei, j, total, 2, j == 1 ? QStringLiteral("土質別") : QString());
    return d;
}

} // namespace suuryoufixture

/*
 * Adds up the quantities of all anchor types into one tally table. MakeSyuukei takes the drilling,
 * grout and anchor totals from c.edit, while anchorsPerClass and addMaterialSums go through the
 * types themselves, and all lines reach the table through one SheetLines. MakeSprdIchiran matches
 * tally lines to the per-type sheets by line number alone, so the lines, blank ones included, must
 * be added in the same order here as in addSheet.
 */
#include "main/quantity/suuryousheets.h"

#include "main/quantity/suuryoulabels.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <array>
#include <algorithm>

namespace tervan::quantity {

namespace {

QString tdRemark(float td)
{
    return QStringLiteral("f=") + vb::FormatDigits(td, 1) + QStringLiteral("kN");
}

// Anchors per drilling-length class 1..3; a class no type falls into stays
// without a value.
std::array<float, 4> anchorsPerClass(const CDataAncTyouList& types)
{
    std::array<float, 4> n;
    n.fill(kOwnNoValue);
    for (int16_t t = 1; t <= types.count(); ++t) {
        const CDataAncTyouItem& type = vb::need(types.item(t));
        const double L = type.SakukouTyou();
        // A type without a drilling length has no class, so the three counts can add up to less
        // than all anchors.
        if (L == vb::UnsetDouble)
            continue;
        const int16_t cls = GetSakukouClass(L);
        float& slot = n[static_cast<size_t>(cls)];
        // The first type of a class replaces the marker by 0, so the marker never enters the sum:
        // two types with 5 and 3 anchors in class 2 give 8.
        if (slot == kOwnNoValue)
            slot = 0;
        slot += static_cast<float>(type.AncHonsuu);
    }
    return n;
}

// Material line j summed over the types: quantity per anchor times the
// anchors of each type that uses it. Only groups the list holds are read.
void addMaterialSums(SheetLines& lines, const CDataAncTyouList& types, const clsSuuryouList& materials)
{
    // Item(1) is dereferenced below, so an empty list has to leave here.
    if (materials.count() == 0)
        return;
    const clsSuuryouCollect& first = *materials.Item(1);
    const int16_t groups = std::min(types.count(), materials.count());
    for (int16_t j = 1; j <= first.count(); ++j) {
        // Starting from the marker keeps a line that no type uses apart from a sum of 0.
        double sum = kLineUnset;
        for (int16_t t = 1; t <= groups; ++t) {
            const clsSuuryouCollect& group = *materials.Item(t);
            if (j > group.count())
                continue;
            const float q = group.Item(j)->Suryou;
            if (!IsMaterialQuantity(q))
                continue;
            if (static_cast<float>(sum) == kLineUnset)
                sum = 0;
            // With 2.5 per anchor, types of 4 and 6 anchors give 10 + 15 = 25.
            sum += static_cast<double>(q * static_cast<float>(vb::need(types.item(t)).AncHonsuu));
        }
        // A line without a quantity in any type is left out, as usedLines arranges for the
        // per-type sheets.
        if (static_cast<float>(sum) == kLineUnset)
            continue;
        clsSuuryouItem& item = lines.copy(*first.Item(j));
        item.Suryou = vb::CSng(sum);
        item.SuryouString = vb::FormatDigits(item.Suryou, 3);
    }
}

} // namespace

void MakeSyuukei(clsSuuryouCollect& out, const SheetContext& c)
{
    out.Title = QStringLiteral("アンカー設置 集計表(参考)");
    out.IsPrintOut = c.printSoukatu;
    SheetLines lines(out);
    const CDataAncTyouList& types = vb::need(c.edit.AnctyouList);

    const double total = c.edit.TotalSakukouTyou();
    const QString totalText = total == vb::UnsetDouble ? kNoQuantity : vb::FormatDigits(total, 1);
    for (int s = 1; s <= SoilClassCount; ++s) {
        const double sum = c.edit.TotalSakukouTyouDoshitu(static_cast<int16_t>(s));
        const float q = sum == vb::UnsetDouble ? kOwnNoValue : vb::CSng(sum);
        lines.line(s == 1 ? QStringLiteral("削孔") : QString(), c.drillingKikaku(s), QStringLiteral("m"), q, 1,
                   s == 1 ? QStringLiteral("ΣL=") + totalText + QStringLiteral("m") : QString());
    }

    const std::array<float, 4> perClass = anchorsPerClass(types);
    lines.blank();
    for (int16_t cls = 1; cls <= 3; ++cls) {
        lines.line(cls == 1 ? QStringLiteral("アンカー鋼材加工・組立、挿入") : QString(), c.tendonWorkKikaku(cls),
                   QStringLiteral("本"), perClass[static_cast<size_t>(cls)], 1,
                   cls == 1 ? tdRemark(c.tdBox) : QString());
    }

    // Without any stored grout (no sheet was built) the total has no value.
    lines.blank();
    const double grout = c.edit.TotalGrout();
    lines.line(QStringLiteral("グラウト注入打設"), QString(), QStringLiteral("m3"),
               grout == vb::UnsetDouble ? kOwnNoValue : vb::CSng(vb::RoundByDigits(grout, 2)), 2,
               QStringLiteral("ロス率 K=") + vb::FormatDigits(c.edit.LossRitu, 1));

    lines.blank();
    lines.line(QStringLiteral("緊張・定着・頭部処理"), GetTdClassText(c.edit.Td), QStringLiteral("本"),
               vb::CSng(c.edit.TotalAncHonsuu()), 1, tdRemark(c.edit.Td));

    // addSheet tests the same flag, so both tables gain or lose these two lines together; the full
    // number of moves stands here, each type's share there.
    if (c.edit.IsIsetu) {
        lines.blank();
        lines.line(QStringLiteral("ボーリングマシン移設"), QString(), QStringLiteral("回"), c.edit.Isetu, 2);
    }

    lines.blank();
    lines.materialSet(c.yobina);
    addMaterialSums(lines, types, c.materials);
}

} // namespace tervan::quantity

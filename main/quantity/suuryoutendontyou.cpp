/*
 * Builds one sheet for each anchor type, with per-anchor values multiplied by the type's anchor
 * count. MakeTendonTyouList first lets usedLines scan every material group, because addSheet must
 * know whether another type needs a line before dropping it; type k is paired with material group
 * k. MakeSprdIchiran takes the line texts from the first sheet and reads the others by line
 * number, so a line that has no value for one type is kept with a marker and not skipped.
 */
#include "main/quantity/suuryousheets.h"

#include "main/quantity/checkcontrol.h"
#include "main/quantity/suuryoulabels.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <vector>

namespace tervan::quantity {

namespace {

QString tdRemark(float td)
{
    return QStringLiteral("f=") + vb::FormatDigits(td, 1) + QStringLiteral("kN");
}

// Material line j is on every sheet when at least one type uses it, so all
// sheets keep the same lines; the lines of the first group decide the
// positions. Only groups the list holds are read.
std::vector<bool> usedLines(const clsSuuryouList& materials)
{
    std::vector<bool> used;
    for (int16_t t = 1; t <= materials.count(); ++t) {
        const clsSuuryouCollect& group = *materials.Item(t);
        // The flags grow to the longest group, so addSheet can look up any line of any group
        // within bounds.
        if (used.size() < static_cast<size_t>(group.count()))
            used.resize(static_cast<size_t>(group.count()), false);
        for (int16_t j = 1; j <= group.count(); ++j) {
            if (IsMaterialQuantity(group.Item(j)->Suryou))
                used[static_cast<size_t>(j - 1)] = true;
        }
    }
    return used;
}

void addSheet(clsSuuryouCollect& sheet, const CDataAncTyouItem& type, int16_t k, const std::vector<bool>& used,
              const SheetContext& c)
{
    const int16_t n = type.AncHonsuu;
    const float count = static_cast<float>(n);
    const double L = type.SakukouTyou();

    sheet.Title = type.GetAncName();
    sheet.Anctyou = vb::FormatDigits(type.AnchorTyou(), 1) + QStringLiteral("m");
    sheet.Tendontyou = vb::Format(type.TendonTyou(c.edit.yotyou), GetLengthFormat(vb::CStr(c.edit.yotyou))) +
                       QStringLiteral("m");
    sheet.AncNum = vb::CStr(static_cast<int32_t>(n)) + QStringLiteral("本");
    SheetLines lines(sheet);

    for (int s = 1; s <= SoilClassCount; ++s) {
        const double length = type.SakukouList()[static_cast<size_t>(s - 1)];
        // 12.5 m per anchor and 4 anchors give 50 m; an unset length is tested first so that its
        // marker is not multiplied.
        const float q = length == vb::UnsetDouble ? kOwnNoValue : vb::CSng(length) * count;
        lines.line(s == 1 ? QStringLiteral("削孔") : QString(), c.drillingKikaku(s), QStringLiteral("m"), q, 1);
    }

    lines.blank();
    // Class 0 matches none of the three lines below, so a type without a drilling length shows no
    // value on each of them.
    const int16_t own = L == vb::UnsetDouble ? int16_t(0) : GetSakukouClass(L);
    for (int16_t cls = 1; cls <= 3; ++cls) {
        lines.line(cls == 1 ? QStringLiteral("アンカー鋼材加工・組立、挿入") : QString(), c.tendonWorkKikaku(cls),
                   QStringLiteral("本"), cls == own ? count : kOwnNoValue, 1,
                   cls == 1 ? tdRemark(c.tdBox) : QString());
    }

    lines.blank();
    // Rounding comes after the multiplication: 0.126 m3 for 10 anchors gives 1.26, while rounding
    // first would give 1.3.
    const float grout =
        type.Grout == vb::UnsetDouble ? kOwnNoValue : vb::CSng(vb::RoundByDigits(type.Grout * n, 2));
    lines.line(QStringLiteral("グラウト注入打設"), QString(), QStringLiteral("m3"), grout, 2,
               QStringLiteral("ロス率 K=") + vb::FormatDigits(c.edit.LossRitu, 1));

    lines.blank();
    lines.line(QStringLiteral("緊張・定着・頭部処理"), GetTdClassText(c.edit.Td), QStringLiteral("本"), count, 1,
               tdRemark(c.edit.Td));

    if (c.edit.IsIsetu) {
        lines.blank();
        lines.line(QStringLiteral("ボーリングマシン移設"), QString(), QStringLiteral("回"),
                   MoveShare(c.edit.Isetu, c.edit.TotalAncHonsuu(), n), 2);
    }

    lines.blank();
    lines.materialSet(c.yobina);

    // A type beyond the material list has its own lines only.
    if (k > c.materials.count())
        return;
    const clsSuuryouCollect& group = *c.materials.Item(k);
    for (int16_t j = 1; j <= group.count(); ++j) {
        if (!used[static_cast<size_t>(j - 1)])
            continue;
        clsSuuryouItem& item = lines.copy(*group.Item(j));
        if (IsMaterialQuantity(item.Suryou)) {
            // The count belongs on the sheet's line; the group's own quantity must stay per
            // anchor, because addMaterialSums multiplies it by the count itself.
            item.Suryou = item.Suryou * count;
            item.SuryouString = vb::FormatDigits(item.Suryou, 3);
        } else {
            item.SuryouString = kNoQuantity;
        }
    }
}

} // namespace

// One sheet per anchor type of the conditions, quantities of all its anchors.
void MakeTendonTyouList(clsSuuryouList& out, const SheetContext& c)
{
    const CDataAncTyouList& types = vb::need(c.edit.AnctyouList);
    const std::vector<bool> used = usedLines(c.materials);
    for (int16_t k = 1; k <= types.count(); ++k)
        addSheet(*out.AddNew(), vb::need(types.item(k)), k, used, c);
}

} // namespace tervan::quantity

#include "main/quantity/suuryousheets.h"

#include "common/vb/vberror.h"

namespace tervan::quantity {

// The summary: one line per anchor type with its count, then the scaffolding.
// The types are those the cost library answered for, so an empty material
// list leaves only the scaffolding.
void MakeSoukatu(clsSuuryouCollect& out, const SheetContext& c)
{
    out.IsPrintOut = c.printSoukatu;
    out.Title = QStringLiteral("アンカー工 総括表");
    SheetLines lines(out);
    const CDataAncTyouList& types = vb::need(c.edit.AnctyouList);
    for (int16_t k = 1; k <= c.materials.count(); ++k) {
        const CDataAncTyouItem& type = vb::need(types.item(k));
        lines.line(k == 1 ? QStringLiteral("アンカー設置") : QString(), type.GetAncName(), QStringLiteral("本"),
                   static_cast<float>(type.AncHonsuu), 1, type.Bikou);
    }
    if (c.edit.IsAshiba) {
        lines.blank();
        lines.line(QStringLiteral("足場工"), QString(), QStringLiteral("空m3"), c.edit.Ashiba, 1);
    }
}

} // namespace tervan::quantity

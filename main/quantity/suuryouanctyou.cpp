/*
 * Builds the sheets that list work and materials for one anchor of each type. MakeAncTyouList
 * pairs type k with material group k and addSheet writes the fixed work lines first, then the
 * materials. The grout volume is worked out on the way and stored in the type, so building the
 * sheets also changes the working conditions.
 */
#include "main/quantity/suuryousheets.h"

#include "main/quantity/suuryoulabels.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace tervan::quantity {

namespace {

// Grout of one anchor: the hole volume with the loss, kept as "0.00" shows it.
double groutVolume(double faiMm, double drillLength, float loss)
{
    // The diameter comes in mm and the length in m. For 135 mm, 20 m and a loss of 0.5 the volume
    // is 0.4294, kept as 0.43.
    const double d = faiMm / 1000.0;
    const double v = d * d * 3.14159265358979 / 4.0 * drillLength * (1.0 + static_cast<double>(loss));
    return vb::RoundByDigits(v, 2);
}

QString tdRemark(float td)
{
    return QStringLiteral("f=") + vb::FormatDigits(td, 1) + QStringLiteral("kN");
}

void addSheet(clsSuuryouCollect& sheet, CDataAncTyouItem& type, const clsSuuryouCollect& materials,
              const SheetContext& c)
{
    // The total drilling length serves the sum remark, the choice of the tendon work class and the
    // grout volume.
    const double L = type.SakukouTyou();
    sheet.IsPrintOut = c.printSoukatu;
    sheet.Title = type.GetAncName();
    sheet.Anctyou = vb::FormatDigits(type.AnchorTyou(), 1) + QStringLiteral("m");
    SheetLines lines(sheet);

    for (int s = 1; s <= SoilClassCount; ++s) {
        const double length = type.SakukouList()[static_cast<size_t>(s - 1)];
        // A class without a length still gets its line, with the no-value mark as quantity, so the
        // number of drilling lines is the same on every sheet.
        const float q = length == vb::UnsetDouble ? kOwnNoValue : vb::CSng(length);
        lines.line(s == 1 ? QStringLiteral("削孔") : QString(), c.drillingKikaku(s), QStringLiteral("m"), q, 1,
                   s == 1 ? QStringLiteral("ΣL=") + vb::FormatDigits(L, 1) + QStringLiteral("m") : QString());
    }

    lines.blank();
    lines.line(QStringLiteral("アンカー鋼材加工・組立、挿入"), c.tendonWorkKikaku(GetSakukouClass(L)),
               QStringLiteral("本"), 1.0f, 1, tdRemark(c.edit.Td));

    lines.blank();
    // Stored before the line is written, so the sheet shows the same rounded value that the type
    // keeps.
    type.Grout = groutVolume(c.edit.Fai, L, c.edit.LossRitu);
    lines.line(QStringLiteral("グラウト注入打設"), QStringLiteral("V＝π×φ^2/4×ΣL×(1＋K)"), QStringLiteral("m3"),
               vb::CSng(type.Grout), 2, QStringLiteral("ロス率 K=") + vb::FormatDigits(c.edit.LossRitu, 1));

    lines.blank();
    lines.line(QStringLiteral("緊張・定着・頭部処理"), GetTdClassText(c.edit.Td), QStringLiteral("本"), 1.0f, 1,
               tdRemark(c.edit.Td));

    if (c.edit.IsIsetu) {
        lines.blank();
        lines.line(QStringLiteral("ボーリングマシン移設"), QString(), QStringLiteral("回"),
                   MoveShare(c.edit.Isetu, c.edit.TotalAncHonsuu(), 1.0), 2);
    }

    lines.blank();
    lines.materialSet(c.yobina);

    // Only the materials this type uses, with their quantity per anchor.
    for (int16_t j = 1; j <= materials.count(); ++j) {
        const clsSuuryouItem& m = *materials.Item(j);
        if (!IsMaterialQuantity(m.Suryou))
            continue;
        // The text with three decimals is set on the item that copy returns; the source item m is
        // const.
        clsSuuryouItem& item = lines.copy(m);
        item.SuryouString = vb::FormatDigits(item.Suryou, 3);
    }
}

} // namespace

// One sheet per type the cost library answered for (type k and material
// group k); each stores its grout volume in the working conditions.
void MakeAncTyouList(clsSuuryouList& out, const SheetContext& c)
{
    const CDataAncTyouList& types = vb::need(c.edit.AnctyouList);
    // The count of material groups decides the number of sheets, so an empty material list gives
    // none.
    for (int16_t k = 1; k <= c.materials.count(); ++k)
        addSheet(*out.AddNew(), vb::need(types.item(k)), *c.materials.Item(k), c);
}

} // namespace tervan::quantity

/*
 * Supplies the shared parts of the quantity documents: a context with the window's texts, and a
 * writer that appends lines to one sheet. The context composes specification texts from those
 * captions and the class labels, and the writer stores each quantity together with its printed
 * form.
 */
#include "main/quantity/suuryousheets.h"

#include "main/quantity/checkcontrol.h"
#include "main/quantity/suuryoulabels.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vbnum.h"

namespace tervan::quantity {

namespace {
const QString kSep = QStringLiteral(" , ");
}

// Keeps references to the conditions and the materials, so both must outlive the context. The
// texts are copied: a later change of Fai does not reach fai, and the load class follows the
// window's box rather than Td.
SheetContext::SheetContext(const SuuryouSnapshot& s, CDataSuuryouJyouken& e, const clsSuuryouList& m, bool print)
    : edit(e),
      materials(m),
      printSoukatu(print),
      sakukouType(s.CmbSakukouTypeText),
      kouzai(s.CmbKouzaiText),
      kumitate(s.CmbKumitateText),
      yobina(s.CmbYobinaText),
      bousyoku(s.LblBousyokuCaption),
      tdBox(CheckControl::TextToSingle(s.imNTd)),
      fai(vb::CStr(e.Fai))
{
}

QString SheetContext::tendonWorkKikaku(int16_t sakukouClass) const
{
    QString text = kouzai + kSep + GetTdClassText(tdBox) + kSep;
    if (edit.IsBousyoku)
        text += bousyoku + kSep;
    return text + kumitate + kSep + GetSakukouClassText(sakukouClass);
}

QString SheetContext::drillingKikaku(int soilClass) const
{
    return sakukouType + QStringLiteral(" , φ") + fai + kSep + GetDoshituClassName(static_cast<int16_t>(soilClass - 1));
}

QString QuantityText(float value, int places)
{
    if (value == kOwnNoValue)
        return kNoQuantity;
    return vb::FormatDigits(value, places);
}

// Spreads the moves in proportion to the anchors: 2 moves over 10 anchors give a group of 4 a
// share of 0.8. The arithmetic stays in Double and is narrowed once at the end.
float MoveShare(float moves, double totalAnchors, double count)
{
    // No anchor at all leaves nothing to share the moves over.
    if (totalAnchors == 0 || moves == kOwnNoValue)
        return kOwnNoValue;
    return vb::CSng(static_cast<double>(moves) / totalAnchors * count);
}

clsSuuryouItem& SheetLines::add()
{
    return *sheet_.AddNew();
}

clsSuuryouItem& SheetLines::line(const QString& koumoku, const QString& kikaku, const QString& tani, float quantity,
                                 int places, const QString& bikou)
{
    clsSuuryouItem& item = add();
    item.Koumoku = koumoku;
    item.Kikaku = kikaku;
    item.Tani = tani;
    item.Suryou = quantity;
    // Formats the stored Single, so the printed text and the number in the item cannot differ in
    // source.
    item.SuryouString = QuantityText(item.Suryou, places);
    item.Bikou = bikou;
    return item;
}

void SheetLines::materialSet(const QString& yobina)
{
    clsSuuryouItem& item = add();
    item.Koumoku = QStringLiteral("アンカー材一式");
    item.Kikaku = QStringLiteral("(") + yobina + QStringLiteral(")");
    item.Tani = QStringLiteral("式");
    // Only the text is set; Suryou keeps the value the new item came with.
    item.SuryouString = kNoQuantity;
}

clsSuuryouItem& SheetLines::copy(const clsSuuryouItem& from)
{
    clsSuuryouItem& item = add();
    item.Copy(from);
    return item;
}

} // namespace tervan::quantity

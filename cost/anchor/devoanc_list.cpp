/*
 * Builds the quantity list of the anchors, with one group for each row and one item for each part.
 * The outer method makes a row current in the shared base_ and usrCurAnc, prepares it and looks up
 * its material indexes; the inner method then reads that state to fill the group. Quantities come
 * from a whole-anchor table or from a rule asked part by part, so the row must be prepared before
 * a quantity is asked.
 */
#include "cost/anchor/devoanc.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

namespace qost {

void clsDevoAnc::MakeListAncSuuryou(AncRows& anc, clsSuuryouList& list)
{
    if (base_.Devo() != 0)
        return;
    // Row 0 is not read, so the last usable row is anc.size() - 1 even when intStepNum is larger.
    for (int r = 1; r <= intStepNum && static_cast<std::size_t>(r) < anc.size(); ++r) {
        base_.curstep(static_cast<uint8_t>(r > 255 ? 255 : r));
        usrCurAnc = anc[static_cast<std::size_t>(r)];
        base_.DevoKind = 0;
        SetAncNumR();
        PrepareRow();
        base_.PriceInfoIndexMt(usrCurAnc.intNo);
        base_.PriceInfoIndexStdd(usrCurAnc.intNo, usrCurAnc.intStdd1, usrCurAnc.intStdd2);
        auto group = std::make_shared<clsSuuryouCollect>();
        MakeCollectAncSuuryou(*group);
        list.Add(group);
    }
    list.Fai = intDigFaiSize;
    list.SakukouType = bytDigType;
}

void clsDevoAnc::MakeCollectAncSuuryou(clsSuuryouCollect& group)
{
    const int n = base_.AncPartsNum;
    if (n == 0)
        return;
    const int first = basF_PRICE::FindPartsIndex(usrCurAnc.intNo, 1);
    const auto& parts = state().priceInfo.Parts;
    auto addLine = [&](int i, const QString& kikaku, const QString& bikou, float q) {
        auto item = group.AddNew();
        // The index found is that of part 1, so part i, counted from 0, sits at first + i; 0
        // leaves name and unit blank.
        const int row = first + i;
        if (first != 0 && row < static_cast<int>(parts.size())) {
            item->Koumoku = parts[static_cast<std::size_t>(row)].PartsPrintName;
            item->Tani = parts[static_cast<std::size_t>(row)].Unit;
        }
        item->Kikaku = kikaku;
        item->Bikou = bikou;
        item->Suryou = q;
    };
    PartArrays whole;
    if (SetAncPartsSuryouA5(whole)) {
        for (std::size_t i = 0; i < whole.quantity.size(); ++i)
            addLine(static_cast<int>(i), whole.kikaku[i], whole.bikou[i], whole.quantity[i]);
        return;
    }
    for (int i = 0; i < n; ++i) {
        QString kikaku;
        QString bikou;
        float q = kSglUnset;
        const uint8_t part = static_cast<uint8_t>(i);
        switch (usrCurAnc.intNo) {
        case 18: GetAFRPPartsSuuryou(part, kikaku, bikou, q); break;
        case 17: GetNMPartsSuuryou(part, kikaku, bikou, q); break;
        case 77: q = GetAncPartSuryouRSIFU(part, kikaku); break;
        case 78: q = GetAncPartSuryouRSIKS(part, kikaku); break;
        default: GetAncPartsSuuryou(part, kikaku, bikou, q); break;
        }
        addLine(i, kikaku, bikou, basMath::RoundAtUnit(q, 0.001f));
    }
}

} // namespace qost

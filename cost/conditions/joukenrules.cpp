/*
 * Decides from the record values which texts and which list the conditions form shows, which heads
 * an anchor is priced with and which message stops the confirmation. DeviceText and DeriveHeads
 * read the same two codes, CmbType and the anchoring type, so a change to what a code means has to
 * be made in both. Anchor arrays carry one slot more than they have anchors, and AnchorCount is
 * the one place that takes it off.
 */
#include "cost/conditions/joukenrules.h"

#include "cost/records/costmarkers.h"

namespace qost::jouken {

QString AssemblyText(int16_t kakou, uint8_t assembleType)
{
    switch (kakou) {
    case 0: return assembleType == 1 ? QStringLiteral("工場") : QStringLiteral("現場");
    case 1: return QStringLiteral("現場のみ");
    case 2: return QStringLiteral("工場のみ");
    default: return QString();
    }
}

std::optional<QString> DeviceText(int16_t cmbType, int16_t teityakuMethod)
{
    switch (cmbType) {
    case 0: return QStringLiteral("くさび");
    case 1: return QStringLiteral("ナット");
    // CmbType 2 is the only code whose text depends on the anchoring type.
    case 2: return teityakuMethod == 1 ? QStringLiteral("くさびナット") : QStringLiteral("くさび");
    case 3: return QStringLiteral("くさびナット");
    default: return std::nullopt;
    }
}

// The heads are stored in the anchor, so they must be derived again whenever the anchoring type or
// the maintenance heads change. An anchor of CmbType 2 takes the chosen heads under type 1 and
// falls through to the wedge (0) under type 0.
void DeriveHeads(typCOND_ANCLIST& anchor, int16_t teityakuMethod, const typCOND_CHOICE& maintenance)
{
    if (anchor.CmbType == 3 || (anchor.CmbType == 2 && teityakuMethod == 1)) {
        anchor.LiftoffIndex = maintenance.LiftoffHead;
        anchor.FixingIndex = maintenance.FixHead;
    } else if (anchor.CmbType == 1) {
        anchor.LiftoffIndex = 1;
        anchor.FixingIndex = 1;
    } else {
        anchor.LiftoffIndex = 0;
        anchor.FixingIndex = 0;
    }
}

int AnchorCount(const std::vector<typCOND_ANCLIST>& list)
{
    // An array of size 4 carries 3 anchors. The empty array needs its own case, as it would
    // otherwise count as -1.
    return list.empty() ? 0 : int(list.size()) - 1;
}

void DeriveHeads(std::vector<typCOND_ANCLIST>& list, int16_t teityakuMethod, const typCOND_CHOICE& maintenance)
{
    for (int i = 0; i < AnchorCount(list); ++i)
        DeriveHeads(list[std::size_t(i)], teityakuMethod, maintenance);
}

AncListKind FirstListShown(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& retaining)
{
    // With anchors in both lists, or in neither, the slope list is shown.
    return AnchorCount(slope) == 0 && AnchorCount(retaining) > 0 ? RetainingList : SlopeList;
}

// A new maintenance field needs a line here too: ijikanri::SetDefaults restores the defaults
// through this copy and would leave the field as it was.
void CopyMaintenance(const typCOND_CHOICE& from, typCOND_CHOICE& to)
{
    to.LiftoffCalcType = from.LiftoffCalcType;
    to.FixCalcType = from.FixCalcType;
    to.LiftoffHonsu = from.LiftoffHonsu;
    to.FixHonsu = from.FixHonsu;
    to.SekouEntyou = from.SekouEntyou;
    to.LiftoffCount = from.LiftoffCount;
    to.FixCount = from.FixCount;
    to.LiftoffRitu = from.LiftoffRitu;
    to.FixRitu = from.FixRitu;
    to.LiftoffHead = from.LiftoffHead;
    to.FixHead = from.FixHead;
    to.IsLiftoffZairyou = from.IsLiftoffZairyou;
    to.LiftoffZairyoumei = from.LiftoffZairyoumei;
    to.LiftoffZairyouTanka = from.LiftoffZairyouTanka;
    to.Liftoffkusabi = from.Liftoffkusabi;
    to.Liftoffnut = from.Liftoffnut;
    to.Liftoffkusabinut = from.Liftoffkusabinut;
}

QString CheckMaintenance(const typCOND_CHOICE& c)
{
    if (c.IsLiftoffZairyou) {
        if (c.LiftoffZairyoumei.isEmpty())
            return QStringLiteral("リフトオフ試験工の材料名称が未入力です。");
        // Only the marker is refused; a unit price of 0 passes.
        if (c.LiftoffZairyouTanka == kLngUnset)
            return QStringLiteral("リフトオフ試験工の単価が未入力です。");
        if (!c.Liftoffkusabi && !c.Liftoffnut && !c.Liftoffkusabinut)
            return QStringLiteral("リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。");
    }
    // Only the entry that the chosen method uses is demanded: the count for a method other than 0,
    // the ratio for method 0. The other one may stay empty.
    if (c.LiftoffCalcType != 0 && c.LiftoffHonsu == kCountUnset)
        return QStringLiteral("リフトオフ試験工の実施本数が未入力です。");
    if (c.LiftoffCalcType == 0 && c.LiftoffRitu == kDblUnset)
        return QStringLiteral("リフトオフ試験工の実施率が未入力です。");
    // An empty count of executions would be priced as -32768 tests: refused
    // as the other empty settings of the work are.
    if (c.LiftoffCount == kCountUnset)
        return QStringLiteral("リフトオフ試験工の実施回数が未入力です。");
    if (c.FixCalcType != 0 && c.FixHonsu == kCountUnset)
        return QStringLiteral("再緊張定着工の実施本数が未入力です。");
    if (c.FixCalcType == 0 && c.FixRitu == kDblUnset)
        return QStringLiteral("再緊張定着工の実施率が未入力です。");
    if (c.FixCount == kCountUnset)
        return QStringLiteral("再緊張定着工の実施回数が未入力です。");
    if ((c.LiftoffCalcType == 1 || c.FixCalcType == 1) && c.SekouEntyou == INT32_MIN)
        return QStringLiteral("施工延長が未入力です。");
    if (c.LiftoffHead == kIntUnset || c.FixHead == kIntUnset)
        return QStringLiteral("くさびナットの歩掛が未選択です。");
    return QString();
}

QString CheckConditions(const typCOND_CHOICE& c)
{
    if (c.IsIjikanri) {
        const QString m = CheckMaintenance(c);
        // The relocation check below uses the same sentence for its own missing length, so the
        // added hint is what tells the user which of the two is meant.
        if (!m.isEmpty())
            return m + QStringLiteral("\r[維持管理コストの設定]で確認してください。");
    }
    if (c.IsIsetu && c.IsetuEntyou == kDblUnset)
        return QStringLiteral("施工延長が未入力です。");
    if (c.IsAshiba && c.AshibaHaba == kDblUnset)
        return QStringLiteral("足場の幅が未入力です。");
    if (c.IsAshiba && c.AshibaHikou == kDblUnset)
        return QStringLiteral("アンカーとの比高が未入力です。");
    return QString();
}

} // namespace qost::jouken

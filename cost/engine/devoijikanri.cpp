/*
 * Prices anchor maintenance stage by stage: a lift-off test, a re-tensioning work item and an
 * overall miscellaneous expense. SetCond() copies and normalizes the conditions; Devo() loads the
 * cost files through base_ and, for each stage, goes from priceWorkItem() to breakdown() to
 * crew(). Each of these appends its lines through base_ and separately computes the money it
 * passes up, so the money is right with or without lines. After the last stage rollUp() reads the
 * stage lines back and appends the totals over all stages. Unset markers travel upwards, so one
 * missing price leaves its stage and the whole total unset.
 */
#include "cost/engine/devoijikanri.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/engine/miscexpense.h"
#include "cost/files/pricefile.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace qost {

namespace {

const QString& totalName()
{
    static const QString name = QStringLiteral("      合　計");
    return name;
}

// Sum of the amounts; -9999999 as soon as one is, and when the sum leaves the
// range of a Long.
int32_t sumAmounts(const std::array<int32_t, 31>& a)
{
    // Thirty-one 32-bit values cannot overflow 64 bits, so one range check after the loop is
    // enough.
    int64_t s = 0;
    for (int32_t v : a) {
        if (v == kLngUnset)
            return kLngUnset;
        s += v;
    }
    if (s > INT32_MAX || s < INT32_MIN)
        return kLngUnset;
    return static_cast<int32_t>(s);
}

using miscexpense::toLong;

// A Single from a quantity formed in double precision; -9E10 beyond its range.
float toSingle(double v)
{
    // Converting a double outside the range of a float is undefined in C++, so such values and NaN
    // are caught before the cast.
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38)
        return kSglUnset;
    return static_cast<float>(v);
}

// The numbers of a work item's remark. A setting left empty holds a marker,
// which is no number of the work: it stands as an empty place in the remark
// rather than as "-32768" on the cost tables.
QString countText(int16_t v)
{
    return v == kCountUnset ? QString() : QString::number(v);
}

QString rituText(double v)
{
    return v == kDblUnset ? QString() : vb::CStr(v);
}

QString lengthText(int32_t v)
{
    return v == INT32_MIN ? QString() : QString::number(v);
}

QString loadClassText(int16_t c)
{
    switch (c) {
    case 1: return QStringLiteral("400kN未満");
    case 2: return QStringLiteral("1300kN未満");
    case 3: return QStringLiteral("2000kN未満");
    case 4: return QStringLiteral("2000kN以上");
    default: return QString();
    }
}

const typBUGA_WORK04& workBlock(uint8_t item)
{
    // The reference points into the library state, so it follows whatever labour-rate record is
    // loaded there. Any item but 1 gives the fixing block.
    const typBUGA_IJI& iji = state().bugaData.BugaIji;
    return item == 1 ? iji.usrLiftoff : iji.usrFixing;
}

} // namespace

void clsDevoIjikanri::SetCondAnc(AncRows& anc, int16_t stepNum, int16_t dan)
{
    // Nothing is taken over for a count of 0 or less, whatever the size of anc; on a new object
    // Devo() then has no stages to price.
    if (stepNum < 1)
        return;
    // Rows are 1-based, so 3 stages need at least 4 elements.
    if (static_cast<std::size_t>(stepNum) >= anc.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    stageCount_ = stepNum;
    stagesForRatio_ = dan;
    rows_.assign(static_cast<std::size_t>(stepNum) + 1, typCOND_ANC{});
    for (int i = 1; i <= stepNum; ++i) {
        // The caller's row is normalized in place before it is copied, so the caller sees the
        // adjusted values too.
        devoanc::NormalizeCondAnc(anc[static_cast<std::size_t>(i)]);
        rows_[static_cast<std::size_t>(i)] = anc[static_cast<std::size_t>(i)];
    }
}

void clsDevoIjikanri::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem)
{
    // The second count is used only by the number-based quantity in priceWorkItem(): the structure
    // rows for unit 0, otherwise the anchor stages.
    SetCondAnc(anc, comm.intStepNumAnc, comm.bytUnit == 0 ? comm.intStepNumFrame : comm.intStepNumAnc);
    base_.SetCondChoice(choice);
    base_.SetCondComm(comm);
    base_.WithItem = withItem;

    iji_.Td = comm.Td;
    iji_.LiftoffTeityakuType = comm.LiftoffTeityakuType;
    iji_.FixingTeityakuType = comm.FixingTeityakuType;
    iji_.LiftoffCalcType = choice.LiftoffCalcType;
    iji_.FixCalcType = choice.FixCalcType;
    iji_.LiftoffHonsu = choice.LiftoffHonsu;
    iji_.FixHonsu = choice.FixHonsu;
    iji_.SekouEntyou = choice.SekouEntyou;
    iji_.LiftoffCount = choice.LiftoffCount;
    iji_.FixCount = choice.FixCount;
    iji_.LiftoffRitu = choice.LiftoffRitu;
    iji_.FixRitu = choice.FixRitu;
    iji_.IsLiftoffZairyou = choice.IsLiftoffZairyou;
    iji_.LiftoffZairyoumei = choice.LiftoffZairyoumei;
    iji_.LiftoffZairyouTanka = choice.LiftoffZairyouTanka;
    iji_.Liftoffkusabi = choice.Liftoffkusabi;
    iji_.Liftoffnut = choice.Liftoffnut;
    iji_.Liftoffkusabinut = choice.Liftoffkusabinut;
    iji_.AnchorHead = comm.AnchorHead;
}

uint8_t clsDevoIjikanri::DevoAssembleType()
{
    const uint8_t v = base_.DevoAssembleType();
    // Not a plain getter: each call also publishes the type for the summary window.
    state().assemblyType = v;
    return v;
}

int32_t clsDevoIjikanri::StepKingaku(int step) const
{
    // Step 0 raises too, although the element exists as a spare. Before the first Devo() the array
    // has no stages to ask for.
    if (step < 1 || step >= static_cast<int>(stepMoney_.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return stepMoney_[static_cast<std::size_t>(step)];
}

int16_t clsDevoIjikanri::loadClass() const
{
    // Class 0 means no usable load. Limits belong to the class above: in SI units 1300 is class 3.
    // The load is narrowed to a Single first, so 399.999999 becomes 400 and falls in class 2.
    const float td = static_cast<float>(iji_.Td);
    if (!(td > 0.0f))
        return 0;
    const bool si = base_.SI() == 1;
    if (td < (si ? 400.0f : 40.0f))
        return 1;
    if (td < (si ? 1300.0f : 130.0f))
        return 2;
    if (td < (si ? 2000.0f : 200.0f))
        return 3;
    return 4;
}

void clsDevoIjikanri::buildItemTable()
{
    const typBUGA_IJI& iji = state().bugaData.BugaIji;
    // The index is the work-item number, the same that is passed on as kouhi and that rollUp()
    // counts through: 1 lift-off, 2 fixing, 3 misc, 4 total.
    itemName_ = {QString(), QStringLiteral("リフトオフ試験工"), QStringLiteral("再緊張定着工"),
                 QStringLiteral("諸雑費"), totalName()};
    itemUnit_ = {QString(), QStringLiteral("本"), QStringLiteral("本"), QStringLiteral("式"), QString()};
    itemBasis_ = {0, iji.usrLiftoff.usrUnit.intAtari, iji.usrFixing.usrUnit.intAtari, 1, 1};
    labourFlag_.fill(0);
    // Only these crew columns may be priced by crew(). The flags have to be set anew for each
    // stage, because the fixing item clears column 14.
    for (int k : {0, 1, 2, 13, 14})
        labourFlag_[static_cast<std::size_t>(k)] = 1;
}

uint8_t clsDevoIjikanri::Devo()
{
    // The result is 0 on every path; callers learn of a failure from the unset money, not from the
    // return value.
    if (stageCount_ <= 0) {
        totalMoney_ = 0;
        return 0;
    }
    // Sized and marked unset before the files are read, so that StepKingaku() can still answer
    // with -9999999 after a failed load.
    stepMoney_.assign(static_cast<std::size_t>(stageCount_) + 1, kLngUnset);
    stepMoney_[0] = 0;
    totalMoney_ = kLngUnset;

    if (base_.Devo() != 0)
        return 0;
    // Stage codes are Bytes: more stages than that cannot be priced.
    if (stageCount_ > 255)
        return 0;
    // Has to precede the first line, since append() enters each new group in the start-index
    // table.
    base_.SetAmountColStep(0);

    for (int i = 1; i <= stageCount_; ++i) {
        stageAmt_.fill(0);
        base_.curstep(static_cast<uint8_t>(i));
        base_.DevoKind = 28;
        cur_ = rows_[static_cast<std::size_t>(i)];
        ancNum_ = basMath::RoundAtUnit(cur_.usrComm.sglAncNum, 0.01f);
        // Needs the labour-rate record, so it cannot run before base_.Devo().
        buildItemTable();

        priceWorkItem(1);
        priceWorkItem(2);

        // The overall miscellaneous expense of the stage.
        curItem_ = 3;
        const typBUGA_ZAPPI& overall = state().bugaData.BugaIji.usrZappiIji;
        // Slot 5 is still 0 here, so the base is the two work items: 300,000 for the lift-off and
        // 200,000 for the fixing give a base of 500,000.
        stageAmt_[5] = miscexpense::money(overall.sglRitu, sumAmounts(stageAmt_));
        if (base_.WithItem != 0) {
            miscLine(1, overall, 3, stageAmt_[5]);
            // The empty unit makes append() blank the quantity of 1, which the stage total does
            // not show.
            totalLine(1, QString(), 1.0f, 4);
        }
        stepMoney_[static_cast<std::size_t>(i)] = sumAmounts(stageAmt_);
    }

    // Reads the lines of all stages, so it must wait until the loop is done.
    if (base_.WithItem != 0)
        rollUp();

    // Summed in 64 bits; a sum outside the range of a Long ends as unset instead of wrapping, and
    // so does a total with one unset stage.
    int64_t total = 0;
    for (int i = 1; i <= stageCount_; ++i) {
        const int32_t v = stepMoney_[static_cast<std::size_t>(i)];
        if (v == kLngUnset) {
            total = kLngUnset;
            break;
        }
        total += v;
    }
    totalMoney_ = (total > INT32_MAX || total < INT32_MIN) ? kLngUnset : static_cast<int32_t>(total);
    return 0;
}

void clsDevoIjikanri::priceWorkItem(uint8_t item)
{
    curItem_ = item;
    itemAmt_.fill(0);
    const int16_t c = loadClass();

    // Calculation type 0 takes a percentage of the anchors; any other type takes a number of
    // anchors, which is turned into a percentage first.
    const bool ratio = (item == 1 ? iji_.LiftoffCalcType : iji_.FixCalcType) == 0;
    const double ritu = item == 1 ? iji_.LiftoffRitu : iji_.FixRitu;
    const int16_t times = item == 1 ? iji_.LiftoffCount : iji_.FixCount;
    const int16_t honsu = item == 1 ? iji_.LiftoffHonsu : iji_.FixHonsu;

    float quantity = kSglUnset;
    QString remark;
    if (ratio) {
        remark = QStringLiteral("実施率") + rituText(ritu)
            + (item == 1 ? QStringLiteral("%、実施回数") : QStringLiteral("%, 実施回数"))
            + countText(times) + QStringLiteral("回");
        // 10 percent, 2 rounds and 50 anchors give 0.1 * 2 * 50 = 10. One unset setting leaves the
        // quantity unset.
        if (ritu != kDblUnset && times != kCountUnset && ancNum_ != kSglUnset)
            quantity = basMath::RoundAtUnit(toSingle(ritu / 100.0 * times * ancNum_), 0.001f);
    } else {
        remark = QStringLiteral("本数") + countText(honsu) + QStringLiteral("本(延長")
            + lengthText(iji_.SekouEntyou) + QStringLiteral("m)、実施回数") + countText(times)
            + QStringLiteral("回");
        const float horz = cur_.usrComm.sglHorzSpace;
        if (horz > 0.0f && honsu != kCountUnset && times != kCountUnset && ancNum_ != kSglUnset) {
            // Anchors over the whole length: 100 m at a spacing of 2 m in 4 rows make 200. Testing
            // 20 of them is 10 percent, which with 2 rounds and 50 anchors in this stage gives 10.
            const double all = static_cast<double>(iji_.SekouEntyou) / horz * stagesForRatio_;
            // Also guards the division, and with a positive row count it drops an unset length,
            // whose marker is negative.
            if (all > 0.0) {
                float r = toSingle(honsu / all * 100.0);
                // More anchors than exist count as all of them. The unset marker is negative, so
                // it passes this cap and is caught by the next test.
                if (r > 100.0f)
                    r = 100.0f;
                if (r != kSglUnset)
                    quantity = basMath::RoundAtUnit(toSingle(static_cast<double>(times) * r * ancNum_ / 100.0),
                                                    0.001f);
            }
        }
    }

    // The breakdown runs first because its level 2 and 3 lines must stand before the level 1 line
    // that closes them; append() numbers by that order.
    const int32_t unitPrice = breakdown(item, static_cast<float>(itemBasis_[item]));
    base_.AddAmt(1, 1, itemName_[item], loadClassText(c), QStringLiteral("本"), quantity, unitPrice, kLngUnset,
                 remark, kSglUnset, kSglUnset, -1, item);
    // Computed again rather than taken from AddAmt(), which returns -9999999 when no lines are
    // wanted. Slot 3 is the lift-off, 4 the fixing, 5 the overall misc expense.
    stageAmt_[item == 1 ? 3 : 4] = basMath::GetKingaku(quantity, unitPrice);
}

int32_t clsDevoIjikanri::breakdown(uint8_t item, float quantityBasis)
{
    const typBUGA_WORK04& work = workBlock(item);
    const typBUGA_ZAPPI& setting = work.usrZappi;

    // Labour.
    const uint8_t labourZappi = devoanc::CheckZappiBase(setting, 1);
    // Type 0 becomes column 1 (wedge) and type 1 column 2 (nut); a type of -1 lands on column 0
    // with no text.
    const int t = (item == 1 ? iji_.LiftoffTeityakuType : iji_.FixingTeityakuType) + 1;
    const int16_t c = loadClass();
    float dayRate = kSglUnset;
    // A class or type outside the table leaves the rate unset instead of reading past its end.
    if (c < static_cast<int>(work.sglTable.count(0)) && t >= 0 && t < static_cast<int>(work.sglTable.count(1)))
        dayRate = basMath::RoundAtUnit(work.sglTable(c, t), 0.001f);
    // Must come before crew(), which reads the flags. The column stays off until buildItemTable()
    // runs for the next stage.
    if (item == 2)
        labourFlag_[14] = 0;
    // Appends the level 3 crew lines, so it has to stand before the level 2 labour line. The
    // result is the crew's cost for one day, which the day rate then multiplies.
    const int32_t perDay = crew(work);
    itemAmt_[1] = basMath::GetKingaku(dayRate, perDay);
    QString rateText = t == 1 ? QStringLiteral("クサビ") : t == 2 ? QStringLiteral("ナット") : QString();
    if (iji_.AnchorHead == 2)
        rateText += QStringLiteral("(くさびナット)");
    base_.AddAmt(2, labourZappi, QStringLiteral("労務費"), QString(), QStringLiteral("日"), dayRate, perDay,
                 kLngUnset, rateText, kSglUnset, kSglUnset, -1, 0);

    // The tensioning jig of the lift-off test.
    if (item == 1 && iji_.IsLiftoffZairyou) {
        // The jig is charged only if its switch for the anchor's head type is on; otherwise slot 2
        // stays 0 and no line appears.
        const bool forHead = (iji_.AnchorHead == 0 && iji_.Liftoffkusabi)
            || (iji_.AnchorHead == 1 && iji_.Liftoffnut) || (iji_.AnchorHead == 2 && iji_.Liftoffkusabinut);
        if (forHead) {
            base_.AddAmt(2, 0, iji_.LiftoffZairyoumei, QString(), QStringLiteral("本"), 1.0f,
                         iji_.LiftoffZairyouTanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
            itemAmt_[2] = basMath::GetKingaku(1.0f, iji_.LiftoffZairyouTanka);
        }
    }

    // The misc expense that enters the unit price, on the amounts before it:
    // the jig counts in the bases that name machines or the whole.
    const int32_t miscBase =
        miscexpense::baseAmount(setting, itemAmt_[1], itemAmt_[2], itemAmt_[3], sumAmounts(itemAmt_));
    // The expense enters itemAmt_ only further down, so it is never part of its own base.
    const int32_t misc = miscexpense::money(setting.sglRitu, miscBase);
    if (base_.WithItem != 0) {
        // The misc line has to precede the total, which sums the lines appended so far.
        miscLine(2, setting, 0, misc);
        totalLine(2, QStringLiteral("本"), quantityBasis, item);
    }
    // The lift-off uses slot 3 because its slot 2 holds the jig.
    itemAmt_[item == 1 ? 3 : 2] = misc;

    // The amounts cover quantityBasis anchors: 60,000 labour and 3,000 misc on a basis of 10 give
    // a unit price of 6,300.
    return basMath::GetTanka(quantityBasis, sumAmounts(itemAmt_));
}

int32_t clsDevoIjikanri::crew(const typBUGA_WORK04& work)
{
    labourAmt_.fill(0);
    const PriceInfoRecord& price = state().priceInfo;
    const int16_t r = basF_PRICE::FindPartsIndex(28, 1);
    const int16_t roumu = base_.RoumuPriceIndex;
    if (!work.usrRow.empty()) {
        const typBUGA_ROW& crewRow = work.usrRow(0);
        // intNum is the highest column, not a count, and is cut to the last element present; the
        // loop's limit of 15 keeps k inside the columns handled here.
        const int n = std::min<int>(crewRow.intNum, static_cast<int>(crewRow.sglVal.size()) - 1);
        for (int k = 0; k <= n && k < 15; ++k) {
            if (labourFlag_[static_cast<std::size_t>(k)] != 1)
                continue;
            const float p = basMath::RoundAtUnit(crewRow.sglVal(k), 0.001f);
            // A head count of 0 gets no line. The unset marker is let through, so that a missing
            // figure still shows as a line.
            if (!(p > 0.0f || p == kSglUnset))
                continue;
            int32_t tanka = kLngUnset;
            // Columns count from 0 but prices and parts from 1: column 13 takes price 14 and the
            // name at parts row r + 13. Without a matching row the price or the name stays unset.
            if (roumu > 0 && roumu <= price.PriceCount() && k + 1 <= 30)
                tanka = price.Price[static_cast<std::size_t>(roumu)].Price[static_cast<std::size_t>(k + 1)];
            QString name, unit;
            if (r > 0 && r + k <= price.PartsCount()) {
                const typPRICE_PARTS& part = price.Parts[static_cast<std::size_t>(r + k)];
                name = part.PartsPrintName;
                unit = part.Unit;
            }
            base_.AddAmt(3, 0, name, QString(), unit, p, tanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
            labourAmt_[static_cast<std::size_t>(k)] = basMath::GetKingaku(p, tanka);
        }
    }
    if (base_.WithItem != 0)
        totalLine(3, QStringLiteral("日"), 1.0f, 0);
    // Without a crew row all slots are still 0, and so is the result.
    return sumAmounts(labourAmt_);
}

// The misc line shows the misc money that enters the unit price or the stage
// money, so that the lines of a breakdown add up to the work item's unit
// price and those of a stage to the stage money every other view reads.
void clsDevoIjikanri::miscLine(uint8_t level, const typBUGA_ZAPPI& setting, uint8_t kouhi, int32_t money)
{
    const QString remark = miscexpense::remarks(setting);
    base_.AddAmt(level, 0, QStringLiteral("諸雑費"), QString(), QStringLiteral("式"), 1.0f, kLngUnset, money,
                 remark, kSglUnset, kSglUnset, -1, kouhi);
}

void clsDevoIjikanri::totalLine(uint8_t level, const QString& unit, float quantity, uint8_t kouhi)
{
    AmountPtr none;
    // The amount is taken from the lines already appended, so the callers come here only when
    // WithItem is not 0.
    const int32_t amount = base_.GetSubTotal(0, none);
    QString remark;
    // The per-unit remark makes sense only above a quantity of 1: 63,000 for 10 anchors reads
    // "1本当り=6,300円". If the price has no text, the place of the number stays empty.
    if (quantity > 1.0f) {
        const int32_t tanka = basMath::GetTanka(quantity, amount);
        const QString text = basMath::LngToText(tanka);
        remark = QStringLiteral("1") + unit + QStringLiteral("当り=")
            + (text.isEmpty() ? QString() : vb::Format(static_cast<double>(tanka), QStringLiteral("###,##0")))
            + QStringLiteral("円");
    }
    base_.AddAmt(level, 0, totalName(), QString(), unit, quantity, kLngUnset, amount, remark, kSglUnset,
                 kSglUnset, -1, kouhi);
}

void clsDevoIjikanri::rollUp()
{
    // base_ keeps the list alive behind this reference. The lines appended below go into the same
    // list but carry step code 0, so they do not belong to any stage searched here.
    const clsAmountCol& col = *base_.GetAmtCol();
    for (int k = 1; k <= basMath::GetDevoItemCount(28); ++k) {
        float quantity = 0.0f;
        int32_t amount = 0;
        int32_t tanka = kLngUnset;
        QString kikaku, bikou;
        bool found = false;
        for (int s = 1; s <= stageCount_; ++s) {
            const AmountPtr a = col.SearchGeneGeoItem(static_cast<int16_t>(s), static_cast<uint8_t>(k), -1);
            if (!a)
                continue;
            // Tells an item found with a sum of 0 from one that no stage has; the latter is
            // written as unset.
            found = true;
            // Once unset, a sum stays unset: stages with 10, unset and 5 give unset, not 15.
            if (quantity != kSglUnset)
                quantity = a->sglSuryo == kSglUnset ? kSglUnset : quantity + a->sglSuryo;
            // Added as doubles, so the sum cannot wrap before toLong() handles it.
            if (amount != kLngUnset)
                amount = (a->lngKingaku == kLngUnset) ? kLngUnset : toLong(static_cast<double>(amount) + a->lngKingaku);
            // Price, specification and remark are not summed; the last stage that has the item
            // supplies them.
            tanka = a->lngTanka;
            kikaku = a->strKikaku;
            bikou = a->strBikou;
        }
        if (!found) {
            quantity = kSglUnset;
            amount = kLngUnset;
        }
        const auto kb = static_cast<uint8_t>(k);
        switch (k) {
        case 1:
        case 2:
            quantity = RollUpQuantity(quantity);
            // AddAmtGene() stores the summed amount as given; AddAmt() would run KeisanKingaku()
            // on it, and quantity times the last stage's price need not equal the sum of the
            // stages.
            base_.AddAmtGene(0, 0, itemName_[static_cast<std::size_t>(k)], kikaku, QStringLiteral("本"), quantity,
                             tanka, amount, bikou, kSglUnset, kSglUnset, kSglUnset, -1, kb);
            break;
        case 3:
            base_.AddAmtGene(0, 0, QStringLiteral("諸雑費"), QString(), QStringLiteral("式"), 1.0f, kLngUnset, amount,
                             bikou, kSglUnset, kSglUnset, kSglUnset, -1, kb);
            break;
        default:
            base_.AddAmtGene(0, 0, totalName(), kikaku, QString(), 1.0f, kLngUnset, amount, bikou, kSglUnset,
                             kSglUnset, kSglUnset, -1, kb);
            break;
        }
    }
}

} // namespace qost

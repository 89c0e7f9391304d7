/*
 * Numbers and stores cost lines and keeps what the estimators share. The conditions come in
 * through SetCondChoice() and SetCondComm(); Devo() then reads the cost files if their records are
 * empty, SetAmountColStep() creates the start-index table from the kept counts, and curstep()
 * opens a stage before its lines are appended. AddAmt() and AddAmtGene() both end in append(),
 * which derives a line's codes from the line before it, so the order of calls decides the
 * numbering. The price and labour-rate records lie in the library state, not in this object.
 */
#include "cost/engine/devobase.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbnum.h"

namespace qost {

namespace {

const QString& totalName()
{
    static const QString name = QStringLiteral("      合　計");
    return name;
}

} // namespace

clsDevoBase::clsDevoBase()
    : lines_(std::make_shared<clsAmountCol>())
{
}

void clsDevoBase::curstep(uint8_t stage)
{
    // Giving the same stage again also restarts the numbering: the next line of level 1 to 3 gets
    // number 1 and general code 1.
    curStage_ = stage;
    newStage_ = 1;
}

float clsDevoBase::ExchangeRate() const
{
    return basMath::GetExchangeRate(choice_.ExchangeRateType, choice_.CalendarDay, choice_.WorkDay,
                                    choice_.ExchangeRate);
}

int32_t clsDevoBase::KoujiTanka() const
{
    // The last line needs a quantity as well as an amount: 1,000,000 over 4 gives 250,000, while a
    // total line without a unit, whose quantity append() blanks, gives -9999999.
    if (WithItem == 0 || !lines_)
        return kLngUnset;
    const AmountPtr last = lines_->LastItem();
    if (!last || last->sglSuryo == kSglUnset || last->lngKingaku == kLngUnset)
        return kLngUnset;
    // A quantity of 0 has no unit price.
    if (last->sglSuryo == 0.0f)
        return kLngUnset;
    return vb::CLng(static_cast<double>(last->lngKingaku) / static_cast<double>(last->sglSuryo));
}

void clsDevoBase::SetCondChoice(const typCOND_CHOICE& choice)
{
    choice_ = choice;
}

void clsDevoBase::SetCondComm(typCOND_COMM& comm)
{
    if (comm.intStepNumAnc < 0)
        comm.intStepNumAnc = -1;
    if (comm.intStepNumFrame < 0)
        comm.intStepNumFrame = -1;
    if (comm.intStepNo < 0)
        comm.intStepNo = -1;
    comm_ = comm;
}

void clsDevoBase::SetAmountColStep(uint8_t ancOrFrame)
{
    // Reads the counts kept by SetCondComm(), which therefore has to run before; a value above 2
    // creates nothing.
    switch (ancOrFrame) {
    case 0: lines_->RedimStartIndex(comm_.intStepNumAnc); break;
    case 1: lines_->RedimStartIndex(comm_.intStepNumFrame); break;
    case 2: lines_->RedimStartIndex(1); break;
    default: break;
    }
}

int32_t clsDevoBase::AddAmt(uint8_t additem, uint8_t zappi, const QString& name, const QString& kikaku,
                            const QString& tani, float suryo, int32_t tanka, int32_t kingaku,
                            const QString& bikou, float day, float construct, int16_t geo, uint8_t kouhi)
{
    return append(true, additem, zappi, name, kikaku, tani, suryo, tanka, kingaku, bikou, day,
                  construct, kSglUnset, geo, kouhi);
}

int32_t clsDevoBase::AddAmtGene(uint8_t additem, uint8_t zappi, const QString& name, const QString& kikaku,
                                const QString& tani, float suryo, int32_t tanka, int32_t kingaku,
                                const QString& bikou, float day, float construct, float calenderday,
                                int16_t geo, uint8_t kouhi)
{
    return append(false, additem, zappi, name, kikaku, tani, suryo, tanka, kingaku, bikou, day,
                  construct, calenderday, geo, kouhi);
}

int32_t clsDevoBase::append(bool compute, uint8_t additem, uint8_t zappi, const QString& name,
                            const QString& kikaku, const QString& tani, float suryo, int32_t tanka,
                            int32_t kingaku, const QString& bikou, float day, float construct,
                            float calenderday, int16_t geo, uint8_t kouhi)
{
    // With WithItem at 0 the caller gets -9999999 rather than the amount, so an estimator that
    // needs the money in that mode has to compute it itself.
    if (WithItem == 0 || name.isEmpty())
        return kLngUnset;

    auto line = std::make_shared<clsAmount>();
    const AmountPtr last = lines_->LastItem();
    bool startsGroup = false;

    // Roll-up lines follow the stages. After a last line of stage 3 the first one gets item number
    // 3 and general code 1; the next ones keep the 3 and count on with 2, 3 and so on.
    if (additem == 0) {
        line->intGeneralCode = 0;
        line->intItemCode = 0;
        line->intClassCode = 0;
        if (!last) {
            line->intItemNum = 0;
        } else if (last->intStepCode > 0) {
            line->intItemNum = last->intStepCode;
            line->intGeneralCode = 1;
        } else {
            line->intItemNum = last->intItemNum;
            line->intGeneralCode = static_cast<int16_t>(last->intGeneralCode + 1);
        }
    } else if (newStage_ == 1 || !last) {
        // The first line after a new stage (also a line on an empty list).
        newStage_ = 0;
        line->intNo = 1;
        line->intGeneralCode = 1;
        line->intItemCode = additem == 1 ? 0 : 1;
        line->intClassCode = additem == 3 ? 1 : 0;
        line->intItemNum = 0;
        startsGroup = true;
    } else {
        // Details come before the line that closes them. Levels 3, 3, 2, 2, 1 in a new stage get
        // the general/item/class codes 1/1/1, 1/1/2, 1/1/0, 1/2/0 and 1/0/0; whatever follows the
        // level 1 line opens general code 2.
        const uint8_t k = last->ItemKind();
        line->intNo = static_cast<int16_t>(last->intNo + 1);
        startsGroup = (k == 1);
        line->intGeneralCode = static_cast<int16_t>(k == 1 ? last->intGeneralCode + 1 : last->intGeneralCode);
        if (additem == 1)
            line->intItemCode = 0;
        else
            line->intItemCode = static_cast<int16_t>(k == 3 ? last->intItemCode : last->intItemCode + 1);
        if (additem == 3)
            line->intClassCode = static_cast<int16_t>(k == 3 ? last->intClassCode + 1 : 1);
        else
            line->intClassCode = 0;
        // A line that closes a lower level carries the last number of that level: a level 2 line
        // after class 2 gets 2. Between lines of equal level it is 0.
        if (additem == k)
            line->intItemNum = 0;
        else if (additem == 1)
            line->intItemNum = last->intItemCode;
        else if (additem == 2)
            line->intItemNum = last->intClassCode;
        else
            line->intItemNum = 0;
    }
    // Step code 0 marks a roll-up line; the test of the last line's step code in the roll-up
    // branch relies on it.
    line->intStepCode = additem == 0 ? 0 : curStage_;

    line->intKouhiCode = kouhi;
    line->bytZappi = zappi;
    line->strName = name;
    line->strKikaku = kikaku;
    line->strTani = tani;
    line->sglSuryo = suryo;
    line->lngTanka = tanka;
    line->lngKingaku = kingaku;
    line->strBikou = bikou;
    line->intGeoCode = geo;
    line->sglDay = day;
    line->sglExchangeRate = ExchangeRate();
    if (compute) {
        line->KeisanKingaku();
    } else {
        line->sglConstruct = construct;
        line->sglCalendar = calenderday;
    }
    // Comes after KeisanKingaku(), which still sees the quantity passed in. Totals that have a
    // unit keep their quantity.
    if (tani.isEmpty() && name == totalName()) {
        line->sglSuryo = kSglUnset;
        line->sglDay = kSglUnset;
    }

    const int32_t amount = line->lngKingaku;
    lines_->Add(line, -1);
    if (startsGroup) {
        // The count after Add() is the 1-based position of the line just added; the first group of
        // stage 1 is entered as 1. Roll-up lines get no entry.
        const bool first = line->intStepCode == 1 && line->intGeneralCode == 1;
        lines_->AddStartIndex(line->intStepCode, line->intGeneralCode,
                              static_cast<int16_t>(first ? 1 : lines_->count()));
    }
    return amount;
}

void clsDevoBase::PriceInfoIndexMt(int16_t mtcode)
{
    AncIndex = basF_PRICE::FindMtIndex(mtcode);
    AncInfoCommIndex = basF_PRICE::FindZaiInfoIndex(mtcode, 0, 0, 1);
    AncPartsNum = basF_PRICE::GetPartsNum(mtcode);
}

void clsDevoBase::PriceInfoIndexStdd(int16_t mtcode, int16_t s1, int16_t s2)
{
    AncStddIndex = basF_PRICE::FindStddIndex(mtcode, s1, s2);
    AncPriceIndex = basF_PRICE::FindPriceIndex(mtcode, s1, s2);
    AncInfoStddIndex = basF_PRICE::FindZaiInfoIndex(mtcode, s1, s2, 0);
}

void clsDevoBase::PriceInfoIndexFai(uint8_t faiKind)
{
    SonmoPriceIndex = basF_PRICE::FindPriceIndex(29, faiKind, 0);
}

uint8_t clsDevoBase::Devo()
{
    CostState& s = state();
    // Each status changes only when its file is read, so the value returned below also reflects an
    // earlier load whose record is still held.
    if (s.priceInfo.MtCount() == 0)
        s.priceLoadStatus = basF_PRICE::LoadPriceFile(FileNameT());
    // Row numbers hold only for the record now in the state, so the search follows the load and is
    // repeated on each call.
    RoumuPriceIndex = basF_PRICE::FindPriceIndex(28, 0, 0);
    PourPriceIndex = basF_PRICE::FindPriceIndex(30, 0, 0);
    if (s.bugaData.BugaA1.usrDig.intNum == 0)
        s.bugaLoadStatus = basF_BUGA::LoadBugaFile(FileNameB());
    return (s.priceLoadStatus != 0 || s.bugaLoadStatus != 0) ? 1 : 0;
}

} // namespace qost

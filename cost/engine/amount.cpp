/*
 * Keeps the lines of an estimate in one flat list, works out each line's amount and days, and
 * finds and totals lines by their stage, general, item and class codes. Positions count from 1.
 * Searches in a stage above 0 look only inside the range that the start-index table gives for the
 * general, and the totals find their lines through these searches. The table therefore has to be
 * sized with RedimStartIndex, filled, and kept in step with the list before either is used. Stage
 * 0 holds the roll-up lines, which are looked for at the end of the list without the table.
 */
#include "cost/engine/amount.h"

#include "cost/engine/basmath.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>

namespace qost {

namespace {

// The name of a sub-total line, never added into the totals of its siblings.
const QString& subtotalName()
{
    // Compared with strName exactly, leading spaces included; a sub-total line spelled differently
    // would be added on top of the lines it sums.
    static const QString name = QStringLiteral("      小　計");
    return name;
}

int32_t addChecked(int64_t sum, int32_t v, int32_t& out)
{
    // The sum is formed in 64 bits, so 2147483647 + 1 is seen and raises Overflow instead of
    // wrapping.
    const int64_t s = sum + v;
    if (s > INT32_MAX || s < INT32_MIN)
        vb::raise(vb::ErrNo::Overflow);
    out = static_cast<int32_t>(s);
    return out;
}

} // namespace

// --- clsAmount

std::shared_ptr<clsAmount> clsAmount::Copy() const
{
    return std::make_shared<clsAmount>(*this);
}

uint8_t clsAmount::ItemKind() const
{
    // The deepest level is tested first, because a class line can carry an item code as well and
    // would otherwise be taken for an item line.
    if (intClassCode > 0)
        return 3;
    if (intItemCode > 0)
        return 2;
    return 1;
}

void clsAmount::KeisanKingaku()
{
    // Amount: a line without a unit price keeps the amount it was given.
    if (lngTanka != kLngUnset) {
        // A price without a quantity makes the amount unknown, and SubTotal passes that on to the
        // whole group.
        if (sglSuryo == kSglUnset)
            lngKingaku = kLngUnset;
        else
            lngKingaku = basMath::GetKingaku(sglSuryo, lngTanka);
    }

    // Days.
    if (sglDay == kDayNone) {
        sglConstruct = kDayNone;
        sglCalendar = kDayNone;
        return;
    }
    if (sglSuryo == kSglUnset) {
        // When quantity and sglDay are both unset, the two day counts keep the values they had.
        if (sglDay != kSglUnset) {
            sglConstruct = kSglUnset;
            sglCalendar = kSglUnset;
        }
        return;
    }
    if (sglDay == kSglUnset)
        return;
    // General lines count days to 0.1, item lines to 0.001. Class lines have
    // no unit of their own; they are counted like item lines.
    const float unit = ItemKind() == 1 ? 0.1f : 0.001f;
    sglConstruct = basMath::GetConstructDay(sglSuryo, sglDay, unit);
    // Calendar days are worked out from the sglConstruct set just above, so the order of these two
    // lines matters.
    sglCalendar = basMath::GetCalendarDay(sglConstruct, sglExchangeRate, unit);
}

float RollUpQuantity(float quantity)
{
    // The marker bypasses the rounding, which could turn it into a number that no longer compares
    // equal to kSglUnset.
    return quantity == kSglUnset ? quantity : basMath::RoundAtUnit(quantity, 0.001f);
}

// --- clsAmountCol: the list

AmountPtr clsAmountCol::Add(const AmountPtr& line, int32_t idx)
{
    if (idx == 0)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // With 3 lines, idx 2 puts the new line second, while 4 or -1 appends it. An insertion moves
    // the later lines down, but the start-index table is not adjusted.
    if (idx >= 1 && idx <= count())
        lines_.insert(lines_.begin() + (idx - 1), line);
    else
        lines_.push_back(line);
    return line;
}

AmountPtr clsAmountCol::Item(int32_t index) const
{
    if (index < 1 || index > count())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return lines_[static_cast<std::size_t>(index - 1)];
}

void clsAmountCol::Remove(int32_t index)
{
    if (index < 1 || index > count())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // The following lines move up by one while the start-index table keeps its old positions.
    lines_.erase(lines_.begin() + (index - 1));
}

AmountPtr clsAmountCol::LastItem() const
{
    return lines_.empty() ? nullptr : lines_.back();
}

// --- start-index table

void clsAmountCol::RedimStartIndex(int16_t stages)
{
    // Earlier entries are dropped and every start becomes 0, which stands for "no such group". The
    // extra slot lets stages be indexed from 1.
    start_.assign(static_cast<std::size_t>(std::max<int>(stages, 0)) + 1, {});
}

void clsAmountCol::AddStartIndex(int16_t stage, int16_t general, int16_t index)
{
    if (stage < 1 || stage >= static_cast<int>(start_.size()) || general < 1 || general > kGenerals)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    start_[static_cast<std::size_t>(stage)][static_cast<std::size_t>(general)] = index;
}

void clsAmountCol::SetStartIndex(int16_t stage, int16_t index)
{
    AddStartIndex(stage, 1, index);
}

int16_t clsAmountCol::StartIndex(int16_t stage, int16_t general) const
{
    // Reading outside the table gives 0, whereas AddStartIndex raises an error for the same codes.
    if (stage < 1 || stage >= static_cast<int>(start_.size()) || general < 1 || general > kGenerals)
        return 0;
    return start_[static_cast<std::size_t>(stage)][static_cast<std::size_t>(general)];
}

int32_t clsAmountCol::nextGroupStart(int16_t stage, int16_t general) const
{
    const int stages = static_cast<int>(start_.size()) - 1;
    for (int s = stage; s <= stages; ++s) {
        // Only the first stage begins after the given general; later stages are read from general
        // 1. Entries that are 0 are passed over, so gaps in the table do no harm.
        for (int g = (s == stage ? general + 1 : 1); g <= kGenerals; ++g) {
            const int16_t v = start_[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)];
            if (v > 0)
                return v;
        }
    }
    return 0;
}

bool clsAmountCol::groupRange(int16_t stage, int16_t general, int32_t& first, int32_t& last) const
{
    first = StartIndex(stage, general);
    if (first <= 0 || first > count())
        return false;
    const int32_t next = nextGroupStart(stage, general);
    last = next > 0 ? next - 1 : count();
    last = std::min(last, count());
    return last >= first;
}

// --- searches

namespace {

bool matches(const clsAmount& a, int16_t s, int16_t g, int16_t i, int16_t c)
{
    return a.intStepCode == s && a.intGeneralCode == g && a.intItemCode == i && a.intClassCode == c;
}

} // namespace

AmountPtr clsAmountCol::SearchItem(int16_t stage, int16_t general, int16_t item, int16_t cls) const
{
    int32_t first = 1;
    int32_t last = count();
    if (stage > 0) {
        if (!groupRange(stage, general, first, last))
            return nullptr;
    } else {
        // Roll-up lines stand at the end: the last 51 lines.
        first = std::max(1, count() - 50);
    }
    for (int32_t p = first; p <= last; ++p) {
        const AmountPtr& a = lines_[static_cast<std::size_t>(p - 1)];
        if (matches(*a, stage, general, item, cls))
            return a;
    }
    return nullptr;
}

AmountPtr clsAmountCol::SearchItemDown(int16_t stage, int16_t general, int16_t item, int16_t cls) const
{
    int32_t first = 1;
    int32_t last = count();
    if (stage > 0) {
        if (!groupRange(stage, general, first, last))
            return nullptr;
    } else {
        first = std::max(1, count() - 50);
    }
    // The range is that of SearchItem, walked backwards: of two lines with the same codes,
    // SearchItem returns the earlier and this the later.
    for (int32_t p = last; p >= first; --p) {
        const AmountPtr& a = lines_[static_cast<std::size_t>(p - 1)];
        if (matches(*a, stage, general, item, cls))
            return a;
    }
    return nullptr;
}

// Returns the general code of the last general line found in the stage, not a tally of lines. It
// equals the number of generals only while they are numbered from 1 in ascending order.
int16_t clsAmountCol::GeneCount(int16_t stage) const
{
    int32_t from = count();
    int32_t to = 1;
    if (stage > 0) {
        if (stage >= static_cast<int>(start_.size()))
            return 0;
        const int32_t next = nextGroupStart(stage, 30);
        // The scan may begin on the first line of a later group; that line's stage code differs,
        // so it cannot match.
        if (next > 0)
            from = std::min(next, count());
        to = std::max<int32_t>(1, StartIndex(stage, 1));
    } else {
        to = std::max(1, count() - 32);
    }
    for (int32_t p = from; p >= to; --p) {
        const clsAmount& a = *lines_[static_cast<std::size_t>(p - 1)];
        if (a.intStepCode == stage && a.intItemCode == 0 && a.intClassCode == 0)
            return a.intGeneralCode;
    }
    return 0;
}

AmountPtr clsAmountCol::SearchItemGeneKind(int16_t stage, int16_t k, int16_t n) const
{
    const int16_t generals = GeneCount(stage);
    int16_t found = 0;
    for (int16_t g = 1; g <= generals; ++g) {
        AmountPtr a = stage > 0 ? SearchItem(stage, g, 0, 0) : SearchItemDown(stage, g, 0, 0);
        // A missing number ends the search, so generals behind a gap are not found.
        if (!a)
            return nullptr;
        // found rises only on lines of kind k: with kinds 1, 2, 1, a call with k = 1 and n = 2
        // returns general 3.
        if (a->intKouhiCode == k && ++found == n)
            return a;
    }
    return nullptr;
}

// Probes the 1st, 6th, 11th and so on line of the kind until one is missing, then steps back to
// the last that exists. With 8 such lines in a list of 20, probes 1 and 6 succeed and 11 fails,
// and stepping down from 11 ends at 8. Going back 5 is enough, since that probe had succeeded.
int16_t clsAmountCol::GeneKindCount(int16_t stage, int16_t k) const
{
    int32_t n = 1;
    int32_t failing = 0;
    while (n <= count()) {
        if (!SearchItemGeneKind(stage, k, static_cast<int16_t>(n))) {
            failing = n;
            break;
        }
        n += 5;
    }
    if (failing == 1 || count() == 0)
        return 0;
    const int32_t top = failing > 0 ? failing : n;
    for (int32_t m = top; m >= std::max(1, top - 5); --m) {
        if (SearchItemGeneKind(stage, k, static_cast<int16_t>(m)))
            return static_cast<int16_t>(m);
    }
    return 0;
}

AmountPtr clsAmountCol::SearchGeneGeoItem(int16_t stage, uint8_t k, int16_t soilCode) const
{
    const int16_t generals = GeneCount(stage);
    for (int16_t g = 1; g <= generals; ++g) {
        AmountPtr a = SearchItem(stage, g, 0, 0);
        // Unlike SearchItemGeneKind, a missing general is skipped here and the search goes on.
        if (a && a->intKouhiCode == k && a->intGeoCode == soilCode)
            return a;
    }
    return nullptr;
}

AmountPtr clsAmountCol::SearchGeneMakeInsItem(int16_t stage, uint8_t k, int16_t index) const
{
    // The index is compared with intGeoCode, the same field that a soil code is matched against.
    return SearchGeneGeoItem(stage, k, index);
}

int16_t clsAmountCol::StepNum() const
{
    // The number is read from intItemNum of the last roll-up line of general 1; without such a
    // line it is 0.
    const AmountPtr a = SearchItemDown(0, 1, 0, 0);
    return a ? a->intItemNum : 0;
}

// --- totals

AmountPtr clsAmountCol::sibling(const clsAmount& l, int16_t k) const
{
    // Replaces the deepest code in use with k: for stage 2, general 3, item 4, a k of 1 looks up
    // item 1 of the same general.
    if (l.intClassCode > 0)
        return SearchItem(l.intStepCode, l.intGeneralCode, l.intItemCode, k);
    if (l.intItemCode > 0)
        return SearchItem(l.intStepCode, l.intGeneralCode, k, 0);
    return SearchItem(l.intStepCode, k, 0, 0);
}

namespace {

int16_t siblingCount(const clsAmount& l)
{
    // The line's own number serves as the count, so a total covers the siblings from 1 up to the
    // line itself. To total a whole group, pass its last line.
    if (l.intClassCode > 0)
        return l.intClassCode;
    if (l.intItemCode > 0)
        return l.intItemCode;
    if (l.intGeneralCode > 0)
        return l.intGeneralCode;
    return 0;
}

} // namespace

int32_t clsAmountCol::SubTotal(uint8_t zp, AmountPtr& line) const
{
    // line is a reference: a caller that passes null gets the last line of the list back in it.
    if (!line)
        line = LastItem();
    if (!line)
        return 0;
    const int16_t n = siblingCount(*line);
    int32_t sum = 0;
    for (int16_t k = 1; k <= n; ++k) {
        const AmountPtr a = sibling(*line, k);
        if (!a)
            continue;
        // One sibling without an amount makes the whole sub-total unknown rather than too small.
        // This is tested before the zp filter, so it holds for lines the filter would leave out.
        if (a->lngKingaku == kLngUnset)
            return kLngUnset;
        if (a->strName == subtotalName() || a->lngKingaku < 0)
            continue;
        if (zp == 1 && a->bytZappi != 1)
            continue;
        addChecked(sum, a->lngKingaku, sum);
    }
    return sum;
}

float clsAmountCol::subDayTotal(uint8_t zp, AmountPtr& line, DayField field) const
{
    if (!line)
        line = LastItem();
    if (!line)
        return 0.0f;
    const int16_t n = siblingCount(*line);
    float sum = 0.0f;
    for (int16_t k = 1; k <= n; ++k) {
        const AmountPtr a = sibling(*line, k);
        if (!a)
            continue;
        const float v = field == DayField::Construct ? a->sglConstruct : a->sglCalendar;
        // As with the amounts, one unknown day count makes the total unknown; values of -1 and
        // below are merely skipped, so 1.5, -1 and 2 give 3.5.
        if (v == kSglUnset)
            return kSglUnset;
        if (a->strName == subtotalName() || v <= -1.0f)
            continue;
        if (zp == 1 && a->bytZappi != 1)
            continue;
        sum += v;
    }
    return sum;
}

float clsAmountCol::SubConstructDayTotal(uint8_t zp, AmountPtr& line) const
{
    return subDayTotal(zp, line, DayField::Construct);
}

float clsAmountCol::SubConstructCalenderTotal(uint8_t zp, AmountPtr& line) const
{
    return subDayTotal(zp, line, DayField::Calendar);
}

int32_t clsAmountCol::StepTotal() const
{
    if (lines_.empty())
        return kLngUnset;
    // The number of stages is taken from the last line, so this has to run before roll-up lines
    // are appended: with a stage 0 line at the end the loop would not run and the total would be
    // 0.
    const int16_t stages = lines_.back()->intStepCode;
    int32_t sum = 0;
    for (int16_t t = 1; t <= stages; ++t) {
        // The last general line of a stage supplies that stage's total. A stage without lines
        // gives GeneCount 0, finds nothing and is skipped.
        const AmountPtr a = SearchItem(t, GeneCount(t), 0, 0);
        if (!a)
            continue;
        if (a->lngKingaku == kLngUnset)
            return kLngUnset;
        if (a->lngKingaku >= 0)
            addChecked(sum, a->lngKingaku, sum);
    }
    return sum;
}

float clsAmountCol::stepDayTotal(DayField field) const
{
    if (lines_.empty())
        return kSglUnset;
    const int16_t stages = lines_.back()->intStepCode;
    // The running sum is a whole number: every addition rounds it (halves to even).
    int32_t sum = 0;
    for (int16_t t = 1; t <= stages; ++t) {
        const AmountPtr a = SearchItem(t, GeneCount(t), 0, 0);
        if (!a)
            continue;
        const float v = field == DayField::Construct ? a->sglConstruct : a->sglCalendar;
        if (v == kSglUnset)
            return kSglUnset;
        // Rounding at each step can differ from rounding once at the end: 1.4 and 1.4 give 1, then
        // 2.4 and so 2, although their sum of 2.8 would round to 3.
        if (v > -1.0f)
            sum = vb::CLng(static_cast<double>(sum) + static_cast<double>(v));
    }
    return static_cast<float>(sum);
}

float clsAmountCol::StepConstructDayTotal() const
{
    return stepDayTotal(DayField::Construct);
}

float clsAmountCol::StepConstructCalenderTotal() const
{
    return stepDayTotal(DayField::Calendar);
}

} // namespace qost

/*
 * Translates between the cells of two dialog sheets and the objects that store them. For the
 * safety factors, a cell position becomes a FactorRef, which ReadFactor and StoreFactor resolve to
 * the matching getter or setter. For the back-fill prices, UragomeSheetOf makes texts from the
 * object and StoreUragomeSheet puts the edited texts back, with an empty text standing for an
 * unset entry in both directions.
 */
#include "reaction/setting/settingsheets.h"

#include "common/vb/vbnum.h"
#include "reaction/section/sectiontypes.h"

#include <memory>

namespace kovo::setting {

std::optional<FactorRef> FactorOfCell(int col, int row)
{
    // Row 5 holds the second set of factors. Column 6 gives f(2) in row 5 and f(1) in any other
    // row.
    const int16_t k = row == 5 ? 2 : 1;
    switch (col) {
    case 1:
        return FactorRef{FactorRef::C, k};
    case 2:
        return FactorRef{FactorRef::S, 1};
    case 3:
    case 4:
        // The row itself becomes the index and is not checked here, so the caller has to keep it
        // within the indices that b has.
        return FactorRef{FactorRef::b, int16_t(row)};
    case 5:
        return FactorRef{FactorRef::a, k};
    case 6:
        return FactorRef{FactorRef::f, k};
    case 7:
        return FactorRef{FactorRef::i, k};
    default:
        return std::nullopt;
    }
}

const std::vector<std::pair<std::pair<int, int>, FactorRef>>& FactorCells()
{
    // Each cell listed here must give the same factor through FactorOfCell, or an edit would
    // change another factor than the one shown. b(1) to b(4) are shown in column 4 and b(5) in
    // column 3, which is why that function takes both columns.
    static const std::vector<std::pair<std::pair<int, int>, FactorRef>> cells = {
        {{1, 1}, {FactorRef::C, 1}}, {{1, 5}, {FactorRef::C, 2}}, {{2, 1}, {FactorRef::S, 1}},
        {{4, 1}, {FactorRef::b, 1}}, {{4, 2}, {FactorRef::b, 2}}, {{4, 3}, {FactorRef::b, 3}},
        {{4, 4}, {FactorRef::b, 4}}, {{3, 5}, {FactorRef::b, 5}}, {{5, 1}, {FactorRef::a, 1}},
        {{5, 5}, {FactorRef::a, 2}}, {{6, 1}, {FactorRef::f, 1}}, {{6, 5}, {FactorRef::f, 2}},
        {{7, 1}, {FactorRef::i, 1}}, {{7, 5}, {FactorRef::i, 2}},
    };
    return cells;
}

float ReadFactor(const CDataGammaKeisuu& g, FactorRef r)
{
    switch (r.kind) {
    case FactorRef::C: return g.GammaC(r.index);
    case FactorRef::S: return g.GammaS(r.index);
    case FactorRef::b: return g.Gammab(r.index);
    case FactorRef::a: return g.Gammaa(r.index);
    case FactorRef::f: return g.Gammaf(r.index);
    case FactorRef::i: return g.Gammai(r.index);
    }
    // Reached only when the kind is none of the enumerators.
    return vb::UnsetSingle;
}

void StoreFactor(CDataGammaKeisuu& g, FactorRef r, float value)
{
    switch (r.kind) {
    case FactorRef::C: g.setGammaC(r.index, value); break;
    case FactorRef::S: g.setGammaS(r.index, value); break;
    case FactorRef::b: g.setGammab(r.index, value); break;
    case FactorRef::a: g.setGammaa(r.index, value); break;
    case FactorRef::f: g.setGammaf(r.index, value); break;
    case FactorRef::i: g.setGammai(r.index, value); break;
    }
}

void StoreUragomeSheet(CDataUragome& u, const UragomeSheetTexts& t)
{
    // The lists are filled on the side and then put in place of the old ones; writing into the old
    // lists would also change them for any other object that holds the same pointers.
    auto sizes = std::make_shared<CDataUragome::LongList>();
    auto prices = std::make_shared<CDataUragome::LongList>();
    auto days = std::make_shared<CDataUragome::SingleList>();
    for (std::size_t k = 0; k < 5; ++k) {
        // Emptiness is tested before the conversion so that a class left blank stays distinct from
        // one where 0 was entered. All five classes are pushed, so position k is the same class in
        // each of the three lists.
        sizes->push_back(t.size[k].isEmpty() ? section::UnsetLong : vb::CLng(vb::Val(t.size[k])));
        prices->push_back(t.price[k].isEmpty() ? section::UnsetLong : vb::CLng(vb::Val(t.price[k])));
        days->push_back(t.day[k].isEmpty() ? vb::UnsetSingle : vb::CSng(vb::Val(t.day[k])));
    }
    u.SetSizeList = std::move(sizes);
    u.SetPriceList = std::move(prices);
    u.SetDayList = std::move(days);
    u.SetMortarH = t.mortarH.isEmpty() ? vb::UnsetInteger : vb::CInt(vb::Val(t.mortarH));
}

UragomeSheetTexts UragomeSheetOf(const CDataUragome& u)
{
    UragomeSheetTexts t;
    // A list may be absent or shorter than five entries; both are tested before the element is
    // read, and such a class shows as empty.
    auto longText = [](const std::shared_ptr<CDataUragome::LongList>& list, std::size_t k) {
        return list && k < list->size() && (*list)[k] != section::UnsetLong ? QString::number((*list)[k]) : QString();
    };
    for (std::size_t k = 0; k < 5; ++k) {
        t.size[k] = longText(u.SetSizeList, k);
        t.price[k] = longText(u.SetPriceList, k);
        if (u.SetDayList && k < u.SetDayList->size() && (*u.SetDayList)[k] != vb::UnsetSingle)
            t.day[k] = vb::CStr((*u.SetDayList)[k]);
    }
    if (u.SetMortarH != vb::UnsetInteger)
        t.mortarH = QString::number(u.SetMortarH);
    return t;
}

} // namespace kovo::setting

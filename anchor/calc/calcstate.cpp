#include "anchor/calc/calcstate.h"

#include "anchor/entry/anchorstate.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"

#include <algorithm>

namespace lumo {

namespace {
constexpr size_t kInitialSize = 31; // positions 0 to 30

// A whole number with at least `width` digits, as the pattern of that many
// zeros prints it.
QString zeroPadded(int value, int width)
{
    if (value < 0)
        return vb::Format(static_cast<int32_t>(value), QString(width, QLatin1Char('0')));
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}
} // namespace

namespace basCal {

// Rows are only ever stored at the count (appended), so every row from the
// count on still holds its initial value: only the rows in use are cleared.
template <class T> void resetArray(std::vector<T>& array, int16_t& count)
{
    const size_t used = std::min(array.size(), static_cast<size_t>(std::max<int16_t>(count, 0)));
    for (size_t i = 0; i < used; ++i)
        array[i] = T{};
    array.resize(kInitialSize);
    count = 0;
}

void ResetArrays()
{
    CalcState& s = state().calc;
    resetArray(s.usrTmstCache, s.intTmstCacheCount);
    resetArray(s.usrTendonCache, s.intTendonCacheCount);
    resetArray(s.sngIncList, s.intIncCount);
    resetArray(s.usrCalInf, s.intResultCount);
}

void AddCalRecord(const typCALINF& rec)
{
    CalcState& s = state().calc;
    StoreGrowing(s.usrCalInf, s.intResultCount, rec);
    CountUp(s.intResultCount);
}

QString SortKey(const typCALINF& rec, int n, bool noStandard)
{
    const int t = noStandard ? 9999 : rec.intTdNum;
    return zeroPadded(rec.usrTendon.intCode, 3) + zeroPadded(rec.usrTendon.intMeCode, 3)
        + zeroPadded(rec.usrTendon.intStaNo, 2) + zeroPadded(t, 4) + QLatin1Char(':')
        + zeroPadded(n, 4);
}

void AddSortKey(const QString& key)
{
    std::vector<QString>& list = state().calc.lstSort;
    // A sorted list box compares its entries as text, ignoring case.
    auto at = std::upper_bound(list.begin(), list.end(), key, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    list.insert(at, key);
}

void ClearSortList()
{
    state().calc.lstSort.clear();
}

int16_t GetResultIndex(int16_t sortMode, int16_t row)
{
    if (sortMode == 0)
        return static_cast<int16_t>(row - 1);
    if (sortMode == 1) {
        const std::vector<QString>& list = state().calc.lstSort;
        const int at = row - 1;
        if (at < 0 || at >= static_cast<int>(list.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("GetResultIndex"));
        return static_cast<int16_t>(list[static_cast<size_t>(at)].right(4).toInt());
    }
    return 0;
}

int16_t GetSakukouType(const typANCINF& anc)
{
    if (state().calc.intAutoCalc != 0)
        return anc.intASakukouType;
    if (anc.bytExtType != 0)
        return anc.intHSakukouType;
    return anc.intGSakukouType;
}

int16_t GetSakukou(const typANCINF& anc)
{
    if (state().calc.intAutoCalc != 0)
        return anc.intASakukou;
    if (anc.bytExtType != 0)
        return anc.intHSakukou;
    return anc.intGSakukou;
}

} // namespace basCal
} // namespace lumo

#pragma once
// Safe reads of the labour-rate record and small arithmetic for the anchor
// rate families. A rate family indexes the record with codes of the row
// (diameter class, product code, soil class, rank); an index that the loaded
// file does not hold gives the not-defined marker instead of a run-time error,
// so a short or damaged rate file prices as "undefined", never as a crash.

#include "cost/engine/basmath.h"
#include "cost/engine/devobase.h"
#include "cost/files/bugarecord.h"
#include "cost/files/priceinfo.h"
#include "cost/records/costmarkers.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace qost::ratecells {

template <class T, std::size_t N>
inline bool inside(const vb::DynArray<T, N>& a, std::size_t dim, long long i)
{
    return i >= 0 && static_cast<std::size_t>(i) < a.count(dim);
}

// Element i of a Single array; -9E10 outside it.
inline float val(const vb::DynArray<float, 1>& a, long long i)
{
    return inside(a, 0, i) ? a(i) : kSglUnset;
}

// Value i of a rate row; -9E10 outside it.
inline float val(const typBUGA_ROW& row, long long i)
{
    return val(row.sglVal, i);
}

// Element (i, j) of a Single table; -9E10 outside it.
inline float val(const vb::DynArray<float, 2>& a, long long i, long long j)
{
    return inside(a, 0, i) && inside(a, 1, j) ? a(i, j) : kSglUnset;
}

inline float val(const vb::DynArray<float, 3>& a, long long i, long long j, long long k)
{
    return inside(a, 0, i) && inside(a, 1, j) && inside(a, 2, k) ? a(i, j, k) : kSglUnset;
}

// Element i (or (i, j), (i, j, k)) of an array of records; nullptr outside it.
template <class T>
inline const T* at(const vb::DynArray<T, 1>& a, long long i)
{
    return inside(a, 0, i) ? &a(i) : nullptr;
}

template <class T>
inline const T* at(const vb::DynArray<T, 2>& a, long long i, long long j)
{
    return inside(a, 0, i) && inside(a, 1, j) ? &a(i, j) : nullptr;
}

template <class T>
inline const T* at(const vb::DynArray<T, 3>& a, long long i, long long j, long long k)
{
    return inside(a, 0, i) && inside(a, 1, j) && inside(a, 2, k) ? &a(i, j, k) : nullptr;
}

// A wear-material table that the pricing can index: at least one column and
// both tube kinds.
inline bool usable(const typBUGA_TABLE& t)
{
    return t.usrRow.count(0) > 0 && t.usrRow.count(1) == 2;
}

// a / b as a Single; -9E10 when either is not defined, b is 0 or the
// quotient leaves the range of a Single.
inline float divide(float a, float b)
{
    if (a == kSglUnset || b == kSglUnset || b == 0.0f)
        return kSglUnset;
    const double q = static_cast<double>(a) / static_cast<double>(b);
    if (!std::isfinite(q) || std::fabs(q) > 3.4e38)
        return kSglUnset;
    return static_cast<float>(q);
}

// A day rate or crew days rounded at 0.001; -9E10 stays -9E10.
inline float r3(float v)
{
    return basMath::RoundAtUnit(v, 0.001f);
}

// Price column col (1-30) of unit-price row idx; -9999999 for row 0 or a
// column outside the row.
inline int32_t priceOf(const PriceInfoRecord& p, int16_t idx, int col)
{
    if (idx <= 0 || idx >= static_cast<int>(p.Price.size()) || col < 1 || col > 30)
        return kLngUnset;
    return p.Price[static_cast<std::size_t>(idx)].Price[static_cast<std::size_t>(col)];
}

// Parts row idx; none for row 0 or a row outside the table.
inline const typPRICE_PARTS* partsRow(const PriceInfoRecord& p, int idx)
{
    if (idx <= 0 || idx >= static_cast<int>(p.Parts.size()))
        return nullptr;
    return &p.Parts[static_cast<std::size_t>(idx)];
}

// Print name and unit of parts row idx; both empty for row 0.
inline QString partsName(const PriceInfoRecord& p, int idx)
{
    if (idx <= 0 || idx >= static_cast<int>(p.Parts.size()))
        return QString();
    return p.Parts[static_cast<std::size_t>(idx)].PartsPrintName;
}

inline QString partsUnit(const PriceInfoRecord& p, int idx)
{
    if (idx <= 0 || idx >= static_cast<int>(p.Parts.size()))
        return QString();
    return p.Parts[static_cast<std::size_t>(idx)].Unit;
}

inline QString stddName(const PriceInfoRecord& p, int16_t idx)
{
    if (idx <= 0 || idx >= static_cast<int>(p.Stdd.size()))
        return QString();
    return p.Stdd[static_cast<std::size_t>(idx)].StddPrintName;
}

inline QString mtName(const PriceInfoRecord& p, int16_t idx)
{
    if (idx <= 0 || idx >= static_cast<int>(p.Mt.size()))
        return QString();
    return p.Mt[static_cast<std::size_t>(idx)].MtPrintName;
}

// The per-quantity of a work item (the number of units one rate covers).
inline float per(const typBUGA_UNIT& u)
{
    return static_cast<float>(u.intAtari);
}

// Names and units of the sheet lines that every family writes.
inline const QString& labourName()
{
    static const QString s = QStringLiteral("労務費");
    return s;
}

inline const QString& machineName()
{
    static const QString s = QStringLiteral("機械運転・損料");
    return s;
}

inline const QString& dayUnit()
{
    static const QString s = QStringLiteral("日");
    return s;
}

inline const QString& scaffoldUnit()
{
    static const QString s = QStringLiteral("空m^3");
    return s;
}

// One line of a work item's unit-price sheet (level 2, computed amount, no
// days, no soil class, item code 0). Returns quantity × unit price, the
// amount the sheet books under the line's cost kind, also when no line is
// written.
inline int32_t sheetLine(clsDevoBase& base, uint8_t zappi, const QString& name, const QString& kikaku,
                         const QString& unit, float quantity, int32_t tanka, const QString& bikou = QString())
{
    base.AddAmt(2, zappi, name, kikaku, unit, quantity, tanka, kLngUnset, bikou, kSglUnset, kSglUnset, -1, 0);
    return basMath::GetKingaku(quantity, tanka);
}

// The relocations of the boring machine for one row: (n + 1) / n × L / interval,
// with L 10 m on the 10 m basis (unit 1), else the horizontal spacing; -9E10
// when the stage count or the interval is 0 or a length is not defined.
inline float relocations(int16_t stages, uint8_t unitSetting, float horzSpace, double interval)
{
    const double len = unitSetting == 1 ? 10.0 : static_cast<double>(horzSpace);
    if (stages == 0 || interval == 0.0 || len == static_cast<double>(kSglUnset) || interval == kDblUnset)
        return kSglUnset;
    const double v = (static_cast<double>(stages) + 1.0) / static_cast<double>(stages) * len / interval;
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38)
        return kSglUnset;
    return r3(static_cast<float>(v));
}

// Scaffold volume of one row: the area times 10 m on the 10 m basis, else
// times the horizontal spacing.
inline float scaffoldVolume(uint8_t unitSetting, float horzSpace, double area)
{
    if (unitSetting != 1 && horzSpace == kSglUnset)
        return kSglUnset;
    const double v = unitSetting == 1 ? area * 10.0 : static_cast<double>(horzSpace) * area;
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38)
        return kSglUnset;
    return r3(static_cast<float>(v));
}

} // namespace qost::ratecells

#pragma once
// What one anchor calculation leaves behind for the result table, the result
// rows, the hand-over and the reports: the calculation records in calculation
// order (inclination major, chosen tendon minor), the tendon-master and TENDON
// rows they point into, the inclination list and the sort keys of the display
// order. It is the group `calc` of the library state (anchorstate.h); it lives
// until the next calculation.
//
// The four arrays are empty until a calculation starts them with positions 0
// to 30; they grow by 50 positions when a row is stored past the end (0 to
// 80, 0 to 130, ...); each has its own count of rows in use.

#include "anchor/calc/calcrecord.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/ancinf.h"
#include "common/vb/vberror.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumo {

// The calculation session of the automatic design: what the result form does
// for one pattern, without a window. clsAnchor::ExecCalcA starts it and keeps
// it over the patterns; ExecCalcAEnd releases it.
struct AutoDesignSession;

struct CalcState {
    // Tendon-master rows read by the calculation, found by (MT_CODE, MT_MECODE).
    // Not the catalogue cache usrTmstRow of the library state.
    std::vector<typTMSTINF> usrTmstCache;
    int16_t intTmstCacheCount = 0;
    // TENDON rows read by the calculation, found by their four key columns.
    std::vector<typTENDON> usrTendonCache;
    int16_t intTendonCacheCount = 0;
    // Inclinations in degrees.
    std::vector<float> sngIncList;
    int16_t intIncCount = 0;
    // The calculation records; intResultCount is clsAnchor::ResultCount.
    std::vector<typCALINF> usrCalInf;
    int16_t intResultCount = 0;

    // Sort keys of the records, kept in text order (see basCal::SortKey).
    std::vector<QString> lstSort;

    // Error of the last calculation (clsAnchor::ResErrorNumber): 0 none, 1 the
    // design anchor force passed its limit in the automatic design, 2 the
    // restraint factor was not positive.
    int16_t intResErrorNumber = 0;

    // Automatic-design flag: 1 while clsAnchor::ExecCalcA, or the report of one
    // result row of an automatic-design pattern, runs. The calculation then
    // shows no dialogs, takes the drilling diameter of the automatic design and
    // applies the limit of the design anchor force.
    int16_t intAutoCalc = 0;

    // The calculation session of the automatic design; empty outside it.
    std::shared_ptr<AutoDesignSession> autoDesignSession;
};

namespace basCal {

// Restores the initial state of the four arrays (positions 0 to 30, counts 0).
void ResetArrays();

// Stores an element at position index of an array with the growth rule above.
// A negative index raises the subscript error (9).
template <class T> void StoreGrowing(std::vector<T>& array, int index, const T& value)
{
    if (index < 0)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    while (index >= static_cast<int>(array.size()))
        array.resize(array.size() + 50);
    array[static_cast<size_t>(index)] = value;
}

// Adds one to a count of rows in use; a count that would pass 32 767 (the
// Integer it is kept in) raises the overflow error (6) instead of wrapping.
inline void CountUp(int16_t& count)
{
    if (count == INT16_MAX)
        vb::raise(vb::ErrNo::Overflow);
    ++count;
}

// Appends the record to the calculation records (count + 1).
void AddCalRecord(const typCALINF& rec);

// Sort key of record n (0-based): intCode "000", intMeCode "000", intStaNo
// "00", t "0000", ":" and n "0000", where t is intTdNum, or 9999 for a record
// without a standard (noStandard true).
QString SortKey(const typCALINF& rec, int n, bool noStandard);
// Adds a key to the sort list, kept in text order.
void AddSortKey(const QString& key);
void ClearSortList();

// Maps a 1-based display row to a calculation record: sort mode 0 gives
// row - 1, mode 1 the record number at the end of the row's sort key, any
// other mode 0.
int16_t GetResultIndex(int16_t sortMode, int16_t row);

// Drilling diameter source and fixed value of the active input set: the
// automatic set while the automatic-design flag is set, else the earth-
// retaining set for bytExtType not 0, else the landslide set.
int16_t GetSakukouType(const typANCINF& anc);
int16_t GetSakukou(const typANCINF& anc);

} // namespace basCal
} // namespace lumo

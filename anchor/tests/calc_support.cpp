/*
 * Gives calculation tests their input without a database: table rows and an anchor record are
 * built by small functions, and two in-memory readers serve the rows. A tendon read needs a select
 * first, which copies the matching rows and rewinds the position. Fixture resets the shared state,
 * then sets the criteria; its context and the records it builds use the same caches in
 * state().calc. Tendon entries go into the record before a calculation record is made from them.
 */
#include "calc_support.h"

#include "anchor/entry/anchorstate.h"

#include <algorithm>
#include <tuple>

namespace lumo::calctest {

namespace {
auto keyTuple(const typTENDON& t)
{
    return std::make_tuple(t.TD_CODE, t.TD_MECODE, t.TD_STCODE, t.TD_NUM);
}
bool within(int16_t v, int16_t lo, int16_t hi)
{
    return v >= lo && v <= hi;
}
} // namespace

int16_t MemoryTendons::select(const TendonKey& low, const TendonKey& high)
{
    ++selects;
    selection_.clear();
    for (const typTENDON& t : rows) {
        // Each key part has its own range, so this is a box and not a span in key order: low
        // (1,1,0,0) to high (2,2,0,9) leaves out (1,2,1,0).
        if (within(t.TD_CODE, low.code, high.code) && within(t.TD_MECODE, low.meCode, high.meCode)
            && within(t.TD_STCODE, low.stCode, high.stCode) && within(t.TD_NUM, low.num, high.num))
            selection_.push_back(t);
    }
    std::sort(selection_.begin(), selection_.end(),
              [](const typTENDON& a, const typTENDON& b) { return keyTuple(a) < keyTuple(b); });
    // The first read after a select must deliver row 0 itself, so started_ is cleared along with
    // the position.
    pos_ = 0;
    started_ = false;
    return static_cast<int16_t>(selection_.size());
}

int16_t MemoryTendons::read(int16_t direction, typTENDON& row)
{
    if (selection_.empty())
        return 2;
    if (!started_) {
        started_ = true;
    } else {
        // Direction 0 steps forward, any other value back. A step past either end returns 2 and
        // leaves pos_ alone: at the last of three rows a forward read fails, and a backward read
        // then gives the second.
        const int next = pos_ + (direction == 0 ? 1 : -1);
        if (next < 0 || next >= static_cast<int>(selection_.size()))
            return 2;
        pos_ = next;
    }
    row = selection_[static_cast<size_t>(pos_)];
    return 0;
}

int16_t MemoryTmst::lookup(int16_t code, int16_t meCode, typTMSTINF& row)
{
    for (const typTMSTINF& r : rows) {
        if (r.intCode == code && r.intMeCode == meCode) {
            row = r;
            return 0;
        }
    }
    // Without a match the caller's row stays untouched; recordOn relies on that.
    return 1;
}

typTENDON tendonRow(int16_t code, int16_t me, int16_t st, int16_t num, float perimeter, int32_t tenKgf,
                    int32_t tenN, int32_t surKgf, int32_t surN, int16_t saku)
{
    typTENDON t;
    t.TD_CODE = code;
    t.TD_MECODE = me;
    t.TD_STCODE = st;
    t.TD_NUM = num;
    t.TD_FLG = QStringLiteral("1");
    t.TD_NAME = QStringLiteral("T%1-%2").arg(st).arg(num);
    t.TD_SYUTYOU = perimeter;
    t.TD_TENLD = {tenKgf, tenN};
    t.TD_SURLD = {surKgf, surN};
    t.TD_SAKU.fill(saku);
    return t;
}

typTMSTINF tmstRow(int16_t code, int16_t me, int standards, const char* sakuF, const char* intFlg)
{
    typTMSTINF r;
    r.intCode = code;
    r.intMeCode = me;
    r.strDltFlg = QStringLiteral("0");
    r.strIntFlg = QString::fromLatin1(intFlg);
    r.strMeName = QStringLiteral("M%1-%2").arg(code).arg(me);
    r.intStaNum = static_cast<int16_t>(standards);
    // All seven slots get the drilling kind, but only the first `standards` get names: with 1,
    // slot 0 is "S0" and slots 1 to 6 stay unnamed.
    for (int i = 0; i < 7; ++i) {
        r.usrSTA[static_cast<size_t>(i)].strSakuF = QString::fromLatin1(sakuF);
        if (i < standards) {
            r.usrSTA[static_cast<size_t>(i)].strStaName = QStringLiteral("S%1").arg(i);
            r.usrSTA[static_cast<size_t>(i)].strStaTitl = QStringLiteral("種別%1").arg(i);
        }
    }
    return r;
}

typANCINF landslideRecord()
{
    typANCINF a = DefaultAncInf();
    a.bytExtType = 0;
    a.bytAssType = 0;
    a.sngGRest = {10.0f, 98.0f};
    a.sngGrade = 20;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 2;
    a.sngGIncLow = 30;
    a.sngGIncUpp = 30;
    a.sngGIncInt = 5;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngAngFri = 0.5f;
    a.bytTensType = 1;
    a.usrCond[0].sngResFri = 2.0f;    // kgf/cm2
    a.usrCond[1].sngResFri = 0.2f;    // N/mm2
    a.usrCond[0].sngStrsFri = 2.0f;
    a.usrCond[1].sngStrsFri = 0.2f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.usrCond[1].sngRndUnit = 0.5f;
    return a;
}

void addTendon(typANCINF& anc, int16_t code, int16_t me, int16_t sta, float bondKgf, float bondN)
{
    // The count is also the next free index, so it must be below the array size here. The detail
    // item goes to the same index, where recordOn looks for it.
    typTENINF& t = anc.usrTENDON[static_cast<size_t>(anc.intTendonNum)];
    t.intCode = code;
    t.intMeCode = me;
    t.intStaNo = sta;
    t.sngStrsAdh = {bondKgf, bondN};
    anc.usrTENDONDetail[static_cast<size_t>(anc.intTendonNum)] = emptyDetailItem();
    ++anc.intTendonNum;
}

Fixture::Fixture()
{
    resetState();
    for (auto& ass : criteria.pusrSK5.usrAss) {
        for (auto& item : ass.sngRate)
            item = {0.65f, 0.65f, 0.65f};
        // Overrides index 1 after the loop has set every item to 0.65, so the order matters.
        ass.sngRate[1] = {0.8f, 0.8f, 0.8f};
    }
    criteria.pusrM2.sngLow = 3.0f;
    criteria.pusrM2.sngUpp = 10.0f;
    criteria.pusrSpanKTB = {1.0f, 2.0f};
    criteria.pusrSpanSuperMC = {1.0f, 2.0f};
}

CalcContext Fixture::ctx()
{
    return CalcContext{anc, unit, criteria, state().calc, tendons, tmst};
}

typCALINF Fixture::recordOn(const typTENDON& row, float td, int16_t entry)
{
    CalcState& s = state().calc;
    typCALINF rec;
    rec.usrTendon = anc.usrTENDON[static_cast<size_t>(entry)];
    rec.usrDetail = anc.usrTENDONDetail[static_cast<size_t>(entry)];
    basCal::SetCalType(rec);
    // The method row: the tmst table's row of the entry, or a one-standard row.
    typTMSTINF meth = tmstRow(rec.usrTendon.intCode, rec.usrTendon.intMeCode, 7);
    // The result can be ignored: on a miss, meth keeps the row built above with seven named
    // standards.
    tmst.lookup(rec.usrTendon.intCode, rec.usrTendon.intMeCode, meth);
    basCal::StoreGrowing(s.usrTmstCache, s.intTmstCacheCount, meth);
    // The count before the increment is the stored row's index. Nothing is reused, so a second
    // call for the same entry adds another copy.
    rec.intMethRow = s.intTmstCacheCount++;
    basCal::StoreGrowing(s.usrTendonCache, s.intTendonCacheCount, row);
    rec.intTenRow = s.intTendonCacheCount++;
    rec.intTdNum = row.TD_NUM;
    rec.usrTd.sngTd = td;
    return rec;
}

} // namespace lumo::calctest

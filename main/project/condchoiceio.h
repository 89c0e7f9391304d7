#pragma once
// The project-file form of the cost choices typCOND_CHOICE: the members in
// declared order without padding (95 bytes plus the three texts
// strFileNameB, strFileNameT and LiftoffZairyoumei).

#include "cost/records/condrecords.h"

#include "common/io/recordwalk.h"

// The members in declared order. Declared in the record's own namespace, where
// the record walk finds it.
namespace qost {

// The first 24 members, which every layout from 12.001 on stores in this
// order, and the five construction-day members that 13.001 added after them.
template <class S, class V> void firstChoiceMembers(S& c, V&& v)
{
    v("bytMethodANC", c.bytMethodANC);
    v("bytDigTypeANC", c.bytDigTypeANC);
    v("bytAssembleType", c.bytAssembleType);
    v("strFileNameB", c.strFileNameB);
    v("strFileNameT", c.strFileNameT);
    v("TeityakuMethod", c.TeityakuMethod);
    v("IsIjikanri", c.IsIjikanri);
    v("LiftoffCalcType", c.LiftoffCalcType);
    v("FixCalcType", c.FixCalcType);
    v("LiftoffHonsu", c.LiftoffHonsu);
    v("FixHonsu", c.FixHonsu);
    v("SekouEntyou", c.SekouEntyou);
    v("LiftoffCount", c.LiftoffCount);
    v("FixCount", c.FixCount);
    v("LiftoffRitu", c.LiftoffRitu);
    v("FixRitu", c.FixRitu);
    v("LiftoffHead", c.LiftoffHead);
    v("FixHead", c.FixHead);
    v("IsLiftoffZairyou", c.IsLiftoffZairyou);
    v("LiftoffZairyoumei", c.LiftoffZairyoumei);
    v("LiftoffZairyouTanka", c.LiftoffZairyouTanka);
    v("Liftoffkusabi", c.Liftoffkusabi);
    v("Liftoffnut", c.Liftoffnut);
    v("Liftoffkusabinut", c.Liftoffkusabinut);
}

template <class S, class V> void constructionDayMembers(S& c, V&& v)
{
    v("IsDayConstruct", c.IsDayConstruct);
    v("ExchangeRateType", c.ExchangeRateType);
    v("WorkDay", c.WorkDay);
    v("CalendarDay", c.CalendarDay);
    v("ExchangeRate", c.ExchangeRate);
}

template <class S, class V> void members(vbio::RecordTag<typCOND_CHOICE>, S& c, V&& v)
{
    firstChoiceMembers(c, v);
    constructionDayMembers(c, v);
    v("IsIsetu", c.IsIsetu);
    v("IsetuEntyou", c.IsetuEntyou);
    v("IsAshiba", c.IsAshiba);
    v("AshibaHaba", c.AshibaHaba);
    v("AshibaHikou", c.AshibaHikou);
}

} // namespace qost

namespace tervan {

namespace prj {

inline constexpr int kCondChoiceFixedBytes = 95;

void PutCondChoice(vbio::BinaryWriter& w, const qost::typCOND_CHOICE& c);

// Reads a whole record; replaces c only when all of it was read. A short input
// raises vb::VbError 62 and leaves c and the read position as they were.
void GetCondChoice(vbio::BinaryReader& r, qost::typCOND_CHOICE& c);

} // namespace prj

} // namespace tervan

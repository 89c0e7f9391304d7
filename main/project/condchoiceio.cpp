#include "main/project/condchoiceio.h"

namespace prj {

namespace {

// The members in declared order; f is called with each one.
template <class C, class F>
void condChoiceMembers(C& c, F&& f)
{
    f(c.bytMethodANC);
    f(c.bytDigTypeANC);
    f(c.bytAssembleType);
    f(c.strFileNameB);
    f(c.strFileNameT);
    f(c.TeityakuMethod);
    f(c.IsIjikanri);
    f(c.LiftoffCalcType);
    f(c.FixCalcType);
    f(c.LiftoffHonsu);
    f(c.FixHonsu);
    f(c.SekouEntyou);
    f(c.LiftoffCount);
    f(c.FixCount);
    f(c.LiftoffRitu);
    f(c.FixRitu);
    f(c.LiftoffHead);
    f(c.FixHead);
    f(c.IsLiftoffZairyou);
    f(c.LiftoffZairyoumei);
    f(c.LiftoffZairyouTanka);
    f(c.Liftoffkusabi);
    f(c.Liftoffnut);
    f(c.Liftoffkusabinut);
    f(c.IsDayConstruct);
    f(c.ExchangeRateType);
    f(c.WorkDay);
    f(c.CalendarDay);
    f(c.ExchangeRate);
    f(c.IsIsetu);
    f(c.IsetuEntyou);
    f(c.IsAshiba);
    f(c.AshibaHaba);
    f(c.AshibaHikou);
}

} // namespace

void PutCondChoice(vbio::BinaryWriter& w, const typCOND_CHOICE& c)
{
    condChoiceMembers(c, [&w](const auto& m) { w.put(m); });
}

void GetCondChoice(vbio::BinaryReader& r, typCOND_CHOICE& c)
{
    const qsizetype start = r.position();
    typCOND_CHOICE tmp;
    try {
        condChoiceMembers(tmp, [&r](auto& m) { r.get(m); });
    } catch (...) {
        r.seek(start);
        throw;
    }
    c = std::move(tmp);
}

} // namespace prj

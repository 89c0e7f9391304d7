/*
 * Fills the estimate choices with their starting values, upgrades choices held in four older
 * layouts, and resets the scalar part of a result. Each conversion first builds a complete default
 * record and then overwrites the members its old layout carries, so a change to a default also
 * changes what converted conditions contain. The functions keep no state between calls.
 */
#include "cost/records/condchoice.h"

namespace qost {

// Assigns every member of the record, so nothing from an earlier use of it survives.
void FillDefaultCondChoice(typCOND_CHOICE& c, bool stb3d)
{
    c.bytMethodANC = 0;
    c.bytDigTypeANC = 1;
    c.bytAssembleType = 1;
    c.strFileNameB = QStringLiteral("Bugakari.b130");
    c.strFileNameT = QStringLiteral("Tanka.t131");
    c.TeityakuMethod = 1;
    c.IsIjikanri = false;
    // The two works start on different bases: lift-off is counted by anchors per construction
    // length, whose number is still unset below, while re-tensioning goes by execution rate,
    // preset to 100 %.
    c.LiftoffCalcType = 1;
    c.FixCalcType = 0;
    c.LiftoffHonsu = kCountUnset;
    c.FixHonsu = kCountUnset;
    c.SekouEntyou = 10;
    c.LiftoffCount = 1;
    c.FixCount = 1;
    c.LiftoffRitu = kDblUnset;
    c.FixRitu = 100.0;
    c.LiftoffHead = 1;
    c.FixHead = 1;
    c.IsLiftoffZairyou = false;
    c.LiftoffZairyoumei = QStringLiteral("緊張用治具");
    c.LiftoffZairyouTanka = kLngUnset;
    c.Liftoffkusabi = true;
    c.Liftoffnut = false;
    c.Liftoffkusabinut = false;
    c.IsDayConstruct = true;
    // Type 0 derives the conversion rate from the two day counts, 30 / 20 = 1.5, so ExchangeRate
    // can stay unset.
    c.ExchangeRateType = 0;
    c.WorkDay = 20;
    c.CalendarDay = 30;
    c.ExchangeRate = kRateUnset;
    c.IsIsetu = true;
    c.IsetuEntyou = kDblUnset;
    c.IsAshiba = true;
    c.AshibaHaba = 4.5;
    c.AshibaHikou = 0.0;
    // Must follow the general defaults, which would otherwise switch these back on. Only the
    // switches change: AshibaHaba, for example, stays 4.5.
    if (stb3d) {
        c.IsIsetu = false;
        c.IsAshiba = false;
        c.IsDayConstruct = false;
        c.IsIjikanri = false;
    }
}

namespace {

typCOND_CHOICE defaults()
{
    typCOND_CHOICE c;
    FillDefaultCondChoice(c, false);
    return c;
}

// Fields 1 to 24, shared by the two newer old layouts.
template <class Old>
void copyFirst24(typCOND_CHOICE& c, const Old& o)
{
    // Members are matched by name, so their order in the old layout does not matter.
    c.bytMethodANC = o.bytMethodANC;
    c.bytDigTypeANC = o.bytDigTypeANC;
    c.bytAssembleType = o.bytAssembleType;
    c.strFileNameB = o.strFileNameB;
    c.strFileNameT = o.strFileNameT;
    c.TeityakuMethod = o.TeityakuMethod;
    c.IsIjikanri = o.IsIjikanri;
    c.LiftoffCalcType = o.LiftoffCalcType;
    c.FixCalcType = o.FixCalcType;
    c.LiftoffHonsu = o.LiftoffHonsu;
    c.FixHonsu = o.FixHonsu;
    c.SekouEntyou = o.SekouEntyou;
    c.LiftoffCount = o.LiftoffCount;
    c.FixCount = o.FixCount;
    c.LiftoffRitu = o.LiftoffRitu;
    c.FixRitu = o.FixRitu;
    c.LiftoffHead = o.LiftoffHead;
    c.FixHead = o.FixHead;
    c.IsLiftoffZairyou = o.IsLiftoffZairyou;
    c.LiftoffZairyoumei = o.LiftoffZairyoumei;
    c.LiftoffZairyouTanka = o.LiftoffZairyouTanka;
    c.Liftoffkusabi = o.Liftoffkusabi;
    c.Liftoffnut = o.Liftoffnut;
    c.Liftoffkusabinut = o.Liftoffkusabinut;
}

} // namespace

typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE& o)
{
    // Supplies what this layout lacks; bytAssembleType, for instance, becomes 1 (factory), not the
    // 0 of a bare record.
    typCOND_CHOICE c = defaults();
    c.bytMethodANC = o.bytMethodANC;
    c.bytDigTypeANC = o.bytDigTypeANC;
    c.strFileNameT = o.strFileNameT;
    c.strFileNameB = o.strFileNameB;
    return c;
}

typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE_V1104& o)
{
    typCOND_CHOICE c = defaults();
    c.bytMethodANC = o.bytMethodANC;
    c.bytDigTypeANC = o.bytDigTypeANC;
    c.strFileNameT = o.strFileNameT;
    c.strFileNameB = o.strFileNameB;
    c.bytAssembleType = o.bytAssembleType;
    return c;
}

typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE_V1202& o)
{
    typCOND_CHOICE c = defaults();
    copyFirst24(c, o);
    return c;
}

typCOND_CHOICE ConvertCondChoice(const typOLD_COND_CHOICE_V1300& o)
{
    typCOND_CHOICE c = defaults();
    copyFirst24(c, o);
    // The five day-conversion members end this layout; relocation and scaffolding stay switched on
    // from the defaults.
    c.IsDayConstruct = o.IsDayConstruct;
    c.ExchangeRateType = o.ExchangeRateType;
    c.WorkDay = o.WorkDay;
    c.CalendarDay = o.CalendarDay;
    c.ExchangeRate = o.ExchangeRate;
    return c;
}

void InitDevoResult(typDEVO_RESULT& r)
{
    r.bytDevoKind = 0;
    // The unset markers keep a sum that was not computed distinct from a real 0.
    r.sglFreeL = kSglUnset;
    r.sglSuryoFrame = kSglUnset;
    r.sglSumAncDay = kSglUnset;
    r.sglSumFrameDay = kSglUnset;
    r.lngSumAnc = kLngUnset;
    r.lngSumFrame = kLngUnset;
    r.lngSumFIn = kLngUnset;
    r.lngSumFHari = kLngUnset;
    r.lngSumIjikanri = kLngUnset;
}

} // namespace qost

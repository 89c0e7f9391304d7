/*
 * Holds the library's one state object, built on first use with the system date as its clock; a
 * reset assigns into that same object, so references from state() stay valid.
 */
#include "cost/engine/coststate.h"

namespace qost {

namespace {

void installDefaults(CostState& s)
{
    s.today = [] { return QDate::currentDate(); };
}

CostState& instance()
{
    static CostState s = [] {
        CostState init;
        installDefaults(init);
        return init;
    }();
    return s;
}

} // namespace

CostState& state()
{
    return instance();
}

void resetState()
{
    CostState fresh;
    installDefaults(fresh);
    instance() = std::move(fresh);
}

QDate today()
{
    const CostState& s = state();
    return s.today ? s.today() : QDate::currentDate();
}

} // namespace qost

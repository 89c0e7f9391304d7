/*
 * Passes on the assembly type held by the estimator's own clsDevoBase and the two RSI settings
 * held in the library state; estimators keep no copy, so a setting changed through one is seen by
 * the others.
 */
#include "cost/engine/estimator.h"

#include "cost/engine/coststate.h"

namespace qost {

uint8_t DevoEstimator::DevoAssembleType()
{
    return base_.DevoAssembleType();
}

uint8_t AnchorEstimator::DevoAssembleType()
{
    return ReadAssembleType();
}

uint8_t AnchorEstimator::ReadAssembleType() const
{
    // Although const, this read overwrites assemblyType in the shared state.
    const uint8_t v = base_.DevoAssembleType();
    state().assemblyType = v;
    return v;
}

int16_t AnchorEstimator::InjectionType() const
{
    return state().rsiInjectionType;
}

void AnchorEstimator::setInjectionType(int16_t v)
{
    state().rsiInjectionType = v;
}

int16_t AnchorEstimator::RepeatPourNum() const
{
    return state().rsiRepeatPourNum;
}

void AnchorEstimator::setRepeatPourNum(int16_t v)
{
    state().rsiRepeatPourNum = v;
}

} // namespace qost

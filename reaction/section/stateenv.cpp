/*
 * Builds the section design's view from the module state, either a given one or the library's
 * single one.
 */
#include "reaction/section/stateenv.h"

#include "reaction/state/modulestate.h"

namespace kovo {

namespace section {

SectionEnv SectionEnvOf(mSubHanryoku::ModuleState& st)
{
    // The values are matched by position, so their order must follow the declaration of
    // SectionEnv; of PairBars only the first entry goes in.
    return SectionEnv{st.HanInf,          st.SectionDesign,   st.CurDanmenCommon,
                      st.CurTekkinRange,  st.CurStirrupRange, st.CurSeinouKeisuu,
                      st.ResSeinou,       st.SIunit,          st.AncNukikei,
                      st.IsAutoCalc,      st.PairBars[0]};
}

SectionEnv StateSectionEnv()
{
    return SectionEnvOf(mSubHanryoku::state());
}

} // namespace section

} // namespace kovo

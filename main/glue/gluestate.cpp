/*
 * Keeps the two process-wide objects the cost glue works through: the host, for which gaisanHost()
 * substitutes the headless one while none is installed, and the glue state, built on the first
 * call of state() or resetState().
 */
#include "main/glue/gluestate.h"

#include "main/project/projectdata.h"

namespace tervan::bas_Gaisan {

namespace {

HeadlessGaisanHost headlessHost;
GaisanHost* installedHost = nullptr;

} // namespace

int16_t HeadlessGaisanHost::HanType() const
{
    return int16_t(prj::project().gHanInf.Type_Han + 1);
}

int16_t HeadlessGaisanHost::StartMode() const
{
    return 1;
}

void HeadlessGaisanHost::ShowSummary(qost::clsFrmOut& out, const qost::typCOND_CHOICE& choice,
                                     qost::typCOND_COMM& comm, qost::AncRows& anc, qost::FrameRows& frame)
{
    out.Soukatsu_lstAmCol(choice, comm, anc, frame);
}

GaisanHost* setGaisanHost(GaisanHost* host)
{
    GaisanHost* before = installedHost;
    installedHost = host;
    return before;
}

GaisanHost& gaisanHost()
{
    return installedHost ? *installedHost : headlessHost;
}

} // namespace tervan::bas_Gaisan

namespace tervan::glue {

namespace {

std::unique_ptr<GlueState>& holder()
{
    static std::unique_ptr<GlueState> s = std::make_unique<GlueState>();
    return s;
}

} // namespace

GlueState& state()
{
    return *holder();
}

void resetState()
{
    // The old object is destroyed here, so references taken from state() earlier, and the pointers
    // of a PatternSource, dangle afterwards.
    holder() = std::make_unique<GlueState>();
}

} // namespace tervan::glue

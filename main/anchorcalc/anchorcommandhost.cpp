/*
 * Keeps the installed host in one process-wide pointer, looked up afresh on each call.
 */
#include "main/anchorcalc/anchorcommandhost.h"

namespace tervan::anchorcalc {

namespace {

AnchorCommandHost*& installed()
{
    static AnchorCommandHost* host = nullptr;
    return host;
}

} // namespace

AnchorCommandHost& anchorCommandHost()
{
    static AnchorCommandHost headless;
    AnchorCommandHost* host = installed();
    return host ? *host : headless;
}

AnchorCommandHost* setAnchorCommandHost(AnchorCommandHost* host)
{
    AnchorCommandHost* before = installed();
    // A host must be replaced here before it is destroyed, or the pointer dangles.
    installed() = host;
    return before;
}

} // namespace tervan::anchorcalc

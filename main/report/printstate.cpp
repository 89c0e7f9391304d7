/*
 * Holds the one PrintState, built when printState is first called.
 */
#include "main/report/printstate.h"

namespace tervan::preview {

PrintState& printState()
{
    static PrintState state;
    return state;
}

} // namespace tervan::preview

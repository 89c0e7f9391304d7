/*
 * Aborts the engine's job when it holds pages or is still open.
 */
#include "main/report/printhelpers.h"

#include "platform/report/reportengine.h"

namespace tervan::preview {

void DeletePrintSetFile(::report::ReportEngine& c)
{
    if (!c.pages().isEmpty() || c.jobOpen())
        c.AbortDoc();
}

} // namespace tervan::preview

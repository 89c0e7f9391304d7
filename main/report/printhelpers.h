#pragma once
// Small helpers the reports and the result windows share: the reaction
// structure's title and shape suffix for report titles, and the release of a
// preview's recorded pages.

#include "main/report/wordouthanname.h"

#include <QString>

#include <cstdint>

namespace report {
class ReportEngine;
}

namespace tervan::preview {

// The shape suffix and the title are the documents' own (wordouthanname.h);
// the paper reports pass the kind too, which does not change the title.
using tervan::report::GetHanSuffix;
inline QString GetHanTitle(const kovo::typHanInf& han, int16_t /*kind*/, bool bare)
{
    return tervan::report::GetHanTitle(han, bare);
}

// Releases the pages of the last job (the spool of a preview); nothing
// happens when there are none.
void DeletePrintSetFile(::report::ReportEngine& c);

} // namespace tervan::preview

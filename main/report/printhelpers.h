#pragma once
// Small helpers the reports and the result windows share: the reaction
// structure's title and shape suffix for report titles, and the release of a
// preview's recorded pages.

#include <QString>

#include <cstdint>

namespace kovo {
struct typHanInf;
}

namespace report {
class ReportEngine;
}

namespace tervan::preview {

// The shape suffix of the product or pressure plate ("(クロス)", "(N型)" …);
// empty for the other kinds and for a shape the kind does not list.
QString GetHanSuffix(const kovo::typHanInf& han);

// Han_Title, bare or in brackets; kind does not change the result.
QString GetHanTitle(const kovo::typHanInf& han, int16_t kind, bool bare);

// Releases the pages of the last job (the spool of a preview); nothing
// happens when there are none.
void DeletePrintSetFile(report::ReportEngine& c);

} // namespace tervan::preview

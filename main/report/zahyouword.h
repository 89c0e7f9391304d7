#pragma once
// The slope section as a document of tables: the coordinates of the ground
// line, of every strata line with points, of the slip surface and of the
// anchorage ground, then the soil class of every stratum. Pages of 37
// lines: the document head takes 2, a table title 3, a row 1; a table that
// does not fit goes on over the next page with its title again.
//
// The rows are one template each; appended one after the other, with the
// empty line between them removed, they join into one table.

#include "main/section/sectiondata.h"

#include "docout/output/wordprintout.h"

#include <QString>

#include <cstdint>

namespace tervan::report {

struct ZahyouInputs {
    QString programFolder;                         // ends with "/"; empty: the running program's
    const section::SectionLines* lines = nullptr; // the section lines
    bool IsPrintPageNo = false;
};

// The whole document on the shared document object; WordOutCancelled tells
// afterwards whether the wait window's cancel ended it.
void WordOutZahyou(const ZahyouInputs& in);

// The table of line kind (name as the title); lineCount is the line counter
// of the page. Returns the page breaks it made.
int16_t WordOutZahyouTable(scrivo::WordPrintOut& out, const section::SectionLines& s, int16_t kind,
                           const QString& name, int16_t& lineCount);

// The strata table.
void WordOutTisouTable(scrivo::WordPrintOut& out, const section::SectionLines& s, int16_t& lineCount);

// The circled number of a stratum index (0 → "①"), continuing in code page
// 932 past "⑳" (20 → "Ⅰ").
QString circledNumber(int index);

} // namespace tervan::report

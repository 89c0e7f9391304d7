#pragma once
// Sheets that continue: a report's layouts are short blocks, and most pages
// begin on a new sheet. Printed that way a report is a stack of sheets that
// hold a few lines each. Before a paper script is replayed, every sheet that
// begins with a layout placed on a new sheet moves onto the sheet before it
// when all it holds fits in the room left there, below what that sheet holds
// and a small gap; its layouts keep their places relative to each other, so
// a heading stays with the lines that follow it and layouts that share a
// sheet keep sharing it. A sheet that does not fit begins a new one as
// before.
//
// The document follows the paper: where paper now continues a sheet, the
// document drops the page break in front of the same page.

#include "reaction/report/reportscript.h"

#include <QList>
#include <QString>

namespace kovo {

// A page that now continues the sheet before it: the layout that began it,
// by stem, layout count text and how many placements of that layout came
// before it in the script.
struct SheetJoin {
    QString stem;
    QString countText;
    int occurrence = 0;
    bool operator==(const SheetJoin&) const = default;
};

// Room kept at the foot of a sheet (the page counter stands there) and
// between a sheet's content and the page moved up onto it, 0.01 mm.
constexpr double SheetFootRoom = 1700;
constexpr double SheetJoinGap = 2000;

// Rewrites a paper script so that sheets continue where the next one fits
// (see above), with the layouts read from folder (the form folder). Returns
// the pages moved up, in order. A layout that cannot be read leaves the
// script as it was (the replay reports the file).
QList<SheetJoin> flowSheets(ReportScript& paper, const QString& folder);

// Drops from a document script the page breaks in front of the pages that
// paper moved up. A page the document does not place is passed over.
void followSheets(ReportScript& document, const QList<SheetJoin>& joins);

} // namespace kovo

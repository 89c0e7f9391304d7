#pragma once
// The inputs of the report matrix's branches for the main program's own
// reports: the result list of the automatic design, the selection
// conditions, the quantity sheets and list, and the coordinate tables. Each
// case holds what the report reads, filled the way the program fills it
// (the result list through the result window's own rows, the quantity
// sheets through the take-off builder where the branch allows), and names
// itself for the matrix.

#include "main/autodesign/kekkacommands.h"
#include "main/quantity/suuryoudocs.h"
#include "main/report/preview.h"
#include "main/report/wordout.h"
#include "main/report/zahyouword.h"
#include "main/section/drawtransform.h"
#include "main/section/sectiondata.h"
#include "platform/draw/recordingsurface.h"

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "reaction/record/haninf.h"

#include <QList>
#include <QString>

#include <memory>

namespace reportmatrix {

// --- the result list ----------------------------------------------------------

// One branch of the result list: the reaction-structure kind (its form
// family), the maintenance column, the number of patterns and one of four
// sets of design conditions for the header.
struct ResultListBranch {
    int16_t typeHan = 0;
    bool ijikanri = false;
    int patterns = 3;
    int conditions = 0;

    QString name() const;
};

// Every family with and without the maintenance column, the pattern counts
// of one page, of the first page and one more row, and of three pages, and
// the header's conditions taken in turn.
QList<ResultListBranch> resultListBranches();

struct ResultListCase {
    explicit ResultListCase(const ResultListBranch& branch);
    ResultListCase(const ResultListCase&) = delete;
    ResultListCase& operator=(const ResultListCase&) = delete;

    ResultListBranch branch;
    lumo::typANCINF anc;
    kovo::typHanInf han;
    tervan::autodesign::KekkaPrintTable cells;
    int16_t resultCount = 1;
    QString ancSyubetu0;
    int16_t thetaType = 1;
    double theta = 0;

    tervan::preview::KekkaListInput paper() const;
    // base: the document inputs over the program folder.
    tervan::report::WordOutInputs document(tervan::report::WordOutInputs base) const;
    // The title the result window hands the document.
    QString title() const { return han.Han_Title; }
};

// --- the selection conditions ---------------------------------------------------

struct SelectionCase {
    QString name;
    lumo::CDataCheck check;
    lumo::typANCINF anc;
};

// One standard of a tendon product of the delivered catalogue.
struct CatalogueTendon {
    int16_t code = 0;   // material
    int16_t meCode = 0; // product
    QString method;
    QString standard;
};

// Every standard of every product of the delivered catalogue (not the
// materials' own rows, not the user-registered material), in key order.
QList<CatalogueTendon> catalogueTendons();

// Groups with items ticked, groups with none, the short tendon list full,
// the long one begun and the record full; the tendons are standards of the
// catalogue in turn.
QList<std::shared_ptr<SelectionCase>> selectionCases();

// --- the quantity sheets and list -------------------------------------------------

struct QuantityCase {
    QString name;
    tervan::quantity::SuuryouDocs docs;
    bool list = false;      // the list by anchor type, else the sheets
    int16_t headerType = 0; // the list's heading: 0 anchor length, else total length
};

// The sheets of a take-off of three types as the builder makes them, every
// sheet and one tab's sheets; a type of more lines than a page; the list by
// both headings, over one and two column pages and over row pages.
QList<std::shared_ptr<QuantityCase>> quantityCases();

// --- the coordinate tables --------------------------------------------------------

struct CoordinateCase {
    QString name;
    tervan::section::SectionLines lines;
};

// A ground line alone; a slope of strata, slip surface and anchorage
// ground; a long ground line over pages; every strata line and soil.
QList<std::shared_ptr<CoordinateCase>> coordinateCases();

// --- the simple report's picture ----------------------------------------------------

// The drawing of the automatic design window showing a pattern on the slope
// of the coordinate cases: the strata in their soil colours (the lowest
// closed at the bottom of the display range, as the window closes it), the
// slip surface and the anchorage ground, the axes and grid of the window's
// display range (a new project's 0 to 100 m), and the anchors of the
// pattern's stages with their head numbers.
struct WindowDrawing {
    tervan::section::SectionLines lines;
    tervan::section::typDRAWRANGE range;
    tervan::section::DrawTransform t;
    draw::RecordingSurface surface;
};
std::unique_ptr<WindowDrawing> windowDrawing(int stages);

} // namespace reportmatrix

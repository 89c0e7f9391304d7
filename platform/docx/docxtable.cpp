/*
 * Edits a table directly in its XML tree: finds rows and cells, inserts and deletes rows, reads
 * and sets borders, and adds text to cells. Rows and cells are counted from 1 among direct
 * children, so tables nested in a cell do not disturb the count, and a position out of range gives
 * a null node that the callers test. Borders are named by negative codes and live on two levels: a
 * cell's own border comes first, and the table's border for that edge applies where the cell has
 * none. Nothing is cached, so positions shift as soon as rows are inserted or deleted.
 */
#include "docx/docxtable.h"

#include "docx/docxtext.h"
#include "docx/docxxml.h"

#include <cstring>

namespace docx {

const char* borderElement(int code)
{
    switch (code) {
    case -1: return "w:top";
    case -2: return "w:left";
    case -3: return "w:bottom";
    case -4: return "w:right";
    case -5: return "w:insideH";
    case -6: return "w:insideV";
    case -7: return "w:tl2br";
    case -8: return "w:tr2bl";
    default: return nullptr;
    }
}

int Table::rowCount() const
{
    int n = 0;
    for (pugi::xml_node r = tbl_.child("w:tr"); r; r = r.next_sibling("w:tr"))
        ++n;
    return n;
}

// Counts the columns of the grid, which can be more than the cells of a row when cells span
// several columns.
int Table::columnCount() const
{
    int n = 0;
    for (pugi::xml_node g = tbl_.child("w:tblGrid").child("w:gridCol"); g; g = g.next_sibling("w:gridCol"))
        ++n;
    return n;
}

pugi::xml_node Table::row(int r) const
{
    if (r < 1)
        return {};
    pugi::xml_node tr = tbl_.child("w:tr");
    for (int i = 1; tr && i < r; ++i)
        tr = tr.next_sibling("w:tr");
    return tr;
}

// A missing row gives 0, as pugixml's null nodes have no children.
int Table::cellCount(int r) const
{
    int n = 0;
    for (pugi::xml_node tc = row(r).child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
        ++n;
    return n;
}

// c counts the cells present in the row, not grid columns: after a cell spanning two columns, the
// next cell is still c + 1.
pugi::xml_node Table::cell(int r, int c) const
{
    if (c < 1)
        return {};
    pugi::xml_node tc = row(r).child("w:tc");
    for (int i = 1; tc && i < c; ++i)
        tc = tc.next_sibling("w:tc");
    return tc;
}

// Inserts n blank copies of row r above it, keeping row, cell, paragraph and run properties. With
// r = 3 and n = 2 the new rows are 3 and 4 and the pattern becomes row 5. False, with nothing
// changed, when the row is missing or n is below 1.
bool Table::insertRowsAbove(int r, int n)
{
    pugi::xml_node pattern = row(r);
    if (!pattern || n < 1)
        return false;
    // The copy is emptied in a document of its own, so the pattern row keeps its content.
    pugi::xml_document blank;
    pugi::xml_node copy = blank.append_copy(pattern);
    for (pugi::xml_node tc : copy.children("w:tc")) {
        pugi::xml_node lastP;
        for (pugi::xml_node p : tc.children("w:p"))
            lastP = p;
        for (pugi::xml_node c = tc.first_child(); c;) {
            // The next sibling is fetched first, because removing c ends its link to it.
            pugi::xml_node next = c.next_sibling();
            if (!isNamed(c, "w:tcPr") && c != lastP)
                tc.remove_child(c);
            c = next;
        }
        if (!lastP) {
            // A cell must hold at least one paragraph.
            tc.append_child("w:p");
            continue;
        }
        pugi::xml_node lastRun;
        for (pugi::xml_node run : lastP.children("w:r"))
            lastRun = run;
        for (pugi::xml_node c = lastP.first_child(); c;) {
            pugi::xml_node next = c.next_sibling();
            if (!isNamed(c, "w:pPr") && c != lastRun)
                lastP.remove_child(c);
            c = next;
        }
        // The last run stays as a shell with its w:rPr alone. appendToCell later fills such a run,
        // so new text takes on the formatting of the pattern row.
        if (lastRun) {
            for (pugi::xml_node c = lastRun.first_child(); c;) {
                pugi::xml_node next = c.next_sibling();
                if (!isNamed(c, "w:rPr"))
                    lastRun.remove_child(c);
                c = next;
            }
        }
    }
    for (int i = 0; i < n; ++i)
        tbl_.insert_copy_before(copy, pattern);
    return true;
}

bool Table::deleteRow(int r)
{
    pugi::xml_node tr = row(r);
    if (!tr)
        return false;
    tbl_.remove_child(tr);
    return true;
}

namespace {

// A border set to "nil" or "none" is present in the XML but draws no line.
bool shows(pugi::xml_node border)
{
    if (!border)
        return false;
    const QString v = attr(border, "w:val");
    return v != QLatin1String("nil") && v != QLatin1String("none");
}

// A cell's own border element, also under its newer name.
pugi::xml_node ownBorder(pugi::xml_node tc, const char* name)
{
    pugi::xml_node borders = tc.child("w:tcPr").child("w:tcBorders");
    pugi::xml_node b = borders.child(name);
    if (!b && std::strcmp(name, "w:left") == 0)
        b = borders.child("w:start");
    if (!b && std::strcmp(name, "w:right") == 0)
        b = borders.child("w:end");
    return b;
}

// The table-wide counterpart of ownBorder, with the same fallback to "w:start" and "w:end".
pugi::xml_node tableBorder(pugi::xml_node tbl, const char* name)
{
    pugi::xml_node borders = tbl.child("w:tblPr").child("w:tblBorders");
    pugi::xml_node b = borders.child(name);
    if (!b && std::strcmp(name, "w:left") == 0)
        b = borders.child("w:start");
    if (!b && std::strcmp(name, "w:right") == 0)
        b = borders.child("w:end");
    return b;
}

// Makes the line single whatever it was, but keeps an existing spacing and colour. The width is in
// eighths of a point, so 4 is half a point.
void setLine(pugi::xml_node b, int width)
{
    setAttr(b, "w:val", QStringLiteral("single"));
    setAttr(b, "w:sz", QString::number(width));
    if (!b.attribute("w:space"))
        setAttr(b, "w:space", QStringLiteral("0"));
    if (!b.attribute("w:color"))
        setAttr(b, "w:color", QStringLiteral("auto"));
}

} // namespace

// Names the table border that applies to one side of a cell. In a table of three rows the top of
// row 1 is "w:top", while the top of row 2 is "w:insideH". Other codes have no such counterpart
// and give null.
const char* Table::tableEdge(int r, int c, int code) const
{
    switch (code) {
    case -1: return r == 1 ? "w:top" : "w:insideH";
    case -3: return r == rowCount() ? "w:bottom" : "w:insideH";
    case -2: return c == 1 ? "w:left" : "w:insideV";
    case -4: return c == cellCount(r) ? "w:right" : "w:insideV";
    default: return nullptr;
    }
}

bool Table::borderShown(int r, int c, int code) const
{
    const char* name = borderElement(code);
    pugi::xml_node tc = cell(r, c);
    if (!name || !tc)
        return false;
    // An own border decides even when it is "nil": it then hides the table's line instead of
    // falling back to it.
    if (pugi::xml_node own = ownBorder(tc, name))
        return shows(own);
    const char* edge = tableEdge(r, c, code);
    return edge && shows(tableBorder(tbl_, edge));
}

void Table::setBorderWidth(int r, int c, int code, int width)
{
    const char* name = borderElement(code);
    pugi::xml_node tc = cell(r, c);
    if (!name || !tc)
        return;
    pugi::xml_node own = ownBorder(tc, name);
    if (!own) {
        pugi::xml_node borders = ensureChild(ensureFirst(tc, "w:tcPr"), "w:tcBorders", kTcPrOrder);
        own = ensureChild(borders, name, kBorderOrder);
        if (const char* edge = tableEdge(r, c, code)) {
            // The new cell border replaces the table's on this edge, so it first takes over that
            // border's attributes; style and colour then stay and the width alone changes.
            for (pugi::xml_attribute a : tableBorder(tbl_, edge).attributes())
                own.append_attribute(a.name()) = a.value();
        }
    }
    setAttr(own, "w:sz", QString::number(width));
}

void Table::setTableBorder(int code, int width)
{
    const char* name = borderElement(code);
    if (!name)
        return;
    // Codes -7 and -8 are the diagonals, which exist on cells but not on the table; the default
    // branch below sets them in each cell.
    if (code >= -6) {
        pugi::xml_node borders = ensureChild(ensureFirst(tbl_, "w:tblPr"), "w:tblBorders", kTblPrOrder);
        setLine(ensureChild(borders, name, kBorderOrder), width);
    }
    // Cells' own borders on that edge would hide the table's: they follow it.
    const int rows = rowCount();
    for (int r = 1; r <= rows; ++r) {
        // Counted per row, so the right edge is found even where merged cells leave a row with
        // fewer cells.
        const int cells = cellCount(r);
        for (int c = 1; c <= cells; ++c) {
            pugi::xml_node tc = cell(r, c);
            auto follow = [&](const char* cellEdge) {
                if (pugi::xml_node own = ownBorder(tc, cellEdge))
                    setLine(own, width);
            };
            switch (code) {
            case -1: if (r == 1) follow("w:top"); break;
            case -3: if (r == rows) follow("w:bottom"); break;
            case -2: if (c == 1) follow("w:left"); break;
            case -4: if (c == cells) follow("w:right"); break;
            // An inside line is shared by two rows: with three rows, row 1 follows at its bottom,
            // row 2 at both edges and row 3 at its top. The next case does the same for columns.
            case -5:
                if (r > 1) follow("w:top");
                if (r < rows) follow("w:bottom");
                break;
            case -6:
                if (c > 1) follow("w:left");
                if (c < cells) follow("w:right");
                break;
            default: {
                pugi::xml_node borders = ensureChild(ensureFirst(tc, "w:tcPr"), "w:tcBorders", kTcPrOrder);
                setLine(ensureChild(borders, name, kBorderOrder), width);
            }
            }
        }
    }
}

// Adds text at the end of the cell's last paragraph, making a paragraph when there is none.
void Table::appendToCell(pugi::xml_node tc, const QString& text, bool superscript)
{
    if (text.isEmpty())
        return;
    pugi::xml_node p;
    for (pugi::xml_node c : tc.children("w:p"))
        p = c;
    if (!p)
        p = tc.append_child("w:p");
    pugi::xml_node last;
    for (pugi::xml_node r : p.children("w:r"))
        last = r;
    pugi::xml_node run;
    // A run with nothing but properties is filled rather than followed by another. Without any run
    // this starts false and a new one is made.
    bool lastIsBare = last;
    for (pugi::xml_node c : last.children()) {
        if (!isNamed(c, "w:rPr"))
            lastIsBare = false;
    }
    if (lastIsBare) {
        run = last;
    } else {
        run = p.append_child("w:r");
        // A new run continues the formatting of the last run, or in a paragraph without runs that
        // of the paragraph mark.
        pugi::xml_node rpr = last ? last.child("w:rPr") : p.child("w:pPr").child("w:rPr");
        if (rpr)
            run.append_copy(rpr);
    }
    // Set on the run just chosen, which holds no text yet, so earlier text in the cell is not
    // raised along with it.
    if (superscript) {
        pugi::xml_node rpr = ensureFirst(run, "w:rPr");
        setAttr(ensureChild(rpr, "w:vertAlign", kRPrOrder), "w:val", QStringLiteral("superscript"));
    }
    writeRunText(run.append_child("w:t"), text);
}

} // namespace docx

#pragma once
// Writes a collected CAD drawing (cadcollector.h) as an ASCII DXF file in the
// R12 form that every DXF reader takes: HEADER, TABLES (LTYPE, LAYER, STYLE),
// ENTITIES (POLYLINE with VERTEX and SEQEND, ARC, TEXT), EOF. Texts are
// CP932 ($DWGCODEPAGE ANSI_932), so Japanese labels survive.
//
// Model space is in metres ($INSUNITS 6): a section point (X, Y) is written
// as (X x ScaleXPct / 100, Y x ScaleYPct / 100); arcs take the horizontal
// factor for their radius. Sizes given in paper millimetres become metres at
// the drawing's scale: paper mm x denominator / 1000.
//
// The set-up (SetUp: sheet, landscape, margin, ScaleXPct, ScaleYPct):
//   sheet      0 A0 (1189 x 841 mm), 1 A1 (841 x 594 mm), 2 A2, 3 A3, 4 A4;
//              any other code counts as A1, the sheet the scale table of the
//              export assumes;
//   landscape  true: the long side is horizontal;
//   margin     paper mm kept free on every side of the sheet; the drawing
//              limits ($LIMMIN, $LIMMAX) are the sheet less the margin,
//              centred on the drawing centre;
//   ScaleXPct, ScaleYPct  the horizontal and vertical stretch in percent
//              (100: true proportions).
// The drawing centre (SetDrawingCentre: use, offset X, offset Y, centre X,
// centre Y): with use true the sheet is centred on (centre X, centre Y) of
// the section moved by the offsets (paper mm); with use false on the origin.
//
// Text arguments (CreateText: text, x, y, height, width, oblique, angle,
// placement; a leader's text takes height, width and oblique the same way):
//   height     character height in paper mm (3.0 gives 0.3 m at 1:100);
//   width      character width in paper mm; width / height is the DXF width
//              factor (3.0, 3.0 gives 1);
//   oblique    slant of the characters in degrees (0 upright);
//   angle      direction of the text line in radians, counter-clockwise;
//   placement  which point of the text lies at (x, y): horizontal part
//              0 left, 1 centre, 2 right, plus vertical part 0 baseline,
//              8 bottom, 16 middle, 24 top; so 18 is right end, middle of
//              the height (the axis numbers end just short of their tick).
//
// Line types: 4 is a dotted line (LTYPE "DOT", one dot every 1.5 paper mm;
// the radius lines of the slip-surface arcs, dotted on the screen too);
// every other number is continuous (LTYPE "CONTINUOUS").
// Colours are the AutoCAD colour index: 1 red, 7 black / white, 8 dark grey.
// A layer gets the colour that was current when it was defined or last
// selected for it; an entity whose colour differs from its layer's writes
// its own colour.
//
// A leader becomes a polyline through its points with its text at the last
// point, to the left of it when the leader runs to the left; a linear
// dimension (ten values: dimension-line start X, Y, end X, Y, first and
// second measured point X, Y, two values not used) becomes its dimension
// line, two extension lines from the measured points and the measured length
// ("0.000" m) above the middle of the dimension line. A polyline with fewer
// than two points is not written.

#include "main/section/cadcollector.h"

#include <QByteArray>

namespace tervan {

namespace section {

// The whole file.
QByteArray WriteDxf(const CadCollector& cad);

// Sheet size in paper mm (width, height) for a set-up.
std::array<double, 2> DxfSheetSize(const CadCollector::Setup& setup);

} // namespace section

} // namespace tervan

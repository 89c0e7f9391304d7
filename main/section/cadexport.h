#pragma once
// The CAD export of the slope section: the drawing is collected layer by
// layer into a CadCollector and written as a DXF file (dxfwriter.h).
//
//   layer 0 "Tikei"            colour 8  the ground line and the strata lines
//   (the strata recognition runs here; it redraws the screen only)
//   layer 1 "Suberimen"                  the generated slip surface with arcs
//   layer 2 "Teityaku"                   the generated anchorage ground
//   layer 3 "Norimen"                    the slope ranges
//   layer 4 "anchor"           colour 1  the shown pattern, written by its
//                                        redisplay while CadExportOn is -1
//   layer 5 "coordinate axis"  colour 8  axes, ticks and scale numbers
//
// Layers without a colour of their own take the colour current when they
// are defined. Layer k is shown as "レイヤ" k + 1.
//
// CadExportOn is -1 from the set-up of the drawing until the file is saved;
// CadExportScope clears it on every way out, an error or an exception
// included. Drawing code that has a CAD branch asks CadExportState::output()
// for the collector and writes only while it is given one.

#include "main/section/cadcollector.h"
#include "main/section/drawtransform.h"
#include "main/section/sectiondata.h"
#include "main/section/stblin.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tervan {

namespace section {

struct CadExportState {
    int16_t CadExportOn = 0;         // -1 while an export runs
    CadCollector* Output = nullptr;  // the drawing being collected

    CadCollector* output() const { return CadExportOn == -1 ? Output : nullptr; }
};

// Sets CadExportOn to -1 with its output for its lifetime.
class CadExportScope {
public:
    CadExportScope(CadExportState& state, CadCollector& cad);
    ~CadExportScope();
    CadExportScope(const CadExportScope&) = delete;
    CadExportScope& operator=(const CadExportScope&) = delete;

private:
    CadExportState& state_;
};

// Scale denominator for the range in effect: s = max(width / 0.841,
// height / 0.594) with width and height in metres; the first of 1, 5, 10,
// 20, 50, 100, 200, 500, 1000, 2500 greater than s; 100 when s is 2500 or
// more.
int16_t Cad_GetScale(const DrawTransform& t);

// One section line as one polyline while an export runs (state.output()):
// not the slip surface and the anchorage ground (kinds 1, 2), not an empty
// line nor one whose first point lies at 99999999 or beyond.
void Cad_WriteZahyouLine(const CadExportState& state, const SectionLines& lines, int kind);
// One two-point polyline.
void Cad_WriteLine(CadCollector& cad, double x1, double y1, double x2, double y2);
// The X and Y axes along the lower and left bounds of the range in effect,
// a tick of 1 m and a scale number every LabelStepX / LabelStepY.
void Cad_WriteAxis(CadCollector& cad, const DrawTransform& t, const typDRAWRANGE& range);
// Ranges 1..10 with both end points set: "単線" from the upper to the lower
// end point, "連続線" through every ground-line point from the lower end's
// number to the upper end's, downwards when the upper end has the smaller
// number. End points beyond the ground line write nothing.
void Cad_WriteNorimen(CadCollector& cad, const SectionLines& lines, const SlopeRanges& ranges);

// What the export asks of the window while it writes.
struct CadExportSteps {
    std::function<void()> Tisou_Ninshiki; // after layer 0
    std::function<void()> RedrawPattern;  // layer 4, with CadExportOn -1
};

// Builds the whole drawing into cad (the caller holds CadExportOn at -1).
void BuildSectionCad(CadCollector& cad, CadExportState& state, const SectionData& section, const DrawTransform& t,
                     StblIn& stbl, const CadExportSteps& steps);

struct CadWriteResult {
    bool ok = true;
    QString reason; // why the file could not be written
};

// Writes cad as DXF to path through a temporary file renamed into place, so
// that an existing file stays whole when writing fails.
CadWriteResult SaveDxfFile(const CadCollector& cad, const QString& path);

// The export: set-up, layers and file, with CadExportOn -1 throughout and 0
// again afterwards. A run-time error on the way gives a failed result with
// its text.
CadWriteResult CadFile_Write(const QString& path, const SectionData& section, const DrawTransform& t, StblIn& stbl,
                             CadExportState& state, const CadExportSteps& steps);

} // namespace section

} // namespace tervan

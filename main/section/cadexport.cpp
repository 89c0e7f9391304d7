/*
 * Draws the slope section into a collector and saves it as a DXF file. CadFile_Write sets up a
 * local collector, switches the export state on, has BuildSectionCad fill the layers in order and
 * passes the result to SaveDxfFile. Some writers get the collector as an argument; others ask the
 * export state for it and write nothing while no export runs. The pattern redraw belongs to the
 * second group, which is why the state must stay on while the layers are built.
 */
#include "main/section/cadexport.h"

#include "main/section/dxfwriter.h"
#include "main/section/sectiondrawing.h"

#include "common/io/atomicfile.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace tervan {

namespace section {

namespace {

// The drawing's set-up: an A1 sheet, landscape, 10 mm margin, no stretch.
constexpr int16_t SetupSheet = 1;
constexpr bool SetupLandscape = true;
constexpr double SetupMargin = 10.0;
constexpr double SetupStretch = 100.0;

// Scale numbers: 3 mm high and wide, upright, placement 18 (right end,
// middle); the X numbers turned by 1.57 rad to read upwards.
constexpr double LabelSize = 3.0;
constexpr double LabelOblique = 0.0;
constexpr int16_t LabelPlacement = 18;
constexpr double LabelTurnX = 1.57;
constexpr double TickLength = 1.0;
constexpr double LabelGap = 1.2;

constexpr int16_t ColourGrey = 8;
constexpr int16_t ColourRed = 1;

int16_t pointCount(const SectionLines& lines, int kind)
{
    // The clamp keeps the loops and the range checks below within 0 to PointCount, whatever count
    // is stored.
    return std::clamp<int16_t>(lines.ZahyouCount[size_t(kind)], 0, PointCount);
}

void layer(CadCollector& cad, int16_t k, const char* name)
{
    // Defining comes first, since SelectLayer ignores a number that is not in the table. A colour
    // selected before this call becomes the new layer's colour; one selected afterwards replaces
    // it.
    cad.DefineLayer(k, QStringLiteral("レイヤ") + QString::number(k + 1), QString::fromLatin1(name));
    cad.SelectLayer(k);
}

} // namespace

CadExportScope::CadExportScope(CadExportState& state, CadCollector& cad) : state_(state)
{
    // The collector is set before the flag and, in the destructor, cleared after it, so the flag
    // is not on without an output. Scopes do not nest: the destructor switches the state off
    // instead of restoring an earlier one.
    state_.Output = &cad;
    state_.CadExportOn = -1;
}

CadExportScope::~CadExportScope()
{
    state_.CadExportOn = 0;
    state_.Output = nullptr;
}

int16_t Cad_GetScale(const DrawTransform& t)
{
    static constexpr std::array<int16_t, 10> Scales = {1, 5, 10, 20, 50, 100, 200, 500, 1000, 2500};
    const double width = std::fabs(t.DrawXMax - t.DrawXMin);
    const double height = std::fabs(t.DrawYMax - t.DrawYMin);
    // The divisors are the sides of a landscape A1 sheet in metres, and the tighter direction
    // decides. A range of 60 m by 30 m gives 71.3 and 50.5, so s is 71.3 and the scale 100. The
    // comparison is strict: an s of exactly 50 also gives 100.
    const double s = std::max(width / 0.841, height / 0.594);
    for (int16_t scale : Scales)
        if (scale > s)
            return scale;
    return 100;
}

void Cad_WriteZahyouLine(const CadExportState& state, const SectionLines& lines, int kind)
{
    CadCollector* cad = state.output();
    // The slip surface and the anchorage ground reach the drawing through StblIn on layers of
    // their own; writing them here as well would draw them twice.
    if (!cad || kind == KindSlip || kind == KindAnchorage)
        return;
    const int16_t count = pointCount(lines, kind);
    if (count < 1)
        return;
    const typZAHYOU& first = lines.Zahyou(0, kind);
    if (first.X >= NoPointValue || first.Y >= NoPointValue)
        return;
    cad->CreateLine();
    for (int i = 0; i < count; ++i)
        cad->AddPoint(lines.Zahyou(i, kind).X, lines.Zahyou(i, kind).Y);
    cad->EntryShape();
}

void Cad_WriteLine(CadCollector& cad, double x1, double y1, double x2, double y2)
{
    cad.CreateLine();
    cad.AddPoint(x1, y1);
    cad.AddPoint(x2, y2);
    cad.EntryShape();
}

void Cad_WriteAxis(CadCollector& cad, const DrawTransform& t, const typDRAWRANGE& range)
{
    Cad_WriteLine(cad, t.DrawXMin, t.DrawYMin, t.DrawXMax, t.DrawYMin);
    Cad_WriteLine(cad, t.DrawXMin, t.DrawYMin, t.DrawXMin, t.DrawYMax);
    for (double x : GridValues(t.DrawXMin, t.DrawXMax, range.LabelStepX)) {
        // Ticks and numbers lie outside the range, below the X axis and left of the Y axis. With
        // DrawYMin at 0 the tick runs from 0 to -1 and the number is placed at -1.2, just past its
        // end.
        Cad_WriteLine(cad, x, t.DrawYMin, x, t.DrawYMin - TickLength);
        cad.CreateText(vb::CStr(x), x, t.DrawYMin - LabelGap, LabelSize, LabelSize, LabelOblique, LabelTurnX,
                       LabelPlacement);
        cad.EntryShape();
    }
    for (double y : GridValues(t.DrawYMin, t.DrawYMax, range.LabelStepY)) {
        Cad_WriteLine(cad, t.DrawXMin, y, t.DrawXMin - TickLength, y);
        cad.CreateText(vb::CStr(y), t.DrawXMin - LabelGap, y, LabelSize, LabelSize, LabelOblique, 0.0,
                       LabelPlacement);
        cad.EntryShape();
    }
}

void Cad_WriteNorimen(CadCollector& cad, const SectionLines& lines, const SlopeRanges& ranges)
{
    const int ground = pointCount(lines, KindGround);
    // Range ends are point numbers counted from 1, while Zahyou counts from 0.
    auto point = [&lines](int number) { return lines.Zahyou(number - 1, KindGround); };
    for (int n = 0; n < SlopeRanges::UsedRanges; ++n) {
        const int upper = ranges.NoriIdx(0, n);
        const int lower = ranges.NoriIdx(1, n);
        // An end number of 0 or less leaves the range out. This check also keeps the unchecked
        // lookups in point() within the ground line, including the numbers walked between the two
        // ends.
        if (upper <= 0 || lower <= 0 || upper > ground || lower > ground)
            continue;
        cad.CreateLine();
        if (ranges.NoriLineType[size_t(n)] == 0) {
            cad.AddPoint(point(upper).X, point(upper).Y);
            cad.AddPoint(point(lower).X, point(lower).Y);
        } else {
            // From the lower end to the upper end, whichever way the
            // numbering runs (as the screen draws the range).
            const int step = lower <= upper ? 1 : -1;
            // The test comes after the point is added, so the upper end is included. Lower 5 and
            // upper 3 write points 5, 4, 3; equal ends write a single point and stop.
            for (int p = lower;; p += step) {
                cad.AddPoint(point(p).X, point(p).Y);
                if (p == upper)
                    break;
            }
        }
        cad.EntryShape();
    }
}

void BuildSectionCad(CadCollector& cad, CadExportState& state, const SectionData& section, const DrawTransform& t,
                     StblIn& stbl, const CadExportSteps& steps)
{
    const SectionLines& lines = section.Lines;

    // Each layer is made current before its shapes are written, because EntryShape stamps them
    // with whatever layer is current at that moment.
    layer(cad, 0, "Tikei");
    cad.SelectColor(ColourGrey);
    Cad_WriteZahyouLine(state, lines, KindGround);
    for (int kind = KindFirstStratum; kind <= KindLastStratum; ++kind)
        Cad_WriteZahyouLine(state, lines, kind);
    if (steps.Tisou_Ninshiki)
        steps.Tisou_Ninshiki();

    layer(cad, 1, "Suberimen");
    stbl.SetSuberimen(lines);
    stbl.ExportSuberimen(cad);

    layer(cad, 2, "Teityaku");
    stbl.SetTeityaku(lines);
    stbl.ExportTeityaku(cad);

    layer(cad, 3, "Norimen");
    Cad_WriteNorimen(cad, lines, section.Ranges);

    layer(cad, 4, "anchor");
    cad.SelectColor(ColourRed);
    // The callback is given no collector and finds it through the export state, so the layer and
    // its colour have to be selected beforehand.
    if (steps.RedrawPattern)
        steps.RedrawPattern();

    layer(cad, 5, "coordinate axis");
    cad.SelectColor(ColourGrey);
    Cad_WriteAxis(cad, t, section.DrawRange);
}

CadWriteResult SaveDxfFile(const CadCollector& cad, const QString& path)
{
    const QByteArray bytes = WriteDxf(cad);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        // The reason is read first, because cancelWriting puts an error text of its own in its
        // place.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    QString reason;
    if (!vbio::commitSaveFile(file, &reason))
        return {false, reason};
    return {};
}

CadWriteResult CadFile_Write(const QString& path, const SectionData& section, const DrawTransform& t, StblIn& stbl,
                             CadExportState& state, const CadExportSteps& steps)
{
    CadCollector cad;
    cad.NewDrawing();
    cad.SetUp(SetupSheet, SetupLandscape, SetupMargin, SetupStretch, SetupStretch);
    cad.SetScale(Cad_GetScale(t));
    // The centre is the middle of the range: X from 0 to 60 and Y from -10 to 20 give (30, 5).
    cad.SetDrawingCentre(true, 0.0, 0.0, (t.DrawXMin + t.DrawXMax) / 2, (t.DrawYMin + t.DrawYMax) / 2);
    try {
        // The scope sits inside the try block, so CadExportOn is back at 0 before the handler
        // runs. On the normal way out the file is saved before the scope ends.
        const CadExportScope on(state, cad);
        BuildSectionCad(cad, state, section, t, stbl, steps);
        return SaveDxfFile(cad, path);
    } catch (const vb::VbError& e) {
        return {false, e.description()};
    }
}

} // namespace section

} // namespace tervan

#pragma once
// The section's shape buffers and what is built from them: the strata
// polygons (faces of the ground between the ground line, the strata lines
// and the bottom level, each with a label point and its outline as
// drawing-unit text), the generated slip surface and anchorage ground
// (points and arcs from the segment-shape codes, see slideshape.h) with the
// drawing steps that show them, and their CAD entities.
//
// Buffers grow with the lines: every point of a section line is kept. The
// import of an outside stability file fills the same buffers, and the
// section takes them over through ImportStblSection (stblimport.h).
//
// Drawing is left to the caller: DrawSuberimen and DrawTeityaku return the
// steps (pen, line or arc in section coordinates) that the drawing surface
// replays, in order; before the first step the surface sets the dotted pen
// (style 2, width 1) and a transparent brush in the background colour.

#include "main/section/cadcollector.h"
#include "main/section/sectiondata.h"
#include "main/section/slideshape.h"

#include "platform/shape/shape.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tervan {

namespace section {

// Section coordinates to drawing units: (X - OriginX) x Scale.
struct DrawUnits {
    double OriginX = 0;
    double OriginY = 0;
    double Scale = 1;

    double x(double X) const { return (X - OriginX) * Scale; }
    double y(double Y) const { return (Y - OriginY) * Scale; }
};

// One step of drawing a generated line: a line from `from` to `to` (equal
// points only place the pen) or an arc, with its pen.
struct SlideDrawStep {
    enum class Kind { Line, Arc };
    Kind kind = Kind::Line;
    int16_t PenStyle = 0; // 0 solid, 2 dotted
    int16_t PenWidth = 0;
    typZAHYOU from;
    typZAHYOU to;
    ArcRec arc;
};

class StblIn {
public:
    // Most polygons the point look-ups search (strata 1..20).
    static constexpr int LookupPolygons = 20;

    // Shape buffers.
    std::vector<typZAHYOU> Tikei;             // ground line
    int16_t TikeiCnt = 0;
    std::vector<std::vector<typZAHYOU>> Tisou; // strata lines, packed
    std::vector<int16_t> TisouPointCnt;
    int16_t TisouLineCnt = 0;
    std::vector<typZAHYOU> Suberi;             // slip surface
    std::vector<int32_t> SuberiType;
    int16_t SuberiCnt = 0;
    std::vector<typZAHYOU> Teityaku;           // anchorage ground
    std::vector<int32_t> TeityakuType;
    int16_t TeityakuCnt = 0;
    std::vector<QString> ShapeName;
    int16_t PolygonCnt = 0;

    // Polygon results, one entry per polygon built.
    std::vector<shape::Face> StrataPolygons;
    std::vector<QString> PolygonText; // "X Y X Y ..." in whole drawing units, each number followed by a blank
    std::vector<double> PolygonInnerX;
    std::vector<double> PolygonInnerY;

    // Generated lines (the drawing fills them; the exports only count).
    std::vector<SlidePoint> SuberiSlidePoint;
    int16_t SuberiSlideCnt = 0;
    std::vector<SlidePoint> TeityakuSlidePoint;
    int16_t TeityakuSlideCnt = 0;

    // Copies the ground line and the strata lines with at least two points
    // (in slot order, packed) and builds the polygons down to the bottom
    // level. 0, with the results left as they were, when the ground line has
    // fewer than two points.
    int16_t MakeTisouPolygons(const SectionLines& lines, double bottom, const DrawUnits& units);
    // Builds the polygons from the buffers (ground line and strata lines).
    int16_t EntryTisouPolygons(double bottom, const DrawUnits& units);

    // Index of the polygon (among the first 20) holding (x, y); -1 for none.
    int FindPolygon(double x, double y) const;
    // Crossings of the segment with the polygons' edges, ordered from its start,
    // with each end that lies inside a polygon: consecutive points bound the
    // stretches of the segment in the strata.
    std::vector<typZAHYOU> GetCrossPointsByPolygon(double x1, double y1, double x2, double y2) const;

    // The slip surface (slot 1 with its codes) or the anchorage ground (slot
    // 2) into its buffer.
    void SetSuberimen(const SectionLines& lines);
    void SetTeityaku(const SectionLines& lines);
    // Both generated lines from the section's points and codes, kept as the
    // piece lists the anchor layout casts against (nothing is drawn).
    void MakeSlidePieces(const SectionLines& lines);

    // Generates the line from its buffer, keeps the generated points and
    // returns their count; steps receives what is to be drawn.
    int16_t DrawSuberimen(std::vector<SlideDrawStep>& steps);
    int16_t DrawTeityaku(std::vector<SlideDrawStep>& steps);

    // Writes the generated line to the collector's current layer: straight
    // runs as polylines of line type 3, each arc as an arc of line type 3 with
    // two radius lines of line type 4. Returns the count of generated points.
    int16_t ExportSuberimen(CadCollector& cad);
    int16_t ExportTeityaku(CadCollector& cad);

    // The drawing steps of a generated line (solid arcs and straight runs,
    // dotted lines from each arc's start to its centre and from the centre
    // on to a straight run after it).
    static std::vector<SlideDrawStep> drawSteps(const std::vector<SlidePoint>& pts);
    // The CAD entities of a generated line.
    static void exportLine(const std::vector<SlidePoint>& pts, CadCollector& cad);
};

} // namespace section

} // namespace tervan

/*
 * Holds copies of the section's lines and derives strata polygons, drawing steps and CAD entities
 * from them. Data passes through two stages: the buffers are filled, by the methods here or from
 * outside, and the build, draw and export methods then read only those buffers, so they show the
 * section as it was at the last fill. Each point count is kept apart from its vector, and the
 * smaller of the two decides how many points are used.
 */
#include "main/section/stblin.h"

#include "platform/shape/faceindex.h"

#include <memory>

#include <cmath>

namespace tervan {

namespace section {

namespace {

std::vector<typZAHYOU> slot(const SectionLines& lines, int kind)
{
    std::vector<typZAHYOU> pts;
    const int n = std::max<int>(0, std::min<int>(lines.ZahyouCount[kind], PointCount));
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        pts.push_back(lines.Zahyou(i, kind));
    return pts;
}

std::vector<int32_t> codes(const std::array<int16_t, PointCount>& shapes, std::size_t n)
{
    // The result is cut to the number of points copied, so point i and code i belong together.
    return std::vector<int32_t>(shapes.begin(), shapes.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, PointCount)));
}

shape::Polyline polyline(const std::vector<typZAHYOU>& pts, int n)
{
    shape::Polyline line;
    n = std::max(0, std::min<int>(n, static_cast<int>(pts.size())));
    line.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        line.push_back({pts[i].X, pts[i].Y});
    return line;
}

QString drawingText(const shape::Ring& ring, const DrawUnits& units)
{
    QString text;
    for (const shape::Point& p : ring) {
        // Floor, not truncation, keeps the rounding direction the same on both sides of the
        // origin: with origin 10 and scale 2, 12.3 gives 4.6 and so 4, while 9.9 gives -0.2 and so
        // -1.
        text += QString::number(static_cast<long long>(std::floor(units.x(p.x)))) + QLatin1Char(' ');
        text += QString::number(static_cast<long long>(std::floor(units.y(p.y)))) + QLatin1Char(' ');
    }
    return text;
}

std::vector<typZAHYOU> firstPoints(const std::vector<typZAHYOU>& pts, int n)
{
    n = std::max(0, std::min<int>(n, static_cast<int>(pts.size())));
    return {pts.begin(), pts.begin() + n};
}

} // namespace

int16_t StblIn::MakeTisouPolygons(const SectionLines& lines, double bottom, const DrawUnits& units)
{
    if (lines.ZahyouCount[KindGround] < 2)
        return 0;
    Tikei = slot(lines, KindGround);
    TikeiCnt = static_cast<int16_t>(Tikei.size());
    Tisou.clear();
    TisouPointCnt.clear();
    for (int k = KindFirstStratum; k <= KindLastStratum; ++k) {
        // Short lines are skipped, so an index in Tisou is not a slot number: slots with 3, 0 and
        // 4 points become entries 0 and 1.
        if (lines.ZahyouCount[k] < 2)
            continue;
        Tisou.push_back(slot(lines, k));
        TisouPointCnt.push_back(static_cast<int16_t>(Tisou.back().size()));
    }
    TisouLineCnt = static_cast<int16_t>(Tisou.size());
    return EntryTisouPolygons(bottom, units);
}

int16_t StblIn::EntryTisouPolygons(double bottom, const DrawUnits& units)
{
    // The ground line goes in first and the strata lines follow in buffer order. A strata line
    // without a point count goes in empty instead of reading past TisouPointCnt.
    std::vector<shape::Polyline> boundary;
    boundary.push_back(polyline(Tikei, TikeiCnt));
    for (int j = 0; j < TisouLineCnt && j < static_cast<int>(Tisou.size()); ++j)
        boundary.push_back(polyline(Tisou[j], j < static_cast<int>(TisouPointCnt.size()) ? TisouPointCnt[j] : 0));

    StrataPolygons = shape::buildFaces(boundary, bottom);
    PolygonCnt = static_cast<int16_t>(StrataPolygons.size());
    // The text and label arrays are sized with the polygons, so one index serves all four and
    // nothing of a longer earlier result remains.
    PolygonText.assign(StrataPolygons.size(), QString());
    PolygonInnerX.resize(StrataPolygons.size());
    PolygonInnerY.resize(StrataPolygons.size());
    for (std::size_t i = 0; i < StrataPolygons.size(); ++i) {
        PolygonText[i] = drawingText(StrataPolygons[i].outline, units);
        PolygonInnerX[i] = StrataPolygons[i].label.x;
        PolygonInnerY[i] = StrataPolygons[i].label.y;
    }
    return PolygonCnt;
}

namespace {

// The polygons made ready for the look-ups, kept from one look-up to the
// next and built again whenever the polygons asked about are not the ones it
// was built from (StrataPolygons is a public buffer that the strata
// recognition and the imports replace). The answers depend on the polygons
// alone, so one index serves every StblIn with equal polygons.
const shape::FaceIndex& faceIndex(const std::vector<shape::Face>& faces)
{
    // Each thread has its own index, so look-ups need no lock. The returned reference lasts only
    // until the next call on the same thread with different polygons, which replaces the index;
    // use it at once and do not keep it.
    thread_local std::unique_ptr<shape::FaceIndex> index;
    if (!index || !shape::sameFaces(index->faces(), faces))
        index = std::make_unique<shape::FaceIndex>(faces);
    return *index;
}

} // namespace

int StblIn::FindPolygon(double x, double y) const
{
    // PolygonCnt is not capped by this limit: a point in the 21st polygon gives -1 although that
    // polygon was built and counted.
    return faceIndex(StrataPolygons).findFace({x, y}, LookupPolygons);
}

std::vector<typZAHYOU> StblIn::GetCrossPointsByPolygon(double x1, double y1, double x2, double y2) const
{
    // An end lying inside a stratum bounds the first or the last stretch (an
    // anchor tip in the ground); an end outside every stratum or on an edge
    // adds nothing.
    const std::vector<shape::Point> hits = faceIndex(StrataPolygons).segmentCrossings({x1, y1}, {x2, y2});
    // A crossing within 1e-9 of an end stands for that end, so the end is not listed twice. The
    // crossings run from start to end, which is why the first is compared with the start and the
    // last with the end. A segment starting inside at (0, 5) and leaving at (3, 5) gives just
    // these two points, one stretch.
    auto apart = [](const shape::Point& p, double x, double y) { return std::hypot(p.x - x, p.y - y) > 1e-9; };
    std::vector<typZAHYOU> out;
    if (FindPolygon(x1, y1) >= 0 && (hits.empty() || apart(hits.front(), x1, y1)))
        out.push_back({x1, y1});
    for (const shape::Point& p : hits)
        out.push_back({p.x, p.y});
    if (FindPolygon(x2, y2) >= 0 && (hits.empty() || apart(hits.back(), x2, y2)))
        out.push_back({x2, y2});
    return out;
}

void StblIn::SetSuberimen(const SectionLines& lines)
{
    Suberi = slot(lines, KindSlip);
    SuberiType = codes(lines.SuberimenKeijyou, Suberi.size());
    SuberiCnt = static_cast<int16_t>(Suberi.size());
}

void StblIn::SetTeityaku(const SectionLines& lines)
{
    Teityaku = slot(lines, KindAnchorage);
    TeityakuType = codes(lines.TeityakuKeijyou, Teityaku.size());
    TeityakuCnt = static_cast<int16_t>(Teityaku.size());
}

int16_t StblIn::DrawSuberimen(std::vector<SlideDrawStep>& steps)
{
    // Works from the buffer, so SetSuberimen or an import has to come first. Both the kept points
    // and the caller's steps are replaced, not extended.
    SuberiSlidePoint = GenerateSlideShape(firstPoints(Suberi, SuberiCnt), SuberiType);
    SuberiSlideCnt = static_cast<int16_t>(SuberiSlidePoint.size());
    steps = drawSteps(SuberiSlidePoint);
    return SuberiSlideCnt;
}

int16_t StblIn::DrawTeityaku(std::vector<SlideDrawStep>& steps)
{
    TeityakuSlidePoint = GenerateSlideShape(firstPoints(Teityaku, TeityakuCnt), TeityakuType);
    TeityakuSlideCnt = static_cast<int16_t>(TeityakuSlidePoint.size());
    steps = drawSteps(TeityakuSlidePoint);
    return TeityakuSlideCnt;
}

int16_t StblIn::ExportSuberimen(CadCollector& cad)
{
    // The line is generated afresh into a local list, so exporting leaves the points kept by the
    // last drawing alone; only the count is overwritten.
    const std::vector<SlidePoint> pts = GenerateSlideShape(firstPoints(Suberi, SuberiCnt), SuberiType);
    SuberiSlideCnt = static_cast<int16_t>(pts.size());
    exportLine(pts, cad);
    return SuberiSlideCnt;
}

int16_t StblIn::ExportTeityaku(CadCollector& cad)
{
    const std::vector<SlidePoint> pts = GenerateSlideShape(firstPoints(Teityaku, TeityakuCnt), TeityakuType);
    TeityakuSlideCnt = static_cast<int16_t>(pts.size());
    exportLine(pts, cad);
    return TeityakuSlideCnt;
}

std::vector<SlideDrawStep> StblIn::drawSteps(const std::vector<SlidePoint>& pts)
{
    constexpr int16_t Solid = 0, Dotted = 2;
    std::vector<SlideDrawStep> steps;
    typZAHYOU pen;
    // Every line step moves the pen to its end, and the next step starts from there. Arc steps
    // bypass this and leave the pen where it was.
    auto line = [&](int16_t style, const typZAHYOU& from, const typZAHYOU& to) {
        steps.push_back({SlideDrawStep::Kind::Line, style, static_cast<int16_t>(style == Solid ? 12 : 1), from, to, {}});
        pen = to;
    };
    bool afterArc = false;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const SlidePoint& sp = pts[i];
        const typZAHYOU p{sp.X, sp.Y};
        if (sp.IsArc) {
            if (i == 0)
                line(Dotted, p, p);
            else
                line(Solid, pen, p);
            // This leaves the pen on the arc's centre, which the straight point after the arc
            // relies on for its dotted radius. For A, an arc starting at B, then C and D, the
            // steps are: pen placed at A, solid A to B, dotted B to centre, the arc, dotted centre
            // to C, solid C to D.
            line(Dotted, pen, {sp.Arc[0], sp.Arc[1]});
            steps.push_back({SlideDrawStep::Kind::Arc, Solid, 12, {}, {}, sp.arc()});
            afterArc = true;
        } else if (i == 0) {
            line(Solid, p, p);
        } else if (afterArc) {
            line(Dotted, pen, p);
            afterArc = false;
        } else {
            line(Solid, pen, p);
        }
    }
    return steps;
}

void StblIn::exportLine(const std::vector<SlidePoint>& pts, CadCollector& cad)
{
    // True while a straight run has been created but not yet entered; it must be entered before
    // another shape is created.
    bool open = false;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const SlidePoint& p = pts[i];
        if (p.IsArc) {
            if (open) {
                // The arc's start point is also the end of the run before it; without it the
                // polyline would stop one point short of the arc.
                cad.AddPoint(p.X, p.Y);
                cad.EntryShape();
                open = false;
            }
            cad.SetPropLineType(3);
            cad.CreateArc(p.Arc[0], p.Arc[1], p.Arc[2], p.Arc[3], p.Arc[4]);
            cad.EntryShape();
            cad.SetPropLineType(4);
            cad.CreateLine();
            cad.AddPoint(p.Arc[0], p.Arc[1]);
            cad.AddPoint(p.X, p.Y);
            cad.EntryShape();
            cad.CreateLine();
            cad.AddPoint(p.Arc[0], p.Arc[1]);
            if (i + 1 < pts.size())
                cad.AddPoint(pts[i + 1].X, pts[i + 1].Y);
            cad.EntryShape();
        } else {
            if (!open) {
                // Set again for each run, because the radius lines of an arc leave the collector
                // on line type 4.
                cad.SetPropLineType(3);
                cad.CreateLine();
                open = true;
            }
            cad.AddPoint(p.X, p.Y);
        }
    }
    // A run that reaches the end of the list has no arc after it to enter it.
    if (open)
        cad.EntryShape();
}

void StblIn::MakeSlidePieces(const SectionLines& lines)
{
    std::vector<SlideDrawStep> steps;
    SetSuberimen(lines);
    // Called for the points it keeps; the steps are thrown away. The buffer must be set just
    // before, or the pieces would come from the previous section state.
    DrawSuberimen(steps);
    steps.clear();
    SetTeityaku(lines);
    DrawTeityaku(steps);
}

} // namespace section

} // namespace tervan

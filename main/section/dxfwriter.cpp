/*
 * Turns the entities held by a CadCollector into the bytes of one DXF file. WriteDxf derives the
 * scale factors in Frame, then lets a Writer put the entities into its own buffer while Extent
 * grows with the coordinates written. Header and tables go into a second buffer, which is placed
 * in front at the end because the header quotes those extents. Output passes through Out as pairs
 * of group code and value. Entities refer to layers and line types by name, so what Writer emits
 * has to agree with what tables and layerList define.
 */
#include "main/section/dxfwriter.h"

#include "common/text/cp932.h"
#include "common/vb/vbformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <system_error>

namespace tervan {

namespace section {

namespace {

constexpr int16_t DottedLineType = 4;
// Paper mm; tables multiplies it by Frame::mm, so at 1:100 the dots lie 0.15 m apart in the model.
constexpr double DotSpacingMm = 1.5;
constexpr double DimensionTextMm = 3.0;

// Group code and value lines, CR LF as DXF files on the original platform
// have. Collected in a std::string: appending to it stays cheap however
// large the file grows.
class Out {
public:
    Out() { bytes_.reserve(1 << 20); }

    // Also writes integer values, see integer. Sixteen characters hold any 32-bit int with its
    // sign, so the result needs no check, and to_chars ignores the locale.
    void code(int c)
    {
        char buffer[16];
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, c);
        bytes_.append(buffer, r.ptr);
        bytes_.append("\r\n");
    }
    void text(int c, const QByteArray& v)
    {
        code(c);
        bytes_.append(v.constData(), size_t(v.size()));
        bytes_.append("\r\n");
    }
    void text(int c, const char* v)
    {
        code(c);
        bytes_.append(v);
        bytes_.append("\r\n");
    }
    // The encoding has to match the $DWGCODEPAGE that WriteDxf puts in the header.
    void text(int c, const QString& v) { text(c, cp932::encode(v)); }
    void integer(int c, int v)
    {
        code(c);
        code(v);
    }
    // Always writes a plain decimal with a point, whatever the locale. NaN, infinities and
    // magnitudes below 1e-10 take the error path and come out as 0.0. The buffer is large enough
    // for the longest double in fixed notation, about 320 characters.
    void real(int c, double v)
    {
        code(c);
        // Nine decimals, trailing zeros cut (one kept after the point).
        char buffer[400];
        const std::to_chars_result r = std::isfinite(v) && std::fabs(v) >= 1e-10
                                           ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 9)
                                           : std::to_chars_result{buffer, std::errc::invalid_argument};
        if (r.ec != std::errc()) {
            bytes_.append("0.0\r\n");
            return;
        }
        char* end = r.ptr;
        // Nine decimals are always there, so the loop stops at the point at the latest and never
        // eats zeros of the whole part: 100.000000000 shrinks to "100." and the next step takes
        // one zero back, giving "100.0"; 2.500000000 ends as "2.5".
        while (end > buffer && end[-1] == '0')
            --end;
        if (end > buffer && end[-1] == '.')
            ++end;
        bytes_.append(buffer, end);
        bytes_.append("\r\n");
    }
    // DXF keeps the coordinates of one point ten codes apart: c = 10 writes X, Y, Z under 10, 20,
    // 30, and c = 11 under 11, 21, 31. Z is always 0.
    void point(int c, double x, double y)
    {
        real(c, x);
        real(c + 10, y);
        real(c + 20, 0);
    }

    // Moves the buffer out, so it is the last call on an Out.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Bounding box in model metres. It starts inside out, so the first add sets all four bounds, and
// empty stays true until then.
struct Extent {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    void add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool empty() const { return minX > maxX; }
};

// Section metres to model metres, and paper mm to model metres.
struct Frame {
    double fx = 1;
    double fy = 1;
    double mm = 0.1; // model metres per paper mm

    double x(double v) const { return v * fx; }
    double y(double v) const { return v * fy; }
};

// Holds the collector by reference, so the collector must outlive it. WriteDxf initialises the
// members by position; keep their order in step with that.
struct Writer {
    const CadCollector& cad;
    Frame f;
    Out out;
    Extent extent;

    // The fallback 7 must equal the colour layerList gives to layers that are only used by name.
    // Otherwise common would leave out a colour that the layer does not supply.
    int16_t layerColour(const QString& layer) const
    {
        for (const CadCollector::Layer& l : cad.layerTable())
            if (l.Name == layer)
                return l.Colour;
        return 7;
    }

    // Opens every entity. Without group 62 a reader takes the colour of the layer, so it is
    // written only where the two differ. Both line type names must exist in the LTYPE table.
    void common(const char* type, const CadCollector::Entity& e)
    {
        out.text(0, type);
        out.text(8, e.layer);
        out.text(6, e.lineType == DottedLineType ? "DOT" : "CONTINUOUS");
        if (e.colour != layerColour(e.layer))
            out.integer(62, e.colour);
    }

    void polyline(const CadCollector::Entity& e, const std::vector<std::array<double, 2>>& pts)
    {
        if (pts.size() < 2)
            return;
        common("POLYLINE", e);
        // Announces that VERTEX records follow, up to SEQEND. The point after it is a dummy that
        // R12 expects. Flag 70 = 0 means open, so a closed outline has to repeat its first point.
        out.integer(66, 1);
        out.point(10, 0, 0);
        out.integer(70, 0);
        const QByteArray layer = cp932::encode(e.layer);
        for (const auto& p : pts) {
            const double x = f.x(p[0]);
            const double y = f.y(p[1]);
            out.text(0, "VERTEX");
            out.text(8, layer);
            out.point(10, x, y);
            extent.add(x, y);
        }
        out.text(0, "SEQEND");
        out.text(8, layer);
    }

    // Angles arrive in radians and are written in degrees. The centre is stretched by both factors
    // but the radius only by fx, so the arc stays circular even when fx and fy differ.
    void arc(const CadCollector::Entity& e)
    {
        constexpr double toDeg = 180.0 / std::numbers::pi;
        const double cx = f.x(e.arc[0]);
        const double cy = f.y(e.arc[1]);
        const double r = std::fabs(e.arc[2] * f.fx);
        common("ARC", e);
        out.point(10, cx, cy);
        out.real(40, r);
        out.real(50, e.arc[3] * toDeg);
        out.real(51, e.arc[4] * toDeg);
        // The whole circle bounds the arc: enough for the extents.
        extent.add(cx - r, cy - r);
        extent.add(cx + r, cy + r);
    }

    // x, y in model metres.
    void text(const CadCollector::Entity& e, const QString& s, double x, double y, double height, double width,
              double oblique, double angleDeg, int horizontal, int vertical)
    {
        const double h = height * f.mm;
        common("TEXT", e);
        out.point(10, x, y);
        out.real(40, h);
        out.text(1, s);
        if (angleDeg != 0)
            out.real(50, angleDeg);
        // The width factor is left out when it would be 1, the default, and when either size is
        // not positive, which also avoids dividing by zero. Height 3 with width 2.4 gives 0.8.
        if (height > 0 && width > 0 && width != height)
            out.real(41, width / height);
        if (oblique != 0)
            out.real(51, oblique);
        if (horizontal != 0)
            out.integer(72, horizontal);
        // Once a text is aligned other than left on the baseline, readers place it by this second
        // point, so it repeats the first.
        if (horizontal != 0 || vertical != 0)
            out.point(11, x, y);
        if (vertical != 0)
            out.integer(73, vertical);
        // Only the anchor counts towards the extents; the length of the text is not included.
        extent.add(x, y);
    }

    void plainText(const CadCollector::Entity& e)
    {
        if (e.points.empty())
            return;
        constexpr double toDeg = 180.0 / std::numbers::pi;
        // Splits the placement code: 18 gives 18 % 8 = 2 (right) and 18 / 8 = 2 (middle). The
        // clamp keeps the horizontal part off DXF codes 3 to 5, which use the two points
        // differently, and turns negative parts into 0.
        const int horizontal = std::clamp(e.placement % 8, 0, 2);
        const int vertical = std::clamp(e.placement / 8, 0, 3);
        text(e, e.text, f.x(e.points[0][0]), f.y(e.points[0][1]), e.textArgs[0], e.textArgs[1], e.textArgs[2],
             e.angle * toDeg, horizontal, vertical);
    }

    void leader(const CadCollector::Entity& e)
    {
        // With a single point no line is written, but the text below still is.
        polyline(e, e.points);
        if (e.points.empty() || e.text.isEmpty())
            return;
        const auto& last = e.points.back();
        // Only the last segment decides: going from x = 6 to x = 4 right-aligns the text, so it
        // extends away from the line. A vertical last segment counts as rightwards.
        const bool leftwards = e.points.size() >= 2 && last[0] < e.points[e.points.size() - 2][0];
        text(e, e.text, f.x(last[0]), f.y(last[1]), e.textArgs[0], e.textArgs[1], e.textArgs[2], 0, leftwards ? 2 : 0,
             1);
    }

    void dimension(const CadCollector::Entity& e)
    {
        const auto& d = e.dimension;
        polyline(e, {{d[0], d[1]}, {d[2], d[3]}});
        polyline(e, {{d[4], d[5]}, {d[0], d[1]}});
        polyline(e, {{d[6], d[7]}, {d[2], d[3]}});
        // Taken from the unstretched section coordinates, so the number stays the true length
        // whatever ScaleXPct and ScaleYPct are: points (0, 0) and (3, 4) give "5.000".
        const double length = std::hypot(d[6] - d[4], d[7] - d[5]);
        const double mx = f.x((d[0] + d[2]) / 2);
        const double my = f.y((d[1] + d[3]) / 2);
        // Uses the stretched coordinates, unlike the length, because the text has to run along the
        // line as drawn. A line drawn from right to left has 180 degrees and is turned to 0; one
        // straight down has -90 and becomes 90.
        double angle = std::atan2(f.y(d[3]) - f.y(d[1]), f.x(d[2]) - f.x(d[0])) * 180.0 / std::numbers::pi;
        // Keep the number reading left to right.
        if (angle > 90.0)
            angle -= 180.0;
        else if (angle <= -90.0)
            angle += 180.0;
        text(e, vb::Format(length, QStringLiteral("0.000")), mx, my, DimensionTextMm, DimensionTextMm, 0, angle, 1, 1);
    }

    void entities()
    {
        out.text(0, "SECTION");
        out.text(2, "ENTITIES");
        for (const CadCollector::Entity& e : cad.entities()) {
            switch (e.kind) {
            case CadCollector::Kind::Polyline:
                polyline(e, e.points);
                break;
            case CadCollector::Kind::Arc:
                arc(e);
                break;
            case CadCollector::Kind::Text:
                plainText(e);
                break;
            case CadCollector::Kind::LeaderText:
                leader(e);
                break;
            case CadCollector::Kind::LinearDim:
                dimension(e);
                break;
            }
        }
        out.text(0, "ENDSEC");
    }
};

// The layers in their order of definition, then those only used by name,
// "0" first when nothing defines it.
std::vector<CadCollector::Layer> layerList(const CadCollector& cad)
{
    std::vector<CadCollector::Layer> layers;
    // Looks in the list being built, so of several layers with one name the first wins, as in
    // layerColour.
    auto has = [&layers](const QString& name) {
        return std::any_of(layers.begin(), layers.end(), [&](const CadCollector::Layer& l) { return l.Name == name; });
    };
    const bool zeroDefined = std::any_of(cad.layerTable().begin(), cad.layerTable().end(),
                                         [](const CadCollector::Layer& l) { return l.Name == QLatin1String("0"); });
    if (!zeroDefined)
        layers.push_back({0, QString(), QStringLiteral("0"), 7});
    for (const CadCollector::Layer& l : cad.layerTable())
        if (!has(l.Name))
            layers.push_back(l);
    for (const QString& name : cad.layers())
        if (!has(name))
            layers.push_back({0, QString(), name, 7});
    return layers;
}

// The line types come before the layers, which refer to CONTINUOUS by name. The count in each
// table's group 70 has to follow when entries are added.
void tables(Out& out, const CadCollector& cad, const Frame& f)
{
    out.text(0, "SECTION");
    out.text(2, "TABLES");

    out.text(0, "TABLE");
    out.text(2, "LTYPE");
    out.integer(70, 2);
    out.text(0, "LTYPE");
    out.text(2, "CONTINUOUS");
    out.integer(70, 0);
    out.text(3, "Solid line");
    out.integer(72, 65);
    out.integer(73, 0);
    out.real(40, 0);
    const double spacing = DotSpacingMm * f.mm;
    out.text(0, "LTYPE");
    out.text(2, "DOT");
    out.integer(70, 0);
    out.text(3, "Dot . . . .");
    out.integer(72, 65);
    out.integer(73, 2);
    // Total pattern length, followed by its two elements: 0 is a dot, a negative value a gap. The
    // absolute elements must add up to this total.
    out.real(40, spacing);
    out.real(49, 0);
    out.real(49, -spacing);
    out.text(0, "ENDTAB");

    const std::vector<CadCollector::Layer> layers = layerList(cad);
    out.text(0, "TABLE");
    out.text(2, "LAYER");
    out.integer(70, int(layers.size()));
    for (const CadCollector::Layer& l : layers) {
        out.text(0, "LAYER");
        out.text(2, l.Name);
        out.integer(70, 0);
        out.integer(62, l.Colour);
        out.text(6, "CONTINUOUS");
    }
    out.text(0, "ENDTAB");

    out.text(0, "TABLE");
    out.text(2, "STYLE");
    out.integer(70, 1);
    out.text(0, "STYLE");
    out.text(2, "STANDARD");
    out.integer(70, 0);
    // Height 0 means the style fixes none, so each TEXT keeps the height in its own group 40.
    out.real(40, 0);
    out.real(41, 1);
    out.real(50, 0);
    out.integer(71, 0);
    out.real(42, DimensionTextMm * f.mm);
    out.text(3, "txt");
    out.text(4, "");
    out.text(0, "ENDTAB");

    out.text(0, "ENDSEC");
}

} // namespace

std::array<double, 2> DxfSheetSize(const CadCollector::Setup& setup)
{
    static constexpr std::array<std::array<double, 2>, 5> Sheets = {
        {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}}};
    // An unknown sheet code falls back to index 1. The table lists the long side first, so
    // portrait swaps the pair: code 3 gives 297 x 420.
    const std::array<double, 2> s =
        setup.Sheet >= 0 && setup.Sheet < int(Sheets.size()) ? Sheets[size_t(setup.Sheet)] : Sheets[1];
    return setup.Landscape ? s : std::array<double, 2>{s[1], s[0]};
}

QByteArray WriteDxf(const CadCollector& cad)
{
    const CadCollector::Setup& setup = cad.setup();
    Frame f;
    f.fx = setup.ScaleXPct / 100.0;
    f.fy = setup.ScaleYPct / 100.0;
    // A scale below 1 counts as 1, which keeps paper sizes from collapsing to zero. A denominator
    // of 200 gives 0.2 m per paper mm.
    f.mm = std::max<int>(cad.scale(), 1) / 1000.0;

    Writer w{cad, f, Out{}, Extent{}};
    // Entities first, so that the header knows their extents.
    w.entities();
    const std::string entities = w.out.take();

    const std::array<double, 2> sheet = DxfSheetSize(setup);
    double cx = 0, cy = 0;
    if (cad.useCentre()) {
        // The centre is a section point and takes the stretch; the offset is in paper mm and takes
        // only the scale.
        cx = f.x(cad.centre()[0]) + cad.centreOffset()[0] * f.mm;
        cy = f.y(cad.centre()[1]) + cad.centreOffset()[1] * f.mm;
    }
    // A 841 mm wide sheet with margin 10 gives (420.5 - 10) x 0.1 = 41.05 m at 1:100. A margin
    // beyond half the sheet gives 0 rather than inverted limits.
    const double halfW = std::max(sheet[0] / 2 - setup.Margin, 0.0) * f.mm;
    const double halfH = std::max(sheet[1] / 2 - setup.Margin, 0.0) * f.mm;
    Extent ext = w.extent;
    // When no coordinate was added, the sheet limits stand in; the start values of Extent would
    // otherwise reach the header.
    if (ext.empty()) {
        ext.add(cx - halfW, cy - halfH);
        ext.add(cx + halfW, cy + halfH);
    }

    Out out;
    out.text(0, "SECTION");
    out.text(2, "HEADER");
    out.text(9, "$ACADVER");
    out.text(1, "AC1009");
    out.text(9, "$DWGCODEPAGE");
    out.text(3, "ANSI_932");
    out.text(9, "$INSUNITS");
    out.integer(70, 6);
    out.text(9, "$MEASUREMENT");
    out.integer(70, 1);
    out.text(9, "$EXTMIN");
    out.point(10, ext.minX, ext.minY);
    out.text(9, "$EXTMAX");
    out.point(10, ext.maxX, ext.maxY);
    out.text(9, "$LIMMIN");
    out.real(10, cx - halfW);
    out.real(20, cy - halfH);
    out.text(9, "$LIMMAX");
    out.real(10, cx + halfW);
    out.real(20, cy + halfH);
    out.text(9, "$LTSCALE");
    // Stays 1 because the dot spacing in the LTYPE table already includes the drawing scale.
    out.real(40, 1);
    out.text(9, "$TEXTSIZE");
    out.real(40, DimensionTextMm * f.mm);
    out.text(0, "ENDSEC");
    tables(out, cad, f);
    const std::string head = out.take();
    static constexpr char Eof[] = "0\r\nEOF\r\n";
    QByteArray bytes;
    // sizeof counts the terminating null as well, so one byte more than needed is reserved; the
    // append of Eof stops before it.
    bytes.reserve(qsizetype(head.size() + entities.size() + sizeof Eof));
    bytes.append(head.data(), qsizetype(head.size()));
    bytes.append(entities.data(), qsizetype(entities.size()));
    bytes.append(Eof);
    return bytes;
}

} // namespace section

} // namespace tervan

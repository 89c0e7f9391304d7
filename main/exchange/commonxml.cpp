/*
 * Turns a cross-section into the common XML document and back. Writing gathers the lines and soil
 * polygons as features, merges their points into one vertex table and puts that table ahead of the
 * features, which refer to it by number. Reading runs through a Reader that loads the site, then
 * the vertices, then the features, because the features' numbers are looked up in the vertices
 * already loaded. A fault on the way ends the reading with a reason, and the caller's content is
 * replaced only after the whole document was read.
 */
#include "main/exchange/commonxml.h"

#include "main/exchange/vertextable.h"
#include "main/exchange/xmlvalues.h"
#include "main/section/zahyounames.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/xml/xmlfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace tervan::exchange {

using section::typZAHYOU;

namespace {

constexpr int MaxStrata = section::KindLastStratum - section::KindFirstStratum + 1; // 20
// Bounds the slots of TisouDoshitu in both directions: the writer visits this many, and the reader
// refuses a further polygon before it would index past them.
constexpr int MaxPolygons = 20;

// Points of line kind k (the count kept within the table).
std::vector<typZAHYOU> linePoints(const section::SectionLines& lines, int kind)
{
    // A negative count gives no points, and one above PointCount is cut, so the loop stays inside
    // the table and later indexing of the arc codes by point stays in range.
    const int n = std::clamp<int>(lines.ZahyouCount[size_t(kind)], 0, section::PointCount);
    std::vector<typZAHYOU> pts;
    pts.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        pts.push_back(lines.Zahyou(i, kind));
    return pts;
}

// x in the "0.000" format. A value whose thousandths are not close to a
// half is rounded directly; the rest (and very large values) go through
// the general formatter, which rounds the decimal digits.
void appendThousandths(std::string& out, double x)
{
    // 1.2346 gives y = 1234.6, far enough from a half, and prints "1.235"; 1.2345 lands near
    // 1234.5, where binary error could tip the rounding, and goes to the formatter.
    const double y = x * 1000;
    const double frac = std::fabs(y - std::trunc(y));
    // The upper bound keeps llround within long long. Values under half a thousandth, zero
    // included, and NaN fail a comparison and take the formatter.
    if (std::fabs(y) < 1e15 && std::fabs(frac - 0.5) > 1e-6 && std::fabs(y) >= 0.5) {
        const long long r = std::llround(y);
        const long long a = r < 0 ? -r : r;
        char buf[40];
        // The sign is written apart from the digits because the whole part alone can lose it:
        // -0.346 gives r = -346 and a = 346, whose quotient is 0, and prints "-0.346".
        std::snprintf(buf, sizeof buf, "%s%lld.%03lld", r < 0 ? "-" : "", a / 1000, a % 1000);
        out += buf;
        return;
    }
    out += vb::Format(x, QStringLiteral("0.000")).toStdString();
}

// Gives "number,X,Y", for example "3,1.500,-2.000". The reader takes fields 2 and 3 and goes by
// the position in the list, so the list must be written in number order without gaps.
std::string vertexText(int n, const typZAHYOU& p)
{
    std::string t = std::to_string(n);
    t += ',';
    appendThousandths(t, p.X);
    t += ',';
    appendThousandths(t, p.Y);
    return t;
}

// Joins the values in the order given; readSite picks them out by position, so the order at the
// calls must match its field numbers.
QString numbers(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts << vb::CStr(v);
    return parts.join(QLatin1Char(','));
}

struct Feature {
    const char* type;
    QString name;
    const char* colorElement;
    QString color;
    std::vector<typZAHYOU> points;
    // Null for a feature without shape codes. Otherwise it points into the source's lines, which
    // must outlive the feature, and is indexed like points.
    const std::array<int16_t, section::PointCount>* arcs = nullptr;
};

void buildDocument(const CommonXmlSource& s, pugi::xml_document& doc)
{
    // Precondition: the source's lines pointer is set, since it is followed here without a test.
    const section::SectionLines& lines = *s.lines;

    std::vector<Feature> features;
    // The ground, slip and anchorage features are added even when they have no points; stratum
    // lines are added only when they have some.
    features.push_back({"FT_GROUND", QStringLiteral("地表面"), "LINE_COLOR", QStringLiteral("000000"),
                        linePoints(lines, section::KindGround)});
    features.push_back({"FT_SLIDE", QStringLiteral("すべり面"), "LINE_COLOR", QStringLiteral("0000FF"),
                        linePoints(lines, section::KindSlip), &lines.SuberimenKeijyou});
    features.push_back({"FT_TEITYAKU", QStringLiteral("定着地盤"), "LINE_COLOR", QStringLiteral("000000"),
                        linePoints(lines, section::KindAnchorage), &lines.TeityakuKeijyou});
    // The name keeps the number of the line kind, not a running count: with strata 1 and 3 filled,
    // the names end in 1 and 3.
    for (int j = 1; j <= MaxStrata; ++j) {
        std::vector<typZAHYOU> pts = linePoints(lines, section::KindFirstStratum + j - 1);
        if (!pts.empty())
            features.push_back({"FT_STRATUM_LINE", QStringLiteral("地層線%1").arg(j), "LINE_COLOR",
                                QStringLiteral("000000"), std::move(pts)});
    }
    for (int n = 1; n <= MaxPolygons; ++n) {
        const int16_t soil = lines.TisouDoshitu[size_t(n - 1)];
        if (soil <= 0)
            continue;
        // A class beyond the colour table takes the colour of "unset".
        const int32_t color = s.colors[size_t(soil <= section::SoilCodeUpper ? soil : 0)];
        std::vector<typZAHYOU> pts;
        // A soil class may be set for a slot that has no outline; the feature then goes out with
        // its name and colour but no points.
        if (size_t(n - 1) < s.polygons.size())
            pts = s.polygons[size_t(n - 1)];
        // The mask keeps the low 24 bits, and the unsigned cast keeps a negative colour from
        // printing with a minus sign.
        features.push_back({"FT_STRATUM_POLYGON", section::GetDoshituName(soil), "PAINT_COLOR",
                            QString::number(uint32_t(color) & 0xFFFFFFu, 16).toUpper(), std::move(pts)});
    }

    // Every point once, numbered in the order of first appearance.
    size_t total = 0;
    // The sum counts shared points repeatedly, so it is an upper limit for the distinct vertices.
    for (const Feature& f : features)
        total += f.points.size();
    VertexTable vertices;
    vertices.reserve(total);
    // Runs parallel to features and their points: vertexNums[k][i] is the number of point i of
    // feature k. It is filled before any output because VERTEX_LIST must be complete by the time
    // it is written.
    std::vector<std::vector<int>> vertexNums(features.size());
    for (size_t k = 0; k < features.size(); ++k)
        for (const typZAHYOU& p : features[k].points)
            vertexNums[k].push_back(vertices.AddVertex(p));

    pugi::xml_node root = xml::AddElement(doc, "VELMO_APP_COMMON_DATASTRUCTURE");
    xml::AddTextElement(root, "FILE_VERSION", QStringLiteral("1.00"));
    pugi::xml_node app = xml::AddElement(root, "APPLICATION");
    xml::AddTextElement(app, "APP_NAME", QStringLiteral("TERVAN"));
    xml::AddTextElement(app, "APP_VER", CommonXmlAppVer);
    pugi::xml_node site = xml::AddElement(root, "SITE");
    xml::AddTextElement(site, "SITE_NAME", s.distName);
    xml::AddTextElement(site, "LINE_NAME", s.lineName);
    xml::AddTextElement(site, "NOTE", s.note);
    xml::AddTextElement(site, "AREA", numbers({s.range.XMin, s.range.XMax, s.range.YMin, s.range.YMax}));
    // The two steps are written twice to make four values; readSite uses the first two.
    xml::AddTextElement(site, "GRID",
                        numbers({s.range.GridStepX, s.range.GridStepY, s.range.GridStepX, s.range.GridStepY}));

    pugi::xml_node list = xml::AddElement(root, "VERTEX_LIST");
    for (int n = 0; n < vertices.count(); ++n)
        xml::AddTextElement(list, "VERTEX", vertexText(n, vertices.at(n)).c_str());

    for (size_t k = 0; k < features.size(); ++k) {
        const Feature& f = features[k];
        pugi::xml_node e = xml::AddElement(root, "FEATURE");
        xml::AddTextElement(e, "FEATURE_TYPE", QString::fromLatin1(f.type));
        xml::AddTextElement(e, "NAME", f.name);
        xml::AddTextElement(xml::AddElement(e, "PROPERTY"), f.colorElement, f.color);
        // No SHAPE is written for an empty feature. On reading, a missing SHAPE yields no numbers
        // and so a line with a count of 0.
        if (f.points.empty())
            continue;
        pugi::xml_node shape = xml::AddElement(e, "SHAPE");
        for (size_t i = 0; i < f.points.size(); ++i) {
            xml::AddTextElement(shape, "VERTEX_NUM", std::to_string(vertexNums[k][i]).c_str());
            // Each code follows its own vertex number, so the nth ARC_TYPE belongs to the nth
            // VERTEX_NUM, which is how readLine pairs them.
            if (f.arcs)
                xml::AddTextElement(shape, "ARC_TYPE", std::to_string((*f.arcs)[i]).c_str());
        }
    }
}

// --- reading

struct Reader {
    // Bound to readDocument's scratch copy, so a fault halfway through leaves partial values there
    // and not in the caller's content.
    section::CommonXmlContent& c;
    std::vector<typZAHYOU> vertices;

    QString siteText(const pugi::xml_document& doc, const char* name)
    {
        const pugi::xml_node site = doc.select_node("//SITE").node();
        if (!site)
            fail(QStringLiteral("要素「SITE」がありません。"));
        return GetNodeText(requireChild(site, name), QString());
    }

    void readSite(const pugi::xml_document& doc)
    {
        const QString comma = QStringLiteral(",");
        // Field 1 ends at the first comma, so a name "A,B" is read as "A".
        c.DistName = GetField(siteText(doc, "SITE_NAME"), comma, 1);
        c.LineName = GetField(siteText(doc, "LINE_NAME"), comma, 1);
        c.Note = GetField(siteText(doc, "NOTE"), comma, 1);
        const QString area = siteText(doc, "AREA");
        section::typDRAWRANGE& r = c.DrawRange;
        // GetField falls back to the last field when there are too few: "0,10" gives XMin 0 and 10
        // for the other three.
        r.XMin = number(area, 1, "AREA");
        r.XMax = number(area, 2, "AREA");
        r.YMin = number(area, 3, "AREA");
        r.YMax = number(area, 4, "AREA");
        const QString grid = siteText(doc, "GRID");
        r.GridStepX = number(grid, 1, "GRID");
        r.GridStepY = number(grid, 2, "GRID");
    }

    // The area and grid go into the display settings, within their limits.
    static double number(const QString& text, int n, const char* element)
    {
        const QString field = GetField(text, QStringLiteral(","), n);
        return limited(toDouble(field, QStringLiteral("「%1」の%2番目の値").arg(QLatin1String(element)).arg(n)),
                       section::DrawRangeLimit, QStringLiteral("「%1」の%2番目の値").arg(QLatin1String(element)).arg(n),
                       field);
    }

    static double limited(double v, double limit, const QString& what, const QString& text)
    {
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused too. The limit itself is accepted.
        if (!(std::fabs(v) <= limit))
            fail(QStringLiteral("%1「%2」が範囲（%3～%4）を外れています。")
                     .arg(what, text.trimmed(), vb::Format(-limit, QStringLiteral("0.000")),
                          vb::Format(limit, QStringLiteral("0.000"))));
        return v;
    }

    // A vertex coordinate, within the range of section points.
    static double coordinate(const QString& text, int n, const QString& what)
    {
        const QString field = GetField(text, QStringLiteral(","), n);
        return limited(toDouble(field, what), section::CoordinateLimit, what, field);
    }

    void readVertices(const pugi::xml_document& doc)
    {
        const pugi::xml_node list = doc.select_node("//VERTEX_LIST").node();
        if (!list)
            fail(QStringLiteral("要素「VERTEX_LIST」がありません。"));
        // Element children count whatever their name, while comments and stray text are skipped so
        // that they don't shift the positions used as vertex numbers.
        for (pugi::xml_node v = list.first_child(); v; v = v.next_sibling()) {
            if (v.type() != pugi::node_element)
                continue;
            const QString t = xml::NodeText(v);
            const QString what = QStringLiteral("%1番目の「VERTEX」の値").arg(vertices.size() + 1);
            vertices.push_back({coordinate(t, 2, what), coordinate(t, 3, what)});
        }
    }

    // The points of a feature's first "SHAPE" into line kind `kind`, with
    // their shape codes into arcs when given.
    void readLine(pugi::xml_node feature, const QString& type, int kind, std::array<int16_t, section::PointCount>* arcs)
    {
        const pugi::xml_node shape = feature.child("SHAPE");
        std::vector<pugi::xml_node> nums;
        std::vector<pugi::xml_node> codes;
        for (pugi::xml_node n : shape.children("VERTEX_NUM"))
            nums.push_back(n);
        for (pugi::xml_node n : shape.children("ARC_TYPE"))
            codes.push_back(n);
        // Tested before anything is stored, since the loop below writes one table entry for each
        // number.
        if (nums.size() > size_t(section::PointCount))
            fail(QStringLiteral("「%1」の点が%2点を超えています。").arg(type).arg(section::PointCount));
        // Codes may be absent altogether; once there is one, there must be at least as many as
        // numbers, because the loop reads codes[i] for each point. Surplus codes are ignored.
        if (arcs && !codes.empty() && codes.size() < nums.size())
            fail(QStringLiteral("「%1」の「ARC_TYPE」が「VERTEX_NUM」より少なくなっています。").arg(type));
        for (size_t i = 0; i < nums.size(); ++i) {
            const QString t = xml::NodeText(nums[i]);
            const double v = toDouble(t, QStringLiteral("「%1」の「VERTEX_NUM」の値").arg(type));
            const double idx = std::nearbyint(v);
            // Checked after rounding, so 2.4 means vertex 2. With three vertices, 0 to 2 pass and
            // 3 fails; with an empty list every number fails.
            if (!(idx >= 0 && idx < double(vertices.size())))
                fail(QStringLiteral("「%1」の%2番目の「VERTEX_NUM」「%3」は頂点一覧にありません。").arg(type).arg(i + 1).arg(t));
            c.Lines.Zahyou(int(i), kind) = vertices[size_t(idx)];
            if (arcs && !codes.empty())
                (*arcs)[i] = toInteger(xml::NodeText(codes[i]), QStringLiteral("「%1」の「ARC_TYPE」の値").arg(type));
        }
        c.Lines.ZahyouCount[size_t(kind)] = int16_t(nums.size());
    }

    void readFeatures(const pugi::xml_document& doc)
    {
        // Strata and polygons fill their slots by running count, whatever number the name carries.
        // Features of other types are passed over.
        int strata = 0;
        int polygons = 0;
        for (const pugi::xpath_node& x : doc.select_nodes("//FEATURE")) {
            const pugi::xml_node f = x.node();
            const pugi::xml_node typeNode = f.child("FEATURE_TYPE");
            const QString type = typeNode ? xml::NodeText(typeNode) : QString();
            if (type == QLatin1String("FT_GROUND")) {
                readLine(f, type, section::KindGround, nullptr);
            } else if (type == QLatin1String("FT_SLIDE")) {
                readLine(f, type, section::KindSlip, &c.Lines.SuberimenKeijyou);
            } else if (type == QLatin1String("FT_TEITYAKU")) {
                readLine(f, type, section::KindAnchorage, &c.Lines.TeityakuKeijyou);
            } else if (type == QLatin1String("FT_STRATUM_LINE")) {
                if (strata >= MaxStrata)
                    fail(QStringLiteral("「FT_STRATUM_LINE」が%1本を超えています。").arg(MaxStrata));
                readLine(f, type, section::KindFirstStratum + strata, nullptr);
                ++strata;
            } else if (type == QLatin1String("FT_STRATUM_POLYGON")) {
                if (polygons >= MaxPolygons)
                    fail(QStringLiteral("「FT_STRATUM_POLYGON」が%1を超えています。").arg(MaxPolygons));
                const pugi::xml_node name = f.child("NAME");
                const QString text = name ? xml::NodeText(name) : QString();
                if (text.isEmpty())
                    fail(QStringLiteral("%1番目の「FT_STRATUM_POLYGON」に「NAME」がありません。").arg(polygons + 1));
                // Only the soil named by the polygon is taken; its SHAPE is not read.
                c.Lines.TisouDoshitu[size_t(polygons)] = section::GetDoshituNo(text);
                ++polygons;
            }
        }
    }
};

} // namespace

std::vector<std::vector<typZAHYOU>> PolygonOutlines(const std::vector<shape::Face>& faces)
{
    std::vector<std::vector<typZAHYOU>> out;
    out.reserve(faces.size());
    for (const shape::Face& f : faces) {
        std::vector<typZAHYOU> pts;
        for (const shape::Point& p : f.outline)
            pts.push_back({p.x, p.y});
        // A closed outline A, B, C, A becomes A, B, C. The size test keeps a single point, which
        // equals itself, from being removed.
        if (pts.size() > 1 && pts.front() == pts.back())
            pts.pop_back();
        // Faces without points get an empty entry, so result and face indices agree.
        out.push_back(std::move(pts));
    }
    return out;
}

bool WriteCommonXML(const QString& path, const CommonXmlSource& source, QString& reason)
{
    pugi::xml_document doc;
    // The document is built whole in memory before the save is attempted.
    buildDocument(source, doc);
    return xml::SaveXmlShiftJis(doc, path, reason);
}

QString GetField(const QString& text, const QString& delimiter, int n)
{
    // For "a,b,c", n = 2 gives "b", n = 5 gives the last field "c", and n = 0 the whole text.
    // Empty parts are kept, so "a,,c" has an empty field 2.
    if (n <= 0)
        return text;
    const QStringList parts = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return n <= parts.size() ? parts[n - 1] : parts.last();
}

namespace {

bool readDocument(const pugi::xml_document& doc, section::CommonXmlContent& content, QString& reason)
{
    // Starts as a copy, so values the document does not set keep what the caller had.
    section::CommonXmlContent scratch = content;
    try {
        Reader r{scratch, {}};
        r.readSite(doc);
        r.readVertices(doc);
        r.readFeatures(doc);
    } catch (const XmlFault& f) {
        reason = f.reason;
        return false;
    }
    content = std::move(scratch);
    return true;
}

} // namespace

bool ReadCommonXmlBytes(const QByteArray& bytes, section::CommonXmlContent& content, QString& reason)
{
    pugi::xml_document doc;
    // The && stops at a failed parse, so reason keeps the parser's message and content is
    // untouched.
    return xml::ParseXmlBytes(bytes, doc, reason) && readDocument(doc, content, reason);
}

bool ConectXmlReader::ReadCommonXML(const QString& path, section::CommonXmlContent& content, QString& reason)
{
    pugi::xml_document doc;
    return xml::LoadXmlFile(path, CommonXmlMaxBytes, doc, reason) && readDocument(doc, content, reason);
}

} // namespace tervan::exchange

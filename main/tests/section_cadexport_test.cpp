// The CAD export of the section: the drawing's scale, the layers and their
// content, and the DXF file read back by a small reader of its own.

#include "main/section/cadexport.h"
#include "main/section/dxfwriter.h"
#include "main/section/sectiondrawing.h"

#include "common/text/cp932.h"
#include "testsupport/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

using namespace tervan::section;

namespace {

// What a DXF reader sees: the layer table and the entities with their
// layers, vertices, arcs and texts.
struct Dxf {
    struct Entity {
        QString type;
        QString layer;
        QString lineType;
        std::vector<std::array<double, 2>> vertices;
        std::array<double, 5> arc{}; // centre X, Y, radius, start, end (degrees)
        QString text;
        double textX = 0, textY = 0, height = 0, rotation = 0;
        int horizontal = 0, vertical = 0;
    };
    std::vector<std::pair<QString, int>> layers; // name, colour in table order
    std::map<QString, QString> header;           // variable -> first value
    std::vector<Entity> entities;

    int colour(const QString& layer) const
    {
        for (const auto& [name, c] : layers)
            if (name == layer)
                return c;
        return -1;
    }
    std::vector<const Entity*> on(const QString& layer, const QString& type) const
    {
        std::vector<const Entity*> out;
        for (const Entity& e : entities)
            if (e.layer == layer && e.type == type)
                out.push_back(&e);
        return out;
    }
};

Dxf readDxf(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    std::vector<std::pair<int, QString>> pairs;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        pairs.emplace_back(lines[i].trimmed().toInt(), cp932::decode(lines[i + 1].trimmed()));
    EXPECT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.back().second, QStringLiteral("EOF"));

    Dxf dxf;
    QString section, table;
    Dxf::Entity* current = nullptr;
    std::pair<QString, int>* layer = nullptr;
    bool inVertex = false;
    QString variable;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        if (code == 0) {
            current = nullptr;
            layer = nullptr;
            inVertex = false;
            if (value == QLatin1String("SECTION"))
                section = pairs[++i].second;
            else if (value == QLatin1String("TABLE"))
                table = pairs[++i].second;
            else if (section == QLatin1String("TABLES") && table == QLatin1String("LAYER") && value == QLatin1String("LAYER")) {
                dxf.layers.push_back({QString(), 7});
                layer = &dxf.layers.back();
            } else if (section == QLatin1String("ENTITIES") && value == QLatin1String("VERTEX")) {
                // Vertices belong to the polyline before them.
                EXPECT_EQ(dxf.entities.back().type, QStringLiteral("POLYLINE"));
                dxf.entities.back().vertices.push_back({0, 0});
                inVertex = true;
            } else if (section == QLatin1String("ENTITIES") && value != QLatin1String("SEQEND")
                       && value != QLatin1String("ENDSEC")) {
                dxf.entities.emplace_back();
                dxf.entities.back().type = value;
                current = &dxf.entities.back();
            }
            continue;
        }
        if (section == QLatin1String("HEADER")) {
            if (code == 9)
                variable = value;
            else if (!dxf.header.count(variable))
                dxf.header[variable] = value;
        } else if (layer) {
            if (code == 2)
                layer->first = value;
            else if (code == 62)
                layer->second = value.toInt();
        } else if (inVertex) {
            if (code == 10)
                dxf.entities.back().vertices.back()[0] = value.toDouble();
            else if (code == 20)
                dxf.entities.back().vertices.back()[1] = value.toDouble();
        } else if (current) {
            const double v = value.toDouble();
            if (code == 8)
                current->layer = value;
            else if (code == 6)
                current->lineType = value;
            else if (current->type == QLatin1String("ARC") && (code == 10 || code == 20 || code == 40 || code == 50 || code == 51))
                current->arc[code == 10 ? 0 : code == 20 ? 1 : code == 40 ? 2 : code == 50 ? 3 : 4] = v;
            else if (current->type == QLatin1String("TEXT")) {
                if (code == 1)
                    current->text = value;
                else if (code == 10)
                    current->textX = v;
                else if (code == 20)
                    current->textY = v;
                else if (code == 40)
                    current->height = v;
                else if (code == 50)
                    current->rotation = v;
                else if (code == 72)
                    current->horizontal = value.toInt();
                else if (code == 73)
                    current->vertical = value.toInt();
            }
        }
    }
    return dxf;
}

std::vector<std::array<double, 2>> groundPoints(const SectionLines& lines, std::initializer_list<int> numbers)
{
    std::vector<std::array<double, 2>> out;
    for (int n : numbers)
        out.push_back({lines.Zahyou(n - 1, KindGround).X, lines.Zahyou(n - 1, KindGround).Y});
    return out;
}

// A small section 40 m x 20 m: a ground line of five points, two strata
// lines, a slip surface with one arc through three points, three slope
// ranges (a continuous one in each direction and a single line).
struct SmallSection : ::testing::Test {
    std::unique_ptr<SectionData> section = std::make_unique<SectionData>();
    DrawTransform t;
    StblIn stbl;
    CadExportState state;
    QTemporaryDir dir;
    QStringList steps;

    void SetUp() override
    {
        SectionLines& l = section->Lines;
        auto line = [&l](int kind, std::initializer_list<typZAHYOU> pts) {
            int i = 0;
            for (const typZAHYOU& p : pts)
                l.Zahyou(i++, kind) = p;
            l.ZahyouCount[size_t(kind)] = int16_t(i);
        };
        line(KindGround, {{0, 18}, {10, 18}, {20, 12}, {30, 6}, {40, 6}});
        line(KindFirstStratum, {{0, 12}, {40, 2}});
        line(KindFirstStratum + 1, {{0, 8}, {40, 0}});
        line(KindSlip, {{8, 18}, {20, 8}, {34, 6}});
        l.SuberimenKeijyou[0] = 1; // the arc through the three points
        SlopeRanges& r = section->Ranges;
        r.NoriIdx(0, 0) = 3; // continuous, upper end 3, lower end 1
        r.NoriIdx(1, 0) = 1;
        r.NoriLineType[0] = 1;
        r.NoriIdx(0, 1) = 2; // continuous, upper end 2 above lower end 4
        r.NoriIdx(1, 1) = 4;
        r.NoriLineType[1] = 1;
        r.NoriIdx(0, 2) = 4; // single line from upper end 4 to lower end 2
        r.NoriIdx(1, 2) = 2;
        section->DrawRange.XMin = 0;
        section->DrawRange.XMax = 40;
        section->DrawRange.YMin = 0;
        section->DrawRange.YMax = 20;
        t = DrawTransform{0, 40, 0, 20, 125};
    }

    CadExportSteps recordingSteps(const QString& anchorWrites = QString())
    {
        CadExportSteps s;
        s.Tisou_Ninshiki = [this] {
            steps << QStringLiteral("Tisou_Ninshiki %1").arg(state.CadExportOn);
        };
        s.RedrawPattern = [this, anchorWrites] {
            steps << QStringLiteral("RedrawPattern %1").arg(state.CadExportOn);
            if (CadCollector* cad = state.output(); cad && !anchorWrites.isEmpty()) {
                Cad_WriteLine(*cad, 5, 15, 12, 13);
            }
        };
        return s;
    }

    Dxf exportAndRead(const CadExportSteps& s)
    {
        const QString path = dir.filePath(QStringLiteral("section.DXF"));
        const CadWriteResult r = CadFile_Write(path, *section, t, stbl, state, s);
        EXPECT_TRUE(r.ok) << r.reason.toStdString();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return readDxf(f.readAll());
    }
};

} // namespace

TEST(SectionCadScale, FirstTableEntryAboveTheRangeNeeds)
{
    struct Case {
        double width, height;
        int16_t scale;
    } const cases[] = {
        {50, 10, 100},           // s = 59.5
        {8, 5, 10},              // s = 9.5
        {0.5, 0.3, 1},           // s < 1
        {20 * 0.841, 1, 50},     // s equal to an entry takes the next one
        {10, 50 * 0.594, 100},   // the height decides
        {2500 * 0.841, 10, 100}, // s = 2500: past the table
        {3000, 10, 100},
    };
    for (const Case& c : cases) {
        const DrawTransform t{-c.width / 2, c.width / 2, 5, 5 + c.height, 1};
        EXPECT_EQ(Cad_GetScale(t), c.scale) << c.width << " x " << c.height;
        // Reversed bounds measure the same.
        const DrawTransform reversed{c.width / 2, -c.width / 2, 5 + c.height, 5, 1};
        EXPECT_EQ(Cad_GetScale(reversed), c.scale);
    }
}

TEST_F(SmallSection, LayersInOrderWithTheirColours)
{
    const Dxf dxf = exportAndRead(recordingSteps());
    const std::vector<std::pair<QString, int>> expected = {
        {"0", 7}, {"Tikei", 8}, {"Suberimen", 8}, {"Teityaku", 8}, {"Norimen", 8}, {"anchor", 1}, {"coordinate axis", 8}};
    EXPECT_EQ(dxf.layers, expected);
    // Without a run the anchor layer exists and is empty; the anchorage
    // ground has no points.
    for (const QString layer : {"anchor", "Teityaku"})
        for (const Dxf::Entity& e : dxf.entities)
            EXPECT_NE(e.layer, layer) << e.type.toStdString();
    EXPECT_EQ(dxf.header.at("$INSUNITS"), "6");
    EXPECT_EQ(dxf.header.at("$DWGCODEPAGE"), "ANSI_932");
    // 40 m x 20 m at 1:50 (s = 47.6): the A1 sheet less 10 mm each side,
    // centred on the middle of the range.
    EXPECT_NEAR(dxf.header.at("$LIMMIN").toDouble(), 20 - 0.5 * (841 - 20) * 0.05, 1e-9);
}

TEST_F(SmallSection, SectionLinesAndSlipSurface)
{
    const Dxf dxf = exportAndRead(recordingSteps());
    const auto tikei = dxf.on("Tikei", "POLYLINE");
    ASSERT_EQ(tikei.size(), 3u); // ground line, then the strata lines
    EXPECT_EQ(tikei[0]->vertices, groundPoints(section->Lines, {1, 2, 3, 4, 5}));
    EXPECT_EQ(tikei[2]->vertices, (std::vector<std::array<double, 2>>{{0, 8}, {40, 0}}));

    // The arc through (8, 18), (20, 8), (34, 6) with its two dotted radius lines.
    const auto arcs = dxf.on("Suberimen", "ARC");
    ASSERT_EQ(arcs.size(), 1u);
    const auto& a = arcs[0]->arc;
    for (const auto& p : {std::array<double, 2>{8, 18}, {20, 8}, {34, 6}})
        EXPECT_NEAR(std::hypot(p[0] - a[0], p[1] - a[1]), a[2], 1e-6);
    const auto radii = dxf.on("Suberimen", "POLYLINE");
    ASSERT_EQ(radii.size(), 2u);
    for (const auto* r : radii)
        EXPECT_EQ(r->lineType, QStringLiteral("DOT"));
    EXPECT_EQ(arcs[0]->lineType, QStringLiteral("CONTINUOUS"));
}

TEST_F(SmallSection, SlopeRangesInBothDirections)
{
    const Dxf dxf = exportAndRead(recordingSteps());
    const auto ranges = dxf.on("Norimen", "POLYLINE");
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0]->vertices, groundPoints(section->Lines, {1, 2, 3})); // lower end 1 up to 3
    EXPECT_EQ(ranges[1]->vertices, groundPoints(section->Lines, {4, 3, 2})); // lower end 4 down to 2
    EXPECT_EQ(ranges[2]->vertices, groundPoints(section->Lines, {4, 2}));    // single: upper, lower
}

TEST_F(SmallSection, AxesTicksAndScaleNumbers)
{
    const Dxf dxf = exportAndRead(recordingSteps());
    const auto lines = dxf.on("coordinate axis", "POLYLINE");
    // Two axes, ticks at X 0, 20, 40 and Y 0, 20.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]->vertices, (std::vector<std::array<double, 2>>{{0, 0}, {40, 0}}));
    EXPECT_EQ(lines[1]->vertices, (std::vector<std::array<double, 2>>{{0, 0}, {0, 20}}));
    EXPECT_EQ(lines[2]->vertices, (std::vector<std::array<double, 2>>{{0, 0}, {0, -1}}));
    const auto texts = dxf.on("coordinate axis", "TEXT");
    ASSERT_EQ(texts.size(), 5u);
    QStringList shown;
    for (const auto* t : texts) {
        shown << t->text;
        EXPECT_NEAR(t->height, 3.0 * 50 / 1000, 1e-9); // 3 mm at 1:50
        EXPECT_EQ(t->horizontal, 2);                  // right end
        EXPECT_EQ(t->vertical, 2);                    // middle
    }
    EXPECT_EQ(shown, (QStringList{"0", "20", "40", "0", "20"}));
    EXPECT_NEAR(texts[1]->rotation, 1.57 * 180 / 3.14159265358979, 1e-6); // X numbers read upwards
    EXPECT_DOUBLE_EQ(texts[1]->textY, -1.2);
    EXPECT_EQ(texts[3]->rotation, 0);
    EXPECT_DOUBLE_EQ(texts[4]->textX, -1.2);
}

TEST_F(SmallSection, RecognitionAfterTheTerrainAndPatternWithTheFlagOn)
{
    const Dxf dxf = exportAndRead(recordingSteps(QStringLiteral("line")));
    EXPECT_EQ(steps, (QStringList{"Tisou_Ninshiki -1", "RedrawPattern -1"}));
    EXPECT_EQ(state.CadExportOn, 0);
    EXPECT_EQ(state.output(), nullptr);
    const auto anchor = dxf.on("anchor", "POLYLINE");
    ASSERT_EQ(anchor.size(), 1u);
    EXPECT_EQ(anchor[0]->vertices, (std::vector<std::array<double, 2>>{{5, 15}, {12, 13}}));
}

TEST_F(SmallSection, LinesWithoutPointsAreNotExported)
{
    SectionLines& l = section->Lines;
    l.Zahyou(0, KindFirstStratum) = {NoPointValue, 3}; // first point at the no-point value
    l.ZahyouCount[KindFirstStratum + 2] = 1;           // a single point is no line
    l.ZahyouCount[KindGround] = 0;
    section->Ranges.NoriIdx(0, 3) = 9; // an end point the ground line does not hold
    section->Ranges.NoriIdx(1, 3) = 1;
    const Dxf dxf = exportAndRead(recordingSteps());
    const auto tikei = dxf.on("Tikei", "POLYLINE");
    ASSERT_EQ(tikei.size(), 1u);
    EXPECT_EQ(tikei[0]->vertices, (std::vector<std::array<double, 2>>{{0, 8}, {40, 0}}));
    EXPECT_TRUE(dxf.on("Norimen", "POLYLINE").empty());

    // Outside an export (the flag at 0) nothing is collected.
    CadCollector cad;
    CadExportState off{0, &cad};
    Cad_WriteZahyouLine(off, l, KindFirstStratum + 1);
    EXPECT_TRUE(cad.entities().empty());
}

TEST_F(SmallSection, UnwritableFileIsReportedAndTheFlagCleared)
{
    const QString path = dir.filePath(QStringLiteral("missing/folder/section.DXF"));
    const CadWriteResult r = CadFile_Write(path, *section, t, stbl, state, recordingSteps());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());
    EXPECT_EQ(state.CadExportOn, 0);
    EXPECT_FALSE(QFile::exists(path));
}

// On a full disk (a file-size limit in a child process) the DXF is reported
// not written, and the earlier file stays whole with nothing beside it.
TEST(SectionCadDxf, AFullDiskKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("section.DXF"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    CadCollector cad;
    cad.NewDrawing();
    EXPECT_EQ(testsupport::runWithFileSizeLimit(16,
                                                [&] {
                                                    const CadWriteResult r = SaveDxfFile(cad, path);
                                                    return r.ok || r.reason.isEmpty();
                                                }),
              1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("section.DXF")});
}

TEST(SectionCadDxf, LeaderAndDimensionAsLinesAndText)
{
    CadCollector cad;
    cad.NewDrawing();
    cad.SetScale(100);
    cad.DefineLayer(0, QStringLiteral("レイヤ1"), QStringLiteral("anchor"));
    cad.SelectLayer(0);
    cad.CreateLeaderText(QStringLiteral("足場面積  12.500 (m2)"), 3, 3, 0);
    cad.AddPoint(10, 5);
    cad.AddPoint(9, 6);
    cad.AddPoint(3, 6);
    cad.EntryShape();
    cad.CreateLinearDim({2, 7, 5, 7, 2, 6, 5, 6, 0, 0});
    cad.EntryShape();
    const Dxf dxf = readDxf(WriteDxf(cad));

    const auto texts = dxf.on("anchor", "TEXT");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, QStringLiteral("足場面積  12.500 (m2)")); // CP932 both ways
    EXPECT_EQ(texts[0]->horizontal, 2); // the leader runs left: text ends at its end
    EXPECT_DOUBLE_EQ(texts[0]->textX, 3);
    EXPECT_EQ(texts[1]->text, QStringLiteral("3.000"));
    const auto lines = dxf.on("anchor", "POLYLINE");
    ASSERT_EQ(lines.size(), 4u); // leader, dimension line, two extension lines
    EXPECT_EQ(lines[0]->vertices.size(), 3u);
    EXPECT_EQ(lines[2]->vertices, (std::vector<std::array<double, 2>>{{2, 6}, {2, 7}}));
}

// The common terrain file: what the writer puts in it (shared vertices,
// the tolerance, the features and their order, the number forms), the
// reader's round trip and its rules (strata renumbered, soil classes in
// feature order, site texts cut at a comma, short AREA and GRID), and the
// refusal of a damaged or oversized file, which changes nothing.

#include "main/exchange/commonxml.h"
#include "main/exchange/vertextable.h"

#include "common/text/cp932.h"
#include "common/vb/vbformat.h"
#include "testsupport/patience.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::exchange;
using namespace tervan::section;

namespace {

// Fills one line kind from point 0 and sets its count. Points left from a longer earlier line stay
// in the array beyond the new count, so a shorter line can replace a longer one without clearing.
void putLine(SectionLines& l, int kind, std::initializer_list<typZAHYOU> pts)
{
    int i = 0;
    for (const typZAHYOU& p : pts)
        l.Zahyou(i++, kind) = p;
    l.ZahyouCount[size_t(kind)] = int16_t(pts.size());
}

// A section with one example of each case the writer treats differently. src points at lines, so a
// test may change lines after SetUp and the writer sees it; the polygons are held in src itself
// and have to be changed or cleared there.
struct CommonXml : ::testing::Test {
    QTemporaryDir dir;
    SectionLines lines;
    CommonXmlSource src;

    void SetUp() override
    {
        lines.clear();
        putLine(lines, KindGround, {{0, 20}, {10, 20}, {30, 8.125}, {50, 8}});
        // The slip surface starts and ends on ground points.
        putLine(lines, KindSlip, {{10, 20}, {20, 9.5}, {30, 8.125}});
        lines.SuberimenKeijyou = {};
        // Shape codes run parallel to the points: this one belongs to the middle slip point, and
        // the other two stay 0.
        lines.SuberimenKeijyou[1] = 2;
        putLine(lines, KindAnchorage, {{5, 15}, {45, 3}});
        lines.TeityakuKeijyou[0] = 5;
        // Strata lines 1 and 3; 2 is empty.
        putLine(lines, KindFirstStratum, {{0, 12}, {50, 4}});
        putLine(lines, KindFirstStratum + 2, {{0, 6}, {50, 1.5}});
        // Polygon 1 unset, 2 sandy soil, 3 a class beyond the names.
        lines.TisouDoshitu[1] = 3;
        lines.TisouDoshitu[2] = 11;
        src.lines = &lines;
        // The first four numbers are the bounds XMin, XMax, YMin and YMax, which go to AREA; the
        // 10 and 5 are the grid steps found in GRID.
        src.range = typDRAWRANGE{0, 100, -3.25, 12.5, 1, 1, 10, 5, 20, 20};
        // The comma is there on purpose: the writer keeps it, while the reader returns only the
        // part before it.
        src.distName = QStringLiteral("北地区,第2工区");
        src.lineName = QStringLiteral("No.5");
        src.note = QString();
        // Outlines pair with TisouDoshitu by index, so the second one takes TisouDoshitu[1] = 3
        // and the third TisouDoshitu[2] = 11. The first has no soil class and is left out of the
        // file with its vertices.
        src.polygons = {{{0, 0}, {1, 0}, {1, 1}}, {{0, 20}, {50, 8}, {50, 4}, {0, 12}}, {{0, 6}, {50, 1.5}, {50, 0}}};
        src.colors = DoshituColorDefaults;
        // Colours are indexed by soil class, so only the sandy soil polygon changes; 255 is
        // written in hexadecimal as FF, without padding.
        src.colors[3] = 255;
    }

    QString write(const QString& name = QStringLiteral("t.xml"))
    {
        const QString path = dir.filePath(name);
        QString reason;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. After a failure the path is returned all the same.
        EXPECT_TRUE(WriteCommonXML(path, src, reason)) << reason.toStdString();
        return path;
    }
    static QString text(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return cp932::decode(f.readAll());
    }
    QString writeText(const QString& body, const char* name = "h.xml")
    {
        // The body is stored as UTF-8 whatever encoding its XML declaration names, so a test that
        // wants a readable file must keep the two in agreement.
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(body.toUtf8());
        return path;
    }
    static QStringList all(const QString& xml, const QString& element)
    {
        QStringList out;
        // Matches only an element without attributes or children, so VERTEX does not pick up
        // VERTEX_NUM. A self-closed element gives no entry, and entities stay as written.
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(element));
        for (auto it = re.globalMatch(xml); it.hasNext();)
            out << it.next().captured(1);
        return out;
    }
    static CommonXmlContent start()
    {
        // Filled with old site texts, so that a comparison after reading shows whether the reader
        // replaced them.
        return StartingContent(typDRAWRANGE{}, QStringLiteral("旧"), QStringLiteral("旧線"), QStringLiteral("旧備考"));
    }
};

// A minimal hand-written file around the given SITE texts and features.
QString handFile(const QString& area, const QString& grid, const QString& features,
                 const QString& vertices = QStringLiteral("<VERTEX>0,0,0</VERTEX><VERTEX>7,1.5,2</VERTEX>"))
{
    // The vertices (%4) stand before the features (%3), although the arguments come the other way
    // round. The second default vertex carries the number 7 in its text but is reached as 1, its
    // position.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><VELMO_APP_COMMON_DATASTRUCTURE><SITE>"
                          "<SITE_NAME>S</SITE_NAME><LINE_NAME>L</LINE_NAME><NOTE>N</NOTE><AREA>%1</AREA>"
                          "<GRID>%2</GRID></SITE><VERTEX_LIST>%4</VERTEX_LIST>%3</VELMO_APP_COMMON_DATASTRUCTURE>")
        .arg(area, grid, features, vertices);
}

QString ground(const QString& nums)
{
    QString shape;
    // "0 1 0" becomes three VERTEX_NUM elements, in that order and with the repeat kept.
    for (const QString& n : nums.split(QLatin1Char(' ')))
        shape += QStringLiteral("<VERTEX_NUM>%1</VERTEX_NUM>").arg(n);
    return QStringLiteral("<FEATURE><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE><SHAPE>%1</SHAPE></FEATURE>").arg(shape);
}

} // namespace

TEST(VertexTable, EqualWithinTheToleranceKeepsTheFirstNumber)
{
    VertexTable t;
    t.AddVertex({1, 1});
    t.AddVertex({1 + 5e-7, 1 - 5e-7}); // the same vertex
    t.AddVertex({1 + 1e-4, 1});        // another
    t.AddVertex({2.0000009, 3});
    // Lies 8e-7 from the vertex before it, so five additions leave three vertices.
    t.AddVertex({2.0000001, 3}); // within 1e-6 of vertex 2, across a cell edge
    EXPECT_EQ(t.count(), 3);
    // Off by 4e-7 in both coordinates, still within 1e-6 of the first vertex.
    EXPECT_EQ(t.FindVertex({1.0000004, 0.9999996}), 0);
    EXPECT_EQ(t.FindVertex({1.0001, 1}), 1);
    EXPECT_EQ(t.FindVertex({2.0000001, 3}), 2);
    EXPECT_EQ(t.FindVertex({5, 5}), -1);
    t.clear();
    EXPECT_EQ(t.FindVertex({1, 1}), -1);
}

TEST_F(CommonXml, TheWriterSharesPointsAndWritesTheFeaturesInOrder)
{
    // 5e-7 from ground point 3: the same vertex; 1e-4 from the anchorage
    // ground's 45,3: a vertex of its own, written with the same text.
    putLine(lines, KindFirstStratum, {{0, 12}, {50 + 5e-7, 8}});
    putLine(lines, KindFirstStratum + 2, {{0, 6}, {45.0001, 3}});
    const QString path = write();
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift_jis\"?>"));
    EXPECT_TRUE(bytes.contains(cp932::encode(QStringLiteral("<NAME>地表面</NAME>"))));
    const QString x = cp932::decode(bytes);

    EXPECT_EQ(all(x, QStringLiteral("FILE_VERSION")), QStringList{"1.00"});
    EXPECT_EQ(all(x, QStringLiteral("APP_NAME")), QStringList{"TERVAN"});
    EXPECT_EQ(all(x, QStringLiteral("APP_VER")), QStringList{"13.04"});
    EXPECT_EQ(all(x, QStringLiteral("SITE_NAME")), QStringList{"北地区,第2工区"});
    EXPECT_EQ(all(x, QStringLiteral("AREA")), QStringList{"0,100,-3.25,12.5"});
    EXPECT_EQ(all(x, QStringLiteral("GRID")), QStringList{"10,5,10,5"});
    // An XML writer may give an empty element in either form; both mean an empty note.
    EXPECT_TRUE(x.contains(QStringLiteral("<NOTE></NOTE>")) || x.contains(QStringLiteral("<NOTE />")));

    const QStringList vertices = all(x, QStringLiteral("VERTEX"));
    ASSERT_EQ(vertices.size(), 13);
    EXPECT_EQ(vertices.mid(0, 5), (QStringList{"0,0.000,20.000", "1,10.000,20.000", "2,30.000,8.125",
                                               "3,50.000,8.000", "4,20.000,9.500"}));
    EXPECT_EQ(vertices.filter(QStringLiteral(",45.000,3.000")), (QStringList{"6,45.000,3.000", "9,45.000,3.000"}));
    EXPECT_EQ(all(x, QStringLiteral("FEATURE_TYPE")),
              (QStringList{"FT_GROUND", "FT_SLIDE", "FT_TEITYAKU", "FT_STRATUM_LINE", "FT_STRATUM_LINE",
                           "FT_STRATUM_POLYGON", "FT_STRATUM_POLYGON"}));
    // A strata line is named by its slot, not by its place among the written ones: the second one
    // written is 地層線3. Class 11 has no name of its own and becomes 未設定.
    EXPECT_EQ(all(x, QStringLiteral("NAME")),
              (QStringList{"地表面", "すべり面", "定着地盤", "地層線1", "地層線3", "砂質土", "未設定"}));
    // The five line features have a line colour, with only the slip surface in 0000FF; the two
    // polygons have a paint colour instead.
    EXPECT_EQ(all(x, QStringLiteral("LINE_COLOR")), (QStringList{"000000", "0000FF", "000000", "000000", "000000"}));
    EXPECT_EQ(all(x, QStringLiteral("PAINT_COLOR")), (QStringList{"FF", "FFFFFF"}));
    // The slip surface names the ground's vertices at its ends, the first strata
    // line the ground's last point; shape codes follow each point of the slip
    // surface and the anchorage ground only.
    EXPECT_EQ(all(x, QStringLiteral("VERTEX_NUM")),
              (QStringList{"0", "1", "2", "3", "1", "4", "2", "5", "6", "7", "3", "8", "9", "0", "3", "10", "7", "8",
                           "11", "12"}));
    // The first three codes belong to the slip surface's three points, the last two to the
    // anchorage ground's two.
    EXPECT_EQ(all(x, QStringLiteral("ARC_TYPE")), (QStringList{"0", "2", "0", "5", "0"}));
}

TEST_F(CommonXml, AnEmptySectionStillWritesTheThreeLines)
{
    lines.clear();
    putLine(lines, KindGround, {{0, 3}, {1, 2}, {2, 1}});
    src.polygons.clear();
    const QString x = text(write());
    EXPECT_EQ(all(x, QStringLiteral("VERTEX")), (QStringList{"0,0.000,3.000", "1,1.000,2.000", "2,2.000,1.000"}));
    EXPECT_EQ(all(x, QStringLiteral("FEATURE_TYPE")), (QStringList{"FT_GROUND", "FT_SLIDE", "FT_TEITYAKU"}));
    // The slip surface and the anchorage ground have no points here, so they keep their PROPERTY
    // but get no SHAPE.
    EXPECT_EQ(x.count(QStringLiteral("<SHAPE>")), 1);
    EXPECT_EQ(x.count(QStringLiteral("<PROPERTY>")), 3);
}

TEST_F(CommonXml, RoundTripRenumbersStrataAndSoilClassesAndCutsSiteTexts)
{
    CommonXmlContent c = start();
    QString reason;
    ConectXmlReader reader;
    ASSERT_TRUE(reader.ReadCommonXML(write(), c, reason)) << reason.toStdString();
    for (int k : {KindGround, KindSlip, KindAnchorage}) {
        ASSERT_EQ(c.Lines.ZahyouCount[size_t(k)], lines.ZahyouCount[size_t(k)]) << k;
        // Exact comparison holds because these coordinates have at most three decimals and so lose
        // nothing in the file.
        for (int i = 0; i < lines.ZahyouCount[size_t(k)]; ++i)
            EXPECT_EQ(c.Lines.Zahyou(i, k), lines.Zahyou(i, k)) << k << " " << i;
    }
    EXPECT_EQ(c.Lines.SuberimenKeijyou, lines.SuberimenKeijyou);
    EXPECT_EQ(c.Lines.TeityakuKeijyou, lines.TeityakuKeijyou);
    // Strata lines 1 and 3 come back as 1 and 2.
    EXPECT_EQ(c.Lines.ZahyouCount[KindFirstStratum], 2);
    EXPECT_EQ(c.Lines.ZahyouCount[KindFirstStratum + 1], 2);
    EXPECT_EQ(c.Lines.ZahyouCount[KindFirstStratum + 2], 0);
    EXPECT_EQ(c.Lines.Zahyou(1, KindFirstStratum + 1), (typZAHYOU{50, 1.5}));
    // Polygon 2's sandy soil comes back on slot 0, class 11 ("未設定") as 0.
    EXPECT_EQ(c.Lines.TisouDoshitu[0], 3);
    // The file carries a soil class only by its name, so 未設定 cannot lead back to 11.
    EXPECT_EQ(c.Lines.TisouDoshitu[1], 0);
    EXPECT_EQ(c.DistName, QStringLiteral("北地区"));
    EXPECT_EQ(c.LineName, QStringLiteral("No.5"));
    // The empty note replaces the old text given by start(); an empty element is a value, not a
    // missing one.
    EXPECT_EQ(c.Note, QString());
    EXPECT_EQ((std::array<double, 6>{c.DrawRange.XMin, c.DrawRange.XMax, c.DrawRange.YMin, c.DrawRange.YMax,
                                     c.DrawRange.GridStepX, c.DrawRange.GridStepY}),
              (std::array<double, 6>{0, 100, -3.25, 12.5, 10, 5}));

    // Coordinates come back rounded to three decimals.
    lines.Zahyou(0, KindGround) = {0.12345, 19.99951};
    c = start();
    ASSERT_TRUE(reader.ReadCommonXML(write(), c, reason));
    // 19.99951 is written as 20.000 and 0.12345 as 0.123; the reader can only return what the text
    // holds.
    EXPECT_EQ(c.Lines.Zahyou(0, KindGround), (typZAHYOU{0.123, 20}));
}

TEST_F(CommonXml, HandWrittenFilesShortNumbersTwoGroundsAndDoctype)
{
    ConectXmlReader reader;
    QString reason;
    // General number forms, a short AREA and GRID, GRID's third field ignored,
    // vertices by position, two FT_GROUND (the later wins), unknown and
    // untyped features skipped, a slip surface without shape codes.
    CommonXmlContent c = start();
    c.DrawRange.LabelStepX = 33;
    // Both skipped features name vertex 99, which the two-entry list does not have, so a
    // successful read also shows that their shapes are never looked up. The spaces around FT_SLIDE
    // have to be trimmed for it to be recognised.
    const QString features =
        ground(QStringLiteral("0 1 0")) + ground(QStringLiteral("1 0"))
        + QStringLiteral("<FEATURE><FEATURE_TYPE>FT_OTHER</FEATURE_TYPE><SHAPE><VERTEX_NUM>99</VERTEX_NUM></SHAPE></FEATURE>"
                         "<FEATURE><SHAPE><VERTEX_NUM>99</VERTEX_NUM></SHAPE></FEATURE>"
                         "<FEATURE><FEATURE_TYPE> FT_SLIDE </FEATURE_TYPE><SHAPE><VERTEX_NUM>0.5</VERTEX_NUM>"
                         "<VERTEX_NUM>1</VERTEX_NUM></SHAPE></FEATURE>");
    c.Lines.SuberimenKeijyou[1] = 0;
    ASSERT_TRUE(reader.ReadCommonXML(writeText(handFile(QStringLiteral("1.5E+01, 60 ,-5"), QStringLiteral("7,3,x,y"),
                                                        features)),
                                     c, reason))
        << reason.toStdString();
    // AREA has three numbers, so the last one, -5, serves for both YMin and YMax; "1.5E+01" is 15,
    // and the spaces around 60 do no harm.
    EXPECT_EQ((std::array<double, 4>{c.DrawRange.XMin, c.DrawRange.XMax, c.DrawRange.YMin, c.DrawRange.YMax}),
              (std::array<double, 4>{15, 60, -5, -5}));
    EXPECT_EQ(c.DrawRange.GridStepX, 7);
    EXPECT_EQ(c.DrawRange.GridStepY, 3);
    EXPECT_EQ(c.DrawRange.LabelStepX, 33) << "the label pitch is not part of the file";
    // The second ground line lists two points, and its count replaces the first line's three
    // instead of adding to it.
    EXPECT_EQ(c.Lines.ZahyouCount[KindGround], 2);
    EXPECT_EQ(c.Lines.Zahyou(0, KindGround), (typZAHYOU{1.5, 2}));
    EXPECT_EQ(c.Lines.Zahyou(2, KindGround), (typZAHYOU{0, 0})) << "the earlier third point stays, uncounted";
    // Vertex numbers round halves to even: 0.5 names vertex 0.
    EXPECT_EQ(c.Lines.ZahyouCount[KindSlip], 2);
    EXPECT_EQ(c.Lines.Zahyou(0, KindSlip), (typZAHYOU{0, 0}));
    EXPECT_EQ(c.Lines.SuberimenKeijyou, (std::array<int16_t, PointCount>{})) << "no ARC_TYPE: straight";

    // GRID with one number gives it for both pitches; a DOCTYPE's external
    // entity is never resolved.
    c = start();
    const QString doctype =
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE VELMO_APP_COMMON_DATASTRUCTURE [<!ENTITY ext SYSTEM \"file://%1\">]>")
            .arg(dir.filePath(QStringLiteral("secret.txt")));
    QString body = handFile(QStringLiteral("0,1,2,3"), QStringLiteral("4"), ground(QStringLiteral("0 1")));
    // Three kinds of reference in one text: the external entity stays as the literal "&ext;",
    // &amp; becomes "&", and &#x5730; becomes 地.
    body.replace(QStringLiteral("<SITE_NAME>S</SITE_NAME>"), QStringLiteral("<SITE_NAME>&ext;&amp;&#x5730;</SITE_NAME>"));
    // The new declaration names no encoding, so XML's default, UTF-8, applies, which is what
    // writeText stores.
    body.replace(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), doctype);
    {
        // The inner block closes the file, and so flushes it, before the reader runs.
        QFile secret(dir.filePath(QStringLiteral("secret.txt")));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("SECRET");
    }
    ASSERT_TRUE(reader.ReadCommonXML(writeText(body), c, reason)) << reason.toStdString();
    EXPECT_EQ(c.DistName, QStringLiteral("&ext;&地"));
    EXPECT_EQ(c.DrawRange.GridStepX, 4);
    EXPECT_EQ(c.DrawRange.GridStepY, 4);
}

TEST_F(CommonXml, ADamagedOrOversizedFileIsRefusedWholeWithItsReason)
{
    const QString good = text(write());
    QString strata21;
    // One more than the 20 strata lines a section can hold; the polygons below exceed their own
    // limit in the same way.
    for (int i = 0; i < 21; ++i)
        strata21 += QStringLiteral("<FEATURE><FEATURE_TYPE>FT_STRATUM_LINE</FEATURE_TYPE></FEATURE>");
    QString polygons21;
    // A polygon without a name is refused for that reason, so these carry one in order to reach
    // the count limit.
    for (int i = 0; i < 21; ++i)
        polygons21 += QStringLiteral("<FEATURE><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE><NAME>砂礫</NAME></FEATURE>");
    // "0" followed by 501 times " 1" makes 502 points, one above the limit of 501.
    QString points502 = QStringLiteral("0");
    for (int i = 1; i < 502; ++i)
        points502 += QStringLiteral(" 1");
    const QString area = QStringLiteral("0,1,2,3");
    // Each row has one fault, and its text needs only to occur within the reported reason.
    // Positions in the messages count from 1, vertex numbers from 0: with two vertices, "0 2"
    // fails on its second VERTEX_NUM. Limits differ by element: AREA and GRID go to 99999.999
    // either way, a vertex coordinate only to 9999.999, so 10000 is already refused there.
    const struct {
        QString body;
        const char* reason;
    } cases[] = {
        {good.left(good.size() * 2 / 3), "XMLの書式が正しくありません"},
        {handFile(area, QStringLiteral("1"), ground(QStringLiteral("0 2"))), "「FT_GROUND」の2番目の「VERTEX_NUM」「2」は頂点一覧にありません"},
        {handFile(area, QStringLiteral("1"), ground(QStringLiteral("0 -1"))), "「-1」は頂点一覧にありません"},
        {handFile(area, QStringLiteral("1"), ground(QStringLiteral("0 one"))), "「VERTEX_NUM」の値「one」が数値ではありません"},
        {handFile(QStringLiteral("0,a"), QStringLiteral("1"), QString()), "「AREA」の2番目の値「a」が数値ではありません"},
        {handFile(QStringLiteral("0,1e17,0,100"), QStringLiteral("1"), QString()),
         "「AREA」の2番目の値「1e17」が範囲（-99999.999～99999.999）を外れています。"},
        {handFile(area, QStringLiteral("1,-1e6"), QString()), "「GRID」の2番目の値「-1e6」が範囲"},
        {handFile(area, QStringLiteral("1"), QString(), QStringLiteral("<VERTEX>0,1,10000</VERTEX>")),
         "1番目の「VERTEX」の値「10000」が範囲（-9999.999～9999.999）を外れています。"},
        {handFile(area, QStringLiteral("1"), QString(), QStringLiteral("<VERTEX>0,-1e300,0</VERTEX>")),
         "1番目の「VERTEX」の値「-1e300」が範囲"},
        {handFile(area, QStringLiteral("1"), QString(), QStringLiteral("<VERTEX>0,1,y</VERTEX>")), "1番目の「VERTEX」の値「y」"},
        {handFile(area, QStringLiteral("1"), QString()).remove(QStringLiteral("<NOTE>N</NOTE>")), "要素「SITE」に「NOTE」がありません。"},
        {handFile(area, QStringLiteral("1"), QString()).remove(QRegularExpression(QStringLiteral("<VERTEX_LIST>.*</VERTEX_LIST>"))), "要素「VERTEX_LIST」がありません。"},
        {handFile(area, QStringLiteral("1"), strata21), "「FT_STRATUM_LINE」が20本を超えています。"},
        {handFile(area, QStringLiteral("1"), polygons21), "「FT_STRATUM_POLYGON」が20を超えています。"},
        {handFile(area, QStringLiteral("1"), ground(points502)), "「FT_GROUND」の点が501点を超えています。"},
        {handFile(area, QStringLiteral("1"), QStringLiteral("<FEATURE><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE><NAME> </NAME></FEATURE>")),
         "1番目の「FT_STRATUM_POLYGON」に「NAME」がありません。"},
        {handFile(area, QStringLiteral("1"), QStringLiteral("<FEATURE><FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE><SHAPE><VERTEX_NUM>0</VERTEX_NUM>"
                                                            "<ARC_TYPE>1</ARC_TYPE><VERTEX_NUM>1</VERTEX_NUM></SHAPE></FEATURE>")),
         "「FT_SLIDE」の「ARC_TYPE」が「VERTEX_NUM」より少なくなっています。"},
        {handFile(area, QStringLiteral("1"), QString()).replace(QStringLiteral("UTF-8"), QStringLiteral("EUC-JP")),
         "文字コード「euc-jp」には対応していません"},
    };
    ConectXmlReader reader;
    for (const auto& k : cases) {
        CommonXmlContent c = start();
        // A ground point of its own marks the content, so that a read which cleared or partly
        // filled it before failing would show in the comparison below.
        c.Lines.ZahyouCount[KindGround] = 1;
        c.Lines.Zahyou(0, KindGround) = {9, 9};
        const CommonXmlContent before = c;
        QString reason;
        EXPECT_FALSE(reader.ReadCommonXML(writeText(k.body), c, reason)) << k.reason;
        EXPECT_TRUE(reason.contains(QString::fromUtf8(k.reason))) << reason.toStdString() << " / " << k.reason;
        EXPECT_TRUE(c.Lines == before.Lines && c.DrawRange == before.DrawRange && c.DistName == before.DistName)
            << k.reason;
    }
    QString reason;
    CommonXmlContent c = start();
    EXPECT_FALSE(reader.ReadCommonXML(dir.filePath(QStringLiteral("none.xml")), c, reason));
    EXPECT_EQ(reason, QStringLiteral("ファイルが見つかりません。"));
}

TEST_F(CommonXml, ShiftJisAndUtf8FilesReadAlike)
{
    const QString sjisPath = write();
    QString utf8 = text(sjisPath);
    // Only the declaration changes, and writeText stores the result as UTF-8, so the two files
    // differ in encoding alone.
    utf8.replace(QStringLiteral("encoding=\"shift_jis\""), QStringLiteral("encoding=\"UTF-8\""));
    const QString utf8Path = writeText(utf8, "u.xml");
    ConectXmlReader reader;
    QString reason;
    CommonXmlContent a = start();
    CommonXmlContent b = start();
    ASSERT_TRUE(reader.ReadCommonXML(sjisPath, a, reason));
    ASSERT_TRUE(reader.ReadCommonXML(utf8Path, b, reason));
    EXPECT_TRUE(a.Lines == b.Lines);
    EXPECT_EQ(a.DistName, QStringLiteral("北地区"));
    EXPECT_EQ(b.DistName, QStringLiteral("北地区"));
}

TEST_F(CommonXml, AFailedWriteKeepsTheEarlierFileAndAMissingFolderIsMade)
{
    const QString path = write();
    const QString before = text(path);
    // A folder of that name stands where the temporary file's rename goes.
    QString reason;
    // A file cannot be renamed onto an existing folder, so the write has to fail and give a
    // reason.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.xml")));
    EXPECT_FALSE(WriteCommonXML(dir.filePath(QStringLiteral("taken.xml")), src, reason));
    EXPECT_FALSE(reason.isEmpty());
    // A folder two levels down is not made.
    EXPECT_FALSE(WriteCommonXML(dir.filePath(QStringLiteral("a/b/t.xml")), src, reason));
    EXPECT_EQ(reason, QStringLiteral("フォルダを作成できません。"));
    // Here only the last folder of the path is absent, and that one level is created.
    EXPECT_TRUE(WriteCommonXML(dir.filePath(QStringLiteral("new/t.xml")), src, reason));
    EXPECT_EQ(text(path), before);
}

TEST_F(CommonXml, PolygonOutlinesDropTheClosingPoint)
{
    shape::Face f;
    // The ring is closed by repeating its first point; the outline keeps the other three, since a
    // polygon in the file closes by itself.
    f.outline = {{0, 0}, {1, 0}, {1, 1}, {0, 0}};
    const auto out = PolygonOutlines({f});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (std::vector<typZAHYOU>{{0, 0}, {1, 0}, {1, 1}}));
}

TEST_F(CommonXml, XmllintAcceptsTheWrittenShiftJisFile)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // The check needs an external program, so a machine without it reports a skip instead of a
    // failure.
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
    QProcess p;
    // --noout suppresses the printed tree and --nonet forbids fetching over the network, which
    // leaves only the parse and its exit code.
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), write()});
    ASSERT_TRUE(testsupport::processEnded(p));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST_F(CommonXml, VertexCoordinatesFollowTheThreeDecimalFormat)
{
    // Halves at the fourth decimal, values that round to zero from either side, and large ones. No
    // two of the points lie within 1e-6 of each other, so each keeps a vertex of its own; a closer
    // value added here would merge and break the count check.
    const double values[] = {1.0005, -2.0625, 0.0004, -0.0004, 0.0005, 123.4564999, -9999.9995, 1e-7, 4.5, 12345.6785};
    lines.clear();
    int i = 0;
    // Each value is used as x and negated as y, so both signs of every rounding case are covered.
    for (double v : values)
        lines.Zahyou(i++, KindGround) = {v, -v};
    lines.ZahyouCount[KindGround] = int16_t(i);
    // The outlines live in src and are not removed by lines.clear(); their points could add
    // vertices to the ten counted here.
    src.polygons.clear();
    const QStringList vertices = all(text(write()), QStringLiteral("VERTEX"));
    ASSERT_EQ(vertices.size(), i);
    for (int n = 0; n < i; ++n) {
        // The first arg fills %1 with the position, the second call fills %2 and %3 together.
        // vb::Format with "0.000" is the reference that the writer's text must match, including
        // the sign of values that round to zero.
        const QString expected = QStringLiteral("%1,%2,%3").arg(n).arg(vb::Format(values[n], QStringLiteral("0.000")),
                                                                       vb::Format(-values[n], QStringLiteral("0.000")));
        EXPECT_EQ(vertices[n], expected) << values[n];
    }
}

// Drawing by character cells on a surface that records what is drawn: the
// positions of texts, lines, boxes and tables for the cell size 90 x 180 with
// the line spacing 60 (row pitch 240), the colours and properties each call
// uses and gives back, and the byte-counted alignment.

#include "anchor/criteria/celldraw.h"
#include "anchor/entry/anchorstate.h"
#include "common/text/basunicode.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// A surface of a fixed-pitch font: 90 units a byte, 180 a line.
class RecordingSurface : public CellSurface {
public:
    struct Op {
        QString what; // "line", "box", "fill", "print"
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        uint32_t color = 0; // the colour used (ForeColor when none was given)
        QString text;
        bool bold = false;
        int16_t style = 0;
        int16_t width = 0;
    };

    RecordingSurface()
    {
        ForeColor = 0x112233;
        BackColor = 0xFFFFFF;
    }

    double TextWidth(const QString& text) const override { return 90.0 * basUnicode::AnsiLenB(text); }
    double TextHeight(const QString&) const override { return 180; }
    void Line(double x1, double y1, double x2, double y2, std::optional<uint32_t> color, LineKind kind) override
    {
        Op op;
        op.what = kind == LineKind::Line ? QStringLiteral("line")
                  : kind == LineKind::Box ? QStringLiteral("box")
                                          : QStringLiteral("fill");
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.color = color.value_or(ForeColor);
        op.style = DrawStyle;
        op.width = DrawWidth;
        ops.push_back(op);
    }
    void Print(const QString& text) override
    {
        Op op;
        op.what = QStringLiteral("print");
        op.x1 = CurrentX;
        op.y1 = CurrentY;
        op.color = ForeColor;
        op.text = text;
        op.bold = FontBold;
        ops.push_back(op);
    }

    std::vector<Op> of(const QString& what) const
    {
        std::vector<Op> r;
        for (const Op& op : ops)
            if (op.what == what)
                r.push_back(op);
        return r;
    }

    std::vector<Op> ops;
};

class Control : public CellControl {
public:
    void Move(int32_t left, int32_t top) override
    {
        left_ = left;
        top_ = top;
    }
    int32_t Left() const override { return left_; }
    int32_t Top() const override { return top_; }
    int32_t Width() const override { return 765; }
    int32_t Height() const override { return 285; }

private:
    int32_t left_ = 0;
    int32_t top_ = 0;
};

class CellDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetState();
        basDraw::SetCellMetrics(surface, 60);
    }
    RecordingSurface surface;
};

} // namespace

TEST_F(CellDraw, MetricsComeFromTheSurfaceAndAreSharedByTheLibrary)
{
    const basDraw::CellMetrics m = basDraw::Metrics();
    EXPECT_EQ(m.pintCharWidth, 90);
    EXPECT_EQ(m.pintCharHeight, 180);
    EXPECT_EQ(m.pintLineSpace, 60);

    // Before any metrics every position is 0.
    resetState();
    RecordingSurface fresh;
    basDraw::PrintCellText(fresh, 11, 18, QStringLiteral("τ ＝"), NoColor, NoColor, NoColor);
    EXPECT_EQ(fresh.of("print").at(0).x1, 0);
    EXPECT_EQ(fresh.of("print").at(0).y1, 0);
}

TEST_F(CellDraw, PrintCellTextWipesItsPlaceAndPrintsAtTheCell)
{
    basDraw::PrintCellText(surface, 11, 18, QStringLiteral("AB"), NoColor, NoColor, NoColor);
    ASSERT_EQ(surface.ops.size(), 2u);
    const auto& wipe = surface.ops[0];
    EXPECT_EQ(wipe.what, "fill");
    EXPECT_EQ(wipe.color, 0xFFFFFFu); // the surface's back colour
    EXPECT_EQ(wipe.x1, 990);
    EXPECT_EQ(wipe.y1, 4350);
    EXPECT_EQ(wipe.x2, 990 + 180);
    EXPECT_EQ(wipe.y2, 4350 + 180 - 6);
    EXPECT_EQ(surface.ops[1].what, "print");
    EXPECT_EQ(surface.ops[1].x1, 990);
    EXPECT_EQ(surface.ops[1].y1, 4350);

    // With a box colour the rectangle grows by a tenth on every side and is framed.
    surface.ops.clear();
    basDraw::PrintCellText(surface, 11, 18, QStringLiteral("AB"), 0x00FF00, NoColor, 0x0000FF);
    ASSERT_EQ(surface.ops.size(), 3u);
    EXPECT_EQ(surface.ops[0].color, 0x00FF00u);
    EXPECT_EQ(surface.ops[1].what, "box");
    EXPECT_EQ(surface.ops[1].color, 0x0000FFu);
    EXPECT_EQ(surface.ops[1].x1, 990 - 9);
    EXPECT_EQ(surface.ops[1].y1, 4350 - 6);
    EXPECT_EQ(surface.ops[1].x2, 990 + 180 + 9);
    EXPECT_EQ(surface.ops[1].y2, 4350 + 180 + 6);
}

TEST_F(CellDraw, PrintCellTextForeColours)
{
    struct Case {
        int64_t fore;
        uint32_t printed;
        bool bold;
    };
    const Case cases[] = {
        {0x0000FF, 0x0000FF, false}, // a colour for this print only
        {0, 0x112233, false},        // 0 never forces black
        {NoColor, 0x112233, false},
        {BoldText, 0x112233, true},  // bold in the current colour
    };
    for (const Case& c : cases) {
        surface.ops.clear();
        surface.FontBold = true;
        basDraw::PrintCellText(surface, 1, 1, QStringLiteral("x"), NoColor, c.fore, NoColor);
        const auto print = surface.of("print").at(0);
        EXPECT_EQ(print.color, c.printed) << c.fore;
        EXPECT_EQ(print.bold, c.bold || c.fore != BoldText) << c.fore;
        EXPECT_EQ(surface.ForeColor, 0x112233u);
        // -2 leaves bold off afterwards, whatever it was before.
        EXPECT_EQ(surface.FontBold, c.fore != BoldText) << c.fore;
    }
}

TEST_F(CellDraw, DrawCellLineModes)
{
    // A horizontal line along the top of the row band.
    basDraw::DrawCellLine(surface, 0, 1.5f, 4, 13.5f, 4, NoColor, NoColor, 0, -1);
    auto line = surface.ops.at(0);
    EXPECT_EQ(line.what, "line");
    EXPECT_EQ(line.x1, 135);
    EXPECT_EQ(line.x2, 1305);
    EXPECT_EQ(line.y1, 960);
    EXPECT_EQ(line.y2, 960);
    EXPECT_EQ(line.color, 0x112233u);

    // Equal columns and rows: a vertical line through the middle of the cell,
    // over the whole row band.
    surface.ops.clear();
    basDraw::DrawCellLine(surface, 0, 3, 2, 3, 2, NoColor, 0xFF, -1, -1);
    line = surface.ops.at(0);
    EXPECT_EQ(line.x1, 270 + 45);
    EXPECT_EQ(line.x2, 270 + 45);
    EXPECT_EQ(line.y1, 480);
    EXPECT_EQ(line.y2, 720);
    EXPECT_EQ(line.color, 0xFFu);

    // A box: whole row bands, half a cell of margin; filled, then outlined.
    surface.ops.clear();
    surface.DrawStyle = 0;
    surface.DrawWidth = 1;
    basDraw::DrawCellLine(surface, 1, 2, 1, 4, 2, 0xAA, 0xBB, 2, 3);
    ASSERT_EQ(surface.ops.size(), 2u);
    EXPECT_EQ(surface.ops[0].what, "fill");
    EXPECT_EQ(surface.ops[0].color, 0xAAu);
    EXPECT_EQ(surface.ops[0].x1, 180 - 45);
    EXPECT_EQ(surface.ops[0].y1, 240);
    EXPECT_EQ(surface.ops[0].x2, 450 + 45);
    EXPECT_EQ(surface.ops[0].y2, 720);
    EXPECT_EQ(surface.ops[0].style, 2);
    EXPECT_EQ(surface.ops[0].width, 3);
    EXPECT_EQ(surface.ops[1].what, "box");
    EXPECT_EQ(surface.ops[1].color, 0xBBu);
    EXPECT_EQ(surface.DrawStyle, 0);
    EXPECT_EQ(surface.DrawWidth, 1);

    // Without a fill colour a box is an outline in the fore colour.
    surface.ops.clear();
    basDraw::DrawCellLine(surface, 1, 2, 1, 4, 2, NoColor, NoColor, -1, -1);
    ASSERT_EQ(surface.ops.size(), 1u);
    EXPECT_EQ(surface.ops[0].what, "box");

    // Any other mode draws nothing and keeps the properties.
    surface.ops.clear();
    basDraw::DrawCellLine(surface, 2, 1, 1, 5, 5, NoColor, NoColor, 4, 7);
    EXPECT_TRUE(surface.ops.empty());
    EXPECT_EQ(surface.DrawStyle, 0);
    EXPECT_EQ(surface.DrawWidth, 1);
}

TEST_F(CellDraw, TableAfterInitIsTwoCellsWideInTheSurfaceColours)
{
    CellTable t;
    basDraw::InitCellTable(2, 1, t);
    basDraw::DrawCellTable(surface, 2, 2, t);
    const auto fills = surface.of("fill");
    ASSERT_EQ(fills.size(), 3u); // the table, then its two cells
    EXPECT_EQ(fills[0].x1, 180 - 45);
    EXPECT_EQ(fills[0].x2, 135 + 2 * 180);
    EXPECT_EQ(fills[0].y1, 480);
    EXPECT_EQ(fills[0].y2, 720);
    EXPECT_EQ(fills[1].x2, 135 + 180);
    for (const auto& f : fills)
        EXPECT_EQ(f.color, 0xFFFFFFu);
    for (const auto& b : surface.of("box"))
        EXPECT_EQ(b.color, 0x112233u);
    // Unset cell colours now hold the colours used.
    EXPECT_EQ(t.attr(1, 1, 0), 0xFFFFFF);
    EXPECT_EQ(t.attr(2, 1, 1), 0x112233);
    EXPECT_EQ(t.attr(0, 0, 0), NoColor);
}

TEST_F(CellDraw, TableTextsWrapAtTheColumnWidthInBytes)
{
    CellTable t;
    basDraw::InitCellTable(2, 2, t);
    t.intColWidth[1] = 4;
    t.intColWidth[2] = 4;
    t.intRowHeight[1] = 1;
    t.cell(1, 1) = QStringLiteral("abcd");   // exactly the width: one line
    t.cell(2, 1) = QStringLiteral("abcde");  // one byte more: a second line
    t.cell(1, 2) = QStringLiteral("砂礫ABCDEFGH"); // three lines, past the row's height
    t.attr(0, 0, 1) = 0x00AA00;
    t.attr(2, 1, 1) = 0x0000CC;
    t.attr(1, 0, 1) = 3;
    surface.DrawWidth = 1;
    basDraw::DrawCellTable(surface, 1.5f, 2, t);

    QStringList texts;
    for (const auto& p : surface.of("print"))
        texts << QStringLiteral("%1@%2,%3#%4").arg(p.text).arg(p.x1).arg(p.y1).arg(p.color, 0, 16);
    // Columns at 90, 540, 990; rows at 480, 720, 960; texts half a cell in
    // and S\2 down.
    EXPECT_EQ(texts, (QStringList{
                         QStringLiteral("abcd@135,510#aa00"),
                         QStringLiteral("砂礫@135,750#aa00"),
                         QStringLiteral("ABCD@135,990#aa00"),
                         QStringLiteral("EFGH@135,1230#aa00"),
                         QStringLiteral("abcd@585,510#cc"),
                         QStringLiteral("e@585,750#cc"),
                         QStringLiteral("@585,750#aa00"),
                     }));
    // DrawWidth holds for the table's fill and frame only.
    EXPECT_EQ(surface.ops[0].width, 3);
    EXPECT_EQ(surface.ops[1].width, 3);
    EXPECT_EQ(surface.ops[2].width, 1);
    EXPECT_EQ(surface.DrawWidth, 1);
    EXPECT_EQ(surface.ForeColor, 0x112233u);
}

TEST_F(CellDraw, WideTablesDoNotWrapAround)
{
    // 200 columns of 200 bytes lie far beyond 16 bits of twips.
    CellTable t;
    basDraw::InitCellTable(200, 1, t);
    for (int i = 1; i <= 200; ++i)
        t.intColWidth[size_t(i)] = 200;
    basDraw::DrawCellTable(surface, 0, 0, t);
    EXPECT_EQ(surface.ops[0].x2, -45 + 200.0 * 201 * 90);
}

TEST_F(CellDraw, MoveToCellPlacesLikeATextAndUnderlines)
{
    Control box;
    basDraw::MoveToCell(surface, box, 11, 20.6f, 0);
    EXPECT_EQ(box.Left(), 990);
    EXPECT_EQ(box.Top(), 4974); // 240 x 20.6 + 30 = 4974
    EXPECT_TRUE(surface.ops.empty());
    basDraw::MoveToCell(surface, box, 11, 18, 1);
    ASSERT_EQ(surface.ops.size(), 1u);
    EXPECT_EQ(surface.ops[0].what, "line");
    EXPECT_EQ(surface.ops[0].y1, 4350 + 285);
    EXPECT_EQ(surface.ops[0].x2, 990 + 765);
}

TEST(CellAlign, AlignTextB)
{
    EXPECT_EQ(basDraw::AlignTextB(1, QStringLiteral("2倍"), 16), QStringLiteral("      2倍       "));
    for (int16_t mode : {0, 1, 2})
        EXPECT_EQ(basDraw::AlignTextB(mode, QStringLiteral("定着地盤種類"), 12), QStringLiteral("定着地盤種類"));
    EXPECT_EQ(basDraw::AlignTextB(0, QStringLiteral("ab"), 4), QStringLiteral("ab  "));
    EXPECT_EQ(basDraw::AlignTextB(2, QStringLiteral("ab"), 4), QStringLiteral("  ab"));
    EXPECT_EQ(basDraw::AlignTextB(3, QStringLiteral("ab"), 4), QString());
    const QString twenty = QStringLiteral("0123456789ABCDEFGHIJ");
    EXPECT_EQ(basDraw::AlignTextB(1, twenty, 19), basUnicode::AnsiLeftB(twenty, 19));
    EXPECT_EQ(basDraw::AlignTextB(3, twenty, 19), twenty.left(19)); // cut whatever the mode
}

#include "anchor/criteria/celldraw.h"

#include "anchor/entry/anchorstate.h"
#include "common/text/basunicode.h"
#include "common/vb/vbnum.h"

#include <utility>

namespace lumo {

namespace {

using Kind = CellSurface::LineKind;

basDraw::CellMetrics& metrics()
{
    return state().cellMetrics;
}

// Row pitch P = S + H, and the halves and tenths the algorithms use
// (integer divisions truncate toward zero).
struct Cell {
    int32_t W, H, S, P;
    Cell()
    {
        const basDraw::CellMetrics& m = metrics();
        W = m.pintCharWidth;
        H = m.pintCharHeight;
        S = m.pintLineSpace;
        P = S + H;
    }
};

std::optional<uint32_t> colorOf(int64_t c)
{
    if (c == NoColor)
        return std::nullopt;
    return static_cast<uint32_t>(c);
}

// Sets a drawing property for one call and puts it back afterwards.
class KeepProperty {
public:
    KeepProperty(int16_t& property, int16_t value) : property_(property), set_(value != -1), old_(property)
    {
        if (set_)
            property_ = value;
    }
    ~KeepProperty()
    {
        if (set_)
            property_ = old_;
    }
    KeepProperty(const KeepProperty&) = delete;
    KeepProperty& operator=(const KeepProperty&) = delete;

private:
    int16_t& property_;
    bool set_;
    int16_t old_;
};

} // namespace

QString& CellTable::cell(int col, int row)
{
    return strCell[size_t(row * (columns() + 1) + col)];
}

int64_t& CellTable::attr(int col, int row, int slot)
{
    return varCellAttr[size_t((row * (columns() + 1) + col) * 2 + slot)];
}

const int64_t& CellTable::attr(int col, int row, int slot) const
{
    return varCellAttr[size_t((row * (columns() + 1) + col) * 2 + slot)];
}

namespace basDraw {

CellMetrics Metrics()
{
    return metrics();
}

void ResetMetrics()
{
    metrics() = CellMetrics{};
}

void SetCellMetrics(CellSurface& target, int16_t lineSpace)
{
    CellMetrics& m = metrics();
    m.pintCharWidth = vb::CInt(target.TextWidth(QStringLiteral("A")));
    m.pintCharHeight = vb::CInt(target.TextHeight(QStringLiteral("A")));
    m.pintLineSpace = lineSpace;
}

void PrintCellText(CellSurface& target, float col, float row, const QString& text, int64_t backColor,
                   int64_t foreColor, int64_t boxColor)
{
    const Cell c;
    const int16_t x = vb::CInt(double(c.W) * col);
    const int16_t y = vb::CInt(double(c.P) * row + c.S / 2);
    const double t = target.TextWidth(text);

    double x1 = x, y1 = y, x2 = x + t, y2 = y + c.H - c.S / 10;
    if (boxColor != NoColor) {
        x1 = x - c.W / 10;
        y1 = y - c.S / 10;
        x2 = x + t + c.W / 10;
        y2 = y + c.H + c.S / 10;
    }
    // The text's place is wiped first, so a text may be printed over an older one.
    const uint32_t fill = backColor == NoColor ? target.BackColor : uint32_t(backColor);
    target.Line(x1, y1, x2, y2, fill, Kind::FilledBox);
    if (boxColor != NoColor)
        target.Line(x1, y1, x2, y2, uint32_t(boxColor), Kind::Box);

    const uint32_t oldFore = target.ForeColor;
    if (foreColor > 0)
        target.ForeColor = uint32_t(foreColor);
    else if (foreColor == BoldText)
        target.FontBold = true;
    target.CurrentX = x;
    target.CurrentY = y;
    target.Print(text);
    if (foreColor > 0)
        target.ForeColor = oldFore;
    else if (foreColor == BoldText)
        target.FontBold = false;
}

void DrawCellLine(CellSurface& target, int16_t mode, float col1, float row1, float col2, float row2,
                  int64_t fillColor, int64_t lineColor, int16_t drawStyle, int16_t drawWidth)
{
    const KeepProperty style(target.DrawStyle, drawStyle);
    const KeepProperty width(target.DrawWidth, drawWidth);
    const Cell c;
    int32_t x1 = vb::CLng(double(c.W) * col1);
    const int32_t y1 = vb::CLng(double(c.P) * row1);
    const int32_t right = vb::CLng((double(col2) + 1) * c.W);
    const int32_t bottom = vb::CLng((double(row2) + 1) * c.P);

    if (mode == 1) {
        // The row bands whole, the columns with half a cell of margin.
        x1 -= c.W / 2;
        const int32_t x2 = right + c.W / 2;
        if (fillColor == NoColor)
            target.Line(x1, y1, x2, bottom, std::nullopt, Kind::Box);
        else
            target.Line(x1, y1, x2, bottom, uint32_t(fillColor), Kind::FilledBox);
        if (lineColor != NoColor)
            target.Line(x1, y1, x2, bottom, uint32_t(lineColor), Kind::Box);
    } else if (mode == 0) {
        if (col1 == col2) {
            // Through the middle of the column, over the row bands whole.
            const int32_t x = vb::CLng(double(c.W) * col1 + c.W / 2);
            target.Line(x, y1, x, bottom, colorOf(lineColor), Kind::Line);
        } else if (row1 == row2) {
            // Along the top edge of the row band.
            target.Line(x1, y1, right, y1, colorOf(lineColor), Kind::Line);
        } else {
            target.Line(x1, y1, right, bottom, colorOf(lineColor), Kind::Line);
        }
    }
}

void InitCellTable(int16_t columns, int16_t rows, CellTable& table)
{
    const int n = columns < 0 ? 0 : columns;
    const int m = rows < 0 ? 0 : rows;
    table.intColWidth.assign(size_t(n + 1), 1);
    table.intRowHeight.assign(size_t(m + 1), 1);
    table.intColWidth[0] = 0;
    table.intRowHeight[0] = 0;
    table.strCell.assign(size_t((n + 1) * (m + 1)), QString());
    table.varCellAttr.assign(size_t((n + 1) * (m + 1) * 2), NoColor);
}

void DrawCellTable(CellSurface& target, float col, float row, CellTable& table)
{
    const Cell c;
    const int n = table.columns();
    const int m = table.rows();

    std::vector<int32_t> xs(size_t(n + 1));
    std::vector<int32_t> ys(size_t(m + 1));
    xs[0] = vb::CLng(double(c.W) * col - c.W / 2);
    for (int i = 1; i <= n; ++i)
        xs[size_t(i)] = xs[size_t(i - 1)] + (int32_t(table.intColWidth[size_t(i)]) + 1) * c.W;
    ys[0] = vb::CLng(double(c.P) * row);
    for (int j = 1; j <= m; ++j)
        ys[size_t(j)] = ys[size_t(j - 1)] + c.P * int32_t(table.intRowHeight[size_t(j)]);

    const int64_t backSet = table.attr(0, 0, 0);
    const int64_t textSet = table.attr(0, 0, 1);
    const int64_t lineSet = table.attr(0, 1, 1);
    const uint32_t back = backSet == NoColor ? target.BackColor : uint32_t(backSet);
    const uint32_t text = textSet == NoColor ? target.ForeColor : uint32_t(textSet);
    const uint32_t line = lineSet == NoColor ? target.ForeColor : uint32_t(lineSet);

    {
        const KeepProperty style(target.DrawStyle, int16_t(table.attr(1, 0, 0)));
        {
            const KeepProperty width(target.DrawWidth, int16_t(table.attr(1, 0, 1)));
            target.Line(xs[0], ys[0], xs[size_t(n)], ys[size_t(m)], back, Kind::FilledBox);
            target.Line(xs[0], ys[0], xs[size_t(n)], ys[size_t(m)], line, Kind::Box);
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < m; ++j) {
                int64_t& cellBack = table.attr(i + 1, j + 1, 0);
                if (cellBack == NoColor)
                    cellBack = back;
                const double x1 = xs[size_t(i)], y1 = ys[size_t(j)];
                const double x2 = xs[size_t(i + 1)], y2 = ys[size_t(j + 1)];
                target.Line(x1, y1, x2, y2, uint32_t(cellBack), Kind::FilledBox);
                target.Line(x1, y1, x2, y2, line, Kind::Box);
            }
        }
    }

    const uint32_t oldFore = target.ForeColor;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            int64_t& cellText = table.attr(i, j, 1);
            if (cellText == NoColor)
                cellText = text;
            target.ForeColor = uint32_t(cellText);
            // Cut at byte positions, one line of w bytes after the other.
            const QString& s = table.cell(i, j);
            const int w = table.intColWidth[size_t(i)];
            const int b = basUnicode::AnsiLenB(s);
            int p = 1;
            int k = 1;
            const double left = xs[size_t(i - 1)] + c.W / 2;
            target.CurrentX = left;
            target.CurrentY = ys[size_t(j - 1)] + c.S / 2;
            while (b - (p - 1) > w) {
                target.Print(basUnicode::AnsiMidB(s, p, w));
                target.CurrentX = left;
                target.CurrentY = ys[size_t(j - 1)] + double(k) * c.P + c.S / 2;
                p += w;
                ++k;
            }
            target.Print(basUnicode::AnsiMidB(s, p, b - (p - 1)));
        }
    }
    target.ForeColor = oldFore;
}

void MoveToCell(CellSurface& target, CellControl& control, float col, float row, int16_t underline)
{
    const Cell c;
    control.Move(vb::CLng(double(c.W) * col), vb::CLng(double(c.P) * row + c.S / 2));
    if (underline == 1) {
        const double bottom = double(control.Top()) + control.Height();
        target.Line(control.Left(), bottom, double(control.Left()) + control.Width(), bottom, std::nullopt,
                    Kind::Line);
    }
}

QString AlignTextB(int16_t mode, const QString& text, int16_t width)
{
    const int b = basUnicode::AnsiLenB(text);
    if (b > width)
        return basUnicode::AnsiLeftB(text, width);
    const int pad = width - b;
    const int half = pad / 2;
    switch (mode) {
    case 0:
        return text + QString(pad, QLatin1Char(' '));
    case 1:
        return QString(half, QLatin1Char(' ')) + text + QString(pad - half, QLatin1Char(' '));
    case 2:
        return QString(pad, QLatin1Char(' ')) + text;
    default:
        return QString();
    }
}

} // namespace basDraw
} // namespace lumo

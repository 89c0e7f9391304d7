#include "main/quantity/suuryouworkbook.h"

#include "common/text/basunicode.h"
#include "common/vb/vbnum.h"
#include "main/quantity/suuryoulabels.h"

#include <array>

namespace tervan::quantity {

namespace {

using xlsx::CellFormat;
using xlsx::HAlign;
using xlsx::Line;
using xlsx::VAlign;
using xlsx::Worksheet;

// The grids' own font, so the file looks as the window does.
const QString FontName = QStringLiteral("ＭＳ ゴシック");
constexpr double BodyPoints = 9;
constexpr double TitlePoints = 11;
constexpr double RowHeight = 23;
constexpr double ListHeaderHeight = 33;

// Page margins in twips, as the page set-up gives them; the file keeps inches.
xlsx::Margins marginsFromTwips(int top, int bottom, int left, int right)
{
    return {left / 1440.0, right / 1440.0, top / 1440.0, bottom / 1440.0};
}

CellFormat bodyFormat(HAlign h)
{
    CellFormat f = QuantityCellFormat();
    f.hAlign = h;
    return f;
}

// The 細別 cell: a text too long for the column is set smaller and wraps
// onto a second line, as the paper sheets print it, so the whole text shows.
constexpr double LongKikakuPoints = 7;

CellFormat kikakuFormat(const QString& kikaku)
{
    CellFormat f = bodyFormat(HAlign::Left);
    if (IsLongKikaku(kikaku)) {
        f.fontSize = LongKikakuPoints;
        f.wrap = true;
    }
    return f;
}

// The 種別 cell: its column holds about 24 half-width characters at the
// body's 9 pt; a longer item name ("アンカー鋼材加工・組立、挿入") is set
// smaller and wraps like a long 細別, instead of running into the 細別 cell.
constexpr int LongKoumokuBytes = 24;

CellFormat koumokuFormat(const QString& koumoku)
{
    CellFormat f = bodyFormat(HAlign::Left);
    if (basUnicode::AnsiLenB(koumoku) > LongKoumokuBytes) {
        f.fontSize = LongKikakuPoints;
        f.wrap = true;
    }
    return f;
}

// Frames rows first (the header row) to last over columns c0 to c1: dotted
// lines on every side of every cell, a thin outline around the header row
// and a thin outline around the whole block.
void frameBlock(Worksheet& ws, int first, int last, int c0, int c1)
{
    for (int r = first; r <= last; ++r)
        for (int c = c0; c <= c1; ++c) {
            CellFormat& f = ws.at(r, c).format;
            f.top = (r == first || r == first + 1) ? Line::Thin : Line::Dotted;
            f.bottom = (r == first || r == last) ? Line::Thin : Line::Dotted;
            f.left = c == c0 ? Line::Thin : Line::Dotted;
            f.right = c == c1 ? Line::Thin : Line::Dotted;
        }
}

// A thin line down the left of column col, rows first to last (the shared
// edge is set on both cells so either side draws it).
void thinLeftEdge(Worksheet& ws, int first, int last, int col)
{
    for (int r = first; r <= last; ++r) {
        ws.at(r, col).format.left = Line::Thin;
        ws.at(r, col - 1).format.right = Line::Thin;
    }
}

// ---------------------------------------------------------------------------
// The sheet workbook

// Column set-up of a sheet: content width and alignment of columns 1 to 5.
constexpr std::array<double, 5> SheetWidths{17.5, 43, 5.13, 7.63, 14.25};
constexpr std::array<HAlign, 5> SheetAligns{HAlign::Left, HAlign::Left, HAlign::Center, HAlign::Right, HAlign::Left};
const std::array<QString, 5> SheetPageHeaders{QStringLiteral("種 別"), QStringLiteral("細 別"),
                                              QStringLiteral("単 位"), QStringLiteral("数 量"),
                                              QStringLiteral("備 考")};

void setUpSheet(Worksheet& ws)
{
    for (int c = 0; c < 5; ++c)
        ws.setColumnWidth(c, SheetWidths[size_t(c)]);
    ws.setMargins(marginsFromTwips(900, 600, 600, 400));
    ws.setLandscape(false);
    ws.setFitToWidth(true);
}

// The title row of a sheet page: all five cells static text with a thin
// outline around the row, the title centred in column 2, the subtitle right
// in column 5.
void sheetTitleRow(Worksheet& ws, int row, const QString& title, const QString& subtitle)
{
    ws.setRowHeight(row, RowHeight);
    for (int c = 0; c < 5; ++c) {
        CellFormat f = QuantityCellFormat();
        f.top = f.bottom = Line::Thin;
        f.left = c == 0 ? Line::Thin : Line::None;
        f.right = c == 4 ? Line::Thin : Line::None;
        if (c == 1) {
            f.hAlign = HAlign::Center;
            f.fontSize = TitlePoints;
            f.bold = true;
            ws.writeText(row, c, title, f);
        } else if (c == 4) {
            f.hAlign = HAlign::Right;
            ws.writeText(row, c, subtitle, f);
        } else {
            ws.writeBlank(row, c, f);
        }
    }
}

// One table laid out from row on in pages of perPage line places; returns
// the row after it. Every page but the first of the sheet starts with a
// page break.
int layTable(Worksheet& ws, int row, const QString& title, const QString& subtitle, const clsSuuryouCollect* table,
             int perPage)
{
    const int lines = table ? table->count() : 0;
    const int pages = (lines + perPage - 1) / perPage;
    for (int p = 0; p < pages; ++p) {
        ws.addPageBreakBefore(row);
        sheetTitleRow(ws, row, title, subtitle);
        const int header = row + 1;
        ws.setRowHeight(header, RowHeight);
        CellFormat head = QuantityCellFormat();
        head.hAlign = HAlign::Center;
        for (int c = 0; c < 5; ++c)
            ws.writeText(header, c, SheetPageHeaders[size_t(c)], head);
        for (int i = 0; i < perPage; ++i) {
            const int r = header + 1 + i;
            const int lineNo = p * perPage + i + 1;
            ws.setRowHeight(r, RowHeight);
            if (lineNo > lines) {
                for (int c = 0; c < 5; ++c)
                    ws.writeBlank(r, c, bodyFormat(SheetAligns[size_t(c)]));
                continue;
            }
            const auto line = table->Item(int16_t(lineNo));
            ws.writeText(r, 0, line->Koumoku, koumokuFormat(line->Koumoku));
            ws.writeText(r, 1, line->Kikaku, kikakuFormat(line->Kikaku));
            ws.writeText(r, 2, line->Tani, bodyFormat(SheetAligns[2]));
            SetCellData(ws, r, 3, line->SuryouString, QuantityCellFormat());
            ws.writeText(r, 4, line->Bikou, bodyFormat(SheetAligns[4]));
        }
        const int last = header + perPage;
        frameBlock(ws, header, last, 0, 4);
        row = last + 1;
    }
    return row;
}

// ---------------------------------------------------------------------------
// The list workbook

constexpr int ListColumns = 18;
constexpr int TotalCol = 16; // 0-based: column 17
constexpr int NoteCol = 17;  // column 18

HAlign listAlign(int c)
{
    if (c <= 1)
        return HAlign::Left;
    if (c == 2)
        return HAlign::Center;
    if (c == NoteCol)
        return HAlign::Left;
    return HAlign::Right;
}

std::shared_ptr<clsSuuryouItem> lineOf(const clsSuuryouCollect* table, int j)
{
    return table && j >= 1 && j <= table->count() ? table->Item(int16_t(j)) : nullptr;
}

} // namespace

CellFormat QuantityCellFormat()
{
    CellFormat f;
    f.fontName = FontName;
    f.fontSize = BodyPoints;
    f.vAlign = VAlign::Center;
    return f;
}

void SetCellData(Worksheet& sheet, int row, int col, const QString& text, CellFormat base)
{
    base.vAlign = VAlign::Center;
    if (vb::IsNumeric(text)) {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
        base.hAlign = HAlign::Right;
        base.numberFormat = decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
        // The number as shown: the double nearest to the text's decimals.
        const double shown = QString::number(vb::CDblText(text), 'f', int(decimals)).toDouble();
        sheet.writeNumber(row, col, shown, base);
        return;
    }
    base.hAlign = HAlign::Center;
    sheet.writeText(row, col, text, base);
}

xlsx::Workbook MakeSprdBook(const SuuryouDocs& docs)
{
    xlsx::Workbook book;
    Worksheet& soukatu = book.addWorksheet(QStringLiteral("総括表"));
    Worksheet& keisan = book.addWorksheet(QStringLiteral("計算書"));
    Worksheet& syuukei = book.addWorksheet(QStringLiteral("集計表(参考)"));
    for (Worksheet* ws : {&soukatu, &keisan, &syuukei})
        setUpSheet(*ws);

    const clsSuuryouCollect* s = docs.SuuryouSoukatu.get();
    layTable(soukatu, 0, s ? s->Title : QString(), QString(), s, SoukatuLinesPerPage);

    const clsSuuryouList* types = docs.SuuryouAncTyouList.get();
    int row = 0;
    for (int16_t k = 1; types && k <= types->count(); ++k) {
        const auto type = types->Item(k);
        row = layTable(keisan, row, QStringLiteral("アンカー設置 (") + type->Title + QStringLiteral(") 計算書"),
                       QStringLiteral("(アンカー1本当たり)"), type.get(), SheetLinesPerPage);
    }

    const clsSuuryouCollect* t = docs.SuuryouSyuukei.get();
    layTable(syuukei, 0, t ? t->Title : QString(), QString(), t, SheetLinesPerPage);

    soukatu.setHidden(!(s && s->IsPrintOut));
    keisan.setHidden(!(types && types->count() > 0 && types->Item(1)->IsPrintOut));
    syuukei.setHidden(!(t && t->IsPrintOut));
    // The sheet that opens must be one that shows; with nothing marked the
    // summary shows, as a workbook cannot hide every sheet.
    int active = 0;
    while (active < book.count() && book.sheet(active).hidden())
        ++active;
    if (active == book.count()) {
        active = 0;
        soukatu.setHidden(false);
    }
    book.setActiveSheet(active);
    return book;
}

xlsx::Workbook MakeSprdIchiran(const clsSuuryouList& list, const clsSuuryouCollect* syuukei, int headerType)
{
    xlsx::Workbook book;
    Worksheet& ws = book.addWorksheet(QStringLiteral("一覧表"));
    const std::array<double, 3> lineWidths{17.5, 43, 5.13};
    for (int c = 0; c < ListColumns; ++c)
        ws.setColumnWidth(c, c < 3 ? lineWidths[size_t(c)] : c == NoteCol ? 10 : 7.63);
    ws.setLandscape(true);
    ws.setMargins(marginsFromTwips(600, 300, 600, 400));
    ws.setPaper(8); // A3
    ws.setFitToWidth(true);

    const int n = list.count();
    const int lines = n > 0 ? list.Item(1)->count() : 0;
    const int blocks = n / ListTypesPerBlock + 1;
    const int pages = (lines + ListLinesPerPage - 1) / ListLinesPerPage;
    const QString caption = headerType == 0 ? QStringLiteral("(アンカー長別一覧)") : QStringLiteral("(全長[テンドン長]別一覧)");

    int row = 0;
    for (int b = 1; b <= blocks; ++b) {
        const bool lastBlock = b == blocks;
        const int firstType = (b - 1) * ListTypesPerBlock + 1;
        const int typesHere = lastBlock ? n - (blocks - 1) * ListTypesPerBlock : ListTypesPerBlock;
        for (int p = 0; p < pages; ++p) {
            ws.addPageBreakBefore(row);

            ws.setRowHeight(row, RowHeight);
            for (int c = 0; c < ListColumns; ++c) {
                CellFormat f = QuantityCellFormat();
                if (c == 0) {
                    f.hAlign = HAlign::Left;
                    f.fontSize = TitlePoints;
                    f.bold = true;
                    ws.writeText(row, c, QStringLiteral("アンカー設置 数量計算一覧表"), f);
                } else if (c == TotalCol) {
                    f.hAlign = HAlign::Right;
                    ws.writeText(row, c, caption, f);
                } else {
                    ws.writeBlank(row, c, f);
                }
            }

            const int header = row + 1;
            ws.setRowHeight(header, ListHeaderHeight);
            CellFormat head = QuantityCellFormat();
            head.hAlign = HAlign::Center;
            head.wrap = true;
            for (int c = 0; c < ListColumns; ++c)
                ws.writeBlank(header, c, head);
            ws.writeText(header, 0, QStringLiteral("種 別"), head);
            ws.writeText(header, 1, QStringLiteral("細 別"), head);
            ws.writeText(header, 2, QStringLiteral("単 位"), head);
            ws.writeText(header, NoteCol, QStringLiteral("備 考"), head);
            for (int k = 1; k <= typesHere; ++k) {
                const int t = firstType + k - 1;
                const auto type = list.Item(int16_t(t));
                const QString length = headerType == 0 ? type->Anctyou : type->Tendontyou;
                ws.writeText(header, 2 + k, QStringLiteral("No.%1\n%2\n%3").arg(t).arg(length, type->AncNum), head);
            }
            if (lastBlock)
                ws.writeText(header, TotalCol, QStringLiteral("合計"), head);

            for (int i = 0; i < ListLinesPerPage; ++i) {
                const int r = header + 1 + i;
                const int j = p * ListLinesPerPage + i + 1;
                ws.setRowHeight(r, RowHeight);
                for (int c = 0; c < ListColumns; ++c)
                    ws.writeBlank(r, c, bodyFormat(listAlign(c)));
                if (j > lines)
                    continue;
                const auto first = list.Item(1)->Item(int16_t(j));
                ws.writeText(r, 0, first->Koumoku, koumokuFormat(first->Koumoku));
                ws.writeText(r, 1, first->Kikaku, kikakuFormat(first->Kikaku));
                ws.writeText(r, 2, first->Tani, bodyFormat(listAlign(2)));
                for (int k = 1; k <= typesHere; ++k)
                    if (const auto line = lineOf(list.Item(int16_t(firstType + k - 1)).get(), j))
                        SetCellData(ws, r, 2 + k, line->SuryouString, QuantityCellFormat());
                if (const auto total = lineOf(syuukei, j)) {
                    if (lastBlock)
                        SetCellData(ws, r, TotalCol, total->SuryouString, QuantityCellFormat());
                    ws.writeText(r, NoteCol, total->Bikou, bodyFormat(listAlign(NoteCol)));
                }
            }
            const int last = header + ListLinesPerPage;
            frameBlock(ws, header, last, 0, ListColumns - 1);
            if (lastBlock)
                thinLeftEdge(ws, header, last, TotalCol);
            row = last + 1;
        }
    }
    return book;
}

} // namespace tervan::quantity

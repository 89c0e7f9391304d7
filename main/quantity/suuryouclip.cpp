/*
 * Maps column and row numbers, both counted from 1, to the texts of the quantity tables, and joins
 * the same texts into clipboard tables. The list is put together from its type sheets:
 * SheetCellText supplies the line columns from type 1, the quantities from each type and the last
 * two columns from the tally. A position outside a table gives an empty text rather than an error,
 * so sheets of unequal length can stand side by side.
 */
#include "main/quantity/suuryouclip.h"

namespace tervan::quantity {

namespace {

const QChar Tab = QLatin1Char('\t');
const QChar Cr = QLatin1Char('\r');

// Line row of the sheet, or null past its end.
std::shared_ptr<clsSuuryouItem> lineOf(const clsSuuryouCollect& sheet, int row)
{
    // The range is tested on the int, before the number is narrowed to int16_t.
    return row >= 1 && row <= sheet.count() ? sheet.Item(int16_t(row)) : nullptr;
}

QString lengthText(const clsSuuryouCollect& type, int headerType)
{
    return headerType == 0 ? type.Anctyou : type.Tendontyou;
}

} // namespace

QStringList SheetHeaders()
{
    return {QStringLiteral("種別"), QStringLiteral("細別"), QStringLiteral("単位"), QStringLiteral("数量"),
            QStringLiteral("備考")};
}

QString SheetCellText(const clsSuuryouCollect& sheet, int col, int row)
{
    const auto line = lineOf(sheet, row);
    if (!line)
        return {};
    switch (col) {
    case 1: return line->Koumoku;
    case 2: return line->Kikaku;
    case 3: return line->Tani;
    case 4: return line->SuryouString;
    case 5: return line->Bikou;
    default: return {};
    }
}

int ListColumnCount(const clsSuuryouList& list)
{
    // Three line columns, the total and the note surround the types: 2 types give 7 columns, with
    // the types in 4 and 5.
    return list.count() + 5;
}

int ListRowCount(const clsSuuryouList& list)
{
    // The length of type 1 limits the list; further lines of a longer type do not appear.
    return list.count() > 0 ? list.Item(1)->count() : 0;
}

QString ListHeaderText(const clsSuuryouList& list, int col, int headerType)
{
    const int n = list.count();
    if (col >= 1 && col <= 3)
        return SheetHeaders().at(col - 1);
    if (col == n + 4)
        return QStringLiteral("合計");
    if (col == n + 5)
        return QStringLiteral("備考");
    if (col < 4 || col > n + 3)
        return {};
    const auto type = list.Item(int16_t(col - 3));
    // The last call fills %2 and %3 in one pass, so a percent sign in the length text is not taken
    // for a placeholder.
    return QStringLiteral("No.%1\n%2\n%3").arg(col - 3).arg(lengthText(*type, headerType), type->AncNum);
}

QString ListCellText(const clsSuuryouList& list, const clsSuuryouCollect* syuukei, int col, int row)
{
    const int n = list.count();
    if (n == 0 || row < 1 || row > ListRowCount(list))
        return {};
    if (col >= 1 && col <= 3)
        return SheetCellText(*list.Item(1), col, row);
    if (col >= 4 && col <= n + 3)
        return SheetCellText(*list.Item(int16_t(col - 3)), 4, row);
    if (syuukei && col == n + 4)
        return SheetCellText(*syuukei, 4, row);
    if (syuukei && col == n + 5)
        return SheetCellText(*syuukei, 5, row);
    return {};
}

QString SheetClipText(const clsSuuryouCollect& sheet)
{
    QString out = SheetHeaders().join(Tab) + Cr;
    for (int row = 1; row <= sheet.count(); ++row) {
        for (int col = 1; col <= SheetColumnCount; ++col)
            out += SheetCellText(sheet, col, row) + Tab;
        out += Cr;
    }
    return out;
}

QString ListClipText(const clsSuuryouList& list, const clsSuuryouCollect* syuukei, int headerType)
{
    const int n = list.count();
    // The three TABs are empty cells under the line columns, which puts the first length and count
    // under "No.1" in column 4.
    QString numbers, lengths = QString(3, Tab), counts = QString(3, Tab);
    for (int col = 1; col <= 3; ++col)
        numbers += SheetHeaders().at(col - 1) + Tab;
    for (int i = 1; i <= n; ++i) {
        const auto type = list.Item(int16_t(i));
        numbers += QStringLiteral("No.%1").arg(i) + Tab;
        lengths += lengthText(*type, headerType) + Tab;
        counts += type->AncNum + Tab;
    }
    numbers += QStringLiteral("合計") + Tab + QStringLiteral("備考");
    QString out = numbers + Cr + lengths + Cr + counts + Cr;
    // An empty list has no rows, so only the three header lines are copied.
    for (int row = 1; row <= ListRowCount(list); ++row) {
        for (int col = 1; col <= ListColumnCount(list); ++col)
            out += ListCellText(list, syuukei, col, row) + Tab;
        out += Cr;
    }
    return out;
}

} // namespace tervan::quantity

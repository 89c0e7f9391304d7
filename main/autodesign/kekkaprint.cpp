// The result list as clipboard text and as the table the printed cost list
// reads, and the busy state of an output.

#include "main/autodesign/kekkacommands.h"

#include "main/autodesign/kekkalist.h"

namespace tervan::autodesign {

using grid::SheetModel;

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kLf = QLatin1Char('\n');

// Heading counts from 0 at the first heading row. Each text ends with a tab and hidden columns are
// skipped by the same test as in appendVisibleCells, so headings and values stay in step.
void appendVisibleHeadings(QString& line, const SheetModel& sheet, int heading)
{
    for (int c = 1; c <= sheet.columnCount(); ++c) {
        if (sheet.isColumnHidden(c))
            continue;
        // Headings such as "水平\n間隔" hold a line feed, which would break the clipboard line in two.
        line += RemoveLineFeeds(sheet.text(c, SheetModel::HeadingRow + heading)) + kTab;
    }
}

void appendVisibleCells(QString& line, const SheetModel& sheet, int firstCol, int row)
{
    for (int c = firstCol; c <= sheet.columnCount(); ++c) {
        if (sheet.isColumnHidden(c))
            continue;
        line += sheet.text(c, row) + kTab;
    }
}

} // namespace

QString RemoveLineFeeds(const QString& text)
{
    QString t = text;
    t.remove(kLf);
    return t;
}

// An empty list gives an empty text, without headings. Otherwise four heading lines come first,
// then one line per grid row, in the order the list is sorted at that moment.
QString kekkaClipboardText(const KekkaList& list)
{
    if (list.rowCount() == 0)
        return {};
    const SheetModel* grids[] = {&list.SpreadBaseList, &list.SpreadKekka, &list.SpreadTotal};
    QString out;
    for (int h = 0; h < kekkacol::HeadingRows; ++h) {
        // Only the first heading line says "No."; the other three start with an empty cell so that
        // their columns stay below it.
        out += (h == 0 ? QStringLiteral("No.") : QString()) + kTab;
        for (const SheetModel* g : grids)
            appendVisibleHeadings(out, *g, h);
        out += kLf;
    }
    const SheetModel& base = list.SpreadBaseList;
    for (int r = 1; r <= list.rowCount(); ++r) {
        out += QString::number(r) + kTab;
        // The check box is written here as a mark, which is why the cells of the base list start
        // one column later.
        out += (base.text(kekkacol::Check, r) == QLatin1String("1") ? QString::fromUtf8("●") : QString()) + kTab;
        appendVisibleCells(out, base, kekkacol::Check + 1, r);
        appendVisibleCells(out, list.SpreadKekka, 1, r);
        appendVisibleCells(out, list.SpreadTotal, 1, r);
        out += kLf;
    }
    return out;
}

// The texts lie column after column with rows + 1 entries each: with 3 rows, cell(2, 1) reads
// element 2 * 4 + 1 = 9. A position outside the table gives an empty text.
QString KekkaPrintTable::cell(int col, int row) const
{
    if (col < 0 || col > columns || row < 0 || row > rows)
        return {};
    return texts[size_t(col) * size_t(rows + 1) + size_t(row)];
}

KekkaPrintTable MakePrintTable(const KekkaList& list)
{
    const SheetModel& base = list.SpreadBaseList;
    KekkaPrintTable t;
    t.columns = base.columnCount();
    t.rows = list.rowCount();
    t.texts.assign(size_t(t.columns + 1) * size_t(t.rows + 1), QString());
    // Columns keep their grid numbers but rows move up by one, so grid row 1 is read back as
    // cell(j, 0). Columns 0 and 1 stay empty, and the hidden columns are copied too.
    for (int i = 1; i <= t.rows; ++i) {
        for (int j = kekkacol::Dansuu; j <= t.columns; ++j)
            t.texts[size_t(j) * size_t(t.rows + 1) + size_t(i - 1)] = base.text(j, i);
    }
    return t;
}

KekkaBusyScope::KekkaBusyScope(KekkaList& list, std::function<void(bool)> enableCommands)
    : list_(list), enable_(std::move(enableCommands))
{
    list_.IsBusy = true;
    if (enable_)
        enable_(false);
}

KekkaBusyScope::~KekkaBusyScope()
{
    // The wait window goes first, whatever it throws; the window must come
    // back usable in every case.
    if (onExit_) {
        try {
            onExit_();
        } catch (...) {
        }
    }
    // An exception must not leave a destructor, as it would end the program, so the call below is
    // caught like the one above.
    list_.IsBusy = false;
    if (enable_) {
        try {
            enable_(true);
        } catch (...) {
        }
    }
}

} // namespace tervan::autodesign

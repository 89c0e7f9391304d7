#pragma once
// A check of the arithmetic of every table a report prints, with no list of
// the tables: each table is rebuilt from what was printed (the texts of the
// recorded pages by their positions, or the cells of a .docx) and read as an
// estimator reads it before signing.
//
// - Quantity × unit price = amount: a line that prints a quantity (数量), a
//   unit price (単価) and an amount (金額) must give the amount from the
//   quantity and the price as printed; the same for quantity × days per unit
//   (日数/単位) = construction days (施工日数). The printed quantity and
//   price are the ones the amount is priced from, so only the amount's own
//   rounding (half a unit of its last digit) is allowed.
// - Totals: a row headed 小計, 計, 合計 or 総計 must hold the sum of the
//   lines above it in every column that adds up (amounts, quantities of one
//   unit, lengths, days; not prices, rates, angles or averages), and a
//   column headed 合計 the sum of the columns it totals (those of its unit,
//   "(円)", "(千円)", or else the columns of numbers just left of it). A
//   value printed rounded (decimals, thousands of yen) counts with half a
//   unit of its last digit, carried through the sum.
// - Per unit × count = line: "1本当り=13,794円" printed on a line is the
//   line's amount over the count the table is priced for ("(10本当り参考工
//   費)" above it), and "平均単価(¥142,422)" the line's amount over its
//   quantity; the per-unit value's rounding is carried through the count.
//
// - Sums in remarks: "ΣL=236.0m" on the first line of an item is the sum
//   of the item's lines (that line and the unnamed lines of the same unit
//   under it) in the total column, or in the quantity column of a table
//   without one.
// - Judged lines: in a table with a verdict column (判定), a value under a
//   limit printed in the table's limit row ("制限値 ≦0.01372") or a check
//   ratio (a column headed 照査, at most 1.0) that fails must not be judged
//   OK. The judged lines are handed back, so that a line printed by two
//   outputs of one report (a candidate in the list and in the full report)
//   can be compared.
//
// A table continues over a page break when the next page starts with the
// same heading. A line that prints these columns and cannot be read (a
// heading that cannot be placed over one column, a cell that is not a
// number) is counted as unread with the reason; nothing is assumed for it.
// A list of more columns than a page holds goes on over column pages: the
// total column on its last column page adds the columns of the pages before
// it too, joined to it by the names of the rows.
// Each finding is one line naming the page or .docx table, the row and what
// does not hold.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace report {
struct Page;
}

namespace testsupport {

struct PrintedLine;

// A line of a table that judges its values ("判定" OK / OUT): its name
// (the cells that are not judged) and its judged values by heading, so the
// same line printed by another output of the report can be compared.
// Values under a stress symbol with no limit in the table ("σs", "τo") are
// handed back with the verdict, to be judged against the allowable value
// the report prints elsewhere ("σsa 180.0").
struct JudgedRow {
    QString where;
    QString key;
    QStringList headings;
    QStringList values;
    bool ok = false; // the line says OK
    QStringList symbols;
    QStringList symbolValues;
};

struct TableCounts {
    int tables = 0;        // tables with something to check
    int rowsChecked = 0;   // lines whose product was checked
    int totalsChecked = 0; // totals checked (a cell of a total row or column)
    int unread = 0;        // lines that print checkable columns and could not be read
    QStringList unreadWhy; // one per unread line: where, and why
    QList<JudgedRow> judgedRows;
};

// What the checks are told beyond what the tables print.
struct TableCheckOptions {
    // The lines add up the lines of this many stages, each priced and rounded
    // on its own (a cost summary over all stages, whose lines show the
    // stages' sums at a stage's unit price and day rate): a line's amount may
    // differ from its quantity at its price by each stage's rounding, half a
    // unit of the amount's last digit a stage, and so may its days.
    int rollUpStages = 1;
};

QStringList checkPageTables(const QList<::report::Page>& pages, TableCounts* counts = nullptr,
                            const TableCheckOptions& options = {});
QStringList checkDocxTables(const QByteArray& zipBytes, TableCounts* counts = nullptr,
                            const TableCheckOptions& options = {});

// The tables as the checks rebuild them from what was printed, for
// comparing the tables of two outputs: the headings of the columns data
// stand under, and the rows of cells (empty where nothing is printed), with
// where each row is printed. A table split over pages is one table.
struct TableAsPrinted {
    QString where;
    QString caption;
    QStringList headings;
    QList<QStringList> rows;
    QStringList rowWhere;
};
QList<TableAsPrinted> readPageTables(const QList<::report::Page>& pages);
// error: set when the document cannot be read.
QList<TableAsPrinted> readDocxTables(const QByteArray& zipBytes, QString* error = nullptr);

// A printed number as the table checks read it ("5,048", "△1,200",
// "¥3,000", full-width digits): its value and its decimals.
struct CellNumber {
    double value = 0;
    int decimals = 0;
};
std::optional<CellNumber> readCellNumber(const QString& text);

// A row a report prints from data the test entered: the row is found by its
// key cells (heading → text; the heading "" is the table's first column) and
// must print the text of each of its cells under the cell's heading. Headings
// and texts are compared without spaces and line breaks. Several entered rows
// may share a key (one item on several sheets): a printed row of that key
// prints the cells of one of them. Every printed row of a table that has the
// checked headings and prints something under them is a row of some key.
// everyPrinted: each entered row is printed at least once. checked: the
// cells compared.
struct EnteredRow {
    QList<QPair<QString, QString>> key;
    QList<QPair<QString, QString>> cells;
};
QStringList checkEnteredRows(const QList<TableAsPrinted>& tables, const QList<EnteredRow>& rows, bool everyPrinted,
                             int* checked = nullptr);

// A group of items ticked or not that a report marks with "○" beside each
// ticked item, under the group's title; a group with none ticked prints its
// title and "なし" ("指定なし") and no item. Items are found on the lines
// after the title by their names (the longest name a line holds, brackets,
// "・" and spaces aside).
struct TickedGroup {
    QString title;
    QStringList items;
    QList<bool> ticked;
};
QStringList checkTickedGroups(const QList<PrintedLine>& lines, const QList<TickedGroup>& groups, int* checked = nullptr);

} // namespace testsupport

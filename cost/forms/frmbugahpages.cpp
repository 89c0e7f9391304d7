// The frames of the reaction-structure rate editor: every grid with its
// caption, unit, headings and fixed texts, placed on its frame. The number
// format and lock of every value cell come from the cell map; the limits
// each grid must keep are written out below, beside the grids.

#include "cost/forms/frmbugah.h"

#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/bugahcells.h"
#include "cost/rates/ratelimits.h"

#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace qost {

using grid::SheetModel;
using namespace rategrids;

namespace {

// A data row and a heading row of a grid as the view draws them, in twips.
constexpr int RowTwips = 315;
// The heading height is counted once per heading row in Stack::grid, so a grid with two heading
// rows must pass headingRows = 2 or its last data row has no room.
constexpr int HeadingTwips = 405;
constexpr int CaptionTwips = 255;
// Free space in twips that Stack::grid leaves below a grid before the next caption, note or box.
constexpr int Gap = 100;

// Turns UTF-8 literals into a QStringList, for the helpers that take a list of row texts, such as
// fixedTextColumn. The list may be empty and then gives an empty result.
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromUtf8(t);
    return out;
}

// Places captions and grids one below the other in a column of a frame.
struct Stack {
    QWidget* frame;
    int left;
    int width;
    // The top, in twips, of the next item. caption, grid and note move it on themselves; code that
    // places a box by hand reads it and must add the box's space itself, otherwise the next
    // caption lands on the box.
    int y;
    // The function that really creates a grid. buildPages passes a lambda around
    // frmBugaH::addSheet, because this local type has no access to the private members of the
    // form.
    std::function<ui::SheetView*(QWidget*, const char*, int, int, int, int, int, int)> add;

    void caption(const char* text, const char* unit = nullptr)
    {
        // The qualified name is needed: inside Stack a plain caption would find this member and
        // not the free function that makes the label.
        rategrids::caption(frame, QString::fromUtf8(text), left, y, width);
        if (unit) {
            // The unit shares the caption's line and takes its last 1800 twips, right-aligned.
            // With left 120 and width 4800 it starts at 120 + 4800 - 1800 = 3120.
            QLabel* u = rategrids::caption(frame, QString::fromUtf8(unit), left + width - 1800, y, 1800);
            u->setAlignment(Qt::AlignRight);
        }
        // One step for caption and unit together, since both stand on the same line.
        y += CaptionTwips;
    }
    // A grid of cols x rows data cells below the caption; headingRows and
    // tallRows (two-line rows) make room for higher headings.
    SheetModel& grid(const char* name, int cols, int rows, int headingRows = 1, int tallRows = 0)
    {
        // For example 13 data rows under one heading give 13 * 315 + 405 + 60 = 4560 twips; 5 data
        // rows with one tall row give 6 * 315 + 405 + 60 = 2355. The 60 is a small reserve on top
        // of the rows.
        const int height = (rows + tallRows) * RowTwips + headingRows * HeadingTwips + 60;
        ui::SheetView* view = add(frame, name, cols, rows, left, y, width, height);
        y += height + Gap;
        // The reference stays usable after later grids are added, because frmBugaH keeps its
        // sheets in a deque that grows only at its end.
        return *view->sheet();
    }
    // The label wraps but does not grow: y moves on by the given height, whatever the text needs.
    // A text of several lines therefore has to come with a larger height, as the correction note
    // does with 760.
    void note(const QString& text, int height = 255)
    {
        QLabel* l = rategrids::caption(frame, text, left, y, width, height);
        l->setWordWrap(true);
        y += height + 60;
    }
};

// Writes the headings into row 0 from column first onwards, one column per text. An empty text
// still uses up its column, which is how a grid gets a blank heading in column 1.
void columns(SheetModel& s, std::initializer_list<const char*> headers, int first = 1)
{
    int c = first;
    for (const char* h : headers)
        s.setText(c++, 0, QString::fromUtf8(h));
}

// Writes the row headers into column 0 from row 1 down. An empty text leaves that row's header
// blank but keeps the count, so the list must have one entry per data row to keep the later
// headers on their rows.
void rows(SheetModel& s, std::initializer_list<const char*> headers)
{
    int r = 1;
    for (const char* h : headers)
        s.setText(0, r++, QString::fromUtf8(h));
}

// Sets column 0 first and then one common width through SheetModel::All. A column that needs its
// own width has to be set after this call, since the common width would replace it.
void widths(SheetModel& s, double header, double data)
{
    s.setColumnWidth(0, header);
    s.setColumnWidth(SheetModel::All, data);
}

// A quantity grid: items as row headers, their units in column 1, the value
// in column 2.
SheetModel& quantityGrid(Stack& st, const char* name, std::initializer_list<const char*> items,
                         std::initializer_list<const char*> units)
{
    // The number of items fixes the number of rows, so units needs the same count and order.
    // Because the units take column 1, the values stand in column 2, and the limits of these grids
    // name column 2.
    SheetModel& s = st.grid(name, 2, int(items.size()));
    rows(s, items);
    fixedTextColumn(s, 1, texts(units), false);
    s.setText(0, 0, QStringLiteral("名称"));
    columns(s, {"単位", "数量"});
    widths(s, 22, 6);
    s.setColumnWidth(1, 5);
    // The cursor starts on the first value, as column 1 holds nothing to type.
    s.setActiveCell(2, 1);
    return s;
}

// A misc-expense grid: one row per setting; rows with a fixed base show
// their caption in column 1 (the others get a base list).
SheetModel& zappiGrid(Stack& st, const char* name, std::initializer_list<const char*> items,
                      std::initializer_list<std::pair<int, const char*>> fixed)
{
    // The row numbers in fixed are counted from 1, like the sheet rows. With three items and fixed
    // {3, ...}, row 3 shows its text and rows 1 and 2 are left for the lists of addBaseLists.
    // Those lists follow the cells of kind Base in the cell map, so the two must name
    // complementary rows.
    SheetModel& s = st.grid(name, 2, int(items.size()));
    rows(s, items);
    s.setText(0, 0, QStringLiteral("工種"));
    columns(s, {"", "率"});
    for (const auto& [row, text] : fixed) {
        // A fixed base is plain text: the cell is made static and locked, so that only the rate
        // beside it in column 2 can be typed.
        s.setCellType(1, row, grid::CellType::Static);
        s.setLocked(1, row, true);
        s.setText(1, row, QString::fromUtf8(text));
    }
    // The common width of 20 is meant for the base in column 1; the rate column is narrowed
    // afterwards.
    widths(s, 20, 20);
    s.setColumnWidth(2, 6);
    s.setActiveCell(2, 1);
    return s;
}

// A correction grid; with textColumn the class texts are repeated in column
// 1 and the factors are in column 2.
SheetModel& correctionGrid(Stack& st, const char* name, bool fourRows, bool textColumn)
{
    // The four-class form puts an extra class in front, which moves the class of 20 to under 30
    // plates from row 2 to row 3. correctionRow has to be given the matching row.
    const QStringList classes = fourRows ? texts({"10 枚未満", "20 枚未満", "20 枚以上 30 枚未満", "30 枚以上"})
                                         : texts({"20 枚未満", "20 枚以上 30 枚未満", "30 枚以上"});
    SheetModel& s = st.grid(name, textColumn ? 2 : 1, int(classes.size()));
    const QString heading = QStringLiteral("1列当りの平均据付枚数");
    if (textColumn) {
        // The class texts stand in column 1 here, so the row header column would be empty and is
        // hidden. In the other branch the same texts are the row headers, and the factors move to
        // column 1.
        s.setColumnHidden(0, true);
        fixedTextColumn(s, 1, classes, false);
        columns(s, {"1列当りの平均据付枚数", "補正係数"});
        s.setColumnWidth(1, 22);
        s.setColumnWidth(2, 8);
    } else {
        for (int r = 1; r <= int(classes.size()); ++r)
            s.setText(0, r, classes[r - 1]);
        s.setText(0, 0, heading);
        columns(s, {"補正係数"});
        widths(s, 22, 8);
    }
    s.setActiveCell(textColumn ? 2 : 1, 2);
    return s;
}

// The text is built on the first call and shared by the pages that show it; callers get a
// reference to the one static string.
const QString& correctionNote()
{
    static const QString n = QStringLiteral(
        "※プログラムは施工延長10mあたりの積算であるため　据付工の補正係数は 0 (20枚以上30枚未満)として　計算します。");
    return n;
}

// A crew grid of one row.
SheetModel& crewGrid(Stack& st, const char* name, const char* row, std::initializer_list<const char*> kinds)
{
    // The columns follow from the list of trades, so the order of kinds decides which member of
    // the record a column shows. It must agree with the columns the cell map uses for the same
    // grid name.
    SheetModel& s = st.grid(name, int(kinds.size()), 1);
    columns(s, kinds);
    rows(s, {row});
    widths(s, 12, 10);
    return s;
}

// Takes the top of the box it belongs to and sets the text 45 twips lower, so that it stands
// roughly level with the value in the 330-high box. Pass the box's own top, not a corrected one.
QLabel* boxCaption(QWidget* frame, const char* text, int left, int top, int width = 1800)
{
    return rategrids::caption(frame, QString::fromUtf8(text), left, top + 45, width);
}

} // namespace

// Creates the sheet and its view and registers them under name. That name is the key by which
// applyCellFormats and addBaseLists find the grid again, so it must be spelled exactly as in the
// cell map and in the limits below.
ui::SheetView* frmBugaH::addSheet(QWidget* parent, const char* name, int cols, int rows, int left, int top, int width,
                                  int height)
{
    // sheets_ has to stay a container that does not move its elements on growth. The views,
    // baseLists_ and the references held in buildPages all point into it, and a vector would leave
    // them dangling when it reallocates.
    SheetModel& s = sheets_.emplace_back(cols, rows);
    ui::SheetView* view = addGrid(parent, QString::fromUtf8(name), s);
    place(*view, left, top, width, height);
    // addBaseLists needs the view and not just the sheet, because the lists are laid over cells of
    // the view.
    views_.emplace_back(QString::fromUtf8(name), view);
    return view;
}

// For grids that are known to be built: the result of sheetNamed is used without a test, so an
// unknown name must not be passed. applyCellFormats, which can meet such names, calls sheetNamed
// itself.
SheetModel& frmBugaH::sheet(const char* name) const
{
    return *sheetNamed(QString::fromUtf8(name));
}

// What the value cells of every grid of this editor take, page by page, as
// the rate pages give them: the block of cells (sheet columns and rows: where
// a grid keeps its units in a column of its own, the values stand in column
// 2), the range and the decimals. Cells that only pass a value through
// (locked), the misc-expense bases (chosen in a list over the cell) and the
// captions are not typed and not listed. Written out here rather than taken
// from the cell map that builds the cells, so that a cell whose format
// drifts from these is found.
namespace {

using grid::ColumnLimit;

// Value cells in columns c1..c2 of rows r1..r2.
ColumnLimit valueCells(int c1, int c2, int r1, int r2, double minimum, double maximum, int decimals)
{
    // number() covers the columns and rows() narrows the limit to a block. valueCells(2, 2, 12,
    // 13, 0.01, 9.99, 2) thus covers rows 12 and 13 of column 2, with two decimals. Both ends of
    // the column and row ranges are included.
    return ColumnLimit::number(c1, c2, minimum, maximum, decimals).rows(r1, r2);
}

// The rates of a misc-expense grid: column 2 of rows 1..last, whole percent
// from 0 to 99.
ColumnLimit zappiRates(int last)
{
    // last counts the rows with a fixed caption too, since their rate is typed like the others. It
    // equals the number of items given to zappiGrid: 3 for sprZappiPC, 8 for sprZappiGRASP.
    return valueCells(2, 2, 1, last, 0, 99, 0);
}

// The one editable row of a correction grid (20 to under 30 plates a row):
// -1.0 to 1.0 with one decimal.
ColumnLimit correctionRow(int col, int row)
{
    // Column and row follow from the arguments of correctionGrid: column 2 with a text column and
    // 1 without, row 2 with three classes and 3 with four. sprSetCorrPUC is therefore (2, 2) and
    // SprdACRHosei is (1, 3). A change of layout there has to be repeated here.
    return valueCells(col, col, row, row, -1.0, 1.0, 1);
}

} // namespace

// Page 0 現場打ち反力体: four kinds, one column each.
TV_GRID_LIMITS(bugahGenbaCorr, "frmBugaH", "sprGenbaCorr",
               {valueCells(1, 4, 1, 1, 0.01, 0.2, 2), valueCells(1, 4, 2, 4, 0.01, 9.99, 2), valueCells(1, 4, 5, 5, 0, 99, 0)})
TV_GRID_LIMITS(bugahGenbaDay, "frmBugaH", "sprGenbaDay", {valueCells(2, 5, 1, 3, 0.1, 999.9, 1)})
// Page 1 吹付枠工 (the misc-expense rate is a text box).
TV_GRID_LIMITS(bugahGenbaWakuDay, "frmBugaH", "sprGenbaWakuDay", {valueCells(2, 2, 1, 6, 0, 999, 0)})
// Page 2 PCフレーム工 (rates: 据付工, 特許権使用料, the whole work).
TV_GRID_LIMITS(bugahHenseiPC, "frmBugaH", "sprHenseiPC", {valueCells(1, 3, 1, 1, 0, 9, 0)})
TV_GRID_LIMITS(bugahSetPc, "frmBugaH", "sprSetPc", {valueCells(1, 3, 1, 1, 0, 99, 0)})
TV_GRID_LIMITS(bugahSetCorrPC, "frmBugaH", "sprSetCorrPC", {correctionRow(1, 2)})
TV_GRID_LIMITS(bugahZappiPC, "frmBugaH", "sprZappiPC", {zappiRates(3)})
// Page 3 PUC受圧板工.
TV_GRID_LIMITS(bugahHenseiPUC, "frmBugaH", "sprHenseiPUC", {valueCells(1, 3, 1, 1, 0, 9, 0)})
TV_GRID_LIMITS(bugahSetPUC, "frmBugaH", "sprSetPUC", {valueCells(2, 2, 1, 9, 0, 99.9, 1)})
TV_GRID_LIMITS(bugahSetCorrPUC, "frmBugaH", "sprSetCorrPUC", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahZappiPUC, "frmBugaH", "sprZappiPUC", {zappiRates(3)})
// Page 4 フィットフレーム工 (the installs a day and the concrete a day are boxes).
TV_GRID_LIMITS(bugahHenseiFF, "frmBugaH", "sprHenseiFF", {valueCells(1, 3, 1, 1, 1, 9, 0)})
TV_GRID_LIMITS(bugahSetCorrFF, "frmBugaH", "sprSetCorrFF", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahConFF, "frmBugaH", "sprConFF", {valueCells(2, 2, 1, 4, 0.1, 99.9, 1), valueCells(2, 2, 5, 5, 0.01, 9.99, 2)})
TV_GRID_LIMITS(bugahZappiFF, "frmBugaH", "sprZappiFF", {zappiRates(3)})
// Page 5 FFU受圧板工.
TV_GRID_LIMITS(bugahHenseiFFU, "frmBugaH", "sprHenseiFFU", {valueCells(1, 3, 1, 1, 0.1, 9.9, 1)})
TV_GRID_LIMITS(bugahSetFFU, "frmBugaH", "sprSetFFU", {valueCells(1, 1, 1, 4, 1, 99, 0)})
TV_GRID_LIMITS(bugahZappiFFU, "frmBugaH", "sprZappiFFU", {zappiRates(2)})
// Page 6 スーパーメタルフレーム: crews of the three shapes and of the octo.
TV_GRID_LIMITS(bugahSetKTB, "frmBugaH", "sprSetKTB", {valueCells(1, 3, 1, 2, 0, 9, 0)})
TV_GRID_LIMITS(bugahKTBSuetuke, "frmBugaH", "SprdKTBSuetuke", {valueCells(1, 5, 1, 1, 0, 99, 0)})
TV_GRID_LIMITS(bugahSetCorrKTB, "frmBugaH", "sprSetCorrKTB", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahZappiKTB, "frmBugaH", "sprZappiKTB", {zappiRates(2)})
// Page 7 GRASP工-1: labour and machines 0.1 to 99.9 with one decimal unless
// the grid says otherwise.
TV_GRID_LIMITS(bugahGRASPPipe, "frmBugaH", "sprGRASPPipe", {valueCells(2, 2, 1, 2, 0.1, 99.9, 1)})
TV_GRID_LIMITS(bugahGRASPBase, "frmBugaH", "sprGRASPBase", {valueCells(2, 2, 1, 1, 0.1, 99.9, 1)})
TV_GRID_LIMITS(bugahGRASPPlate, "frmBugaH", "sprGRASPPlate", {valueCells(2, 2, 1, 4, 0.1, 1.0, 1)})
TV_GRID_LIMITS(bugahGRASPProtect, "frmBugaH", "sprGRASPProtect", {valueCells(2, 2, 1, 2, 0.1, 99.9, 1)})
TV_GRID_LIMITS(bugahGRASPWaku, "frmBugaH", "sprGRASPWaku",
               {valueCells(2, 2, 1, 3, 0.1, 99.9, 1), valueCells(2, 2, 4, 4, 0.01, 9.99, 2)})
TV_GRID_LIMITS(bugahGRASPBasket, "frmBugaH", "sprGRASPBasket",
               {valueCells(2, 2, 1, 6, 0.1, 99.9, 1), valueCells(2, 2, 7, 7, 0, 9.99, 2)})
// Page 8 GRASP工-2.
TV_GRID_LIMITS(bugahGRASPRC, "frmBugaH", "sprGRASPRC",
               {valueCells(2, 2, 1, 11, 0.1, 99.9, 1), valueCells(2, 2, 12, 13, 0.01, 9.99, 2)})
TV_GRID_LIMITS(bugahZappiGRASP, "frmBugaH", "sprZappiGRASP", {zappiRates(8)})
TV_GRID_LIMITS(bugahDayGRASP, "frmBugaH", "sprDayGRASP", {valueCells(2, 2, 1, 7, 0.1, 999.9, 1)})
// Page 9 ACRフレーム: four correction rows, the third editable.
TV_GRID_LIMITS(bugahACRSuetuke, "frmBugaH", "SprdACRSuetuke", {valueCells(1, 3, 1, 2, 1, 99, 0)})
TV_GRID_LIMITS(bugahACRHosei, "frmBugaH", "SprdACRHosei", {correctionRow(1, 3)})
TV_GRID_LIMITS(bugahACRHito, "frmBugaH", "SprdACRHito", {valueCells(1, 3, 1, 1, 1, 9, 0)})
TV_GRID_LIMITS(bugahACRZappi, "frmBugaH", "SprdACRZappi", {zappiRates(2)})
// Page 10 GET受圧板.
TV_GRID_LIMITS(bugahGETHito, "frmBugaH", "SprdGETHito", {valueCells(1, 3, 1, 1, 0.1, 9.9, 1)})
TV_GRID_LIMITS(bugahGETSuetuke, "frmBugaH", "SprdGETSuetuke", {valueCells(1, 1, 1, 4, 0, 99, 0)})
TV_GRID_LIMITS(bugahGETHosei, "frmBugaH", "SprdGETHosei", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahGETZappi, "frmBugaH", "SprdGETZappi", {zappiRates(2)})
// Page 11 コアラ受圧板: the crews of (A) have no 法面工, those of (B) no
// 特殊作業員 and 普通作業員; base shaping (A) has no 特殊作業員.
TV_GRID_LIMITS(bugahKALHito, "frmBugaH", "SprdKALHito",
               {valueCells(1, 3, 1, 1, 0, 9, 0), valueCells(1, 1, 2, 2, 0, 9, 0), valueCells(4, 4, 2, 2, 0, 9, 0)})
TV_GRID_LIMITS(bugahKALSuetuke, "frmBugaH", "SprdKALSuetuke", {valueCells(2, 2, 1, 3, 0.01, 9.99, 2)})
TV_GRID_LIMITS(bugahKALDoshitu, "frmBugaH", "SprdKALDoshitu",
               {valueCells(1, 1, 1, 1, 0.1, 9.9, 1), valueCells(3, 3, 1, 1, 0.1, 9.9, 1), valueCells(1, 3, 2, 2, 0.1, 9.9, 1)})
TV_GRID_LIMITS(bugahKALDayConstruct, "frmBugaH", "SprdKALDayConstruct", {valueCells(1, 1, 1, 2, 0.1, 999.9, 1)})
TV_GRID_LIMITS(bugahKALZappi, "frmBugaH", "SprdKALZappi", {zappiRates(5)})
// Pages 12-14 RCクロアブロック, KIT受圧板, D&S円形受圧板.
TV_GRID_LIMITS(bugahRCCHito, "frmBugaH", "SprdRCCHito", {valueCells(1, 3, 1, 1, 0, 9.9, 1)})
TV_GRID_LIMITS(bugahRCCSuetuke, "frmBugaH", "SprdRCCSuetuke", {valueCells(1, 2, 1, 1, 0, 99, 0)})
TV_GRID_LIMITS(bugahSetCorrRCC, "frmBugaH", "sprSetCorrRCC", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahZappiRCC, "frmBugaH", "sprZappiRCC", {zappiRates(2)})
TV_GRID_LIMITS(bugahKITHito, "frmBugaH", "SprdKITHito", {valueCells(1, 3, 1, 1, 0, 9.9, 1)})
TV_GRID_LIMITS(bugahKITSuetuke, "frmBugaH", "SprdKITSuetuke", {valueCells(1, 3, 1, 1, 0, 99, 0)})
TV_GRID_LIMITS(bugahSetCorrKIT, "frmBugaH", "sprSetCorrKIT", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahZappiKIT, "frmBugaH", "sprZappiKIT", {zappiRates(2)})
TV_GRID_LIMITS(bugahDSCHito, "frmBugaH", "SprdDSCHito", {valueCells(1, 3, 1, 1, 0, 9.9, 1)})
TV_GRID_LIMITS(bugahDSCSuetuke, "frmBugaH", "SprdDSCSuetuke", {valueCells(1, 3, 1, 1, 0, 99, 0)})
TV_GRID_LIMITS(bugahSetCorrDSC, "frmBugaH", "sprSetCorrDSC", {correctionRow(2, 2)})
TV_GRID_LIMITS(bugahZappiDSC, "frmBugaH", "sprZappiDSC", {zappiRates(2)})
// Page 15 アンカーパネル (the sheet and panels a day are boxes).
TV_GRID_LIMITS(bugahAPLSheetHito, "frmBugaH", "SprdAPLSheetHito", {valueCells(1, 2, 1, 1, 0, 9.999, 3)})
TV_GRID_LIMITS(bugahAPLHito, "frmBugaH", "SprdAPLHito", {valueCells(1, 3, 1, 1, 0, 9.999, 3)})
TV_GRID_LIMITS(bugahConAPL, "frmBugaH", "sprConAPL", {valueCells(1, 1, 1, 1, 0, 9.999, 3)})
TV_GRID_LIMITS(bugahZappiAPL, "frmBugaH", "SprdZappiAPL", {zappiRates(3)})
// Page 16 ざぶとんわく裏込め工: row 2 the plate-size limits L (whole cm), rows
// 4-27 the three type blocks, their mortar thickness in column 1 and the
// plates a day in columns 2-6. The thickness column has no range of its own
// in the rate pages: 0 to 999.9 cm with one decimal is our choice, the
// widest the grid's column shows. The prices under the sizes are named by
// them (受圧板寸法); the back-fill-only view (閲覧) locks the whole grid.
TV_GRID_LIMITS(bugahZabuton, "frmBugaH", "sprZabuton",
               {valueCells(2, 6, 2, 2, 0, 999, 0).named("受圧板寸法").lockedInSomeStates(),
                valueCells(1, 1, 4, 27, 0, 999.9, 1).lockedInSomeStates(),
                valueCells(2, 6, 4, 27, 0.1, 999.9, 1).named("受圧板寸法").lockedInSomeStates()})
// The frames no page shows: クロースビーム (CB) and KKE受圧板 (KKE) alike.
TV_GRID_LIMITS(bugahHenseiCB, "frmBugaH", "sprHenseiCB", {valueCells(1, 4, 1, 1, 0, 9.9, 1)})
TV_GRID_LIMITS(bugahSetCB, "frmBugaH", "sprSetCB", {valueCells(1, 5, 1, 1, 1, 9, 0)})
TV_GRID_LIMITS(bugahConCB, "frmBugaH", "sprConCB", {valueCells(2, 2, 1, 5, 0.01, 99.99, 2)})
TV_GRID_LIMITS(bugahMorCB, "frmBugaH", "sprMorCB", {valueCells(2, 2, 1, 7, 0.01, 99.99, 2)})
TV_GRID_LIMITS(bugahZappiCB, "frmBugaH", "sprZappiCB", {valueCells(2, 2, 1, 4, 0, 99.9, 1)})
TV_GRID_LIMITS(bugahHenseiKKE, "frmBugaH", "sprHenseiKKE", {valueCells(1, 4, 1, 1, 0, 9.9, 1)})
TV_GRID_LIMITS(bugahSetKKE, "frmBugaH", "sprSetKKE", {valueCells(1, 5, 1, 1, 1, 9, 0)})
TV_GRID_LIMITS(bugahConKKE, "frmBugaH", "sprConKKE", {valueCells(2, 2, 1, 5, 0.01, 99.99, 2)})
TV_GRID_LIMITS(bugahMorKKE, "frmBugaH", "sprMorKKE", {valueCells(2, 2, 1, 7, 0.01, 99.99, 2)})
TV_GRID_LIMITS(bugahZappiKKE, "frmBugaH", "sprZappiKKE", {valueCells(2, 2, 1, 4, 0, 99.9, 1)})
// ダクタイルフレーム: the installs a day are whole numbers "up to 99" with no
// lower limit given; 0, as for the other installs grids, is our choice.
TV_GRID_LIMITS(bugahDCRHito, "frmBugaH", "SprdDCRHito", {valueCells(1, 4, 1, 1, 0, 9, 0)})
TV_GRID_LIMITS(bugahDCRSuetuke, "frmBugaH", "SprdDCRSuetuke", {valueCells(1, 1, 1, 15, 0, 99, 0)})
TV_GRID_LIMITS(bugahDCRHosei, "frmBugaH", "SprdDCRHosei", {correctionRow(1, 3)})
TV_GRID_LIMITS(bugahDCRZappi, "frmBugaH", "SprdDCRZappi", {zappiRates(2)})

void frmBugaH::buildPages()
{
    // Binds the form to the plain function type that Stack expects; the arguments are passed on in
    // the same order.
    const auto adder = [this](QWidget* f, const char* n, int c, int r, int l, int t, int w, int h) {
        return addSheet(f, n, c, r, l, t, w, h);
    };
    // Starts a column of items on a frame. Several stacks may share a frame, but they know nothing
    // of each other: their left, width and y must be chosen so that they do not overlap.
    const auto stack = [&](int frameIndex, int left, int width, int y = 60) {
        return Stack{frame(frameIndex), left, width, y, adder};
    };
    // The left column ends at 120 + 4800 = 4920, which leaves 240 twips before the right one at
    // 5160. A grid over the full page width uses L with a width of 9600.
    const int L = 120;     // left column
    const int R = 5160;    // right column
    const int W = 4800;    // column width

    // --- page 0: cast-in-place frames (frame 0)
    {
        Stack st = stack(0, L, 9600);
        st.caption("●歩掛（現場打ち反力体）");
        // The fifth argument reserves one extra row height, because the first heading has two
        // lines and row 0 is made higher below. Without it the last row would not fit in the view.
        SheetModel& corr = st.grid("sprGenbaCorr", 4, 5, 1, 1);
        corr.setText(0, 0, QStringLiteral("項目"));
        columns(corr, {"現場打ち\nｺﾝｸﾘｰﾄ枠工", "十字ブロック工", "平板ブロック工", "連続板工"});
        corr.setRowHeight(0, 26);
        rows(corr, {"1m^3当りの鉄筋割合(t)", "コンクリート補正係数", "鉄筋補正係数", "型枠補正係数",
                    "諸雑費(全合計の？%)"});
        widths(corr, 26, 14);
        st.caption("●施工量（現場打ち反力体）", "(1日当り)");
        // Five columns for four kinds: column 1 holds the units, so the values stand in columns 2
        // to 5, unlike sprGenbaCorr above, where they start in column 1.
        SheetModel& day = st.grid("sprGenbaDay", 5, 3, 1, 1);
        day.setText(0, 0, QStringLiteral("工種"));
        columns(day, {"単位", "現場打ち\nｺﾝｸﾘｰﾄ枠工", "十字ブロック工", "平板ブロック工", "連続板工"});
        day.setRowHeight(0, 26);
        rows(day, {"コンクリート工", "型枠工", "鉄筋工"});
        fixedTextColumn(day, 1, texts({"m3", "m2", "t"}), false);
        widths(day, 20, 14);
        day.setColumnWidth(1, 5);
        day.setActiveCell(2, 1);
    }
    // --- page 1: sprayed frame (frame 18)
    {
        // The frame number is not the page number: page 1 is on frame 18 and page 4 on frame 3.
        // PageFrames() must give the same pairs as the frame numbers used in this function.
        Stack st = stack(18, L, W);
        st.caption("●施工量", "(1日当り)");
        SheetModel& s = st.grid("sprGenbaWakuDay", 2, 6);
        s.setText(0, 0, QStringLiteral("吹付枠寸法"));
        columns(s, {"単位", "数量"});
        rows(s, {"150×150", "200×200", "300×300", "400×400", "500×500", "600×600"});
        fixedTextColumn(s, 1, texts({"m", "m", "m", "m", "m", "m"}), false);
        widths(s, 14, 8);
        s.setColumnWidth(1, 5);
        st.caption("●諸雑費率");
        // Caption, box and percent sign are set side by side at st.y to read as one phrase. y is
        // not moved on because nothing follows in this column.
        boxCaption(frame(18), "全合計の", L + 240, st.y, 1200);
        imTZappi = addRateBox(frame(18), QStringLiteral("imTZappi"), nullptr, QStringLiteral("吹付枠工諸雑費率"));
        place(*imTZappi, L + 1500, st.y, 600, 330);
        boxCaption(frame(18), "(%)", L + 2160, st.y, 600);
    }
    // --- pages 2 and 3: PC frame (frame 1), PUC plate (frame 2)
    for (const bool pc : {true, false}) {
        // The two pages share their layout and differ in the install grid, in the form of the
        // correction grid and in a few texts. A change in this loop therefore touches both.
        const int f = pc ? 1 : 2;
        Stack left = stack(f, L, W);
        left.caption("●編成人員", "(人/日)");
        crewGrid(left, pc ? "sprHenseiPC" : "sprHenseiPUC", "据付工", {"世話役", "普通作業員", "ブロック工"});
        left.caption("●1日あたりの据付枚数", "(基/日)");
        if (pc) {
            // Spelled sprSetPc, with a small c, unlike the other PC grids; the limits above use
            // the same spelling and the name is compared as it stands.
            SheetModel& s = left.grid("sprSetPc", 3, 1);
            columns(s, {"クロス", "セミスクエア", "スクエア"});
            rows(s, {"据付枚数"});
            widths(s, 12, 10);
        } else {
            SheetModel& s = left.grid("sprSetPUC", 2, 9);
            s.setText(0, 0, QStringLiteral("形状"));
            columns(s, {"寸法", "普通ｺﾝｸﾘｰﾄ"});
            // Three thicknesses per shape, with the shape named on the first of its rows only. Row
            // 5, for instance, is セミスクエア with 250.
            rows(s, {"クロス", "", "", "セミスクエア", "", "", "スクエア", "", ""});
            fixedTextColumn(s, 1, texts({"200", "250", "300", "200", "250", "300", "200", "250", "300"}), false);
            widths(s, 14, 10);
        }
        Stack right = stack(f, R, W);
        right.caption("●フレーム据付工の補正係数");
        // The PC grid shows the classes as row headers and has its factors in column 1; the PUC
        // grid has them in column 2. The limits of sprSetCorrPC and sprSetCorrPUC differ for this
        // reason.
        correctionGrid(right, pc ? "sprSetCorrPC" : "sprSetCorrPUC", false, !pc);
        right.note(correctionNote(), 760);
        right.caption("●諸雑費率", "(%)");
        // Rows 2 and 3 have fixed bases on both pages, so only row 1, 据付工, is left for a base
        // list.
        zappiGrid(right, pc ? "sprZappiPC" : "sprZappiPUC", {"据付工", "特許権使用料", pc ? "PCフレーム工" : "PUC受圧板工"},
                  {{2, pc ? "全合計(保護工除く)の" : "受圧板価格の"}, {3, "全合計の"}});
    }
    // --- page 4: fit frame (frame 3)
    {
        Stack left = stack(3, L, W);
        left.caption("●据付工編成人員", "(人/日)");
        crewGrid(left, "sprHenseiFF", "据付工", {"世話役", "特殊作業員", "普通作業員"});
        left.caption("●1日当りの据付基数");
        imtSetFF = addRateBox(frame(3), QStringLiteral("imtSetFF"), nullptr, QStringLiteral("1日当りの据付基数"));
        place(*imtSetFF, L + 240, left.y, 600, 330);
        boxCaption(frame(3), "(基/日)", L + 900, left.y, 900);
        // Makes room for the box placed by hand: 330 for its height and 150 before the next
        // caption.
        left.y += 480;
        left.caption("●フレーム据付工の補正係数");
        correctionGrid(left, "sprSetCorrFF", false, true);
        left.note(correctionNote(), 760);
        Stack right = stack(3, R, W);
        right.caption("●コンクリート打設工歩掛", "(100m3当り)");
        quantityGrid(right, "sprConFF", {"世話役", "特殊作業員", "普通作業員", "コンクリートポンプ運転", "コンクリート補正係数"},
                     {"人", "人", "人", "h", "－"});
        boxCaption(frame(3), "日当たり施工量", R + 240, right.y, 1500);
        // The box gets its range and format further down, in the loop after page 15 that handles
        // the three number boxes together. It is looked up there by object name, so the name has
        // to be set before.
        imNSekouryouFF = new ui::NumberBox(frame(3));
        imNSekouryouFF->setObjectName(QStringLiteral("imNSekouryouFF"));
        place(*imNSekouryouFF, R + 1800, right.y, 900, 330);
        boxCaption(frame(3), "(m3/日)", R + 2760, right.y, 900);
        right.y += 480;
        right.caption("●諸雑費率", "(%)");
        zappiGrid(right, "sprZappiFF", {"据付工", "コンクリート打設工", "フィットフレーム工"}, {{3, "全合計の"}});
    }
    // --- page 5: FFU plate (frame 6)
    {
        Stack left = stack(6, L, W);
        left.caption("●受圧板設置工編成人員", "(人/日)");
        crewGrid(left, "sprHenseiFFU", "設置", {"世話役", "特殊作業員", "普通作業員"});
        left.caption("●受圧板設置工施工能率", "(基/日)");
        // This grid has no unit column, as the unit stands in the caption, so its values are in
        // column 1.
        SheetModel& s = left.grid("sprSetFFU", 1, 4);
        s.setText(0, 0, QStringLiteral("受圧板タイプ"));
        columns(s, {"施工能率"});
        rows(s, {"900S ～ 1600S ", "1700S ～ 1900S", "2000S ～ 2400S", "1900C ～ 2400C"});
        widths(s, 18, 10);
        Stack right = stack(6, R, W);
        right.caption("●諸雑費率", "(%)");
        zappiGrid(right, "sprZappiFFU", {"受圧板設置工", "FFU受圧板工"}, {{2, "全合計の"}});
    }
    // --- page 6: super metal frame (frame 7)
    {
        Stack left = stack(7, L, 9600);
        left.caption("●据付工編成人員", "(人/日)");
        SheetModel& crew = left.grid("sprSetKTB", 3, 2);
        crew.setText(0, 0, QStringLiteral("形状"));
        columns(crew, {"世話役", "ブロック工", "普通作業員"});
        rows(crew, {"クロス・セミスクエア・スクエア", "オクト"});
        widths(crew, 30, 10);
        left.caption("●1日当りの据付基数", "(基/日)");
        // One data row under two heading rows: 315 + 2 * 405 + 60 = 1185 twips. The view's space
        // and the sheet's heading row count are separate settings and both have to say two.
        SheetModel& s = left.grid("SprdKTBSuetuke", 5, 1, 2);
        s.setHeadingRowCount(2);
        constexpr int h1 = SheetModel::HeadingRow;
        constexpr int h2 = SheetModel::HeadingRow + 1;
        // The four numbers are first column, first row, last column and last row of the merged
        // heading. クロス, セミスクエア and オクト run down both heading rows, while スクエア spans columns 3 and
        // 4 and leaves the second row to its two size ranges.
        heading(s, 1, h1, 1, h2, QStringLiteral("クロス"));
        heading(s, 2, h1, 2, h2, QStringLiteral("セミスクエア"));
        heading(s, 3, h1, 4, h1, QStringLiteral("スクエア"));
        s.setText(3, h2, QStringLiteral("KSG91～152"));
        s.setText(4, h2, QStringLiteral("KSG182～235"));
        heading(s, 5, h1, 5, h2, QStringLiteral("オクト"));
        rows(s, {"据付基数"});
        widths(s, 12, 13);
        // Both lower stacks start at the y where the full-width stack ended, so they stand side by
        // side below it. They must be created after the last grid of that stack, since y is copied
        // here.
        Stack low = stack(7, L, W, left.y);
        low.caption("●フレーム据付工の補正係数");
        correctionGrid(low, "sprSetCorrKTB", false, true);
        low.note(correctionNote(), 760);
        Stack right = stack(7, R, W, left.y);
        right.caption("●諸雑費率", "(%)");
        // zappiGrid sets the row header to 20; the long name in row 2 needs more, so the width is
        // raised on the returned sheet.
        zappiGrid(right, "sprZappiKTB", {"据付工", "スーパーメタルフレーム工"}, {{2, "全合計の"}}).setColumnWidth(0, 25);
    }
    // --- page 7: GRASP 1 (frame 8)
    {
        // Starts at 0 instead of 60 to save height. The four grids on the left take 1450 + 1135 +
        // 2080 + 1450 = 6115 twips with their captions and gaps.
        Stack left = stack(8, L, W, 0);
        left.caption("●ガイドパイプ設置工歩掛", "(10箇所当り)");
        quantityGrid(left, "sprGRASPPipe", {"法面工", "普通作業員"}, {"人", "人"});
        left.caption("●下地処理工歩掛", "(10箇所当り)");
        quantityGrid(left, "sprGRASPBase", {"普通作業員"}, {"人"});
        left.caption("●鋼製支圧板設置工歩掛", "(10箇所当り)");
        quantityGrid(left, "sprGRASPPlate", {"法面工", "特殊運転工", "普通作業員", "ホイールクレーン"},
                     {"人", "人", "人", "日"});
        left.caption("●伝達筒内防蝕工歩掛", "(10箇所当り)");
        quantityGrid(left, "sprGRASPProtect", {"特殊作業員", "普通作業員"}, {"人", "人"});
        Stack right = stack(8, R, W, 0);
        right.caption("●金網型枠組立据付工歩掛", "(100m2当り)");
        quantityGrid(right, "sprGRASPWaku", {"世話役", "法面工", "普通作業員", "型枠補正係数"}, {"人", "人", "人", "－"});
        right.caption("●鉄筋籠工歩掛", "(1t当り)");
        quantityGrid(right, "sprGRASPBasket",
                     {"世話役", "鉄筋工", "法面工", "特殊運転工", "普通作業員", "ホイールクレーン", "鉄筋補正係数"},
                     {"人", "人", "人", "人", "人", "日", "－"});
    }
    // --- page 8: GRASP 2 (frame 9)
    {
        Stack left = stack(9, L, W, 0);
        left.caption("●RC受圧板吹付け工歩掛", "(10m3当り)");
        quantityGrid(left, "sprGRASPRC",
                     {"世話役", "法面工", "特殊作業員", "一般運転工", "普通作業員", "コンクリート吹付け機", "空気圧縮機損量",
                      "エンジン発電機", "計量器", "トラクタショベル", "揚水ポンプ", "コンクリート補正係数",
                      "モルタル補正係数"},
                     {"人", "人", "人", "人", "人", "日", "日", "日", "日", "日", "日", "－", "－"});
        Stack right = stack(9, R, W, 0);
        right.caption("●諸雑費率", "(%)");
        zappiGrid(right, "sprZappiGRASP",
                  {"ガイドパイプ設置工", "下地処理工", "鋼製支圧板設置工", "伝達筒内防触工", "鉄筋籠工", "金網型枠組立据付工",
                   "RC受圧板吹付工", "GRASP工"},
                  {{8, "全合計の"}});
        right.caption("●施工量", "(1日当り)");
        // Reuses the quantity layout for its units and value column; the corner text that
        // quantityGrid has set is then replaced, as the rows are kinds of work here.
        SheetModel& d = quantityGrid(right, "sprDayGRASP",
                                     {"ガイドパイプ設置工", "下地処理工", "鋼製支圧板設置工", "伝達筒内防蝕工", "鉄筋籠工",
                                      "金網型枠組立据付工", "RC受圧板吹付け工"},
                                     {"箇所", "箇所", "箇所", "箇所", "t", "m2", "m3"});
        d.setText(0, 0, QStringLiteral("工種"));
    }
    // --- page 9: ACR frame (frame 11)
    {
        Stack left = stack(11, L, W);
        left.caption("●1日当りの据付枚数", "(基/日)");
        SheetModel& s = left.grid("SprdACRSuetuke", 3, 2);
        s.setText(0, 0, QStringLiteral("形状"));
        columns(s, {"A200", "A250", "A300"});
        rows(s, {"クロス", "セミスクエア"});
        widths(s, 14, 8);
        left.caption("●編成人員", "(人/日)");
        crewGrid(left, "SprdACRHito", "編成人員", {"世話役", "とび工", "普通作業員"});
        left.caption("●諸雑費率", "(%)");
        zappiGrid(left, "SprdACRZappi", {"据付工", "ACRフレーム工"}, {{2, "全合計の"}});
        Stack right = stack(11, R, W);
        right.caption("●フレーム据付工の補正係数");
        // Four classes as row headers, so the factors are in column 1 and the class of 20 to under
        // 30 plates is row 3.
        correctionGrid(right, "SprdACRHosei", true, false);
        right.note(correctionNote(), 760);
    }
    // --- page 10: GET plate (frame 12)
    {
        Stack left = stack(12, L, W);
        left.caption("●据付工編成人員", "(人)");
        crewGrid(left, "SprdGETHito", "編成人員", {"世話役", "ブロック工", "普通作業員"});
        left.caption("●据付枚数歩掛", "(基/日)");
        SheetModel& s = left.grid("SprdGETSuetuke", 1, 4);
        columns(s, {"数量"});
        rows(s, {"GETP130-22", "GETP130-35", "GETP130-50", "GETP150-55"});
        widths(s, 14, 8);
        Stack right = stack(12, R, W);
        right.caption("●据付工の補正係数");
        correctionGrid(right, "SprdGETHosei", false, true);
        right.note(correctionNote(), 760);
        right.caption("●諸雑費率", "(%)");
        zappiGrid(right, "SprdGETZappi", {"据付工", "GET受圧板工"}, {{2, "全合計の"}});
    }
    // --- page 11: koala plate (frame 13)
    {
        Stack top = stack(13, L, 9600, 0);
        top.caption("●編成人員", "(人/日)");
        SheetModel& h = top.grid("SprdKALHito", 4, 2);
        h.setText(0, 0, QStringLiteral("形状"));
        columns(h, {"世話役", "特殊作業員", "普通作業員", "法面工"});
        rows(h, {"クロス[一体型],セミスクエア", "クロス[組立型]"});
        widths(h, 28, 11);
        // The lower part does not use L, R and W: the left column ends at 120 + 4300 = 4420 and
        // the right one runs from 4560 to 10060, because its row headers are 30 wide.
        Stack left = stack(13, L, 4300, top.y);
        left.caption("●施工能力", "(日/基)");
        SheetModel& s = left.grid("SprdKALSuetuke", 2, 3);
        s.setText(0, 0, QStringLiteral("形状"));
        columns(s, {"単位", "数量"});
        rows(s, {"クロス[一体型]", "セミスクエア", "クロス[組立型]"});
        fixedTextColumn(s, 1, texts({"日", "日", "日"}), false);
        widths(s, 16, 8);
        s.setColumnWidth(1, 5);
        s.setActiveCell(2, 1);
        left.caption("●諸雑費率", "(%)");
        SheetModel& z = zappiGrid(left, "SprdKALZappi",
                                  {"据付工 (A)", "据付工 (B)", "基面整形工 (A)", "基面整形工 (B)", "コアラ受圧板工"},
                                  {{5, "全合計の"}});
        // Overrides the widths of zappiGrid to fit the narrower left column; both calls must
        // follow it.
        z.setColumnWidth(0, 15);
        z.setColumnWidth(1, 18);
        Stack right = stack(13, 4560, 5500, top.y);
        right.caption("●基面整形工編成人員", "(人/100m2)");
        SheetModel& d = right.grid("SprdKALDoshitu", 3, 2, 1, 1);
        columns(d, {"世話役", "特殊作業員", "普通作業員"});
        d.setRowHeight(0, 26);
        rows(d, {"礫質土、砂および砂質土、粘性土", "軟岩Ⅰ・Ⅱ"});
        widths(d, 30, 7);
        // The caption is empty on purpose: the line carries just the unit of the grid below, which
        // belongs to the same heading as the grid above.
        right.caption("", "(m2/日)");
        SheetModel& c = right.grid("SprdKALDayConstruct", 1, 2);
        columns(c, {"施工量"});
        rows(c, {"礫質土、砂および砂質土、粘性土", "軟岩Ⅰ・Ⅱ"});
        widths(c, 30, 8);
        // These four lines explain the marks (A) and (B) that the misc-expense grid on the left
        // uses in its row headers.
        right.note(QStringLiteral("※据付工　　(A) ： クロス[一体型]、セミスクエア"));
        right.note(QStringLiteral("　　　　　　(B) ： クロス[組立型]"));
        right.note(QStringLiteral("※基面整形工(A) ： 礫質土、砂および砂質土、粘性土"));
        right.note(QStringLiteral("　　　　　　(B) ： 軟岩Ⅰ・Ⅱ"));
    }
    // --- pages 12 to 14: RC block (frame 14), KIT plate (15), D&S plate (16)
    const struct {
        int frame;
        const char *hito, *set, *corr, *zappi, *work, *setCaption, *setUnit;
        // The list does not own its texts' array. It stays valid because the elements are
        // brace-initialised in the declaration of blocks, which ties the arrays to the lifetime of
        // blocks. Assigning a list to it later, or keeping a copy beyond this function, would
        // leave it pointing at a dead array.
        std::initializer_list<const char*> outputs;
    } blocks[] = {
        {14, "SprdRCCHito", "SprdRCCSuetuke", "sprSetCorrRCC", "sprZappiRCC", "RCクロアブロック工", "●1日当りの据付基数",
         "(基/日)", {"クロス", "スクエア"}},
        {15, "SprdKITHito", "SprdKITSuetuke", "sprSetCorrKIT", "sprZappiKIT", "KIT受圧板工", "●1日当りの据付基数", "(基/日)",
         {"500kg以上", "300kg以上500kg未満", "300kg未満"}},
        {16, "SprdDSCHito", "SprdDSCSuetuke", "sprSetCorrDSC", "sprZappiDSC", "D&S円形受圧板工", "●1日当りの据付枚数",
         "(枚/日)", {"φ1350", "φ1750", "φ2250"}},
    };
    for (const auto& b : blocks) {
        Stack left = stack(b.frame, L, W);
        left.caption("●編成人員", "(人/日)");
        crewGrid(left, b.hito, "編成人員", {"世話役", "ブロック工", "普通作業員"});
        left.caption(b.setCaption, b.setUnit);
        // One column per output class, so the width of the grid follows from the table: two for
        // RCC, three for KIT and D&S. The limits of these grids give the same last column.
        SheetModel& s = left.grid(b.set, int(b.outputs.size()), 1);
        columns(s, b.outputs);
        rows(s, {"据付数"});
        widths(s, 10, 14);
        left.caption("●諸雑費率", "(%)");
        zappiGrid(left, b.zappi, {"据付工", b.work}, {{2, "全合計の"}});
        Stack right = stack(b.frame, R, W);
        right.caption("●フレーム据付工の補正係数");
        correctionGrid(right, b.corr, false, true);
        right.note(correctionNote(), 760);
    }
    // --- page 15: anchor panel (frame 17)
    {
        Stack left = stack(17, L, W);
        left.caption("●透水シート敷設工編成人員", "(人/m2)");
        crewGrid(left, "SprdAPLSheetHito", "編成人員", {"世話役", "のり面工"});
        boxCaption(frame(17), "日当たり施工量", L + 240, left.y, 1500);
        imNSekouryoSheetAPL = new ui::NumberBox(frame(17));
        imNSekouryoSheetAPL->setObjectName(QStringLiteral("imNSekouryoSheetAPL"));
        place(*imNSekouryoSheetAPL, L + 1800, left.y, 900, 330);
        boxCaption(frame(17), "(m2/日)", L + 2760, left.y, 900);
        // Steps past the box row, as on page 4. The second box of this column needs no such step
        // because it is the last item.
        left.y += 480;
        left.caption("●据付工編成人員", "(人/基)");
        crewGrid(left, "SprdAPLHito", "編成人員", {"世話役", "特殊作業工", "普通作業員"});
        left.caption("●据付工機械歩掛", "(日/基)");
        SheetModel& c = left.grid("sprConAPL", 1, 1);
        columns(c, {"数量"});
        rows(c, {"ホイールクレーン賃料"});
        widths(c, 22, 9);
        boxCaption(frame(17), "日当たり施工量", L + 240, left.y, 1500);
        imNSekouryoSetAPL = new ui::NumberBox(frame(17));
        imNSekouryoSetAPL->setObjectName(QStringLiteral("imNSekouryoSetAPL"));
        place(*imNSekouryoSetAPL, L + 1800, left.y, 900, 330);
        boxCaption(frame(17), "(基/日)", L + 2760, left.y, 900);
        Stack right = stack(17, R, W);
        right.caption("●諸雑費率", "(%)");
        zappiGrid(right, "SprdZappiAPL", {"透水シート敷設工", "据付工", "アンカーパネル工"}, {{3, "全合計の"}});
    }
    // Runs after pages 4 and 15, when the three boxes exist and have their object names.
    for (ui::NumberBox* box : {imNSekouryouFF, imNSekouryoSheetAPL, imNSekouryoSetAPL}) {
        // The range comes from the rate box table under editor name and object name. The result is
        // dereferenced at once, so a box added to this loop needs an entry there, and a renamed
        // box needs its entry renamed as well.
        const rates::RateBoxLimit& d = *rates::FindRateBox(editorName(), box->objectName());
        box->setMinValue(d.minimum);
        box->setMaxValue(d.maximum);
        box->setFormat(QStringLiteral("##0.0"));
        box->setDisplayFormat(QStringLiteral("##0.0"));
        box->setAlignment(Qt::AlignRight);
    }
    // --- page 16: back-fill under cushion frames (frame 19)
    {
        QWidget* f = frame(19);
        Stack st = stack(19, L, 9600);
        st.caption("●日当たり施工量 (基/日)");
        const char* options[3] = {"クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};
        for (int i = 0; i < 3; ++i) {
            // The buttons have the frame as common parent, which makes Qt treat them as one
            // exclusive group. A further radio button on this frame would join that group unless
            // it gets a group of its own.
            OptZabuton[std::size_t(i)] = new QRadioButton(QString::fromUtf8(options[i]), f);
            OptZabuton[std::size_t(i)]->setObjectName(QStringLiteral("OptZabuton_%1").arg(i));
            place(*OptZabuton[std::size_t(i)], L + 240 + 2400 * i, st.y, 2300, 300);
        }
        st.y += 420;
        const int top = st.y;
        // The view shows 11 of the 27 rows: the 3 fixed rows at the top and the 8 rows of one
        // type, as rows 4 to 27 hold three blocks of 8. This gives 11 * 315 + 100 = 3565 twips.
        const int height = 11 * RowTwips + 100;
        // Calls addSheet directly, because Stack::grid would derive the height from all 27 rows.
        SheetModel& s = *addSheet(f, "sprZabuton", 6, 27, L, top, 9600, height)->sheet();
        s.setColumnHidden(0, true);
        // The headings are ordinary sheet rows 1 to 3 here, since one of them holds the size
        // limits, which are typed and stored like values. The sheet's own heading row is therefore
        // switched off.
        s.setHeadingRowCount(0);
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 6; ++c) {
                // Columns 2 to 6 of the size row stay open for their number format from
                // applyCellFormats; column 1 of that row is covered by the merged thickness
                // heading.
                if (r == rates::BackFillSizeRow && c > 1)
                    continue; // the size limits
                s.setCellType(c, r, grid::CellType::Static);
                s.setLocked(c, r, true);
                s.setBackColor(c, r, FixedTextColor);
            }
        }
        heading(s, 1, 1, 1, 3, QStringLiteral("モルタルの平均厚さ\n(cm)"));
        s.setText(2, 1, QStringLiteral("受圧板寸法 L"));
        for (int c = 2; c <= 6; ++c) {
            if (c > 2)
                s.setText(c, 1, QStringLiteral("受圧板寸法L"));
            // Rows 1 to 3 of a column read as one phrase: the size L, the limit typed in row 2,
            // and cm以下 below it.
            s.setText(c, 3, QStringLiteral("cm以下"));
        }
        s.setColumnWidth(SheetModel::All, 13);
        s.setColumnWidth(1, 21);
        // The cursor starts on the first value row of the first type, in the first size column,
        // past the fixed rows.
        s.setActiveCell(2, rates::backFillRow(0, 0));
        // The grid was not added through the stack, so y still stands at its top and has to be
        // moved below it by hand.
        st.y = top + height + 200;
        st.note(QStringLiteral("※受圧板寸法が縦、横で異なる場合は、大きい方を採用"));
        st.note(QStringLiteral("※RCクロアブロック、PCフレーム、PUC受圧板、KIT受圧板、"));
        st.note(QStringLiteral("　スーパーメタルフレーム(オクト除く)、FFU受圧板のみ対応"));
    }
    // --- frames without a page: close beam (4), KKE plate (5), ductile frame (10)
    for (const bool cb : {true, false}) {
        // The twin frames are built by the same code and told apart by the suffix of the grid
        // names, the unit of the install grid and the last misc-expense row.
        const int f = cb ? 4 : 5;
        const QByteArray sfx = cb ? "CB" : "KKE";
        // Returns a temporary. The pointer from constData() is good until the end of the statement
        // that calls it, which is enough because addSheet copies the name into a QString. Do not
        // store the pointer in a variable.
        const auto nm = [&sfx](const char* stem) { return QByteArray(stem) + sfx; };
        Stack left = stack(f, L, W);
        left.caption("●据付工編成人員", "(人/日)");
        crewGrid(left, nm("sprHensei").constData(), "据付工", {"世話役", "法面工", "特殊作業員", "とび工"});
        left.caption("●据付工歩掛", cb ? "(基/日)" : "(箇所/日)");
        // Two heading rows, the second with two lines of text: (1 + 1) * 315 + 2 * 405 + 60 = 1500
        // twips.
        SheetModel& s = left.grid(nm("sprSet").constData(), 5, 1, 2, 1);
        s.setHeadingRowCount(2);
        const QStringList loads =
            texts({"439.2kN\n以下", "768.6kN\n以下", "988.2kN\n以下", "1317.6kN\n以下", "1317.6kN\n超え"});
        for (int c = 1; c <= 5; ++c)
            s.setText(c, SheetModel::HeadingRow + 1, loads[c - 1]);
        // The merged title lies in the first heading row and the five load classes in the second,
        // which is the one made higher on the next line.
        heading(s, 1, SheetModel::HeadingRow, 5, SheetModel::HeadingRow, QStringLiteral("設計荷重"));
        s.setRowHeight(SheetModel::HeadingRow + 1, 26);
        rows(s, {"据付基数"});
        widths(s, 8, 8);
        left.caption("●諸雑費率", "(%)");
        zappiGrid(left, nm("sprZappi").constData(),
                  {"据付工", "コンクリート打設工", "モルタル吹付工", cb ? "クロースビーム工" : "KKE受圧板工"}, {{4, "全合計の"}});
        Stack right = stack(f, R, W);
        right.caption("●コンクリート打設歩掛", "(10m3当り)");
        quantityGrid(right, nm("sprCon").constData(),
                     {"世話役", "特殊作業員", "普通作業員", "トラッククレーン運転", "コンクリート補正係数"},
                     {"人", "人", "人", "日", "－"});
        right.caption("●モルタル吹付歩掛", "(10m3当り)");
        quantityGrid(right, nm("sprMor").constData(),
                     {"世話役", "法面工", "特殊作業員", "普通作業員", "モルタル吹付機運転", "トラクターショベル運転",
                      "モルタル補正係数"},
                     {"人", "人", "人", "人", "日", "日", "－"});
    }
    {
        Stack left = stack(10, L, W);
        left.caption("●編成人員", "(人/日)");
        crewGrid(left, "SprdDCRHito", "編成人員", {"世話役", "とび工", "ブロック工", "普通作業員"});
        left.caption("●フレーム据付工の補正係数");
        correctionGrid(left, "SprdDCRHosei", true, false);
        left.caption("●諸雑費率", "(%)");
        zappiGrid(left, "SprdDCRZappi", {"据付工", "ﾀﾞｸﾀｲﾙﾌﾚｰﾑ工"}, {{2, "全合計の"}});
        // Starts at 0 because the 15 rows need 15 * 315 + 405 + 60 = 5190 twips for the grid
        // alone.
        Stack right = stack(10, R, W, 0);
        right.caption("●1日当りの据付枚数", "(基/日)");
        SheetModel& s = right.grid("SprdDCRSuetuke", 1, 15);
        columns(s, {"据付枚数"});
        rows(s, {"DCR200-150", "DCR200-250", "DCR200-350", "DCR250-150", "DCR250-250", "DCR300-150", "DCR300-250",
                 "DCR300-350", "DSS200-150", "DSS200-300", "DSS250-150", "DSS300-100", "DSS300-150", "DSQ250-150",
                 "DSM70×100-400"});
        widths(s, 18, 9);
    }
    // Both calls look the grids up by name and pass over names they do not find, so they must come
    // after the last grid has been added. A grid built later would be left without formats and
    // lists, and nothing would report it.
    applyCellFormats();
    addBaseLists();
}

void frmBugaH::applyCellFormats()
{
    for (const rates::HCell& c : rates::BugaHCells()) {
        // A cell of the map whose grid is not built here is skipped silently. A misspelled grid
        // name therefore shows up as cells without number format or range.
        SheetModel* s = sheetNamed(c.grid);
        if (!s)
            continue;
        // A base cell keeps its text but takes no typing, so its content can come only from the
        // names in the list laid over it. The number settings below do not apply to it.
        if (c.kind == rates::HCellKind::Base) {
            s->setLocked(c.col, c.row, true);
            continue;
        }
        s->setCellType(c.col, c.row, grid::CellType::Number);
        s->setDecimals(c.col, c.row, c.decimals);
        // These ranges come from the cell map and are independent of the limits written out above.
        // A changed range or number of decimals has to be entered in both places.
        s->setNumberRange(c.col, c.row, c.minimum, c.maximum);
        s->setLocked(c.col, c.row, c.lockedCell);
        if (c.lockedCell)
            s->setBackColor(c.col, c.row, GreyCellColor);
    }
}

void frmBugaH::addBaseLists()
{
    // Lays a drop-down over each base cell whose grid has a view. The cell remains the holder of
    // the value and the list is its editor.
    for (const rates::HCell& c : rates::BugaHCells()) {
        if (c.kind != rates::HCellKind::Base)
            continue;
        ui::SheetView* view = nullptr;
        for (const auto& [name, v] : views_) {
            if (name == c.grid)
                view = v;
        }
        if (!view)
            continue;
        // Created without a parent: setIndexWidget hands the list over to the view, which then
        // owns and deletes it. On the path where no view is found none has been created yet.
        auto* combo = new QComboBox;
        // Gives names such as sprZappiPC_base_1, from the grid and the sheet row counted from 1.
        combo->setObjectName(QStringLiteral("%1_base_%2").arg(c.grid).arg(c.row));
        combo->addItems(rates::BugaHBaseNames());
        // Filling an empty combo box selects its first entry. Resetting to -1 shows no choice, so
        // that the list does not display a base which the cell does not contain.
        combo->setCurrentIndex(-1);
        // Model indexes count from 0 and sheet cells from 1, with row and column in the opposite
        // order: sheet cell column 1, row 3 is index(2, 0).
        view->setIndexWidget(view->model()->index(c.row - 1, c.col - 1), combo);
        SheetModel* s = view->sheet();
        const int col = c.col;
        const int row = c.row;
        // activated is sent for a choice by the user and not when code changes the current index,
        // so setting a list from its cell does not write back into the cell. The sheet pointer and
        // the two numbers are captured by value because the loop variables are gone when the slot
        // runs.
        connect(combo, &QComboBox::activated, this, [s, col, row](int index) {
            // The name itself is stored, not its index; an index below 0 empties the cell.
            s->setText(col, row, index >= 0 ? rates::BugaHBaseNames()[index] : QString());
        });
        // Keeps cell and list together, so that the list can be brought in line with its cell when
        // the texts change other than through the list.
        baseLists_.push_back({s, col, row, combo});
    }
}

} // namespace qost

/*
 * Builds a dialog of eight pages, one shown at a time by the combo index, holding nine grids of
 * allowable bond stresses. The constructor creates the pages and grids, takes working copies of
 * the tables, fills the grids from them and from the criteria in state(), then sizes everything to
 * its text. The mode read at the start decides the rest. In edit mode a changed cell goes through
 * onChanged into copies_, and onOK saves those copies. In pick mode the cells are locked, a click
 * or typing sets tauB_ through the entry box, and ShowForm hands that number to the caller.
 */
#include "anchor/forms/cdlgs30.h"

#include "anchor/criteria/criteriaentry.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbformat.h"
#include "platform/grid/gridlimits.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace lumo {

using criteria::BondGrid;

namespace {

// Item name passed to the entry rule that leaveBox applies to the box.
const QString Item = QStringLiteral("許容付着応力度");

// Size and first position of one grid. The top and height serve only while buildPages creates the
// widgets; layoutPages later moves the view and fits it to its cells. A BondGrid value without an
// entry in the table below would leave its slot in grids_ null, and gridOf dereferences that slot
// unchecked.
struct GridPlace {
    BondGrid grid;
    const char* name;
    int cols;
    int rows;
    int top; // twips within the page
    int height;
};

// The grids in the order of BondGrid.
const GridPlace GridPlaces[criteria::BondGridCount] = {
    {BondGrid::Spr0, "spr0", 6, 5, 360, 2400},
    {BondGrid::Spr10, "spr10", 6, 2, 360, 1080},
    {BondGrid::Spr11, "spr11", 5, 3, 2100, 960},
    {BondGrid::Spr2, "spr2", 4, 2, 360, 1080},
    {BondGrid::SprdQSA, "SprdQSA", 6, 2, 360, 600},
    {BondGrid::Spr3, "spr3", 6, 2, 360, 600},
    {BondGrid::Spr6, "spr6", 4, 3, 360, 900},
    {BondGrid::Spr7, "spr7", 1, 2, 360, 1100},
    {BondGrid::Spr8, "spr8", 1, 1, 360, 800},
};

// Page pictures in page order.
const char* const PageNames[8] = {"picArea0", "picArea1", "picArea2", "picArea9",
                                  "picArea3", "picArea6", "picArea7", "picArea8"};
// Same order as PageNames, because the combo index is passed straight to showPage as the page
// index. Moving a text here without moving its page name and the numbers in pageOfAss would open
// the wrong table.
const char* const ComboTexts[8] = {"地盤工学会",     "SEEEグラウンドアンカー協会", "日本建築学会",
                                   "QSA型永久アンカー", "SSL永久アンカー",         "SHS永久アンカー",
                                   "RSIグラウンドアンカー", "KP永久アンカー"};

// The combo item of an association or method number.
int pageOfAss(int16_t assNo)
{
    // Numbers 0 to 4 are their own page index. Above that the numbers have gaps, so 6, 9 and 10
    // map to pages 5, 6 and 7, while 5, 7, 8, negative numbers and anything above 10 fall back to
    // page 0.
    if (assNo >= 0 && assNo <= 4)
        return assNo;
    switch (assNo) {
    case 6: return 5;
    case 9: return 6;
    case 10: return 7;
    default: return 0;
    }
}

// Stacks three kind names in one cell, with a carriage return between them. An empty name still
// keeps its separator, so the names after it stay on their own line.
QString crJoin(const std::array<QString, 3>& kinds)
{
    return kinds[0] + QLatin1Char('\r') + kinds[1] + QLatin1Char('\r') + kinds[2];
}

} // namespace

// What belongs to one table. The view and labels are raw pointers because their Qt parent, the
// page or its frame, owns them; the sheet is owned here and the view points at it.
struct cdlgS30::Grid {
    grid::SheetModel sheet;
    ui::SheetView* view = nullptr;
    QLabel* unit = nullptr;
    std::array<QLabel*, 4> refs{};
};

// Defined here and not in the header because unique_ptr needs the complete Grid type to delete it,
// and the header only declares Grid.
cdlgS30::~cdlgS30() = default;

// Valid only after buildPages has filled grids_; the enum value is used directly as the index.
cdlgS30::Grid& cdlgS30::gridOf(BondGrid g)
{
    return *grids_[size_t(g)];
}

cdlgS30::cdlgS30(QWidget* owner, int16_t assNo, float currentTauB) : QDialog(owner)
{
    setUpCriteriaDialog(*this, QStringLiteral("cdlgS30"), QStringLiteral("許容付着応力度"), 7665, 6585);
    mode_ = state().pintCallMode;
    // Reduced to 0 or 1 because fillTables uses it as an array index for the grade headings; any
    // other value of pintUnit counts as 0.
    unit_ = state().pintUnit == 1 ? 1 : 0;

    cboAss = new QComboBox(this);
    cboAss->setObjectName(QStringLiteral("cboAss"));
    placeTwips(*cboAss, 210, 90, 3600, 330);
    buildPages();

    picEdit = new QWidget(this);
    picEdit->setObjectName(QStringLiteral("picEdit"));
    placeTwips(*picEdit, 210, 5400, 4000, 400);
    auto* label1 = new QLabel(QStringLiteral("τb ＝"), picEdit);
    label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(*label1, 0, 60, 700, 285);
    imTxtValue = new ui::TextBox(picEdit);
    imTxtValue->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue->setAlignment(Qt::AlignRight);
    placeTwips(*imTxtValue, 720, 30, 765, 285);
    auto* unitLabel = new QLabel(criteria::StressUnitLabel(unit_), picEdit);
    unitLabel->setObjectName(QStringLiteral("LblEditUnit"));
    placeTwips(*unitLabel, 1560, 60, 1200, 285);

    OKButton = criteriaButton(*this, QStringLiteral("OKButton"), QStringLiteral("OK"), 4860, 6000);
    auto* cancel = criteriaButton(*this, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 6240, 6000);

    // Loading.
    for (const char* text : ComboTexts)
        cboAss->addItem(QString::fromUtf8(text));
    // Connected after the items are added, since adding the first item to an empty combo already
    // changes its index. The first page is therefore shown by the explicit showPage(0) below.
    connect(cboAss, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui::guard(this, [&] { showPage(index); }); });
    // The order of these calls matters: fillTables reads the value cells out of copies_, and
    // layoutPages measures the rows and columns that fillTables has just given their text and
    // widths.
    copies_ = criteria::TakeBondCopies(state().criteria);
    fillTables();
    layoutPages();
    showPage(0);
    if (mode_ != 1) {
        picEdit->hide();
    } else {
        // Switches the page through the signal connected above. If the mapped index is 0 the combo
        // does not change and no signal comes, but page 0 is already showing.
        cboAss->setCurrentIndex(pageOfAss(assNo));
        // Has to follow fillTables, which unlocks every value cell it sets up; locking earlier
        // would be undone there.
        for (auto& g : grids_)
            g->sheet.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
        tauB_ = currentTauB;
        // A stress of 0 leaves the box blank, so the user starts from an empty field and not from
        // a zero to be overwritten.
        if (tauB_ != 0)
            imTxtValue->setText(basAnchor::FormatAlign(tauB_, QStringLiteral("0.00"), 1, 2));
        OKButton->setText(QStringLiteral("代入"));
        imTxtValue->setFocus();
    }

    // The box may be left only when leaveBox accepts its text; a refusal sets the cancel flag and
    // keeps the focus in the box.
    connect(imTxtValue, &ui::EntryBox::validate, this,
            [this](bool* cancelLeave) { ui::guard(this, [&] { *cancelLeave = !leaveBox(); }); });
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// Creates the widgets without any table text. It must run before fillTables and layoutPages, which
// reach the grids through gridOf, and it also connects the cell signals, so from here on a change
// in a sheet can arrive at onChanged.
void cdlgS30::buildPages()
{
    for (int p = 0; p < 8; ++p) {
        auto* page = new QWidget(this);
        page->setObjectName(QString::fromUtf8(PageNames[p]));
        // Taller than the pages were drawn for: the form font's lines are
        // higher, and the kind names take a line each.
        placeTwips(*page, 210, 480, 7245, 4845);
        pages_[size_t(p)] = page;
    }
    for (const GridPlace& gp : GridPlaces) {
        auto g = std::make_unique<Grid>();
        QWidget* page = pages_[size_t(criteria::BondGridPage(gp.grid))];
        QWidget* parent = page;
        // This grid sits in a frame of its own, placed at 0, 0 with the size of the page, so its
        // coordinates mean the same as those of grids placed directly on a page.
        if (gp.grid == BondGrid::SprdQSA) {
            auto* frame = new QWidget(page);
            frame->setObjectName(QStringLiteral("FrameQSA"));
            placeTwips(*frame, 0, 0, 7245, 4845);
            parent = frame;
        }
        // Only spr7 and spr8 use the real heading row 0 and heading column 0 for their titles. The
        // other grids hide column 0 and write titles into ordinary cells, which is why their
        // values start further in, for example at column 3, row 2 in spr0.
        const bool headed = BondGrid(gp.grid) == BondGrid::Spr7 || gp.grid == BondGrid::Spr8;
        g->sheet.setColumnCount(gp.cols);
        g->sheet.setRowCount(gp.rows);
        g->sheet.setHeadingRowCount(headed ? 1 : 0);
        g->sheet.setColumnHidden(0, !headed);
        g->sheet.setBlockSelectAllowed(false);
        g->view = new ui::SheetView(parent);
        g->view->setObjectName(QString::fromUtf8(gp.name));
        // The view keeps the address of the sheet. Grid is held by unique_ptr, so moving that
        // pointer into grids_ below does not move the sheet and the address stays good.
        g->view->setSheet(&g->sheet);
        g->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        placeTwips(*g->view, 120, gp.top, 6900, gp.height);
        g->unit = new QLabel(parent);
        placeTwips(*g->unit, 5800, gp.top - 300, 1200, 255);
        g->unit->setAlignment(Qt::AlignRight);
        // Copied so that the handlers capture the grid's id by value; they run long after this
        // loop has ended.
        const BondGrid id = gp.grid;
        connect(g->view, &ui::SheetView::changed, this,
                [this, id](int col, int row) { ui::guard(this, [&] { onChanged(id, col, row); }); });
        connect(g->view, &ui::SheetView::clicked, this,
                [this, id](int col, int row) { ui::guard(this, [&] { onClicked(id, col, row); }); });
        for (int i = 0; i < 2; ++i) {
            g->refs[size_t(i)] = new QLabel(parent);
            placeTwips(*g->refs[size_t(i)], 120, gp.top + gp.height + 90 + 255 * i, 6900, 255);
        }
        grids_[size_t(gp.grid)] = std::move(g);
    }
    // Names of the unit and reference labels, as the pages carry them.
    const struct {
        BondGrid grid;
        const char* unit;
        const char* refs;
        // Index of the grid's first reference label. spr10 and spr11 share page 1 and one label
        // name, so spr10 takes LblBunken1(0) and (1) and spr11 takes LblBunken1(2) and (3).
        int firstRef;
    } names[] = {
        {BondGrid::Spr0, "lblUnit0", "LblBunken0", 0},  {BondGrid::Spr10, "lblUnit10", "LblBunken1", 0},
        {BondGrid::Spr11, "lblUnit11", "LblBunken1", 2}, {BondGrid::Spr2, "lblUnit2", "LblBunken2", 0},
        {BondGrid::SprdQSA, "lblUnit4", "LblBunken4", 0}, {BondGrid::Spr3, "lblUnit3", "LblBunken3", 0},
        {BondGrid::Spr6, "lblUnit6", "LblBunken6", 0},  {BondGrid::Spr7, "lblUnit7", "LblBunken7", 0},
        {BondGrid::Spr8, "lblUnit8", "LblBunken8", 0},
    };
    for (const auto& n : names) {
        Grid& g = gridOf(n.grid);
        g.unit->setObjectName(QString::fromUtf8(n.unit));
        for (int i = 0; i < 2; ++i)
            g.refs[size_t(i)]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(n.refs)).arg(n.firstRef + i));
    }
    lbl03_ = new QLabel(QStringLiteral("タイブルアンカーＡ型・Ｕ型定着体とグラウトの許容付着応力度"), pages_[1]);
    lbl03_->setObjectName(QStringLiteral("lbl03"));
    placeTwips(*lbl03_, 120, 1860, 6900, 255);
    ui::CommonControl::SetFormSpreadStyles(*this);
}

// The bond stress cells of every page, N/mm2 with two decimals, 0.01 to
// 9.999 (an empty cell stores 0).
// Opened for reference, the dialog locks every cell.
#define BOND_CELLS(c1, c2, r1, r2)                                                                                    \
    grid::ColumnLimit::number(c1, c2, criteria::BondLookFor(BondGrid::Spr0, 1).min,                                  \
                              criteria::BondLookFor(BondGrid::Spr0, 1).max, 2)                                        \
        .rows(r1, r2)                                                                                                 \
        .lockedInSomeStates()
// The ranges leave out the title cells that fillTables writes. In spr0 row 1 and columns 1 and 2
// are titles, which leaves columns 3 to 6 by rows 2 to 5, 16 cells. When a grid gains a row or
// column, its range here must follow its size in GridPlaces and the labels in fillTables.
TV_GRID_LIMITS(bondSpr0, "cdlgS30", "spr0", {BOND_CELLS(3, 6, 2, 5)});
TV_GRID_LIMITS(bondSpr10, "cdlgS30", "spr10", {BOND_CELLS(3, 6, 2, 2)});
TV_GRID_LIMITS(bondSpr11, "cdlgS30", "spr11", {BOND_CELLS(2, 5, 3, 3)});
TV_GRID_LIMITS(bondSpr2, "cdlgS30", "spr2", {BOND_CELLS(2, 4, 2, 2)});
TV_GRID_LIMITS(bondSprdQSA, "cdlgS30", "SprdQSA", {BOND_CELLS(2, 6, 2, 2)});
TV_GRID_LIMITS(bondSpr3, "cdlgS30", "spr3", {BOND_CELLS(2, 6, 2, 2)});
TV_GRID_LIMITS(bondSpr6, "cdlgS30", "spr6", {BOND_CELLS(2, 4, 2, 3)});
// The titles of spr7 and spr8 are in heading row 0 and column 0, so here the values begin at
// column 1, row 1.
TV_GRID_LIMITS(bondSpr7, "cdlgS30", "spr7", {BOND_CELLS(1, 1, 1, 2)});
TV_GRID_LIMITS(bondSpr8, "cdlgS30", "spr8", {BOND_CELLS(1, 1, 1, 1)});
#undef BOND_CELLS

// Fills in two passes: first every cell becomes a grey centred label, then the cells listed by
// BondCells are turned back into editable numbers. A value cell missing from that list would stay
// a static label.
void cdlgS30::fillTables()
{
    // The changed signals are already connected, so this flag makes onChanged ignore whatever the
    // fill itself sets off; otherwise the loading could write back into copies_.
    filling_ = true;
    const size_t U = size_t(unit_);
    const CriteriaValues& kept = state().criteria;
    auto text = [this](BondGrid g, int col, int row, const QString& t) {
        grid::SheetModel& s = gridOf(g).sheet;
        s.setText(col, row, t);
        s.setCellType(col, row, grid::CellType::Static);
        s.setBackColor(col, row, LabelCellColor);
    };
    for (auto& g : grids_) {
        g->sheet.setRedraw(false);
        g->sheet.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
        g->sheet.setBackColor(grid::SheetModel::All, grid::SheetModel::All, LabelCellColor);
        g->sheet.setAlignment(grid::SheetModel::All, grid::SheetModel::All, Qt::AlignCenter);
    }

    // Page 0: SK_00.
    text(BondGrid::Spr0, 1, 1, QStringLiteral("グラウトの設計基準強度"));
    gridOf(BondGrid::Spr0).sheet.joinCells({1, 1, 2, 1});
    text(BondGrid::Spr0, 1, 2, QStringLiteral("ランクB"));
    text(BondGrid::Spr0, 1, 4, QStringLiteral("ランクA"));
    // The block reads first column, first row, last column, last row: rank B covers rows 2 and 3
    // of column 1, rank A rows 4 and 5.
    gridOf(BondGrid::Spr0).sheet.joinCells({1, 2, 1, 3});
    gridOf(BondGrid::Spr0).sheet.joinCells({1, 4, 1, 5});
    for (int g = 0; g < 4; ++g)
        text(BondGrid::Spr0, 3 + g, 1, kept.pusrSK00.strGrade[U][size_t(g)]);
    // Both ranks list the same two kinds, so each name is written twice: kind 0 in rows 2 and 4,
    // kind 1 in rows 3 and 5.
    for (int k = 0; k < 2; ++k) {
        const QString kind = criteria::KindLines(kept.pusrSK00.strKind[size_t(k)].data(), 4);
        text(BondGrid::Spr0, 2, 2 + k, kind);
        text(BondGrid::Spr0, 2, 4 + k, kind);
    }
    // Page 1: SK_01 above, SK_4 below.
    text(BondGrid::Spr10, 2, 1, QStringLiteral("グラウトの設計基準強度"));
    text(BondGrid::Spr10, 1, 2, QStringLiteral("仮設"));
    for (int g = 0; g < 4; ++g)
        text(BondGrid::Spr10, 3 + g, 1, kept.pusrSK01.strGrade[U][size_t(g)]);
    text(BondGrid::Spr10, 2, 2, crJoin(kept.pusrSK01.strKind));
    text(BondGrid::Spr11, 1, 1, QStringLiteral("アンカーに対する拘束力"));
    text(BondGrid::Spr11, 2, 1, QStringLiteral("大きい地盤"));
    gridOf(BondGrid::Spr11).sheet.joinCells({2, 1, 4, 1});
    text(BondGrid::Spr11, 5, 1, QStringLiteral("小さい地盤"));
    text(BondGrid::Spr11, 1, 2, QStringLiteral("グラウトの設計基準強度"));
    text(BondGrid::Spr11, 1, 3, QStringLiteral("タイブルアンカー定着体 （永久アンカー）"));
    for (int g = 0; g < 4; ++g)
        text(BondGrid::Spr11, 2 + g, 2, kept.pusrSK4.strGrade[U][size_t(g)]);
    // Page 2: SK_02.
    text(BondGrid::Spr2, 1, 1, QStringLiteral("引張材種類"));
    text(BondGrid::Spr2, 2, 1, QStringLiteral("長期"));
    text(BondGrid::Spr2, 3, 1, QStringLiteral("短期"));
    text(BondGrid::Spr2, 4, 1, QStringLiteral("仮設"));
    text(BondGrid::Spr2, 1, 2, crJoin(kept.pusrSK02.strKind));
    // Pages 3 and 4: SK_09 and SK_03.
    const struct {
        BondGrid grid;
        const typSK03& rec;
        const char* name;
    } grades[] = {{BondGrid::SprdQSA, kept.pusrSK09, "QSAアンカー"}, {BondGrid::Spr3, kept.pusrSK03, "SSLアンカー(CE型)"}};
    // Both tables have the same record type and the same shape, five grades in columns 2 to 6, so
    // one loop serves pages 3 and 4.
    for (const auto& p : grades) {
        text(p.grid, 1, 1, QStringLiteral("グラウトの設計基準強度"));
        text(p.grid, 1, 2, QString::fromUtf8(p.name));
        for (int g = 0; g < 5; ++g)
            text(p.grid, 2 + g, 1, p.rec.strGrade[U][size_t(g)]);
    }
    // Page 5: SK_06.
    text(BondGrid::Spr6, 2, 1, QStringLiteral("ステンレスシース"));
    text(BondGrid::Spr6, 3, 1, QStringLiteral("ﾎﾟﾘｴﾁﾚﾝｺﾙｹﾞｰﾄｼｰｽ"));
    text(BondGrid::Spr6, 4, 1, QStringLiteral("補強ﾎﾟﾘｴﾁﾚﾝｺﾙｹﾞｰﾄｼｰｽ"));
    text(BondGrid::Spr6, 1, 2, QStringLiteral("土砂"));
    text(BondGrid::Spr6, 1, 3, QStringLiteral("岩盤"));
    // Pages 6 and 7: headings of their own.
    const QString head = QStringLiteral("設計基準強度\n24以上");
    gridOf(BondGrid::Spr7).sheet.setText(1, 0, head);
    gridOf(BondGrid::Spr8).sheet.setText(1, 0, head);
    gridOf(BondGrid::Spr7).sheet.setText(0, 1, QStringLiteral("仮設アンカー(PC鋼より線束、PC鋼より線)"));
    gridOf(BondGrid::Spr7).sheet.setText(0, 2, QStringLiteral("永久アンカー(PC鋼より線束、PC鋼より線)"));
    gridOf(BondGrid::Spr8).sheet.setText(0, 1, QStringLiteral("KPアンカー"));

    // The value cells.
    for (const criteria::BondCell& c : criteria::BondCells(copies_, unit_)) {
        grid::SheetModel& s = gridOf(c.grid).sheet;
        const criteria::BondCellLook look = criteria::BondLookFor(c.grid, unit_);
        s.setCellType(c.col, c.row, grid::CellType::Number);
        s.setBackColor(c.col, c.row, grid::DefaultColor);
        s.setDecimals(c.col, c.row, look.decimals);
        s.setNumberRange(c.col, c.row, look.min, look.max);
        s.setAlignment(c.col, c.row, Qt::AlignRight | Qt::AlignVCenter);
        // Unlocks the cell for editing; in pick mode the constructor locks the whole sheet again
        // afterwards.
        s.setLocked(c.col, c.row, false);
        const float v = *c.member;
        const QString pattern = look.decimals == 1 ? QStringLiteral("0.0") : QStringLiteral("0.00");
        // Pages 6 and 7 show 0 as a number; the others as an empty cell.
        s.setText(c.col, c.row, v == 0 && !criteria::BondGridIsSIOnly(c.grid) ? QString() : vb::Format(v, pattern));
    }

    // Unit and reference labels.
    auto refs = [this](BondGrid g, const QString& title, const QString& edition, int first = 0) {
        gridOf(g).refs[size_t(first)]->setText(QStringLiteral("参考文献：") + title);
        gridOf(g).refs[size_t(first + 1)]->setText(edition);
    };
    for (const GridPlace& gp : GridPlaces)
        gridOf(gp.grid).unit->setText(criteria::BondLookFor(gp.grid, unit_).unitLabel);
    refs(BondGrid::Spr0, kept.pusrSK00.strBunken[0], kept.pusrSK00.strBunken[1]);
    refs(BondGrid::Spr10, kept.pusrSK01.strBunken[0][0], kept.pusrSK01.strBunken[1][0]);
    refs(BondGrid::Spr11, kept.pusrSK01.strBunken[0][1], kept.pusrSK01.strBunken[1][1]);
    refs(BondGrid::Spr2, kept.pusrSK02.strBunken[0], kept.pusrSK02.strBunken[1]);
    refs(BondGrid::SprdQSA, copies_.sk09.strBunken[0], copies_.sk09.strBunken[1]);
    refs(BondGrid::Spr3, kept.pusrSK03.strBunken[0], kept.pusrSK03.strBunken[1]);
    refs(BondGrid::Spr6, copies_.sk06.strBunken[0], copies_.sk06.strBunken[1]);
    refs(BondGrid::Spr7, copies_.sk07.strBunken[0], copies_.sk07.strBunken[1]);
    refs(BondGrid::Spr8, copies_.sk08.strBunken[0], copies_.sk08.strBunken[1]);

    // Column widths (characters) that hold the titles, kind names and
    // values of each grid; the header column of spr7 and spr8 holds the
    // row titles.
    const struct {
        BondGrid grid;
        std::array<double, 7> widths; // column 0 to 6
    } widths[] = {
        {BondGrid::Spr0, {0, 9, 15, 9, 9, 9, 9}},   {BondGrid::Spr10, {0, 6, 23, 9, 9, 9, 9}},
        {BondGrid::Spr11, {0, 23, 9, 9, 9, 11, 0}},  {BondGrid::Spr2, {0, 16, 9, 9, 9, 0, 0}},
        {BondGrid::SprdQSA, {0, 23, 8, 8, 8, 8, 8}}, {BondGrid::Spr3, {0, 23, 8, 8, 8, 8, 8}},
        {BondGrid::Spr6, {0, 6, 17, 18, 22, 0, 0}}, {BondGrid::Spr7, {40, 14, 0, 0, 0, 0, 0}},
        {BondGrid::Spr8, {40, 14, 0, 0, 0, 0, 0}},
    };
    // A width of 0 means the column is left alone: the hidden column 0, or a filler past the
    // grid's last column. The loop stops at columnCount, at most 6, so it stays within the seven
    // entries.
    for (const auto& w : widths) {
        grid::SheetModel& s = gridOf(w.grid).sheet;
        for (int col = 0; col <= s.columnCount(); ++col)
            if (w.widths[size_t(col)] > 0)
                s.setColumnWidth(col, w.widths[size_t(col)]);
    }
    for (auto& g : grids_)
        g->sheet.setRedraw(true);
    filling_ = false;
}

// Places everything from the measured size of the grids, so it has to run after the text and
// widths are set. Page 1 is done last because its second table hangs below the first.
void cdlgS30::layoutPages()
{
    // Each grid shows all its cells; its unit label sits above its right
    // edge and its references below it.
    auto place = [this](BondGrid id, int top) {
        Grid& g = gridOf(id);
        // Row heights first, then the move, then the fit: the fitted height depends on the rows,
        // and the geometry read next must be the final one, since the labels are placed from it.
        fitRowsToLines(*g.view);
        g.view->move(g.view->x(), top);
        fitGridToCells(*g.view);
        const QRect r = g.view->geometry();
        const int line = ui::twipsToPixels(255);
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. With a right edge
        // at 459 and a label 80 wide, the label starts at 380 and ends at 459, flush with the
        // grid.
        g.unit->setGeometry(r.right() - ui::twipsToPixels(1200) + 1, top - line - 2, ui::twipsToPixels(1200), line);
        g.refs[0]->move(r.left(), r.bottom() + 6);
        g.refs[1]->move(r.left(), r.bottom() + 6 + line);
        // Returns the first free y below both reference lines. With the grid's bottom at 100 and a
        // line of 17, the references start at 106 and 123 and the result is 140.
        return r.bottom() + 6 + 2 * line;
    };
    const int top = ui::twipsToPixels(360);
    for (const GridPlace& gp : GridPlaces)
        if (gp.grid != BondGrid::Spr11)
            place(gp.grid, top);
    // Page 1: the anchorage-body table under the references of the upper one.
    const int below = place(BondGrid::Spr10, top);
    // The anchorage body's title wraps onto a second line.
    gridOf(BondGrid::Spr11).sheet.setRowHeight(3, 31);
    lbl03_->move(lbl03_->x(), below + 8);
    // One label height is for lbl03_ itself; the second leaves room for the unit label, which
    // place() sets above the top edge of the grid.
    place(BondGrid::Spr11, below + 8 + 2 * lbl03_->height());
}

void cdlgS30::showPage(int index)
{
    // A combo box reports index -1 when nothing is selected; such an index leaves the current page
    // showing.
    if (index < 0 || index >= 8)
        return;
    for (int p = 0; p < 8; ++p)
        pages_[size_t(p)]->setVisible(p == index);
    switch (index) {
    case 0:
        gridOf(BondGrid::Spr0).sheet.setActiveCell(3, 2);
        break;
    case 1:
        gridOf(BondGrid::Spr10).sheet.setActiveCell(3, 2);
        gridOf(BondGrid::Spr11).sheet.setActiveCell(2, 3);
        break;
    default:
        // Puts the cursor on the first value cell of the page's grid: column 1, row 1 for the
        // one-column grids spr7 and spr8, and column 2, row 2 for the others, whose first row and
        // column are titles.
        for (const GridPlace& gp : GridPlaces)
            if (criteria::BondGridPage(gp.grid) == index)
                gridOf(gp.grid).sheet.setActiveCell(gp.cols == 1 ? 1 : 2, gp.cols == 1 ? 1 : 2);
        break;
    }
}

// Carries an edit from the sheet into copies_ and nowhere else, so cancelling the dialog drops it.
// Cells without a number behind them give a null member and are skipped.
void cdlgS30::onChanged(BondGrid g, int col, int row)
{
    if (filling_ || mode_ == 1)
        return;
    gridOf(g).sheet.setActiveCell(col, row);
    if (float* member = criteria::BondCellMember(copies_, unit_, g, col, row))
        *member = basAnchor::ValSng(gridOf(g).sheet.text(col, row));
}

// Pick mode only: turns the clicked value into the box's content. Clicks on headings arrive with
// column or row below 1 and are ignored, and so are label cells, whose text is no number.
void cdlgS30::onClicked(BondGrid g, int col, int row)
{
    if (mode_ != 1 || col < 1 || row < 1)
        return;
    grid::SheetModel& s = gridOf(g).sheet;
    s.setActiveCell(col, row);
    if (s.cell(col, row).type == grid::CellType::Static)
        return;
    const QString pattern = unit_ == 0 ? QStringLiteral("0.0") : QStringLiteral("0.00");
    // Rounded with the pattern used for display, so the number kept equals the number shown. In
    // unit 0 a cell of 1.26 gives 1.3 both in tauB_ and in the box.
    tauB_ = vb::RoundByFormat(basAnchor::ValSng(s.text(col, row)), pattern);
    imTxtValue->setText(basAnchor::FormatAlign(tauB_, pattern, 1, 2));
}

// Checks the typed text against the stress rule, with tauB_ as the previous value. The value and
// text that come back are taken over even on a refusal, so tauB_ and the box change together; the
// result tells the caller whether it may go on.
bool cdlgS30::leaveBox()
{
    const criteria::EntryLeave r =
        criteria::LeaveEntry(criteria::StressEntryRule(Item, unit_, 1), imTxtValue->text(), tauB_);
    tauB_ = r.value;
    imTxtValue->setText(r.text);
    if (!r.accepted)
        imTxtValue->setFocus();
    return r.accepted;
}

void cdlgS30::onOK()
{
    if (mode_ == 1) {
        // Checked here as well as on leaving the box, so OK does not depend on the focus having
        // moved first.
        if (!leaveBox())
            return;
        // Read back from the text leaveBox has just written, so the caller receives the number as
        // the box shows it.
        tauB_ = basAnchor::ValSng(imTxtValue->text());
        picked_ = true;
        accept();
        return;
    }
    if (criteria::SaveBondTables(copies_, state().criteria))
        accept();
}

// The dialog lives on this stack frame, so the result is copied out before it goes. After a
// cancel, or an OK in edit mode, picked_ is still false and the caller's tauB keeps its old value.
bool cdlgS30::ShowForm(QWidget* owner, int16_t assNo, float currentTauB, float* tauB)
{
    cdlgS30 dlg(owner, assNo, currentTauB);
    ui::showModal(dlg, formRegistry());
    if (dlg.picked_ && tauB)
        *tauB = dlg.tauB_;
    return dlg.picked_;
}

} // namespace lumo

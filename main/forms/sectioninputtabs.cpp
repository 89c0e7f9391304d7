/*
 * Lets the user edit the lines of a section as rows of X and Y, and the soil class of each
 * stratum, writing every accepted change straight into the caller's section data. The current tab
 * and the strata list together select the line kind, and from it the grid that the buttons, the
 * popup menu and the refills act on. An edit runs from a grid event or a button into a section
 * function that changes the data, then back through a refill of the grid and a redraw by the
 * window's hooks. Grid rows count from 1 while the stored points count from 0, so the code
 * subtracts one wherever it crosses over. The constructor must build the grids before the tabs
 * that hold them, and the tabs before the first refill.
 */
#include "main/forms/sectioninputtabs.h"

#include "main/section/sectionflow.h"
#include "main/section/zahyounames.h"

#include "common/vb/vbformat.h"
#include "main/forms/dlgtisoucolor.h"
#include "main/forms/enko_type.h"
#include "main/forms/frmzahyoucopy.h"
#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"
#include "platform/grid/sheettabtext.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tervan {

using namespace section;

namespace {

// Sizes both the strata list and the soil grid, so entry i of the list and row i + 1 of the grid
// mean the same stratum.
constexpr int StrataRows = 20;
constexpr int32_t Red = 255;

QString shapeName(int code)
{
    return GetKeijyouName(int16_t(code));
}

QString soilName(int code)
{
    return GetDoshituName(int16_t(code));
}

// Unicode holds the circled numbers 1 to 20 in one run from U+2460, so index 0 gives ① and index
// 19 gives ⑳. The run ends there, which fits the 20 strata; a larger index would yield a different
// kind of sign.
QString circled(int index)
{
    return QString(QChar(0x2460 + index));
}

// The grid of a tab: ground 0, strata lines 3, slip surface 1, anchorage 2.
int gridOfTab(int tab)
{
    // Indexed by tab, not by grid. The soil tab has no coordinate grid and falls back to the
    // ground grid, as does an index outside 0 to 4, for example the -1 of a tab control without a
    // current page.
    constexpr int grids[] = {0, 3, 1, 2, 0};
    return grids[tab >= 0 && tab <= 4 ? tab : 0];
}

// The parent owns the button, so callers keep the pointer only to lay it out and connect it.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The data, end points, colours and hooks are held by reference and are used already by the two
// refills at the end of the constructor, so they must be ready when the widget is created.
SectionInputTabs::SectionInputTabs(SectionData& data, RangeEnds& workEnds, Colors& colors,
                                   SectionWindowHooks& hooks, QWidget* parent)
    : QWidget(parent), data_(data), workEnds_(workEnds), colors_(colors), hooks_(hooks)
{
    setObjectName(QStringLiteral("SectionInputTabs"));
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu"));
    const std::pair<const char*, const char*> items[] = {
        {"mnuCopy", "コピー"}, {"mnuPaste", "貼り付け"}, {nullptr, nullptr}, {"mnuInsert", "挿入"}, {"mnuDelete", "削除"}};
    // Matched to the items above by position, with the separator left out: next advances only for
    // real entries, so mnuInsert, fourth in the list, takes handler 2. A new item needs its
    // handler at the same place in this array.
    const std::array<void (SectionInputTabs::*)(), 4> handlers = {&SectionInputTabs::PopupCopy, &SectionInputTabs::PopupPaste,
                                                               &SectionInputTabs::PopupInsert, &SectionInputTabs::PopupDelete};
    size_t next = 0;
    for (const auto& [name, caption] : items) {
        if (!name) {
            popup_->addSeparator();
            continue;
        }
        QAction* action = popup_->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        const auto handler = handlers[next++];
        connect(action, &QAction::triggered, this, [this, handler] { ui::guard(this, [&] { (this->*handler)(); }); });
    }

    for (int g = 0; g < 4; ++g)
        setupCoordinateGrid(g);
    setupTisouGrid();

    SSTab1_ = new ui::Tabs(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    // The order of these calls fixes the tab numbers and must agree with the Tab enum and with
    // gridOfTab. The arguments are grid numbers, which is why they run 0, 3, 1, 2.
    SSTab1_->addTab(buildCoordinateTab(0), QStringLiteral("地表面"));
    SSTab1_->addTab(buildCoordinateTab(3), QStringLiteral("地層線"));
    SSTab1_->addTab(buildCoordinateTab(1), QStringLiteral("すべり面"));
    SSTab1_->addTab(buildCoordinateTab(2), QStringLiteral("定着地盤"));
    SSTab1_->addTab(buildSoilTab(), QStringLiteral("地質"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(SSTab1_);

    // Connected only after the tabs are built. Filling an empty combo box already changes its
    // current index, and a handler run at that moment would find SSTab1_ or the grids incomplete.
    connect(SSTab1_, &ui::Tabs::tabClicked, this, [this](int) {
        ui::guard(this, [this] {
            ShowZahyouGrid();
            hooks_.ALL_Redraw();
        });
    });
    connect(CmbTisouNo_, &QComboBox::currentIndexChanged, this, [this](int) {
        ui::guard(this, [this] {
            // The refill and the move below go by the current tab, so with another tab in front
            // they would act on a line that has nothing to do with the strata list.
            if (currentTab() != TabStrata)
                return;
            ShowZahyouGrid();
            hooks_.ALL_Redraw();
            // Comes after the refill so that the entry position belongs to the newly chosen
            // stratum: with 5 points the active cell goes to row 6.
            GotoNextRow();
        });
    });

    ShowTisouGrid();
    ShowZahyouGrid();
}

SectionInputTabs::~SectionInputTabs() = default;

// --- building ---------------------------------------------------------------

// The points of the ground line, the slip line, the anchorage line and the
// strata lines: distance and elevation in metres, to the millimetre.
TV_GRID_LIMITS(sectionGround, "SectionInputTabs", "vaSpread3_0",
               {grid::ColumnLimit::number(1, 2, -9999.999, 9999.999, 3)})
TV_GRID_LIMITS(sectionSlip, "SectionInputTabs", "vaSpread3_1",
               {grid::ColumnLimit::number(1, 2, -9999.999, 9999.999, 3)})
TV_GRID_LIMITS(sectionAnchorage, "SectionInputTabs", "vaSpread3_2",
               {grid::ColumnLimit::number(1, 2, -9999.999, 9999.999, 3)})
TV_GRID_LIMITS(sectionStrata, "SectionInputTabs", "vaSpread3_3",
               {grid::ColumnLimit::number(1, 2, -9999.999, 9999.999, 3)})

void SectionInputTabs::setupCoordinateGrid(int g)
{
    // The slip surface and the anchorage ground carry a shape code per point and get a third
    // column for it; the ground and strata lines have only X and Y.
    const bool shapes = g == 1 || g == 2;
    sheets_[size_t(g)] = std::make_unique<grid::SheetModel>(shapes ? 3 : 2, PointCount);
    grid::SheetModel& sheet = *sheets_[size_t(g)];
    sheet.setText(1, 0, QStringLiteral("距離 X(m)"));
    sheet.setText(2, 0, QStringLiteral("標高 Y(m)"));
    for (int c = 1; c <= 2; ++c) {
        sheet.setCellType(c, grid::SheetModel::All, grid::CellType::Number);
        sheet.setDecimals(c, grid::SheetModel::All, 3);
        // The section's coordinates lie within ±9999.999 m, as everywhere in
        // the section (the import, the end points, the slip circle); 99999999
        // and more mark a line without points.
        sheet.setNumberRange(c, grid::SheetModel::All, -CoordinateLimit, CoordinateLimit);
        sheet.setColumnWidth(c, 11);
    }
    if (shapes) {
        sheet.setText(3, 0, QStringLiteral("形状"));
        sheet.setCellType(3, grid::SheetModel::All, grid::CellType::Static);
        sheet.setAlignment(3, grid::SheetModel::All, Qt::AlignCenter);
        sheet.setColumnWidth(3, 6);
    }
    sheet.setColumnWidth(0, 4);

    auto* view = new ui::SheetView(this);
    view->setObjectName(QStringLiteral("vaSpread3_%1").arg(g));
    view->setSheet(&sheet);
    ui::CommonControl::SetSpreadStyle(*view);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Routes the grid's key presses through eventFilter, which handles Delete, paste and the Down
    // key in the last row.
    view->installEventFilter(this);
    grids_[size_t(g)] = view;

    connect(view, &ui::SheetView::changed, this, [this, g](int col, int row) { onCellChanged(g, col, row); });
    // The signal gives the new column before the new row, while onLeaveCell takes the row first;
    // the two are swapped here on purpose.
    connect(view, &ui::SheetView::leaveCell, this,
            [this, g](int, int, int newCol, int newRow, bool* cancel) { onLeaveCell(g, newRow, newCol, cancel); });
    connect(view, &ui::SheetView::clicked, this, [this, g](int col, int row) { onGridClicked(g, col, row); });
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& pos) { popup_->exec(view->viewport()->mapToGlobal(pos)); });
}

void SectionInputTabs::setupTisouGrid()
{
    tisouSheet_ = std::make_unique<grid::SheetModel>(3, StrataRows);
    grid::SheetModel& sheet = *tisouSheet_;
    sheet.setText(1, 0, QStringLiteral("地層"));
    sheet.setText(2, 0, QStringLiteral("地質"));
    sheet.setText(3, 0, QStringLiteral("配色"));
    // Nothing is typed into this grid. The soil class comes from the drop-down list and the colour
    // follows from the class.
    sheet.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    sheet.setLocked(1, grid::SheetModel::All, true);
    sheet.setAlignment(1, grid::SheetModel::All, Qt::AlignCenter);
    for (int row = 1; row <= StrataRows; ++row)
        sheet.setText(1, row, circled(row - 1) + QStringLiteral(" 層"));
    sheet.setColumnWidth(1, 8);
    sheet.setColumnWidth(2, 12);
    sheet.setColumnWidth(3, 8);
    sheet.setColumnHidden(0, true);
    sheet.setBlockSelectAllowed(false);
    sheet.setActiveCell(2, 1);

    SpdTisou_ = new ui::SheetView(this);
    SpdTisou_->setObjectName(QStringLiteral("SpdTisou"));
    SpdTisou_->setSheet(&sheet);
    ui::CommonControl::SetSpreadStyle(*SpdTisou_);
    SpdTisou_->setAutoClipboard(false);
    SpdTisou_->installEventFilter(this);

    // The soil class is chosen from a drop-down list over the cell.
    soilList_ = new QComboBox(SpdTisou_->viewport());
    soilList_->setObjectName(QStringLiteral("CboDoshitu"));
    // Entries are added in code order from 0, so the index of a list entry is the soil code
    // itself, and the handler below passes it on as such.
    for (int code = 0; code <= SoilCodeUpper; ++code)
        soilList_->addItem(soilName(code));
    soilList_->setMaxVisibleItems(11);
    soilList_->hide();
    // The activated signal reports a choice of the user only, so openSoilList can preset the
    // current entry without storing anything. The stratum is the row remembered when the list was
    // opened.
    connect(soilList_, &QComboBox::activated, this, [this](int index) {
        soilList_->hide();
        ui::guard(this, [&] { SetTisouDoshitu(soilListRow_, index); });
    });

    connect(SpdTisou_, &ui::SheetView::leaveCell, this, [this](int, int, int newCol, int newRow, bool* cancel) {
        // Every move of the user lands in the soil-class column.
        if (newCol != 2) {
            *cancel = true;
            // The user's own move is cancelled and replaced by one that keeps the target row and
            // changes only the column; a click on the colour of row 7 ends at column 2 of row 7.
            tisouSheet_->setActiveCell(2, newRow);
        }
    });
    connect(SpdTisou_, &ui::SheetView::clicked, this, [this](int col, int row) {
        ui::guard(this, [&] {
            if (col == 2 && row >= 1 && row <= StrataRows)
                openSoilList(row);
        });
    });
}

QWidget* SectionInputTabs::buildCoordinateTab(int g)
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    // The inverse of gridOfTab: grid 3 sits on tab 1, grid 1 on tab 2 and grid 2 on tab 3. The row
    // buttons below are named after the tab, whereas the grids are named after the grid number.
    const int tab = g == 0 ? TabGround : g == 3 ? TabStrata : g == 1 ? TabSlip : TabAnchorage;
    if (g == 3) {
        // Created only while the strata page is built, yet strataIndex reads it for every tab, so
        // this page has to exist before any refill.
        CmbTisouNo_ = new QComboBox(page);
        CmbTisouNo_->setObjectName(QStringLiteral("CmbTisouNo"));
        for (int i = 0; i < StrataRows; ++i)
            CmbTisouNo_->addItem(QStringLiteral("地層線 ") + circled(i));
        CmbTisouNo_->setMaxVisibleItems(10);
        auto* top = new QHBoxLayout;
        top->addWidget(CmbTisouNo_);
        auto* notes = new QLabel(QStringLiteral("地層の境界線を入力します。\n地層を囲んではいけません。"), page);
        notes->setStyleSheet(QStringLiteral("color: red;"));
        top->addWidget(notes, 1);
        box->addLayout(top);
    }
    box->addWidget(grids_[size_t(g)], 1);

    auto* rowButtons = new QHBoxLayout;
    QPushButton* insert = button(QStringLiteral("挿入"), QStringLiteral("CmdInsert_%1").arg(tab), page);
    QPushButton* remove = button(QStringLiteral("削除"), QStringLiteral("CmdDelete_%1").arg(tab), page);
    QPushButton* last = button(QStringLiteral("最後尾削除"), QStringLiteral("CmdDeleteLast_%1").arg(tab), page);
    QPushButton* copy = button(QStringLiteral("コピー"), QStringLiteral("CmdZahyouCopy_%1").arg(tab), page);
    copy->setToolTip(QStringLiteral("各線のデータをコピー"));
    for (QPushButton* b : {insert, remove, last, copy})
        rowButtons->addWidget(b);
    rowButtons->addStretch();
    box->addLayout(rowButtons);
    // The handlers take no tab or grid. Each page has its own buttons, but they all work on the
    // line of the tab that is current when they are clicked.
    connect(insert, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdInsert_Click(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdDelete_Click(); }); });
    connect(last, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdDeleteLast_Click(); }); });
    connect(copy, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdZahyouCopy_Click(); }); });

    auto* extra = new QHBoxLayout;
    if (tab == TabGround) {
        QPushButton* output = button(QStringLiteral("座標出力"), QStringLiteral("CmdZahyou"), page);
        QPushButton* word = button(QString(), QStringLiteral("CmdZahyouWord"), page);
        word->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        word->setToolTip(QStringLiteral("地形の報告書印刷"));
        extra->addWidget(output);
        extra->addWidget(word);
        connect(output, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { hooks_.CmdZahyou_Click(); }); });
        connect(word, &QPushButton::clicked, this,
                [this] { ui::guard(this, [this] { hooks_.CmdZahyouWord_Click(); }); });
    } else if (tab == TabSlip) {
        QPushButton* circle = button(QStringLiteral("単円弧の設定"), QStringLiteral("CmdTanenko"), page);
        extra->addWidget(circle);
        connect(circle, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { hooks_.CmdTanenko_Click(); }); });
    } else if (tab == TabAnchorage) {
        QPushButton* fromSlip = button(QStringLiteral("すべり面座標を代入"), QStringLiteral("CmdSuberiCopy"), page);
        extra->addWidget(fromSlip);
        connect(fromSlip, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdSuberiCopy_Click(); }); });
    }
    extra->addStretch();
    box->addLayout(extra);
    return page;
}

QWidget* SectionInputTabs::buildSoilTab()
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    box->addWidget(SpdTisou_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* colors = button(QStringLiteral("配色変更"), QStringLiteral("CmdChangeColor"), page);
    buttons->addWidget(colors);
    buttons->addStretch();
    box->addLayout(buttons);
    connect(colors, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdChangeColor_Click(); }); });
    return page;
}

// --- state ------------------------------------------------------------------

int SectionInputTabs::currentTab() const
{
    return SSTab1_->currentIndex();
}

void SectionInputTabs::setCurrentTab(int tab)
{
    SSTab1_->setCurrentIndex(tab);
}

int SectionInputTabs::strataIndex() const
{
    // A combo box without a selection reports -1, which is taken as the first stratum.
    return std::max(CmbTisouNo_->currentIndex(), 0);
}

int SectionInputTabs::GetCurrentLineKind() const
{
    return section::currentLineKind(currentTab(), strataIndex());
}

int SectionInputTabs::currentGridIndex() const
{
    return gridOfTab(currentTab());
}

grid::SheetModel& SectionInputTabs::currentSheet()
{
    return *sheets_[size_t(currentGridIndex())];
}

RangeEndsRef SectionInputTabs::ends()
{
    // Puts the working end points together with the range indices stored in the section data.
    // Inserting, deleting and erasing points receive both, so an edit that renumbers points has
    // the ranges at hand.
    return {workEnds_, data_.Ranges.NoriIdx};
}

// --- filling ----------------------------------------------------------------

void SectionInputTabs::ShowZahyouGrid()
{
    const int kind = GetCurrentLineKind();
    const int g = currentGridIndex();
    grid::SheetModel& sheet = *sheets_[size_t(g)];
    // Null for a line without shapes. The third column exists only in the grids whose lines have
    // codes, so the same test decides below whether it may be written.
    const std::array<int16_t, PointCount>* codes = shapeCodes(data_.Lines, kind);
    // Keeps the loop inside the sheet and the point array whatever count is stored; a negative
    // count shows an empty grid.
    const int count = std::clamp(lineCount(data_.Lines, kind), 0, PointCount);
    sheet.setRedraw(false);
    // Runs over all rows, not just the points, because the strata lines share one grid: going from
    // a line of 8 points to one of 5 has to blank rows 6 to 8.
    for (int row = 1; row <= PointCount; ++row) {
        const bool point = row <= count;
        const typZAHYOU p = point ? data_.Lines.Zahyou(row - 1, kind) : typZAHYOU{};
        sheet.setText(1, row, point ? vb::Format(p.X, QStringLiteral("0.000")) : QString());
        sheet.setText(2, row, point ? vb::Format(p.Y, QStringLiteral("0.000")) : QString());
        if (codes)
            sheet.setText(3, row, point ? shapeName((*codes)[size_t(row - 1)]) : QString());
    }
    sheet.setRedraw(true);
}

void SectionInputTabs::ShowTisouGrid()
{
    grid::SheetModel& sheet = *tisouSheet_;
    sheet.setRedraw(false);
    for (int row = 1; row <= StrataRows; ++row) {
        const int code = data_.Lines.TisouDoshitu[size_t(row - 1)];
        sheet.setText(2, row, soilName(code));
        // Entry 0 of the colours serves every code outside 1 to SoilCodeUpper, so an unset or
        // unknown class still gets a colour and the index stays in range.
        const int entry = code >= 1 && code <= SoilCodeUpper ? code : 0;
        sheet.setBackColor(3, row, uint32_t(colors_[size_t(entry)]));
    }
    sheet.setRedraw(true);
}

void SectionInputTabs::ClearTisouDoshitu()
{
    section::ClearTisouDoshitu(data_.Lines);
    ShowTisouGrid();
}

void SectionInputTabs::EraseSectionData()
{
    // The qualified name is needed, since the member function of the same name would hide it.
    section::EraseSectionData(data_.Lines, ends());
    setCurrentTab(TabGround);
    // ShowZahyouGrid fills only the grid of the current line, so the sheets are emptied here one
    // by one, shape column included.
    for (auto& sheet : sheets_) {
        sheet->setRedraw(false);
        for (int row = 1; row <= PointCount; ++row)
            for (int col = 1; col <= sheet->columnCount(); ++col)
                sheet->setText(col, row, QString());
        sheet->setRedraw(true);
    }
}

void SectionInputTabs::ClearAllData()
{
    // Results and settings are cleared before the lines, and the picture is redrawn once at the
    // end, when no part of the old section is left. EraseSectionData does not redraw by itself.
    hooks_.ClearKekkaList();
    hooks_.InitListRows();
    hooks_.InitAutoCalcData();
    hooks_.ResetRealArray();
    EraseSectionData();
    ClearTisouDoshitu();
    hooks_.ALL_Redraw();
}

void SectionInputTabs::CmdAllDelete_Click()
{
    // The second button, No, is the default, so pressing Enter by reflex deletes nothing.
    if (msg::MsgBox(QStringLiteral("[地表面]から[地質]までのすべてのデータを削除してもよろしいですか？"),
                    msg::vbYesNo | msg::vbDefaultButton2 | msg::vbExclamation)
        != msg::vbYes)
        return;
    ClearAllData();
}

void SectionInputTabs::setActive(int g, int col, int row, bool focus)
{
    if (focus)
        grids_[size_t(g)]->setFocus();
    // Callers may pass a row just outside the sheet: GotoNextRow asks for the row after the last
    // point, which on a completely filled sheet is clamped to the last row.
    sheets_[size_t(g)]->setActiveCell(col, std::clamp(row, 1, PointCount));
}

int SectionInputTabs::activeRow(int g) const
{
    return sheets_[size_t(g)]->activeRow();
}

void SectionInputTabs::GotoNextRow()
{
    setActive(currentGridIndex(), 1, lineCount(data_.Lines, GetCurrentLineKind()) + 1, false);
}

void SectionInputTabs::MarkGridPoint(int g, int col, int row)
{
    // Row 0 is the heading, and the empty row after the last point holds nothing to mark. With 5
    // points, rows 1 to 5 can be marked and row 6 is ignored.
    if (row == 0 || row > lineCount(data_.Lines, GetCurrentLineKind()) || (col != 1 && col != 2))
        return;
    const grid::SheetModel& sheet = *sheets_[size_t(g)];
    // The values come from the sheet, not from the line, so a row with an empty or unreadable cell
    // is left unmarked.
    const std::optional<double> x = sheet.number(1, row);
    const std::optional<double> y = sheet.number(2, row);
    if (x && y)
        hooks_.MarkPoint(*x, *y);
}

// --- the grid's events ------------------------------------------------------

void SectionInputTabs::onCellChanged(int g, int col, int row)
{
    Q_UNUSED(col);
    // For grids 0 to 2 the grid number is the line kind. The strata lines share grid 3 and are
    // told apart by the list, so the third entry, index 2, gives KindFirstStratum + 2.
    const int kind = g == 3 ? KindFirstStratum + strataIndex() : g;
    grid::SheetModel& sheet = *sheets_[size_t(g)];
    const std::optional<double> x = sheet.number(1, row);
    const std::optional<double> y = sheet.number(2, row);
    // A point is stored only once both cells hold numbers: typing X into an empty row leaves the
    // line as it was, and entering Y then stores the pair. A refusal is reported as a full line
    // and ends the handling, so no shape is set and nothing is drawn.
    if (x && y && !SetRowPoint(data_.Lines, kind, row, *x, *y)) {
        msg::MsgBox(LineFullMessage(), msg::vbExclamation);
        return;
    }
    // A ground point entered left of the point before it is named at once;
    // the flow refuses to go on until the line runs from left to right again.
    if (x && y && kind == KindGround && row >= 2 && row <= lineCount(data_.Lines, KindGround)
        && data_.Lines.Zahyou(row - 1, KindGround).X < data_.Lines.Zahyou(row - 2, KindGround).X)
        msg::MsgBox(BackwardGroundPointMessage(row), msg::vbInformation);
    // A row without a shape name gets code 0 in the sheet and in the data together. A row that
    // already has a name keeps its shape when its coordinates are edited.
    if (std::array<int16_t, PointCount>* codes = shapeCodes(data_.Lines, kind);
        codes && row >= 1 && row <= PointCount && sheet.text(3, row).isEmpty()) {
        sheet.setText(3, row, shapeName(0));
        (*codes)[size_t(row - 1)] = 0;
    }
    // Only the edited line is drawn here, in red; the whole picture follows when the cell is left.
    hooks_.DrawZahyouLine(kind, Red);
}

void SectionInputTabs::onLeaveCell(int g, int newRow, int newCol, bool* cancel)
{
    ui::guard(this, [&] {
        // The redraw runs even when the move is refused below. With 5 points the user may go to
        // row 6 but not to row 7. The mark comes last so that it goes onto the fresh picture.
        hooks_.ALL_Redraw();
        // Points are entered without gaps: at most one row past the last point.
        if (newRow > lineCount(data_.Lines, GetCurrentLineKind()) + 1) {
            *cancel = true;
            return;
        }
        MarkGridPoint(g, newCol, newRow);
    });
}

void SectionInputTabs::onGridClicked(int g, int col, int row)
{
    // Right for the slip surface and the anchorage ground, the only grids for which it is used.
    // For grid 3 it would not name the chosen stratum.
    const int kind = g;
    if ((g == 1 || g == 2) && col == 3 && row >= 1 && row <= lineCount(data_.Lines, kind)) {
        int16_t& code = (*shapeCodes(data_.Lines, kind))[size_t(row - 1)];
        // The dialog works on a copy, and the stored code changes only when it returns -1, so
        // leaving the dialog any other way keeps the old shape.
        int16_t chosen = code;
        if (Enko_type::ShowForm(chosen, this) == -1) {
            code = chosen;
            sheets_[size_t(g)]->setText(3, row, shapeName(code));
            // The full redraw has to come first; the curve with the new shape is then drawn over
            // it in red.
            hooks_.ALL_Redraw();
            if (kind == KindSlip)
                hooks_.DrawSuberimenCurve(Red);
            else
                hooks_.DrawTeityakuCurve(Red);
        }
    }
    MarkGridPoint(g, col, row);
}

bool SectionInputTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt marks keys of the numeric pad with an extra modifier. Without removing it, Delete or Down
    // from the pad would fail the comparisons with NoModifier below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (watched == SpdTisou_) {
        // F4, Space and Alt+Down open the list from the keyboard. The active cell must be in the
        // soil-class column; otherwise the key goes on as usual.
        const bool opens = key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space
            || (key->key() == Qt::Key_Down && mods == Qt::AltModifier);
        if (opens && tisouSheet_->activeColumn() == 2) {
            ui::guard(this, [&] { openSoilList(tisouSheet_->activeRow()); });
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    for (int g = 0; g < 4; ++g) {
        if (watched != grids_[size_t(g)])
            continue;
        if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
            ui::guard(this, [this] { DeleteSelectedRows(); });
            return true;
        }
        // Taken from the view so that a keyboard paste passes the same row check and storing step
        // as the popup menu's paste.
        if (key->matches(QKeySequence::Paste)) {
            ui::guard(this, [&] { pasteIntoGrid(g); });
            return true;
        }
        // In the last row Down has nowhere to go, so the user is told that the line is full. If
        // the line is not full, the key is handled normally.
        if (key->key() == Qt::Key_Down && mods == Qt::NoModifier && sheets_[size_t(g)]->activeRow() == PointCount
            && lineIsFull(data_.Lines, GetCurrentLineKind())) {
            ui::guard(this, [] { msg::MsgBox(LineFullMessage(), msg::vbExclamation); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- row operations ---------------------------------------------------------

void SectionInputTabs::CmdInsert_Click()
{
    // The button asks before inserting and gives the grid the focus afterwards; the popup item
    // does neither. The second argument controls both.
    insertAt(currentSheet().activeRow(), true);
}

void SectionInputTabs::PopupInsert()
{
    insertAt(currentSheet().activeRow(), false);
}

void SectionInputTabs::insertAt(int row, bool ask)
{
    const int kind = GetCurrentLineKind();
    const int count = lineCount(data_.Lines, kind);
    // Insertion needs an existing point at the row. With 5 points rows 1 to 5 qualify, while row 6
    // is filled simply by typing into it.
    if (count <= 0 || row < 1 || row > count)
        return;
    if (lineIsFull(data_.Lines, kind)) {
        msg::MsgBox(LineFullMessage(), msg::vbExclamation);
        return;
    }
    if (ask && msg::MsgBox(QString::number(row) + QStringLiteral("行目に座標を挿入します。"),
                           msg::vbYesNo | msg::vbExclamation) != msg::vbYes)
        return;
    // The data change first, the grid is then refilled from them, and the mark comes last because
    // MarkGridPoint reads the coordinates back from the refilled sheet.
    InsertZahyou(data_.Lines, ends(), kind, row);
    ShowZahyouGrid();
    hooks_.ALL_Redraw();
    const int g = currentGridIndex();
    setActive(g, 1, row, ask);
    MarkGridPoint(g, 1, row);
}

void SectionInputTabs::CmdDelete_Click()
{
    deleteRows(true);
}

void SectionInputTabs::DeleteSelectedRows()
{
    deleteRows(true);
}

void SectionInputTabs::PopupDelete()
{
    deleteRows(false);
}

void SectionInputTabs::deleteRows(bool ask)
{
    const int kind = GetCurrentLineKind();
    const int g = currentGridIndex();
    const grid::SheetModel& sheet = *sheets_[size_t(g)];
    const grid::CellBlock block = sheet.selection().normalized();
    int first = sheet.activeRow();
    int last = first;
    // Only a selection of more than one row counts as a range; otherwise the active row is meant.
    // Normalizing puts the smaller row first, so a drag from row 7 up to row 4 deletes 4 to 7.
    if (block.row2 > block.row1) {
        first = block.row1;
        last = block.row2;
    }
    if (ask) {
        const int count = lineCount(data_.Lines, kind);
        // A range that begins after the last point covers no data, so the question is not asked at
        // all.
        if (count <= 0 || first > count)
            return;
        const QString rows = first == last ? QString::number(first)
                                           : QString::number(first) + QStringLiteral("～") + QString::number(last);
        if (msg::MsgBox(rows + QStringLiteral("行目の座標を削除してもいいですか？"),
                        msg::vbYesNo | msg::vbDefaultButton2 | msg::vbExclamation)
            != msg::vbYes)
            return;
    }
    DeleteRows(data_.Lines, ends(), kind, first, last);
    ShowZahyouGrid();
    hooks_.ALL_Redraw();
    // After deleting rows 4 to 7, the popup item leaves the active cell on row 4, where the
    // following points have moved up. The button and the Delete key go to row 3 and take the
    // focus; if row 1 was deleted they leave the active cell alone.
    if (!ask) {
        setActive(g, 1, first, false);
        MarkGridPoint(g, 1, first);
    } else if (first != 1) {
        setActive(g, 1, first - 1, true);
        MarkGridPoint(g, 1, first - 1);
    }
}

void SectionInputTabs::CmdDeleteLast_Click()
{
    const int kind = GetCurrentLineKind();
    const int g = currentGridIndex();
    const int count = lineCount(data_.Lines, kind);
    if (count > 0) {
        sheets_[size_t(g)]->setText(1, count, QString());
        sheets_[size_t(g)]->setText(2, count, QString());
        DeleteLast(data_.Lines, ends(), kind);
    }
    ShowZahyouGrid();
    hooks_.ALL_Redraw();
    // The count is read again after the deletion, so the active cell lands on the new last point.
    // On a line that has become empty it is not moved.
    const int left = lineCount(data_.Lines, kind);
    if (left > 0) {
        setActive(g, 1, left, true);
        MarkGridPoint(g, 1, left);
    }
}

void SectionInputTabs::CmdSuberiCopy_Click()
{
    if (msg::MsgBox(QStringLiteral("定着地盤をすべり面座標に変更してもいいですか？"),
                    msg::vbYesNo | msg::vbDefaultButton2 | msg::vbExclamation)
        != msg::vbYes)
        return;
    // Replaces the anchorage line as a whole, hence the question before it. The range end points
    // are not passed on, as this edit does not concern them.
    CopySlipToAnchorage(data_.Lines);
    ShowZahyouGrid();
    hooks_.ALL_Redraw();
}

void SectionInputTabs::CmdZahyouCopy_Click()
{
    int16_t source = 0;
    int16_t destination = 0;
    // The current tab and stratum are handed over for the dialog to start from. Both line numbers
    // are used only when it returns -1; any other result copies nothing.
    if (frmZahyouCopy::ShowForm(source, destination, int16_t(currentTab()), int16_t(strataIndex()), this) != -1)
        return;
    CopyLinePoints(data_.Lines, source, destination);
    ShowZahyouGrid();
    hooks_.ALL_Redraw();
}

void SectionInputTabs::CmdChangeColor_Click()
{
    // Lets the dialog save the colours through the window's hook, without knowing where they are
    // kept.
    const auto write = [this](const Colors& colors) { return hooks_.WriteAncColorIni(colors); };
    if (DlgTisouColor::ShowForm(colors_, write, this) != -1)
        return;
    // The soil grid holds its own copy of the colours as cell backgrounds, so it has to be filled
    // again before the strata are recognised and coloured anew.
    ShowTisouGrid();
    hooks_.Tisou_Ninshiki();
}

// --- clipboard --------------------------------------------------------------

void SectionInputTabs::PopupCopy()
{
    const grid::SheetModel& sheet = currentSheet();
    QApplication::clipboard()->setText(sheet.copyText(sheet.selection()));
}

void SectionInputTabs::PopupPaste()
{
    pasteIntoGrid(currentGridIndex());
}

void SectionInputTabs::pasteIntoGrid(int g)
{
    grid::SheetModel& sheet = *sheets_[size_t(g)];
    const QString text = QApplication::clipboard()->text();
    const std::vector<QStringList> rows = grid::fromTabText(text);
    if (rows.empty())
        return;
    const int row = sheet.activeRow();
    // Checked before a single cell is written, so a block that is too long leaves the sheet
    // untouched. With 501 rows, two lines pasted at row 500 end at 501 and fit, while three would
    // reach 502 and are refused.
    if (row + int(rows.size()) - 1 > PointCount) {
        msg::MsgBox(QStringLiteral("%1から%2行は貼り付けられません。\r").arg(sheet.cellLabel(sheet.activeColumn(), row)).arg(rows.size())
                        + LineFullMessage(),
                    msg::vbExclamation);
        return;
    }
    QString refusal;
    const std::optional<grid::CellBlock> block = sheet.pasteText(sheet.activeColumn(), row, text, &refusal);
    if (!block) {
        // An empty refusal means that there is no reason to show, and the paste ends silently.
        if (!refusal.isEmpty())
            msg::MsgBox(refusal, msg::vbExclamation);
        return;
    }
    // Passes each pasted cell through the handler for typed input, which is what stores the
    // points. The whole block is in the sheet by then, so the call for X already sees Y, and the
    // call for Y stores the same pair once more.
    for (int r = block->row1; r <= block->row2; ++r)
        for (int c = block->col1; c <= block->col2; ++c)
            if (sheet.cell(c, r).editable())
                onCellChanged(g, c, r);
}

// --- the strata grid ----------------------------------------------------------

void SectionInputTabs::openSoilList(int row)
{
    // Remembered because the list reports only the chosen entry, not the stratum it was opened
    // for. The row must lie in 1 to 20, since it indexes the soil classes just below.
    soilListRow_ = row;
    soilList_->setGeometry(SpdTisou_->cellRect(2, row));
    const int code = data_.Lines.TisouDoshitu[size_t(row - 1)];
    // A stored code outside the list is shown as entry 0; the data keep their value until the user
    // picks an entry.
    soilList_->setCurrentIndex(code >= 0 && code <= SoilCodeUpper ? code : 0);
    soilList_->show();
    soilList_->setFocus();
    soilList_->showPopup();
}

void SectionInputTabs::SetTisouDoshitu(int row, int code)
{
    // Also covers soilListRow_ in its initial state of 0, before the list has been opened for any
    // row.
    if (row < 1 || row > StrataRows)
        return;
    data_.Lines.TisouDoshitu[size_t(row - 1)] = int16_t(code);
    grid::SheetModel& sheet = *tisouSheet_;
    sheet.setText(2, row, soilName(code));
    // Follows the same rule as ShowTisouGrid, so a single changed row looks the same as after a
    // full refill; a change to one must be made in the other.
    sheet.setBackColor(3, row, uint32_t(colors_[size_t(code >= 1 && code <= SoilCodeUpper ? code : 0)]));
    // Runs after the new class is stored, because the recognition has to work with the changed
    // strata.
    hooks_.Tisou_Ninshiki();
    sheet.setActiveCell(3, row);
}

} // namespace tervan

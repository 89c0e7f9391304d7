/*
 * Builds the material-information dialog from the page table of zaiinfo and moves values between
 * its controls and zai_, the working copy of the price record's ZaiInfo rows. A load copies the
 * rows into zai_, GetZaiRows finds the rows of each slot, and ShowZaiData fills the pages; a save
 * runs the other way, through GetZaiData and SaveZaiData. The controls are created once, in the
 * constructor, while the per-standard columns are laid out again for each file shown. fileShown_
 * decides whether there is anything to read back, and muteData_ and restoringData_ keep code-made
 * changes of the file list from passing as a user's choice.
 */
#include "cost/forms/frmzaiinfo.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"
#include "cost/forms/filelistcombo.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/frmfilename.h"
#include "cost/records/costmarkers.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace qost {

using zaiinfo::Special;

// The controls of one material slot together with the sheets behind them. The views are given the
// addresses of comm, each and pourGrid, so an object must not move once buildSlot has run; slots_
// therefore holds it by pointer.
struct frmZaiInfo::SlotControls {
    // Points at the page table entry the slot was built from. It is no copy, so the table has to
    // outlive the form.
    const zaiinfo::Slot* def = nullptr;
    // Indexes into zai_, found anew by GetZaiRows after a load. A comm or firstEach of 0 or less
    // means that the table has no such row for this material.
    zaiinfo::SlotRows rows;
    grid::SheetModel comm;
    grid::SheetModel each;
    grid::SheetModel pourGrid; // the RSI pouring grid
    // Each view stays null when the slot's definition has no such grid, so it is tested before
    // use. The widgets belong to their Qt parents, not to this struct.
    ui::SheetView* commView = nullptr;
    ui::SheetView* eachView = nullptr;
    ui::SheetView* pourView = nullptr;
    QComboBox* pour = nullptr;
    // Runs parallel to def->choices: list i shows and edits the value that choice i names.
    std::vector<QComboBox*> choices;
};

namespace {

constexpr uint32_t kHeaderColor = ui::rgb(224, 254, 247);
constexpr double kRowHeight = 12;

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

QRect twips(int x, int y, int w, int h)
{
    return QRect(ui::twipsToPixels(x), ui::twipsToPixels(y), ui::twipsToPixels(w), ui::twipsToPixels(h));
}

// Gives the cell its type, decimals and range from the page table's format; the text is set later,
// when a file is shown.
void numberCell(grid::SheetModel& s, int col, int row, const zaiinfo::NumberFormat& f)
{
    s.setCellType(col, row, grid::CellType::Number);
    s.setDecimals(col, row, f.decimals);
    s.setNumberRange(col, row, f.minimum, f.maximum);
    s.setAlignment(col, row, Qt::AlignCenter);
}

// The caller passes the horizontal alignment alone, because vertical centring is added here.
void staticCell(grid::SheetModel& s, int col, int row, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    s.setCellType(col, row, grid::CellType::Static);
    s.setAlignment(col, row, align | Qt::AlignVCenter);
    s.setText(col, row, text);
}

// The height that shows the sheet's heading rows and rows without scrolling,
// with room for a horizontal scroll bar where the columns may not fit.
int sheetHeight(ui::SheetView& view, int rows, bool scrollBar = false)
{
    // Size hints depend on the style and font, which Qt may not have applied to a widget that was
    // not shown yet. The row heights must already be set in the sheet when this function is
    // called.
    view.ensurePolished();
    int h = view.horizontalHeader()->sizeHint().height() + 2 * view.frameWidth() + 2;
    for (int r = 0; r < rows; ++r)
        h += view.rowHeight(r);
    if (scrollBar)
        h += view.horizontalScrollBar()->sizeHint().height();
    return h;
}

// A list's value is the selected index + 1; a value that names no entry
// shows no selection.
void selectByValue(QComboBox& combo, float value)
{
    // In a list of three entries a value of 2 selects index 1, while 0, 2.5 and 4 give -1. The
    // comparison with the rounded value is what turns away fractions, instead of showing a
    // neighbouring entry.
    const double v = std::nearbyint(double(value));
    const int index = v >= 1 && v <= combo.count() && double(value) == v ? int(v) - 1 : -1;
    combo.setCurrentIndex(index);
}

// With no selection the stored value stays: a stored 0 stays 0, and a value
// that names none of the entries is not lost by a save.
void readByValue(const QComboBox& combo, float& value)
{
    // The inverse of selectByValue: index 1 is stored as 2.
    if (combo.currentIndex() >= 0)
        value = float(combo.currentIndex() + 1);
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    return l;
}

} // namespace

// Creates the controls only. No file is loaded until Prepare or ShowForm is called.
frmZaiInfo::frmZaiInfo(QWidget* owner)
    : QDialog(owner)
{
    buildControls();
}

// Defined here because the unique_ptr elements of slots_ need the complete SlotControls type to
// delete it, and the header only declares that type.
frmZaiInfo::~frmZaiInfo() = default;

// --- controls -----------------------------------------------------------------

void frmZaiInfo::buildControls()
{
    // The TV_GRID_LIMITS entries further down use this same name and the grids' object names, so a
    // rename has to be made in both places.
    setObjectName(QStringLiteral("frmZaiInfo"));
    setWindowTitle(u("材料情報設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    // The height comes to 7100 twips; the bottom buttons end at 6660 + 400 = 7060 and just fit.
    setFixedSize(ui::twipsToPixels(10500), ui::twipsToPixels(7500 - 400));

    auto* label1 = new QLabel(u("材料選択"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twips(150, 150, 900, 300));
    cboZairyou_ = new QComboBox(this);
    cboZairyou_->setObjectName(QStringLiteral("cboZairyou"));
    cboZairyou_->setGeometry(twips(1050, 100, 4200, 330));
    auto* label2 = new QLabel(u("ファイル選択"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twips(5600, 150, 1200, 300));
    cboData_ = new QComboBox(this);
    cboData_->setObjectName(QStringLiteral("cboData"));
    cboData_->setGeometry(twips(6800, 100, 3550, 330));

    // List entries and pages_ are filled in one loop, so an index in cboZairyou_ is also the index
    // of its page. cboZairyou_Click relies on that.
    const std::vector<zaiinfo::Page>& pages = zaiinfo::pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        cboZairyou_->addItem(u(pages[i].name));
        pages_.push_back(buildPage(pages[i], int(i)));
    }

    auto* label8 = new QLabel(u("履歴"), this);
    label8->setObjectName(QStringLiteral("Label8"));
    label8->setGeometry(twips(150, 6730, 500, 300));
    lblHistory_ = new QLabel(this);
    lblHistory_->setObjectName(QStringLiteral("lblHistory"));
    lblHistory_->setGeometry(twips(650, 6730, 4800, 300));
    cmdReName_ = new QPushButton(u("名前を付けて保存"), this);
    cmdReName_->setObjectName(QStringLiteral("CmdReName"));
    cmdReName_->setGeometry(twips(5550, 6660, 1900, 400));
    cmdSave_ = new QPushButton(u("上書き保存"), this);
    cmdSave_->setObjectName(QStringLiteral("CmdSave"));
    cmdSave_->setGeometry(twips(7550, 6660, 1350, 400));
    cmdCancel_ = new QPushButton(u("キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel_->setGeometry(twips(9000, 6660, 1350, 400));

    // Connected only after the material list is filled: adding the first entry to an empty
    // QComboBox makes it current and raises currentIndexChanged, which would run the handler
    // during construction.
    connect(cboZairyou_, &QComboBox::currentIndexChanged, this, [this] { ui::guard(this, [this] { cboZairyou_Click(); }); });
    connect(cboData_, &QComboBox::currentIndexChanged, this, [this] { ui::guard(this, [this] { cboData_Click(); }); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdSave_Click(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    connect(cmdReName_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdReName_Click(); }); });
}

// Builds one product page and appends its slots to slots_. The pages share one rectangle, so no
// more than one may be visible at a time.
QWidget* frmZaiInfo::buildPage(const zaiinfo::Page& page, int)
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("Picture1(%1)").arg(page.picture));
    w->setGeometry(twips(150, 500, 10200, 6100));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    // A page with several materials puts each in a titled box, two to a row; a single material
    // goes straight into the page's own layout.
    const bool framed = page.materials.size() > 1;
    QGridLayout* frames = framed ? new QGridLayout : nullptr;
    if (frames)
        layout->addLayout(frames);
    int n = 0;
    for (const zaiinfo::Slot& def : page.materials) {
        // Allocated before buildSlot runs, since that passes addresses inside the object to the
        // views. Moving the unique_ptr into slots_ later leaves the object where it is.
        auto s = std::make_unique<SlotControls>();
        s->def = &def;
        if (framed) {
            auto* box = new QGroupBox(u(def.frame), w);
            box->setObjectName(QStringLiteral("Frame%1(%2)").arg(page.picture).arg(n));
            auto* inner = new QVBoxLayout(box);
            buildSlot(*s, box, inner);
            inner->addStretch();
            // Boxes fill left to right, then down: n = 0, 1, 2, 3 land on (0,0), (0,1), (1,0),
            // (1,1).
            frames->addWidget(box, n / 2, n % 2);
        } else {
            buildSlot(*s, w, layout);
        }
        slots_.push_back(std::move(s));
        ++n;
    }
    for (const QString& note : page.notes)
        layout->addWidget(new QLabel(note, w));
    layout->addStretch();
    // Hidden until cboZairyou_Click picks a page; otherwise the stacked pages would be shown
    // together with the dialog.
    w->hide();
    return w;
}

// What the grids of each material take, as the material pages declare it
// (zaiinfopages.h): the value column 3 of the material-wide grid
// "sprComm(slot)", one row per item, and every standard's column, from 3 to
// the last the file gives, of the per-standard grid "sprEach(slot)"; a row
// that shows a list entry is locked and not listed. The unit-price file's
// reader holds the stored values to the same declaration.
TV_GRID_LIMITS(zaiComm0, "frmZaiInfo", "sprComm(0)", zaiinfo::commLimits(0))
TV_GRID_LIMITS(zaiComm27, "frmZaiInfo", "sprComm(27)", zaiinfo::commLimits(27))
TV_GRID_LIMITS(zaiComm16, "frmZaiInfo", "sprComm(16)", zaiinfo::commLimits(16))
TV_GRID_LIMITS(zaiComm33, "frmZaiInfo", "sprComm(33)", zaiinfo::commLimits(33))
TV_GRID_LIMITS(zaiComm6, "frmZaiInfo", "sprComm(6)", zaiinfo::commLimits(6))
TV_GRID_LIMITS(zaiComm29, "frmZaiInfo", "sprComm(29)", zaiinfo::commLimits(29))
TV_GRID_LIMITS(zaiComm32, "frmZaiInfo", "sprComm(32)", zaiinfo::commLimits(32))
TV_GRID_LIMITS(zaiComm38, "frmZaiInfo", "sprComm(38)", zaiinfo::commLimits(38))
TV_GRID_LIMITS(zaiComm36, "frmZaiInfo", "sprComm(36)", zaiinfo::commLimits(36))
TV_GRID_LIMITS(zaiComm37, "frmZaiInfo", "sprComm(37)", zaiinfo::commLimits(37))

TV_GRID_LIMITS(zaiEach0, "frmZaiInfo", "sprEach(0)", zaiinfo::eachLimits(0))
TV_GRID_LIMITS(zaiEach1, "frmZaiInfo", "sprEach(1)", zaiinfo::eachLimits(1))
TV_GRID_LIMITS(zaiEach33, "frmZaiInfo", "sprEach(33)", zaiinfo::eachLimits(33))
TV_GRID_LIMITS(zaiEach3, "frmZaiInfo", "sprEach(3)", zaiinfo::eachLimits(3))
TV_GRID_LIMITS(zaiEach27, "frmZaiInfo", "sprEach(27)", zaiinfo::eachLimits(27))
TV_GRID_LIMITS(zaiEach6, "frmZaiInfo", "sprEach(6)", zaiinfo::eachLimits(6))
TV_GRID_LIMITS(zaiEach28, "frmZaiInfo", "sprEach(28)", zaiinfo::eachLimits(28))
TV_GRID_LIMITS(zaiEach10, "frmZaiInfo", "sprEach(10)", zaiinfo::eachLimits(10))
TV_GRID_LIMITS(zaiEach11, "frmZaiInfo", "sprEach(11)", zaiinfo::eachLimits(11))
TV_GRID_LIMITS(zaiEach29, "frmZaiInfo", "sprEach(29)", zaiinfo::eachLimits(29))
TV_GRID_LIMITS(zaiEach32, "frmZaiInfo", "sprEach(32)", zaiinfo::eachLimits(32))
TV_GRID_LIMITS(zaiEach38, "frmZaiInfo", "sprEach(38)", zaiinfo::eachLimits(38))
TV_GRID_LIMITS(zaiEach39, "frmZaiInfo", "sprEach(39)", zaiinfo::eachLimits(39))
TV_GRID_LIMITS(zaiEach36, "frmZaiInfo", "sprEach(36)", zaiinfo::eachLimits(36))
TV_GRID_LIMITS(zaiEach37, "frmZaiInfo", "sprEach(37)", zaiinfo::eachLimits(37))
TV_GRID_LIMITS(zaiEach4, "frmZaiInfo", "sprEach(4)", zaiinfo::eachLimits(4))
TV_GRID_LIMITS(zaiEach16, "frmZaiInfo", "sprEach(16)", zaiinfo::eachLimits(16))
TV_GRID_LIMITS(zaiEach22, "frmZaiInfo", "sprEach(22)", zaiinfo::eachLimits(22))

// The NM specific-gravity grid and the RSI pouring grids.
TV_GRID_LIMITS(zaiNMGrav, "frmZaiInfo", "sprNMGrav", zaiinfo::nmGravLimits())
TV_GRID_LIMITS(zaiPourRsiFU, "frmZaiInfo", "SprdPourRSI_FU", zaiinfo::rsiPourLimits())
TV_GRID_LIMITS(zaiPourRsiKS, "frmZaiInfo", "SprdPourRSI_KS", zaiinfo::rsiPourLimits())


void frmZaiInfo::buildSlot(SlotControls& s, QWidget* page, QVBoxLayout* layout)
{
    // Which blocks a slot gets is decided by its definition alone: comm, choices, each, pour and
    // special. The order of the blocks below is their order from top to bottom on the page.
    const zaiinfo::Slot& def = *s.def;
    const int slot = def.slot;
    const bool nm = def.special == Special::NM;

    auto makeView = [&](const QString& name, grid::SheetModel& sheet) {
        auto* v = new ui::SheetView(page);
        v->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(slot));
        v->setSheet(&sheet);
        // The view is captured by value because the handler outlives this function, while the
        // outer lambda may use references since it is called only during the build.
        connect(v, &ui::SheetView::keyDown, this, [this, v](int key, int) {
            ui::guard(this, [&] { ui::CommonControl::SpreadDeleteKey(*v, int16_t(key)); });
        });
        return v;
    };

    // The material-wide grid: item, unit, value.
    if (!def.comm.empty()) {
        // Row 0 is the heading and column 0 is hidden, so entry i of def.comm sits on row i + 1
        // with its value in column 3. ShowZaiData and GetZaiData use the same positions.
        grid::SheetModel& c = s.comm;
        c.setColumnCount(3);
        c.setRowCount(int(def.comm.size()));
        c.setColumnHidden(0, true);
        c.setText(1, 0, u("項目"));
        c.setText(2, 0, u("単位"));
        c.setText(3, 0, u("数量"));
        c.setColumnWidth(1, 44);
        c.setColumnWidth(2, 8);
        c.setColumnWidth(3, 10);
        for (std::size_t i = 0; i < def.comm.size(); ++i) {
            const int r = int(i) + 1;
            c.setRowHeight(r, kRowHeight);
            staticCell(c, 1, r, u(def.comm[i].item));
            staticCell(c, 2, r, u(def.comm[i].unit), Qt::AlignHCenter);
            numberCell(c, 3, r, def.comm[i].format);
        }
        // The view is made after the rows are laid out, since sheetHeight adds up the row heights
        // it finds there.
        s.commView = makeView(QStringLiteral("sprComm"), c);
        // The three columns take 44 + 8 + 10 = 62, so 64 leaves a small margin. A hidden grid is
        // still built, and its values are still shown into it and read back.
        s.commView->setFixedSize(s.commView->widthToPixels(64) + 4, sheetHeight(*s.commView, c.rowCount()));
        if (def.commHidden)
            s.commView->hide();
    }
    // NM has its own place and heading for this grid, below the per-standard grid, so it is left
    // out here.
    if (!nm && s.commView && !def.commHidden) {
        layout->addWidget(heading(page, u("●全規格共通設定")));
        layout->addWidget(s.commView);
    }

    // Choice lists of the material-wide row.
    if (!def.choices.empty()) {
        // The heading is added only when no visible material-wide grid has brought it already.
        if (!s.commView || def.commHidden)
            layout->addWidget(heading(page, u("●全規格共通設定")));
        auto* g = new QGridLayout;
        int row = 0;
        for (const zaiinfo::Choice& ch : def.choices) {
            auto* label = new QLabel(u(ch.label), page);
            auto* combo = new QComboBox(page);
            combo->setObjectName(QStringLiteral("%1(%2)").arg(u(ch.object)).arg(slot));
            combo->addItems(ch.entries);
            combo->setFixedWidth(ui::twipsToPixels(1800));
            g->addWidget(label, row, 0);
            g->addWidget(combo, row, 1);
            ++row;
            // Pushed in the order of def.choices, because list and definition are later paired by
            // index.
            s.choices.push_back(combo);
        }
        // The empty third column takes the spare width, which keeps labels and lists together on
        // the left.
        g->setColumnStretch(2, 1);
        layout->addLayout(g);
    }

    // NM: the specific-gravity grid.
    if (nm) {
        // This sheet is a member of the form and not of the slot, so two NM slots would share it.
        // The heading of column 1 is set in FormLoad.
        layout->addWidget(heading(page, u("●比重調整材配合")));
        nmGrav_.setHeadingRowCount(1);
        nmGrav_.setColumnCount(2);
        nmGrav_.setRowCount(2);
        nmGrav_.setText(2, 0, u("ロス率"));
        nmGrav_.setText(0, 1, u("スミクレー"));
        nmGrav_.setText(0, 2, u("ベントナイト"));
        nmGrav_.setColumnWidth(0, 14);
        nmGrav_.setColumnWidth(1, 16);
        nmGrav_.setColumnWidth(2, 10);
        for (int r = 1; r <= 2; ++r) {
            nmGrav_.setRowHeight(r, kRowHeight);
            numberCell(nmGrav_, 1, r, zaiinfo::nmGravFormat(1));
            numberCell(nmGrav_, 2, r, zaiinfo::nmGravFormat(2));
        }
        sprNMGrav_ = new ui::SheetView(page);
        sprNMGrav_->setObjectName(QStringLiteral("sprNMGrav"));
        sprNMGrav_->setSheet(&nmGrav_);
        sprNMGrav_->setFixedSize(sprNMGrav_->widthToPixels(44) + 8, sheetHeight(*sprNMGrav_, 2));
        layout->addWidget(sprNMGrav_);
    }

    // The per-standard grid; its columns come with the file.
    if (!def.each.empty()) {
        // Only the item and unit columns exist at this point. The rows are set now because the
        // view's fixed height is worked out from them.
        grid::SheetModel& e = s.each;
        e.setColumnHidden(0, true);
        e.setRowCount(int(def.each.size()));
        e.setColumnCount(2);
        for (int r = 1; r <= e.rowCount(); ++r)
            e.setRowHeight(r, kRowHeight);
        s.eachView = makeView(QStringLiteral("sprEach"), e);
        // Room for the scroll bar is reserved up front, as the number of standards, and so the
        // width, is known only once a file is loaded.
        s.eachView->setFixedHeight(sheetHeight(*s.eachView, e.rowCount(), true));
        s.eachView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addWidget(heading(page, u("●規格別設定")));
        layout->addWidget(s.eachView);
    }
    if (nm && s.commView) {
        layout->addWidget(heading(page, u("●スペーサー配置ピッチ")));
        layout->addWidget(s.commView);
    }

    // The grout list.
    if (def.pour > 0) {
        // The selected grout is stored as value 1 of the material-wide row. A hidden list is left
        // out of the layout but still takes part in showing and saving.
        s.pour = new QComboBox(page);
        s.pour->setObjectName(QStringLiteral("cboPour(%1)").arg(slot));
        s.pour->addItems(zaiinfo::pourEntries(def.pour));
        s.pour->setFixedWidth(ui::twipsToPixels(2600));
        if (def.pourHidden) {
            s.pour->hide();
        } else {
            layout->addWidget(heading(page, def.mtCode == 27 ? u("●RC受圧板吹付材") : u("●注入材")));
            layout->addWidget(s.pour);
        }
    }

    // RSI: the pouring grid.
    if (def.special == Special::RsiFU || def.special == Special::RsiKS) {
        // Two heading rows: the title of column 0 is joined over both, and the diameter title is
        // joined across columns 1 to 4 above the four single diameters.
        grid::SheetModel& p = s.pourGrid;
        p.setHeadingRowCount(2);
        p.setColumnCount(4);
        p.setRowCount(2);
        p.setText(0, 0, u("極限引抜き力の推定増加率"));
        p.joinCells({0, grid::SheetModel::HeadingRow, 0, grid::SheetModel::HeadingRow + 1});
        p.setText(1, 0, u("削孔径 (mm)"));
        p.joinCells({1, grid::SheetModel::HeadingRow, 4, grid::SheetModel::HeadingRow});
        const char* const fai[] = {"φ90", "φ115", "φ135", "φ145"};
        for (int c = 1; c <= 4; ++c) {
            p.setText(c, grid::SheetModel::HeadingRow + 1, u(fai[c - 1]));
            p.setColumnWidth(c, 8);
        }
        p.setColumnWidth(0, 34);
        p.setText(0, 1, u("1.0〜1.5 (風化の著しい岩盤)"));
        p.setText(0, 2, u("1.6〜2.0 (砂質土,粘性土)"));
        for (int r = 1; r <= 2; ++r) {
            p.setRowHeight(r, kRowHeight);
            for (int c = 1; c <= 4; ++c)
                numberCell(p, c, r, zaiinfo::rsiPourFormat());
        }
        // The two RSI materials use the same layout but different object names, each with its own
        // limits entry.
        s.pourView = new ui::SheetView(page);
        s.pourView->setObjectName(def.special == Special::RsiFU ? QStringLiteral("SprdPourRSI_FU")
                                                                  : QStringLiteral("SprdPourRSI_KS"));
        s.pourView->setSheet(&p);
        s.pourView->setFixedSize(s.pourView->widthToPixels(70) + 8, sheetHeight(*s.pourView, 2));
        layout->addWidget(heading(page, u("●1ステップ値の注入量の目安 (リットル）")));
        layout->addWidget(s.pourView);
    }
}

// --- showing --------------------------------------------------------------------

void frmZaiInfo::ShowForm(const QString& fileName)
{
    // The load comes first, so the pages are already filled when the dialog appears.
    Prepare(fileName);
    ui::showModal(*this, formRegistry());
}

// The name is stored before FormLoad, which uses it both to set up the file list and to load the
// file.
void frmZaiInfo::Prepare(const QString& fileName)
{
    fileName_ = fileName;
    FormLoad();
}

void frmZaiInfo::FormLoad()
{
    ui::CommonControl::SetFormSpreadStyles(*this);
    nmGrav_.setText(1, 0, u("比重調整材\n1m^3当りの重さ\n(kg)"));
    int32_t all = -1;
    ui::CommonControl::SetComboDropHeight(*cboZairyou_, all);
    {
        // The signal is held back because cboZairyou_Click is called at the end in any case. That
        // call is needed: if the first entry is current already, setting it again raises no signal
        // and no page would be made visible.
        const QSignalBlocker hold(cboZairyou_);
        cboZairyou_->setCurrentIndex(0);
    }
    // Filling the file list can change its current entry, which would otherwise make cboData_Click
    // load a file in the middle of this one.
    muteData_ = true;
    basF_PBFILE2::SetFileListCombo(state().tankaFileList, *cboData_, fileName_);
    muteData_ = false;
    // A result of 1 fills nothing in and turns saving off. A result of -1 goes on to ShowZaiData,
    // which reports the refusal.
    if (LoadZaiData() == 1) {
        setSaveButtons(false);
    } else {
        GetZaiRows();
        ShowZaiData();
    }
    cboZairyou_Click();
}

// On 0 the working copy is replaced and the file counts as shown. On -1 fileState_ becomes -1;
// other results leave it at 1 with fileShown_ false, so fileState_ alone does not tell that a file
// is on the pages.
int16_t frmZaiInfo::LoadZaiData()
{
    // A file of the current header refused for its content says why.
    QString why;
    const int16_t r = basF_PRICE::LoadPriceFile(fileName_, &why);
    // The reason is kept only for a refused file whose header is the current one; in other cases
    // refusal_ is emptied, so no reason from an earlier file remains.
    refusal_ = r == -1 && state().priceInfo.HeaderRead == QLatin1String(basF_PRICE::kHeader) ? why : QString();
    if (r == 0) {
        // Edits go to this copy, so the shared price record keeps its rows until SaveZaiData
        // copies them back.
        basF_PRICE::CopyZaiInfoTable(zai_, state().priceInfo.ZaiInfo);
        fileState_ = 1;
        fileShown_ = true;
    } else {
        fileState_ = r == -1 ? int16_t(-1) : int16_t(1);
        fileShown_ = false;
    }
    return r;
}

// Callers take 0 as success. The file written is the one fileName_ names at that moment, so the
// name has to be set before the call.
uint8_t frmZaiInfo::SaveZaiData()
{
    basF_PRICE::CopyZaiInfoTable(state().priceInfo.ZaiInfo, zai_);
    return basF_PRICE::SavePriceFile(fileName_, u("部材情報画面から保存"));
}

void frmZaiInfo::GetZaiRows()
{
    // slotRows works on a PriceTables, so the working rows are wrapped in a temporary one. The
    // indexes it returns fit zai_ as it stands now and must be found again after another load.
    PriceTables t;
    t.ZaiInfo = zai_;
    for (auto& s : slots_)
        s->rows = zaiinfo::slotRows(t, *s->def);
}

float* frmZaiInfo::commValue(SlotControls& s, int16_t value)
{
    // Accepts value numbers 1 to 20 only. The pointer returned leads into zai_ itself, so writing
    // through it edits the working copy, and it must not be kept across a load.
    if (s.rows.comm <= 0 || value < 1 || value > 20)
        return nullptr;
    return &zai_[std::size_t(s.rows.comm)].Value[std::size_t(value)];
}

void frmZaiInfo::setSaveButtons(bool enabled)
{
    cmdSave_->setEnabled(enabled);
    cmdReName_->setEnabled(enabled);
}

void frmZaiInfo::ShowZaiData()
{
    // The pages are emptied before the message box opens, so the values of the previous file do
    // not stand behind the message.
    if (fileState_ == -1) {
        setSaveButtons(false);
        ClearZaiGrids();
        msg::MsgBox(basF_PBFILE2::InvalidFileMessage(fileName_, refusal_), msg::vbExclamation);
        lblHistory_->setText(u("無効なファイル"));
        return;
    }
    lblHistory_->setText(basF_PRICE::GetLatestPriceHistory());
    setSaveButtons(true);
    for (auto& sp : slots_) {
        SlotControls& s = *sp;
        const zaiinfo::Slot& def = *s.def;
        SetEachGrid(s);
        const float unset = kSglUnset;
        // A missing row or a value number out of range reads as kSglUnset, so the code below needs
        // no null checks.
        auto value = [&](int16_t v) {
            const float* p = commValue(s, v);
            return p ? *p : unset;
        };
        if (s.pour)
            selectByValue(*s.pour, value(1));
        for (std::size_t i = 0; i < def.comm.size(); ++i) {
            const float v = value(def.comm[i].value);
            s.comm.setText(3, int(i) + 1, basMath::SglToText(v));
        }
        for (std::size_t i = 0; i < def.choices.size(); ++i)
            selectByValue(*s.choices[i], value(def.choices[i].value));
        // nmGravValue turns a grid position into a value number. GetZaiData uses the same
        // function, which keeps both directions in step; rsiPourValue does this for the pouring
        // grid.
        if (def.special == Special::NM)
            for (int r = 1; r <= 2; ++r)
                for (int c = 1; c <= 2; ++c)
                    nmGrav_.setText(c, r, basMath::SglToText(value(zaiinfo::nmGravValue(c, r))));
        if (s.pourView)
            for (int r = 1; r <= 2; ++r)
                for (int c = 1; c <= 4; ++c)
                    s.pourGrid.setText(c, r, basMath::SglToText(value(zaiinfo::rsiPourValue(c, r))));
    }
}

// Lays out the per-standard grid for the file now loaded. GetZaiRows must have run before, as the
// number of columns comes from s.rows.
void frmZaiInfo::SetEachGrid(SlotControls& s)
{
    const zaiinfo::Slot& def = *s.def;
    if (def.each.empty())
        return;
    grid::SheetModel& e = s.each;
    // With no per-standard rows only the item and unit columns remain. With 5 standards the grid
    // gets 7 columns, and the standards stand in 3 to 7.
    const int n = s.rows.firstEach > 0 ? s.rows.eachCount : 0;
    const int rows = int(def.each.size());
    // Redrawing stays off until the end of the function, so a return added in between would have
    // to turn it on again.
    e.setRedraw(false);
    // Going through no columns at all makes the grid start afresh, which is why headings, widths
    // and row heights are set again below.
    e.setColumnCount(0);
    e.setColumnCount(n + 2);
    e.setRowCount(rows);
    e.setText(1, 0, u("項目"));
    e.setText(2, 0, u("単位"));
    e.setColumnWidth(1, 36);
    e.setColumnWidth(2, 8);
    const PriceInfoRecord& p = state().priceInfo;
    for (int r = 1; r <= rows; ++r) {
        const zaiinfo::EachRow& row = def.each[std::size_t(r - 1)];
        e.setRowHeight(r, kRowHeight);
        staticCell(e, 1, r, u(row.item));
        staticCell(e, 2, r, u(row.unit), Qt::AlignHCenter);
    }
    for (int c = 1; c <= n; ++c) {
        // The standards of a material lie one after another in zai_: with firstEach 12, the third
        // standard is row 14.
        const typPRICE_ZAIINFO& z = zai_[std::size_t(s.rows.firstEach + c - 1)];
        // The standard's name as the file's standards table gives it.
        const int16_t sd = basF_PRICE::FindStddIndex(p, z.MtCode, z.StddCode1, z.StddCode2);
        // A standard that is not in the file's table gets an empty title, but its column and
        // values are still shown.
        e.setText(c + 2, 0, sd > 0 ? p.Stdd[std::size_t(sd)].StddName : QString());
        e.setColumnWidth(c + 2, def.slot == 4 ? 11.5 : 10.0);
        for (int r = 1; r <= rows; ++r) {
            const zaiinfo::EachRow& row = def.each[std::size_t(r - 1)];
            // Grid row r shows value r, so the order of def.each is also the storage order.
            // Inserting a row there shifts the meaning of those after it.
            const float v = z.Value[std::size_t(r)];
            if (!row.listEntries.isEmpty()) {
                // Locked and drawn as a heading: the entry the value names.
                const double i = std::nearbyint(double(v));
                // These entries count from 0, unlike the lists of selectByValue: with three
                // entries, 0 names the first and 2 the last, while 3 or 1.5 leaves the cell empty.
                const bool named = double(v) == i && i >= 0 && i < row.listEntries.size();
                staticCell(e, c + 2, r, named ? row.listEntries[int(i)] : QString(), Qt::AlignHCenter);
                e.setLocked(c + 2, r, true);
                e.setBackColor(c + 2, r, kHeaderColor);
            } else {
                numberCell(e, c + 2, r, row.format);
                e.setText(c + 2, r, basMath::SglToText(v));
            }
        }
    }
    e.setRedraw(true);
}

void frmZaiInfo::GetEachGrid(SlotControls& s)
{
    const zaiinfo::Slot& def = *s.def;
    if (def.each.empty() || s.rows.firstEach <= 0)
        return;
    const grid::SheetModel& e = s.each;
    // Standard c is read from column c + 2, as SetEachGrid wrote it. The second condition stops at
    // the last column the grid has, should it be narrower than the row count asks for.
    for (int c = 1; c <= s.rows.eachCount && c + 2 <= e.columnCount(); ++c) {
        typPRICE_ZAIINFO& z = zai_[std::size_t(s.rows.firstEach + c - 1)];
        for (int r = 1; r <= int(def.each.size()); ++r)
            if (def.each[std::size_t(r - 1)].listEntries.isEmpty()) // locked list rows keep their values
                z.Value[std::size_t(r)] = basMath::TextToSgl(e.text(c + 2, r));
    }
}

void frmZaiInfo::GetZaiData()
{
    // Without a shown file the pages do not hold the values of zai_, and reading them back would
    // overwrite it with empty or foreign ones.
    if (!fileShown_)
        return;
    // Reads the hidden pages as well as the visible one, so edits made before a change of material
    // are included. Values whose material-wide row is missing are passed over.
    for (auto& sp : slots_) {
        SlotControls& s = *sp;
        const zaiinfo::Slot& def = *s.def;
        GetEachGrid(s);
        if (s.pour)
            if (float* v = commValue(s, 1))
                readByValue(*s.pour, *v);
        for (std::size_t i = 0; i < def.comm.size(); ++i)
            if (float* v = commValue(s, def.comm[i].value))
                *v = basMath::TextToSgl(ui::CommonControl::GetSpreadText(s.comm, 3, int(i) + 1));
        for (std::size_t i = 0; i < def.choices.size(); ++i)
            if (float* v = commValue(s, def.choices[i].value))
                readByValue(*s.choices[i], *v);
        if (def.special == Special::NM)
            for (int r = 1; r <= 2; ++r)
                for (int c = 1; c <= 2; ++c)
                    if (float* v = commValue(s, zaiinfo::nmGravValue(c, r)))
                        *v = basMath::TextToSgl(ui::CommonControl::GetSpreadText(nmGrav_, c, r));
        if (s.pourView)
            for (int r = 1; r <= 2; ++r)
                for (int c = 1; c <= 4; ++c)
                    if (float* v = commValue(s, zaiinfo::rsiPourValue(c, r)))
                        *v = basMath::TextToSgl(ui::CommonControl::GetSpreadText(s.pourGrid, c, r));
    }
}

// An invalid file: every value cell and list is emptied, so nothing of the
// file shown before stays on the pages.
void frmZaiInfo::ClearZaiGrids()
{
    for (auto& sp : slots_) {
        SlotControls& s = *sp;
        // Starts at column 3, because columns 1 and 2 hold the item names and units.
        for (int c = 3; c <= s.each.columnCount(); ++c)
            for (int r = 1; r <= s.each.rowCount(); ++r)
                s.each.setText(c, r, QString());
        for (int r = 1; r <= s.comm.rowCount(); ++r)
            s.comm.setText(3, r, QString());
        for (int r = 1; r <= s.pourGrid.rowCount(); ++r)
            for (int c = 1; c <= s.pourGrid.columnCount(); ++c)
                s.pourGrid.setText(c, r, QString());
        if (s.pour)
            s.pour->setCurrentIndex(-1);
        for (QComboBox* c : s.choices)
            c->setCurrentIndex(-1);
    }
    // Outside the slot loop because this sheet belongs to the form.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            nmGrav_.setText(c, r, QString());
}

// --- switching --------------------------------------------------------------------

void frmZaiInfo::cboZairyou_Click()
{
    // With no entry selected the index is -1, which matches no page and hides them all.
    const int entry = cboZairyou_->currentIndex();
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(int(i) == entry);
}

// Offers to save the file being left, then loads the one chosen. The list already shows the new
// name on entry, while fileName_ keeps the old one until the question is settled.
void frmZaiInfo::cboData_Click()
{
    if (restoringData_) {
        restoringData_ = false;
        return;
    }
    if (muteData_)
        return;
    // No is the starting answer, so when there is nothing to save the load goes ahead without a
    // question.
    int answer = msg::vbNo;
    // Only the values of a file that was shown can be saved back into it.
    if (fileState_ == 1 && fileShown_) {
        answer = msg::MsgBox(u("現在編集中のファイルを保存しますか？"), msg::vbYesNoCancel + msg::vbQuestion);
        if (answer == msg::vbYes) {
            // The edits must reach zai_ first, since SaveZaiData writes that table and not the
            // controls. fileName_ still names the old file here.
            GetZaiData();
            SaveZaiData();
        }
    }
    if (answer == msg::vbCancel) {
        // Putting the current name back raises a click that only ends the guard.
        restoringData_ = true;
        // The name is looked up without regard to case, as MatchFixedString does by default.
        cboData_->setCurrentIndex(cboData_->findText(fileName_, Qt::MatchFixedString));
        // Cleared here too, because no signal comes when the index does not change; a flag left
        // set would swallow the user's next choice.
        restoringData_ = false;
        return;
    }
    // Held until the load is over, so a change of the file list raised meanwhile does not start a
    // second one.
    muteData_ = true;
    fileName_ = cboData_->currentText();
    cboZairyou_->setCurrentIndex(0);
    // Runs before LoadZaiData, so that the load reads the file as this call leaves it.
    basF_PRICE::UpgradePriceFileH25(fileName_);
    if (LoadZaiData() == 1) {
        setSaveButtons(false);
    } else {
        GetZaiRows();
        ShowZaiData();
    }
    muteData_ = false;
}

// --- saving ---------------------------------------------------------------------

void frmZaiInfo::CmdSave_Click()
{
    // Closes the form only when the file was written; on failure it stays open with the edits
    // still on the pages.
    if (!fileShown_)
        return;
    GetZaiData();
    if (SaveZaiData() == 0)
        accept();
}

void frmZaiInfo::CmdReName_Click()
{
    if (!fileShown_)
        return;
    QString name;
    if (!frmFileName::AskFileName(this, 1, name))
        return;
    // SaveZaiData writes to fileName_, so the new name is put there for the save, and the old one
    // is kept to return to if the write fails. Cancelling the name dialog has already returned
    // above, with nothing changed.
    const QString previous = fileName_;
    fileName_ = name;
    GetZaiData();
    if (SaveZaiData() == 0) {
        accept();
        return;
    }
    // Not written: the form stays with its edits on the file it had.
    fileName_ = previous;
}

} // namespace qost

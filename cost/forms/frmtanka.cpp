/*
 * Builds and runs the unit-price window, with a category grid, a machine page and a back-fill page
 * over one price file. LoadTankaData copies the tables read into stdd_, parts_ and price_, the Set
 * methods write these into the grids, the Get methods read the grids back, and SaveTankaData
 * passes the result to the shared state and the file. One grid serves many categories, so it has
 * to be read back before another is filled; shownKind_ and shownFrameType_ tell whose prices it
 * holds. The flags allowFill_, muteData_ and muteZabuton_ hold the handlers back while code
 * changes the controls. Mode -1 turns the window into a read-only view of the back-fill prices.
 */
#include "cost/forms/frmtanka.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"
#include "cost/files/pricelimits.h"
#include "cost/forms/rategrids.h"
#include "platform/grid/gridlimits.h"
#include "ui/dlguragometanka.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/filelistcombo.h"
#include "cost/forms/frmfilename.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qost {

namespace {

constexpr uint32_t kHeaderColor = ui::rgb(224, 254, 247);
// In the grid's own height unit. SetTankaHeader converts the same figure to pixels, so row height
// and grid height change together.
constexpr double kRowHeight = 10.9;
// These two count the editable block of the back-fill grid. Index c stands for column c + 2 and
// index j for row j + 4 in the methods that fill and read it.
constexpr int kZabutonPlates = 5;  // plate-size columns 2 to 6
constexpr int kZabutonClasses = 8; // thickness rows 4 to 11

// The positions in buildControls are given in twips, 1440 to the inch, so 150 twips are 10 pixels
// at 96 dpi. Each value is converted on its own.
QRect twips(int x, int y, int w, int h)
{
    return QRect(ui::twipsToPixels(x), ui::twipsToPixels(y), ui::twipsToPixels(w), ui::twipsToPixels(h));
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Sets the type and the limits of the cell but writes no price; callers put the text in
// afterwards.
void priceCell(grid::SheetModel& s, int col, int row)
{
    const grid::ColumnLimit price = pricelimits::PriceBlock(col, col);
    rategrids::numberCells(s, col, row, col, row, price.decimals, price.minimum, price.maximum);
}

// For cells that take no typing. Vertical centring is added here, so callers pass the horizontal
// alignment only.
void staticCell(grid::SheetModel& s, int col, int row, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    s.setCellType(col, row, grid::CellType::Static);
    s.setAlignment(col, row, align | Qt::AlignVCenter);
    s.setText(col, row, text);
}

// Takes the sheet down to no rows and columns before SetKindGrid lays it out for the next
// material, which may need a different size.
void resetSheet(grid::SheetModel& s)
{
    s.setColumnCount(0);
    s.setRowCount(0);
}

} // namespace

// Only the controls are made here. The file is read in Prepare, which the two ShowForm methods
// call before the window is shown.
frmTanka::frmTanka(QWidget* owner)
    : QDialog(owner)
{
    buildControls();
}

frmTanka::~frmTanka() = default;

// --- controls -----------------------------------------------------------------

// Unit prices are whole yen (a Long in the price file). The plate sizes over
// the back-fill prices are whole centimetres; a size the file does not hold,
// and a mortar thickness beyond the file's, stays locked. Ranges and decimals
// are those the unit-price file is read with (pricelimits.h).
TV_GRID_LIMITS(tankaMachine, "frmTanka", "sprMachine", {pricelimits::PriceBlock(4, 4).rows(1, 34)})
TV_GRID_LIMITS(tankaZabuton, "frmTanka", "sprZabuton",
               {pricelimits::PlateSizeBlock(2, 6).rows(2, 2).named("受圧板寸法").lockedInSomeStates(),
                pricelimits::PriceBlock(2, 6).rows(4, 11).lockedInSomeStates()})
TV_GRID_LIMITS(tankaBasePlate, "frmTanka", "SpdGRBPPrice", {pricelimits::PriceBlock(1, 1).rows(1, 5)})

// The category grid has one price column per standard of the material
// shown, from column 3 on; its block runs to the last of them.
TV_GRID_LIMITS(tankaPrices, "frmTanka", "sprTanka", {pricelimits::PriceBlock(3, 3).toLastColumn()})

void frmTanka::buildControls()
{
    // Runs once, from the constructor, before any file is read. What is written into the grids
    // here is the part that does not depend on the file; signals are connected for the main boxes
    // and buttons at the end.
    setObjectName(QStringLiteral("frmTanka"));
    setWindowTitle(u("単価設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(ui::twipsToPixels(10935), ui::twipsToPixels(7605 - 400));

    auto* label1 = new QLabel(u("単価選択"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twips(150, 150, 900, 300));
    cboKind_ = new QComboBox(this);
    cboKind_->setObjectName(QStringLiteral("cboKind"));
    cboKind_->setGeometry(twips(1050, 100, 4500, 330));
    auto* label2 = new QLabel(u("ファイル選択"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twips(6000, 150, 1200, 300));
    cboData_ = new QComboBox(this);
    cboData_->setObjectName(QStringLiteral("cboData"));
    cboData_->setGeometry(twips(7200, 100, 3585, 330));

    // The three pages share one rectangle and start hidden; ShowPage brings up one of them.
    for (int i = 0; i < 3; ++i) {
        pages_[std::size_t(i)] = new QWidget(this);
        pages_[std::size_t(i)]->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        pages_[std::size_t(i)]->setGeometry(twips(150, 500, 10665, 6200));
        pages_[std::size_t(i)]->hide();
    }

    // Category page.
    sprTanka_ = new ui::SheetView(pages_[0]);
    sprTanka_->setObjectName(QStringLiteral("sprTanka"));
    sprTanka_->setSheet(&tankaSheet_);
    sprTanka_->setGeometry(twips(0, 0, 10665, 4950));
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(pages_[0]);
        l->setObjectName(QStringLiteral("lblBikou(%1)").arg(i));
        l->setGeometry(twips(0, 5000 + 280 * i, 10665, 270));
        lblBikou_[std::size_t(i)] = l;
    }

    // Machine page.
    sprMachine_ = new ui::SheetView(pages_[1]);
    sprMachine_->setObjectName(QStringLiteral("sprMachine"));
    sprMachine_->setSheet(&machineSheet_);
    sprMachine_->setGeometry(twips(0, 0, 10665, 6200));
    machineSheet_.setColumnCount(4);
    // The machine page has the same rows for every file, so they are laid out once. SetMachineRows
    // later changes only texts and locks.
    machineSheet_.setRowCount(tanka::MachineRowCount);
    const char* const heads[] = {"名称", "規格", "単位", "単価"};
    const double widths[] = {34, 38, 5, 11};
    for (int c = 1; c <= 4; ++c) {
        machineSheet_.setText(c, 0, u(heads[c - 1]));
        machineSheet_.setColumnWidth(c, widths[c - 1]);
    }
    // Grid rows count from 1 and the row table from 0, so row 1 shows entry 0. The name and
    // standard written here are replaced by those of the file in SetMachineRows; the unit stays.
    for (int r = 1; r <= tanka::MachineRowCount; ++r) {
        const tanka::MachineRow& m = tanka::machineRows()[std::size_t(r - 1)];
        staticCell(machineSheet_, 1, r, u(m.name));
        staticCell(machineSheet_, 2, r, u(m.standard));
        staticCell(machineSheet_, 3, r, u(m.unit), Qt::AlignHCenter);
        priceCell(machineSheet_, 4, r);
        machineSheet_.setRowHeight(r, kRowHeight);
    }

    // Back-fill page.
    auto* zTitle = new QLabel(u("●施工単価 (円/基)"), pages_[2]);
    zTitle->setObjectName(QStringLiteral("Label4"));
    zTitle->setGeometry(twips(0, 60, 3000, 270));
    const char* const frameNames[] = {"クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};
    for (int i = 0; i < 3; ++i) {
        auto* opt = new QRadioButton(u(frameNames[i]), pages_[2]);
        opt->setObjectName(QStringLiteral("OptZabuton(%1)").arg(i));
        opt->setGeometry(twips(300 + 2400 * i, 400, 2300, 300));
        optZabuton_[std::size_t(i)] = opt;
        // toggled comes twice for one choice, from the button going off and from the one going on.
        // Only the latter may switch the grid, or it would be read back and filled twice.
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::guard(this, [&] { OptZabuton_Click(i); });
        });
    }
    sprZabuton_ = new ui::SheetView(pages_[2]);
    sprZabuton_->setObjectName(QStringLiteral("sprZabuton"));
    sprZabuton_->setGeometry(twips(0, 800, 8400, 3900));
    // This grid has no real heading. Rows 1 to 3 play that part (title, plate size, unit), and
    // rows 4 to 11 hold the prices, one thickness class each.
    zabutonSheet_.setHeadingRowCount(0);
    zabutonSheet_.setColumnCount(6);
    zabutonSheet_.setRowCount(11);
    zabutonSheet_.setColumnHidden(0, true);
    zabutonSheet_.setColumnWidth(1, 16);
    for (int c = 2; c <= 6; ++c)
        zabutonSheet_.setColumnWidth(c, 11);
    for (int r = 1; r <= 11; ++r)
        zabutonSheet_.setRowHeight(r, 13);
    // The four numbers are first column, first row, last column and last row: the title in column
    // 1 covers rows 1 to 3. The call further down joins columns 2 to 6 of row 1.
    zabutonSheet_.joinCells({1, 1, 1, 3});
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c)
            zabutonSheet_.setBackColor(c, r, kHeaderColor);
    staticCell(zabutonSheet_, 1, 1, u("モルタルの平均厚さ (cm)"), Qt::AlignHCenter);
    // The cells under the joined title take nothing either.
    for (int r = 2; r <= 3; ++r)
        zabutonSheet_.setCellType(1, r, grid::CellType::Static);
    for (int c = 2; c <= 6; ++c) {
        staticCell(zabutonSheet_, c, 1, u("受圧板寸法 L"), Qt::AlignHCenter);
        staticCell(zabutonSheet_, c, 3, u("cm以下"), Qt::AlignHCenter);
        // Plate sizes are read as whole centimetres by the estimate.
        const grid::ColumnLimit size = pricelimits::PlateSizeBlock(c, c);
        // Row 2 is the one row in the heading block that can be edited: it holds the plate size,
        // which GetZabutonGrid stores as the name of the standard.
        rategrids::numberCells(zabutonSheet_, c, 2, c, 2, size.decimals, size.minimum, size.maximum);
        zabutonSheet_.setAlignment(c, 2, Qt::AlignCenter);
        for (int r = 4; r <= 11; ++r)
            priceCell(zabutonSheet_, c, r);
    }
    for (int r = 4; r <= 11; ++r) {
        // The thickness names come from the file; SetZabutonGrid writes them into these empty
        // cells.
        staticCell(zabutonSheet_, 1, r, QString(), Qt::AlignHCenter);
        zabutonSheet_.setBackColor(1, r, kHeaderColor);
    }
    // One title over the plate sizes.
    zabutonSheet_.joinCells({2, 1, 6, 1});
    // Column 2, row 4 is the first price cell; the rows above belong to the title block.
    zabutonSheet_.setActiveCell(2, 4);
    sprZabuton_->setSheet(&zabutonSheet_);
    const char* const zNotes[] = {"※RCクロアブロック、PCフレーム、PUC受圧板、KIT受圧板、",
                                  "スーパーメタルフレーム(オクト除く)、FFU受圧板のみ対応",
                                  "※受圧板寸法が縦、横で異なる場合は、大きい方を採用"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(u(zNotes[i]), pages_[2]);
        l->setObjectName(QStringLiteral("Label5(%1)").arg(i));
        l->setGeometry(twips(i == 1 ? 150 : 0, 4800 + 280 * i, 8400, 270));
    }
    auto* explain = ui::explanationButton(pages_[2], QStringLiteral("VmFlatBtnZabuton"));
    explain->setGeometry(twips(8600, 800, 1000, 360));
    connect(explain, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            ui::DlgUragomeTanka dlg(this);
            ui::showModal(dlg, formRegistry());
        });
    });

    // Base-plate panel, over the category page for GRASP.
    picBP_ = new QWidget(this);
    // A child of the window and not of the category page, so ShowPage neither shows nor hides it.
    // Each change of category has to call showBasePlates as well.
    picBP_->setObjectName(QStringLiteral("PicBP"));
    picBP_->setGeometry(twips(2070, 4080, 6300, 2200));
    auto* bpTitle = new QLabel(u("鋼製支圧板（ベースプレート）"), picBP_);
    bpTitle->setGeometry(twips(0, 0, 4500, 270));
    auto* bpUnit = new QLabel(u("(枚)"), picBP_);
    bpUnit->setGeometry(twips(5600, 0, 700, 270));
    spdGRBPPrice_ = new ui::SheetView(picBP_);
    spdGRBPPrice_->setObjectName(QStringLiteral("SpdGRBPPrice"));
    spdGRBPPrice_->setGeometry(twips(0, 300, 6300, 1850));
    bpSheet_.setColumnCount(1);
    bpSheet_.setRowCount(5);
    bpSheet_.setText(1, 0, u("単価(円)"));
    bpSheet_.setColumnWidth(0, 40);
    bpSheet_.setColumnWidth(1, 11);
    const char* const bpRows[] = {"BP40シリーズ　(400×400×16)", "BP50シリーズ　(500×500×16)",
                                  "BP60シリーズ　(600×600×16、19、22)", "BP70シリーズ　(700×700×16、19、22)",
                                  "BP80シリーズ　(800×800×16、19、22)"};
    // The plate names sit in the heading column 0, so the prices are in column 1, where
    // SetKindGrid and GetKindGrid expect them.
    for (int r = 1; r <= 5; ++r) {
        bpSheet_.setText(0, r, u(bpRows[r - 1]));
        priceCell(bpSheet_, 1, r);
    }
    spdGRBPPrice_->setSheet(&bpSheet_);

    showBasePlates(false);

    auto* label3 = new QLabel(u("履歴"), this);
    label3->setObjectName(QStringLiteral("Label3(2)"));
    label3->setGeometry(twips(150, 6830, 500, 300));
    lblHistory_ = new QLabel(this);
    lblHistory_->setObjectName(QStringLiteral("lblHistory"));
    lblHistory_->setGeometry(twips(650, 6830, 5200, 300));
    cmdReName_ = new QPushButton(u("名前を付けて保存"), this);
    cmdReName_->setObjectName(QStringLiteral("CmdReName"));
    cmdReName_->setGeometry(twips(5950, 6760, 1900, 400));
    cmdSave_ = new QPushButton(u("上書き保存"), this);
    cmdSave_->setObjectName(QStringLiteral("CmdSave"));
    cmdSave_->setGeometry(twips(7950, 6760, 1350, 400));
    cmdCancel_ = new QPushButton(u("キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel_->setGeometry(twips(9400, 6760, 1350, 400));

    // currentIndexChanged also comes when code changes the box, not only from the user. That is
    // why the handlers test flags and SetKindList blocks the signals while it fills the list.
    connect(cboKind_, &QComboBox::currentIndexChanged, this, [this] { ui::guard(this, [this] { cboKind_Click(); }); });
    connect(cboData_, &QComboBox::currentIndexChanged, this, [this] { ui::guard(this, [this] { cboData_Click(); }); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdSave_Click(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdCancel_Click(); }); });
    connect(cmdReName_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdReName_Click(); }); });
    // The four grids share one key handler, which passes the key to SpreadDeleteKey. g is captured
    // by value, as the loop variable is gone when a key arrives.
    for (ui::SheetView* g : {sprTanka_, sprMachine_, sprZabuton_, spdGRBPPrice_}) {
        connect(g, &ui::SheetView::keyDown, this, [this, g](int key, int) {
            ui::guard(this, [&] { ui::CommonControl::SpreadDeleteKey(*g, int16_t(key)); });
        });
    }
}

// --- showing --------------------------------------------------------------------

void frmTanka::ShowForm(const QString& fileName)
{
    // The result is not needed here: in mode 0 nothing sets viewResult_, and the window opens even
    // when the file could not be read, so that another can be chosen. Frame type -1 means none was
    // asked for.
    Prepare(fileName, 0, -1);
    ui::showModal(*this, formRegistry());
}

// Shows the back-fill page alone, read-only. Returns 0 after the window was shown, or -1 without
// showing it when the file name is not in the list.
int16_t frmTanka::ShowFormUragomeOnly(const QString& fileName, int16_t frameType)
{
    if (Prepare(fileName, -1, frameType))
        ui::showModal(*this, formRegistry());
    return viewResult_;
}

// The members are set before FormLoad because loading reads fileName_ and the back-fill grid looks
// at mode_ for its locks. Returns false only when ApplyViewMode has set viewResult_.
bool frmTanka::Prepare(const QString& fileName, int16_t mode, int16_t frameType)
{
    fileName_ = fileName;
    mode_ = mode;
    viewResult_ = 0;
    requestedFrameType_ = frameType;
    FormLoad();
    if (mode_ == -1)
        ApplyViewMode();
    return viewResult_ == 0;
}

// The order matters: file list, file, category list, row positions, grids. Each step uses what the
// one before it has set.
void frmTanka::FormLoad()
{
    ui::CommonControl::SetFormSpreadStyles(*this);
    zabutonSheet_.setText(1, 1, u("モルタルの\n平均厚さ\n(cm)"));
    fileState_ = 1;
    int32_t drop = 35;
    ui::CommonControl::SetComboDropHeight(*cboKind_, drop);

    // Filling the list changes its current entry. Without the flag cboData_Click would run and ask
    // to save a file that has not been loaded yet.
    muteData_ = true;
    basF_PBFILE2::SetFileListCombo(state().tankaFileList, *cboData_, fileName_);
    muteData_ = false;

    const int16_t loaded = LoadTankaData();
    // Not opened: no category can be chosen and nothing can be saved, but the file box stays
    // usable. An invalid file (-1) goes on instead, and ShowFileData reports it.
    if (loaded == 1) {
        setSaveButtons(false);
        cboKind_->setEnabled(false);
        sprTanka_->hide();
        lblHistory_->clear();
        ShowPage(0);
        return;
    }
    SetKindList();
    CountKindRows();
    // Allowed only now, when kindList_ and rows_ match the tables just loaded.
    allowFill_ = true;
    ShowFileData();
    // SetKindList blocks the signals of the box, so no change was reported and the page for entry
    // 0 has to be brought up by hand.
    cboKind_Click();
}

// 0 read, -1 invalid (another header: the working copies stay), 1 not opened.
int16_t frmTanka::LoadTankaData()
{
    // A file of the current header refused for its content says why.
    QString why;
    const int16_t r = basF_PRICE::LoadPriceFile(fileName_, &why);
    refusal_ = r == -1 && state().priceInfo.HeaderRead == QLatin1String(basF_PRICE::kHeader) ? why : QString();
    // The working copies are replaced only after a complete read. Edits change these copies, and
    // the shared priceInfo receives them in SaveTankaData.
    if (r == 0) {
        const PriceInfoRecord& p = state().priceInfo;
        basF_PRICE::CopyStddTable(stdd_, p.Stdd);
        basF_PRICE::CopyPartsTable(parts_, p.Parts);
        basF_PRICE::CopyPriceTable(price_, p.Price);
        fileState_ = 1;
        fileShown_ = true;
    } else if (r == -1) {
        fileState_ = -1;
        fileShown_ = false;
    } else {
        // fileState_ is 1 for a file that was not opened, just as for one that was read;
        // fileShown_ is what tells the two apart.
        fileState_ = 1;
        fileShown_ = false;
    }
    return r;
}

// Callers read the grids back first, since only the working copies are written. parts_ is left out
// because no grid changes it. A result of 0 means the file was saved.
uint8_t frmTanka::SaveTankaData()
{
    PriceInfoRecord& p = state().priceInfo;
    basF_PRICE::CopyStddTable(p.Stdd, stdd_);
    basF_PRICE::CopyPriceTable(p.Price, price_);
    return basF_PRICE::SavePriceFile(fileName_, u("単価画面から保存"));
}

// Fills the category box and kindList_ side by side, so the index of an entry leads to its
// material code; the other methods look the code up that way.
void frmTanka::SetKindList()
{
    const PriceInfoRecord& p = state().priceInfo;
    // Holds the earlier value of allowFill_, which is restored at the end: cboData_Click calls
    // this with false and has to find it false afterwards.
    const bool wasMuted = allowFill_;
    allowFill_ = false;
    const QSignalBlocker block(cboKind_);
    cboKind_->clear();
    for (int i = 0; i < tanka::KindCount; ++i) {
        const tanka::Kind& k = tanka::kinds()[std::size_t(i)];
        kindList_[std::size_t(i)] = k.mtCode;
        // The name of the material's own row; a file without it shows the
        // name the form knows the category by.
        const int16_t mt = basF_PRICE::FindMtIndex(p, k.mtCode);
        cboKind_->addItem(mt > 0 ? p.Mt[std::size_t(mt)].MtName : u(k.formName));
    }
    cboKind_->setCurrentIndex(0);
    allowFill_ = wasMuted;
}

// Returns a full copy of the three tables in the form the tanka functions take. Later edits to
// stdd_ or price_ do not reach a copy already taken.
PriceTables frmTanka::workTables() const
{
    PriceTables t;
    t.Stdd = stdd_;
    t.Parts = parts_;
    t.Price = price_;
    return t;
}

// Finds where each material code from 1 to 89 has its rows in the tables. It has to run again
// after each load, because another file may place them elsewhere.
void frmTanka::CountKindRows()
{
    const PriceTables t = workTables();
    for (int16_t c = 1; c <= 89; ++c)
        rows_[std::size_t(c)] = tanka::materialRows(t, c);
}

// A code outside 1 to 89 gets an empty record instead of an access past the array. The record is
// static, so the reference stays valid after the return.
const tanka::MaterialRows& frmTanka::rowsOf(int16_t mtCode) const
{
    static const tanka::MaterialRows none;
    return mtCode >= 1 && mtCode <= 89 ? rows_[std::size_t(mtCode)] : none;
}

// Shows the result of the last load. An invalid file empties the grids before the message appears,
// so no prices of the former file stand behind it.
void frmTanka::ShowFileData()
{
    if (fileState_ == -1) {
        setSaveButtons(false);
        ClearTankaGrids();
        msg::MsgBox(basF_PBFILE2::InvalidFileMessage(fileName_, refusal_), msg::vbExclamation);
        lblHistory_->setText(u("無効なファイル"));
        return;
    }
    lblHistory_->setText(basF_PRICE::GetLatestPriceHistory());
    setSaveButtons(true);
    const int entry = cboKind_->currentIndex();
    if (entry >= 0 && entry != tanka::MachineEntry) {
        SetTankaHeader(entry);
        SetKindGrid(entry);
    }
    // Filled even while another page is shown, because GetAllGrids reads the machine page back on
    // each save, whether or not the user has opened it.
    SetMachineRows();
}

void frmTanka::setSaveButtons(bool enabled)
{
    cmdSave_->setEnabled(enabled);
    cmdReName_->setEnabled(enabled);
}

// --- the category grid -----------------------------------------------------------

void frmTanka::SetTankaHeader(int entry)
{
    const int16_t mt = kindList_[std::size_t(entry)];
    tankaSheet_.setText(1, 0, u("項目"));
    tankaSheet_.setText(2, 0, u("単位"));
    const std::array<QString, 4> notes = tanka::notesOf(mt);
    for (int i = 0; i < 4; ++i)
        lblBikou_[std::size_t(i)]->setText(notes[std::size_t(i)]);
    // The grid shows as many rows as the material's page was drawn for.
    const int rows = tanka::visibleRowsOf(mt);
    // Room for the heading, the rows and a few pixels of border, cut off at the height the grid
    // was built with. If a row were 15 pixels high and 10 rows were wanted, this would give 21 +
    // 150 + 4 = 175 pixels.
    const int header = sprTanka_->heightToPixels(kRowHeight) + 6;
    sprTanka_->setFixedHeight(std::min(header + rows * sprTanka_->heightToPixels(kRowHeight) + 4,
                                       ui::twipsToPixels(4950)));
}

// Lays the category grid out anew for one material and fills it from the working copies. Edits
// still in the grid are lost here, so cboKind_Click calls GetKindGrid first.
void frmTanka::SetKindGrid(int entry)
{
    // Noted before any return, because GetKindGrid goes by this value to know what the grid holds.
    shownKind_ = entry;
    if (entry == tanka::MachineEntry || entry < 0)
        return;
    const int16_t mt = kindList_[std::size_t(entry)];
    const tanka::Layout layout = tanka::layoutOf(mt);
    // The back-fill material has its own sheet and page, so tankaSheet_ keeps its former content.
    if (layout == tanka::Layout::Zabuton) {
        SetZabutonGrid(shownFrameType_);
        return;
    }
    const tanka::MaterialRows& r = rowsOf(mt);
    grid::SheetModel& s = tankaSheet_;
    // No repainting while the sheet is rebuilt. Each way out below has to switch it on again.
    s.setRedraw(false);
    resetSheet(s);
    if (!fileShown_) {
        // An invalid file shows no prices, not those of the file shown before.
        s.setRedraw(true);
        return;
    }
    const int16_t cols = tanka::priceColumns(r);
    int16_t m = r.partsCount;
    // One row per standard with a single price column. Each standard has its own price row in the
    // table, and its price is in Price[1]. The unit of the first parts row serves for all of them.
    if (layout == tanka::Layout::RowPerStdd) {
        s.setColumnCount(3);
        s.setRowCount(cols);
        s.setText(1, 0, u("項目"));
        s.setText(2, 0, u("単位"));
        s.setText(3, 0, u("単価"));
        s.setColumnWidth(1, 32);
        s.setColumnWidth(2, 5);
        s.setColumnWidth(3, 9);
        const QString unit = m > 0 ? parts_[std::size_t(r.firstParts)].Unit : QString();
        for (int j = 0; j < cols; ++j) {
            s.setRowHeight(j + 1, kRowHeight);
            staticCell(s, 1, j + 1, stdd_[std::size_t(r.firstStdd + j)].StddName);
            staticCell(s, 2, j + 1, unit, Qt::AlignHCenter);
            priceCell(s, 3, j + 1);
            s.setText(3, j + 1, basMath::LngToText(price_[std::size_t(r.firstPrice + j)].Price[1]));
        }
    } else {
        const bool grasp = layout == tanka::Layout::Grasp;
        // For GRASP the last parts, five at most, go to the base-plate panel and not into the
        // grid. With 12 parts the grid shows 1 to 7, and the panel shows Price[8] to Price[12].
        const int16_t bp = grasp ? std::min<int16_t>(5, m) : 0;
        const int16_t gridParts = int16_t(m - bp);
        s.setColumnCount(cols + 2);
        s.setRowCount(gridParts);
        s.setText(1, 0, u("項目"));
        s.setText(2, 0, u("単位"));
        s.setColumnWidth(1, grasp ? 30 : 32);
        s.setColumnWidth(2, 5);
        for (int k = 0; k < gridParts; ++k) {
            const typPRICE_PARTS& part = parts_[std::size_t(r.firstParts + k)];
            s.setRowHeight(k + 1, kRowHeight);
            staticCell(s, 1, k + 1, part.PartsName);
            staticCell(s, 2, k + 1, part.Unit, Qt::AlignHCenter);
        }
        for (int j = 0; j < cols; ++j) {
            // A material without standards still has a price column, which then gets the plain
            // heading 単価. Price columns start at 3, after item and unit.
            s.setText(j + 3, 0, r.stddCount > 0 ? stdd_[std::size_t(r.firstStdd + j)].StddName : u("単価"));
            s.setColumnWidth(j + 3, 9);
            const typPRICE_UNIT& row = price_[std::size_t(r.firstPrice + j)];
            for (int k = 0; k < gridParts; ++k) {
                priceCell(s, j + 3, k + 1);
                // The prices of a row count from 1, so grid row 1 shows Price[1].
                s.setText(j + 3, k + 1, basMath::LngToText(row.Price[std::size_t(k + 1)]));
            }
        }
        if (grasp) {
            // All five cells are emptied first, so that with fewer than five base plates no price
            // of the file shown before remains.
            for (int b = 1; b <= 5; ++b)
                bpSheet_.setText(1, b, QString());
            for (int b = 0; b < bp && cols > 0; ++b)
                bpSheet_.setText(1, b + 1, basMath::LngToText(price_[std::size_t(r.firstPrice)].Price[std::size_t(gridParts + b + 1)]));
            // Keeps the texts as shown. GetKindGrid compares against them to tell an edited price
            // from an untouched one.
            for (int b = 0; b < 5; ++b)
                bpShown_[std::size_t(b)] = bpSheet_.text(1, b + 1);
        }
    }
    if (s.columnCount() >= 3 && s.rowCount() >= 1)
        s.setActiveCell(3, 1);
    s.setRedraw(true);
}

// The reverse of SetKindGrid, with the same layouts and offsets; a change in one needs the same
// change in the other. It goes by shownKind_ and not by the box, which already stands on the new
// entry when this is called.
void frmTanka::GetKindGrid()
{
    const int entry = shownKind_;
    if (entry < 0 || entry == tanka::MachineEntry || !fileShown_)
        return;
    const int16_t mt = kindList_[std::size_t(entry)];
    const tanka::Layout layout = tanka::layoutOf(mt);
    if (layout == tanka::Layout::Zabuton) {
        GetZabutonGrid(shownFrameType_);
        return;
    }
    const tanka::MaterialRows& r = rowsOf(mt);
    const grid::SheetModel& s = tankaSheet_;
    const int16_t cols = tanka::priceColumns(r);
    // The loops also stop at the size of the grid, so a grid smaller than the table leaves the
    // remaining prices as they are.
    if (layout == tanka::Layout::RowPerStdd) {
        for (int j = 0; j < cols && j < s.rowCount(); ++j)
            price_[std::size_t(r.firstPrice + j)].Price[1] = basMath::TextToLng(s.text(3, j + 1));
        return;
    }
    const bool grasp = layout == tanka::Layout::Grasp;
    const int16_t m = r.partsCount;
    // An example for the panel: it shows 5000 from the first standard while the second has 5200.
    // Left alone, the second keeps 5200; changed to 6000, both get 6000.
    const int16_t bp = grasp ? std::min<int16_t>(5, m) : 0;
    const int16_t gridParts = int16_t(m - bp);
    for (int j = 0; j < cols && j + 3 <= s.columnCount(); ++j) {
        typPRICE_UNIT& row = price_[std::size_t(r.firstPrice + j)];
        for (int k = 0; k < gridParts && k < s.rowCount(); ++k)
            row.Price[std::size_t(k + 1)] = basMath::TextToLng(s.text(j + 3, k + 1));
        // The panel shows the first standard's base-plate prices; a price
        // edited there goes to every GRASP standard, the others keep their own.
        for (int b = 0; b < bp; ++b)
            if (j == 0 || bpSheet_.text(1, b + 1) != bpShown_[std::size_t(b)])
                row.Price[std::size_t(gridParts + b + 1)] = basMath::TextToLng(bpSheet_.text(1, b + 1));
    }
}

// --- the machine page -------------------------------------------------------------

void frmTanka::SetMachineRows()
{
    // One copy of the tables serves all lookups in the loop; building it again for each row would
    // copy everything each time.
    const PriceTables t = workTables();
    for (int i = 0; i < tanka::MachineRowCount; ++i) {
        const tanka::MachineRow& m = tanka::machineRows()[std::size_t(i)];
        // The name and the price are looked up separately. A result above 0 is a row in the
        // tables; without one the cell is left blank, and priceNo picks the price within the row.
        const int16_t sd = tanka::machineStddRow(t, m);
        const int16_t pr = tanka::machinePriceRow(t, m);
        machineSheet_.setText(1, i + 1, sd > 0 ? stdd_[std::size_t(sd)].StddName : QString());
        machineSheet_.setText(2, i + 1, sd > 0 ? stdd_[std::size_t(sd)].StddPrintName : QString());
        machineSheet_.setText(4, i + 1, pr > 0 ? basMath::LngToText(price_[std::size_t(pr)].Price[std::size_t(m.priceNo)]) : QString());
        // A row the file does not hold has nothing to edit.
        machineSheet_.setLocked(4, i + 1, pr == 0);
    }
}

// Uses the same lookup as SetMachineRows, so grid row i + 1 goes back to the place it came from.
// Rows the file does not hold are blank and are passed over.
void frmTanka::GetMachineRows()
{
    const PriceTables t = workTables();
    for (int i = 0; i < tanka::MachineRowCount; ++i) {
        const tanka::MachineRow& m = tanka::machineRows()[std::size_t(i)];
        const int16_t pr = tanka::machinePriceRow(t, m);
        if (pr > 0)
            price_[std::size_t(pr)].Price[std::size_t(m.priceNo)] = basMath::TextToLng(machineSheet_.text(4, i + 1));
    }
}

// Reading the one category shown is enough, because the others were read back when they were left.
// The back-fill page is covered too, through GetKindGrid.
void frmTanka::GetAllGrids()
{
    GetKindGrid();
    GetMachineRows();
}

// --- the back-fill page -----------------------------------------------------------

void frmTanka::SetZabutonGrid(int frameType)
{
    const PriceTables t = workTables();
    const tanka::MaterialRows& r = rowsOf(87);
    // An invalid file shows no prices, not those of the file shown before.
    const std::vector<int16_t> offsets = fileShown_ ? tanka::zabutonOffsets(t, frameType) : std::vector<int16_t>();
    const int m = fileShown_ ? std::min<int>(r.partsCount, kZabutonClasses) : 0;
    for (int c = 0; c < kZabutonPlates; ++c) {
        const bool has = c < int(offsets.size());
        zabutonSheet_.setText(c + 2, 2, has ? stdd_[std::size_t(r.firstStdd + offsets[std::size_t(c)])].StddName : QString());
        for (int j = 0; j < kZabutonClasses; ++j) {
            QString text;
            if (has && j < m)
                text = basMath::LngToText(price_[std::size_t(r.firstPrice + offsets[std::size_t(c)])].Price[std::size_t(j + 1)]);
            zabutonSheet_.setText(c + 2, j + 4, text);
        }
        // Plate sizes the file does not hold cannot be filled in.
        const bool locked = mode_ == -1 || !has;
        // Row 3 is fixed text and is passed over. Row 4 is the first thickness class, so with m =
        // 6 rows 10 and 11 are locked. In view mode the whole column is locked.
        for (int row = 2; row <= 11; ++row)
            if (row != 3)
                zabutonSheet_.setLocked(c + 2, row, locked || (row >= 4 && row - 4 >= m));
    }
    for (int j = 0; j < kZabutonClasses; ++j)
        zabutonSheet_.setText(1, j + 4, j < m ? parts_[std::size_t(r.firstParts + j)].PartsName : QString());
}

// The frame type has to be the one the grid was filled for, otherwise the prices would be stored
// under another type. Only columns and classes the file holds are read.
void frmTanka::GetZabutonGrid(int frameType)
{
    if (!fileShown_)
        return;
    const PriceTables t = workTables();
    const tanka::MaterialRows& r = rowsOf(87);
    const std::vector<int16_t> offsets = tanka::zabutonOffsets(t, frameType);
    const int m = std::min<int>(r.partsCount, kZabutonClasses);
    for (int c = 0; c < kZabutonPlates && c < int(offsets.size()); ++c) {
        typPRICE_STDD& sd = stdd_[std::size_t(r.firstStdd + offsets[std::size_t(c)])];
        // The plate size typed in row 2 is the name of the standard itself, and the print name is
        // kept equal to it.
        sd.StddName = zabutonSheet_.text(c + 2, 2);
        sd.StddPrintName = sd.StddName;
        typPRICE_UNIT& pr = price_[std::size_t(r.firstPrice + offsets[std::size_t(c)])];
        for (int j = 0; j < m; ++j)
            pr.Price[std::size_t(j + 1)] = basMath::TextToLng(zabutonSheet_.text(c + 2, j + 4));
    }
}

// The grid is read back under the old frame type before it is filled for the new one, and
// shownFrameType_ changes last. Setting it earlier would store the old prices under the new type.
void frmTanka::OptZabuton_Click(int index)
{
    if (muteZabuton_)
        return;
    GetZabutonGrid(shownFrameType_);
    SetZabutonGrid(index);
    shownFrameType_ = int16_t(index);
}

// Blanks the item and unit columns and the price cells, with the heading row left in place. The
// back-fill grid is not handled here; SetZabutonGrid blanks it when no file is shown.
void frmTanka::ClearTankaGrids()
{
    for (int r = 1; r <= tankaSheet_.rowCount(); ++r)
        for (int c = 1; c <= tankaSheet_.columnCount(); ++c)
            if (tankaSheet_.cell(c, r).type != grid::CellType::Static || c <= 2)
                tankaSheet_.setText(c, r, QString());
    for (int r = 1; r <= machineSheet_.rowCount(); ++r)
        machineSheet_.setText(4, r, QString());
}

// --- switching --------------------------------------------------------------------

void frmTanka::ShowPage(int page)
{
    // A page not shown takes no input.
    for (int i = 0; i < 3; ++i) {
        // Hiding and disabling go together for each page, so a grid on a page in the background
        // gets no keys.
        pages_[std::size_t(i)]->setVisible(i == page);
        pages_[std::size_t(i)]->setEnabled(i == page);
    }
}

// The base-plate panel, shown over the category page for GRASP only; hidden,
// it takes no input either.
void frmTanka::showBasePlates(bool shown)
{
    picBP_->setVisible(shown);
    picBP_->setEnabled(shown);
}

// Moves the window to the chosen category: the grid shown is read back, the new one is filled, and
// then the page belonging to it is shown.
void frmTanka::cboKind_Click()
{
    const int entry = cboKind_->currentIndex();
    if (entry < 0)
        return;
    // Checking a frame button further down would raise OptZabuton_Click and read and fill the grid
    // a second time.
    muteZabuton_ = true;
    for (QWidget* p : pages_)
        p->hide();
    const int16_t mt = kindList_[std::size_t(entry)];
    // The machine page has its own sheet, so the category grid is neither read nor refilled. It
    // keeps its content and shownKind_, and is read back at the next change or on saving.
    if (mt == 31) {
        showBasePlates(false);
        ShowPage(1);
    } else {
        // Off while another file is being loaded: then only the page changes, and no grid is read
        // into or filled from tables that are about to be replaced.
        if (allowFill_) {
            SetTankaHeader(entry);
            GetKindGrid();
            // Reset only after GetKindGrid, which still needs the old frame type when the
            // back-fill page is being left. A newly entered back-fill page starts with type 0.
            shownFrameType_ = 0;
            SetKindGrid(entry);
        }
        showBasePlates(false);
        if (mt == 27) {
            ShowPage(0);
            showBasePlates(true);
            picBP_->raise();
            // The base-plate panel lies over the lower rows of the page: the
            // category grid ends above it instead of running on under its
            // title and grid.
            const int room = picBP_->y() - sprTanka_->mapTo(this, QPoint()).y() - ui::twipsToPixels(60);
            // The height is only ever reduced here; SetTankaHeader works it out anew for the next
            // category.
            if (sprTanka_->height() > room)
                sprTanka_->setFixedHeight(room);
        } else if (mt == 87) {
            ShowPage(2);
            optZabuton_[std::size_t(shownFrameType_)]->setChecked(true);
        } else {
            ShowPage(0);
        }
    }
    muteZabuton_ = false;
}

// Changes to another file. The box already shows the new name, while fileName_ and the grids still
// belong to the old one until the answer is known.
void frmTanka::cboData_Click()
{
    if (restoringData_) {
        restoringData_ = false;
        return;
    }
    if (muteData_)
        return;
    // The default stands for going on without saving, used when there is no file shown whose
    // prices could be lost.
    int answer = msg::vbNo;
    // Only the prices of a file that was shown can be saved back into it.
    if (fileState_ == 1 && fileShown_) {
        answer = msg::MsgBox(u("現在編集中のファイルを保存しますか？"), msg::vbYesNoCancel + msg::vbQuestion);
        if (answer == msg::vbYes) {
            // Saves under fileName_, which is still the name of the old file. The grids are read
            // first, as SaveTankaData writes only the working copies.
            GetAllGrids();
            SaveTankaData();
        }
    }
    cboKind_->setEnabled(true);
    sprTanka_->show();
    if (answer == msg::vbCancel) {
        // Putting the current name back raises a click that only ends the guard.
        restoringData_ = true;
        // MatchFixedString ignores case in Qt. The handler clears the flag when the signal comes;
        // the line after this one clears it if the entry did not change and no signal was sent.
        cboData_->setCurrentIndex(cboData_->findText(fileName_, Qt::MatchFixedString));
        restoringData_ = false;
        return;
    }
    muteData_ = true;
    fileName_ = cboData_->currentText();
    // Must be off before the category goes back to 0, since that change runs cboKind_Click, which
    // would otherwise read and refill the grid of the old file.
    allowFill_ = false;
    cboKind_->setCurrentIndex(0);
    // Works on the file by its name, so it has to run before LoadTankaData reads that file.
    basF_PRICE::UpgradePriceFileH25(fileName_);
    const int16_t loaded = LoadTankaData();
    // allowFill_ stays off after a file that was not opened, so choosing a category changes pages
    // without filling grids from the old tables.
    if (loaded == 1) {
        setSaveButtons(false);
    } else {
        SetKindList();
        CountKindRows();
        allowFill_ = true;
        // Matches the category box, which was set to entry 0 above. An invalid file fills no grid,
        // so SetKindGrid would not set it in that case.
        shownKind_ = 0;
        ShowFileData();
    }
    muteData_ = false;
}

// --- saving and closing -----------------------------------------------------------

void frmTanka::CmdSave_Click()
{
    // No file shown means there are no prices to write. After a failed save the window stays open
    // and keeps the edits.
    if (!fileShown_)
        return;
    GetAllGrids();
    if (SaveTankaData() == 0)
        accept();
}

// Edits live in the grids and the working copies, so closing this way writes nothing to priceInfo
// or to the file.
void frmTanka::CmdCancel_Click()
{
    reject();
}

void frmTanka::CmdReName_Click()
{
    if (!fileShown_)
        return;
    QString name;
    if (!frmFileName::AskFileName(this, 1, name))
        return;
    const QString previous = fileName_;
    // Changed before saving because SaveTankaData writes to fileName_. If the name dialog returns
    // false, this point is not reached and nothing has changed.
    fileName_ = name;
    GetAllGrids();
    if (SaveTankaData() == 0) {
        accept();
        return;
    }
    // Not written: the form stays with its edits on the file it had.
    fileName_ = previous;
}

// --- back-fill view mode ----------------------------------------------------------

void frmTanka::ApplyViewMode()
{
    // Runs after FormLoad, on a window that is already filled, and takes away everything but
    // looking at the back-fill prices.
    setWindowTitle(u("ざぶとんわく裏込め工の登録単価 閲覧"));
    cmdCancel_->setText(u("閉じる"));
    cmdReName_->hide();
    cmdSave_->hide();
    // Only the back-fill page is in use, read-only: the hidden save buttons
    // save nothing either.
    setSaveButtons(false);
    for (QComboBox* c : {cboKind_, cboData_}) {
        c->setEnabled(false);
        ui::setBackColor(*c, ui::rgb(224, 254, 247));
    }
    // No current entry means the file asked for is not in the list. Prepare then returns false,
    // and the window is not shown.
    if (cboData_->currentIndex() < 0) {
        viewResult_ = -1;
        return;
    }
    // A disabled box can still be changed from code. The change runs cboKind_Click, which fills
    // the back-fill grid and shows its page.
    cboKind_->setCurrentIndex(tanka::ZabutonEntry);
    // Types 0 to 2 are taken as they are, anything else becomes 0. With -1 all three buttons stay
    // usable in the loop below; with 1 only that one does.
    const int f = requestedFrameType_ >= 0 && requestedFrameType_ <= 2 ? requestedFrameType_ : 0;
    // For types 1 and 2 this raises OptZabuton_Click, which switches the grid. Type 0 is normally
    // checked by cboKind_Click already, and then no signal comes.
    optZabuton_[std::size_t(f)]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        optZabuton_[std::size_t(i)]->setEnabled(requestedFrameType_ < 0 || i == f);
    // Fills the grid again for the type now shown, with all its columns locked because mode_ is
    // -1.
    SetZabutonGrid(shownFrameType_);
}

} // namespace qost

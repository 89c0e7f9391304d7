/*
 * Edits the reaction-body rates (block BugaH) of a labour-rate file on seventeen pages, chosen by
 * a product combo. A load copies the block into usrWork; the rates helpers move its cells to and
 * from the grids by name, and the boxes outside the grids are filled and read one by one. The
 * three back-fill types share one grid, so a change of type must read the old type before it shows
 * the new one, which zabutonClicked does. With intShowMode at -1 the same form serves as a locked
 * view of the back-fill page.
 */
#include "cost/forms/frmbugah.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/files/bugafile.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/bugahcells.h"
#include "cost/rates/ratehelpers.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace qost {

using grid::SheetModel;
using rategrids::place;

namespace {

// Looked up when an editor is opened, not at program start. It is null when no window of the
// program is active, and the form is then centred on the screen.
QWidget* activeOwner()
{
    return QApplication::activeWindow();
}

// Each opening makes a new form that lives until ShowForm returns, so nothing of the working copy
// or of the page last shown passes from one opening to the next.
const EditorRegistrar registrar(CostEditor::BugaH, [](const QString& fileName) {
    frmBugaH form(activeOwner());
    form.ShowForm(fileName);
});

const UragomeViewRegistrar uragomeView(UragomeView::Buga, [](const QString& fileName, int16_t index) {
    frmBugaH form(activeOwner());
    return form.ShowFormUragomeOnly(fileName, index);
});

// The position in this list is the page index, and PageGrids and PageFrames are read with the same
// index. A new page needs an entry at the same place in all three; index 8, for example, is
// "GRASP工-2", the grids from sprDayGRASP on, and frame 9.
const char* const PageCaptions[17] = {
    "現場打ち反力体(吹付枠除く)", "吹付枠工", "PCフレーム工", "PUC受圧板工", "フィットフレーム工", "FFU受圧板工",
    "スーパーメタルフレーム", "GRASP工-1", "GRASP工-2", "ACRフレーム", "GET受圧板", "コアラ受圧板",
    "RCクロアブロック", "KIT受圧板", "D&S円形受圧板", "アンカーパネル", "ざぶとんわく裏込め工",
};

// The grids of each page, in the order in which they take the focus.
const std::vector<std::vector<const char*>>& PageGrids()
{
    // The texts are the object names of the grids. The empty last list belongs to the back-fill
    // page, where the focus goes straight to the product combo.
    static const std::vector<std::vector<const char*>> grids = {
        {"sprGenbaDay", "sprGenbaCorr"},
        {"sprGenbaWakuDay"},
        {"sprSetCorrPC", "sprHenseiPC", "sprZappiPC", "sprSetPc"},
        {"sprSetCorrPUC", "sprHenseiPUC", "sprZappiPUC", "sprSetPUC"},
        {"sprSetCorrFF", "sprConFF", "sprZappiFF", "sprHenseiFF"},
        {"sprSetFFU", "sprZappiFFU", "sprHenseiFFU"},
        {"SprdKTBSuetuke", "sprSetCorrKTB", "sprZappiKTB", "sprSetKTB"},
        {"sprGRASPPlate", "sprGRASPBase", "sprGRASPBasket", "sprGRASPProtect", "sprGRASPWaku", "sprGRASPPipe"},
        {"sprDayGRASP", "sprGRASPRC", "sprZappiGRASP"},
        {"SprdACRHosei", "SprdACRHito", "SprdACRZappi", "SprdACRSuetuke"},
        {"SprdGETHosei", "SprdGETSuetuke", "SprdGETZappi", "SprdGETHito"},
        {"SprdKALDayConstruct", "SprdKALZappi", "SprdKALDoshitu", "SprdKALSuetuke", "SprdKALHito"},
        {"sprZappiRCC", "sprSetCorrRCC", "SprdRCCSuetuke", "SprdRCCHito"},
        {"sprZappiKIT", "sprSetCorrKIT", "SprdKITSuetuke", "SprdKITHito"},
        {"sprZappiDSC", "sprSetCorrDSC", "SprdDSCSuetuke", "SprdDSCHito"},
        {"SprdZappiAPL", "sprConAPL", "SprdAPLHito", "SprdAPLSheetHito"},
        {},
    };
    return grids;
}

// The light green of the locked combos of the back-fill view, RGB(224, 254, 247).
const QString LockedComboStyle = QStringLiteral("QComboBox { background-color: rgb(224, 254, 247); }");

// kSglUnset stands for "no value" and is shown as an empty box; readNumber turns the empty box
// back into it. A rate never entered thus stays apart from an entered 0 through a load and a save.
void showNumber(ui::NumberBox& box, float value)
{
    if (value == kSglUnset)
        box.clearValue();
    else
        box.setValue(double(value));
}

float readNumber(const ui::NumberBox& box)
{
    const std::optional<double> v = box.value();
    return v ? float(*v) : kSglUnset;
}

} // namespace

// Gives the picBuga frame for a page, as the frames are not numbered in page order: page 1 is
// frame 18 and page 16 is frame 19. Frames 4, 5 and 10 have no entry, so pageChosen never shows
// them.
const std::array<int, 17>& frmBugaH::PageFrames()
{
    static const std::array<int, 17> frames = {0, 18, 1, 2, 3, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19};
    return frames;
}

frmBugaH::frmBugaH(QWidget* owner)
    : frmBugaFrame({QStringLiteral("frmBugaH"), QStringLiteral("歩掛設定―反力体工"), QStringLiteral("反力体工"), 10440,
                    7800},
                   owner)
{
    auto* kouhouCaption = new QLabel(QStringLiteral("工法選択"), body());
    place(*kouhouCaption, 150, 60, 1000, 255);
    cboKouhou = new QComboBox(body());
    cboKouhou->setObjectName(QStringLiteral("cboKouhou"));
    // Filled before the signal is connected below; the first entry becomes current here without
    // running pageChosen while the frames do not yet exist.
    for (const char* c : PageCaptions)
        cboKouhou->addItem(QString::fromUtf8(c));
    int32_t items = -1;
    ui::CommonControl::SetComboDropHeight(*cboKouhou, items);
    place(*cboKouhou, 1200, 0, 3600, 330);
    for (int i = 0; i < FrameCount; ++i) {
        auto* f = new QWidget(body());
        f->setObjectName(QStringLiteral("picBuga_%1").arg(i));
        place(*f, 150, 420, 10100, 6250);
        f->hide();
        picBuga[std::size_t(i)] = f;
    }
    // Has to come before the lines below, which use the rate boxes and option buttons of the
    // pages.
    buildPages();
    // The rate is looked up at each call and not held as a pointer, because a load copies over the
    // list. When the list has no first entry, spare_ takes the value, so that a valid reference
    // can still be returned.
    imtSetFF->bindRate([this]() -> float& {
        float* m = rates::at(usrWork.usrFitFrame.usrWork.sglList, 0);
        return m ? *m : spare_;
    });
    imTZappi->bindRate([this]() -> float& { return usrWork.usrSprayFrame.usrZappi.sglRitu; });
    // Both boxes take an entry such as 12.6 or 100, which the check then
    // rounds or refuses.
    imtSetFF->setEditLength(5);
    imTZappi->setEditLength(5);
    connect(cboKouhou, &QComboBox::currentIndexChanged, this, [this](int) { ui::guard(this, [this] { pageChosen(); }); });
    for (int i = 0; i < 3; ++i) {
        // A change of type toggles two buttons, one off and one on. Only the one going on is
        // followed, so zabutonClicked runs once for each change.
        connect(OptZabuton[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ui::guard(this, [this, i] { zabutonClicked(i); });
        });
    }
}

frmBugaH::~frmBugaH() = default;

// --- the block: copies by estimate kind ----------------------------------

void frmBugaH::takeBlock()
{
    // The parts are copied one by one, target first and source second, and putBlock must name the
    // same parts. A part missing here would be saved with whatever the working copy held; one
    // missing there would lose its edits.
    const typBUGA_H& r = state().bugaData.BugaH;
    basF_BUGA::CopyBugaBlockFrame(usrWork.usrCastFrame, r.usrCastFrame);
    basF_BUGA::CopyBugaSprayFrame(usrWork.usrSprayFrame, r.usrSprayFrame);
    basF_BUGA::CopyBugaBlockFrame(usrWork.usrCrossBlock, r.usrCrossBlock);
    basF_BUGA::CopyBugaBlockFrame(usrWork.usrFlatBlock, r.usrFlatBlock);
    basF_BUGA::CopyBugaBlockFrame(usrWork.usrSlab, r.usrSlab);
    basF_BUGA::CopyBugaPrecastFrame(usrWork.usrPCFrame, r.usrPCFrame);
    basF_BUGA::CopyBugaPrecastFrame(usrWork.usrPUCPlate, r.usrPUCPlate);
    basF_BUGA::CopyBugaFitFrame(usrWork.usrFitFrame, r.usrFitFrame);
    basF_BUGA::CopyBugaBeamPlate(usrWork.usrCloseBeam, r.usrCloseBeam);
    basF_BUGA::CopyBugaBeamPlate(usrWork.usrKKEPlate, r.usrKKEPlate);
    basF_BUGA::CopyBugaFFU(usrWork.usrFFUPlate, r.usrFFUPlate);
    basF_BUGA::CopyBugaGRASP(usrWork.usrGRASP, r.usrGRASP);
    basF_BUGA::CopyBugaMetalFrame(usrWork.usrMetalFrame, r.usrMetalFrame);
    basF_BUGA::CopyBugaDuctileGET(usrWork.usrDuctileFrame, r.usrDuctileFrame);
    basF_BUGA::CopyBugaACR(usrWork.usrACRFrame, r.usrACRFrame);
    basF_BUGA::CopyBugaDuctileGET(usrWork.usrGETPlate, r.usrGETPlate);
    basF_BUGA::CopyBugaKoala(usrWork.usrKoalaPlate, r.usrKoalaPlate);
    basF_BUGA::CopyBugaRCBlock(usrWork.usrRCBlock, r.usrRCBlock);
    basF_BUGA::CopyBugaKitDS(usrWork.usrKITPlate, r.usrKITPlate);
    basF_BUGA::CopyBugaKitDS(usrWork.usrDSPlate, r.usrDSPlate);
    basF_BUGA::CopyBugaAnchorPanel(usrWork.usrAnchorPanel, r.usrAnchorPanel);
    basF_BUGA::CopyBugaFrameTable(usrWork.usrZabuton, r.usrZabuton);
}

// Changes only the shared record in memory; SaveBugaBlock writes it to disk afterwards.
void frmBugaH::putBlock()
{
    typBUGA_H& r = state().bugaData.BugaH;
    basF_BUGA::CopyBugaBlockFrame(r.usrCastFrame, usrWork.usrCastFrame);
    basF_BUGA::CopyBugaSprayFrame(r.usrSprayFrame, usrWork.usrSprayFrame);
    basF_BUGA::CopyBugaBlockFrame(r.usrCrossBlock, usrWork.usrCrossBlock);
    basF_BUGA::CopyBugaBlockFrame(r.usrFlatBlock, usrWork.usrFlatBlock);
    basF_BUGA::CopyBugaBlockFrame(r.usrSlab, usrWork.usrSlab);
    basF_BUGA::CopyBugaPrecastFrame(r.usrPCFrame, usrWork.usrPCFrame);
    basF_BUGA::CopyBugaPrecastFrame(r.usrPUCPlate, usrWork.usrPUCPlate);
    basF_BUGA::CopyBugaFitFrame(r.usrFitFrame, usrWork.usrFitFrame);
    basF_BUGA::CopyBugaBeamPlate(r.usrCloseBeam, usrWork.usrCloseBeam);
    basF_BUGA::CopyBugaBeamPlate(r.usrKKEPlate, usrWork.usrKKEPlate);
    basF_BUGA::CopyBugaFFU(r.usrFFUPlate, usrWork.usrFFUPlate);
    basF_BUGA::CopyBugaGRASP(r.usrGRASP, usrWork.usrGRASP);
    basF_BUGA::CopyBugaMetalFrame(r.usrMetalFrame, usrWork.usrMetalFrame);
    basF_BUGA::CopyBugaDuctileGET(r.usrDuctileFrame, usrWork.usrDuctileFrame);
    basF_BUGA::CopyBugaACR(r.usrACRFrame, usrWork.usrACRFrame);
    basF_BUGA::CopyBugaDuctileGET(r.usrGETPlate, usrWork.usrGETPlate);
    basF_BUGA::CopyBugaKoala(r.usrKoalaPlate, usrWork.usrKoalaPlate);
    basF_BUGA::CopyBugaRCBlock(r.usrRCBlock, usrWork.usrRCBlock);
    basF_BUGA::CopyBugaKitDS(r.usrKITPlate, usrWork.usrKITPlate);
    basF_BUGA::CopyBugaKitDS(r.usrDSPlate, usrWork.usrDSPlate);
    basF_BUGA::CopyBugaAnchorPanel(r.usrAnchorPanel, usrWork.usrAnchorPanel);
    basF_BUGA::CopyBugaFrameTable(r.usrZabuton, usrWork.usrZabuton);
}

// --- filling and reading back (DispBugaData, GetBugaData) ---------------

void frmBugaH::showBlock()
{
    rates::ShowHCells(usrWork, sheetLookup(), intZabutonIndex);
    // The combos take their choice from the texts of the cells, so this has to follow ShowHCells.
    syncBaseLists();
    const float* set = rates::at(usrWork.usrFitFrame.usrWork.sglList, 0);
    imtSetFF->showRate(set ? *set : kSglUnset);
    imTZappi->showRate(usrWork.usrSprayFrame.usrZappi.sglRitu);
    showNumber(*imNSekouryouFF, usrWork.usrFitFrame.sglVal);
    showNumber(*imNSekouryoSheetAPL, usrWork.usrAnchorPanel.sglVal);
    showNumber(*imNSekouryoSetAPL, usrWork.usrAnchorPanel.sglVal2);
    // Must come after the grid is filled. When the button is not yet checked, this runs
    // zabutonClicked, which first reads the grid back into usrWork and would otherwise bring in
    // the figures of the file shown before.
    selectZabuton(intZabutonIndex);
    if (intShowMode == -1)
        lockBackFill();
}

// Of the back-fill types only the one on screen has to be read, since zabutonClicked has read each
// other type when it was left.
void frmBugaH::readBlock()
{
    rates::ReadHCells(usrWork, sheetLookup(), intZabutonIndex);
    // The list may have no first entry; the box then has no place to write to and is passed over.
    if (float* set = rates::at(usrWork.usrFitFrame.usrWork.sglList, 0))
        *set = imtSetFF->readRate(*set);
    usrWork.usrSprayFrame.usrZappi.sglRitu = imTZappi->readRate(usrWork.usrSprayFrame.usrZappi.sglRitu);
    usrWork.usrFitFrame.sglVal = readNumber(*imNSekouryouFF);
    usrWork.usrAnchorPanel.sglVal = readNumber(*imNSekouryoSheetAPL);
    usrWork.usrAnchorPanel.sglVal2 = readNumber(*imNSekouryoSetAPL);
}

void frmBugaH::clearBlock()
{
    basF_BUGA::ClearSpreadCells(sheet("sprGenbaCorr"), 1, 1);
    for (const char* g : {"sprZappiPC", "sprSetCorrPUC", "sprZappiPUC", "sprSetCorrFF", "sprZappiFF", "sprZappiCB",
                          "sprZappiKKE", "sprZappiFFU", "sprZappiGRASP"})
        basF_BUGA::ClearSpreadCells(sheet(g), 2, 1);
    for (const char* g : {"sprSetPc", "sprSetCorrPC", "sprHenseiPC", "sprHenseiPUC", "sprHenseiFF", "sprHenseiCB",
                          "sprSetCB", "sprHenseiKKE", "sprSetKKE", "sprHenseiFFU", "sprSetFFU"})
        basF_BUGA::ClearSpreadCells(sheet(g), 1, 1);
    // These grids keep their item units (or sizes) in column 1.
    for (const char* g : {"sprSetPUC", "sprConFF", "sprMorCB", "sprConCB", "sprMorKKE", "sprConKKE", "sprGRASPPipe",
                          "sprGRASPBase", "sprGRASPPlate", "sprGRASPProtect", "sprGRASPWaku", "sprGRASPBasket",
                          "sprGRASPRC"})
        basF_BUGA::ClearSpreadCells(sheet(g), 2, 1);
    // The base choices of the cleared misc-expense grids; their fixed
    // captions stay.
    for (const BaseList& b : baseLists_) {
        for (const char* g : {"sprZappiPC", "sprZappiPUC", "sprZappiFF", "sprZappiFFU", "sprZappiCB", "sprZappiKKE",
                              "sprZappiGRASP"}) {
            if (b.sheet == sheetNamed(QString::fromUtf8(g)))
                b.sheet->setText(b.col, b.row, QString());
        }
    }
    // Follows the clearing of the base cells above, so that the combos do not go on showing the
    // choices of the last valid file.
    syncBaseLists();
    imtSetFF->setText(QString());
    imNSekouryouFF->clearValue();
    imNSekouryoSheetAPL->clearValue();
    imNSekouryoSetAPL->clearValue();
}

// Sets each combo to the position of its cell's text among the base names. A text that is not in
// the list gives -1, which leaves the combo without a choice.
void frmBugaH::syncBaseLists()
{
    for (const BaseList& b : baseLists_)
        b.combo->setCurrentIndex(rates::BugaHBaseNames().indexOf(b.sheet->text(b.col, b.row)));
}

// --- pages -----------------------------------------------------------------

void frmBugaH::afterLoad()
{
    // Form_Activate: the product combo back on the page last shown.
    if (cboKouhou->currentIndex() != intPageIndex)
        cboKouhou->setCurrentIndex(intPageIndex);
    else
        pageChosen();
}

// Runs from the combo's signal, and directly from afterLoad when the combo already stands on the
// wanted page and setting it would raise no signal.
void frmBugaH::pageChosen()
{
    const int index = cboKouhou->currentIndex();
    // An index of -1, a combo without a choice, leaves the current page on screen and intPageIndex
    // as it was.
    if (index < 0 || index >= int(PageFrames().size()))
        return;
    intPageIndex = int16_t(index);
    // All frames are hidden first, because they lie at the same place in the body and only one may
    // be seen.
    for (QWidget* f : picBuga)
        f->hide();
    picBuga[std::size_t(PageFrames()[std::size_t(index)])]->show();
    // During a first load the form is not on screen yet, and the focus is left alone. Later the
    // focus passes through the grids of the page in their listed order and ends on the product
    // combo.
    if (isVisible()) {
        for (const char* g : PageGrids()[std::size_t(index)]) {
            if (auto* v = findChild<ui::SheetView*>(QString::fromUtf8(g)))
                v->setFocus();
        }
        cboKouhou->setFocus();
    }
}

// --- the back-fill page -----------------------------------------------------

void frmBugaH::selectZabuton(int index)
{
    // An index out of range is brought to the nearest type: -1 gives 0 and 5 gives 2. If that
    // button is already checked, no signal comes and the grid stays as it is.
    QRadioButton* opt = OptZabuton[std::size_t(std::clamp(index, 0, 2))];
    if (!opt->isChecked())
        opt->setChecked(true); // runs zabutonClicked
}

void frmBugaH::zabutonClicked(int index)
{
    // The type shown is read back first, so that its edits survive, and the
    // thicknesses it holds (shared by all three types) are written into every
    // block, so that a later save from another block keeps them.
    rates::ReadBackFill(usrWork, sheetLookup(), intZabutonIndex);
    SheetModel& s = sheet("sprZabuton");
    // Redrawing is held back until the sizes, the hidden rows and the active cell all belong to
    // the new type, so the steps between are not seen.
    s.setRedraw(false);
    rates::ShowBackFillThicknesses(usrWork, sheetLookup());
    rates::ShowBackFillSizes(usrWork, sheetLookup(), index);
    showZabutonRows(index);
    // Moves the active cell to the first row of the new type, as the row it stood on may just have
    // been hidden.
    s.setActiveCell(2, rates::backFillRow(index, 0));
    s.setRedraw(true);
    // Changed only now, since ReadBackFill above needs the index of the type that was on screen.
    // Setting it earlier would store the old type's figures under the new one.
    intZabutonIndex = int16_t(index);
    if (intShowMode == -1)
        lockBackFill();
}

// The rows of all three types stand in the one sheet, and the type shown is picked by hiding the
// others. For type 1 the rows of types 0 and 2 are hidden and its own are shown.
void frmBugaH::showZabutonRows(int type)
{
    SheetModel& s = sheet("sprZabuton");
    for (int t = 0; t < 3; ++t) {
        for (int i = 0; i < rates::BackFillRows; ++i)
            s.setRowHidden(rates::backFillRow(t, i), t != type);
    }
}

void frmBugaH::lockBackFill()
{
    SheetModel& s = sheet("sprZabuton");
    // Covers the hidden rows too, so the lock does not depend on which type is on screen.
    s.setLocked(SheetModel::All, SheetModel::All, true);
}

// --- the file combo ----------------------------------------------------------

void frmBugaH::putComboBack()
{
    // At 0, the change of index below is taken by fileChosen as the form's own and raises no
    // question. The flag is set to 1 again at the end for the case that the index stays the same
    // and no signal comes.
    bytCboReady = 0;
    int index = -1;
    for (int i = 0; i < cboData->count(); ++i) {
        if (cboData->itemText(i).toLower() == strFileName.toLower())
            index = i;
    }
    cboData->setCurrentIndex(index);
    bytCboReady = 1;
}

// Takes the place of the frame's version. A refused box or a failed save puts the combo back on
// the current file and keeps the edits on screen, and resetAfterLoad is not called.
void frmBugaH::fileChosen()
{
    if (bytCboReady != 1) {
        bytCboReady = 1;
        return;
    }
    if (intFileState == 1 && loaded_) {
        const int answer = msg::MsgBox(QStringLiteral("現在編集中のファイルを保存しますか？"), msg::vbYesNoCancel);
        if (answer == msg::vbCancel) {
            putComboBack();
            return;
        }
        // A save that fails (its message shown) stops the switch, so that the
        // edits are not dropped.
        if (answer == msg::vbYes && (!ReadBugaBlock() || SaveBugaBlock() != 0)) {
            putComboBack();
            return;
        }
    }
    // Until here strFileName is the old file, which the save above writes to and putComboBack
    // looks for.
    strFileName = cboData->currentText();
    uint8_t notOpened = 0;
    LoadBugaBlock(notOpened);
    if (notOpened == 1) {
        intFileState = 1;
        // The grids still show the previous file's figures at this point; with loaded_ false they
        // can neither be saved nor raise the question at the next choice.
        setSaveEnabled(false);
    } else {
        ShowBugaBlock();
    }
    bytCboReady = 1;
}

// --- the back-fill-only view ------------------------------------------------

bool frmBugaH::loadUragomeOnly(const QString& fileName, int16_t index)
{
    intResult = 0;
    // Set before loadForm, because showBlock and zabutonClicked look at it during the load to lock
    // the back-fill grid.
    intShowMode = -1;
    intUragomeType = index;
    loadForm(fileName);
    setWindowTitle(QStringLiteral("ざぶとんわく裏込め工の登録歩掛 閲覧"));
    cmdCancel->setText(QStringLiteral("閉じる"));
    cmdSave->hide();
    cmdSaveAs->hide();
    for (QComboBox* c : {cboData, cboKouhou}) {
        c->setEnabled(false);
        c->setStyleSheet(LockedComboStyle);
    }
    // No entry chosen after the load means the file is not in the list. The result becomes -1, and
    // ShowFormUragomeOnly returns it without showing the form.
    if (cboData->currentIndex() < 0) {
        intResult = -1;
        return false;
    }
    // Entry 16 is the back-fill page. The combo is disabled for the user, but a change made by
    // code still raises its signal, and pageChosen shows the page.
    cboKouhou->setCurrentIndex(16);
    lockBackFill();
    const int type = index >= 0 && index <= 2 ? index : 0;
    selectZabuton(type);
    // A valid index leaves only its own button enabled: with 1, buttons 0 and 2 are off. Any other
    // index starts on type 0 with all three enabled, so the user can look through the types.
    for (int i = 0; i < 3; ++i)
        OptZabuton[std::size_t(i)]->setEnabled(index < 0 || index > 2 || i == index);
    return true;
}

// Returns only after the view has been closed, or at once with -1 when the file could not be
// chosen.
int16_t frmBugaH::ShowFormUragomeOnly(const QString& fileName, int16_t index)
{
    if (!loadUragomeOnly(fileName, index))
        return intResult;
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    else if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui::showModal(*this, formRegistry());
    return intResult;
}

} // namespace qost

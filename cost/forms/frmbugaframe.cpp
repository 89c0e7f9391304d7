/*
 * Runs a rate editor from loading to closing. A load reads the file into the shared record, the
 * editor's takeBlock copies its block into a working copy and showBlock displays it; a save goes
 * back through readBlock, putBlock and the file writer. loaded_ opens the way to saving and to the
 * file question, intFileState marks an invalid file, and bytCboReady tells a user's choice in the
 * file combo from one made by code. bytUnloadFlag keeps the closing question from coming twice.
 */
#include "cost/forms/frmbugaframe.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/forms/filelistcombo.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/frmfilename.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace qost {

namespace {

void place(QWidget& w, int left, int top, int width, int height)
{
    w.setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                  ui::twipsToPixels(height));
}

} // namespace

// The order is tied to the stored data: ShowBase and ReadBase turn an entry's position into the
// base byte, so moving an entry would change the meaning of saved files. "労務費+材料費" is entry 4 and
// is stored as 5.
const QStringList& frmBugaFrame::BaseNames()
{
    static const QStringList names = {
        QStringLiteral("労務費"),          QStringLiteral("機械運転費"),    QStringLiteral("材料費"),
        QStringLiteral("労務費+機械運転費"), QStringLiteral("労務費+材料費"), QStringLiteral("機械運転費+材料費"),
        QStringLiteral("全合計"),
    };
    return names;
}

frmBugaFrame::frmBugaFrame(const FrameSetup& setup, QWidget* owner) : QDialog(owner), setup_(setup)
{
    setObjectName(setup.name);
    setWindowTitle(setup.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(ui::twipsToPixels(setup.width), ui::twipsToPixels(setup.height));

    auto* fileCaption = new QLabel(QStringLiteral("ファイル選択"), this);
    place(*fileCaption, 120, 150, 1260, 255);
    cboData = new QComboBox(this);
    cboData->setObjectName(QStringLiteral("cboData"));
    place(*cboData, 1380, 90, 3300, 330);
    auto* historyCaption = new QLabel(QStringLiteral("履歴"), this);
    place(*historyCaption, 4860, 150, 500, 255);
    lblHistory = new QLabel(this);
    lblHistory->setObjectName(QStringLiteral("lblHistory"));
    lblHistory->setFrameShape(QFrame::Box);
    place(*lblHistory, 5400, 90, setup.width - 5520, 330);

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    // At the default height of 7230 twips the body runs from 480 to 6630 and the buttons begin at
    // 6705, so pages that keep within body() cannot cover them.
    place(*body_, 0, 480, setup.width, setup.height - 1080);

    const int top = setup.height - 525;
    cmdSave = new QPushButton(QStringLiteral("上書き保存"), this);
    cmdSave->setObjectName(setup.saveName);
    place(*cmdSave, setup.width - 5520, top, 1695, 405);
    cmdSaveAs = new QPushButton(setup.saveAsCaption, this);
    cmdSaveAs->setObjectName(setup.saveAsName);
    place(*cmdSaveAs, setup.width - 3720, top, 1935, 405);
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(setup.cancelName);
    place(*cmdCancel, setup.width - 1680, top, 1560, 405);
    // Qt makes buttons in a dialog auto-default, and Enter pressed in a box could then trigger a
    // save or a cancel.
    for (QPushButton* b : {cmdSave, cmdSaveAs, cmdCancel})
        b->setAutoDefault(false);

    connect(cmdSave, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onSave(); }); });
    connect(cmdSaveAs, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onSaveAs(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onCancel(); }); });
    // This signal also comes when code changes the index, which is why fileChosen looks at
    // bytCboReady first. The call is virtual, so an editor's own fileChosen is the one that runs.
    connect(cboData, &QComboBox::currentIndexChanged, this, [this](int) { ui::guard(this, [this] { fileChosen(); }); });
}

frmBugaFrame::~frmBugaFrame() = default;

ui::SheetView* frmBugaFrame::addGrid(QWidget* parent, const QString& name, grid::SheetModel& sheet)
{
    // The value cells take the range and decimals declared for the grid,
    // which the labour-rate file's reader holds stored values to as well.
    rates::ApplyRateGridLimits(sheet, setup_.name, name);
    auto* view = new ui::SheetView(parent);
    view->setObjectName(name);
    view->setSheet(&sheet);
    ui::CommonControl::SetSpreadStyle(*view);
    // Being listed here is what lets sheetNamed find the grid, ReadBugaBlock end its open edit and
    // eventFilter fit it to its cells.
    grids_.emplace_back(name, view);
    view->installEventFilter(this);
    return view;
}

grid::SheetModel* frmBugaFrame::sheetNamed(const QString& name) const
{
    for (const auto& [n, view] : grids_) {
        if (n == name)
            return view->sheet();
    }
    return nullptr;
}

rates::SheetLookup frmBugaFrame::sheetLookup() const
{
    // The function holds the editor's address and must not be kept longer than the editor lives.
    // Names are resolved at each call, so grids added later are found too.
    return [this](const QString& name) { return sheetNamed(name); };
}

QComboBox* frmBugaFrame::addBaseCombo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(BaseNames());
    // Qt selects the first entry when an empty combo is filled; this takes that choice away, so
    // that an unset base does not look like 労務費.
    combo->setCurrentIndex(-1);
    return combo;
}

RateBox* frmBugaFrame::addRateBox(QWidget* parent, const QString& name, QComboBox* base, const QString& fixedLabel)
{
    auto* box = new RateBox(parent, name, base, fixedLabel);
    // A box without a declared limit keeps the range that RateBox starts with.
    if (const rates::RateBoxLimit* d = rates::FindRateBox(setup_.name, name))
        box->setRange(d->minimum, d->maximum);
    rateBoxes_.push_back(box);
    return box;
}

void frmBugaFrame::ShowBase(QComboBox& combo, uint8_t base)
{
    combo.setCurrentIndex(base >= 1 && base <= combo.count() ? base - 1 : -1);
}

// A stored byte outside the list, such as 9, is shown as no choice and therefore comes back from
// here as 0.
uint8_t frmBugaFrame::ReadBase(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : uint8_t(combo.currentIndex() + 1);
}

void frmBugaFrame::loadForm(const QString& fileName)
{
    strFileName = fileName;
    intFileState = 1;
    bytUnloadFlag = 0;
    // Held at 0 until the block is loaded, so that filling the file combo does not start a second
    // load through fileChosen.
    bytCboReady = 0;
    basF_PBFILE2::SetFileListCombo(state().bugaFileList, *cboData, strFileName);
    uint8_t notOpened = 0;
    LoadBugaBlock(notOpened);
    bytCboReady = 1;
    if (notOpened == 1) {
        intFileState = 1;
        setSaveEnabled(false);
    } else {
        // Also runs for an invalid file, for which LoadBugaBlock leaves notOpened at 0;
        // ShowBugaBlock then empties the controls and shows the message.
        resetAfterLoad();
        ShowBugaBlock();
    }
    afterLoad();
}

void frmBugaFrame::ShowForm(const QString& fileName)
{
    loadForm(fileName);
    if (setup_.centreOnScreen || !parentWidget()) {
        if (QScreen* screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    } else {
        move(parentWidget()->geometry().center() - rect().center());
    }
    ui::showModal(*this, formRegistry());
}

bool frmBugaFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Each grid, when it is first shown (its page opened), as large as its
    // cells within the room it was given.
    if (event->type() == QEvent::Show) {
        for (const auto& [name, view] : grids_) {
            // A page that is opened again sends Show again. The grid is fitted only once, because
            // its size is by then the fitted one and no longer the room it was given.
            if (view == watched && !fitted_.contains(view)) {
                fitted_.insert(view);
                rategrids::fitGrid(*view, int(ui::pixelsToTwips(view->width())),
                                   int(ui::pixelsToTwips(view->height())));
                rategrids::cornerLabel(*view);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Turns the reader's result into the frame's state: 1 is a file that could not be opened, -1 an
// invalid one, and anything else a loaded one. Only the last replaces the working copy; the other
// two set loaded_ to false, which blocks saving.
void frmBugaFrame::LoadBugaBlock(uint8_t& notOpened)
{
    invalidReason_.clear();
    const int16_t r = basF_BUGA::LoadBugaFile(strFileName, &invalidReason_);
    if (r == 1) {
        notOpened = 1;
        intFileState = 1;
        loaded_ = false;
    } else if (r == -1) {
        intFileState = -1;
        notOpened = 0;
        loaded_ = false;
    } else {
        takeBlock();
        intFileState = 1;
        notOpened = 0;
        loaded_ = true;
    }
}

uint8_t frmBugaFrame::SaveBugaBlock()
{
    if (!loaded_)
        return 1;
    // The writer is given only a name and a history source and takes the figures from the shared
    // record, so the working copy has to be put there first.
    putBlock();
    return basF_BUGA::SaveBugaFile(strFileName, setup_.historySource);
}

void frmBugaFrame::ShowBugaBlock()
{
    if (intFileState == -1) {
        clearBlock();
        setSaveEnabled(false);
        msg::MsgBox(basF_PBFILE2::InvalidFileMessage(strFileName, invalidReason_), msg::vbExclamation);
        lblHistory->setText(QStringLiteral("無効なファイル"));
        return;
    }
    lblHistory->setText(basF_BUGA::GetLatestHistory());
    setSaveEnabled(true);
    showBlock();
}

bool frmBugaFrame::ReadBugaBlock()
{
    // The text of an open edit has not reached the sheet yet, and readBlock would read the old
    // value.
    for (const auto& [name, view] : grids_) {
        if (view->isEditing())
            view->commitEdit();
    }
    for (RateBox* box : rateBoxes_) {
        // The first box that refuses its text ends the reading before readBlock, so callers must
        // not save after false.
        if (!box->commitIfChanged())
            return false;
    }
    readBlock();
    return true;
}

void frmBugaFrame::setSaveEnabled(bool on)
{
    cmdSave->setEnabled(on);
    cmdSaveAs->setEnabled(on);
}

void frmBugaFrame::selectCurrentFile()
{
    // With 0 set, the signal raised by setCurrentIndex makes fileChosen return at once and set the
    // flag back to 1. If the index does not move there is no signal, and the last line sets the
    // flag instead.
    bytCboReady = 0;
    int index = -1;
    for (int i = 0; i < cboData->count(); ++i) {
        if (cboData->itemText(i).toLower() == strFileName.toLower()) {
            index = i;
            break;
        }
    }
    cboData->setCurrentIndex(index);
    bytCboReady = 1;
}

void frmBugaFrame::fileChosen()
{
    if (bytCboReady != 1) {
        bytCboReady = 1;
        return;
    }
    if (intFileState == 1 && loaded_) {
        const int answer = msg::MsgBox(QStringLiteral("現在編集中のファイルを保存しますか？"), msg::vbYesNoCancel);
        if (answer == msg::vbCancel) {
            selectCurrentFile();
            return;
        }
        if (answer == msg::vbYes) {
            if (!ReadBugaBlock()) {
                selectCurrentFile();
                return;
            }
            SaveBugaBlock();
        }
    }
    // The name changes only after the question is settled: until here a save goes to the old file,
    // and selectCurrentFile can still find its entry.
    strFileName = cboData->currentText();
    uint8_t notOpened = 0;
    LoadBugaBlock(notOpened);
    if (notOpened == 1) {
        bytCboReady = 1;
        intFileState = 1;
        setSaveEnabled(false);
    } else {
        resetAfterLoad();
        ShowBugaBlock();
    }
    bytCboReady = 1;
}

void frmBugaFrame::onSave()
{
    if (!loaded_)
        return;
    if (!ReadBugaBlock())
        return;
    bytUnloadFlag = 1;
    if (SaveBugaBlock() == 0)
        accept();
    else
        bytUnloadFlag = 0;
}

void frmBugaFrame::onSaveAs()
{
    if (!loaded_)
        return;
    // Read before the name is asked, so that a refused rate box stops the step without a needless
    // file name dialog.
    if (!ReadBugaBlock())
        return;
    QString name;
    if (!frmFileName::AskFileName(this, 0, name))
        return;
    strFileName = name;
    if (SaveBugaBlock() == 0) {
        bytUnloadFlag = 1;
        accept();
    }
}

void frmBugaFrame::onCancel()
{
    bytUnloadFlag = 1;
    // Calls the base class directly, since the override of reject would ask the file question.
    QDialog::reject();
}

void frmBugaFrame::askOnClosing()
{
    if (!setup_.askOnClose || bytUnloadFlag != 0 || intFileState != 1 || !loaded_)
        return;
    // Set before the question, because QDialog's closeEvent can go on to call reject, which would
    // ask again.
    bytUnloadFlag = 1;
    if (msg::MsgBox(QStringLiteral("現在編集中のファイルを保存しますか？"), msg::vbYesNo) == msg::vbYes) {
        if (ReadBugaBlock())
            SaveBugaBlock();
    }
}

void frmBugaFrame::closeEvent(QCloseEvent* event)
{
    ui::guard(this, [this] { askOnClosing(); });
    bytUnloadFlag = 1;
    QDialog::closeEvent(event);
}

void frmBugaFrame::reject()
{
    ui::guard(this, [this] { askOnClosing(); });
    bytUnloadFlag = 1;
    QDialog::reject();
}

} // namespace qost

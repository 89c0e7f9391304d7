// Opening and closing the quantity conditions window, the binding of the
// working copy to the controls, OK, "キャンセル", "全削除", the check boxes,
// the note dialogs, the support page and "計算書作成".

#include "main/forms/frmsuuryoujyouken.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/forms/notedialogs.h"
#include "main/quantity/jyoukenform.h"
#include "main/quantity/suuryouchecks.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/shellopen.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace tervan {

using quantity::JyoukenBox;

namespace {

// Returning a reference to the pointer lets setSuuryouJyoukenHost assign through it. The static
// starts out null, which CmdMakeSuuryouList_Click checks for.
SuuryouJyoukenHost*& installedHost()
{
    static SuuryouJyoukenHost* host = nullptr;
    return host;
}

// A box's text as a plain number (the value it holds, not its rounding for
// display), empty when the box is empty.
QString boxValueText(const ui::NumberBox& box)
{
    // Fifteen significant digits keep what was typed without binary noise: 0.1 gives "0.1", where
    // seventeen would give 0.10000000000000001. An empty box gives empty text, so it stays
    // distinct from a zero.
    const std::optional<double> v = box.value();
    return v ? QString::number(*v, 'g', 15) : QString();
}

// The counterpart of boxValueText. Empty or non-numeric text fails the conversion and clears the
// box, while "0" sets a real zero.
void setBoxText(ui::NumberBox& box, const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        box.setValue(v);
    else
        box.clearValue();
}

} // namespace

SuuryouJyoukenHost* setSuuryouJyoukenHost(SuuryouJyoukenHost* host)
{
    // The earlier host is returned so that a caller can put it back later.
    SuuryouJyoukenHost* before = installedHost();
    installedHost() = host;
    return before;
}

QString SuuryouWebAddress()
{
    // The setting is read afresh on each call. Text without a scheme, with another scheme such as
    // ftp, or without a host falls through to the default address. An accepted value is returned
    // as stored, apart from the trimmed blanks.
    const QString stored = QSettings().value(QStringLiteral("Support/QuantityPage")).toString().trimmed();
    const QUrl url(stored, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return stored;
    return DefaultSuuryouWebAddress;
}

frmSuuryouJyouken::frmSuuryouJyouken(const quantity::CDataSuuryouJyouken& conditions, QWidget* owner)
    : QDialog(owner), cascade_(catalog_)
{
    setObjectName(QStringLiteral("frmSuuryouJyouken"));
    // The working copy: every condition and a copy of every anchor type.
    form_.EditJyouken = quantity::CDataSuuryouJyouken();
    form_.EditJyouken.Copy(conditions);
    // These two choices are kept beside the working copy and go to HandBack as separate arguments,
    // so they have to be seeded here and again in CmdAllClear_Click.
    form_.PrintSoukatuChoice = form_.EditJyouken.PrintSoukatu;
    form_.HeaderTypeChoice = form_.EditJyouken.IchiranHeaderType;

    // The order matters from here on. The layout creates the widgets that the next lines use, and
    // the listeners and connections are in place before Form_Load fills the controls. That is why
    // the binding code has to hold back reactions with syncing_ and IsBusy.
    buildLayout();
    SprdAnchorInf->setSheet(&grid_.sheet());
    grid_.setBoxTextSource([this] { return anchorBoxTexts(); });
    grid_.setLabelListener([this] { showGridLabels(); });
    cascade_.setChangeListener([this] { showCascade(); });
    connectControls();
    connectGrid();

    setWindowTitle(QStringLiteral("数量計算の条件"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // In twips, 1440 to the inch: 14070 by 9810 are 938 by 654 pixels at 96 dpi.
    resize(ui::twipsToPixels(14070), ui::twipsToPixels(9810));
    Form_Load();
    startReception();
}

// The grid view is a child widget, deleted by the QWidget base destructor after the members, grid_
// among them, are gone. Detaching it here keeps it from holding a pointer to a destroyed sheet.
frmSuuryouJyouken::~frmSuuryouJyouken() { SprdAnchorInf->setSheet(nullptr); }

void frmSuuryouJyouken::ShowForm(quantity::CDataSuuryouJyouken& conditions, QWidget* owner)
{
    frmSuuryouJyouken form(conditions, owner);
    form.showInFront();
    // HandBack is called however the window closed. IsAccepted, not the dialog's result code,
    // tells it whether the edit counts, because "計算書作成" can accept without closing the window.
    quantity::HandBack(conditions, form.form_.EditJyouken, form.form_.IsAccepted, form.PrintSoukatuChoice(),
                       form.form_.HeaderTypeChoice);
}

bool frmSuuryouJyouken::ShowForm(quantity::CDataSuuryouJyouken& conditions,
                                 const quantity::CDataSuuryouJyouken& proposed, QWidget* owner)
{
    // The window works on a copy of proposed; conditions is passed to HandBack alone.
    frmSuuryouJyouken form(proposed, owner);
    form.showInFront();
    quantity::HandBack(conditions, form.form_.EditJyouken, form.form_.IsAccepted, form.PrintSoukatuChoice(),
                       form.form_.HeaderTypeChoice);
    return form.form_.IsAccepted;
}

// The zero-delay timer is queued before the modal run starts and fires from its event loop.
// Calling raise() and activateWindow() directly at this point would act on a window that is not
// yet shown.
void frmSuuryouJyouken::showInFront()
{
    // In front of every other window once it shows.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
    ui::showModal(*this, formRegistry());
}

void frmSuuryouJyouken::connectControls()
{
    // The slot pointer is captured by value because the connection outlives this helper and its
    // arguments.
    const auto on = [this](QPushButton* b, void (frmSuuryouJyouken::*slot)()) {
        connect(b, &QPushButton::clicked, this, [this, slot] { ui::guard(this, [this, slot] { (this->*slot)(); }); });
    };
    // Buttons without a member pointer are looked up by object name, so the names given in the
    // layout must match these strings. With a wrong name findChild returns null and the button is
    // left unconnected.
    on(findChild<QPushButton*>(QStringLiteral("CmdOK")), &frmSuuryouJyouken::cmdOK_Click);
    connect(findChild<QPushButton*>(QStringLiteral("CmdCancel")), &QPushButton::clicked, this, &QDialog::reject);
    on(findChild<QPushButton*>(QStringLiteral("CmdAllClear")), &frmSuuryouJyouken::CmdAllClear_Click);
    on(findChild<QPushButton*>(QStringLiteral("CmdMakeSuuryouList")), &frmSuuryouJyouken::CmdMakeSuuryouList_Click);
    on(findChild<QPushButton*>(QStringLiteral("VmFlatBtnSuuryouWeb")), &frmSuuryouJyouken::VmFlatBtnSuuryouWeb_Click);
    on(CmdYotyou, &frmSuuryouJyouken::CmdYotyou_Click);
    on(CmdSankou, &frmSuuryouJyouken::CmdSankou_Click);
    on(CmdFai, &frmSuuryouJyouken::CmdFai_Click);
    connect(findChild<QPushButton*>(QStringLiteral("VmFBtnSuuryou")), &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgSuuryouInfo::ShowForm(this); }); });
    connect(findChild<QPushButton*>(QStringLiteral("VmFBtnLoss")), &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgSuuryouLoss::ShowForm(this); }); });
    connect(findChild<QPushButton*>(QStringLiteral("VmFBtnIsetu")), &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgSuuryouIsetu::ShowForm(this); }); });

    // clicked fires for the user's own clicks but not for setChecked(). SetFormFromData therefore
    // calls the matching Enable method itself after setting each check box.
    connect(ChkAshiba, &QCheckBox::clicked, this,
            [this] { ui::guard(this, [this] { EnableAshibaInput(ChkAshiba->isChecked()); }); });
    connect(ChkIsetu, &QCheckBox::clicked, this,
            [this] { ui::guard(this, [this] { EnableIsetuInput(ChkIsetu->isChecked()); }); });
    connect(ChkBousyoku, &QCheckBox::clicked, this,
            [this] { ui::guard(this, [this] { EnableBousyokuLabel(ChkBousyoku->isChecked()); }); });

    // The material cascade: a choice goes to the cascade, which refills the
    // lists below and tells the window (showCascade).
    const auto cascadeList = [this](QComboBox* combo, void (quantity::MaterialCascade::*click)(int)) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, click](int position) {
            // currentIndexChanged also fires when code refills or selects a list. syncing_ drops
            // those echoes, and a negative position means the list has just lost its selection,
            // which is no choice to pass on.
            if (syncing_ || position < 0)
                return;
            ui::guard(this, [this, click, position] { (cascade_.*click)(position); });
        });
    };
    cascadeList(CmbKouzai, &quantity::MaterialCascade::CmbKouzai_Click);
    cascadeList(CmbKouhouName, &quantity::MaterialCascade::CmbKouhouName_Click);
    cascadeList(CmbKikaku, &quantity::MaterialCascade::CmbKikaku_Click);
    cascadeList(CmbYobina, &quantity::MaterialCascade::CmbYobina_Click);
    // Unlike the four lists above, this one also passes on position -1, so the cascade hears of a
    // cleared selection.
    connect(CmbHanryokuType, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (syncing_)
            return;
        ui::guard(this, [this, position] { cascade_.CmbHanryokuType_Click(position); });
    });

    // Every number box: Delete empties it (read back as the unset marker).
    for (ui::NumberBox* b : boxes_) {
        connect(b, &ui::EntryBox::keyDown, this, [this, b](int keyCode, int) {
            ui::guard(this, [b, keyCode] { ui::CommonEvent::ClearNumberOnDelete(*b, int16_t(keyCode)); });
        });
    }
    // Tendon length, free length and grout follow these four boxes.
    for (JyoukenBox b : {JyoukenBox::Yotyou, JyoukenBox::La, JyoukenBox::Sakukoukei, JyoukenBox::Loss})
        connect(box(b), &ui::EntryBox::lostFocus, this, [this] { ui::guard(this, [this] { grid_.RecalcAnchorRows(); }); });
}

// The grid calls this through setBoxTextSource when it needs the four values, so it works from
// what the boxes hold at that moment. The values are matched by position and must stay in the
// field order of AnchorBoxTexts.
quantity::AnchorBoxTexts frmSuuryouJyouken::anchorBoxTexts() const
{
    return {boxValueText(*box(JyoukenBox::Yotyou)), boxValueText(*box(JyoukenBox::La)),
            boxValueText(*box(JyoukenBox::Sakukoukei)), boxValueText(*box(JyoukenBox::Loss))};
}

void frmSuuryouJyouken::Form_Load()
{
    // The cascade is marked busy for the whole load. SetFormFromData restores the value it found,
    // so its own bracket does not end this one early.
    cascade_.IsBusy = true;
    ui::CommonControl::SetSpreadStyle(*SprdAnchorInf);
    // The heading rows take their lines whole in the view's points, and the
    // name and remark columns a generated name and a short note.
    grid::SheetModel& s = grid_.sheet();
    s.setRowHeight(grid::SheetModel::HeadingRow, 16);
    s.setRowHeight(grid::SheetModel::HeadingRow + 1, 18);
    s.setRowHeight(grid::SheetModel::HeadingRow + 2, 30);
    s.setColumnWidth(quantity::AncCol::Name, 15);
    for (int c = quantity::AncCol::Soil1; c <= quantity::AncCol::Soil5; ++c)
        s.setColumnWidth(c, c == quantity::AncCol::Soil1 ? 9 : 7.5);
    s.setColumnWidth(quantity::AncCol::Remark, 16);
    SetFormFromData();
    grid_.ShowAnchorTypeCount();
    SetKouhouFrames();
    // Later bindings select the catalogue lists by code.
    form_.EditJyouken.kouzai.clear();
    form_.EditJyouken.kouhou.clear();
    form_.EditJyouken.kikaku.clear();
    form_.EditJyouken.Yobina.clear();
    cascade_.IsBusy = false;
}

void frmSuuryouJyouken::SetFormFromData()
{
    quantity::CDataSuuryouJyouken& q = form_.EditJyouken;
    // The old state is saved, not assumed: called from Form_Load it is true and stays true
    // afterwards, while from CmdAllClear_Click it goes back to whatever it was.
    const bool busy = cascade_.IsBusy;
    cascade_.IsBusy = true;
    cascade_.BindFromData(q);
    cascade_.IsBusy = busy;

    const quantity::JyoukenControls c = quantity::ControlsFromData(q);
    for (int b = 0; b < quantity::JyoukenBoxCount; ++b)
        setBoxText(*boxes_[size_t(b)], c.boxes[size_t(b)]);
    // Selecting entries below would otherwise set off the combo box handlers as if the user had
    // chosen.
    syncing_ = true;
    OptSEEE[c.seee == 1 ? 1 : 0]->setChecked(true);
    CmbSakukouType->setCurrentIndex(c.sakukouType);
    CmbKumitate->setCurrentIndex(c.kumitate);
    CmbTeityaku->setCurrentIndex(c.teityaku);
    CmbInjectionPipe->setCurrentIndex(c.injectionPipe);
    CmbHanryokuType->setCurrentIndex(c.hanryoku);
    syncing_ = false;
    // The handler was muted while the index was set above, so the cascade is told of the reaction
    // body type explicitly.
    cascade_.CmbHanryokuType_Click(c.hanryoku);
    ChkBousyoku->setChecked(c.bousyoku);
    EnableBousyokuLabel(c.bousyoku);
    ChkIsetu->setChecked(c.isetu);
    EnableIsetuInput(c.isetu);
    ChkAshiba->setChecked(c.ashiba);
    EnableAshibaInput(c.ashiba);
    showCascade();

    grid_.FillFromList(*q.AnctyouList);
    showGridLabels();
}

// The reverse of SetFormFromData, used for OK and for the sheets. It writes to the q it is given,
// which need not be the form's own working copy.
void frmSuuryouJyouken::SetDataFromForm(quantity::CDataSuuryouJyouken& q) const
{
    // A cell still being edited has not reached the sheet yet. Without this, WriteToList would
    // miss the last entry.
    SprdAnchorInf->commitEdit();
    quantity::JyoukenControls c;
    for (int b = 0; b < quantity::JyoukenBoxCount; ++b)
        c.boxes[size_t(b)] = boxValueText(*boxes_[size_t(b)]);
    // A list with nothing selected gives -1, and that value is passed on unchanged.
    c.sakukouType = int16_t(CmbSakukouType->currentIndex());
    c.kumitate = int16_t(CmbKumitate->currentIndex());
    c.teityaku = int16_t(CmbTeityaku->currentIndex());
    c.hanryoku = int16_t(CmbHanryokuType->currentIndex());
    c.injectionPipe = int16_t(CmbInjectionPipe->currentIndex());
    c.seee = OptSEEE[0]->isChecked() ? 0 : 1;
    c.bousyoku = ChkBousyoku->isChecked();
    c.isetu = ChkIsetu->isChecked();
    c.ashiba = ChkAshiba->isChecked();
    cascade_.WriteToData(q);
    quantity::DataFromControls(q, c, cascade_.frames.IsKTBFrame, cascade_.CurKouzaiIndex, cascade_.CurKouhouIndex,
                               cascade_.CurKikakuIndex);
    grid_.WriteToList(*q.AnctyouList);
    // The header type in the data follows the input type here. The choice that ShowForm hands back
    // is the separate form_.HeaderTypeChoice, which this line does not touch.
    q.IchiranHeaderType = q.InputType;
}

// Collects plain values and texts, so checks and the sheet builder can work without any widget.
// Nothing in the working copy changes, though an open cell edit is committed first.
quantity::SuuryouSnapshot frmSuuryouJyouken::snapshot() const
{
    SprdAnchorInf->commitEdit();
    quantity::SuuryouSnapshot s;
    s.imNTd = boxValueText(*box(JyoukenBox::Td));
    s.imNYotyou = boxValueText(*box(JyoukenBox::Yotyou));
    s.imNLa = boxValueText(*box(JyoukenBox::La));
    s.imNSakukoukei = boxValueText(*box(JyoukenBox::Sakukoukei));
    s.imNPlateH = boxValueText(*box(JyoukenBox::PlateH));
    s.imNPlateThick = boxValueText(*box(JyoukenBox::PlateThick));
    s.imNLoss = boxValueText(*box(JyoukenBox::Loss));
    s.imNIsetu = boxValueText(*box(JyoukenBox::Isetu));
    s.imNAshiba = boxValueText(*box(JyoukenBox::Ashiba));
    s.imNExtenshion = boxValueText(*box(JyoukenBox::Extenshion));
    s.imNHeisokutyou = boxValueText(*box(JyoukenBox::Heisokutyou));
    s.imNKusabiKousokugu = boxValueText(*box(JyoukenBox::KusabiKousokugu));
    // Taken from the cascade and not from the combo box, as are the material and nominal size
    // texts below. The other selections are read from their controls.
    s.CmbYobina = int16_t(cascade_.yobina.selected);
    s.CmbSakukouType = int16_t(CmbSakukouType->currentIndex());
    s.CmbKumitate = int16_t(CmbKumitate->currentIndex());
    s.CmbTeityaku = int16_t(CmbTeityaku->currentIndex());
    s.CmbHanryokuType = int16_t(CmbHanryokuType->currentIndex());
    s.CmbKouzaiText = cascade_.kouzai.text();
    s.CmbSakukouTypeText = CmbSakukouType->currentText();
    s.CmbKumitateText = CmbKumitate->currentText();
    s.CmbYobinaText = cascade_.yobina.text();
    s.LblBousyokuCaption = LblBousyoku->text();
    s.ChkIsetu = ChkIsetu->isChecked();
    s.ChkAshiba = ChkAshiba->isChecked();
    s.CurKouzaiIndex = cascade_.CurKouzaiIndex;
    s.CurKouhouIndex = cascade_.CurKouhouIndex;
    s.CurKikakuIndex = cascade_.CurKikakuIndex;
    s.CurYobinaIndex = cascade_.CurYobinaIndex;
    s.IsSSLFrame = cascade_.frames.IsSSLFrame;
    s.IsSSLMPFrame = cascade_.frames.IsSSLMPFrame;
    s.IsKTBFrame = cascade_.frames.IsKTBFrame;
    s.IsKusabiFrame = cascade_.frames.IsKusabiFrame;
    const grid::SheetModel& sheet = grid_.sheet();
    // Sheet rows and columns count from 1 and text() takes the column first. Sheet row 1 becomes
    // s.rows[0], since push_back fills from the front.
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        quantity::SuuryouGridRow row;
        for (int c = 1; c <= quantity::GridColumnCount; ++c)
            row.cell(c) = sheet.text(c, r);
        s.rows.push_back(row);
    }
    return s;
}

// --- check boxes -------------------------------------------------------------

void frmSuuryouJyouken::EnableAshibaInput(bool flag)
{
    // EnableControl takes its flag as a number, -1 for on and 0 for off. The check box itself is
    // not set here, so code that binds data must set both.
    ui::CommonControl::EnableControl(flag ? -1 : 0, *box(JyoukenBox::Ashiba));
    LblAshiba->setEnabled(flag);
}

void frmSuuryouJyouken::EnableIsetuInput(bool flag)
{
    ui::CommonControl::EnableControl(flag ? -1 : 0, *box(JyoukenBox::Isetu));
    LblIsetu->setEnabled(flag);
}

void frmSuuryouJyouken::EnableBousyokuLabel(bool flag)
{
    LblBousyoku->setEnabled(flag);
    ShapeBousyoku->setAutoFillBackground(true);
    // The selector names this one widget, so the border and fill do not spread to its children.
    // Switched off, it keeps a grey border and drops the yellow fill.
    ShapeBousyoku->setStyleSheet(flag ? QStringLiteral("#ShapeBousyoku { background: #FFFFDD; border: 1px solid black; }")
                                      : QStringLiteral("#ShapeBousyoku { border: 1px solid #808080; }"));
}

// --- OK, cancel, close, all clear --------------------------------------------

void frmSuuryouJyouken::cmdOK_Click()
{
    form_.IsAccepted = true;
    // The overload without an argument writes into form_.EditJyouken, the copy ShowForm passes to
    // HandBack after accept() has ended the modal run.
    SetDataFromForm();
    accept();
}

void frmSuuryouJyouken::CmdAllClear_Click()
{
    if (msg::MsgBox(quantity::MsgAllClear, msg::vbYesNo | msg::vbInformation) != msg::vbYes)
        return;
    // Fresh default conditions replace the working copy alone; the caller's conditions are not
    // touched here. The steps below repeat what opening the window does: seed the two choices,
    // bind the controls, then update the type count and the method frames.
    form_.EditJyouken = quantity::CDataSuuryouJyouken();
    form_.PrintSoukatuChoice = form_.EditJyouken.PrintSoukatu;
    form_.HeaderTypeChoice = form_.EditJyouken.IchiranHeaderType;
    SetFormFromData();
    grid_.ShowAnchorTypeCount();
    SetKouhouFrames();
}

// --- support page, sheets ------------------------------------------------------

void frmSuuryouJyouken::VmFlatBtnSuuryouWeb_Click()
{
    // Only an http or https address is handed to the desktop.
    ui::ShellOpenOrSay(SuuryouWebAddress());
}

void frmSuuryouJyouken::CmdMakeSuuryouList_Click()
{
    SuuryouJyoukenHost* host = installedHost();
    // The environment is the one callback that cannot be done without. A missing costFilesPresent
    // counts as no cost files, and a missing showSuuryouList merely shows no window.
    if (!host || !host->buildEnv)
        return;
    const bool costFiles = host->costFilesPresent ? host->costFilesPresent() : false;
    // The environment is requested on each click, so nothing from an earlier build is reused.
    const quantity::SuuryouBuildEnv env = host->buildEnv();
    // Passed as a callback, so MakeSuuryouList decides if and when the controls are written into
    // the conditions.
    const auto setData = [this](quantity::CDataSuuryouJyouken& edit) { SetDataFromForm(edit); };
    // Both choices are passed by reference, so the result window can change them for its caller.
    const auto show = [this, host](bool& printSoukatu, int16_t& headerType) {
        if (host->showSuuryouList)
            host->showSuuryouList(printSoukatu, headerType, this);
    };
    quantity::MakeSuuryouList(snapshot(), costFiles, form_, setData, env, show);
}

} // namespace tervan

/*
 * Runs the estimate settings on private copies: ShowForm loads them through setData, lets the user
 * edit, and copies the slope list and record back only when onOK has set result_ to 1. Option
 * clicks, day rates and maintenance values wait in members beside edited_ until onOK folds them
 * into the record for checking. The grid is output only: showList fills it from the list on
 * display, and writeDeviceColumn and deriveHeads rewrite the columns that depend on the anchoring
 * method. The constructor only builds controls, so setData must run before the window is shown.
 */
#include "cost/forms/frmjouken.h"

#include "cost/engine/coststate.h"
#include "cost/forms/costexplanations.h"
#include "cost/forms/dlgday.h"
#include "cost/forms/dlgijikanri.h"
#include "cost/forms/filelistcombo.h"
#include "cost/forms/formregistry.h"
#include "cost/records/costmarkers.h"

#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qost {

using namespace jouken;

namespace {

constexpr uint32_t kLockedCell = 0xD9FFFF;
constexpr uint32_t kToggleBack = 0xF7FEE0;
constexpr uint32_t kToggleFore = 0x800000;

// kDblUnset marks a length that was not given. It is shown as an empty box, so the marker itself
// never appears as a number.
void showLength(ui::NumberBox& box, double value)
{
    if (value == kDblUnset)
        box.clearValue();
    else
        box.setValue(value);
}

// Counterpart of showLength: an empty box gives kDblUnset again, which keeps "not given" distinct
// from an entered 0.
double lengthOf(const ui::NumberBox& box)
{
    const std::optional<double> v = box.value();
    return v ? *v : kDblUnset;
}

// Any index other than 0 or 1 gives an empty string, which leaves the head cell blank.
QString headText(int16_t index)
{
    switch (index) {
    case 0: return QStringLiteral("クサビ");
    case 1: return QStringLiteral("ナット");
    default: return QString();
    }
}

} // namespace

// The sheet starts with its six columns and no rows; showList sets the row count for each list it
// shows.
frmJouken::frmJouken(QWidget* owner) : QDialog(owner), sheet_(6, 0)
{
    buildControls();
}

frmJouken::~frmJouken()
{
    // sheet_ is a member and is destroyed before the QDialog base deletes its child widgets.
    // Without this the view would outlive its sheet and still point at it.
    SprdAnc->setSheet(nullptr);
}

void frmJouken::setData(const typCOND_CHOICE& choice, const std::vector<typCOND_ANCLIST>& slope,
                        const std::vector<typCOND_ANCLIST>& retaining)
{
    edited_ = choice;
    slope_ = slope;
    retaining_ = retaining;
    result_ = 0;
    // The switch is read once here, so the layout and the answer in onOK follow the same mode for
    // the life of the window.
    reduced_ = state().ddeSwitch;

    ui::CommonControl::SetSpreadStyle(*SprdAnc);
    digType_ = choice.bytDigTypeANC;
    assembleType_ = choice.bytAssembleType;
    teityaku_ = choice.TeityakuMethod;
    // Only 1 selects the second button; other values fall to the first. setChecked does not emit
    // clicked, so none of the option handlers run while the form is loading.
    OptDig[digType_ == 1 ? 1 : 0]->setChecked(true);
    OptKumitate[assembleType_ == 1 ? 1 : 0]->setChecked(true);
    OptTeityaku[teityaku_ == 1 ? 1 : 0]->setChecked(true);
    loadFiles();

    ChkDay->setChecked(choice.IsDayConstruct);
    CmdDay->setEnabled(choice.IsDayConstruct);
    rateType_ = choice.ExchangeRateType;
    workDay_ = choice.WorkDay;
    calendarDay_ = choice.CalendarDay;
    exchangeRate_ = choice.ExchangeRate;
    // The maintenance fields are kept in every mode, so the reduced form
    // hands back the record's own values.
    CopyMaintenance(choice, maintenance_);

    if (reduced_) {
        OKButton->setText(QStringLiteral("概算開始"));
        for (QWidget* w : {static_cast<QWidget*>(FrameIjikanri), static_cast<QWidget*>(FrameDay),
                           static_cast<QWidget*>(FrameIsetu), listArea_})
            w->setVisible(false);
        OptTeityaku[0]->setEnabled(false);
        // The reduced form stops here: the grid area is hidden, so neither list is filled.
        return;
    }

    ChkIjikanri->setChecked(choice.IsIjikanri);
    CmdIjikanri->setEnabled(choice.IsIjikanri);
    ChkIsetu->setChecked(choice.IsIsetu);
    ChkAshiba->setChecked(choice.IsAshiba);
    showLength(*imNIsetuEntyou, choice.IsetuEntyou);
    showLength(*imNAshibaHaba, choice.AshibaHaba);
    showLength(*imNAshibaHikou, choice.AshibaHikou);
    enableIsetu();
    enableAshiba();

    // deriveHeads works only on the list on display. Showing the slope list first therefore
    // derives its heads even when FirstListShown then picks the retaining list.
    showList(SlopeList);
    showList(FirstListShown(slope_, retaining_));
}

void frmJouken::loadFiles()
{
    CostState& s = state();
    const QString names[2] = {edited_.strFileNameT, edited_.strFileNameB};
    typFileList* lists[2] = {&s.tankaFileList, &s.bugaFileList};
    for (int i = 0; i < 2; ++i) {
        basF_PBFILE2::SetFileListCombo(*lists[i], *CmbFile[std::size_t(i)], names[i]);
        QLabel* warning = LblFileErr[std::size_t(i)];
        // No current entry after filling is taken to mean that the record's file is not in the
        // list. The warning text is set either way, but shown only in that case.
        const bool missing = CmbFile[std::size_t(i)]->currentIndex() < 0;
        warning->setText(QStringLiteral("「") + names[i] + QStringLiteral("」がファイルリストにありません。"));
        warning->setVisible(missing);
    }
}

void frmJouken::enableIsetu()
{
    const int16_t flag = ChkIsetu->isChecked() ? -1 : 0;
    for (QLabel* l : LblIsetu)
        l->setEnabled(flag != 0);
    ui::CommonControl::EnableControl(flag, *imNIsetuEntyou);
}

void frmJouken::enableAshiba()
{
    const int16_t flag = ChkAshiba->isChecked() ? -1 : 0;
    for (QLabel* l : LblAshiba)
        l->setEnabled(flag != 0);
    ui::CommonControl::EnableControl(flag, *imNAshibaHaba);
    ui::CommonControl::EnableControl(flag, *imNAshibaHikou);
}

void frmJouken::showList(AncListKind kind)
{
    // Set before anything else, because writeDeviceColumn and deriveHeads pick their list by
    // shown_.
    shown_ = kind;
    const std::vector<typCOND_ANCLIST>& list = kind == SlopeList ? slope_ : retaining_;
    const int n = AnchorCount(list);
    sheet_.setRowCount(n);
    for (int r = 1; r <= n; ++r) {
        // Grid rows count from 1 since row 0 holds the headers, while the vector counts from 0:
        // row 1 shows list[0].
        const typCOND_ANCLIST& a = list[std::size_t(r - 1)];
        sheet_.setText(1, r, a.Kouhou);
        sheet_.setText(2, r, a.Kikaku);
        sheet_.setText(3, r, AssemblyText(a.Kakou, assembleType_));
        for (int c = 1; c <= 6; ++c) {
            sheet_.setCellType(c, r, grid::CellType::Static);
            sheet_.setLocked(c, r, true);
        }
        sheet_.setBackColor(5, r, kLockedCell);
        sheet_.setBackColor(6, r, kLockedCell);
    }
    writeDeviceColumn();
    deriveHeads();
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = CmdList[std::size_t(i)];
        const bool on = i == int(kind);
        ui::setBackColor(*b, on ? kToggleBack : ui::ButtonFace);
        ui::setForeColor(*b, on ? kToggleFore : ui::rgb(0, 0, 0));
        QFont f = b->font();
        f.setBold(on);
        b->setFont(f);
    }
}

void frmJouken::writeDeviceColumn()
{
    const std::vector<typCOND_ANCLIST>& list = shown_ == SlopeList ? slope_ : retaining_;
    for (int r = 1; r <= AnchorCount(list); ++r) {
        // When DeviceText gives nothing the cell is left as it is.
        if (const std::optional<QString> text = DeviceText(list[std::size_t(r - 1)].CmbType, teityaku_))
            sheet_.setText(4, r, *text);
    }
}

// Takes the list by non-const reference because the heads are kept in the anchor records, and
// columns 5 and 6 are then written from them. The result depends on teityaku_ and maintenance_, so
// it has to run again after either changes.
void frmJouken::deriveHeads()
{
    std::vector<typCOND_ANCLIST>& list = shown_ == SlopeList ? slope_ : retaining_;
    DeriveHeads(list, teityaku_, maintenance_);
    for (int r = 1; r <= AnchorCount(list); ++r) {
        sheet_.setText(5, r, headText(list[std::size_t(r - 1)].LiftoffIndex));
        sheet_.setText(6, r, headText(list[std::size_t(r - 1)].FixingIndex));
    }
}

void frmJouken::openRateWindow()
{
    // The window works on locals, so the members change only when it is confirmed.
    int16_t type = rateType_;
    int16_t work = workDay_;
    int16_t calendar = calendarDay_;
    float rate = exchangeRate_;
    if (DlgDay::ShowForm(this, type, work, calendar, rate)) {
        rateType_ = type;
        workDay_ = work;
        calendarDay_ = calendar;
        exchangeRate_ = rate;
    }
}

void frmJouken::openMaintenance()
{
    typCOND_CHOICE copy = edited_;
    // The window takes a whole record, so the pending maintenance values are laid over a copy of
    // edited_. Only those fields are taken back, and only on -1; the heads follow because they
    // depend on them.
    CopyMaintenance(maintenance_, copy);
    if (DlgIjikanri::ShowForm(this, copy) == -1) {
        CopyMaintenance(copy, maintenance_);
        deriveHeads();
    }
}

void frmJouken::openExplanationAt(QWidget* button, bool drilling)
{
    // The window opens a little below and right of the button.
    const QPoint inForm = button->mapTo(this, QPoint(0, 0));
    const QRect frame = frameGeometry();
    // Positions are in twips. At 15 twips per pixel, a button 100 px down in a form whose frame
    // starts at 200 px gives 1500 + 3000 + 800 = 5300.
    const int top = int(ui::pixelsToTwips(inForm.y()) + ui::pixelsToTwips(frame.top())) + 800;
    const int left = int(ui::pixelsToTwips(inForm.x()) + ui::pixelsToTwips(frame.left())) + 100;
    if (drilling)
        DlgSakukouType::ShowForm(this, top, left);
    else
        DlgKumitateType::ShowForm(this, top, left);
}

void frmJouken::onOK()
{
    typCOND_CHOICE& c = edited_;
    c.bytDigTypeANC = digType_;
    c.bytAssembleType = assembleType_;
    c.TeityakuMethod = teityaku_;
    // An empty combo keeps the name already in the record, so a file missing from the list is not
    // replaced by a blank name.
    if (!CmbFile[0]->currentText().isEmpty())
        c.strFileNameT = CmbFile[0]->currentText();
    if (!CmbFile[1]->currentText().isEmpty())
        c.strFileNameB = CmbFile[1]->currentText();
    c.IsDayConstruct = ChkDay->isChecked();
    c.ExchangeRateType = rateType_;
    c.WorkDay = workDay_;
    c.CalendarDay = calendarDay_;
    c.ExchangeRate = exchangeRate_;
    CopyMaintenance(maintenance_, c);
    c.IsIsetu = ChkIsetu->isChecked();
    c.IsAshiba = ChkAshiba->isChecked();
    c.IsetuEntyou = lengthOf(*imNIsetuEntyou);
    c.AshibaHaba = lengthOf(*imNAshibaHaba);
    c.AshibaHikou = lengthOf(*imNAshibaHikou);
    deriveHeads();

    const QString refusal = CheckConditions(c);
    // A refusal leaves the window open with result_ still 0. edited_ already holds the new values,
    // but the caller receives them only after a successful OK.
    if (!refusal.isEmpty()) {
        msg::MsgBox(refusal, msg::vbInformation);
        return;
    }
    // An estimate on a file its editor refuses would price nothing: the
    // file is named with the reason here, before any estimate runs.
    const QString fileRefusal = basF_PBFILE2::CostFilesRefusal(c.strFileNameT, c.strFileNameB);
    if (!fileRefusal.isEmpty()) {
        msg::MsgBox(fileRefusal, msg::vbExclamation);
        return;
    }
    if (reduced_)
        state().ddeReturnText = QStringLiteral("DIALOGOK");
    // Must be set before the window closes, since ShowForm copies back only on 1; closing by any
    // other route leaves the 0 from setData.
    result_ = 1;
    accept();
}

uint8_t frmJouken::ShowForm(QWidget* owner, typCOND_CHOICE& condchoice, std::vector<typCOND_ANCLIST>& AncList,
                            const std::vector<typCOND_ANCLIST>& AncdodomeList)
{
    frmJouken form(owner);
    form.setData(condchoice, AncList, AncdodomeList);
    ui::showModal(form, formRegistry());
    if (form.result() == 1) {
        AncList = form.slopeList();
        condchoice = form.record();
    }
    return form.result();
}

} // namespace qost

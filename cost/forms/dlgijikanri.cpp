/*
 * Edits the maintenance cost settings on a working copy of the caller's cost record. setRecord
 * copies the record into work_ and fillControls shows it. List choices and check boxes write to
 * work_ as they are clicked, while the number cells, the jig name and the jig price are read only
 * in onOK. The calculation method of each work decides which of its cells lockCells locks, and the
 * jig check box decides whether the jig controls are enabled. onOK accepts only after the name and
 * then the whole record pass their checks; a refusal leaves the window open.
 */
#include "cost/forms/dlgijikanri.h"

#include "cost/conditions/choicelimits.h"
#include "cost/conditions/ijikanrisettings.h"
#include "cost/conditions/joukenrules.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/ijikanriexplanations.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/gridfit.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include "common/text/cp932check.h"
#include "common/vb/vbnum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qost {

using namespace ijikanri;

namespace {

constexpr uint32_t kLockedBack = 14737632; // RGB(224, 224, 224)
// The set high bit marks a system colour index, here 0x11, instead of an RGB value like the one
// above.
constexpr uint32_t kGrayText = 0x80000011u;  // the system grey-text colour

ui::FlatButton* explainButton(const QString& name, QWidget* parent)
{
    auto* b = ui::explanationButton(parent, name);
    return b;
}

} // namespace

namespace {

// Limits for one sheet row, from column 1 to lastCol. The construction length passes 1 because its
// second column stays locked; the other rows pass 2, one column for each work.
grid::ColumnLimit numberRow(int lastCol, int row, const choicelimits::NumberLimit& l)
{
    return grid::ColumnLimit::number(1, lastCol, l.minimum, l.maximum, l.decimals).rows(row, row).lockedInSomeStates();
}

} // namespace

// 実施率, 実施本数 and 実施回数 for both works, 施工延長 in column 1 only,
// each with the limits the project file's cost choices are held to;
// 設定方法 and くさびナットの歩掛 are lists. The method chosen locks one of
// 実施率 and 実施本数.
TV_GRID_LIMITS(ijikanriSettings, "DlgIjikanri", "SprdIjikanri",
               {numberRow(2, RowRitu, choicelimits::Ritu), numberRow(2, RowHonsu, choicelimits::Honsu),
                numberRow(1, RowEntyou, choicelimits::SekouEntyou), numberRow(2, RowCount, choicelimits::Count)})

DlgIjikanri::DlgIjikanri(QWidget* owner) : QDialog(owner), sheet_(2, 6)
{
    setObjectName(QStringLiteral("DlgIjikanri"));
    setWindowTitle(QStringLiteral("維持管理コストの設定"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto* frame = new QGroupBox(QStringLiteral("維持管理コストの設定"), this);
    SprdIjikanri = new ui::SheetView(frame);
    SprdIjikanri->setObjectName(QStringLiteral("SprdIjikanri"));
    // The view works on sheet_, a member of this dialog, so the destructor has to detach it again.
    SprdIjikanri->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*SprdIjikanri);
    sheet_.setColumnWidth(0, 19);
    sheet_.setColumnWidth(1, 17);
    sheet_.setColumnWidth(2, 17);
    sheet_.setRowHeight(RowHonsu, 28); // two lines of the row caption
    sheet_.setText(0, 0, QString());
    sheet_.setText(1, 0, QStringLiteral("リフトオフ試験工"));
    sheet_.setText(2, 0, QStringLiteral("再緊張定着工"));
    sheet_.setText(0, RowMethod, QStringLiteral("設定方法"));
    sheet_.setText(0, RowRitu, QStringLiteral("実施率 (%)"));
    sheet_.setText(0, RowHonsu, QStringLiteral("施工延長当りの\n実施本数 (本)"));
    sheet_.setText(0, RowEntyou, QStringLiteral("施工延長 (m)"));
    sheet_.setText(0, RowCount, QStringLiteral("実施回数 (回)"));
    sheet_.setText(0, RowHead, QStringLiteral("くさびナットの歩掛"));
    struct NumberRow {
        int row;
        const choicelimits::NumberLimit& limit;
    };
    // These are the same choicelimits entries as in the limits table above, so a changed limit
    // reaches both. Column 2 of the construction length gets the number type too, although it is
    // locked below.
    for (const NumberRow& n : {NumberRow{RowRitu, choicelimits::Ritu}, NumberRow{RowHonsu, choicelimits::Honsu},
                               NumberRow{RowEntyou, choicelimits::SekouEntyou},
                               NumberRow{RowCount, choicelimits::Count}}) {
        for (int col = 1; col <= 2; ++col) {
            sheet_.setCellType(col, n.row, grid::CellType::Number);
            sheet_.setNumberRange(col, n.row, n.limit.minimum, n.limit.maximum);
            sheet_.setDecimals(col, n.row, n.limit.decimals);
        }
    }
    // One construction length serves both works: column 2 has none.
    sheet_.setLocked(2, RowEntyou, true);
    for (int col = 1; col <= 2; ++col) {
        // The cells under the two lists are static: the choice lives in the combo box laid over
        // the cell, not in the sheet's text.
        sheet_.setCellType(col, RowMethod, grid::CellType::Static);
        sheet_.setCellType(col, RowHead, grid::CellType::Static);
        auto* method = new QComboBox(SprdIjikanri);
        method->setObjectName(QStringLiteral("CmbMethod_%1").arg(col));
        method->addItems({QStringLiteral("割合"), QStringLiteral("本数")});
        // The sheet counts its caption row and column as 0 while the model starts at the first
        // data cell, hence the -1 on both: sheet column 1 is model column 0.
        SprdIjikanri->setIndexWidget(SprdIjikanri->model()->index(RowMethod - 1, col - 1), method);
        // Index 0 is the lift-off test and index 1 the re-tensioning, in this array as in heads_.
        methods_[std::size_t(col - 1)] = method;
        auto* head = new QComboBox(SprdIjikanri);
        head->setObjectName(QStringLiteral("CmbHead_%1").arg(col));
        head->addItems({QStringLiteral("クサビ"), QStringLiteral("ナット")});
        SprdIjikanri->setIndexWidget(SprdIjikanri->model()->index(RowHead - 1, col - 1), head);
        heads_[std::size_t(col - 1)] = head;
        // The list position is the stored value: 0 for the ratio, 1 for the count. Connecting
        // after addItems matters, because filling an empty combo box selects its first entry and
        // would otherwise write 0 into work_.
        connect(method, &QComboBox::currentIndexChanged, this, [this, col](int index) {
            ui::guard(this, [this, col, index] {
                // fillControls sets the lists from work_ itself, so nothing is written back then,
                // and locking waits until every control is filled.
                if (filling_)
                    return;
                (col == 1 ? work_.LiftoffCalcType : work_.FixCalcType) = int16_t(index);
                // A new method changes which cells of its column may be edited, so the locks are
                // worked out again at once.
                lockCells();
            });
        });
        // Same scheme as the method list, but the head choice locks no cell.
        connect(head, &QComboBox::currentIndexChanged, this, [this, col](int index) {
            ui::guard(this, [this, col, index] {
                if (!filling_)
                    (col == 1 ? work_.LiftoffHead : work_.FixHead) = int16_t(index);
            });
        });
    }
    // Every row and both columns in view, without scroll bars: at least the
    // grid's own 5100 × 2500 twips, more where its rows need it.
    SprdIjikanri->setFixedSize(ui::cellsSize(*SprdIjikanri).expandedTo(QSize(ui::twipsToPixels(5100), ui::twipsToPixels(2500))));
    SprdIjikanri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SprdIjikanri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* VmFlatBtn1 = explainButton(QStringLiteral("VmFlatBtn1"), frame);
    auto* VmFlatBtnRitu = explainButton(QStringLiteral("VmFlatBtnRitu"), frame);
    auto* VmFlatBtnZairyou = explainButton(QStringLiteral("VmFlatBtnZairyou"), frame);

    ChkLiftoffZairyou = new QCheckBox(QStringLiteral("リフトオフ試験工に緊張治具を計上する"), frame);
    ChkLiftoffZairyou->setObjectName(QStringLiteral("ChkLiftoffZairyou"));
    const char* labels[3] = {"名称", "単価", "（円/本）"};
    for (int i = 0; i < 3; ++i) {
        LblZairyou[std::size_t(i)] = new QLabel(QString::fromUtf8(labels[i]), frame);
        LblZairyou[std::size_t(i)]->setObjectName(QStringLiteral("LblZairyou_%1").arg(i));
    }
    imTZairyouName = new ui::TextBox(frame);
    imTZairyouName->setObjectName(QStringLiteral("imTZairyouName"));
    // Must stay equal to the 40 bytes that onOK passes to cp932::fieldRefusal, or typing and the
    // final check would disagree.
    imTZairyouName->setMaxBytes(40);
    imTZairyouName->setCodePageField(QStringLiteral("名称"));
    imNZairyouTanka = new ui::NumberBox(frame);
    imNZairyouTanka->setObjectName(QStringLiteral("imNZairyouTanka"));
    imNZairyouTanka->setMinValue(choicelimits::ZairyouTanka.minimum);
    imNZairyouTanka->setMaxValue(choicelimits::ZairyouTanka.maximum);
    imNZairyouTanka->setFormat(QLatin1String(choicelimits::ZairyouTanka.format));
    imNZairyouTanka->setDisplayFormat(QStringLiteral("#,##0"));
    imNZairyouTanka->setAlignment(Qt::AlignRight);
    imNZairyouTanka->setFixedWidth(90);
    FrameHeadType = new QGroupBox(QStringLiteral("計上する定着具"), frame);
    FrameHeadType->setObjectName(QStringLiteral("FrameHeadType"));
    auto* headRow = new QHBoxLayout(FrameHeadType);
    const char* heads[3] = {"くさび", "ナット", "くさびナット"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(heads[i]), FrameHeadType);
        box->setObjectName(QStringLiteral("ChkHeadType_%1").arg(i));
        headRow->addWidget(box);
        ChkHeadType[std::size_t(i)] = box;
        // clicked comes only from the user, not from setChecked, so this handler needs no test of
        // filling_.
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            ui::guard(this, [this, i, on] {
                // The order of the fields follows the captions in heads: box 0 is the wedge, 1 the
                // nut, 2 the wedge nut. Reordering one list without the other would store the
                // wrong head type.
                bool* field[3] = {&work_.Liftoffkusabi, &work_.Liftoffnut, &work_.Liftoffkusabinut};
                *field[i] = on;
            });
        });
    }
    headRow->addStretch();

    auto* grid = new QGridLayout(frame);
    // The sheet spans three grid rows so that one explanation button can sit at its top edge and
    // another at its bottom edge.
    grid->addWidget(SprdIjikanri, 0, 0, 3, 4);
    grid->addWidget(VmFlatBtn1, 0, 4, Qt::AlignTop);
    grid->addWidget(VmFlatBtnRitu, 2, 4, Qt::AlignBottom);
    grid->addWidget(ChkLiftoffZairyou, 3, 0, 1, 3);
    grid->addWidget(VmFlatBtnZairyou, 3, 4);
    grid->addWidget(LblZairyou[0], 4, 0);
    grid->addWidget(imTZairyouName, 4, 1, 1, 3);
    grid->addWidget(LblZairyou[1], 5, 0);
    grid->addWidget(imNZairyouTanka, 5, 1);
    grid->addWidget(LblZairyou[2], 5, 2);
    grid->addWidget(FrameHeadType, 6, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    auto* cmdDefault = new QPushButton(QStringLiteral("初期値に戻す"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    // An auto-default button would take the Enter key from OK while it has the focus; the same
    // holds for the cancel button.
    cmdDefault->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAutoDefault(false);
    auto* v = new QVBoxLayout(this);
    v->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefault);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    v->setSizeConstraint(QLayout::SetFixedSize);

    connect(VmFlatBtn1, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { DlgIjikanriSuuryo::ShowForm(this); }); });
    connect(VmFlatBtnRitu, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { DlgIjikanribugakari::ShowForm(this); }); });
    connect(VmFlatBtnZairyou, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { DlgKintyoujigu::ShowForm(this); }); });
    // Also a user-only signal, which is why fillControls calls enableJig itself after setting the
    // box.
    connect(ChkLiftoffZairyou, &QCheckBox::clicked, this, [this](bool on) {
        ui::guard(this, [this, on] {
            work_.IsLiftoffZairyou = on;
            enableJig(on);
        });
    });
    connect(SprdIjikanri, &ui::SheetView::keyDown, this,
            [this](int keyCode, int) { ui::guard(this, [this, keyCode] { onKeyDown(keyCode); }); });
    connect(SprdIjikanri, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [this, col, row] { onCellChanged(col, row); }); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onDefault(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    // Cancel leaves result_ at the 0 set by setRecord. It does not undo what the lists and check
    // boxes have already written to work_.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// sheet_ is a member and is destroyed before the QWidget base class deletes the child view.
// Detaching it here keeps the view from holding a pointer to a dead sheet in between.
DlgIjikanri::~DlgIjikanri()
{
    SprdIjikanri->setSheet(nullptr);
}

// Takes a copy, so the caller's record stays as it is while the window is open. result_ goes back
// to 0, so a dialog filled a second time does not report an earlier OK.
void DlgIjikanri::setRecord(const typCOND_CHOICE& c)
{
    work_ = c;
    result_ = 0;
    fillControls();
}

// Brings every control in line with work_. Entries typed but not yet read by onOK are overwritten.
void DlgIjikanri::fillControls()
{
    // Stays set while the lists are filled, since setCurrentIndex fires the same signal as a
    // choice by the user.
    filling_ = true;
    methods_[0]->setCurrentIndex(work_.LiftoffCalcType);
    methods_[1]->setCurrentIndex(work_.FixCalcType);
    heads_[0]->setCurrentIndex(work_.LiftoffHead);
    heads_[1]->setCurrentIndex(work_.FixHead);
    for (int row : {RowRitu, RowHonsu, RowEntyou, RowCount}) {
        for (int col = 1; col <= 2; ++col)
            sheet_.setText(col, row, CellText(work_, col, row));
    }
    ChkLiftoffZairyou->setChecked(work_.IsLiftoffZairyou);
    imTZairyouName->setText(work_.LiftoffZairyoumei);
    // kLngUnset stands for no price and is shown as an empty box, not as a number; onOK turns an
    // empty box back into kLngUnset.
    if (work_.LiftoffZairyouTanka == kLngUnset)
        imNZairyouTanka->clearValue();
    else
        imNZairyouTanka->setValue(double(work_.LiftoffZairyouTanka));
    ChkHeadType[0]->setChecked(work_.Liftoffkusabi);
    ChkHeadType[1]->setChecked(work_.Liftoffnut);
    ChkHeadType[2]->setChecked(work_.Liftoffkusabinut);
    enableJig(work_.IsLiftoffZairyou);
    filling_ = false;
    // The list handlers skipped their locking during the fill, so it is done once here, with both
    // methods in place.
    lockCells();
}

// Works out the lock state of three rows afresh from both methods, so it can be called at any time
// and in any order. The row for the number of executions is left out because no method locks it.
// Only lock and colours are set here; the text is not cleared, and onOK reads locked cells like
// the others.
void DlgIjikanri::lockCells()
{
    for (int row : {RowRitu, RowHonsu, RowEntyou}) {
        for (int col = 1; col <= 2; ++col) {
            const bool locked = IsLocked(col, row, work_.LiftoffCalcType, work_.FixCalcType);
            sheet_.setLocked(col, row, locked);
            // Unlocked cells are set back to the default colours explicitly, otherwise a cell
            // would stay grey after its method is chosen again.
            sheet_.setBackColor(col, row, locked ? kLockedBack : grid::DefaultColor);
            sheet_.setForeColor(col, row, locked ? kGrayText : grid::DefaultColor);
        }
    }
}

// Switches only the controls. The name, price and head types keep their values when the jig is
// turned off, so ticking the box again brings them back.
void DlgIjikanri::enableJig(bool on)
{
    for (QLabel* l : LblZairyou)
        l->setEnabled(on);
    // EnableControl takes a Visual Basic style flag, -1 for true and 0 for false.
    ui::CommonControl::EnableControl(on ? -1 : 0, *imTZairyouName);
    ui::CommonControl::EnableControl(on ? -1 : 0, *imNZairyouTanka);
    for (QCheckBox* b : ChkHeadType)
        b->setEnabled(on);
    FrameHeadType->setEnabled(on);
}

// Passes keys on to the sheet's delete handling, except on the two list rows, where the cell under
// the combo box has no content of its own to delete.
void DlgIjikanri::onKeyDown(int keyCode)
{
    const int row = sheet_.activeRow();
    if (row == RowMethod || row == RowHead)
        return;
    ui::CommonControl::SpreadDeleteKey(*SprdIjikanri, int16_t(keyCode));
}

void DlgIjikanri::onCellChanged(int col, int row)
{
    // A construction length of 0 means none: the cell is emptied.
    if (row != RowEntyou)
        return;
    // vb::Val gives 0 for an empty string as well, so emptiness is tested first. Typing "0" or
    // "0.0" empties the cell and "12.5" stays. If emptying reports another change, that call finds
    // no text and stops.
    const QString text = sheet_.text(col, row).trimmed();
    if (!text.isEmpty() && vb::Val(text) == 0)
        sheet_.setText(col, row, QString());
}

// Any answer but Yes leaves everything untouched. The defaults go into work_ only, so the caller's
// record is not affected before the window closes.
void DlgIjikanri::onDefault()
{
    if (msg::MsgBox(QStringLiteral("維持管理工の入力値を規定値に戻します。よろしいですか？"),
                    msg::vbYesNo | msg::vbExclamation)
        != msg::vbYes)
        return;
    SetDefaults(work_);
    // Without the refill the window would go on showing the old values, and OK would read the old
    // cells back over the defaults.
    fillControls();
}

// Collects what the handlers have not stored yet, then checks it. Each refusal returns before
// accept, so the user can correct the entry and press OK again, which reads everything anew.
void DlgIjikanri::onOK()
{
    // An entry still open in the cell editor has to reach the sheet first, or the loop below would
    // read the cell's previous text.
    SprdIjikanri->commitEdit();
    for (int row : {RowRitu, RowHonsu, RowEntyou, RowCount}) {
        for (int col = 1; col <= 2; ++col)
            ReadCell(work_, col, row, sheet_.text(col, row));
    }
    work_.LiftoffHead = int16_t(heads_[0]->currentIndex());
    work_.FixHead = int16_t(heads_[1]->currentIndex());
    // A name kept from an older file can still hold what the code page
    // lacks; it is named here rather than saved as "?".
    const QString nameRefusal = cp932::fieldRefusal(QStringLiteral("名称"), imTZairyouName->text(), 40);
    // Tested before the name is stored, so a refused name does not get into work_. The focus goes
    // to the box that needs correcting.
    if (!nameRefusal.isEmpty()) {
        msg::MsgBox(nameRefusal, msg::vbOKOnly | msg::vbExclamation);
        imTZairyouName->setFocus();
        return;
    }
    work_.LiftoffZairyoumei = imTZairyouName->text();
    const std::optional<double> price = imNZairyouTanka->value();
    work_.LiftoffZairyouTanka = price ? vb::CLng(*price) : kLngUnset;
    // Runs last because it judges the record as a whole. After a refusal work_ already holds the
    // rejected entries, and a cancel then hands them back with result 0, so callers must look at
    // the result before using the record.
    const QString refusal = jouken::CheckMaintenance(work_);
    if (!refusal.isEmpty()) {
        msg::MsgBox(refusal, msg::vbInformation);
        return;
    }
    // Set before accept, since ShowForm reads it as soon as the modal loop ends. result() hides
    // QDialog::result(), so a valid OK gives -1, not QDialog::Accepted.
    result_ = -1;
    accept();
}

int16_t DlgIjikanri::ShowForm(QWidget* owner, typCOND_CHOICE& choicedata)
{
    DlgIjikanri dlg(owner);
    dlg.setRecord(choicedata);
    ui::showModal(dlg, formRegistry());
    // record() refers to a member of dlg, so it is copied out before the dialog goes out of scope.
    choicedata = dlg.record();
    return dlg.result();
}

} // namespace qost

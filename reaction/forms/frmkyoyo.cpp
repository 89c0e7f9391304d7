/*
 * Shows three tables of allowable values, each either for editing and saving or for picking a
 * value to hand back. ShowForm calls Prepare, which loads the table, selects the starting block
 * and sets the mode, and then runs the dialog modally. In reference mode onReference checks the
 * unit system, reads the active cell's position and stores or passes on the result before
 * accepting. Steel and ground return values through reference arguments guarded by a result code,
 * while concrete calls a receiver. Ground and concrete keep several blocks of ten rows in one
 * sheet and show one at a time, so moving the active cell with the block is part of picking the
 * right value.
 */
#include "reaction/forms/frmkyoyo.h"
#include "reaction/forms/bracketnotes.h"

#include "reaction/forms/formregistry.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/referencevalues.h"
#include "reaction/tables/sheetrows.h"
#include "reaction/tables/tablechecks.h"
#include "reaction/tables/tablefile.h"

#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kovo {

namespace {

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// "代入" on a double-click, as on the button, while the table is for reference.
void referenceOnDoubleClick(TableEditor* form, ui::SheetView* view, const std::function<void()>& reference)
{
    // The mode is tested at the moment of the click, because this is connected in the
    // constructors, before Prepare sets the mode. In edit mode a double-click therefore hands
    // nothing back. The form is the connection's context, so the link ends with the form.
    QObject::connect(view, &QAbstractItemView::doubleClicked, form, [form, reference](const QModelIndex&) {
        if (form->mode() == TableEditor::Mode::Reference)
            ui::guard(form, reference);
    });
}

} // namespace

// --- steel --------------------------------------------------------------------

frmKyoyoKo::frmKyoyoKo(QWidget* parent) : TableEditor(basKikaku::TableId::KozaiSS400, parent)
{
    // SS400 is the table given to the base class and lives in sheet(). SS490 is a second sheet of
    // this class, so loading, locking and saving must each be done for it separately.
    setObjectName(QStringLiteral("frmKyoyoKo"));
    setWindowTitle(QStringLiteral("鋼材の許容応力度"));
    spd2_ = new ui::SheetView(this);
    spd2_->setObjectName(QStringLiteral("spd2"));
    spd2_->setSheet(&ss490_);
    ui::CommonControl::SetSpreadStyle(*spd2_);
    auto* head1 = new QHBoxLayout;
    head1->addWidget(label(this, QStringLiteral("■ 鋼材 ： SS400")));
    head1->addStretch();
    head1->addWidget(label(this, QStringLiteral("N/mm²")));
    auto* head2 = new QHBoxLayout;
    head2->addWidget(label(this, QStringLiteral("■ 鋼材 ： SS490")));
    head2->addStretch();
    head2->addWidget(label(this, QStringLiteral("N/mm²")));
    // Index 0 puts the SS400 heading above the grid already in the body; the SS490 heading, view
    // and note are added below it.
    body()->insertLayout(0, head1);
    body()->addLayout(head2);
    body()->addWidget(spd2_);
    body()->addWidget(label(this, QStringLiteral("※ SS490は鋼製腹起こし計算のみ使用"), "Label1"));
    referenceOnDoubleClick(this, grid(), [this] { onReference(); });
    // A changed SI value drops its gravitational twin, which the table's
    // reader then derives from it, so both unit systems follow the edit.
    for (auto [view, sheet] : {std::pair{grid(), &sheet()}, std::pair{spd2_, &ss490_}}) {
        connect(view, &ui::SheetView::changed, this, [sheet](int col, int row) {
            // Column 1 clears column 3 and column 2 clears column 4 in the same row. The cleared
            // columns fail this test, so the write cannot set off another one.
            if (col == 1 || col == 2)
                sheet->setText(col + 2, row, QString());
        });
    }
}

void frmKyoyoKo::Prepare(bool isEdit)
{
    // Titles the two rows and hides columns 3 and 4, the twins cleared on edit, so the user sees
    // just the SI values.
    const auto rowTitles = [](grid::SheetModel& s) {
        s.setText(0, 1, QStringLiteral("許容曲げ応力度　(σsa)"));
        s.setText(0, 2, QStringLiteral("許容せん断応力度 (τsa)"));
        for (int c = 3; c <= 4; ++c)
            s.setColumnHidden(c, true);
        s.setColumnWidth(0, 24);
        s.setColumnWidth(1, 10);
        s.setColumnWidth(2, 10);
    };
    loadTable();
    QString why;
    const auto& schema490 = basKikaku::Schema(basKikaku::TableId::KozaiSS490);
    // A failure is reported and remembered, and the form still opens so that the SS400 table can
    // be seen.
    const bool bad490 = !basKikaku::LoadTableSheet(ss490_, schema490, mSubHanryoku::state().DataPath, 0, &why);
    if (bad490)
        msg::MsgBox(why, msg::vbOKOnly | msg::vbExclamation, windowTitle());
    rowTitles(sheet());
    rowTitles(ss490_);
    fitRows(grid(), 2);
    fitRows(spd2_, 2);
    setMode(isEdit ? Mode::Edit : Mode::Reference);
    // Nothing is saved over a file that could not be read.
    if (isEdit && bad490)
        okButton()->hide();
    if (!isEdit) {
        // The second sheet is locked and given the button-face colour here, since setMode takes no
        // sheet and ss490_ belongs to this class.
        lockAll(ss490_, true);
        ss490_.setBackColor(grid::SheetModel::All, grid::SheetModel::All, ui::ButtonFace);
    }
}

int16_t frmKyoyoKo::ShowForm(int16_t isEdit, float& sa, float& ta)
{
    Prepare(isEdit != 0);
    ui::showModal(*this, formRegistry());
    // The caller's sa and ta are left as they were unless a column was taken over, so they are
    // valid results only when -1 is returned.
    if (result_ == -1) {
        sa = sa_;
        ta = ta_;
    }
    return result_;
}

void frmKyoyoKo::onOk()
{
    // Both sheets are checked before the save question, so a gap in one table keeps the other from
    // being saved as well.
    if (!basKikaku::AllCellsPositive(sheet(), 2) || !basKikaku::AllCellsPositive(ss490_, 2)) {
        msg::MsgBox(QStringLiteral("未入力の項目があります。入力して下さい。"), msg::vbOKOnly | msg::vbExclamation);
        return;
    }
    askAndSave([this] {
        // SS400 is written first, and && skips SS490 when that write fails.
        return saveSheet(sheet(), schema()) && saveSheet(ss490_, basKikaku::Schema(basKikaku::TableId::KozaiSS490));
    });
}

void frmKyoyoKo::onReference()
{
    // A refused unit system leaves the dialog open with no result set.
    if (!mSubHanryoku::CheckUnitSystem(basKikaku::SteelTableUnit))
        return;
    // The active column of the SS400 sheet decides which pair is read; the SS490 sheet is not
    // consulted. Setting result_ after this succeeds ensures that -1 comes with freshly read sa_
    // and ta_.
    if (!basKikaku::SteelReference(sheet(), sheet().activeColumn(), sa_, ta_))
        return;
    result_ = -1;
    accept();
}

// --- ground ---------------------------------------------------------------------

frmKyoyoJi::frmKyoyoJi(QWidget* parent) : TableEditor(basKikaku::TableId::Jiban, parent)
{
    setObjectName(QStringLiteral("frmKyoyoJi"));
    setWindowTitle(QStringLiteral("地盤の許容支持力"));
    cboMeisyo_ = new QComboBox(this);
    cboMeisyo_->setObjectName(QStringLiteral("cboMeisyo"));
    // One entry per schema block, in block order, because cboMeisyo_Click turns the entry's index
    // into rows. The handler is connected at the end of the constructor, so the index change made
    // by the first addItem does not run it before a table is loaded.
    for (const auto& b : schema().blocks)
        cboMeisyo_->addItem(b.caption);
    body()->insertWidget(0, cboMeisyo_);

    // The fixed sheet of the ground types at the left of the table.
    kinds_ = grid::SheetModel(2, 10);
    kinds_.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("基礎地盤の種類"));
    const char* groups[] = {"岩盤", "", "", "れき層", "", "砂質地盤", "", "粘性土地盤", "", ""};
    const char* kinds[] = {"き裂の少ない均一な硬岩", "き裂の多い硬岩", "軟岩、土丹", "密実なもの", "密実でないもの",
                           "密なもの", "中位なもの", "非常に硬いもの", "硬いもの", "中位のもの"};
    for (int r = 1; r <= 10; ++r) {
        kinds_.setText(1, r, QString::fromUtf8(groups[r - 1]));
        kinds_.setText(2, r, QString::fromUtf8(kinds[r - 1]));
    }
    kinds_.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    kinds_.joinCells({1, grid::SheetModel::HeadingRow, 2, grid::SheetModel::HeadingRow});
    // The joins follow the blanks in groups: rows 1 to 3, 4 to 5, 6 to 7 and 8 to 10 each show one
    // group name. Changing the list of kinds means changing these ranges too.
    kinds_.joinCells({1, 1, 1, 3});
    kinds_.joinCells({1, 4, 1, 5});
    kinds_.joinCells({1, 6, 1, 7});
    kinds_.joinCells({1, 8, 1, 10});
    kinds_.setColumnWidth(1, 10);
    kinds_.setColumnWidth(2, 22);
    auto* spd2 = new ui::SheetView(this);
    spd2->setObjectName(QStringLiteral("spd2"));
    spd2->setSheet(&kinds_);
    ui::CommonControl::SetSpreadStyle(*spd2);
    kinds_.setColumnHidden(0, true);
    auto* row = new QHBoxLayout;
    // The grid is taken out of the body and put beside the list of kinds. Both are fitted to ten
    // rows so that each kind stands next to its own table row.
    body()->removeWidget(grid());
    row->addWidget(spd2);
    row->addWidget(grid());
    body()->insertLayout(1, row);
    fitRows(spd2, 10);

    connect(cboMeisyo_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ui::guard(this, [this, i] { cboMeisyo_Click(i); }); });
    referenceOnDoubleClick(this, grid(), [this] { onReference(); });
}

void frmKyoyoJi::Prepare(bool isEdit)
{
    loadTable();
    sheet().setColumnHidden(0, true);
    // setCurrentIndex sends no signal when the index does not change, so with entry 0 already
    // current the handler is called directly. Without that call the freshly loaded sheet would not
    // be cut down to its first block.
    if (cboMeisyo_->currentIndex() == 0)
        cboMeisyo_Click(0);
    else
        cboMeisyo_->setCurrentIndex(0);
    fitRows(grid(), 10);
    setMode(isEdit ? Mode::Edit : Mode::Reference);
}

int16_t frmKyoyoJi::ShowForm(int16_t isEdit, double& qa)
{
    Prepare(isEdit != 0);
    ui::showModal(*this, formRegistry());
    // A save in edit mode also yields -1 but reads no qa_, so the mode is tested too and the
    // caller's qa stays untouched after editing.
    if (result_ == -1 && mode() == Mode::Reference)
        qa = qa_;
    return result_;
}

void frmKyoyoJi::cboMeisyo_Click(int index)
{
    if (index < 0)
        return;
    // Entry 2 shows rows 21 to 30. The active cell moves along with the block, because onReference
    // would otherwise read a row of the block shown before.
    basKikaku::ShowRowRange(sheet(), int16_t(10 * index + 1), int16_t(10 * index + 10));
    sheet().setActiveCell(1, 10 * index + 1);
    // The heading of column 4 changes with the block: entry 1 is in N/mm2, the others in kN/m2.
    sheet().setText(4, grid::SheetModel::HeadingRow,
                    index == 1 ? QStringLiteral("目安とする値\n一軸圧縮強度 (N/mm2)")
                               : QStringLiteral("目安とする値\n一軸圧縮強度 (kN/m2)"));
}

void frmKyoyoJi::onOk()
{
    askAndSave([this] {
        if (!saveSheet(sheet(), schema()))
            return false;
        // Set after the write has succeeded, so a failed save does not report -1.
        result_ = -1;
        return true;
    });
}

void frmKyoyoJi::onReference()
{
    if (!mSubHanryoku::CheckUnitSystem(basKikaku::GroundTableUnit))
        return;
    // The row is counted over the whole sheet, not within the block: the third row of entry 1 is
    // row 13.
    qa_ = basKikaku::GroundReference(sheet(), sheet().activeColumn(), sheet().activeRow());
    result_ = -1;
    accept();
}

// --- concrete -----------------------------------------------------------------------

frmKyoyoCon::frmKyoyoCon(QWidget* parent) : TableEditor(basKikaku::TableId::ConCon, parent)
{
    setObjectName(QStringLiteral("frmKyoyoCon"));
    setWindowTitle(QStringLiteral("コンクリートの許容応力度"));
    cboMeisyo_ = new QComboBox(this);
    cboMeisyo_->setObjectName(QStringLiteral("cboMeisyo"));
    for (const auto& b : schema().blocks)
        cboMeisyo_->addItem(b.caption);
    int32_t all = -1;
    ui::CommonControl::SetComboDropHeight(*cboMeisyo_, all);
    auto* head = new QHBoxLayout;
    head->addWidget(cboMeisyo_, 1);
    head->addWidget(label(this, QStringLiteral("N/mm²"), "lblUnit"));
    body()->insertLayout(0, head);

    auto* noteRow = new QHBoxLayout;
    note_ = label(this, QStringLiteral("(注)許容せん断応力度（τca)には別途補正が必要です。"), "lblTyuui");
    auto* explain = ui::explanationButton(this, QStringLiteral("VmFlatBtnTyuui"));
    // Kept so that cboMeisyo_Click can show and hide the button together with the note.
    explain_ = explain;
    // The τca correction is explained on its own page.
    connect(explain, &QAbstractButton::clicked, this,
            [this] { ui::guard(this, [this] { frmHosokuHTML::ShowForm(1, this); }); });
    noteRow->addWidget(note_);
    noteRow->addWidget(explain);
    noteRow->addStretch();
    body()->addLayout(noteRow);

    connect(cboMeisyo_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ui::guard(this, [this, i] { cboMeisyo_Click(i); }); });
    referenceOnDoubleClick(this, grid(), [this] { onReference(); });
}

void frmKyoyoCon::Prepare(bool isEdit, int16_t typeHan, ConKyoyoReceiver receiver)
{
    receiver_ = std::move(receiver);
    loadTable();
    sheet().setColumnHidden(0, true);
    // The columns lie in groups of seven, one group per unit system; cboMeisyo_Click finds the
    // first column of the group from the same SIunit.
    basKikaku::ShowColumnBlock(sheet(), 7, mSubHanryoku::state().SIunit);
    // Kind 3 in reference mode opens on entry 7, which is rows 71 to 80. Editing starts on entry 0
    // whatever the kind.
    const int standard = (!isEdit && typeHan >= 2 && typeHan <= 5) ? 7 : 0;
    if (cboMeisyo_->currentIndex() == standard)
        cboMeisyo_Click(standard);
    else
        cboMeisyo_->setCurrentIndex(standard);
    fitRows(grid(), 10);
    setMode(isEdit ? Mode::Edit : Mode::Reference);
    // One row is handed back, the active one, so selecting a block of cells would have no meaning
    // here.
    if (!isEdit)
        sheet().setBlockSelectAllowed(false);
}

void frmKyoyoCon::ShowForm(int16_t isEdit, int16_t typeHan, ConKyoyoReceiver receiver)
{
    Prepare(isEdit != 0, typeHan, std::move(receiver));
    ui::showModal(*this, formRegistry());
}

void frmKyoyoCon::cboMeisyo_Click(int index)
{
    if (index < 0)
        return;
    basKikaku::ShowRowRange(sheet(), int16_t(10 * index + 1), int16_t(10 * index + 10));
    // With SIunit 1 and entry 7 this is column 8, row 71, the first visible cell. It must use the
    // same unit as ShowColumnBlock, or the active cell lands in a hidden column.
    sheet().setActiveCell(7 * mSubHanryoku::state().SIunit + 1, 10 * index + 1);
    // The τca note and its button belong to entries 5 and 6 and are hidden for the rest.
    const bool tauNote = index == 5 || index == 6;
    note_->setVisible(tauNote);
    explain_->setVisible(tauNote);
}

void frmKyoyoCon::onOk()
{
    // No result code is kept: the concrete form's ShowForm returns nothing.
    askAndSave([this] { return saveSheet(sheet(), schema()); });
}

void frmKyoyoCon::onReference()
{
    // The block shown is the library's own unit system.
    const int16_t unit = mSubHanryoku::state().SIunit;
    // Steel and ground check a fixed unit of their table; here the unit follows the module state,
    // and the same value picks the columns read below.
    if (!mSubHanryoku::CheckUnitSystem(unit))
        return;
    const QStringList values = basKikaku::ConcreteReference(sheet(), sheet().activeRow(), unit);
    // The receiver is called before accept(), while the dialog is still open. With no values or no
    // receiver nothing is delivered, and the dialog closes all the same.
    if (!values.isEmpty() && receiver_)
        receiver_(values);
    accept();
}

} // namespace kovo

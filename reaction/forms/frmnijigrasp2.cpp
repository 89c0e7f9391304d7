/*
 * Shows two sheets, the fixed size ranges filled in by the constructor and the lower base plates
 * that Prepare copies from the shared product list. The list is the working copy of the library,
 * so edits stay in the sheet until OK is pressed. Then cmdOk_Click runs check, store and save in
 * that order, and the dialog is accepted only when all three succeed. Prepare must run before the
 * window is shown, because the base-plate sheet has no rows until then.
 */
#include "reaction/forms/frmnijigrasp2.h"

#include "reaction/forms/formregistry.h"
#include "reaction/products/productdb.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/tablechecks.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovo {

namespace {

constexpr uint32_t LightGrey = 0xF4F4F4; // RGB(244, 244, 244)

// Makes a view that shows its whole sheet without scroll bars, which is why its size has to be
// worked out from the rows and columns. The view only points to the sheet, which stays with the
// caller.
ui::SheetView* sheetView(QWidget* parent, const char* name, grid::SheetModel& sheet, int rows)
{
    auto* v = new ui::SheetView(parent);
    v->setObjectName(QLatin1String(name));
    v->setSheet(&sheet);
    ui::CommonControl::SetSpreadStyle(*v);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The heading, both frame edges and at least one row are added up. With a heading of 20, a
    // frame of 1 and two rows of 20 pixels this gives 20 + 2 + 40 = 62, and the view is fixed at
    // 66.
    const int height = v->horizontalHeader()->height() + 2 * v->frameWidth()
                       + std::max(rows, 1) * v->verticalHeader()->defaultSectionSize();
    v->setFixedHeight(height + 4);
    // At least as wide as its columns: the window's layout shares the row
    // with a label.
    const QHeaderView* names = v->verticalHeader();
    // A hidden column of row names adds nothing, and the loop below leaves out hidden columns, so
    // the minimum width covers just what is visible.
    int width = 2 * v->frameWidth() + (names->isHidden() ? 0 : std::max(names->sizeHint().width(), names->minimumWidth()));
    for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c))
            width += v->columnWidth(c);
    v->setMinimumWidth(width);
    return v;
}

} // namespace

frmNijiGRASP2::frmNijiGRASP2(QWidget* parent) : QDialog(parent), ranges_(2, 2), shikiita_(2, 0)
{
    setObjectName(QStringLiteral("frmNijiGRASP2"));
    setWindowTitle(QStringLiteral("GRASP　標準部材情報"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ranges_.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("辺長"));
    ranges_.setText(2, grid::SheetModel::HeadingRow, QStringLiteral("厚さ"));
    // Column 0 holds the row names and the heading row the column names; the cells proper count
    // from 1.
    ranges_.setText(0, 1, QStringLiteral("RC受圧板"));
    ranges_.setText(0, 2, QStringLiteral("鋼製支圧板（ベースプレート）"));
    ranges_.setText(1, 1, QStringLiteral("1000　～　3000"));
    ranges_.setText(2, 1, QStringLiteral("300　～　600"));
    ranges_.setText(1, 2, QStringLiteral("400　～ 800"));
    ranges_.setText(2, 2, QStringLiteral("16 , 19 , 22"));
    ranges_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    ranges_.setBackColor(grid::SheetModel::All, grid::SheetModel::All, LightGrey);
    ranges_.setColumnWidth(0, 30);
    ranges_.setColumnWidth(1, 16);
    ranges_.setColumnWidth(2, 16);

    auto* outer = new QVBoxLayout(this);
    auto* unit = new QLabel(QStringLiteral("(mm)"), this);
    unit->setAlignment(Qt::AlignRight);
    outer->addWidget(unit);
    auto* top = new QHBoxLayout;
    top->addWidget(sheetView(this, "vaSpread2", ranges_, 2));
    auto* label4 = new QLabel(QStringLiteral("100mm単位で製作されます"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    top->addWidget(label4);
    outer->addLayout(top);
    auto* note = new QHBoxLayout;
    auto* mark = new QLabel(QStringLiteral("※"), this);
    mark->setObjectName(QStringLiteral("Label3(0)"));
    auto* text = new QLabel(
        QStringLiteral("上記の寸法は標準タイプとなります。これ以外の寸法に関しては協会の方へお問い合わせください。"), this);
    text->setObjectName(QStringLiteral("Label2(0)"));
    text->setWordWrap(true);
    note->addWidget(mark, 0, Qt::AlignTop);
    note->addWidget(text, 1);
    outer->addLayout(note);

    // The height is fixed here, before Prepare has created any rows, so it is taken from the plate
    // list and not from the sheet. A list of fewer than two plates still gets room for two rows.
    const int rows = std::max(mSubHanryoku::state().Products.KabuShikiitaList.count(), 2);
    outer->addWidget(sheetView(this, "spdShikiita", shikiita_, rows));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    outer->addLayout(buttons);
    connect(cmdOk_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdOk_Click(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// The lower base plates, editable when the dialog opens to change them: the
// name goes to a text column of the product database (no fixed width), the
// side length is whole millimetres.
TV_GRID_LIMITS(graspBedPlates, "frmNijiGRASP2", "spdShikiita",
               {grid::ColumnLimit::text(1, 1).lockedInSomeStates(), grid::ColumnLimit::number(2, 2, 1, 999, 0).lockedInSomeStates()})

void frmNijiGRASP2::Prepare(bool isChange)
{
    // The list counts from 1 like the sheet rows, so plate i is always row i. StoreShikiita relies
    // on the same pairing when it writes the rows back.
    const auto& list = mSubHanryoku::state().Products.KabuShikiitaList;
    grid::SheetModel& s = shikiita_;
    s.setRowCount(list.count());
    s.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("呼び名"));
    s.setText(2, grid::SheetModel::HeadingRow, QStringLiteral("辺長 (mm) "));
    s.setCellType(2, grid::SheetModel::All, grid::CellType::Number);
    s.setDecimals(2, grid::SheetModel::All, 0);
    // The same bounds, 1 to 999 without decimals, stand in the grid limits declared above; a
    // change to one has to be made in the other.
    s.setNumberRange(2, grid::SheetModel::All, 1, 999);
    s.setBackColor(grid::SheetModel::All, grid::SheetModel::All, LightGrey);
    s.setColumnWidth(0, 30);
    s.setColumnWidth(1, 16);
    s.setColumnWidth(2, 16);
    for (int i = 1; i <= list.count(); ++i) {
        s.setText(0, i, i == 1 ? QStringLiteral("下部敷板(削孔径φ100mm以下)")
                        : i == 2 ? QStringLiteral("下部敷板(削孔径φ101mm以上)")
                                 : QStringLiteral("下部敷板(%1)").arg(i));
        s.setText(1, i, list[i].Name);
        s.setText(2, i, vb::CStr(double(list[i].Side)));
    }
    // Locking covers the whole sheet and is set on each call, so a dialog prepared again for the
    // other mode does not keep the old state.
    s.setLocked(grid::SheetModel::All, grid::SheetModel::All, !isChange);
    cmdOk_->setVisible(isChange);
    cmdCancel_->setText(isChange ? QStringLiteral("キャンセル") : QStringLiteral("閉じる"));
}

void frmNijiGRASP2::ShowForm(bool& isChange)
{
    Prepare(isChange);
    ui::showModal(*this, formRegistry());
}

int16_t frmNijiGRASP2::CheckShikiita() const
{
    return basKikaku::CheckShikiita(shikiita_, shikiita_.rowCount());
}

void frmNijiGRASP2::ShowCheckMessage(int16_t result) const
{
    msg::MsgBox(basKikaku::ShikiitaMessage(result), msg::vbOKOnly | msg::vbInformation);
}

// Writes the sheet to the shared list in memory only; saving to the database is left to the
// caller. The loop stops at the shorter of list and sheet, and an empty side is stored as 0, so
// the rows should have passed CheckShikiita first.
void frmNijiGRASP2::StoreShikiita()
{
    auto& list = mSubHanryoku::state().Products.KabuShikiitaList;
    for (int i = 1; i <= list.count() && i <= shikiita_.rowCount(); ++i) {
        list[i].Name = shikiita_.text(1, i);
        list[i].Side = float(shikiita_.number(2, i).value_or(0));
    }
}

void frmNijiGRASP2::cmdOk_Click()
{
    // A cell still being typed in has not reached the sheet yet. Without this the check and the
    // store would work on its previous value.
    if (auto* v = findChild<ui::SheetView*>(QStringLiteral("spdShikiita")))
        v->commitEdit();
    const int16_t result = CheckShikiita();
    if (result != 0) {
        // The dialog stays open after the message, with the typed rows kept for correction.
        ShowCheckMessage(result);
        return;
    }
    // The list goes back as it was when the database cannot take the rows,
    // so the library never works with plates the database does not hold.
    auto& list = mSubHanryoku::state().Products.KabuShikiitaList;
    // The copy has to be taken before StoreShikiita overwrites the entries, otherwise there would
    // be nothing to go back to.
    const auto before = list;
    StoreShikiita();
    // The save is given no rows of its own, so the list must already hold the new values. After a
    // failure the sheet keeps what was typed and OK can be pressed again.
    if (!basKikaku::SaveKabuShikiitaTBL()) {
        list = before;
        return;
    }
    accept();
}

} // namespace kovo

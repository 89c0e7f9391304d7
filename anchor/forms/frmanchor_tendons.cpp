// frmAnchor: the tendon list sprTen2 and the method choice. The rows, the
// cache flags and the record's tendons are kept in step by the core's tendon
// list (tendonlist.h); this file connects them to the controls.

#include "anchor/forms/frmanchor.h"

#include "anchor/catalog/basselectanc.h"
#include "anchor/catalog/methodtables.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/bondreference.h"
#include "anchor/entry/tendondetail.h"
#include "anchor/entry/tendonlist.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/gridfit.h"
#include "ui/sheetview.h"
#include "anchor/forms/frmallanchorlist.h"
#include "anchor/forms/frmselectanchorlist.h"
#include "anchor/forms/cdlgs30.h"
#include "common/vb/vbformat.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace lumo {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

void frmAnchor::prepareTendonList()
{
    basAnchor::SetTendonListHeadings(tendonSheet_);
    // Widths in digits of the grid's font: names, the bond stress with its
    // four heading lines, then the three narrow columns.
    const double widths[] = {25, 14, 12, 8, 7, 9};
    for (int c = 1; c <= 6; ++c)
        tendonSheet_.setColumnWidth(c, widths[c - 1]);
    sprTen2->setSheet(&tendonSheet_);
    ui::CommonControl::SetSpreadStyle(*sprTen2);
    // The grid widens a column to the longest method or standard name in it
    // (an integrated method lists all its standards in one row), and a list
    // of more rows than it shows gains a vertical scroll bar: the window
    // follows both, so the status and its 詳細設定 button stay in view.
    connect(sprTen2->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { fitTendonListWidth(); });
    connect(sprTen2->verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { fitTendonListWidth(); });
    fitTendonListWidth();
}

void frmAnchor::fitTendonListWidth()
{
    const int scrollBar = sprTen2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sprTen2);
    sprTen2->setMinimumWidth(ui::cellsSize(*sprTen2).width() + scrollBar);
}

// ---------------------------------------------------------------------------
// Selection type
// ---------------------------------------------------------------------------

void frmAnchor::onSelectTypeClicked(int index)
{
    EntryState& e = state().entry;
    if (index != e.intSelectType && !loading_ && tendonSheet_.rowCount() > 0) {
        const int answer = msg::MsgBox(QStringLiteral("現在選択中のアンカーが全て削除されます。よろしいですか？"),
                                       msg::vbYesNo | msg::vbInformation);
        if (answer != msg::vbYes) {
            // Back to the current type: its method list is prepared again,
            // the tendons stay.
            const int current = e.intSelectType;
            if (current >= 0 && current <= 2) {
                OptSelectAncType[at(current)]->setFocus();
                OptSelectAncType[at(current)]->setChecked(true);
            }
            ApplySelectionType(current);
            return;
        }
        ClearSelection();
    }
    OptSelectAncType[at(index)]->setChecked(true);
    e.intSelectType = static_cast<int16_t>(index);
    ApplySelectionType(index);
}

void frmAnchor::ApplySelectionType(int type)
{
    state().entry.intSelectAncNumType = type == 2 ? 0 : 1;
    LoadMethodList(type);
}

void frmAnchor::LoadMethodList(int type)
{
    methodList_.InitData();
    if (type == 0)
        return; // the search dialog fills the list
    KouhouListRS rows;
    rows.ExecuteSQLKouhouList(cn_, type == 2 ? 1 : 0);
    for (; !rows.CheckDataEOF(); rows.MoveNext()) {
        const KouhouListItem row = rows.GetKouhouListItem();
        auto anc = std::make_shared<CSelectAnc>();
        anc->AncNo = row.KouhouID;
        anc->AncName = row.KouhouName;
        anc->IsEikyuu = row.JyoukenID == 1;
        anc->setPCTypeList(basSelectAnc::GetKikakuTypeList(cn_, row.KouhouID));
        methodList_.Add(anc);
    }
}

void frmAnchor::ClearSelection()
{
    if (loading_)
        return;
    EntryState& e = state().entry;
    methodList_.InitData();
    state().chosenTendons.assign(1, ChosenTendon{});
    e.intSelectType = 0;
    e.intSelectAncNumType = 1;
    dataCheck_.InitData();
    e.intM4Count = 0;
    e.intM5Count = 0;
    ApplyMethodSelection(methodList_);
    state().chosenTendons.assign(1, ChosenTendon{});
    rec().intTendonNum = 0;
    ClearTendonEntries(rec().usrTENDON, 0);
}

// ---------------------------------------------------------------------------
// Method choice
// ---------------------------------------------------------------------------

void frmAnchor::onAncSelect()
{
    int16_t kind = state().entry.intSelectAncNumType;
    basSelectAnc::MarkSelectedTendons(methodList_, conv_);
    // Both dialogs work on copies; the form takes them over only when the
    // choice is confirmed.
    CSelectAncList list;
    list.Copy(methodList_);
    CDataCheck conditions;
    conditions.Copy(dataCheck_);
    if (OptSelectAncType[0]->isChecked()) {
        frmSelectAnchorList dlg(this);
        if (dlg.ShowForm(cn_, list, kind, conditions, conv_) != -1)
            return;
        dataCheck_ = conditions;
    } else {
        frmAllAnchorList dlg(this);
        if (!dlg.ShowForm(list, kind))
            return;
    }
    state().entry.intSelectAncNumType = kind;
    methodList_ = list;
    ApplyMethodSelection(methodList_);
}

void frmAnchor::ApplyMethodSelection(CSelectAncList& list)
{
    basAnchor::ApplySelectionFlags(list, conv_);
    basAnchor::FillTendonList(tendonSheet_, rec(), 1, unit());
    RefreshTensileFactorLabels();
    basAnchor::RebuildChosenTendonList();
}

// ---------------------------------------------------------------------------
// List events
// ---------------------------------------------------------------------------

void frmAnchor::onTendonChanged(int col, int row)
{
    if (col == 3)
        basAnchor::StoreBondStress(tendonSheet_, row, rec(), unit());
}

void frmAnchor::onTendonLeaveCell(int, int, int, int, bool*)
{
    // The grid shows an empty number cell as empty by itself.
}

void frmAnchor::onTendonButton(int col, int row, int)
{
    // Column 6 opens the detail dialog of the row's method and stores what it
    // confirms (record, cache and status cell); column 4 the bond-stress
    // reference table.
    if (col == 6)
        basAnchor::TendonDetailClick(tendonSheet_, rec(), row, unit());
    else if (col == 4)
        onBondReference(row);
}

// The bond stress tables in picking mode, on the page of the row's tendon: a
// picked τb becomes the row's bond stress of the unit system in force (cell,
// cache and record).
void frmAnchor::onBondReference(int row)
{
    if (row < 1 || row > rec().intTendonNum || row > int(rec().usrTENDON.size()))
        return;
    state().pintCallMode = 1;
    const int16_t table = basAnchor::BondReferenceTable(rec().usrTENDON[at(row - 1)], rec().bytAssType);
    if (table < 0)
        return;
    tendonSheet_.setActiveCell(3, row);
    float tauB = 0;
    if (!cdlgS30::ShowForm(this, table, basAnchor::ValSng(tendonSheet_.text(3, row)), &tauB))
        return;
    const QString pattern = unit() == 0 ? QStringLiteral("0.0") : QStringLiteral("0.00");
    tendonSheet_.setText(3, row, tauB == 0 ? QString() : vb::Format(tauB, pattern));
    basAnchor::StoreBondStress(tendonSheet_, row, rec(), unit());
}

// ---------------------------------------------------------------------------
// Unit-dependent texts and factor captions
// ---------------------------------------------------------------------------

void frmAnchor::RefreshTensileFactorLabels()
{
    const EntryState& e = state().entry;
    const basAnchor::TensileFactorCaptions c = basAnchor::TensileFactorCaptionsFor(
        state().criteria.pusrSK5, e.intM4Count + e.intM5Count, rec().intTendonNum);
    for (int i = 0; i < 3; ++i) {
        lbl041[at(i)]->setText(c.tus[at(i)]);
        lbl042[at(i)]->setText(c.tys[at(i)]);
    }
    for (int i = 0; i < 4; ++i) {
        lbl043[at(i)]->setText(c.tensioning[at(i)]);
        lbl044[at(i)]->setText(c.anchored[at(i)]);
    }
}

void frmAnchor::ApplyUnitToForm()
{
    basAnchor::ApplyUnitToTendonList(tendonSheet_, rec(), unit());
    lbl052[0]->setText(basAnchor::StressUnitCaption(unit()));
    lbl052[1]->setText(basAnchor::StressUnitCaption(unit()));
    if (rec().bytAssType == 0)
        setBoxText(basAnchor::SettingBox::ResFri, basAnchor::GroundStressText(rec(), unit()));
    else if (rec().bytAssType == 1)
        setBoxText(basAnchor::SettingBox::StrsFri, basAnchor::GroundStressText(rec(), unit()));
}

} // namespace lumo

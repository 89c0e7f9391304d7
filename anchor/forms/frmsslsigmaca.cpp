/*
 * Shows a table of one grout stress record, five grades wide, and lets the user either edit it or
 * pick a value from it, depending on the shared call mode read at construction. The constructor
 * works on copies of both method records; fillTable draws one of them and onChanged writes edits
 * back into that same copy. onOK either saves the copies or keeps the active cell's value, which
 * ShowForm hands to its caller once the modal loop has ended.
 */
#include "anchor/forms/frmsslsigmaca.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/criteriaentry.h"
#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbformat.h"
#include "platform/grid/gridlimits.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace lumo {

frmSSLSigmaca::frmSSLSigmaca(QWidget* owner, int16_t methodType) : QDialog(owner), sheet_(6, 3)
{
    setUpCriteriaDialog(*this, QStringLiteral("frmSSLSigmaca"), QStringLiteral("グラウトの許容圧縮応力度"), 7800, 3600);
    mode_ = state().pintCallMode;
    // Edits go to these copies, so leaving with キャンセル needs no undo: the shared criteria are
    // touched only in onOK.
    sk03_ = state().criteria.pusrSK03;
    sk09_ = state().criteria.pusrSK09;

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    placeTwips(*frame, 120, 120, 7560, 2760);
    cboKouhou = new QComboBox(frame);
    cboKouhou->setObjectName(QStringLiteral("cboKouhou"));
    placeTwips(*cboKouhou, 120, 60, 3000, 330);
    lblUnit3 = new QLabel(frame);
    lblUnit3->setObjectName(QStringLiteral("lblUnit3"));
    lblUnit3->setAlignment(Qt::AlignRight);
    placeTwips(*lblUnit3, 6000, 180, 1400, 255);
    // Without heading rows the grade names are ordinary cells of row 1, which is why the σca
    // values sit in row 3 in every row test below.
    sheet_.setHeadingRowCount(0);
    sheet_.setColumnHidden(0, true);
    sheet_.setBlockSelectAllowed(false);
    spr3 = new ui::SheetView(frame);
    spr3->setObjectName(QStringLiteral("spr3"));
    spr3->setSheet(&sheet_);
    spr3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spr3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(*spr3, 120, 480, 7300, 1260);
    for (int i = 0; i < 2; ++i) {
        LblSankou[i] = new QLabel(frame);
        LblSankou[i]->setObjectName(QStringLiteral("LblSankou(%1)").arg(i));
        placeTwips(*LblSankou[i], 120, 1860 + 300 * i, 7300, 255);
    }
    auto* ok = criteriaButton(*this, QStringLiteral("OKButton"), QStringLiteral("OK"), 5040, 3060);
    auto* cancel = criteriaButton(*this, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 6420, 3060);

    // Load.
    ui::CommonControl::SetSpreadStyle(*spr3);
    // The item order is a contract: index 0 is QSA and 1 is SSL, the same numbers fillTable takes
    // as methodType and onChanged compares with.
    cboKouhou->addItem(QStringLiteral("QSA型永久アンカー"));
    cboKouhou->addItem(QStringLiteral("SSL永久アンカー"));
    fillTable(methodType);
    sheet_.setActiveCell(4, 3);
    if (mode_ == 0) {
        // Edit mode starts on QSA whatever methodType was passed. setCurrentIndex does not emit
        // activated, so the table has to be refilled by hand.
        cboKouhou->setCurrentIndex(0);
        fillTable(0);
    } else if (mode_ == 1) {
        sheet_.setLocked(grid::SheetModel::All, 3, true);
        cboKouhou->setCurrentIndex(methodType == 1 ? 1 : 0);
        fillTable(methodType);
        ok->setText(QStringLiteral("代入"));
        // Picking is done in the table: it has the keys from the start.
        spr3->setFocus();
    }
    connect(cboKouhou, &QComboBox::activated, this, [this](int index) { ui::guard(this, [&] { fillTable(index); }); });
    connect(spr3, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [&] { onChanged(col, row); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    // Picking: Enter in the table takes the active cell as 代入 does.
    connect(spr3, &ui::SheetView::keyDown, this, [this](int keyCode, int) {
        if (mode_ == 1 && keyCode == ui::KeyReturn)
            ui::guard(this, [this] { onOK(); });
    });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// σca of each grade, N/mm2, 0.1 to 9.99 (the τb row above is shown only).
TV_GRID_LIMITS(groutSigmacaGrid, "frmSSLSigmaca", "spr3",
               {grid::ColumnLimit::number(2, 6,
                                          criteria::editorMinimum(criteria::storedNumber("SK_03.ini", "許容圧縮応力度SI", "CE")),
                                          criteria::editorMaximum(criteria::storedNumber("SK_03.ini", "許容圧縮応力度SI", "CE")), 2).rows(3, 3).lockedInSomeStates()}); // by the method

// Redraws the whole table from the copy of the chosen method, so switching methods and back shows
// the edits made so far. A methodType other than 0 or 1 sets only the unit label and leaves the
// cells as they are.
void frmSSLSigmaca::fillTable(int methodType)
{
    lblUnit3->setText(QStringLiteral("(N/mm2)"));
    if (methodType != 0 && methodType != 1)
        return;
    // While this is set onChanged ignores the cells written here; otherwise a refill could be
    // taken for user input and stored back as rounded text.
    filling_ = true;
    const typSK03& rec = methodType == 0 ? sk09_ : sk03_;
    const QString rows[] = {QStringLiteral("グラウトの設計基準強度"), QStringLiteral("許容付着応力度"),
                            QStringLiteral("グラウトの許容圧縮応力度")};
    for (int row = 1; row <= 3; ++row) {
        sheet_.setText(1, row, rows[row - 1]);
        sheet_.setCellType(1, row, grid::CellType::Static);
        sheet_.setBackColor(1, row, LabelCellColor);
    }
    for (int g = 0; g < 5; ++g) {
        // Grade g sits in column 2 + g, so the five grades fill columns 2 to 6; onChanged reverses
        // this with col - 2.
        const int col = 2 + g;
        sheet_.setText(col, 1, rec.strGrade[1][size_t(g)]);
        sheet_.setCellType(col, 1, grid::CellType::Static);
        sheet_.setBackColor(col, 1, LabelCellColor);
        sheet_.setAlignment(col, 1, Qt::AlignCenter);
        const float values[] = {rec.sngTauB[1][size_t(g)], rec.sngStrsComp[1][size_t(g)]};
        for (int r = 0; r < 2; ++r) {
            const int row = 2 + r;
            sheet_.setCellType(col, row, grid::CellType::Number);
            sheet_.setDecimals(col, row, 2);
            const criteria::StoredNumber& e = criteria::storedNumber("SK_03.ini", "許容圧縮応力度SI", "CE");
            sheet_.setNumberRange(col, row, criteria::editorMinimum(e), criteria::editorMaximum(e));
            sheet_.setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
            // Only the σca row is open, and only in edit mode.
            sheet_.setLocked(col, row, row != 3 || mode_ != 0);
            const float v = values[r];
            // A zero is shown as an empty cell, other values with two decimals: 8 appears as 8.00.
            sheet_.setText(col, row, v == 0 ? QString() : vb::Format(v, QStringLiteral("0.00")));
        }
    }
    sheet_.setColumnWidth(1, 25);
    for (int col = 2; col <= 6; ++col)
        sheet_.setColumnWidth(col, 7);
    fitGridToCells(*spr3);
    LblSankou[0]->setText(QStringLiteral("参考文献：") + rec.strBunken[0]);
    LblSankou[1]->setText(rec.strBunken[1]);
    filling_ = false;
}

// Takes a σca edit into the copy that the combo box currently shows. Only row 3, columns 2 to 6,
// in edit mode passes the test, which also keeps the array index within 0 to 4: column 4 writes
// index 2.
void frmSSLSigmaca::onChanged(int col, int row)
{
    if (filling_ || mode_ != 0 || row != 3 || col < 2 || col > 6)
        return;
    typSK03& rec = cboKouhou->currentIndex() == 1 ? sk03_ : sk09_;
    rec.sngStrsComp[1][size_t(col - 2)] = basAnchor::ValSng(sheet_.text(col, row));
}

// Ends the dialog in either mode. Picking closes it even when no σca cell is active; result_ then
// stays 0 and the caller's value is left alone.
void frmSSLSigmaca::onOK()
{
    if (mode_ == 1) {
        const int col = sheet_.activeColumn();
        if (sheet_.activeRow() == 3 && col >= 2 && col <= 6) {
            picked_ = basAnchor::ValSng(sheet_.text(col, 3));
            result_ = -1;
        }
        accept();
        return;
    }
    if (mode_ == 0) {
        CriteriaValues& kept = state().criteria;
        // Both saves run before either result is tested, so a failure of the first does not keep
        // the second from being tried. Joining the calls with && would skip it.
        const bool sk03 = criteria::SaveCriteria(&basAncIni::WriteSK03, sk03_, kept.pusrSK03);
        const bool sk09 = criteria::SaveCriteria(&basAncIni::WriteSK09, sk09_, kept.pusrSK09);
        if (!sk03 || !sk09)
            return;
    }
    accept();
}

int16_t frmSSLSigmaca::ShowForm(float& sigmaca, int16_t methodType, QWidget* owner)
{
    frmSSLSigmaca dlg(owner, methodType);
    ui::showModal(dlg, formRegistry());
    // The decision rests on result_ and not on the dialog code, because accept() is also reached
    // without a picked value.
    if (dlg.result_ != 0)
        sigmaca = dlg.picked_;
    return dlg.result_;
}

} // namespace lumo

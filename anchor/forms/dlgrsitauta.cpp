/*
 * Lets the user take a bond value from a two-row table or type one, and hands it back to the
 * caller. ShowForm creates the dialog, has load fill the sheet and then runs it modally. A clicked
 * cell is copied into the entry box, so clicked and typed values pass the same rule, and the box's
 * leave callback stores an accepted one in taken_. ShowForm reads taken_ only when the dialog was
 * accepted.
 */
#include "anchor/forms/dlgrsitauta.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/detaildialogshape.h"
#include "anchor/forms/detailentrybox.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

namespace {

// A wrong value is emptied without a message: the table's values are the
// only sensible ones.
basAnchor::DetailEntryRule valueRule()
{
    // The limits come from the stored range of the τta1 key, so the dialog keeps no range of its
    // own.
    const criteria::StoredNumber& e =
        criteria::storedNumber("RSI_Tta.ini", "インジェクションパイプとグラウトの許容付着力", "τta1");
    basAnchor::DetailEntryRule r{QStringLiteral("インジェクションパイプとグラウトの許容付着力"), e.minimum, e.maximum,
                                 QStringLiteral("0.00")};
    r.showMessage = false;
    return r;
}

} // namespace

DlgRSITauTa::DlgRSITauTa(QWidget* owner) : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>(1, 2))
{
    setObjectName(QStringLiteral("DlgRSITauTa"));
    shapeDetailDialog(*this, QStringLiteral("インジェクションパイプとグラウトの許容付着力"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("インジェクションパイプとグラウトの許容付着力"), this));
    title->addStretch(1);
    title->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    layout->addLayout(title);
    SpdTauTa = new ui::SheetView(this);
    SpdTauTa->setObjectName(QStringLiteral("SpdTauTa"));
    // The view gets a plain pointer; the model stays owned by sheet_, which the initializer list
    // has already created.
    SpdTauTa->setSheet(sheet_.get());
    SpdTauTa->setMinimumSize(360, 90);
    layout->addWidget(SpdTauTa);
    auto* source = new QLabel(QStringLiteral("参考文献：RSIグラウンドアンカー工法設計・施工マニュアル　P33\n平成21年4月　"), this);
    source->setAlignment(Qt::AlignCenter);
    layout->addWidget(source);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("τta  ＝"), this));
    imTxtValue = new DetailEntryBox(valueRule(), this);
    imTxtValue->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue->setFixedWidth(70);
    row->addWidget(imTxtValue);
    row->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    layout->addLayout(row);
    const DetailButtons buttons = addDetailButtons(*this, *layout);
    buttons.ok->setText(QStringLiteral("代入"));

    // A rejected entry leaves taken_ as it was, while an accepted blank stores 0.
    imTxtValue->setOnLeft([this](const basAnchor::DetailEntryLeave& r) {
        if (r.accepted)
            taken_ = r.value.value_or(0.0f);
    });
    connect(SpdTauTa, &ui::SheetView::clicked, this,
            [this](int col, int row) { ui::guard(this, [this, col, row] { onCellClicked(col, row); }); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onAssign(); }); });
}

// Defined here because the header only forward-declares SheetModel, and the unique_ptr needs the
// complete type to delete it.
DlgRSITauTa::~DlgRSITauTa() = default;

void DlgRSITauTa::load()
{
    ui::CommonControl::SetSpreadStyle(*SpdTauTa);
    grid::SheetModel& s = *sheet_;
    // Refreshes the shared criteria state from the ini file; the table below refers to that state,
    // so the read comes first.
    basAncIni::ReadRsiTauTa();
    const auto& table = state().criteria.psngTauTa;
    s.setDecimals(1, grid::SheetModel::All, 2);
    // r is both the table index and the sheet row. Row 0 and column 0 hold the headings, so the
    // values start at 1.
    for (int r = 1; r <= 2; ++r)
        ui::CommonControl::SetSpreadText(s, QString::number(double(table[size_t(r)]), 'f', 2), 1, r);
    s.setText(1, 0, QStringLiteral("設計基準強度\n24以上"));
    s.setText(0, 1, QStringLiteral("亜鉛メッキ塗装鋼管（永久）"));
    s.setText(0, 2, QStringLiteral("無処理の鋼管（仮設）"));
    s.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    s.setColumnWidth(0, 30);
    s.setColumnWidth(1, 14);
    s.setRowHeight(0, 30);
    fixDetailDialogSize(*this);
}

// Clicks on the headings are ignored; only the two value cells in column 1 are taken over.
void DlgRSITauTa::onCellClicked(int col, int row)
{
    if (col != 1 || row < 1 || row > 2)
        return;
    imTxtValue->setText(sheet_->text(col, row));
    imTxtValue->commit();
}

// There are three ways out. A failed commit keeps the dialog open, a blank entry closes it as a
// cancel so that ShowForm returns 0 and the caller's value stays, and anything else is accepted.
void DlgRSITauTa::onAssign()
{
    if (!imTxtValue->commit())
        return;
    if (imTxtValue->isBlank()) {
        taken_ = 0;
        reject();
        return;
    }
    accept();
}

int16_t DlgRSITauTa::ShowForm(QWidget* owner, float& tauTa)
{
    DlgRSITauTa dlg(owner);
    dlg.load();
    if (ui::showModal(dlg, formRegistry()) != QDialog::Accepted)
        return 0;
    tauTa = dlg.taken();
    return -1;
}

} // namespace lumo

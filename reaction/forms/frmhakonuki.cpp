/*
 * Shows the table of box-out pipe diameters one kind at a time, either for editing or as a
 * reference from which a diameter is taken over. Prepare loads the table and sets the mode, the
 * combo box limits the grid to the rows of one block, and moving to another row puts that row's
 * reference value into the D1 field. Only onReference sets the result to -1, and only then does
 * ShowForm write the caller's D1.
 */
#include "reaction/forms/frmhakonuki.h"

#include "reaction/forms/formregistry.h"
#include "reaction/forms/tablefigures.h"
#include "reaction/tables/referencevalues.h"
#include "reaction/tables/sheetrows.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kovo {

frmHakonuki::frmHakonuki(QWidget* parent) : TableEditor(basKikaku::TableId::Hakonuki, parent)
{
    setObjectName(QStringLiteral("frmHakonuki"));
    setWindowTitle(QStringLiteral("アンカー箱抜径の設定"));
    cmbType_ = new QComboBox(this);
    cmbType_->setObjectName(QStringLiteral("CmbType"));
    for (const auto& b : schema().blocks)
        cmbType_->addItem(b.caption);
    body()->insertWidget(0, cmbType_);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(tableFigure(TableFigure::BoxOut));
    auto* row = new QHBoxLayout;
    // The base class has already placed the grid in the body layout, so it is taken out before it
    // can share a row with the picture.
    body()->removeWidget(grid());
    row->addWidget(grid());
    row->addWidget(picture);
    body()->insertLayout(1, row);

    d1Frame_ = new QWidget(this);
    d1Frame_->setObjectName(QStringLiteral("fraD1"));
    auto* d1 = new QHBoxLayout(d1Frame_);
    d1->setContentsMargins(0, 0, 0, 0);
    imTD1_ = new QLineEdit(d1Frame_);
    imTD1_->setObjectName(QStringLiteral("imTD1"));
    imTD1_->setValidator(new QDoubleValidator(0, 9999, 1, imTD1_));
    imTD1_->setAlignment(Qt::AlignRight);
    imTD1_->setMaximumWidth(80);
    d1->addWidget(new QLabel(QStringLiteral("アンカー箱抜径　D1 ＝"), d1Frame_));
    d1->addWidget(imTD1_);
    d1->addWidget(new QLabel(QStringLiteral("(mm)"), d1Frame_));
    d1->addStretch();
    body()->addWidget(d1Frame_);

    // Connected after the items are added, because the first item added to an empty combo box
    // changes the index and would call CmbType_Click before a table is loaded.
    connect(cmbType_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ui::guard(this, [this, i] { CmbType_Click(i); }); });
    connect(grid(), &ui::SheetView::leaveCell, this, [this](int, int, int, int newRow, bool*) {
        ui::guard(this, [this, newRow] { showOuterDiameter(newRow); });
    });
}

void frmHakonuki::Prepare(bool isChange)
{
    setWindowTitle(isChange ? QStringLiteral("アンカー箱抜径の設定") : QStringLiteral("アンカー箱抜径の参考"));
    loadTable();
    sheet().setColumnHidden(0, true);
    // Setting an index that is already current emits no signal, so the block must then be shown by
    // a direct call. Otherwise the change of index does it.
    if (cmbType_->currentIndex() == 0)
        CmbType_Click(0);
    else
        cmbType_->setCurrentIndex(0);
    fitRows(grid(), 8);
    setMode(isChange ? Mode::Edit : Mode::Reference);
    d1Frame_->setVisible(!isChange);
}

int16_t frmHakonuki::ShowForm(float& D1, bool& isChange)
{
    // Clears the result of an earlier showing, so that leaving by any way other than onReference
    // returns 0 and keeps D1 unchanged.
    result_ = 0;
    Prepare(isChange);
    ui::showModal(*this, formRegistry());
    if (result_ == -1)
        D1 = d1_;
    return result_;
}

void frmHakonuki::CmbType_Click(int index)
{
    if (index < 0)
        return;
    const basKikaku::RowBlock& b = schema().blocks[std::size_t(index)];
    basKikaku::ShowRowRange(sheet(), b.first, b.last);
    sheet().setActiveCell(3, b.first);
    showOuterDiameter(b.first);
}

void frmHakonuki::showOuterDiameter(int row)
{
    // Row numbers of 0 or below are not data rows, and the field keeps its text for them.
    if (row > 0)
        imTD1_->setText(vb::CStr(basKikaku::BoxOutReference(sheet(), row)));
}

void frmHakonuki::onOk()
{
    // In edit mode the D1 field is hidden and may be empty, so it is checked only while visible.
    if (imTD1_->isVisible() && imTD1_->text().trimmed().isEmpty()) {
        msg::MsgBox(QStringLiteral("値が入力されていません。"), msg::vbOKOnly | msg::vbInformation);
        return;
    }
    TableEditor::onOk();
}

void frmHakonuki::onReference()
{
    if (imTD1_->text().trimmed().isEmpty()) {
        msg::MsgBox(QStringLiteral("値が入力されていません。"), msg::vbOKOnly | msg::vbInformation);
        return;
    }
    d1_ = float(vb::Val(imTD1_->text()));
    result_ = -1;
    accept();
}

} // namespace kovo

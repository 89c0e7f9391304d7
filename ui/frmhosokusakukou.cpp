/*
 * Builds a small fixed-size dialog that lists five diameters in a grid and hands the chosen one
 * back to its caller. The constructor fills the sheet from one table; 代入 maps the sheet's active
 * row back through the same table into a value kept outside the dialog. ShowForm runs the dialog
 * modally and then copies that value out, so a choice outlives the dialog object.
 */
#include "ui/frmhosokusakukou.h"

#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace ui {
namespace {

// Sheet row n shows entry n - 1. The grid's row count, its height and rowDiameter all follow this
// table.
constexpr std::array<int32_t, 5> Diameters{90, 115, 135, 146, 165};

// The diameter taken over last; kept for the program's run.
int32_t storedDiameter = 0;

} // namespace

int32_t frmHosokuSakukou::rowDiameter(int row)
{
    // Row 0 of the sheet is the heading, so row 3 gives Diameters[2], 135, while 0 and 6 give 0.
    return row >= 1 && row <= int(Diameters.size()) ? Diameters[size_t(row - 1)] : 0;
}

frmHosokuSakukou::frmHosokuSakukou(QWidget* owner) : QDialog(owner), sheet_(1, int(Diameters.size()))
{
    setObjectName(QStringLiteral("frmHosokuSakukou"));
    setWindowTitle(QStringLiteral("削孔径について"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* label = new QLabel(QStringLiteral("積算基準で用いられる主な削孔径"), this);
    label->setObjectName(QStringLiteral("Label1"));

    sheet_.setText(1, 0, QStringLiteral("削孔径 (mm)"));
    for (int row = 1; row <= int(Diameters.size()); ++row) {
        sheet_.setText(1, row, QStringLiteral("φ%1").arg(Diameters[size_t(row - 1)]));
        sheet_.setCellType(1, row, grid::CellType::Static);
    }
    sheet_.setAlignment(1, grid::SheetModel::All, Qt::AlignCenter);
    sheet_.setColumnWidth(1, 14);
    sheet_.setColumnHidden(0, true);
    sheet_.setBlockSelectAllowed(false);
    SprdFai = new SheetView(this);
    SprdFai->setObjectName(QStringLiteral("SprdFai"));
    SprdFai->setSheet(&sheet_);
    CommonControl::SetSpreadStyle(*SprdFai);
    SprdFai->setSelectionBehavior(QAbstractItemView::SelectRows);
    SprdFai->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SprdFai->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SprdFai->horizontalHeader()->setStretchLastSection(true);
    // As high as the heading and the five rows.
    int height = SprdFai->horizontalHeader()->height() + 2 * SprdFai->frameWidth();
    // The view counts its rows from 0 without the heading, unlike the sheet, and has them only
    // once setSheet has run.
    for (int row = 0; row < int(Diameters.size()); ++row)
        height += SprdFai->rowHeight(row);
    SprdFai->setFixedSize(twipsToPixels(2400), height);

    auto* okButton = new QPushButton(QStringLiteral("代入"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {okButton, cancelButton}) {
        b->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
        b->setFixedSize(twipsToPixels(1095), twipsToPixels(375));
        // With auto-default left on, Enter elsewhere in the dialog would press one of these
        // buttons.
        b->setAutoDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(SprdFai, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, [this] { guard(this, [this] { onOK(); }); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { guard(this, [this] { reject(); }); });
    setTabOrder(SprdFai, okButton);
    setTabOrder(okButton, cancelButton);
}

void frmHosokuSakukou::onOK()
{
    // A row outside the table gives 0 and leaves the diameter kept earlier in place; the dialog
    // still closes as accepted.
    const int32_t d = rowDiameter(sheet_.activeRow());
    if (d != 0)
        storedDiameter = d;
    ok_ = true;
    accept();
}

int frmHosokuSakukou::ShowForm(int32_t& diameter, FormRegistry* registry, QWidget* owner)
{
    frmHosokuSakukou dlg(owner);
    FormRegistry local;
    showModal(dlg, registry ? *registry : local);
    // Written after a cancel as well: if 135 was taken over earlier and this run is cancelled,
    // diameter becomes 135 and the result is 0.
    diameter = storedDiameter;
    return dlg.ok_ ? -1 : 0;
}

} // namespace ui

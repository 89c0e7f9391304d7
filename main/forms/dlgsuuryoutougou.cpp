#include "main/forms/dlgsuuryoutougou.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/quantity/checkcontrol.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tervan {

namespace {

using quantity::CDataAncTyouItem;
using quantity::CheckControl::FormatUnlessUnset;

constexpr int Columns = 12;
constexpr int Top = grid::SheetModel::HeadingRow;

// Column widths, column 0 (the row header) first; 0 is the grid's default.
constexpr double Widths[Columns + 1] = {5.75, 11.37, 6.5, 8, 8, 7.25, 6.87, 6.5, 6.5, 6.5, 6.5, 6.5, 11.12};

void setupHeadings(grid::SheetModel& s)
{
    s.setHeadingRowCount(3);
    s.setRowHeight(Top, 10.23 * 1.2);
    s.setRowHeight(Top + 1, 10.91 * 1.2);
    s.setRowHeight(Top + 2, 19.09 * 1.6);
    const auto lf = QStringLiteral("\n");
    s.setText(1, Top, QStringLiteral("アンカータイプ") + lf + QStringLiteral("呼び名"));
    s.setText(2, Top, QStringLiteral("本数") + lf + QStringLiteral("(本/式)"));
    s.setText(3, Top, QStringLiteral("アンカー1本当たり数量　(m/本)"));
    s.setText(3, Top + 1, QStringLiteral("全長") + lf + QStringLiteral("(ﾃﾝﾄﾞﾝ長)") + lf + QStringLiteral("(m)"));
    s.setText(4, Top + 1, QStringLiteral("アンカー長") + lf + QStringLiteral("(m)"));
    s.setText(5, Top + 1, QStringLiteral("反力体等") + lf + QStringLiteral("厚さ(m)"));
    s.setText(6, Top + 1, QStringLiteral("削孔長") + lf + QStringLiteral("(m)"));
    s.setText(7, Top + 1, QStringLiteral("削孔土質 (m)"));
    s.setText(7, Top + 2, QStringLiteral("粘性土・") + lf + QStringLiteral("砂質土"));
    s.setText(8, Top + 2, QStringLiteral("レキ質土"));
    s.setText(9, Top + 2, QStringLiteral("玉石") + lf + QStringLiteral("混り土"));
    s.setText(10, Top + 2, QStringLiteral("軟岩"));
    s.setText(11, Top + 2, QStringLiteral("硬岩"));
    s.setText(12, Top, QStringLiteral("備考"));
    for (int c : {0, 1, 2, 12})
        s.joinCells({c, Top, c, Top + 2});
    s.joinCells({3, Top, 11, Top});
    for (int c = 3; c <= 6; ++c)
        s.joinCells({c, Top + 1, c, Top + 2});
    s.joinCells({7, Top + 1, 11, Top + 1});
}

// Cell kinds, limits and locks of one row (the derived columns are worked
// out in code when the row is filled).
void SetupMergeGridRow(grid::SheetModel& s, int row)
{
    const auto number = [&](int col, int decimals, double max, bool locked) {
        s.setCellType(col, row, grid::CellType::Number);
        s.setDecimals(col, row, decimals);
        s.setNumberRange(col, row, 0, max);
        s.setLocked(col, row, locked);
        s.setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
    };
    s.setCellType(1, row, grid::CellType::Edit);
    s.setAlignment(1, row, Qt::AlignLeft | Qt::AlignVCenter);
    number(2, 0, 999, false);
    s.setCellType(3, row, grid::CellType::Edit);
    s.setLocked(3, row, true);
    s.setAlignment(3, row, Qt::AlignRight | Qt::AlignVCenter);
    number(4, 1, 99999.9, true);
    number(5, 1, 9.9, false);
    number(6, 1, 99999.9, true);
    for (int c = 7; c <= 11; ++c)
        number(c, 1, 999.9, false);
    s.setCellType(12, row, grid::CellType::Edit);
    s.setAlignment(12, row, Qt::AlignLeft | Qt::AlignVCenter);
    s.setRowHeight(row, 12 * 1.3);
}

// The row's values; the anchor and drilling lengths as the grid's formulas
// give them (the sum of the cells shown).
void fillRow(grid::SheetModel& s, int row, const CDataAncTyouItem& item, const QString& tendonText)
{
    const QString f1 = QStringLiteral("0.0");
    s.setText(1, row, item.AncName);
    s.setText(2, row, FormatUnlessUnset(item.AncHonsuu, vb::UnsetInteger, QStringLiteral("0")));
    s.setText(3, row, tendonText);
    s.setText(5, row, FormatUnlessUnset(item.HanPlateAtusa, vb::UnsetDouble, f1));
    double drilled = 0;
    for (int k = 0; k < quantity::SoilClassCount; ++k) {
        const QString t = FormatUnlessUnset(item.SakukouList()[size_t(k)], vb::UnsetDouble, f1);
        s.setText(7 + k, row, t);
        if (const auto v = s.number(7 + k, row))
            drilled += *v;
    }
    s.setText(6, row, vb::Format(drilled, f1));
    s.setText(4, row, vb::Format(drilled + s.number(5, row).value_or(0), f1));
    s.setText(12, row, item.Bikou);
}

} // namespace

DlgSuuryouTougou::DlgSuuryouTougou(double ancLength, const QString& tendonText,
                                   const quantity::CDataAncTyouList& selected, const quantity::CDataAncTyouList& merged,
                                   QWidget* owner)
    : QDialog(owner), ancLength_(ancLength), tendonText_(tendonText)
{
    setObjectName(QStringLiteral("DlgSuuryouTougou"));
    selected_.Copy(selected);
    mergedList_.Copy(merged);

    list_ = std::make_unique<grid::SheetModel>(Columns, 0);
    merged_ = std::make_unique<grid::SheetModel>(Columns, 1);
    setupHeadings(*list_);
    merged_->setHeadingRowCount(0);
    for (grid::SheetModel* s : {list_.get(), merged_.get()}) {
        for (int c = 0; c <= Columns; ++c)
            s->setColumnWidth(c, Widths[c]);
    }

    auto* label2 = new QLabel(QStringLiteral("【選択データ】"), this);
    label2->setObjectName(QStringLiteral("Label1_2"));
    SprdList = new ui::SheetView(this);
    SprdList->setObjectName(QStringLiteral("SprdList"));
    SprdList->setSheet(list_.get());
    auto* arrow = new QLabel(QStringLiteral("↓"), this);
    arrow->setObjectName(QStringLiteral("Label2"));
    arrow->setAlignment(Qt::AlignCenter);
    SprdAnchorInf = new ui::SheetView(this);
    SprdAnchorInf->setObjectName(QStringLiteral("SprdAnchorInf"));
    SprdAnchorInf->setSheet(merged_.get());
    auto* note = new QLabel(
        QStringLiteral("※反力体等厚さ(m)および各削孔土質(m)は、本数を重みとした加重平均値となります。"), this);
    note->setObjectName(QStringLiteral("Label1_1"));
    auto* OKButton = new QPushButton(QStringLiteral("統合"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    Form_Load();

    int gridWidth = 4;
    for (double w : Widths)
        gridWidth += SprdList->widthToPixels(w);
    SprdList->setFixedSize(gridWidth + 18, ui::twipsToPixels(3255));
    SprdAnchorInf->setFixedSize(gridWidth + 18, SprdAnchorInf->heightToPixels(12 * 1.3) + 6);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(label2);
    box->addWidget(SprdList);
    box->addWidget(arrow);
    box->addWidget(SprdAnchorInf);
    box->addLayout(bottom);
    makeFixedDialog(*this, QStringLiteral("アンカータイプの統合"));

    connect(OKButton, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            result_ = true;
            accept();
        });
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

DlgSuuryouTougou::~DlgSuuryouTougou()
{
    SprdList->setSheet(nullptr);
    SprdAnchorInf->setSheet(nullptr);
}

void DlgSuuryouTougou::Form_Load()
{
    ui::CommonControl::SetSpreadStyle(*SprdList);
    ui::CommonControl::SetSpreadStyle(*SprdAnchorInf);
    SprdList->setLockBackColor(ui::rgb(255, 255, 221));
    SprdAnchorInf->setLockBackColor(ui::rgb(234, 254, 218));

    list_->setRedraw(false);
    merged_->setRedraw(false);
    list_->setRowCount(selected_.count());
    for (int16_t i = 1; i <= selected_.count(); ++i) {
        SetupMergeGridRow(*list_, i);
        fillRow(*list_, i, *selected_.item(i), tendonText_);
    }
    merged_->setText(0, 1, QStringLiteral("統合後"));
    SetupMergeGridRow(*merged_, 1);
    if (mergedList_.count() >= 1)
        fillRow(*merged_, 1, *mergedList_.item(1), tendonText_);
    list_->setRedraw(true);
    merged_->setRedraw(true);
}

bool DlgSuuryouTougou::ShowForm(double ancLength, const QString& tendonText,
                                const quantity::CDataAncTyouList& selected, const quantity::CDataAncTyouList& merged,
                                QWidget* owner)
{
    DlgSuuryouTougou dlg(ancLength, tendonText, selected, merged, owner);
    ui::showModal(dlg, formRegistry());
    return dlg.result_;
}

} // namespace tervan

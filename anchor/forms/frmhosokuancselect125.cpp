/*
 * Builds a read-only table dialog from a Layout description, which three small subclasses fill
 * with their captions, sizes in twips, columns and rows. The base constructor does the work: it
 * writes the headers and the fixed cells, looks up each row's sentence in the delivered texts and
 * places the sheet and the close button. The first cell of a row serves as the lookup key, so
 * changing its wording also changes which text is asked for.
 */
#include "anchor/forms/frmhosokuancselect125.h"

#include "anchor/forms/ancselectdata.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/usrctrlancselect.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QPushButton>

namespace lumo {

namespace {

constexpr double kRowHeight = 30.0; // two lines of text
// The ideographic space indents a sub-item under the row above. It is part of the cell text, hence
// of the lookup key too.
const QString kIndent = QStringLiteral("\u3000");

} // namespace

frmHosokuAncSelectTable::frmHosokuAncSelectTable(const Layout& layout, QWidget* parent)
    : QDialog(parent), sheet_(int(layout.headers.size()), int(layout.rows.size()))
{
    setObjectName(layout.objectName);
    setWindowTitle(layout.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(ui::twipsToPixels(layout.width), ui::twipsToPixels(layout.height));

    const AncSelectTexts texts = AncSelectTexts::delivered();
    const int columns = int(layout.headers.size());
    for (int c = 1; c <= columns; ++c) {
        sheet_.setText(c, 0, layout.headers[c - 1]);
        // value() yields 0 where the layout gives fewer widths than headers.
        sheet_.setColumnWidth(c, layout.columnWidths.value(c - 1));
    }
    sheet_.setColumnHidden(0, true);
    for (int r = 1; r <= int(layout.rows.size()); ++r) {
        // Each row needs at least one fixed cell, since first() on an empty list is not allowed.
        const QStringList& fixed = layout.rows[r - 1];
        sheet_.setRowHeight(r, kRowHeight);
        for (int c = 1; c <= columns; ++c) {
            sheet_.setCellType(c, r, grid::CellType::Static);
            sheet_.setAlignment(c, r, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The fixed cells fill the columns from the left and must leave the last one free, because
        // the sentence is written there next: with three headers, as in frmHosokuAncSelect5, two
        // fixed cells and then column 3.
        for (int c = 1; c <= int(fixed.size()); ++c)
            sheet_.setText(c, r, fixed[c - 1]);
        // The sentence is the last field of the item's row in the texts.
        const QStringList row = texts.row(layout.table, fixed.first());
        // An empty row or one with a single field has no sentence to offer, so the cell stays
        // empty.
        sheet_.setText(columns, r, row.size() > 1 ? row.last() : QString());
    }

    view_ = new ui::SheetView(this);
    view_->setObjectName(QStringLiteral("vaSpread1"));
    view_->setSheet(&sheet_);
    // For frmHosokuAncSelect1 (7830 by 3930) the view covers 120 to 7710 across and 120 to 3300
    // down; the button starts at 3405, below it, and ends at 7710 as well.
    placeTwips(view_, 120, 120, layout.width - 240, layout.height - 750);
    ui::CommonControl::SetSpreadStyle(*view_);
    view_->setSelectionColors(ui::rgb(255, 255, 255), ui::rgb(0, 0, 0)); // a table to read, not to pick from

    auto* ok = new QPushButton(QStringLiteral("閉じる"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    placeTwips(ok, layout.width - 1335, layout.height - 525, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmHosokuAncSelectTable::ShowForm()
{
    ui::showModal(*this, formRegistry());
}

// One fixed cell and the sentence make up the two columns. The two indented rows belong to PC鋼材,
// so they have to stay directly under it.
frmHosokuAncSelect1::frmHosokuAncSelect1(QWidget* parent)
    : frmHosokuAncSelectTable({QStringLiteral("frmHosokuAncSelect1"),
                               QStringLiteral("引張材の構成について"),
                               7830, 3930,
                               {QStringLiteral("引張材の構成"), QStringLiteral("説明")},
                               {16.25, 44.88},
                               QStringLiteral("hosoku1"),
                               {{QStringLiteral("PC鋼材")},
                                {kIndent + QStringLiteral("合成樹脂被覆")},
                                {kIndent + QStringLiteral("シース材主体")},
                                {QStringLiteral("連続繊維補強材")}}},
                              parent)
{
}

frmHosokuAncSelect2::frmHosokuAncSelect2(QWidget* parent)
    : frmHosokuAncSelectTable({QStringLiteral("frmHosokuAncSelect2"),
                               QStringLiteral("応力の伝達方式について"),
                               8145, 4500,
                               {QStringLiteral("応力の伝達方式"), QStringLiteral("説明")},
                               {21.0, 43.0},
                               QStringLiteral("hosoku2"),
                               {{QStringLiteral("摩擦型")},
                                {kIndent + QStringLiteral("引張力")},
                                {kIndent + QStringLiteral("圧縮力")},
                                {kIndent + QStringLiteral("圧縮力（荷重分散型）")},
                                {QStringLiteral("拡孔支圧型")}}},
                              parent)
{
}

frmHosokuAncSelect5::frmHosokuAncSelect5(QWidget* parent)
    : frmHosokuAncSelectTable({QStringLiteral("frmHosokuAncSelect5"),
                               QStringLiteral("評定・審査機関について"),
                               9150, 3030,
                               {QStringLiteral("評定・審査機関"), QStringLiteral("対象技術"), QStringLiteral("主な内容")},
                               {23.0, 18.0, 32.0},
                               QStringLiteral("hosoku5"),
                               {{QStringLiteral("(財)砂防・地すべり技術センター"), QStringLiteral("砂防技術")},
                                {QStringLiteral("(財)土木研究センター"), QStringLiteral("土木系材料・製品・技術")}}},
                              parent)
{
}

} // namespace lumo

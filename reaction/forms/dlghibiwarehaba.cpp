/*
 * Builds a read-only table of allowable crack widths for three corrosion environments, with the
 * unit above it and notes and the source below. The constructor fills the values_ model first and
 * then attaches a grid view to it, because the view's size is computed from the finished headings
 * and columns. Nothing is handed back to a caller.
 */
#include "reaction/forms/dlghibiwarehaba.h"

#include "reaction/forms/formregistry.h"

#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovo {

// Three value columns and one value row; the headings and the row label in column 0 come on top of
// these.
DlgHibiwareHaba::DlgHibiwareHaba(QWidget* parent) : QDialog(parent), values_(3, 1)
{
    setObjectName(QStringLiteral("DlgHibiwareHaba"));
    setWindowTitle(QStringLiteral("許容ひび割れ幅"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    grid::SheetModel& s = values_;
    s.setHeadingRowCount(2);
    constexpr int H0 = grid::SheetModel::HeadingRow;
    s.setText(1, H0, QStringLiteral("鋼材の腐食に対する環境条件"));
    // Joins columns 1 to 3 of the upper heading row, so that the one caption stands over all three
    // environments.
    s.joinCells({1, H0, 3, H0});
    s.setText(1, H0 + 1, QStringLiteral("一般の環境"));
    s.setText(2, H0 + 1, QStringLiteral("腐食性環境"));
    s.setText(3, H0 + 1, QStringLiteral("特に厳しい\n腐食性環境"));
    s.setText(0, 1, QStringLiteral("異形鉄筋\n普通丸鋼"));
    // The cells are formulas in the concrete cover c and not figures: for c = 100 mm, 0.005c gives
    // 0.5 mm.
    s.setText(1, 1, QStringLiteral("0.005ｃ"));
    s.setText(2, 1, QStringLiteral("0.004ｃ"));
    s.setText(3, 1, QStringLiteral("0.0035ｃ"));
    // Static cells for the whole sheet are what makes the table read-only.
    s.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    s.setAlignment(grid::SheetModel::All, grid::SheetModel::All, Qt::AlignCenter);
    s.setRowHeight(1, 30);
    s.setColumnWidth(0, 12);
    for (int c = 1; c <= 3; ++c)
        s.setColumnWidth(c, 14);

    auto* outer = new QVBoxLayout(this);
    auto* unit = new QLabel(QStringLiteral("(mm)"), this);
    unit->setAlignment(Qt::AlignRight);
    outer->addWidget(unit);
    auto* grid = new ui::SheetView(this);
    grid->setObjectName(QStringLiteral("SprdValue"));
    grid->setSheet(&values_);
    ui::CommonControl::SetSpreadStyle(*grid);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view counts its columns from 0, beside the row header, so columnWidth(0) is one of the
    // three equally wide value columns. Both scroll bars are off, so the minimum width has to hold
    // the header and all three, with some spare.
    grid->setMinimumWidth(grid->verticalHeader()->sizeHint().width() + 3 * grid->columnWidth(0) + 40);
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + grid->rowHeight(0) + 16);
    outer->addWidget(grid);
    auto* text = new QLabel(QStringLiteral("  のり枠工の許容ひび割れ wa は、「一般の環境」で用いられることが多いので、標準的には　0.005ｃ　とする。"
                                           "ただし、適用できるかぶり ｃ は 100mm 以下を標準とする。"),
                            this);
    text->setWordWrap(true);
    outer->addWidget(text);
    outer->addWidget(new QLabel(QStringLiteral("出典：のり枠工の設計・施工指針（改訂版第3版)"), this));
    outer->addWidget(new QLabel(QStringLiteral("（一社）全国特定法面保護協会　平成25年10月 P48"), this));
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    row->addWidget(close);
    outer->addLayout(row);
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
}

// Works on an existing instance, so the caller creates the dialog first; closing it brings no
// result.
void DlgHibiwareHaba::ShowForm()
{
    ui::showModal(*this, formRegistry());
}

} // namespace kovo

// Pictures of the widgets as a person sees them, written into the folder
// that TV_SCREENSHOT_DIR names.

#include "ui/commoncontrol.h"
#include "ui/frmhosokusakukou.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Without the variable the pictures go to the current folder. mkpath makes missing folders and
// accepts one that is already there.
QString screenshotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR", QStringLiteral("."));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// The order counts: the widget is shown, shrunk or grown to its size hint, and then the waiting
// layout and paint events are handled, so the picture has the final state.
void save(QWidget& w, const QString& name)
{
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(screenshotPath(name)));
}

TEST(Screenshots, DrillingDiameterNote)
{
    ui::frmHosokuSakukou dlg;
    save(dlg, QStringLiteral("frmHosokuSakukou.png"));
}

// Fills one sheet with number, check, button and static cells, joined headings, colours and a
// locked column, so that a single picture shows them together.
TEST(Screenshots, SheetViewSample)
{
    using grid::CellType;
    using grid::SheetModel;
    SheetModel sheet(6, 5);
    sheet.setHeadingRowCount(2);
    // The second heading row, just below the first; it carries a caption for each column, while
    // the first holds the group titles.
    const int h2 = SheetModel::HeadingRow + 1;
    sheet.setText(1, 0, QStringLiteral("数値"));
    // The cells are given as column, row, column, row: this joins the headings of columns 1 and 2
    // under one title.
    sheet.joinCells({1, SheetModel::HeadingRow, 2, SheetModel::HeadingRow});
    sheet.setText(3, 0, QStringLiteral("選択"));
    sheet.joinCells({3, SheetModel::HeadingRow, 4, SheetModel::HeadingRow});
    sheet.setText(5, 0, QStringLiteral("備考"));
    sheet.joinCells({5, SheetModel::HeadingRow, 6, SheetModel::HeadingRow});
    const char* second[] = {"Td\r(kN)", "La\r(m)", "対象", "詳細", "名称", "固定"};
    // Columns count from 1 and the array from 0, so column 1 takes second[0].
    for (int c = 1; c <= 6; ++c)
        sheet.setText(c, h2, QString::fromUtf8(second[c - 1]));
    sheet.setRowHeight(h2, 24);
    sheet.setCellType(1, SheetModel::All, CellType::Number);
    sheet.setDecimals(1, SheetModel::All, 1);
    sheet.setCellType(2, SheetModel::All, CellType::Number);
    sheet.setDecimals(2, SheetModel::All, 2);
    sheet.setCellType(3, SheetModel::All, CellType::Check);
    sheet.setCellType(4, SheetModel::All, CellType::Button);
    sheet.setCellType(6, SheetModel::All, CellType::Static);
    const char* names[] = {"アンカー１", "アンカー２", "アンカー３", "アンカー４", "アンカー５"};
    for (int r = 1; r <= 5; ++r) {
        sheet.setText(0, r, QStringLiteral("%1段").arg(r));
        // Row 1 gets 425.5 and row 2 gets 451, in a column set to one decimal.
        sheet.setText(1, r, QString::number(400 + 25.5 * r));
        sheet.setText(2, r, QString::number(3 + 0.5 * r));
        // Rows 1, 3 and 5 hold "1" and the even rows are empty, so both states of the check cell
        // are in the picture.
        sheet.setText(3, r, r % 2 ? QStringLiteral("1") : QString());
        sheet.setText(4, r, QStringLiteral("…"));
        sheet.setText(5, r, QString::fromUtf8(names[r - 1]));
        sheet.setText(6, r, QStringLiteral("φ135"));
    }
    sheet.setColumnWidth(0, 5);
    sheet.setColumnWidth(5, 14);
    sheet.setLocked(SheetModel::All, 4, true);
    sheet.setBold(5, 2, true);
    sheet.setForeColor(1, 3, 0x0000FFu);
    sheet.setBackColor(6, SheetModel::All, 0xE0E0E0u);
    // Joins columns 5 and 6 of row 5. This comes after the loop, so the text set next replaces the
    // name that the loop put in column 5.
    sheet.joinCells({5, 5, 6, 5});
    sheet.setText(5, 5, QStringLiteral("結合したセル"));
    sheet.setActiveCell(2, 2);

    // Declared after sheet and so destroyed before it: the view, a child of the form, is given a
    // pointer to the sheet and must not outlive it.
    QWidget form;
    form.setWindowTitle(QStringLiteral("グリッドの見本"));
    auto* view = new ui::SheetView(&form);
    view->setObjectName(QStringLiteral("spdSample"));
    view->setSheet(&sheet);
    ui::CommonControl::SetSpreadStyle(*view);
    ui::CommonControl::EnableSpread(true, *view);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(view);
    form.resize(560, 230);
    form.show();
    // Lets the layout and painting finish before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(screenshotPath(QStringLiteral("SheetView-sample.png"))));
}

} // namespace

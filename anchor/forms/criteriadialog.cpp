/*
 * Gives the criteria dialogs their common window look and buttons, and fits their grids to the
 * drawn cell layout. Places and sizes come in as twips and become pixels here. The row heights a
 * grid gets decide its total height, so fitGridToCells belongs after compactRows or
 * fitRowsToLines.
 */
#include "anchor/forms/criteriadialog.h"

#include "anchor/forms/cellpicture.h"
#include "ui/fonts.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include "platform/grid/sheetmodel.h"

#include <QHeaderView>
#include <QRegularExpression>

#include <algorithm>

#include <QDialog>
#include <QPushButton>

namespace lumo {

void setUpCriteriaDialog(QDialog& dlg, const QString& name, const QString& caption, int width, int height)
{
    dlg.setObjectName(name);
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    dlg.setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    dlg.setFixedSize(ui::twipsToPixels(width), ui::twipsToPixels(height));
}

QPushButton* criteriaButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                            int width, int height)
{
    auto* b = new QPushButton(caption, &parent);
    b->setObjectName(name);
    b->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    b->setAutoDefault(false);
    placeTwips(*b, left, top, width, height);
    return b;
}

// Sums the header lengths and a frame on both sides; a hidden header adds nothing.
void fitGridToCells(ui::SheetView& view)
{
    const int frame = 2 * view.frameWidth();
    const QHeaderView* top = view.horizontalHeader();
    const QHeaderView* left = view.verticalHeader();
    const int width = (left->isHidden() ? 0 : left->width()) + top->length() + frame;
    const int height = (top->isHidden() ? 0 : top->height()) + left->length() + frame;
    view.resize(width, height);
}

void compactRows(ui::SheetView& view)
{
    // At 15 twips to a pixel this is 16 pixels, which is 12 points on a 96 dpi screen. The
    // header's minimum goes down first, since it would otherwise hold the rows higher.
    const int pitch = ui::twipsToPixels(240);
    view.verticalHeader()->setMinimumSectionSize(pitch);
    if (view.sheet())
        view.sheet()->setRowHeight(grid::SheetModel::All, pitch * 72.0 / view.logicalDpiY());
}

void fitRowsToLines(ui::SheetView& view)
{
    grid::SheetModel* sheet = view.sheet();
    if (!sheet)
        return;
    // The pair comes first in the pattern, so that a CR LF counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    // One line of the grid font with the cell's margins, in points.
    const double lineHeight = 14;
    for (int row = 1; row <= sheet->rowCount(); ++row) {
        int lines = 1;
        for (int col = 1; col <= sheet->columnCount(); ++col) {
            lines = std::max(lines, int(sheet->text(col, row).split(breaks).size()));
        }
        // The tallest cell decides: three lines give 3 * 14 + 3 = 45 points. Rows of single lines
        // keep the height they have.
        if (lines > 1)
            sheet->setRowHeight(row, lines * lineHeight + 3);
    }
}

} // namespace lumo

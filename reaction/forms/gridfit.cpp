#include "reaction/forms/gridfit.h"

#include "ui/sheetview.h"

#include <QHeaderView>

namespace kovo {

void fitGrid(ui::SheetView& view)
{
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const grid::SheetModel* sheet = view.sheet();
    if (!sheet)
        return;
    int width = view.verticalHeader()->isVisible() ? view.verticalHeader()->sizeHint().width() : 0;
    for (int c = 1; c <= sheet->columnCount(); ++c)
        width += view.columnWidth(c - 1);
    int height = view.horizontalHeader()->sizeHint().height();
    for (int r = 1; r <= sheet->rowCount(); ++r)
        height += view.rowHeight(r - 1);
    const int frame = 2 * view.frameWidth();
    view.setFixedSize(width + frame + 1, height + frame + 1);
}

} // namespace kovo

/*
 * Turns off a grid's scroll bars and fixes its size to its cells plus two pixels each way; without
 * a sheet the size stays as it was.
 */
#include "reaction/forms/gridfit.h"

#include "ui/gridfit.h"
#include "ui/sheetview.h"

namespace kovo {

void fitGrid(ui::SheetView& view)
{
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!view.sheet())
        return;
    view.setFixedSize(ui::cellsSize(view) + QSize(2, 2));
}

} // namespace kovo

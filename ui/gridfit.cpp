#include "ui/gridfit.h"

#include "ui/sheetview.h"

#include <QHeaderView>

#include <algorithm>

namespace ui {

QSize cellsSize(const SheetView& view)
{
    // The headers' fixed sizes follow the sheet (row header width, heading
    // height); the cells are the sections' lengths.
    const QHeaderView* rows = view.verticalHeader();
    const QHeaderView* cols = view.horizontalHeader();
    const auto extent = [](int fixed, int hint) { return fixed < QWIDGETSIZE_MAX ? std::max(fixed, hint) : hint; };
    const int width = (rows->isHidden() ? 0 : extent(rows->maximumWidth(), rows->sizeHint().width())) + cols->length();
    const int height = (cols->isHidden() ? 0 : extent(cols->maximumHeight(), cols->sizeHint().height())) + rows->length();
    const int frame = 2 * view.frameWidth();
    return {width + frame, height + frame};
}

} // namespace ui

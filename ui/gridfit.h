#pragma once
// The size a grid needs to show every column and row without scroll bars:
// its row headings, its heading rows and its cells, inside its frame.

#include <QSize>

namespace ui {

class SheetView;

QSize cellsSize(const SheetView& view);

} // namespace ui

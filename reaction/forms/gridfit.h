#pragma once
// Sizes a small grid of the calculation dialogs' controls to show all its
// columns and rows without scroll bars.

namespace ui {
class SheetView;
}

namespace kovo {

void fitGrid(ui::SheetView& view);

} // namespace kovo

#pragma once
// The frame-drawing output: lays the designed frame out on a drawing surface
// (framedrawing.h) and shows the drawing in the library's drawing window,
// from which it is saved as PNG or SVG or printed. The window is installed
// by the library's forms; without it (the headless library, tests) a drawing
// that could be laid out counts as made.

#include "common/pagino/paginodata.h"
#include "platform/draw/recordingsurface.h"

#include <functional>

namespace kovo {

// Shows a finished drawing; fromCalculation is true when the result window
// was opened by the calculation dialog, false from the automatic design.
// True when the drawing was made (the window was shown).
using PaginoViewer =
    std::function<bool(const draw::RecordingSurface& drawing, const pagino::PaginoData& data, bool fromCalculation)>;

// Installs the window (an empty function restores the headless answer);
// returns the one installed before.
PaginoViewer setPaginoViewer(PaginoViewer viewer);

class PaginoOutput {
public:
    // The drawing output is part of the library: always there.
    bool IsAvailable() const { return true; }
    // Lays out and shows the frame of data; true when the drawing was made.
    // A frame that cannot be laid out is refused with a message.
    bool Draw(pagino::PaginoData& data, bool fromCalculation);
};

} // namespace kovo

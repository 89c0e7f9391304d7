#pragma once
// The frame drawing: on the left the plan of one frame unit (the vertical
// and horizontal beams with their spans, the arms beyond the outer anchors
// and the anchor points), on the right the beam section (b, h, d, the main
// bars, the stirrup and the cover) with the material texts underneath. The
// layout is described in docs/frame-drawing.md.

#include "common/pagino/paginodata.h"
#include "platform/draw/drawsurface.h"

#include <QString>

namespace kovo {

// Draws data on surface (coordinates 0-1000 across and down). False,
// with the reason, when the beam section has no positive width and height
// or its bars do not fit into it; nothing is drawn then.
bool DrawPaginoFrame(const pagino::PaginoData& data, draw::DrawSurface& surface, QString* reason = nullptr);

} // namespace kovo

#pragma once
// Replays a recorded report page on a QPainter: the screen, the printer or a
// PDF. The page's paper (0.01 mm) fills the target rectangle.
//
// Texts shrink, clip or wrap in their boxes as the layout says; a face's
// alias comes from fontaliases.h; the letter "l" in the face "MT Extra" is
// drawn as the script "ℓ", as that face shows it. Pictures are SVG or
// raster files, kept in their aspect ratio and centred in their boxes; one
// that cannot be read is drawn as a crossed frame.

#include "platform/report/page.h"

#include <QRectF>

class QPainter;

namespace reportrender {

void paintPage(const ::report::Page& page, QPainter& painter, const QRectF& target);

} // namespace reportrender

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

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace reportrender {

void paintPage(const ::report::Page& page, QPainter& painter, const QRectF& target);

// Where a text item's lines land in page units when drawn on device: the
// font after shrinking or wrapping, each line's rectangle (before a clip
// cuts it) and their union. Tests measure pages with it.
struct TextPlacement {
    QFont font;
    double pointSize = 0;
    QStringList lines;
    QList<QRectF> lineRects;
    QRectF extent;
};
TextPlacement placeText(const ::report::PageItem& item, const QPaintDevice* device);

// Every item of a page placed as paintPage draws it (an empty placement for
// what is not a text). An exponent that a layout sets in a box of its own
// after its base ("× 10" and a small raised "3", "(N/mm" and "2", the value
// "16" and the text "² / 6 =") is drawn against the end of the base's text.
QList<TextPlacement> placeTexts(const ::report::Page& page, const QPaintDevice* device);

} // namespace reportrender

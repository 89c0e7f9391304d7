#pragma once
// Puts a recorded drawing on a QPainter, and from there into PNG and SVG
// files: the section window's view, the picture output, the printer and the
// clipboard all show the drawing through this one replay.
//
// The surface's coordinate system fills the target rectangle: its Left/Top
// corner lies at the target's top-left corner, Left + Width / Top + Height at
// the bottom-right one. Pen widths and text sizes are drawing units and scale
// with the drawing; a line never gets thinner than one device pixel (pen
// width 0 is always that thinnest line). Texts keep reading upright whatever
// the direction of the axes. Labels use the face "Noto Sans CJK JP", so that
// Japanese texts show.
//
// On raster devices (pictures, the view) a text or a small circle is drawn
// once into an image and copied to every place it goes, at whole device
// pixels: a section repeats the same point numbers and markers thousands of
// times. Vector devices (SVG, printer) get real texts and circles.
//
// Colours: Windows colour values; the system colour of button faces
// (0x8000000F) is the grey RGB(192, 192, 192), other system colours black.

#include "draw/recordingsurface.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace draw {

QColor toQColor(Colour c);

// The face of every drawn text.
QString labelFace();

// Replays rec onto painter so that its coordinate system fills target (in the
// painter's current coordinates). The background is painted white first.
void replay(const RecordingSurface& rec, QPainter& painter, const QRectF& target);

// The drawing as a picture file of size pixels (the coordinate system fills
// it); false when the file cannot be written.
bool savePng(const RecordingSurface& rec, const QString& path, const QSize& size);
bool saveSvg(const RecordingSurface& rec, const QString& path, const QSize& size);

} // namespace draw

#pragma once
// The picture of the simple report: the section drawing of the automatic
// design window, drawn again over the section's own extent rather than over
// the window's display range (which may be far larger than the section), in
// the proportions of the report's picture frame, with labels a reader can
// read at the frame's size.
//
// What the window drew is kept as it was drawn (strata, slip surface and
// anchorage ground, the pattern's anchors and heads, slope ranges, point
// numbers); only its axes and grid are drawn anew for the new extent, with
// the display range's intervals. The extent is that of the section's points
// and of every solid line drawn (so the anchors count, the dotted radius
// lines of slip-circle arcs do not); strata that the window closes at the
// bottom of its display range are cut at the bottom of the new extent.

#include "main/section/drawtransform.h"
#include "main/section/sectiondata.h"

#include "platform/draw/recordingsurface.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace tervan::report {

// The frame the picture is printed in: its pixels and its size on paper.
struct PictureFrame {
    QSize pixels;
    QSizeF millimetres;
};

// The paper report's frame (inside the frame line of page 1) and the
// document's picture: of the paper's proportions, and low enough that page 1
// of the document holds the picture and chapters 2 to 4 as the paper does.
inline const PictureFrame KaniPaperFrame{QSize(1780, 1090), QSizeF(178, 109)};
inline const PictureFrame KaniDocumentFrame{QSize(1140, 700), QSizeF(114, 70)};

// The least height of a line of text in the printed picture.
inline constexpr double KaniPictureLabelMm = 2.5;

// shown: the window's drawing, made with the transform t over range.
// The drawing again over the section's extent, its coordinate system in the
// frame's proportions; the window's drawing unchanged when neither the
// section nor the drawing holds anything to show.
draw::RecordingSurface KaniSectionDrawing(const draw::RecordingSurface& shown, const section::DrawTransform& t,
                                          const section::typDRAWRANGE& range, const section::SectionLines& lines,
                                          const QSizeF& frameMm);

// The same drawing as a picture of the frame's pixels.
QImage KaniSectionPicture(const draw::RecordingSurface& shown, const section::DrawTransform& t,
                          const section::typDRAWRANGE& range, const section::SectionLines& lines,
                          const PictureFrame& frame);

} // namespace tervan::report

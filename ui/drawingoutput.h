#pragma once
// A drawing to the printer and to the clipboard, replayed from its recording
// as the view shows it (the page is the largest square the paper or the
// picture holds).

#include "platform/draw/recordingsurface.h"

#include <QSize>

class QPrinter;

namespace ui {

// Prints the drawing on one page of printer; false when printing cannot start.
bool printDrawing(const draw::RecordingSurface& drawing, QPrinter& printer);

// Puts the drawing on the clipboard as a picture of size pixels and as SVG.
void copyDrawingToClipboard(const draw::RecordingSurface& drawing, const QSize& size);

} // namespace ui

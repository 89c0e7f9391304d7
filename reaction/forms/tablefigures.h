#pragma once
// The pictures of the table editors, drawn from our own SVG: the sections of
// the H-section, channel and angle tables with their dimension marks, and
// the anchor box-out.

#include <QPixmap>

namespace kovo {

enum class TableFigure { HSection, Channel, Angle, BoxOut };

QPixmap tableFigure(TableFigure figure);

} // namespace kovo

#pragma once
// The look of one worksheet cell: font, alignment, number format and the
// line on each of its four sides. A plain value: cells that look alike share
// one format in the written file.

#include <QString>

#include <cstdint>

namespace xlsx {

enum class HAlign : uint8_t { General, Left, Center, Right };
enum class VAlign : uint8_t { Bottom, Center, Top };
enum class Line : uint8_t { None, Thin, Dotted };

struct CellFormat {
    QString fontName;      // empty: the workbook's default font
    double fontSize = 0;   // points; 0: the default size
    bool bold = false;
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;     // line feeds in a text start new lines
    QString numberFormat;  // "0", "0.00" …; empty: General
    Line top = Line::None;
    Line bottom = Line::None;
    Line left = Line::None;
    Line right = Line::None;

    bool operator==(const CellFormat&) const = default;
};

} // namespace xlsx

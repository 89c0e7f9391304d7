#pragma once
// One cell of a sheet: its text and how the grid shows and edits it.
//
// Colours are the values the forms give: 0xBBGGRR, or a system colour
// (0x80000000 plus the colour's index, e.g. 0x8000000F the button face) that
// the grid view resolves against its palette. DefaultColor leaves the cell in
// the grid's own colours.

#include <QString>
#include <QtCore/qnamespace.h>

#include <cstdint>

namespace grid {

enum class CellType : uint8_t {
    Edit,    // free text
    Number,  // a number with decimals and limits
    Check,   // a check box; its text is "1" when checked
    Button,  // a push button; its text is the caption
    Static,  // text shown, never edited
};

inline constexpr uint32_t DefaultColor = 0xFFFFFFFFu;

struct SheetCell {
    QString text;
    CellType type = CellType::Edit;
    Qt::Alignment alignment = {}; // none set: the view aligns by cell type
    bool locked = false;
    bool bold = false;
    uint32_t backColor = DefaultColor;
    uint32_t foreColor = DefaultColor;
    // Number cells: decimals shown, lowest and highest value accepted.
    int8_t decimals = 2;
    double minimum = -99999999999.99;
    double maximum = 99999999999.99;
    // Edit cells: the CP932 bytes the stored field holds (0: no fixed width).
    int16_t maxBytes = 0;
    // Edit cells: the characters the stored field holds (0: no limit).
    int16_t maxChars = 0;

    // A cell the user may change: not locked, not static text, not a button
    // (a button's text is its caption, not a value).
    bool editable() const
    {
        return !locked && type != CellType::Static && type != CellType::Button;
    }
};

} // namespace grid

#pragma once
// The content of the result table of the result form as data: ten columns per
// result row, each cell with its text, text colour, bold mark and edit lock.
// A grid widget shows it; tests read it. Colours and locks stay on a cell
// until something sets them again: a fill only clears the texts.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace lumo {

// Text colours as 0xRRGGBB.
inline constexpr uint32_t kResultBlack = 0x000000;
inline constexpr uint32_t kResultRed = 0xFF0000;
inline constexpr uint32_t kResultBlue = 0x0000FF;

struct ResultCell {
    QString text;
    uint32_t color = kResultBlack;
    bool bold = false;
    bool locked = false;
};

class ResultTable {
public:
    static constexpr int kColumns = 10;

    // Column numbers of the table (1-based, as the form addresses them).
    enum Column : int {
        ColMark = 1,      // "指定": selection mark, "1" or "0"
        ColIncl = 2,      // inclination
        ColTd = 3,        // design anchor force per tendon
        ColTitle = 4,     // standard title
        ColTendon = 5,    // tendon standard name
        ColLsa = 6,       // tendon bond length lsa
        ColLa = 7,        // anchor body length la
        ColLaFin = 8,     // final anchor body length La
        ColFreeLen = 9,   // free length Lf (typed by the user)
        ColLength = 10,   // anchor length Lf + La
    };

    int maxRows() const { return static_cast<int>(rows_.size()); }
    // Sets the row count; rows kept keep their cells, new rows start blank.
    void setMaxRows(int rows);

    // Cell (column 1-10, row 1-maxRows); outside raises the subscript error.
    ResultCell& cell(int column, int row);
    const ResultCell& cell(int column, int row) const;

    // Empties the text of every cell; colours, bold marks and locks stay.
    void clearTexts();

    // Redraw switch of the grid that shows the table; a fill turns it off
    // while it works and on at its end.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on) { redraw_ = on; }

private:
    std::vector<std::array<ResultCell, kColumns>> rows_;
    bool redraw_ = true;
};

} // namespace lumo

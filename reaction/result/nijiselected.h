#pragma once
// The ticked standard of the secondary-product result window, as the product
// report reads it: written by the window before each output and kept until
// the next output writes it again.

#include <QString>

#include <array>

namespace kovo {

struct typSelectNijiValues {
    QString strSecName1;            // sub-type text ("クロス" ...; empty for the anchor panel)
    QString strSecName2;            // standard name (table column 1)
    double dblSecTa = 0;            // allowable anchor force Ta (column 7)
    double dblSecArea = 0;          // pressure-bearing area A (column 6; the RC plate's area for GRASP)
    double dblSecW = 0;             // unit mass W (column 8)
    std::array<double, 2> dblSecDim{}; // columns 2 and 3 (vertical and horizontal size)
    double dblSecThick = 0;         // column 5
    bool NijiSenteishoFlag = false; // the report starts with the product's selection sheet

    bool operator==(const typSelectNijiValues&) const = default;
};

} // namespace kovo

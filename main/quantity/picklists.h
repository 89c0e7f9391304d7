#pragma once
// The data side of the three "参考値" pick lists of the quantity conditions
// window (allowance, plate, drilling diameter): when they may open, the
// headings passed to them, the value a taken row gives and what the box then
// shows. The rows come from QuantityCatalog.

#include "main/quantity/materialcascade.h"
#include "main/quantity/quantitycatalog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tervan::quantity {

inline const QString MsgChooseMaterialFirst = QStringLiteral("アンカー材料を選択してから、参照して下さい。");
inline const QString MsgChooseStandard = QStringLiteral("代入する規格を選択して下さい。");

// The fixed reference diameters of the diameter pick list (mm).
inline constexpr std::array<int, 5> FaiReferenceValues{90, 115, 135, 146, 165};

// The grid row to start on: position of the chosen nominal name + 1, 0 when
// none is chosen.
int16_t PickSelectIndex(const MaterialCascade& cascade);

// The plate dialog's method heading: "工法名　　　　 ：　" + method, and
// "  [" + standard + "]" when a standard is shown.
QString PlateKouhouHeading(const QString& method, const QString& standard);
// "工法名　：　" + method and "規格名　：　" + standard (the other two).
QString KouhouLabel(const QString& method);
QString KikakuLabel(const QString& standard);

// A taken cell: its number as a 32-bit integer (halves to even), 0 when it
// holds none.
int32_t PickedValue(const QString& cellText);
// What a box shows for a taken value: empty for 0, else the value (the
// allowance in m: value / 1000).
QString YotyouBoxText(int32_t yotyouMm);
QString MillimetreBoxText(int32_t value);

// The diameter pick list's grid of tendons (SprdKikaku): row 1 the marker
// row of the default drilling type, tendon n in row n + 1, the diameters in
// columns 2..6. The text the diameter box takes when the cursor moves to
// (col, row): the cell's number, empty for a name, an empty cell or any cell
// of the marker row (its "1" is a marker, not a diameter).
QString FaiBoxTextAt(const SakukouHeader& header, const std::vector<SakukouRow>& rows, int col, int row);
// The cell text of the tendon grid at (col, row) as the dialog shows it.
QString SakukouCellText(const SakukouHeader& header, const std::vector<SakukouRow>& rows, int col, int row);
// The cell the diameter pick list starts on for the nominal name's row
// selectindex: the default drilling type's column (column 1, the name, when
// the catalogue names no default type), and what the box then shows (empty
// for selectindex 0, which is the marker row).
int SakukouStartColumn(const SakukouHeader& header);
QString InitialFaiBoxText(const SakukouHeader& header, const std::vector<SakukouRow>& rows, int selectindex);
// The diameter "代入" takes: the box's number rounded to a whole number with
// halves to even; none when the box holds no number.
std::optional<int32_t> TakeFai(const QString& boxText);

} // namespace tervan::quantity

#pragma once
// Number boxes and the unit system of forms. Forms are laid out in
// gravitational units (tf, kgf/cm2, kgf・cm); a library working in SI units
// converts a form's captions, patterns and grid decimals while the form loads
// (SetFormUnitCaptions), after its controls exist and before it is shown.
// The unit system is the caller's: each library passes its own switch.
//
// What the conversion reads of the controls:
// - object names: number boxes "imn…", labels "lbl…" / "label…", grids
//   "spd…" (letter case ignored in these prefixes), the result grids by their
//   exact names;
// - the dynamic property "Tag" (QString): on a number box two digits, the
//   whole digits k and the decimals m in SI units; on a label its whole text
//   in SI units. Empty or missing: the control keeps its settings;
// - the dynamic property "Index" (int) of a grid that is one of a control
//   array.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class QWidget;

namespace ui {

class FormRegistry;
class NumberBox;

// Puts value into the box within its limits (a value below the lowest
// becomes the lowest, then one above the highest the highest), rounded to the
// box's edit pattern. No value leaves the box as it is.
void SetNumberBoxValue(NumberBox& box, std::optional<double> value);
// The same for a value of any kind: null or empty leaves the box, a number or
// numeric text is put in, any other text raises VB's type mismatch.
void SetNumberBoxValue(NumberBox& box, const QVariant& value);

// Converts the form's controls to SI units (see above).
void SetFormUnitCaptions(QWidget& form);

// The text with the first occurrence of find (letter case counts) replaced.
QString ReplaceFirst(const QString& text, const QString& find, const QString& replacement);

// True when a table's unit system (1 SI, 0 gravitational) is the library's
// (unitSwitch, the same numbering); otherwise shows "代入する数値の単位系が違い
// ます。" titled "TERVANwin" and gives false.
bool CheckUnitSystem(int16_t tableUnit, int unitSwitch);

// Enables (flag not 0) the control in the window background colour, or
// disables it in the button face colour.
void EnableInput(QWidget& control, int16_t flag);

// Closes every open form of the library, the innermost first, continuing
// past a form that fails.
void UnloadAllForms(FormRegistry& registry);

// The pattern, display pattern and highest value of a number box whose Tag
// is tag (the lowest is 0): k - 1 "#" and "0", with "." and m "0" when m is
// not 0; the display pattern adds ";;"; the highest is 10^k - 10^-m in
// single precision.
struct TagFormat {
    QString format;
    QString displayFormat;
    double maxValue = 0;
};
TagFormat tagFormat(const QString& tag);

} // namespace ui

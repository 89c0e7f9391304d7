#pragma once
// What the unit-price and material-information editors share around their
// file: the combo box of the valid unit-price files and the question for the
// name of "名前を付けて保存".

#include <QString>

class QComboBox;
class QWidget;

namespace qost::pricefilechoice {

// Fills the combo box with the valid unit-price files of the cost data
// folder and selects fileName (no selection when it is not among them).
void FillCombo(QComboBox& combo, const QString& fileName);

// Shows the save-as window for a unit-price file over owner; true with the
// chosen bare name (extension ".t131" included) after OK.
bool AskSaveAsName(QWidget* owner, QString& fileName);

} // namespace qost::pricefilechoice

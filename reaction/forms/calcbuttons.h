#pragma once
// The button row at the foot of the calculation dialogs: the way back to the
// reaction-structure settings at the left, "計算", "OK" and "キャンセル" at
// the right; and what the buttons that close a dialog do.

#include <QString>

#include <functional>

class QDialog;
class QHBoxLayout;
class QWidget;

namespace kovo {

struct typHanInf;

// Buttons cmdButton_0 "計算", cmdButton_1 "OK", cmdButton_2 "キャンセル" and
// cmdButton_3 (settingsCaption), none of them a default button. A click on
// button i runs onButton(i) inside ui::guard of owner.
QHBoxLayout* calcButtonRow(QWidget* owner, const QString& settingsCaption, std::function<void(int)> onButton);

// Closes dlg for button index of that row: "OK" (1) and the way back to the
// settings (3) hand rec to the library (3 also asks for the settings window)
// and accept; "キャンセル" hands nothing over and rejects.
void closeCalcDialog(QDialog& dlg, int index, const typHanInf& rec);

} // namespace kovo

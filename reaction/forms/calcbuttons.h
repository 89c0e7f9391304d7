#pragma once
// The button row at the foot of the calculation dialogs: the way back to the
// reaction-structure settings at the left, "計算", "OK" and "キャンセル" at
// the right.

#include <QString>

#include <functional>

class QHBoxLayout;
class QWidget;

namespace kovo {

// Buttons cmdButton_0 "計算", cmdButton_1 "OK", cmdButton_2 "キャンセル" and
// cmdButton_3 (settingsCaption), none of them a default button. A click on
// button i runs onButton(i) inside ui::guard of owner.
QHBoxLayout* calcButtonRow(QWidget* owner, const QString& settingsCaption, std::function<void(int)> onButton);

} // namespace kovo

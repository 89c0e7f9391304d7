#pragma once
// Explanation of the increase rate of the RSI skin friction.

class QWidget;

namespace lumo {

class DlgRSIComment2 {
public:
    static void ShowForm(QWidget* owner);
};

} // namespace lumo

#pragma once
// Note on estimating temporary RSI anchors: where the rates and the prices of
// the injection pipe are changed for them.

class QWidget;

namespace lumo {

class DlgRSIComment {
public:
    static void ShowForm(QWidget* owner);
};

} // namespace lumo

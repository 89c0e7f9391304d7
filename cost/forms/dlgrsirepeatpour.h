#pragma once
// "注入工の設定について": the injection-hole types of RSI anchors and examples
// of the number of injections by ground.

#include "cost/forms/explanationdialog.h"

namespace qost {

class DlgRSIRepeatPour : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgRSIRepeatPour(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

} // namespace qost

#pragma once
// "定着方式について": which anchor methods offer wedges, wedge nuts or nuts,
// and which of them switch between the standard and the load-adjusting type.

#include "cost/forms/explanationdialog.h"

namespace qost {

class DlgTeityaku : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgTeityaku(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

} // namespace qost

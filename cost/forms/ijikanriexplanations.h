#pragma once
// The explanation windows of the maintenance settings: how the quantities
// are computed, the rate basis of wedge-nut heads, counting a tensioning jig.

#include "cost/forms/explanationdialog.h"

namespace qost {

// "維持管理工の数量計算について" (also opened by the cost summary).
class DlgIjikanriSuuryo : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgIjikanriSuuryo(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "維持管理工の歩掛について".
class DlgIjikanribugakari : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgIjikanribugakari(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "緊張治具の計上について".
class DlgKintyoujigu : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgKintyoujigu(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

} // namespace qost

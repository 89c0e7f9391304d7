#pragma once
// The explanation windows of the cost conditions form: drilling method,
// assembly method, relocation of the boring machine, scaffolding, and the
// scaffold quantity of the drilling-length form.

#include "cost/forms/explanationdialog.h"

namespace qost {

// "削孔方式について", opened at the given place (twips).
class DlgSakukouType : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgSakukouType(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner, int Ftop, int FLeft);
};

// "組立加工方式について", opened at the given place (twips).
class DlgKumitateType : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgKumitateType(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner, int Ftop, int FLeft);
};

// "ボーリングマシン移設について" with a drawing of the machine moves.
class DlgIsetu : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgIsetu(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "足場工について" with a drawing of the scaffold width and height.
class DlgAshibaHaba : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgAshibaHaba(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "足場工数量について".
class DlgAshibaArea : public ExplanationDialog {
    Q_OBJECT
public:
    explicit DlgAshibaArea(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

} // namespace qost

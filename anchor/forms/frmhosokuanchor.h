#pragma once
// The explanation windows of the anchor setting form, opened by its "解説"
// buttons: how to choose the anchor method, why the planned safety factor is
// needed, the two formulas of the required anchor force, the two anchor
// functions, and the sign of the anchor inclination. Each shows fixed texts
// (formulas as a numerator over a line over a denominator) on a white panel,
// reads and changes no data, and closes with "閉じる" (OKButton).

#include <QDialog>

namespace grid {
class SheetModel;
}
namespace ui {
class SheetView;
}

namespace lumo {

// Shared frame of the windows: a fixed modal dialog without minimise and
// maximise buttons, centred on its owner.
class HosokuWindow : public QDialog {
    Q_OBJECT
public:
    HosokuWindow(QWidget* owner, const QString& name, const QString& caption);

protected:
    // The layout the window's content goes into, and the close button below.
    void finish(QWidget* content);

    // Shows a window of kind W modally over owner, as a form of the library.
    template <class W>
    static void showOver(QWidget* owner)
    {
        W w(owner);
        w.runModal();
    }
    void runModal();
};

// "アンカー選定についての補足説明": the three ways of choosing the anchor
// method, as a sheet.
class frmHosokuAncSelect : public HosokuWindow {
    Q_OBJECT
public:
    explicit frmHosokuAncSelect(QWidget* owner = nullptr);
    ~frmHosokuAncSelect() override;
    static void ShowForm(QWidget* owner);
    const grid::SheetModel& sheet() const;

private:
    grid::SheetModel* sheet_;
    ui::SheetView* view_ = nullptr;
};

// "計画安全率についての捕捉説明".
class frmHosokuPFsDlg : public HosokuWindow {
    Q_OBJECT
public:
    explicit frmHosokuPFsDlg(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "計算式について".
class frmHosokuPFs : public HosokuWindow {
    Q_OBJECT
public:
    explicit frmHosokuPFs(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "アンカー機能の選定について".
class frmHosokuKouka : public HosokuWindow {
    Q_OBJECT
public:
    explicit frmHosokuKouka(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

// "アンカー傾角について": the sign of the inclination, with a picture.
class frmHosokuDodomeAlpha : public HosokuWindow {
    Q_OBJECT
public:
    explicit frmHosokuDodomeAlpha(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner);
};

} // namespace lumo

#pragma once
// frmAnchor: the anchor setting form. The user sets the design conditions of
// one case on three tabs: the design standard and the allowable tensile force
// (with the design conditions of the earth-retaining anchors), the formula and
// the anchor functions (landslide design), and the chosen anchor methods and
// tendons with the ground conditions.
//
// The form edits the library's kept record (state().entry.pusrAnc) in place:
// every option click and every accepted entry goes into the record at once.
// clsAnchor::DataSetting hands the record back on confirmation and restores
// the caller's record otherwise. The close code (0 to 4) goes into the
// library state, where the main program reads it (frmAnchorClose_Flag).

#include "anchor/catalog/idconvertor.h"
#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/anchorsetting.h"
#include "platform/db/database.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <optional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class FlatButton;
class SheetView;
class Tabs;
class TextBox;
} // namespace ui

namespace lumo {

struct typANCINF;

class frmAnchor : public QDialog {
    Q_OBJECT
public:
    // Shows the form modally on the library's kept record; true when it was
    // confirmed (OK, a jump button, or a calculation run). A form that cannot
    // load (tendon master, criteria files, method database) ends in the
    // library's fatal error and reports false.
    static bool ShowForm();

    explicit frmAnchor(QWidget* parent = nullptr);
    ~frmAnchor() override;

    // Loads the form from the library state: fresh tendon master and criteria,
    // the method database's list rebuilt, the record shown. False after the
    // fatal error when something could not be read.
    bool load();

    bool okFlag() const { return okFlag_; }

    // The method choice taken over from a selection dialog: the cache flags,
    // the list and the record's tendons follow the list.
    void ApplyMethodSelection(CSelectAncList& list);

    // The form's method list and search conditions (read by tests and the
    // selection dialogs).
    CSelectAncList& methodList() { return methodList_; }
    CDataCheck& dataCheck() { return dataCheck_; }
    grid::SheetModel& tendonSheet() { return tendonSheet_; }

protected:
    // A click on a formula label selects its formula.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Becoming the active window with the result form left towards the
    // quantity take-off (close action 3), or with 1, starts the calculation
    // run again.
    void changeEvent(QEvent* event) override;

private:
    // --- layout (frmanchor.cpp) ---
    void buildForm();
    QWidget* buildStandardTab();
    QWidget* buildFunctionTab();
    QWidget* buildKindTab();
    QGroupBox* buildDesignConditions();
    QGroupBox* buildFormulaFrame();
    QGroupBox* buildFunctionFrame();
    void connectControls();

    // --- load, tabs, closing (frmanchor.cpp) ---
    bool loadSteps();
    bool loadRecordToForm();
    void onTabClicked(int previousTab);
    void enableTabFrames(int tab);
    bool confirm(uint8_t closeCode, bool fullCheck);
    void onCancel();
    // "計算" of the horizontal-force design, and the calculation run it
    // starts: the result form over this form, which closes after it unless
    // the user came back to the settings.
    void onCal();
    void RunCalculation();
    void onActivated();
    void showHelp(int button);

    // --- tendon list and method choice (frmanchor_tendons.cpp) ---
    void prepareTendonList();
    void fitTendonListWidth();
    void ClearSelection();
    void ApplySelectionType(int type);
    void LoadMethodList(int type);
    void onSelectTypeClicked(int index);
    void onAncSelect();
    void onTendonChanged(int col, int row);
    void onTendonLeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void onTendonButton(int col, int row, int buttonDown);
    void onBondReference(int row);
    void RefreshTensileFactorLabels();
    void ApplyUnitToForm();

    // --- entry fields and layout by record value (frmanchor_entries.cpp) ---
    void ShowDesignConditions(int kind);
    void ShowStandardDependent(int standard);
    void ShowPFsEntry(int formula);
    void ShowClampEntry(int clamp);
    void SelectFrictionEntry(int kind);
    // Tests entered (the box's own text when none is given) as leaving the box.
    void onBoxValidate(basAnchor::SettingBox box, bool* cancel, std::optional<QString> entered = std::nullopt);
    void onHorizontalChanged(basAnchor::SettingBox box);
    void onStandardClicked(int index);
    void onTensileClicked(int index);
    void onFormulaClicked(int index);
    void onEffectClicked(int index);
    void onFrictionKindClicked(int index);
    void onSakukouTypeClicked(int index);
    void onDodomeUnitClicked(int index);
    void onReferenceDiameter();
    void onCriteriaReference(int index);
    void setBoxText(basAnchor::SettingBox box, const QString& text);
    QLineEdit* box(basAnchor::SettingBox b) const;
    typANCINF& rec() const;
    int unit() const;

    // Runs a click handler only when the form is not setting its own controls.
    template <class F>
    void unlessLoading(F&& f);

    bool okFlag_ = false;
    bool loading_ = false;   // the load selects the stored selection type
    bool filling_ = false;   // controls are being set from the record
    int selectType_ = 0;

    CSelectAncList methodList_;
    CDataCheck dataCheck_;
    IdConvertor conv_;
    db::Database cn_;
    grid::SheetModel tendonSheet_{6, 0};

    // Controls, named as the form names them.
    ui::Tabs* SSTabAnchor = nullptr;
    QWidget* fra010 = nullptr;
    QGroupBox* fra012 = nullptr;
    QGroupBox* fra013 = nullptr;
    QWidget* fra030 = nullptr;
    QGroupBox* fra031 = nullptr;
    QGroupBox* fra032 = nullptr;
    QWidget* fra033 = nullptr;
    std::array<QGroupBox*, 2> fra041{};
    QWidget* fra050 = nullptr;

    std::array<QRadioButton*, 2> opt012{};
    std::array<QRadioButton*, 3> opt041{};
    std::array<QLabel*, 3> lbl041{};
    std::array<QLabel*, 3> lbl042{};
    std::array<QLabel*, 4> lbl043{};
    std::array<QLabel*, 4> lbl044{};
    std::array<QRadioButton*, 2> optDodome{};
    std::array<QLabel*, 7> lblDodome{};
    std::array<ui::TextBox*, 2> imNumDodome{};
    std::array<QRadioButton*, 2> OptSakukou{};
    QLabel* LblSakukou = nullptr;
    QPushButton* CmdFai = nullptr;
    std::array<QRadioButton*, 2> opt031{};
    std::array<QLabel*, 4> lbl030{};
    QLabel* lbl031 = nullptr;
    std::array<QCheckBox*, 2> chkEff{};
    std::array<QRadioButton*, 2> opt032{};
    std::array<QRadioButton*, 3> OptSelectAncType{};
    QPushButton* CmdAncSelect = nullptr;
    ui::SheetView* sprTen2 = nullptr;
    std::array<QLabel*, 3> lbl051{};
    std::array<QLabel*, 3> lbl052{};
    std::array<QPushButton*, 3> cmdEx{};
    std::array<ui::FlatButton*, 5> VmFlatBtn{};
    std::map<basAnchor::SettingBox, QLineEdit*> boxes_;
    // The text of a horizontal box when it was taken for editing.
    std::map<basAnchor::SettingBox, QString> editStart_;

    QPushButton* cmdJiCal = nullptr;
    QPushButton* cmdHanCal = nullptr;
    QPushButton* cmdAutoCal = nullptr;
    QPushButton* cmdCal = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
};

} // namespace lumo

#pragma once
// The main window: the site data of the project and the required restraint
// force Pr of the slope anchors, the settings and calculation buttons, the
// menus (one file each: menufile.cpp, menuanchor.cpp, menureaction.cpp,
// menucost.cpp, menuhelp.cpp) and the autosave timer.
//
// Every command runs through runCommand(): inside ui::guard, and when the
// guard stops it (a run-time error), the project is put back as it was
// before the command.

#include "main/app/filecommands.h"
#include "main/project/projectdata.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace ui {
class NumberBox;
class TextBox;
} // namespace ui

namespace tervan {
class coordinate_INPUT;
}

namespace tervan::app {

class AutoDesignSession;

class frmMainMenu : public QMainWindow, public MainView {
    Q_OBJECT
public:
    explicit frmMainMenu(QWidget* parent = nullptr);
    ~frmMainMenu() override;

    // MainView
    void setCaption(const QString& caption) override;
    void ShowGenbaInfo() override;

    // Runs a command of the window (see above) and shows its outcome.
    void runCommand(const std::function<void()>& command);

    // The required-restraint-force box after a project was converted to SI
    // units: its SI range and format, showing pr.
    void ShowConvertedPr(float pr);

    // The recent-file items from the headless menu.
    void refreshRecentFiles();
    // The overwrite-save item follows the project's file.
    void refreshSaveMenu();
    // The autosave timer runs exactly when autosave is on.
    void applyAutoSave();

    QTimer* timer() const { return Timer1; }

    // The settings of one kind (0 anchor, 1 reaction structure, 2 approximate
    // construction cost), as its button opens them (settingsbuttons.cpp).
    void cmdCommon_Click(int index);
    // The reaction-structure settings on the project's records and its onward step.
    void RunReactionSettings();
    // The cost menu's editors (menucost.cpp): the labour-rate editor of a rate
    // kind (0, 2, 5, 6, 7), the unit prices or the material information.
    void OpenRateEditor(int kind);
    void OpenPriceEditor(bool materialInfo);
    // The calculation buttons (0 automatic design, autodesignbutton.cpp;
    // 2 anchor-work calculation, anchorcalcbutton.cpp) and the slope-section
    // window they open.
    void cmdAnchor_Click(int index);
    void OpenSectionWindow(bool anchorChanged);
    // The conditions form of the automatic design (flow step 2 of the section
    // window); true when it started a run.
    bool ShowConditionsForm();
    coordinate_INPUT* sectionWindow() const { return section_; }
    // "数量計算(アンカー工)": the quantity conditions window over the
    // project's conditions (quantitybutton.cpp).
    void OpenfrmSuuryouJyouken();
    // The earth-retaining buttons (0 anchor calculation; dodomebutton.cpp).
    void cmdDodome_Click(int index);

    // Menu builders (one file per menu).
    void buildFileMenu();
    void buildAnchorMenu();
    void buildReactionMenu();
    void buildCostMenu();
    void buildHelpMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCentral();
    void AnchorWorkCalc();
    // "反力体計算" (reactioncalcbutton.cpp).
    void ReactionCalc();
    void siteTextEdited(int index);
    void forceEdited();

    std::array<ui::TextBox*, 3> imTxtGenba{};
    ui::NumberBox* imNumAnchor = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* saveAction_ = nullptr;
    std::array<QAction*, 11> mnuRecentFile{};
    bool filling_ = false;
    // The required force and the two changed flags as they stood when the
    // user began an entry in the force box: an entry that ends on the value
    // it began with (one the box refused) leaves the flags as they were.
    struct ForceEditStart {
        float force = 0;
        bool modified = false;
        bool autoDataChanged = false;
    };
    std::optional<ForceEditStart> forceEditStart_;
    MainView* previousView_ = nullptr;
    coordinate_INPUT* section_ = nullptr;
    // The project as the slope-section window found it (or as it was saved
    // from the window) and whether it counted as changed then.
    struct SectionEntry {
        prj::ProjectData content;
        bool modified = false;
    };
    std::optional<SectionEntry> sectionEntry_;
    // The engine of the last automatic design run over the section window.
    std::shared_ptr<AutoDesignSession> autoSession_;
};

} // namespace tervan::app

#pragma once
// The start-up steps of the main program that need no window: the font
// flags, the library objects and their folders, the catalogue and the
// defaults of a new project, and the host through which the project file
// reaches the libraries and the recent-file list. The windowed order of the
// steps (splash, main window) is in main.cpp.

#include "main/project/projectdata.h"

#include <QString>
#include <QStringList>

namespace tervan::app {

// gHasMTExtraFont and gHasTimesFont from the faces the reports can print,
// compared exactly ("MT Extra", "Times New Roman").
void SetFontFlags(const QStringList& families);

// Creates the library objects in start-up order and tells them where their
// files are (program folder, its "AnchorData/", "HanData/", "AncDB01/").
void CreateLibraries();

// The user's working catalogue databases (dbTMST.mdb, dbTENDON.mdb,
// dbNAME.mdb, dbAncKensaku.mdb in "AnchorData/AncDB01/"), in the order the
// start-up upgrades them.
QStringList UserCatalogueFiles();

// Opens each working catalogue database in turn; the first that cannot be
// opened (missing, damaged, not a database) is reported in the anchor
// library's database error box, which names the file and the delivered copy
// in "AnchorData/Default/" to restore it from. True when one was reported.
// The calculation commands ask it again before they open a window, so a
// copy put back while the program runs is taken at once.
bool ReportCatalogueFault();

// Upgrades the user's catalogue copies of an older version (see
// catalogupgrade.h), loads the anchor catalogue and criteria, then fills the
// project with the defaults of the libraries and of the main program and
// hands the font flags, the unit system and the cost choices to the
// libraries. A catalogue database that cannot be opened is reported once
// (ReportCatalogueFault) and the upgrades wait for the next start; the start
// goes on unless it is the tendon-standard database the library loads here.
// False, with nothing filled, when the catalogue could not be loaded (the
// reason has been shown); the program then ends.
bool LoadCatalogueAndDefaults();

// The page-numbering flag to both calculation libraries.
void SetPrintPageNo(bool pageNo);

// The project's unit system to both calculation libraries.
void HandUnitToLibraries(const prj::ProjectData& p);

// The project host of the running program: the libraries' standard lists,
// unit system and cost choices, the recent-file list and the autosave count.
class MainProjectHost : public prj::ProjectHost {
public:
    std::shared_ptr<kovo::CDataGenbaFrameList> GetGenbaFrameListClone() override;
    void SetUnit(int16_t unitSI) override;
    void SetCondChoice(const qost::typCOND_CHOICE& choice) override;
    void AddRecentFile(const QString& path) override;
    void ResetAutoSaveMinutes() override;
    const qost::clsFrmSet* CostLibrary() const override;
};

// Installs one MainProjectHost for the rest of the run.
void InstallProjectHost();

} // namespace tervan::app

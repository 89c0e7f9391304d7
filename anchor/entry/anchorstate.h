#pragma once
// The anchor library's one state object: everything the entry class, the
// catalogue and criteria modules, the forms and the calculation share for the
// whole process, reached through state(). It is created empty with the
// library and lives until the process ends; tests start from a clean one with
// resetState(), which replaces every group at once.
//
// Groups are added here as the library grows; each group says which module
// writes it. The larger groups are declared beside the modules that write
// them: the entry-class values (entry), the calculation (calc), the result
// rows (results) and the free-length keeper (keeper).

#include "anchor/calc/calcstate.h"
#include "anchor/catalog/catalogtable.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/criteria/celldraw.h"
#include "anchor/criteria/criteriarecords.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/typdetailiteminf.h"
#include "anchor/report/reportstate.h"
#include "anchor/result/resultrows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace lumo {

// One row of the tendon-master cache: the TMST row as read, then the library's
// per-standard working values for the anchor record being edited.
struct TmstCacheRow {
    typTMSTINF master;
    std::array<int16_t, 7> selected{};                      // 1 = chosen
    std::array<std::array<float, 7>, 2> sngStaStrsAdh{};    // bond stress (unit, standard)
    std::array<TypDetailItemInf, 7> detail{};
    std::array<int16_t, 7> teityakuType{};
    std::array<int16_t, 7> liftoffIndex{};
    std::array<int16_t, 7> fixingIndex{};
};

// One entry of the chosen-tendon list: the method's cache row (its method
// number) and the standard index within it.
struct ChosenTendon {
    int16_t methodNo = 0;
    int16_t staNo = 0;
};

struct AnchorState {
    // Paths, set through clsAnchor. Names are appended to them as they are.
    QString DataPath;       // the library's data folder, ending with "/"
    QString MainEXEPath;    // the main program's folder, ending with "/"
    QString DatabaseFolder; // catalogue sub-folder of DataPath, ending with "/"

    int16_t pintUnit = 0;     // 0 gravitational units, 1 SI
    int16_t pintCallMode = 0; // mode word: criteria pick mode, report output mode, name kind

    // Criteria values (basAncIni).
    CriteriaValues criteria;

    // Tendon-master cache (basAnchor::LoadTendonMaster). usrTmstRow holds the
    // row count + 30 positions; rows 0 to intTmstRowCount - 1 are in use.
    std::vector<TmstCacheRow> usrTmstRow;
    int16_t intTmstRowCount = 0;
    std::vector<int16_t> intZairyouRow; // cache rows of the material rows, in cache order
    int16_t intZairyouCount = 0;

    // Chosen-tendon list of the anchor setting form: filled entries first; an
    // entry with method number 0, or the end, ends it.
    std::vector<ChosenTendon> chosenTendons;

    // Catalogue access modules, each open only within one operation.
    CatalogTable tmstTable;
    CatalogTable tendonTable;
    CatalogTable nameTable;

    // The kept record, selection, flags and report choices of the entry class
    // (clsAnchor and the forms).
    EntryState entry;
    // What the last calculation left (the calculation session).
    CalcState calc;
    // The result rows of the last calculation (the result table fill).
    ResultRows results;
    // The kept free lengths and the main program's values (DataKeeperForAncDll).
    DataKeeperState keeper;
    // The character-cell size of the form drawing (basDraw::SetCellMetrics).
    basDraw::CellMetrics cellMetrics;
    // What the catalogue editors share while one of them is open.
    RegistrationState registration;
    // The page state of the calculation report and the result list, and the
    // lengths the report dialog leaves for them (basReport).
    ReportState report;
};

// The library state.
AnchorState& state();

// Replaces the state by a new, empty one (tests). The catalogue tables of the
// old state are closed first; the calculation arrays start with the positions
// a calculation starts them with.
void resetState();

// The full path of a catalogue database: DataPath & DatabaseFolder & name.
QString catalogPath(const QString& fileName);

} // namespace lumo

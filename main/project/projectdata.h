#pragma once
// The project data of the main program: everything one project holds, which
// the project data file writes and reads, and the procedures that give a new
// project its defaults.
//
// The program holds exactly one project at a time (project()); every window
// and library call works on it. A loader reads into a clone and replaces the
// project only when the whole file was read. The library data objects are
// held by shared reference as the libraries hand them out; clone() copies
// them into new objects so that a scratch project never touches the real one.

#include "main/project/saveinfo.h"

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "cost/records/condrecords.h"
#include "main/autodesign/autocalcconditions.h"
#include "main/autodesign/autoresultstore.h"
#include "main/quantity/suuryoujyouken.h"
#include "main/section/sectiondata.h"
#include "main/section/sloperanges.h"
#include "reaction/record/haninf.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datagenbaframe.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/datauragome.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace qost {
class clsFrmSet;
}

namespace tervan {

namespace prj {

// What the project procedures take from, or hand to, the calculation
// libraries and the main window. The start-up installs one; without it the
// procedures work on the project data alone.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;
    // The reaction-structure library's standard section lists (a clone).
    virtual std::shared_ptr<kovo::CDataGenbaFrameList> GetGenbaFrameListClone() = 0;
    // The unit system of a loaded project: 1 SI, 0 gravitational.
    virtual void SetUnit(int16_t unitSI) = 0;
    // The cost choices of a loaded project.
    virtual void SetCondChoice(const qost::typCOND_CHOICE& choice) = 0;
    // A project file that was saved or loaded.
    virtual void AddRecentFile(const QString& path) = 0;
    // Every save of the project file starts the autosave minute count anew.
    virtual void ResetAutoSaveMinutes() = 0;
    // The cost library's object (its lists of unit-price and labour-rate
    // files decide the layout of a 1.00 file's reaction-structure record).
    virtual const qost::clsFrmSet* CostLibrary() const { return nullptr; }
};

// Installs the host (not owned); nullptr removes it. Returns the previous one.
ProjectHost* setProjectHost(ProjectHost* host);
ProjectHost* projectHost();

struct ProjectData {
    ProjectData();
    ProjectData(const ProjectData&) = delete;            // use clone()
    ProjectData& operator=(const ProjectData&) = delete; // use clone()
    ProjectData(ProjectData&&) = default;
    ProjectData& operator=(ProjectData&&) = default;

    // An independent copy: records by value, every data object new.
    ProjectData clone() const;

    // Equal stored content: every record and value the file keeps, the data
    // objects compared through their file form. Run-time state is ignored.
    bool sameContent(const ProjectData& other) const;

    // --- stored in the project data file (block numbers of the file)
    SaveInfoTexts gSaveInfo;                  // [2]
    int16_t gUnitSI = 0;                      // [3] 1 SI units, 0 gravitational units
    lumo::typANCINF gAncInf;                  // [4] slope anchors
    lumo::typANCINF gDodomeAncInf;            // [5] earth-retaining anchors
    section::SectionData Section;             // [6-17] drawing range, lines, circle, slope ranges
    autodesign::AutoCalcConditions Auto;      // [18-25, 28, 30, 32, 33, 35, 36, 39]
    qost::typCOND_CHOICE gCondChoice;         // [26]
    kovo::typHanInf gHanInf;                  // [27], IsAPLSheetDevo again in [36]
    std::array<int16_t, 4> gSortKeys{};       // [29] result-list sort columns
    std::array<int16_t, 4> gSortOrders{};     // [29] 0 ascending
    int16_t gSelectType = 0;                  // [30]
    int16_t gSelectAncNumType = 0;            // [30]
    std::shared_ptr<lumo::CDataCheck> gDataCheck; // [31]
    std::shared_ptr<kovo::CDataDanmenCommon> gDanmenCommon; // [34]
    std::shared_ptr<kovo::CDataTekkinRange> gTekkinRange; // [34]
    std::shared_ptr<kovo::CDataStirrupRange> gStirrupRange; // [34]
    std::shared_ptr<kovo::CDataGenbaFrameList> gGenbaFrameList; // [34]
    std::shared_ptr<kovo::CDataSeinouKeisuu> gSeinouKeisuu; // [34]
    quantity::CDataSuuryouJyouken gSuuryouJyouken; // [37]
    std::array<int16_t, 11> gQtySoilClass{};  // [38] entries 1..10: drilling soil class per soil code
    kovo::typHan2Inf gHan2Inf;                // [40]
    std::shared_ptr<kovo::CDataUragome> gUragome; // [41]

    // --- run-time state, not stored
    int16_t gPintUnit = 0;          // copy of gUnitSI handed to the anchor library
    bool gDataModified = false;
    bool AutoFormOpened = false;    // the slope-section window has been used and closed
    section::SlopeRangesWork RangesWk;        // working copy of the slope ranges
    autodesign::AutoResultStore AutoResults;  // result rows of the last automatic design run
};

// The one project of the process.
ProjectData& project();

// The site texts (地区名, 測線名, 備考) are kept in gAncInf, where the main
// window edits them; the reaction-structure record and the earth-retaining
// anchor record carry copies that their reports print. Copies the three
// texts into them; run wherever a project arrives (new, opened) and before
// a record is handed to a library, so that no copy is left behind.
void ShareSiteTexts(ProjectData& p);

// --- defaults of a project

// Resets the main program's project data to a new project: section lines and
// slope-range end points cleared (those of the working copy too, with its
// pick flags), single circle unset, SI units, three anchor
// defaults, default drawing range, slope ranges 0..9 and automatic-design
// conditions to their defaults, new section and back-fill objects (the frame
// list from the host's standard lists when a host is installed), modified
// flags cleared, the automatic design's result rows emptied. The library records (apart from the three anchor values),
// the cost choices, the sort keys and the values the defaults keep stay.
void InitProjectData(ProjectData& p);

// The default sort keys of the automatic-design result list: total cost,
// design anchor force, anchor kind (columns 18, 5, 6), each ascending.
// Entry 0 stays.
void InitSortKey(ProjectData& p);

// Every element of the single circle to the no-value marker.
void ResetRealArray(ProjectData& p);

// InitListRow for ranges 0..9.
void InitListRows(ProjectData& p);

// Resets slope range n.
void InitListRow(ProjectData& p, int n);

// The defaults of the automatic-design conditions.
void InitAutoCalcData(ProjectData& p);

// Resets the check selection, the selection values, the RSI values, the
// per-range anchor limits, the quantity take-off conditions, the soil-class
// assignment and the angle limit.
void InitCheckSuuryouData(ProjectData& p);

// Both RSI values to 1.
void InitRSIOption(ProjectData& p);

// Entries 2..10 of the soil-class assignment: 1, 1, 2, 2, 2, 3, 4, 5, 5.
// Entry 1 has no default and keeps its value.
void SetDefaultQtySoilClasses(std::array<int16_t, 11>& table);

// Sets both RSI values to 1 when none of the chosen tendons of the slope
// anchor record is an RSI tendon (material 1, method 17).
void ResetRSIOptionIfUnused(ProjectData& p);

} // namespace prj

} // namespace tervan

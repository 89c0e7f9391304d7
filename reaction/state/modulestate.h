#pragma once
// The reaction-structure library's working state: one object per process,
// shared by the entry class, the calculations, the forms and the reports of
// the library. The entry class fills it from the caller's records and objects
// before a dialog or a calculation runs and copies the records back after it;
// the calculations read their inputs from it and leave their results in it.
// Nothing of it is stored; resetState() returns it to the state of a freshly
// loaded library (tests).

#include "reaction/grasp/graspresult.h"
#include "reaction/handover/gaisancond.h"
#include "reaction/handover/gaisanoutput.h"
#include "reaction/products/productlists.h"
#include "reaction/record/hanauto.h"
#include "reaction/record/haninf.h"
#include "reaction/result/danmenkekka.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datagenbaframe.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/section/datauragome.h"
#include "reaction/section/resseinou.h"
#include "reaction/section/sectiondesignvars.h"
#include "reaction/steel/steelresults.h"
#include "reaction/tables/kikakutables.h"

#include <QString>
#include <QStringList>

#include <array>

#include <cstdint>
#include <memory>

namespace pagino {
struct PaginoData;
}

namespace kovo {

namespace mSubHanryoku {

// The bracket and weld values of the steel-bracket helpers; elements 0 and 1
// are the two bracket sets.
struct BracketWeldValues {
    vb::Array<float, 0, 1> BracketWeight;     // weight load per unit length, kN
    vb::Array<float, 0, 1> BracketLoad;       // load from the weight on one bracket, kN
    vb::Array<float, 0, 1> BracketAnchorLoad; // anchor force on one bracket, kN
    float WeldArm1 = 0;   // lever arm of the weight load, mm (set by the bracket dialog)
    float WeldArm2 = 0;   // lever arm of the anchor load, mm
    float WeldAllow = 0;  // allowable weld stress, N/mm2
    float WeldZ = 0;      // section modulus of the weld, mm3
    float WeldA = 0;      // throat area, mm2
    float WeldM = 0;      // moment
    float WeldS = 0;      // shear
    float WeldSigma = 0;  // bending stress
    float WeldTau = 0;    // shear stress
    float WeldSigmaR = 0; // combined stress
    float WeldLReq = 0;   // required weld length, mm
};

struct ModuleState {
    ModuleState();

    // --- records, paths and flags
    typHanInf HanInf;        // working copy of the reaction-structure record
    typHan2Inf Han2Inf;      // working copy of the supplement
    typHanInf HanInfForH4;   // the record handed to and from the virtual-beam-width dialog
    QString DataPath;        // folder of the reaction-structure data (ends with a separator)
    QString MainEXEPath;     // folder of the main program
    int16_t SIunit = 0;      // unit flag: 1 SI, 0 gravitational
    bool PrintPageNo = false;
    bool GoToCalc = false;   // first return flag (bit 0 of ReturnFlag)
    bool GoToAuto = false;   // second return flag (bit 1)
    QStringList HanKindNames;
    int16_t HaraReportMode = 0; // 1: the reports go to the steel-waler chapters
    int16_t HaraReportPart = 0;   // steel report scope: 0 waler, 1 waler + bracket, 2 bracket, 3 all, 4 pedestal
    int16_t HaraOutputIndex = 0;  // steel output: 0 print, 1 preview, 2 document
    bool PrinterFontsKnown = false; // the printer's fonts have been enumerated

    // --- current objects (shared with the caller, never copied)
    std::shared_ptr<CDataDanmenCommon> CurDanmenCommon;
    std::shared_ptr<CDataTekkinRange> CurTekkinRange;
    std::shared_ptr<CDataStirrupRange> CurStirrupRange;
    std::shared_ptr<CDataSeinouKeisuu> CurSeinouKeisuu;
    std::shared_ptr<CDataUragome> CurUragome;
    std::shared_ptr<CResSeinou> ResSeinou;
    std::shared_ptr<CDataGenbaFrameList> GenbaFrameList; // standard-section list, created on first use

    // --- section design and automatic sizing
    QString SelectTekkinText;            // selected-bars text
    vb::Array<bool, 0, 1> PairBars;        // element 0: bar counts in steps of 2
    bool IsAutoCalc = false;             // true inside the section loop of a frame sizing
    float AncNukikei = 0;                // anchor box-out diameter used by the section design, mm
    int16_t KasouHariLimitSwitch = 0;    // 0: limit the effective width by the frame lengths
    float KasouHariFormulaWidth = 0;     // effective width before the limit, mm (printed)
    float InvBeta = 0;                   // elastic length 1/beta of direction 1, m (printed)
    typHanAutoG GraspRecord;             // working copy of the GRASP sizing record
    typGraspResult GraspResult;          // quantities of the last GRASP combination checked
    GraspFlags GraspNG;                  // its failed checks
    typGaisanCond GaisanCond;            // cost conditions handed to the cost library
    std::shared_ptr<GaisanOutput> CostObject; // the cost library's output object
    section::SectionDesignVars SectionDesign; // design inputs, candidates, first passing bars, safety-factor sets
    BracketWeldValues Bracket;
    steel::SteelResults Steel;           // waler, bracket and pedestal checks (SI)

    // --- result forms
    std::array<typDanmenKekka, 2> DanmenKekka;         // chosen sections: [0] first, [1] second beam direction
    std::shared_ptr<CResSeinouItem> ReportSeinouItem;  // the limit-state report's candidate
    std::shared_ptr<CResSeinouList> ReportSeinouList;  // the limit-state list report's candidates
    pagino::PaginoData* Pagino = nullptr;              // the main program's drawing data (not owned)

    // --- standard tables
    KikakuTables Kikaku;
    ProductLists Products;               // plate lists of the product database
};

// The library's one state object. Its deformed-bar table is the one the
// section design reads (section::CurrentTekkinTable()).
ModuleState& state();

// Empties everything, as when the library is loaded (tests).
void resetState();

} // namespace mSubHanryoku

} // namespace kovo

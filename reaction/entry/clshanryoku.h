#pragma once
// clsHanryoku: the entry class of the reaction-structure library. The main
// program creates one and does everything through it: it hands over its
// folders, unit system and cost-library object, gets default records, reads
// the standard tables and runs the automatic sizing. The class keeps almost no
// state of its own: each member copies what it receives into the library's
// module state (mSubHanryoku::state()), works there and copies the records
// back. The members that show a dialog come with the library's forms.
//
// Call order of the main program: clsGaisan, MainEXEPath, DataPath (program
// folder + "HanData/"), DataInit, SIunit, PrintPageNo; per automatic pattern
// one of ExecCalcAN ... ExecCalcA2 chosen by HanType; ExecCalcAEnd after a
// run.

#include "reaction/handover/gaisanoutput.h"
#include "reaction/record/hanauto.h"
#include "reaction/record/haninf.h"
#include "reaction/section/datagenbaframe.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace pagino {
struct PaginoData;
}

namespace kovo {

class DataContener;

class clsHanryoku {
public:
    clsHanryoku() = default;

    // The cost library's output object; DataInit keeps it as the library's
    // cost object for the hand-over of cost conditions.
    std::shared_ptr<mSubHanryoku::GaisanOutput> clsGaisan;

    void setDataPath(const QString& path);
    QString DataPath() const;
    void setMainEXEPath(const QString& path);
    QString MainEXEPath() const;

    // Writing copies the record into the module record; reading returns a copy.
    void setHanData(const typHanInf& rec);
    typHanInf HanData() const;

    // Type_Han of the module record plus 1 (1-21).
    int16_t HanType() const;
    // 1 when the first return flag is set, plus 2 when the second is.
    int16_t ReturnFlag() const;

    // True sets the unit flag to 1 (SI), False to 0 (gravitational units).
    void setSIunit(bool si);
    bool SIunit() const;

    // A new list copied from the standard-section list (an empty list is
    // created first when there was none).
    std::shared_ptr<CDataGenbaFrameList> GetGenbaFrameListClone();

    // Reads every standard and product table file of the data path and the
    // lists of the product database again.
    void DataInitNijiData();

    // Fills both records with their defaults, sets up the library (kind names,
    // bar pairs, report flags, cost object) and reads the tables.
    void DataInit(typHanInf& tmpHanInf, typHan2Inf& tmpHan2Inf);
    void DataInitHan2Inf(typHan2Inf& tmpHan2Inf);
    // Sets the kind-16 defaults in the record and returns a copy of it.
    typHanInf DataInitKoaraFrame(typHanInf& tmpHanInf);

    // The frame material: strWakuzai for HanType 1, else "コンクリート".
    QString PGetNameWakuzai(int16_t HanType, const QString& strWakuzai) const;

    typHanAutoN ExecCalcAN(typHanInf& tempHanData, typHanAutoN& tempHanAutoN, DataContener& theContener);
    typHanAutoH ExecCalcAH(typHanInf& tempHanData, typHanAutoH& tempHanAutoH, DataContener& theContener);
    typHanAutoJ ExecCalcAJ(typHanInf& tempHanData, typHanAutoJ& tempHanAutoJ, DataContener& theContener);
    typHanAutoR ExecCalcAR(typHanInf& tempHanData, typHanAutoR& tempHanAutoR, DataContener& theContener);

    // Reads the base-plate table (names, sides, thicknesses, prices) again.
    void GET_BPPriceOnly();

    typHanAutoG ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, typHanAutoG& tempHanAutoG);
    typHanAuto2 ExecCalcA2(typHanInf& tempHanData, typHanAuto2& tempHanAuto2);
    void ExecCalcAEnd(typHanInf& tempHanData);

    // The names of all rows of the deformed-bar table joined by tabs.
    QString SetTekkinNameList() const;

    void setPrintPageNo(bool on);

    // ---- Table editors opened from the main window's menu (clshanryoku_tables.cpp).
    // Product table of kind Index (GRASP for 5) with the edit flag, on the
    // module record (a changed sub-type stays in it).
    void mnuSetNiji(int16_t Index, bool IsEdit);
    // The GRASP standard members in edit mode.
    void mnuSetGrasp();
    // The deformed-bar table.
    void mnuSetTekkin();
    // Steel sections: 1 H-sections, 2 channels, 3 equal-leg, 4 unequal-leg
    // angles; other values nothing.
    void mnuSetKouzai(int16_t Index);
    // Allowable values in edit mode: 0 concrete, 1 steel, 2 ground bearing;
    // other values nothing.
    void mnuSetKyoyo(int16_t Index);
    // The box-out diameter table, D1 passed both ways; true after "代入".
    bool mnuSetAncHakonuki(float& D1, bool IsChange);

    // ---- Side dialogs: safety factors and standard sections (clshanryoku_side.cpp).

    // The safety-factor sets of the program folder for editing; the frame
    // material of the module record is handed to the window.
    void mnuSetAnzenKeisuu();
    // The standard sections for kind HanType (Type_Han 0-4) in edit,
    // assign-all or assign-one mode; true after a successful OK.
    bool mnuHDanmenShow(int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu);

    // ---- The settings dialog and its members (clshanryoku_setting.cpp).

    // Shows the settings dialog on copies of the records and of the
    // container's limit-state and back-fill objects; on confirmation the
    // records and those objects (the container's own) take the changes. The
    // records return in any case. True when the dialog was confirmed; then
    // ReturnFlag tells what comes next (1 calculation, 2 automatic design).
    bool ShowfrmSetting(typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& ClsContener);
    // Closes every form of the library that is still open.
    ~clsHanryoku();

    // ---- Calculation and result forms (clshanryoku_calc.cpp).

    // The calculation dialog of the record's kind (clshanryoku_execcalc.cpp):
    // the record and supplement become the library's, the container's section
    // settings and safety factors are the dialog's (the objects themselves:
    // the dialog writes into them), the drawing data (not owned, may be null)
    // is kept for the result forms. Returns the library's record whatever
    // button closed the dialog and copies the supplement into tempHanData2;
    // tempHanData stays as it was. A kind outside 0-20 shows nothing. Kind 5
    // first sets the GRASP choice from the record, which fails (VbError 9)
    // when the drilling type has no bed plate.
    typHanInf ExecCalc(const typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& ClsContener,
                       pagino::PaginoData* paginoData);

    // Shows the result window of one pattern of the automatic design: the
    // record and the container's section settings become the library's, the
    // bar or standard name the automatic design chose is kept for the window
    // to tick, the frame is calculated again and the window of the kind opens
    // (slope frames designed by limit states get the limit-state window).
    // The drawing data (not owned, may be null) is kept for the frame
    // drawing. The records are not copied back.
    void ExecCalcFromAuto(const typHanInf& tempHanData, const QString& tempSelectTekkin, DataContener& ClsContener,
                          pagino::PaginoData* paginoData);

    // The steel waler dialog (clshanryoku_waler.cpp): the record and the
    // supplement become the library's, the dialog runs on them, and the
    // library's record returns, with the supplement copied into
    // tempHan2Data. IsOK tells whether the dialog was confirmed ("OK", or a
    // "計算" that passed its input check).
    typHanInf ExecCalcKH(const typHanInf& tempHanData, typHan2Inf& tempHan2Data, bool& IsOK);
};

namespace mSubHanryoku {

// The GRASP member choice that the GRASP calculation and result windows start
// from, taken from the module record: the plate sizes from G_RC_B, G_RC_t,
// G_BP_B, G_BP_t, the bed plate of the drilling type G_Type_Saku and the bar
// count from G_TekkinNum; the module GRASP record's anchor force becomes 0.
// An empty text leaves its value as it was, or gives 0 when emptyGivesZero
// (the redisplay of an automatic pattern). A text that is not a number raises
// "type mismatch" (13); a drilling type without a bed plate raises "subscript
// out of range" (9).
void SetGraspSelectionFromRecord(bool emptyGivesZero);

} // namespace mSubHanryoku

} // namespace kovo

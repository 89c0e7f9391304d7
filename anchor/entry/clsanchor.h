#pragma once
// clsAnchor: the anchor library's public entry class. It holds nothing of its
// own; every member works on the library state (state()), which
// outlives the instances.
//
// The main program's order at start-up: MainEXEPath, DataPath (program folder
// + "AnchorData/"), DatabaseFolder ("AncDB01/"), then DataInit_LoadAnchorMDB;
// it ends when that returns false.

#include "common/pagino/paginodata.h"
#include "anchor/catalog/selectionmodel.h"
#include "anchor/criteria/anclimit.h"
#include "anchor/entry/ancinf.h"
#include "anchor/entry/typanc.h"
#include "anchor/result/typkekka.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace lumo {

using pagino::PaginoData;

class clsAnchor {
public:
    // Folder of the library's data: criteria files, report layouts, and the
    // catalogue folder. Names are appended as they are, so it ends with "/".
    void setDataPath(const QString& path);
    QString DataPath() const;
    // Folder of the main program, ending with "/"; the criteria files with
    // built-in defaults lie in its "AnchorData/".
    void setMainEXEPath(const QString& path);
    QString MainEXEPath() const;
    // Sub-folder of DataPath with the catalogue databases, ending with "/".
    void setDatabaseFolder(const QString& folder);
    QString DatabaseFolder() const;

    // Loads the tendon master into the cache and, when that succeeded, every
    // criteria file. False when either failed (its message has been shown).
    bool DataInit_LoadAnchorMDB();

    // The version of the method database at the full path dbPath ("0.00"
    // form, "11.01" when it has no version table). Throws db::DbError when the
    // file cannot be opened.
    QString GetAnchorMDBVersion(const QString& dbPath);

    // ---- the automatic design (clsanchor_autodesign.cpp) -------------------
    // Per pattern the main program calls ResErrorNumber = 0, ExecCalcA,
    // ResultCount, MVkekka, ResErrorNumber and Joy, and ExecCalcAEnd at the end.

    // Number of result rows of the last calculation.
    int16_t ResultCount() const;
    // Error of the last calculation: 0 none, 1 the design anchor force passed
    // its limit in the automatic design, 2 the restraint factor was not
    // positive. The main program writes 0 before each pattern and codes of
    // its own.
    int16_t ResErrorNumber() const;
    void setResErrorNumber(int16_t value);
    // One pattern of the automatic design, without a window: keeps the record
    // and the selection, checks the record (a failed check shows its message
    // and leaves the previous results), then calculates in the automatic
    // design's calculation session, which stays until ExecCalcAEnd. False
    // when the check failed.
    bool ExecCalcA(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                   CDataCheck& tmpDataCheckMK);
    // Releases the calculation session of ExecCalcA.
    void ExecCalcAEnd();
    // Copies result rows 0 .. ResultCount - 1 into KekkaData at the same
    // index; raises the subscript error (9) when the array is too short.
    void MVkekka(std::vector<TypKekka>& KekkaData);
    // Copies the quantity rows 1 .. Int_DataNum of row 1 into YetJoy at the
    // same index; raises the subscript error (9) when the array is too short.
    void Joy(std::vector<typ_Anc>& YetJoy);

    // ---- the members that open forms (clsanchor_forms.cpp) -----------------

    // The anchor setting form on the caller's record: the kept record becomes
    // tempAncData, the selection and the anchorage values are kept for the
    // form, which is shown modally (through the installed AnchorForms). When
    // it is confirmed, IsOK is true, the head indices of the listed tendons
    // follow their anchorage types, the selection and the quantity record go
    // back into the caller's arguments and the edited record is the result.
    // Otherwise (cancelled, or the form could not load) IsOK is false, the
    // kept record is tempAncData again and the result is tempAncData.
    typANCINF DataSetting(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                          CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken, int16_t TeityakuMethod,
                          int16_t LiftoffHead, int16_t FixHead, bool& IsOK);
    // The editor of the method search conditions over a connection to
    // DataPath & DatabaseFolder & "dbAncKensaku.mdb", closed afterwards. A
    // database that cannot be opened is reported with the database error box.
    void mnuJyoukenTable();

    // ---- the result form (clsanchor_result.cpp) -----------------------------

    // The interactive calculation: the kept record becomes tempAncData, the
    // selection and the drawing-data object (not owned, may be null) are kept,
    // the reports take the record's stage count, and the result form is shown
    // modally (through the installed ResultWindow); it calculates and leaves
    // Closed1, PosCheckNo, PosSortKey, OppCalClose_Flag and AncPlateType.
    // Then the quantity conditions go into SuuryouJyouken.
    void ExecCalc(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                  CDataCheck& tmpDataCheckMK, PaginoData* paginoData, typ_Anc& SuuryouJyouken);
    // The calculation for the 3D-stability program, without a window: keeps
    // the record and the selection as ExecCalc does and FreeL as the fixed
    // free length of the result rows, then calculates. ReportType not 0 asks
    // for the calculation only. PrintType 0 previews the calculation report
    // of result row 1 (the preview window, modal); PrintType not 0 writes
    // them as a document under the wait window, which opens when finished.
    void STB3DReportOut(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                        CDataCheck& tmpDataCheckMK, int16_t ReportType, int16_t PrintType, int32_t hwnd,
                        float FreeL);

    // The report of one result row of an automatic-design pattern: with the
    // automatic-design flag set, the kept record becomes tempAncData, the
    // result row intIdx, the free lengths of Jiyuutyou up to its first 0
    // the stage lengths of the report (subscript error 9 when it has no 0 or
    // more than 101 values before it), flag 1 lets the report dialog fill its
    // table from them; OutFlg 0 prints, 1 previews, 2 writes a document. Then
    // the report output dialog, modal.
    void DataSet_hanRept(const typANCINF& tempAncData, int16_t intIdx, const std::vector<double>& Jiyuutyou,
                         int16_t flag, int16_t OutFlg);

    // ---- the criteria and limit dialogs (clsanchor_criteria.cpp) -----------
    // Edit mode, then the criteria dialog of the index, modally: 0 bond
    // stresses, 1 skin friction, 2 safety factors, 3 tensile-force factors,
    // 4 grout compressive stresses; any other index shows nothing.
    void mnuSKyo(int16_t index);
    // The limit dialog of the index: 0 inclination, 1 required anchor force,
    // 2 anchor body length, 3 free length; any other index shows nothing.
    // The limits are read back through AncLimitGet afterwards.
    void mnuSMax(int16_t index);

    // ---- records, checks, flags and lookups (clsanchor_entry.cpp) ----------

    // From the main program: the project includes maintenance work; the
    // horizontal spacing stays in use for an earth-retaining force per anchor.
    void setIsIjikanri(bool value);
    void setDodomeSuihei(bool value);

    // Fills AncData, and the kept record, with the default anchor design record.
    void DataInit_DefaultData(typANCINF& AncData);

    // The kept record becomes tempAncData; then the input check with its
    // message: 0 passed, 1 a rule failed, 2 detail settings incomplete.
    int16_t CheckAncData(const typANCINF& tempAncData);
    // The kept record becomes tempAncData; true when its chosen methods may be
    // used under its design standard.
    bool CheckAncDataSelectKentiku(const typANCINF& tempAncData);
    // The input check on usrAnc itself (the kept record stays): -1 when a rule
    // failed or details are incomplete, 0 when it passed.
    int16_t psubChkAnc(const typANCINF& usrAnc);

    // How the result form was left (stored as a Byte), the current result row
    // and the sort state of the result table.
    int16_t Closed1() const;
    void setClosed1(int16_t value);
    int16_t PosCheckNo() const;
    void setPosCheckNo(int16_t value);
    int16_t PosSortKey() const;
    void setPosSortKey(int16_t value);

    // The limits of the criteria files, KUSABI limits included.
    AncLimit AncLimitGet();
    // The unit switch: 0 gravitational units, 1 SI.
    void Set_pintUnit(int16_t intUnit);
    // The record with its unit-dependent values derived for the unit switch
    // (CnvMode 0 overwrites, 1 fills zeros, other values convert nothing); the
    // kept record becomes the result.
    typANCINF Change_Unit(const typANCINF& AncData, float sngCoef, int16_t CnvMode);
    // Keeps whether the printer fonts "MT Extra" and "Times New Roman" exist.
    // The result is always empty.
    QVariant Set_Flag(int16_t imtflag, int16_t itimeflag);

    // Close code of the anchor setting form and whether it is not 0.
    bool ReMainfrm_Flag() const;
    uint8_t frmAnchorClose_Flag() const;
    void SetfrmAnchorClose(uint8_t DataValue);
    // 1 after a confirmed hand-over of a result.
    uint8_t OppCalClose_Flag() const;

    // Standard title of calculation record cnt (0-based).
    QString Anc_Syubetu(int16_t cnt);
    // Plate type of the last handed-over result.
    int16_t AncPlateType() const;
    // Names of a standard's plate; anchorage data of a standard. Always true.
    bool GET_DBName(int16_t Code, int16_t MECODE, int16_t STCODE, QString& strPlateNo1, QString& strAnc,
                    QString& strKikaku);
    bool GET_TeityakuguInfo(int16_t Code, int16_t MECODE, int16_t STCODE, QString& strAnc, QString& strKikaku,
                            int16_t& teityakuIndex, QString& strNutNo1, int16_t& kakouIndex);

    // DDE mode of the tendon registration dialog and its text (kept without
    // leading and trailing blanks).
    void SetDDEanchor(bool ddeswitch);
    void SetDDEreturnText(const QString& ddeinittext);
    QString GetDDEreturnText() const;

    // ---- the catalogue editors (clsanchor_catalog.cpp) ---------------------

    // Tendon-standard registration of the Index-th material row of the
    // tendon master (0-based); drilling-diameter registration likewise. The
    // dialog is shown modally through the installed CatalogForms, unless it
    // could not load.
    void mnuSKikaku(int16_t Index);
    void mnuSSaku(int16_t Index);

    // The single-anchor lookup of outside programs.
    void GetAnchorKozaiID(const AnchorDataForDDE& ancDDE, int16_t& zaiID, int16_t& syubetuID,
                          int16_t& kikakuYobinaID);
    void GetUniqueAnchorGaisan(int16_t zaiID, int16_t syubetuID, int16_t kikakuYobinaID,
                               const AnchorDataForDDE& ancDDE, typ_Anc& localTypAnc);

    // Page numbers on the calculation reports.
    void setPrintPageNo(bool value);
};

} // namespace lumo

#pragma once
// The entry-class part of the library state: the kept anchor design record
// and selection, the flags the entry class exposes, the report selection and
// switches, the DDE values, the kept quantity record and the lookup records of
// the single-anchor lookup. Written by clsAnchor and the forms, read by the
// check, the calculation, the result form and the reports. It is the group
// `entry` of the library state (anchorstate.h) and lives as long as it.

#include "common/pagino/paginodata.h"
#include "anchor/catalog/selectionmodel.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/ancinf.h"
#include "anchor/entry/typanc.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

using pagino::PaginoData;

struct EntryState {
    // Kept anchor design record and the selection that travels with it.
    typANCINF pusrAnc;
    int16_t intSelectAncNumType = 0; // selection-count kind
    int16_t intSelectType = 0;       // selection type
    CDataCheck dataCheck;            // method search conditions
    int16_t TeityakuMethod = 0;      // anchorage values handed to the anchor setting form
    int16_t LiftoffHead = 0;
    int16_t FixHead = 0;

    typ_Anc usrSuuryou;              // kept quantity record of the chosen result
    PaginoData* pagino = nullptr;    // the main program's drawing-data object (not owned)
    float sngFixFreeLen = 0;         // free length of the 3D-stability report entry, m

    // Report selection and switches.
    int16_t intOutTendonDoc = 0;     // 1 = output the method description pages
    int16_t intOutCalcReport = 0;    // 1 = output the calculation chapters
    int16_t intFreeLenInCount = 0;   // stage count of the reports (handed-in free lengths)
    std::array<double, 101> dblFreeLen{}; // handed-in free length per stage (0 to 100)
    int16_t intFreeLenInFlag = 0;    // 1 = the report dialog fills its free lengths from the list
    int16_t intPreviewKind = 0;      // what the preview shows: 0 result list, 1 calculation report
    int16_t intScale = 100;          // drawing scale of the reports, percent
    bool PrintPageNo = false;
    int16_t intMtFlag = 0;           // printer font "MT Extra" available
    int16_t intTimesFlag = 0;        // printer font "Times New Roman" available

    // DDE mode of the tendon registration dialog and its text.
    bool ddeMode = false;
    QString ddeText;

    // From the main program.
    bool IsIjikanri = false;
    bool DodomeSuihei = false;

    // Flags of the entry class.
    uint8_t frmAnchorClose_Flag = 0; // close code of the setting form
    uint8_t OppCalClose_Flag = 0;    // 1 after a confirmed hand-over
    uint8_t Closed1 = 0;             // how the result form was left
    int16_t PosCheckNo = 0;          // current result-table row (1-based)
    int16_t PosSortKey = 0;          // 0 calculation order, 1 anchor-kind order
    int16_t AncPlateType = 0;        // plate type of the handed-over result

    // Tendon-list rows of material 4 method 1 and of material 5 method 1.
    int16_t intM4Count = 0;
    int16_t intM5Count = 0;

    // Records of the single-anchor lookup.
    typTENDON lookupTendon;
    typTMSTINF lookupTmst;
};

} // namespace lumo

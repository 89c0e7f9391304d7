#pragma once
// Hand-over of one anchor result to the next calculation of the main program:
// the reaction-structure calculation for slope anchors, the steel waling
// calculation for earth-retaining anchors. The confirmation dialog shows the
// values (OppCalConditions below is its content as data); confirming writes
// the hand-over file "~AncMRes.tmp" into the main program's folder and fills
// the six texts of the main program's drawing-data object.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/ancinf.h"
#include "common/pagino/paginodata.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace lumo {

// The drawing-data object of the main program's frame-drawing output; the
// hand-over assigns its six anchor texts.
using pagino::PaginoData;

// The values of one result that the hand-over uses.
struct HandoverData {
    uint8_t bytExtType = 0;      // 0 landslide, 1 earth-retaining
    int16_t intGPlateNum = 0;    // stage count (landslide)
    float sngGHInterval = 0;     // horizontal spacing (landslide)
    uint8_t bytHorUnit = 0;      // earth-retaining: 0 force per metre, else per anchor
    float sngHInterval = 0;      // horizontal spacing (earth-retaining)
    float incl = 0;              // inclination of the result, degrees
    float td = 0;                // design anchor force as calculated
    int16_t plateLeg = 0;        // TD_PLTLEG of the standard's plate entry
    int16_t plateThick = 0;      // TD_PLTTHK
    float plateHole = 0;         // TD_PLTH
    float nutDiameter = 0;       // TD_NUT of the standard's nut entry
    QString tendonName;          // TD_NAME
    QString materialName;        // MT_MENAME of the material row, as stored
    bool hasSakukou = false;     // false when the drilling type number is not 0-4
    int16_t sakukou = 0;         // drilling diameter, mm
    int16_t calType = 0;         // calculation type of the result
};

// The content of the confirmation dialog cdlgOppCal.
struct OppCalConditions {
    QString caption;                 // window caption
    QString explanation;             // LblSetumei
    std::array<QString, 9> lblData;  // lblData(0..8)
    QString tdUnit;                  // lblUnit(0)
    std::array<QString, 4> symbols;  // LblPlate2(1..4)
    bool stageRowVisible = true;     // Label2(1), Label3, lblData(1), lblUnit(1)
    bool spacingRowVisible = true;   // Label2(2), Label4, lblData(2), lblUnit(2)
};

namespace basHandover {

// The hand-over values of calculation record recordIndex of the calculation
// state, for the kept anchor record. Catalogue numbers outside their ranges
// (plate or nut number outside 0-9) give zero plate values.
HandoverData HandoverDataOf(int recordIndex, const typANCINF& anc);

// The dialog content for the unit switch (0 tf, 1 kN; any other unit leaves the
// force row's design-time texts, given here as empty).
OppCalConditions ShowConditions(const HandoverData& d, int16_t unit);

// The eight lines of the hand-over file, CR LF each; lines 1 and 2 only for
// kinds 0 and 1.
QByteArray HandoverFileBytes(const HandoverData& d);

// The path of the hand-over file: MainEXEPath + "~AncMRes.tmp".
QString HandoverFilePath(const QString& mainExePath);

// Writes the file (atomically: a failed write leaves no half file) and fills
// the drawing-data texts when pagino is given (also when the file failed).
// 0 written, 1 the file could not be written (errorText says why).
uint8_t WriteHandover(const QString& mainExePath, const HandoverData& d, PaginoData* pagino,
                      QString* errorText = nullptr);

// The message shown when the hand-over file could not be written.
QString HandoverFailedMessage(const QString& path, const QString& errorText);

// What "代入" does: writes the hand-over and returns the dialog result, -1
// when the file was written. When it could not be written the failure is
// shown (critical icon) and the result is 0, so no hand-over is reported as
// done: the caller leaves its hand-over flags unset.
int16_t ConfirmHandover(const QString& mainExePath, const HandoverData& d, PaginoData* pagino);

// The hand-over sequence of the result form's button, after its check that
// one result with a standard is marked: OppCalClose_Flag = 0; the
// confirmation dialog runs on the values of record recordIndex (it returns -1
// when confirmed and written, see ConfirmHandover); on -1 OppCalClose_Flag = 1
// and AncPlateType = the plate kind of the record's calculation type. True
// when the result was handed over.
bool RunHandover(int recordIndex, const std::function<int16_t(const HandoverData&)>& dialog);

// The check the next calculation makes of its own input, run by RunHandover
// before the confirmation dialog opens: false stops the hand-over (the check
// has told the user why), so the result form stays open with its marks and
// typed free lengths. The main program sets it for the calls that hand over
// to a calculation with such a check; an empty function checks nothing.
void SetHandoverCheck(std::function<bool()> check);

// The confirmation without a window, as the dialog's "代入" does it: the file
// into the main program's folder and the kept drawing-data object filled.
int16_t ConfirmWithoutDialog(const HandoverData& d);

} // namespace basHandover
} // namespace lumo

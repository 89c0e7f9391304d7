#pragma once
// The calculation record: one per chosen tendon and inclination, the central
// result of the anchor calculation. The result table, the public result rows,
// the quantity rows, the hand-over and the reports all read it.
//
// Every field that the method of the record's calculation type does not write
// stays 0 (a value-initialised record).

#include "anchor/entry/ancinf.h"
#include "anchor/entry/typdetailiteminf.h"

#include <cstdint>

namespace lumo {

// Design anchor force of one inclination.
struct typCALTD {
    double dblAngle = 0; // landslide: inclination + slip-surface angle, two decimals; else 0
    float sngTm = 0;     // landslide: force per metre after the Pr floor; earth-retaining: required force
    float sngTd = 0;     // design anchor force per tendon, rounded
    float sngTm0 = 0;    // landslide: force per metre before the Pr floor; else 0
};

// Tendon bond length lsa.
struct typCALLSA {
    int16_t intType = 0; // 1 normal, 2 long bond (beyond 3 m counts half)
    int32_t lngLen = 0;  // lsa in whole cm (gravitational units) or mm (SI)
    float sngLen = 0;    // lsa in m
    int16_t intErr = 0;  // 1 lsa could not be calculated
};

// Anchor body length la and the design anchor body length La.
struct typCALLA {
    int16_t intType = 0; // 1 geotechnical formula, 2 architectural, 3 architectural long body
    int32_t lngLen = 0;  // la in whole cm or mm
    float sngLen = 0;    // la in m
    int16_t intErr = 0;  // 1 la could not be calculated
    float sngLaMax = 0;  // La before rounding
    float sngLaRnd = 0;  // La rounded up to the rounding unit
    float sngLaFin = 0;  // final La, at least the lower limit of the body length
};

struct typCALINF {
    int16_t intStdFlag = 0; // 0 adopted, 1 no larger tendon, -1 no standard
    int16_t intChgCnt = 0;  // net steps to a larger tendon made by the user
    int16_t intSelMark = 0; // selection mark of the result-table row
    typTENINF usrTendon;    // the chosen tendon entry; intStaNo follows the adopted row
    int16_t intIncNo = 0;   // position in the inclination list
    int16_t intMatRow = 0;  // calculation tendon-master cache: material row
    int16_t intMethRow = 0; // calculation tendon-master cache: method row
    int16_t intTenRow = 0;  // tendon cache: adopted (or last tried) TENDON row
    int16_t intTdNum = 0;   // TD_NUM of that row
    int16_t intCalType = 0; // calculation type 0-23 (CalType below)
    typCALTD usrTd;
    typCALLSA usrLsa;
    typCALLA usrLa;
    float sngFreeLen = 0;   // free length Lf typed into the result table, m

    // KTB / SuperMC load-body spacing adjustment.
    int16_t intPitchAdj = 0; // 0 within limits, 1 body lengthened, 2 larger tendons taken
    int16_t intOrgTenRow = 0;
    typCALLSA usrOrgLsa;
    typCALLA usrOrgLa;

    typCALLSA usrBondLsa;   // SEEE: bond-based lsa
    float sngMinFixLen = 0; // OPC / SEEE: anchorage length bound, m

    // SSL-CE / QSA.
    uint8_t bytExtCnt = 0;       // count of 500 mm extensions
    int32_t lngExtLen = 0;       // their total, mm
    float sngRingArea = 0;       // grout ring area, mm2
    float sngReqBondLen = 0;     // required bond length, mm
    float sngAdoptL2 = 0;        // adopted L2, mm
    float sngAdoptBondLen = 0;   // adopted bond length, mm

    // SSL-M / SSL-P.
    float sngPu = 0;     // ultimate pull-out force
    float sngPa = 0;     // allowable pull-out force
    float sngSslF = 0;   // bearing area F
    float sngAddLen = 0; // added length hr, m

    TypDetailItemInf usrDetail; // the chosen tendon's detail settings

    // RSI pipe bond length.
    int32_t lngRsiLdt = 0; // mm
    float sngRsiLdt = 0;   // m

    // KUSABI.
    float sngKsbN = 0;     // qu = 10 c, one decimal
    float sngKsbA = 0;     // modification coefficient a
    float sngKsbB = 0;     // maximum effective ground displacement r
    float sngKsbK = 0;     // ground reaction coefficient k
    float sngKsbKs = 0;    // k r, one decimal
    float sngKsbTau = 0;   // friction strength
    float sngKsbL1mm = 0;  // length from the friction strength, mm
    float sngKsbL1 = 0;    // the same, m
    float sngKsbL2mm = 0;  // length from the ground value, mm
    float sngKsbL2 = 0;    // the same, m
    float sngKsbLa = 0;    // governing length, m
    float sngKsbLa02 = 0;  // anchor body length la in steps of 0.2 m
    float sngKsbRest = 0;  // 3 - la
    float sngKsbAdd = 0;   // added length, at least 1 m
    float sngKsbTotal = 0; // la + added length
};

// Calculation types (basCal::SetCalType). 9 is never produced.
namespace CalType {
inline constexpr int16_t Other = 0;    // any other material: common method
inline constexpr int16_t Common = 1;   // material 2 method 1, standards other than 2 and 3
inline constexpr int16_t Seee = 2;
inline constexpr int16_t Ktb = 3;
inline constexpr int16_t SslCe = 4;
inline constexpr int16_t Nm = 5;       // common, tensile load only
inline constexpr int16_t Mat5 = 6;     // common, tensile load only
inline constexpr int16_t Ktbsc = 7;
inline constexpr int16_t SuperMc = 8;
inline constexpr int16_t Ehd = 10;
inline constexpr int16_t Opc = 11;
inline constexpr int16_t Type12 = 12;
inline constexpr int16_t Ops = 13;
inline constexpr int16_t Vsl = 14;
inline constexpr int16_t Shs = 15;
inline constexpr int16_t Sfl = 16;
inline constexpr int16_t SslM = 17;
inline constexpr int16_t SslP = 18;
inline constexpr int16_t Type19 = 19;
inline constexpr int16_t Rsi = 20;
inline constexpr int16_t Kp = 21;
inline constexpr int16_t Kusabi = 22;
inline constexpr int16_t Qsa = 23;
} // namespace CalType

namespace basCal {

// The calculation type of material code, method code and standard.
int16_t CalTypeOf(int16_t intCode, int16_t intMeCode, int16_t intStaNo);
// Sets rec.intCalType from its tendon entry.
void SetCalType(typCALINF& rec);

// Type predicates of the reports and the result table.
bool IsNormalBodyType(int16_t calType); // false for 3, 8, 17, 18, 22
bool IsNotSslMP(int16_t calType);       // false for 17, 18
bool IsNotMultiBody(int16_t calType);   // false for 3, 8, 22
bool IsStdLaType(int16_t calType);      // false for 3, 4, 8, 17, 18, 22, 23

} // namespace basCal
} // namespace lumo

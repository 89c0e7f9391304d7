#pragma once
// The anchor design record typANCINF and the records it holds, the older
// layouts of the record (kept only so that older project files can be read),
// the default record and the unit conversion of the record.
//
// Every record lists its members once, in file order (members() below, one
// list serving every layout of the anchor design record); the file form of a
// record is those members one after another with no padding: Byte 1,
// Integer 2, Boolean 2 (True -1), Single 4 bytes, a String as a 16-bit byte
// count and its CP932 bytes, fixed arrays from the lowest index.
// vbio::writeRecord / vbio::readRecord and the write()/read() members use
// that list, so the file form and the declaration cannot drift apart.
//
// Unit-system pairs (arrays of two): element 0 gravitational (tf, tf/m,
// kgf/cm2), element 1 SI (kN, kN/m, N/mm2).

#include "anchor/entry/typdetailiteminf.h"
#include "common/io/recordwalk.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

// Number of tendon entries of the record: positions 0 to 32.
inline constexpr int kTendonEntries = 33;

// ---------------------------------------------------------------------------
// Sub-records of the current layout
// ---------------------------------------------------------------------------

// Required horizontal force of earth-retaining anchors, one per unit system.
struct typHOR {
    uint8_t bytHorUnit = 0; // 0 per metre of wall, 1 per anchor (read from element 0)
    float sngHori = 0;      // required horizontal force Po
};

// One chosen tendon.
struct typTENINF {
    int16_t intCode = 0;                // material code (MT_CODE)
    int16_t intMeCode = 0;              // method code within the material (MT_MECODE)
    int16_t intStaNo = 0;               // standard position 0 to 6
    std::array<float, 2> sngStrsAdh{};  // allowable bond stress tendon-grout (kgf/cm2, N/mm2)
    QString strAncName;                 // method name
    QString strStaName;                 // standard name
    int16_t TeityakuType = -1;          // anchorage type 1, 2, 3; -1 unset
    int16_t LiftoffIndex = -1;          // lift-off head choice; -1 unset
    int16_t FixingIndex = -1;           // fixed head choice; -1 unset
};

// Ground conditions of the anchor body (two elements in typANCINF::usrCond).
struct typCOND {
    float sngResFri = 0;     // skin friction resistance tau (standard 0)
    float sngStrsFri = 0;    // allowable friction stress tau_a (standard 1)
    float sngDSafetyFac = 0; // design safety factor Fs (element 0 only)
    float sngRndUnit = 0;    // rounding unit of the body length, m (element by standard)
};

// Published with the record types; the library itself does not use it.
struct typANCSecINF {
    QString strDistName;
};

// ---------------------------------------------------------------------------
// The anchor design record
// ---------------------------------------------------------------------------

struct typANCINF {
    QString strDistName; // district name
    QString strLineName; // survey line name
    QString strNote;     // note
    uint8_t bytExtType = 0; // 0 landslide slope anchors, 1 earth-retaining anchors
    uint8_t bytAssType = 0; // design standard: 0 geotechnical society, 1 building guideline
    std::array<float, 2> sngGRest{}; // required restraining force Pr (tf/m, kN/m)
    float sngGrade = 0;       // slip surface angle, degrees
    float sngGHInterval = 0;  // horizontal spacing, m
    int16_t intGPlateNum = 0; // number of anchor stages
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    int16_t intGSakukouType = 0; // 0 drilling diameter per tendon, 1 fixed
    int16_t intGSakukou = 0;     // fixed drilling diameter, mm
    bool IsFixTd = false;
    float sngFixTd = 0;
    bool IsTdLimit = false;
    float sngTdLimit = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    int16_t intHSakukouType = 0;
    int16_t intHSakukou = 0;
    uint8_t bytCalType = 0;   // formula of the required anchor force
    float sngPSafetyFac = 0;  // planned safety factor PFs
    uint8_t bytEffPul = 0;    // restraining effect 0/1
    uint8_t bytEffClamp = 0;  // tightening effect 0/1
    uint8_t bytAngType = 0;   // friction entered as 0 tan(phi), 1 phi
    float sngAngFri = 0;      // tan(phi) of the slip surface
    std::array<typTENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0; // chosen tendons, entries 0 .. intTendonNum - 1
    uint8_t bytTensType = 0;  // 0 rank B, 1 rank A normal, 2 rank A seismic
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;  // SEEE ground class
    uint8_t bytNType = 0;     // OPC N-value class
    float sngSigmaca = 0;     // kept for older files; the calculation reads the detail entry
    std::array<TypDetailItemInf, kTendonEntries> usrTENDONDetail{};
    int16_t intPrType = 0;    // 0 force per stage over the spacing, else per anchor count
    float sngAncNum = 0;
    int16_t intASakukouType = 0;
    int16_t intASakukou = 0;

    // Bytes of the fixed-width members on disk; each of the kStringCount
    // Strings adds 2 + its CP932 length.
    static constexpr int kFixedBytes = 2616;
    static constexpr int kStringCount = 69;

    void write(vbio::BinaryWriter& w) const;
    // Reads a whole record; on a short or damaged input raises vb::VbError 62
    // and leaves *this as it was.
    void read(vbio::BinaryReader& r);
};

// ---------------------------------------------------------------------------
// Older layouts (read only, for older project files)
// ---------------------------------------------------------------------------

// TypDetailItemInf without the KUSABI fields.
struct TypOLD1202DetailItemInf {
    float sngSigmaca = 0;
    int16_t IntGenbaHikinuki = 0;
    int16_t IntKyokugen = 0;
    float sngHakaiAnzenritu = 0;
    float sngMaxKajyuu = 0;
    int16_t intDoshitu = 0;
    float sngHeisokuAnzenritu = 0;
    float sngqu = 0;
    float sngPoason = 0;
    float sngk0 = 0;
    float sngFai = 0;
    float sngC = 0;
    float RSI_TauR = 0;
    float RSI_TauTa = 0;
};

// TypOLD1202DetailItemInf without the RSI fields.
struct TypOLD600SSLInf {
    float sngSigmaca = 0;
    int16_t IntGenbaHikinuki = 0;
    int16_t IntKyokugen = 0;
    float sngHakaiAnzenritu = 0;
    float sngMaxKajyuu = 0;
    int16_t intDoshitu = 0;
    float sngHeisokuAnzenritu = 0;
    float sngqu = 0;
    float sngPoason = 0;
    float sngk0 = 0;
    float sngFai = 0;
    float sngC = 0;
};

// typTENINF without the anchorage type and head indices.
struct typOLD11TENINF {
    int16_t intCode = 0;
    int16_t intMeCode = 0;
    int16_t intStaNo = 0;
    std::array<float, 2> sngStrsAdh{};
    QString strAncName;
    QString strStaName;
};

// typOLD11TENINF without the names.
struct typOLD5TENINF {
    int16_t intCode = 0;
    int16_t intMeCode = 0;
    int16_t intStaNo = 0;
    std::array<float, 2> sngStrsAdh{};
};

// The automatic-design fields of the layouts up to 11.x, in file order: the
// ranges (between sngAncNum and intASakukouType) and the execution settings
// (after intASakukou). Kept as two groups because the drilling fields sit
// between them in the layouts that have those.
struct OldAutoRanges {
    std::array<float, 2> sngARest{};
    uint8_t bytAGradeType = 0;
    float sngAGrade = 0;
    float sngAHInterLow = 0;
    float sngAHInterUpp = 0;
    float sngAHInterInt = 0;
    int16_t intAPlateNumLow = 0;
    int16_t intAPlateNumUpp = 0;
    int16_t intAPlateNumInt = 0;
    float sngAIncLow = 0;
    float sngAIncUpp = 0;
    float sngAIncInt = 0;
};

struct OldAutoExec {
    int16_t intAExeNo = 0;
    float sngAExeLng = 0;
    uint8_t bytALocateType = 0;
    uint8_t bytASBlankType = 0;
    float sngASValue = 0;
    uint8_t bytAHBlankType = 0;
    float sngAHValue = 0;
    float sngAMinInt = 0;
    float sngAMinLng = 0;
    float sngARndUnit = 0;
};

// typANCINF with the detail entries of the 12.001 layout.
struct typOLD1202ANCINF {
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    int16_t intGSakukouType = 0;
    int16_t intGSakukou = 0;
    bool IsFixTd = false;
    float sngFixTd = 0;
    bool IsTdLimit = false;
    float sngTdLimit = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    int16_t intHSakukouType = 0;
    int16_t intHSakukou = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typTENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    std::array<TypOLD1202DetailItemInf, kTendonEntries> usrTENDONDetail{};
    int16_t intPrType = 0;
    float sngAncNum = 0;
    int16_t intASakukouType = 0;
    int16_t intASakukou = 0;
};

// 11.004 / 11.021 layout.
struct typOLD1104ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    int16_t intGSakukouType = 0;
    int16_t intGSakukou = 0;
    bool IsFixTd = false;
    float sngFixTd = 0;
    bool IsTdLimit = false;
    float sngTdLimit = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    int16_t intHSakukouType = 0;
    int16_t intHSakukou = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD11TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    std::array<TypOLD1202DetailItemInf, kTendonEntries> usrTENDONDetail{};
    int16_t intPrType = 0;
    float sngAncNum = 0;
    OldAutoRanges autoRanges;
    int16_t intASakukouType = 0;
    int16_t intASakukou = 0;
    OldAutoExec autoExec;
};

// 9.02 / 10.000 layout: 1104 without the fixed Td and the Td limit.
struct typOLD1002ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    int16_t intGSakukouType = 0;
    int16_t intGSakukou = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    int16_t intHSakukouType = 0;
    int16_t intHSakukou = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD11TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    std::array<TypOLD1202DetailItemInf, kTendonEntries> usrTENDONDetail{};
    int16_t intPrType = 0;
    float sngAncNum = 0;
    OldAutoRanges autoRanges;
    int16_t intASakukouType = 0;
    int16_t intASakukou = 0;
    OldAutoExec autoExec;
};

// 8.x / 9.00 layout: 1002 with the SSL detail entries.
struct typOLD901ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    int16_t intGSakukouType = 0;
    int16_t intGSakukou = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    int16_t intHSakukouType = 0;
    int16_t intHSakukou = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD11TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    std::array<TypOLD600SSLInf, kTendonEntries> usrTENDONSSL{};
    int16_t intPrType = 0;
    float sngAncNum = 0;
    OldAutoRanges autoRanges;
    int16_t intASakukouType = 0;
    int16_t intASakukou = 0;
    OldAutoExec autoExec;
};

// 6.03 / 7.002 layout: 901 without the drilling-diameter fields.
struct typOLD703ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD11TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    std::array<TypOLD600SSLInf, kTendonEntries> usrTENDONSSL{};
    int16_t intPrType = 0;
    float sngAncNum = 0;
    OldAutoRanges autoRanges;
    OldAutoExec autoExec;
};

// 6.00 layout: 703 without the force distribution.
struct typOLD602ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD11TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    std::array<TypOLD600SSLInf, kTendonEntries> usrTENDONSSL{};
    OldAutoRanges autoRanges;
    OldAutoExec autoExec;
};

// B3.002 to 5.00 layout: 602 with the short tendon entries and no SSL entries.
struct typOLD5ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD5TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    uint8_t bytNType = 0;
    float sngSigmaca = 0;
    OldAutoRanges autoRanges;
    OldAutoExec autoExec;
};

// 1.00 / 2.02 layout: 5 without bytNType and sngSigmaca.
struct typOLD2ANCINF {
    uint8_t bytCallType = 0;
    QString strDistName;
    QString strLineName;
    QString strNote;
    uint8_t bytExtType = 0;
    uint8_t bytAssType = 0;
    std::array<float, 2> sngGRest{};
    float sngGrade = 0;
    float sngGHInterval = 0;
    int16_t intGPlateNum = 0;
    float sngGIncLow = 0;
    float sngGIncUpp = 0;
    float sngGIncInt = 0;
    std::array<typHOR, 2> usrHor{};
    float sngHInterval = 0;
    float sngIncLow = 0;
    float sngIncUpp = 0;
    float sngIncInt = 0;
    uint8_t bytCalType = 0;
    float sngPSafetyFac = 0;
    uint8_t bytEffPul = 0;
    uint8_t bytEffClamp = 0;
    uint8_t bytAngType = 0;
    float sngAngFri = 0;
    std::array<typOLD5TENINF, kTendonEntries> usrTENDON{};
    int16_t intTendonNum = 0;
    uint8_t bytTensType = 0;
    std::array<typCOND, 2> usrCond{};
    uint8_t bytBindType = 0;
    OldAutoRanges autoRanges;
    OldAutoExec autoExec;
};

// ---------------------------------------------------------------------------
// Member lists (file order)
// ---------------------------------------------------------------------------

template <class S, class V> void members(vbio::RecordTag<typHOR>, S& s, V&& v)
{
    v("bytHorUnit", s.bytHorUnit);
    v("sngHori", s.sngHori);
}

template <class S, class V> void members(vbio::RecordTag<typCOND>, S& s, V&& v)
{
    v("sngResFri", s.sngResFri);
    v("sngStrsFri", s.sngStrsFri);
    v("sngDSafetyFac", s.sngDSafetyFac);
    v("sngRndUnit", s.sngRndUnit);
}

template <class S, class V> void members(vbio::RecordTag<typANCSecINF>, S& s, V&& v)
{
    v("strDistName", s.strDistName);
}

// The tendon entries: typOLD5TENINF, typOLD11TENINF and typTENINF each add
// members behind those of the one before.
template <class S, class V> void members(vbio::RecordTag<typOLD5TENINF>, S& s, V&& v)
{
    v("intCode", s.intCode);
    v("intMeCode", s.intMeCode);
    v("intStaNo", s.intStaNo);
    v("sngStrsAdh", s.sngStrsAdh);
}

template <class S, class V> void members(vbio::RecordTag<typOLD11TENINF>, S& s, V&& v)
{
    members(vbio::RecordTag<typOLD5TENINF>{}, s, v);
    v("strAncName", s.strAncName);
    v("strStaName", s.strStaName);
}

template <class S, class V> void members(vbio::RecordTag<typTENINF>, S& s, V&& v)
{
    members(vbio::RecordTag<typOLD11TENINF>{}, s, v);
    v("TeityakuType", s.TeityakuType);
    v("LiftoffIndex", s.LiftoffIndex);
    v("FixingIndex", s.FixingIndex);
}

// The detail entries likewise: TypOLD600SSLInf, then the RSI values
// (TypOLD1202DetailItemInf), then the KUSABI values (TypDetailItemInf).
template <class S, class V> void members(vbio::RecordTag<TypOLD600SSLInf>, S& s, V&& v)
{
    v("sngSigmaca", s.sngSigmaca);
    v("IntGenbaHikinuki", s.IntGenbaHikinuki);
    v("IntKyokugen", s.IntKyokugen);
    v("sngHakaiAnzenritu", s.sngHakaiAnzenritu);
    v("sngMaxKajyuu", s.sngMaxKajyuu);
    v("intDoshitu", s.intDoshitu);
    v("sngHeisokuAnzenritu", s.sngHeisokuAnzenritu);
    v("sngqu", s.sngqu);
    v("sngPoason", s.sngPoason);
    v("sngk0", s.sngk0);
    v("sngFai", s.sngFai);
    v("sngC", s.sngC);
}

template <class S, class V> void members(vbio::RecordTag<TypOLD1202DetailItemInf>, S& s, V&& v)
{
    members(vbio::RecordTag<TypOLD600SSLInf>{}, s, v);
    v("RSI_TauR", s.RSI_TauR);
    v("RSI_TauTa", s.RSI_TauTa);
}

template <class S, class V> void members(vbio::RecordTag<TypDetailItemInf>, S& s, V&& v)
{
    members(vbio::RecordTag<TypOLD1202DetailItemInf>{}, s, v);
    v("KUSABI_k_type", s.KUSABI_k_type);
    v("KUSABI_k", s.KUSABI_k);
}

template <class S, class V> void members(vbio::RecordTag<OldAutoRanges>, S& s, V&& v)
{
    v("sngARest", s.sngARest);
    v("bytAGradeType", s.bytAGradeType);
    v("sngAGrade", s.sngAGrade);
    v("sngAHInterLow", s.sngAHInterLow);
    v("sngAHInterUpp", s.sngAHInterUpp);
    v("sngAHInterInt", s.sngAHInterInt);
    v("intAPlateNumLow", s.intAPlateNumLow);
    v("intAPlateNumUpp", s.intAPlateNumUpp);
    v("intAPlateNumInt", s.intAPlateNumInt);
    v("sngAIncLow", s.sngAIncLow);
    v("sngAIncUpp", s.sngAIncUpp);
    v("sngAIncInt", s.sngAIncInt);
}

template <class S, class V> void members(vbio::RecordTag<OldAutoExec>, S& s, V&& v)
{
    v("intAExeNo", s.intAExeNo);
    v("sngAExeLng", s.sngAExeLng);
    v("bytALocateType", s.bytALocateType);
    v("bytASBlankType", s.bytASBlankType);
    v("sngASValue", s.sngASValue);
    v("bytAHBlankType", s.bytAHBlankType);
    v("sngAHValue", s.sngAHValue);
    v("sngAMinInt", s.sngAMinInt);
    v("sngAMinLng", s.sngAMinLng);
    v("sngARndUnit", s.sngARndUnit);
}

// The layouts the anchor design record has had, oldest first, named as their
// records are.
enum class AncLayout { OLD2, OLD5, OLD602, OLD703, OLD901, OLD1002, OLD1104, OLD1202, Current };

template <class Rec> struct AncLayoutOf {};
template <AncLayout L> struct AncLayoutIs {
    static constexpr AncLayout value = L;
};
template <> struct AncLayoutOf<typANCINF> : AncLayoutIs<AncLayout::Current> {};
template <> struct AncLayoutOf<typOLD1202ANCINF> : AncLayoutIs<AncLayout::OLD1202> {};
template <> struct AncLayoutOf<typOLD1104ANCINF> : AncLayoutIs<AncLayout::OLD1104> {};
template <> struct AncLayoutOf<typOLD1002ANCINF> : AncLayoutIs<AncLayout::OLD1002> {};
template <> struct AncLayoutOf<typOLD901ANCINF> : AncLayoutIs<AncLayout::OLD901> {};
template <> struct AncLayoutOf<typOLD703ANCINF> : AncLayoutIs<AncLayout::OLD703> {};
template <> struct AncLayoutOf<typOLD602ANCINF> : AncLayoutIs<AncLayout::OLD602> {};
template <> struct AncLayoutOf<typOLD5ANCINF> : AncLayoutIs<AncLayout::OLD5> {};
template <> struct AncLayoutOf<typOLD2ANCINF> : AncLayoutIs<AncLayout::OLD2> {};

// The members of the record of any layout in its file order: the layouts
// differ only where members appeared or went (the types of the tendon and
// detail entries come with the record of each layout).
template <class Rec, class S, class V>
    requires requires { AncLayoutOf<Rec>::value; }
void members(vbio::RecordTag<Rec>, S& s, V&& v)
{
    using enum AncLayout;
    constexpr AncLayout L = AncLayoutOf<Rec>::value;
    if constexpr (L <= OLD1104)
        v("bytCallType", s.bytCallType);
    v("strDistName", s.strDistName);
    v("strLineName", s.strLineName);
    v("strNote", s.strNote);
    v("bytExtType", s.bytExtType);
    v("bytAssType", s.bytAssType);
    v("sngGRest", s.sngGRest);
    v("sngGrade", s.sngGrade);
    v("sngGHInterval", s.sngGHInterval);
    v("intGPlateNum", s.intGPlateNum);
    v("sngGIncLow", s.sngGIncLow);
    v("sngGIncUpp", s.sngGIncUpp);
    v("sngGIncInt", s.sngGIncInt);
    if constexpr (L >= OLD901) {
        v("intGSakukouType", s.intGSakukouType);
        v("intGSakukou", s.intGSakukou);
    }
    if constexpr (L >= OLD1104) {
        v("IsFixTd", s.IsFixTd);
        v("sngFixTd", s.sngFixTd);
        v("IsTdLimit", s.IsTdLimit);
        v("sngTdLimit", s.sngTdLimit);
    }
    v("usrHor", s.usrHor);
    v("sngHInterval", s.sngHInterval);
    v("sngIncLow", s.sngIncLow);
    v("sngIncUpp", s.sngIncUpp);
    v("sngIncInt", s.sngIncInt);
    if constexpr (L >= OLD901) {
        v("intHSakukouType", s.intHSakukouType);
        v("intHSakukou", s.intHSakukou);
    }
    v("bytCalType", s.bytCalType);
    v("sngPSafetyFac", s.sngPSafetyFac);
    v("bytEffPul", s.bytEffPul);
    v("bytEffClamp", s.bytEffClamp);
    v("bytAngType", s.bytAngType);
    v("sngAngFri", s.sngAngFri);
    v("usrTENDON", s.usrTENDON);
    v("intTendonNum", s.intTendonNum);
    v("bytTensType", s.bytTensType);
    v("usrCond", s.usrCond);
    v("bytBindType", s.bytBindType);
    if constexpr (L >= OLD5) {
        v("bytNType", s.bytNType);
        v("sngSigmaca", s.sngSigmaca);
    }
    if constexpr (L >= OLD1002)
        v("usrTENDONDetail", s.usrTENDONDetail);
    else if constexpr (L >= OLD602)
        v("usrTENDONSSL", s.usrTENDONSSL);
    if constexpr (L >= OLD703) {
        v("intPrType", s.intPrType);
        v("sngAncNum", s.sngAncNum);
    }
    if constexpr (L <= OLD1104)
        v("autoRanges", s.autoRanges);
    if constexpr (L >= OLD901) {
        v("intASakukouType", s.intASakukouType);
        v("intASakukou", s.intASakukou);
    }
    if constexpr (L <= OLD1104)
        v("autoExec", s.autoExec);
}

// Bytes of the record on disk (fixed members plus 2 + CP932 length per String).
int recordByteSize(const typANCINF& rec);

// ---------------------------------------------------------------------------
// Defaults and unit conversion
// ---------------------------------------------------------------------------

// Resets the tendon entries from position first to 32 to the empty entry
// (codes 0, names empty, bond stresses 0, anchorage type and head indices -1).
// The detail entries are not touched.
void ClearTendonEntries(std::array<typTENINF, kTendonEntries>& tendons, int first);

// The default anchor design record.
typANCINF DefaultAncInf();

// Stress conversion with the gravity coefficient: unitSystem 0 towards
// kgf/cm2 (value / coef x 100, "0.0"), 1 towards N/mm2 (value x coef x 0.01,
// "0.00"); any other unit system gives 0.
float ConvStressUnit(int unitSystem, float value, float coef);

// The record with its unit-dependent values derived for unit system `unit`
// from the other system's values: cnvMode 0 overwrites, 1 fills only targets
// holding exactly 0, any other mode returns the record unchanged.
typANCINF ConvertAncUnits(const typANCINF& rec, float coef, int16_t cnvMode, int16_t unit);

} // namespace lumo

#pragma once
// The anchor design record typANCINF and the records it holds, the older
// layouts of the record (kept only so that older project files can be read),
// the default record and the unit conversion of the record.
//
// Every record lists its members once, in declared order (members() below);
// the file form of a record is those members one after another with no
// padding: Byte 1, Integer 2, Boolean 2 (True -1), Single 4 bytes, a String as
// a 16-bit byte count and its CP932 bytes, fixed arrays from the lowest index.
// writeRecord()/readRecord() and the write()/read() members use that list, so
// the file form and the declaration cannot drift apart.
//
// Unit-system pairs (arrays of two): element 0 gravitational (tf, tf/m,
// kgf/cm2), element 1 SI (kN, kN/m, N/mm2).

#include "anchor/entry/typdetailiteminf.h"
#include "common/io/binaryio.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace lumo {

// Number of tendon entries of the record: positions 0 to 32.
inline constexpr int kTendonEntries = 33;

// Tag that selects the member list of one record type.
template <class T> struct RecordTag {};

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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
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

    void write(vbio::BinaryWriter& w) const;
    void read(vbio::BinaryReader& r);
};

// ---------------------------------------------------------------------------
// Member lists (declared order = file order)
// ---------------------------------------------------------------------------

template <class S, class F> void members(RecordTag<typHOR>, S& s, F&& f)
{
    f(s.bytHorUnit); f(s.sngHori);
}

template <class S, class F> void members(RecordTag<typTENINF>, S& s, F&& f)
{
    f(s.intCode); f(s.intMeCode); f(s.intStaNo); f(s.sngStrsAdh);
    f(s.strAncName); f(s.strStaName);
    f(s.TeityakuType); f(s.LiftoffIndex); f(s.FixingIndex);
}

template <class S, class F> void members(RecordTag<typCOND>, S& s, F&& f)
{
    f(s.sngResFri); f(s.sngStrsFri); f(s.sngDSafetyFac); f(s.sngRndUnit);
}

template <class S, class F> void members(RecordTag<typANCSecINF>, S& s, F&& f)
{
    f(s.strDistName);
}

// The twelve members every detail layout starts with.
template <class S, class F> void ancSslMembers(S& s, F&& f)
{
    f(s.sngSigmaca); f(s.IntGenbaHikinuki); f(s.IntKyokugen);
    f(s.sngHakaiAnzenritu); f(s.sngMaxKajyuu); f(s.intDoshitu);
    f(s.sngHeisokuAnzenritu); f(s.sngqu); f(s.sngPoason); f(s.sngk0);
    f(s.sngFai); f(s.sngC);
}

template <class S, class F> void members(RecordTag<TypOLD600SSLInf>, S& s, F&& f)
{
    ancSslMembers(s, f);
}

template <class S, class F> void members(RecordTag<TypOLD1202DetailItemInf>, S& s, F&& f)
{
    ancSslMembers(s, f);
    f(s.RSI_TauR); f(s.RSI_TauTa);
}

template <class S, class F> void members(RecordTag<TypDetailItemInf>, S& s, F&& f)
{
    ancSslMembers(s, f);
    f(s.RSI_TauR); f(s.RSI_TauTa);
    f(s.KUSABI_k_type); f(s.KUSABI_k);
}

template <class S, class F> void members(RecordTag<typOLD11TENINF>, S& s, F&& f)
{
    f(s.intCode); f(s.intMeCode); f(s.intStaNo); f(s.sngStrsAdh);
    f(s.strAncName); f(s.strStaName);
}

template <class S, class F> void members(RecordTag<typOLD5TENINF>, S& s, F&& f)
{
    f(s.intCode); f(s.intMeCode); f(s.intStaNo); f(s.sngStrsAdh);
}

template <class S, class F> void members(RecordTag<OldAutoRanges>, S& s, F&& f)
{
    f(s.sngARest); f(s.bytAGradeType); f(s.sngAGrade);
    f(s.sngAHInterLow); f(s.sngAHInterUpp); f(s.sngAHInterInt);
    f(s.intAPlateNumLow); f(s.intAPlateNumUpp); f(s.intAPlateNumInt);
    f(s.sngAIncLow); f(s.sngAIncUpp); f(s.sngAIncInt);
}

template <class S, class F> void members(RecordTag<OldAutoExec>, S& s, F&& f)
{
    f(s.intAExeNo); f(s.sngAExeLng); f(s.bytALocateType); f(s.bytASBlankType);
    f(s.sngASValue); f(s.bytAHBlankType); f(s.sngAHValue); f(s.sngAMinInt);
    f(s.sngAMinLng); f(s.sngARndUnit);
}

// Names, kind and the landslide block common to every layout (strDistName to
// sngGIncInt).
template <class S, class F> void ancHeadMembers(S& s, F&& f)
{
    f(s.strDistName); f(s.strLineName); f(s.strNote);
    f(s.bytExtType); f(s.bytAssType); f(s.sngGRest); f(s.sngGrade);
    f(s.sngGHInterval); f(s.intGPlateNum);
    f(s.sngGIncLow); f(s.sngGIncUpp); f(s.sngGIncInt);
}

// Earth-retaining block sngHInterval to sngIncInt.
template <class S, class F> void ancHorMembers(S& s, F&& f)
{
    f(s.usrHor); f(s.sngHInterval); f(s.sngIncLow); f(s.sngIncUpp); f(s.sngIncInt);
}

// bytCalType to sngAngFri.
template <class S, class F> void ancCalMembers(S& s, F&& f)
{
    f(s.bytCalType); f(s.sngPSafetyFac);
    f(s.bytEffPul); f(s.bytEffClamp); f(s.bytAngType); f(s.sngAngFri);
}

// usrTENDON to bytBindType.
template <class S, class F> void ancTendonCondMembers(S& s, F&& f)
{
    f(s.usrTENDON); f(s.intTendonNum); f(s.bytTensType); f(s.usrCond); f(s.bytBindType);
}

template <class S, class F> void members(RecordTag<typANCINF>, S& s, F&& f)
{
    ancHeadMembers(s, f);
    f(s.intGSakukouType); f(s.intGSakukou);
    f(s.IsFixTd); f(s.sngFixTd); f(s.IsTdLimit); f(s.sngTdLimit);
    ancHorMembers(s, f);
    f(s.intHSakukouType); f(s.intHSakukou);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONDetail);
    f(s.intPrType); f(s.sngAncNum);
    f(s.intASakukouType); f(s.intASakukou);
}

template <class S, class F> void members(RecordTag<typOLD1202ANCINF>, S& s, F&& f)
{
    ancHeadMembers(s, f);
    f(s.intGSakukouType); f(s.intGSakukou);
    f(s.IsFixTd); f(s.sngFixTd); f(s.IsTdLimit); f(s.sngTdLimit);
    ancHorMembers(s, f);
    f(s.intHSakukouType); f(s.intHSakukou);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONDetail);
    f(s.intPrType); f(s.sngAncNum);
    f(s.intASakukouType); f(s.intASakukou);
}

template <class S, class F> void members(RecordTag<typOLD1104ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    f(s.intGSakukouType); f(s.intGSakukou);
    f(s.IsFixTd); f(s.sngFixTd); f(s.IsTdLimit); f(s.sngTdLimit);
    ancHorMembers(s, f);
    f(s.intHSakukouType); f(s.intHSakukou);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONDetail);
    f(s.intPrType); f(s.sngAncNum);
    f(s.autoRanges);
    f(s.intASakukouType); f(s.intASakukou);
    f(s.autoExec);
}

template <class S, class F> void members(RecordTag<typOLD1002ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    f(s.intGSakukouType); f(s.intGSakukou);
    ancHorMembers(s, f);
    f(s.intHSakukouType); f(s.intHSakukou);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONDetail);
    f(s.intPrType); f(s.sngAncNum);
    f(s.autoRanges);
    f(s.intASakukouType); f(s.intASakukou);
    f(s.autoExec);
}

template <class S, class F> void members(RecordTag<typOLD901ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    f(s.intGSakukouType); f(s.intGSakukou);
    ancHorMembers(s, f);
    f(s.intHSakukouType); f(s.intHSakukou);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONSSL);
    f(s.intPrType); f(s.sngAncNum);
    f(s.autoRanges);
    f(s.intASakukouType); f(s.intASakukou);
    f(s.autoExec);
}

template <class S, class F> void members(RecordTag<typOLD703ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    ancHorMembers(s, f);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONSSL);
    f(s.intPrType); f(s.sngAncNum);
    f(s.autoRanges);
    f(s.autoExec);
}

template <class S, class F> void members(RecordTag<typOLD602ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    ancHorMembers(s, f);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca); f(s.usrTENDONSSL);
    f(s.autoRanges);
    f(s.autoExec);
}

template <class S, class F> void members(RecordTag<typOLD5ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    ancHorMembers(s, f);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.bytNType); f(s.sngSigmaca);
    f(s.autoRanges);
    f(s.autoExec);
}

template <class S, class F> void members(RecordTag<typOLD2ANCINF>, S& s, F&& f)
{
    f(s.bytCallType);
    ancHeadMembers(s, f);
    ancHorMembers(s, f);
    ancCalMembers(s, f);
    ancTendonCondMembers(s, f);
    f(s.autoRanges);
    f(s.autoExec);
}

// ---------------------------------------------------------------------------
// File form of any record above
// ---------------------------------------------------------------------------

template <class T>
concept AncRecord = requires(T& t) { members(RecordTag<T>{}, t, [](auto&) {}); };

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T> void writeRecord(vbio::BinaryWriter& w, const T& v)
{
    if constexpr (AncRecord<T>) {
        members(RecordTag<T>{}, v, [&w](const auto& m) { writeRecord(w, m); });
    } else if constexpr (IsStdArray<T>::value) {
        for (const auto& e : v)
            writeRecord(w, e);
    } else {
        w.put(v);
    }
}

// Reads member by member into v. A short input raises vb::VbError 62 with v
// partly filled: read into a scratch record (readWhole) when that matters.
template <class T> void readRecord(vbio::BinaryReader& r, T& v)
{
    if constexpr (AncRecord<T>) {
        members(RecordTag<T>{}, v, [&r](auto& m) { readRecord(r, m); });
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& e : v)
            readRecord(r, e);
    } else {
        r.get(v);
    }
}

// Reads a whole record and replaces v only when all of it was read; on failure
// the reader's position is restored and the error passed on.
template <class T> void readWhole(vbio::BinaryReader& r, T& v)
{
    const qsizetype start = r.position();
    T tmp;
    try {
        readRecord(r, tmp);
    } catch (...) {
        r.seek(start);
        throw;
    }
    v = std::move(tmp);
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

#pragma once
// The cost condition and result records. The caller owns them and hands them
// to the cost library by reference; the library copies what it keeps. Members
// stand in the exchanged order with the exchanged types (Byte uint8_t, Integer
// int16_t, Long int32_t, Single float, Double double, Boolean bool).
//
// Fixed arrays keep their declared index base: an array (1 To 5) is a
// std::array of 6 whose element 0 is unused. The dynamic arrays of the result
// (1 To n) are vectors of n + 1 elements whose element 0 is unused; an empty
// vector is an array that was never created.

#include "cost/records/costmarkers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qost {

// The estimate choices; one per project.
struct typCOND_CHOICE {
    uint8_t bytMethodANC = 0;     // rate method of products without a family: 0 first, 1 second
    uint8_t bytDigTypeANC = 0;    // drilling: 0 single pipe "単管", 1 double pipe "二重管"
    uint8_t bytAssembleType = 0;  // tendon assembly: 0 on site, 1 in the factory
    QString strFileNameB;         // labour-rate file name (no folder)
    QString strFileNameT;         // unit-price file name (no folder)
    int16_t TeityakuMethod = 0;   // 0 standard type (wedges), 1 load-adjustable type
    bool IsIjikanri = false;      // include the maintenance cost
    int16_t LiftoffCalcType = 0;  // 0 by execution rate, 1 by anchors per construction length
    int16_t FixCalcType = 0;      // the same for re-tensioning
    int16_t LiftoffHonsu = 0;     // anchors tested per construction length; -32768 not entered
    int16_t FixHonsu = 0;         // anchors re-tensioned per construction length; -32768 not entered
    int32_t SekouEntyou = 0;      // construction length (m) of the two counts above
    int16_t LiftoffCount = 0;     // times the lift-off test is carried out
    int16_t FixCount = 0;         // times the re-tensioning is carried out
    double LiftoffRitu = 0;       // execution rate of the lift-off test (%); -1E+308 not entered
    double FixRitu = 0;           // execution rate of the re-tensioning (%); -1E+308 not entered
    int16_t LiftoffHead = 0;      // rate (wedge or nut) of the lift-off work for wedge-nut heads
    int16_t FixHead = 0;          // the same for the re-tensioning work
    bool IsLiftoffZairyou = false; // count a tensioning jig for the lift-off test
    QString LiftoffZairyoumei;    // name of that jig
    int32_t LiftoffZairyouTanka = 0; // its unit price (yen per anchor); -9999999 not entered
    bool Liftoffkusabi = false;   // the jig is counted for wedge heads
    bool Liftoffnut = false;      // for nut heads
    bool Liftoffkusabinut = false; // for wedge-nut heads
    bool IsDayConstruct = false;  // compute construction days
    int16_t ExchangeRateType = 0; // 0: CalendarDay / WorkDay; other: ExchangeRate
    int16_t WorkDay = 0;          // working days per month
    int16_t CalendarDay = 0;      // calendar days per month
    float ExchangeRate = 0;       // calendar-day conversion rate; -1E+38 not entered
    bool IsIsetu = false;         // count the relocation of the boring machine
    double IsetuEntyou = 0;       // construction length (m) per relocation; -1E+308 not entered
    bool IsAshiba = false;        // count scaffolding
    double AshibaHaba = 0;        // scaffold width (m)
    double AshibaHikou = 0;       // height difference between scaffold and anchor (m)

    bool operator==(const typCOND_CHOICE&) const = default;
};

// Data common to one estimate call.
struct typCOND_COMM {
    uint8_t bytBroadKind = 0;     // 0 anchor work, 1 reaction structures, 2 maintenance
    uint8_t bytSI = 0;            // 0 gravitational (tf), 1 SI (kN)
    uint8_t bytUnit = 0;          // 0 one anchor, 1 per 10 m, 2 single calculation, all stages given
    int16_t intStepNumAnc = 0;    // anchor stage rows; negative = none
    int16_t intStepNumFrame = 0;  // reaction-structure rows; negative = none
    int16_t intStepNo = 0;        // stage number (the main program passes 1)
    double Td = 0;                // design anchor force in the unit system of bytSI
    int16_t LiftoffTeityakuType = 0; // anchor-list position of the head of the lift-off work
    int16_t FixingTeityakuType = 0;  // the same for the re-tensioning work
    bool IsLiftoffZairyou = false;
    QString LiftoffZairyoumei;
    int32_t LiftoffZairyouTanka = 0;
    bool Liftoffkusabi = false;
    bool Liftoffnut = false;
    bool Liftoffkusabinut = false;
    int16_t AnchorHead = 0;       // 0 wedge, 1 nut, 2 wedge nut

    bool operator==(const typCOND_COMM&) const = default;
};

// Per-stage data, embedded in every anchor and structure row.
struct typCOND_COMM_STEP {
    uint8_t bytIsWork = 0;        // 1 = the row is worked and priced
    float sglAncNum = 0;          // anchors the row stands for
    float sglHorzSpace = 0;       // horizontal spacing (m)
    float sglVertSpace = 0;       // vertical spacing (m)
    std::array<float, 2> sglTd{}; // design force: (0) tf, (1) kN
    int16_t intSekouDan = 0;      // anchor stages of the design

    bool operator==(const typCOND_COMM_STEP&) const = default;
};

// Drilling lengths (m) by soil-class code 1-10 (0 To 12).
struct typCOND_DIG {
    std::array<float, 13> sglLength{};

    bool operator==(const typCOND_DIG&) const = default;
};

// One anchor stage row; arrays of them are indexed from 1.
struct typCOND_ANC {
    int16_t intNo = 0;            // anchor product code; -1 = no product
    int16_t intStdd1 = 0;
    int16_t intStdd2 = 0;
    int16_t intStrandNum = 0;
    uint8_t bytPullType = 0;
    int16_t intDigFAI = 0;        // drilling diameter (mm)
    float sglPlateThick = 0;      // bearing-plate thickness (m)
    float sglMansL = 0;
    float sglTeiL = 0;            // anchorage length (m)
    float sglRingL = 0;
    int16_t TeiLBindType = 0;
    float sglRestL = 0;           // allowance length (m)
    float sglFreeL = 0;           // free length (m)
    float sglFixL = 0;            // anchor body length (m)
    int16_t intFrameNo = 0;       // reaction-structure kind of the row
    float sglFrameThick = 0;      // thickness of the reaction structure
    typCOND_DIG usrDigL;
    typCOND_COMM_STEP usrComm;
    uint8_t bytNtype = 0;
    uint8_t bytExtention = 0;
    float sglHeisoku = 0;
    float sglPlateL = 0;          // plate leg length (m)
    float sglSSLShiatu = 0;
    int16_t intAncTaiGeo = 0;     // soil-class code at the anchor body
    float sglInjectionKei = 0;
    float sglRSITauR = 0;
    float sglRSIMansL = 0;
    int16_t TeityakuMethod = 0;
    float KUSABI_SentanLen = 0;
    float KUSABI_la = 0;
    double AshibaArea = 0;        // scaffold area of the row (m2)
    float sglDesignLen = 0;       // the design's anchor length La + Lf (m), 0 when not known:
                                  // where the drilling-length window starts

    bool operator==(const typCOND_ANC&) const = default;
};

// Dimensions of one reaction-structure part.
struct typFRAME_SIZE {
    int16_t intSpanNum = 0;
    float sglSpanL1 = 0;
    float sglSpanL2 = 0;
    float sglTopHari1 = 0;
    float sglTopHari2 = 0;
    float sglBtmHari1 = 0;
    float sglBtmHari2 = 0;
    float sglWidth = 0;           // member width (m)
    float sglHeight = 0;          // member height (m)
    float sglTanbuAtu = 0;
    float sglVert = 0;
    float sglHorz = 0;
    float sglBP_t = 0;
    int16_t intGRASPTekkin = 0;

    bool operator==(const typFRAME_SIZE&) const = default;
};

// One reaction-structure row; arrays of them are indexed from 1.
struct typCOND_FRAME {
    int16_t intNo = 0;            // product type of the structure
    int16_t intStdd1 = 0;
    int16_t intStdd2 = 0;
    float sglRowNum = 0;
    float sglColNum = 0;
    typFRAME_SIZE usrMainSize;
    typFRAME_SIZE usrChildSize;
    float sglChildSetWidth = 0;
    typCOND_COMM_STEP usrComm;
    QString strNameIn;            // directly entered cost line ("" none)
    QString strKikakuIn;
    QString strTaniIn;
    float sglSuryoIn = 0;
    int32_t lngTankaIn = 0;
    float sglDayIn = 0;
    int32_t lngKingakuIn = 0;
    QString strBikouIn;
    float sngKoalaUnpan = 0;
    float sngKoalaKoubai = 0;
    int16_t intKoalaDoshitu = 0;
    float sngKoalaKimenMenseki = 0;
    float sngPlateW = 0;
    int16_t intJointDevo = 0;
    float sngSheetMenseki = 0;
    bool IsAPLSheetDevo = false;
    bool IsUragome = false;
    int16_t UragomeRitu = 0;
    int16_t MortarH = 0;
    std::array<int32_t, 6> UragomeSize{};      // (1 To 5)
    std::array<int32_t, 6> UragomeTanka{};     // (1 To 5)
    int16_t UragomeTankaType = 0;
    int16_t MortarHIndex = 0;
    std::array<float, 6> UragomeDayConstruct{}; // (1 To 5)
    double GRASP_c = 0;

    bool operator==(const typCOND_FRAME&) const = default;
};

// One row of the anchor list of the cost conditions form.
struct typCOND_ANCLIST {
    QString Kouhou;               // anchor method name
    QString Kikaku;               // tendon standard
    QString Nut;
    int16_t Kakou = 0;            // 0 follows bytAssembleType, 1 site only, 2 factory only
    int16_t CmbType = 0;          // head kinds of the method
    int16_t LiftoffIndex = 0;     // head of the lift-off work (list position)
    int16_t FixingIndex = 0;      // head of the re-tensioning work (list position)

    bool operator==(const typCOND_ANCLIST&) const = default;
};

// Inputs of the maintenance estimate, merged from typCOND_COMM and typCOND_CHOICE.
struct typCOND_IJI {
    double Td = 0;
    int16_t LiftoffTeityakuType = 0;
    int16_t FixingTeityakuType = 0;
    int16_t LiftoffCalcType = 0;
    int16_t FixCalcType = 0;
    int16_t LiftoffHonsu = 0;
    int16_t FixHonsu = 0;
    int32_t SekouEntyou = 0;
    int16_t LiftoffCount = 0;
    int16_t FixCount = 0;
    double LiftoffRitu = 0;
    double FixRitu = 0;
    bool IsLiftoffZairyou = false;
    QString LiftoffZairyoumei;
    int32_t LiftoffZairyouTanka = 0;
    bool Liftoffkusabi = false;
    bool Liftoffnut = false;
    bool Liftoffkusabinut = false;
    int16_t AnchorHead = 0;

    bool operator==(const typCOND_IJI&) const = default;
};

// Result of one estimate (yen, days).
struct typDEVO_RESULT {
    uint8_t bytDevoKind = 0;      // anchor family 1-6, structure kind 7-27, maintenance 28
    float sglFreeL = 0;
    int32_t lngSumAnc = 0;
    std::vector<int32_t> lngSumAncStep;      // (1 To intStepNumAnc)
    int32_t lngSumFrame = 0;
    std::vector<int32_t> lngSumFrameStep;    // (1 To intStepNumFrame)
    int32_t lngSumFIn = 0;
    int32_t lngSumFHari = 0;
    float sglSuryoFrame = 0;
    int32_t lngSumIjikanri = 0;
    std::vector<int32_t> lngSumIjikanriStep; // (1 To intStepNumAnc)
    float sglSumAncDay = 0;
    std::vector<float> sglSumAncStepDay;     // (1 To intStepNumAnc)
    float sglSumFrameDay = 0;
    std::vector<float> sglSumFrameStepDay;   // (1 To intStepNumFrame)

    bool operator==(const typDEVO_RESULT&) const = default;
};

// Older layouts of the choices, read only to convert conditions saved by
// older versions. The two oldest hold the unit-price file name before the
// labour-rate file name.
struct typOLD_COND_CHOICE {
    uint8_t bytMethodANC = 0;
    uint8_t bytDigTypeANC = 0;
    QString strFileNameT;
    QString strFileNameB;
};

struct typOLD_COND_CHOICE_V1104 {
    uint8_t bytMethodANC = 0;
    uint8_t bytDigTypeANC = 0;
    QString strFileNameT;
    QString strFileNameB;
    uint8_t bytAssembleType = 0;
};

// Fields 1 to 24 of typCOND_CHOICE.
struct typOLD_COND_CHOICE_V1202 {
    uint8_t bytMethodANC = 0;
    uint8_t bytDigTypeANC = 0;
    uint8_t bytAssembleType = 0;
    QString strFileNameB;
    QString strFileNameT;
    int16_t TeityakuMethod = 0;
    bool IsIjikanri = false;
    int16_t LiftoffCalcType = 0;
    int16_t FixCalcType = 0;
    int16_t LiftoffHonsu = 0;
    int16_t FixHonsu = 0;
    int32_t SekouEntyou = 0;
    int16_t LiftoffCount = 0;
    int16_t FixCount = 0;
    double LiftoffRitu = 0;
    double FixRitu = 0;
    int16_t LiftoffHead = 0;
    int16_t FixHead = 0;
    bool IsLiftoffZairyou = false;
    QString LiftoffZairyoumei;
    int32_t LiftoffZairyouTanka = 0;
    bool Liftoffkusabi = false;
    bool Liftoffnut = false;
    bool Liftoffkusabinut = false;
};

// Fields 1 to 29 of typCOND_CHOICE.
struct typOLD_COND_CHOICE_V1300 {
    uint8_t bytMethodANC = 0;
    uint8_t bytDigTypeANC = 0;
    uint8_t bytAssembleType = 0;
    QString strFileNameB;
    QString strFileNameT;
    int16_t TeityakuMethod = 0;
    bool IsIjikanri = false;
    int16_t LiftoffCalcType = 0;
    int16_t FixCalcType = 0;
    int16_t LiftoffHonsu = 0;
    int16_t FixHonsu = 0;
    int32_t SekouEntyou = 0;
    int16_t LiftoffCount = 0;
    int16_t FixCount = 0;
    double LiftoffRitu = 0;
    double FixRitu = 0;
    int16_t LiftoffHead = 0;
    int16_t FixHead = 0;
    bool IsLiftoffZairyou = false;
    QString LiftoffZairyoumei;
    int32_t LiftoffZairyouTanka = 0;
    bool Liftoffkusabi = false;
    bool Liftoffnut = false;
    bool Liftoffkusabinut = false;
    bool IsDayConstruct = false;
    int16_t ExchangeRateType = 0;
    int16_t WorkDay = 0;
    int16_t CalendarDay = 0;
    float ExchangeRate = 0;
};

} // namespace qost

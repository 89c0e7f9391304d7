#pragma once
// The quantity and cost conditions of one anchor (typ_Anc), one row per result
// of the calculation or one filled by the single-anchor lookup, and the single
// anchor described by texts and values that outside programs send
// (AnchorDataForDDE). Public records of the anchor library.

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

struct typ_Anc {
    int16_t Int_Stdd1 = 0;        // standard number, 1-based (TD_STCODE + 1)
    int16_t Int_Stdd2 = 0;        // tendon number within the standard, 1-based (TD_NUM + 1)
    int16_t Int_StepNumAnc = 0;   // anchor stages
    int16_t Int_StepNumframe = 0; // frame stages
    float Sgl_HorzSpace = 0;      // horizontal spacing, m
    int16_t TDCODENUM = 0;        // TD_CODE
    int16_t TDMECODENUM = 0;      // TD_MECODE
    int16_t TDSTCODE = 0;         // TD_STCODE
    int16_t Int_DataNum = 0;      // rows of the array this row belongs to
    float Sgl_FixL = 0;           // anchor body length La, m
    uint8_t Byt_PullType = 0;     // 0 temporary, 1 permanent
    std::array<float, 2> Sgl_Td{}; // design anchor force per unit system
    int16_t Sgl_FreeL = 0;        // free length (an Integer despite its name)
    int16_t Int_DigFAI = 0;       // drilling diameter, mm
    uint8_t byt_BindType = 0;     // SEEE ground class
    uint8_t Byt_SI = 0;           // unit system of the values, 1 SI
    float Sgl_RestL = 0;          // extra length TD_REMAIN
    float Sgl_MansL = 0;          // SEEE part length a, mm
    float sgl_RingL = 0;          // SEEE bearing ring part c, mm
    int16_t intTdPltLeg = 0;      // plate side length, mm
    float Sgl_PlateThick = 0;     // plate thickness, mm
    float sngTdPltH = 0;          // plate hole diameter, mm
    float sgl_Nut = 0;            // head or nut diameter, mm
    float Sgl_TeiL = 0;           // SEEE anchorage body length b, mm
    uint8_t byt_NType = 0;        // OPC N-value class
    int32_t lng_OPCLen = 0;       // OPC load-bearing body length, mm
    uint8_t byt_Extention = 0;    // SSL-CE extensions
    float sngHeisoku = 0;         // SSL added length
    float sngSSLShiatu = 0;       // SSL bearing body length
    float sglInjectionKei = 0;    // RSI injection pipe inner diameter
    float sglRSITauR = 0;         // RSI increase rate
    float sglRSIMansL = 0;        // RSI length
    int16_t TeityakuType = 0;
    int16_t LiftoffIndex = 0;
    int16_t FixingIndex = 0;
    float KUSABI_SentanLen = 0;   // KUSABI tip fixing length, m
    float KUSABI_la = 0;          // KUSABI anchor body length, m
    float Sgl_FreeLen = 0;        // free length Lf typed into the result table, m (0: none)
};

struct AnchorDataForDDE {
    QString strKozai;        // method name (MT_MENAME)
    QString strSyubetu;      // standard name (MT_STANAME); may be empty
    QString strKikakuYobina; // call name of the tendon (TD_NAME)
    int16_t AncType = 0;     // 0 temporary, 1 permanent (above 1 counts as 1)
    double AncAllLen = 0;    // total anchor length, m
    double AncFreeLen = 0;   // free length, m
    double AncFixLen = 0;    // anchor body length, m
    double HorzSpace = 0;    // horizontal spacing, m
    double AncNeedPower = 0; // required anchor force (SI)
    int16_t SEEEpower = 0;   // SEEE ground class 0 / 1
    int16_t OPClenOption = 0; // OPC N-value class 0 / 1
    double SSLheisoku = 0;
    int16_t SSLtaigeoID = 0;
};

} // namespace lumo

#pragma once
// Anchor design records as files of older versions hold them, for tests that
// need the bytes of an old project file. sampleOldAncInf<Rec>() fills every
// member group a layout has with recognisable values (the constants below);
// appendOldAncInf writes a record in its own layout, exactly as a file of
// that version stores it.

#include "anchor/entry/ancinf.h"
#include "common/io/binaryio.h"
#include "common/io/recordwalk.h"

#include <QString>

namespace tervan {

namespace testing {

// Values of the sample records. The chosen tendons are entries 0..2 (count 3):
// entry 0 is material 1, method 7 (the one that takes the record's grout
// stress in the oldest layouts); entry 5 is filled although not chosen.
inline constexpr int16_t kSampleTendonNum = 3;
inline constexpr float kSampleSigmaca = 24.0f;
inline constexpr int kSampleDetailEntries = 5; // detail/SSL entries 0..4 are filled

inline lumo::typTENINF sampleTendon(int i)
{
    static const int16_t codes[][3] = {{1, 7, 2}, {2, 1, 3}, {1, 6, 0}, {0, 0, 0}, {0, 0, 0}, {3, 3, 1}};
    lumo::typTENINF t;
    t.intCode = codes[i][0];
    t.intMeCode = codes[i][1];
    t.intStaNo = codes[i][2];
    t.sngStrsAdh = {8.0f + float(i), 0.8f + float(i)};
    t.strAncName = QStringLiteral("工法%1").arg(i);
    t.strStaName = QStringLiteral("規格%1").arg(i);
    t.TeityakuType = int16_t(1 + i);
    t.LiftoffIndex = int16_t(2 + i);
    t.FixingIndex = int16_t(3 + i);
    return t;
}

// The detail (or SSL) entry i of the samples; the later layouts' members are
// set too and ignored where a layout lacks them.
inline lumo::TypDetailItemInf sampleDetail(int i)
{
    lumo::TypDetailItemInf d;
    d.sngSigmaca = 10.0f + float(i);
    d.IntGenbaHikinuki = 1;
    d.IntKyokugen = int16_t(i);
    d.sngHakaiAnzenritu = 2.5f;
    d.sngMaxKajyuu = 400.0f + float(i);
    d.intDoshitu = 1;
    d.sngHeisokuAnzenritu = 1.5f;
    d.sngqu = 1.0f + float(i);
    d.sngPoason = 0.3f;
    d.sngk0 = 0.4f;
    d.sngFai = 30.0f + float(i);
    d.sngC = 15.0f + float(i);
    d.RSI_TauR = 0.5f + float(i);
    d.RSI_TauTa = 1.25f + float(i);
    d.KUSABI_k_type = 1;
    d.KUSABI_k = 30.0f + float(i);
    return d;
}

namespace detail {

// Copies the members of a sample entry that the entry type of a layout has.
template <class T> void setTendon(T& t, const lumo::typTENINF& s)
{
    t.intCode = s.intCode;
    t.intMeCode = s.intMeCode;
    t.intStaNo = s.intStaNo;
    t.sngStrsAdh = s.sngStrsAdh;
    if constexpr (requires { t.strAncName; }) {
        t.strAncName = s.strAncName;
        t.strStaName = s.strStaName;
    }
    if constexpr (requires { t.TeityakuType; }) {
        t.TeityakuType = s.TeityakuType;
        t.LiftoffIndex = s.LiftoffIndex;
        t.FixingIndex = s.FixingIndex;
    }
}

template <class T> void setDetail(T& d, const lumo::TypDetailItemInf& s)
{
    d.sngSigmaca = s.sngSigmaca;
    d.IntGenbaHikinuki = s.IntGenbaHikinuki;
    d.IntKyokugen = s.IntKyokugen;
    d.sngHakaiAnzenritu = s.sngHakaiAnzenritu;
    d.sngMaxKajyuu = s.sngMaxKajyuu;
    d.intDoshitu = s.intDoshitu;
    d.sngHeisokuAnzenritu = s.sngHeisokuAnzenritu;
    d.sngqu = s.sngqu;
    d.sngPoason = s.sngPoason;
    d.sngk0 = s.sngk0;
    d.sngFai = s.sngFai;
    d.sngC = s.sngC;
    if constexpr (requires { d.RSI_TauR; }) {
        d.RSI_TauR = s.RSI_TauR;
        d.RSI_TauTa = s.RSI_TauTa;
    }
    if constexpr (requires { d.KUSABI_k; }) {
        d.KUSABI_k_type = s.KUSABI_k_type;
        d.KUSABI_k = s.KUSABI_k;
    }
}

} // namespace detail

// A record of any layout (typOLD2ANCINF ... typANCINF) with the sample values
// in every member it has.
template <class Rec> Rec sampleOldAncInf()
{
    Rec a;
    if constexpr (requires { a.bytCallType; })
        a.bytCallType = 7;
    a.strDistName = QStringLiteral("旧地区");
    a.strLineName = QStringLiteral("測線A");
    a.strNote = QStringLiteral("備考");
    a.bytExtType = 1;
    a.bytAssType = 1;
    a.sngGRest = {12.5f, 122.5f};
    a.sngGrade = 25.0f;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 4;
    a.sngGIncLow = 10.0f;
    a.sngGIncUpp = 45.0f;
    a.sngGIncInt = 5.0f;
    if constexpr (requires { a.intGSakukou; }) {
        a.intGSakukouType = 1;
        a.intGSakukou = 135;
        a.intHSakukouType = 1;
        a.intHSakukou = 115;
        a.intASakukouType = 1;
        a.intASakukou = 90;
    }
    if constexpr (requires { a.IsFixTd; }) {
        a.IsFixTd = true;
        a.sngFixTd = 300.0f;
        a.IsTdLimit = true;
        a.sngTdLimit = 500.0f;
    }
    a.usrHor[0] = {0, 20.0f};
    a.usrHor[1] = {1, 196.0f};
    a.sngHInterval = 3.0f;
    a.sngIncLow = 15.0f;
    a.sngIncUpp = 40.0f;
    a.sngIncInt = 5.0f;
    a.bytCalType = 1;
    a.sngPSafetyFac = 1.2f;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.bytAngType = 1;
    a.sngAngFri = 0.6f;
    for (int i : {0, 1, 2, 5})
        detail::setTendon(a.usrTENDON[std::size_t(i)], sampleTendon(i));
    a.intTendonNum = kSampleTendonNum;
    a.bytTensType = 2;
    a.usrCond[0] = {0.2f, 0.15f, 2.5f, 0.5f};
    a.usrCond[1] = {0.3f, 0.25f, 0.0f, 1.0f};
    a.bytBindType = 2;
    if constexpr (requires { a.sngSigmaca; }) {
        a.bytNType = 1;
        a.sngSigmaca = kSampleSigmaca;
    }
    if constexpr (requires { a.usrTENDONSSL; }) {
        for (int i = 0; i < kSampleDetailEntries; ++i)
            detail::setDetail(a.usrTENDONSSL[std::size_t(i)], sampleDetail(i));
    }
    if constexpr (requires { a.usrTENDONDetail; }) {
        for (int i = 0; i < kSampleDetailEntries; ++i)
            detail::setDetail(a.usrTENDONDetail[std::size_t(i)], sampleDetail(i));
    }
    if constexpr (requires { a.intPrType; }) {
        a.intPrType = 1;
        a.sngAncNum = 2.0f;
    }
    if constexpr (requires { a.autoRanges; }) {
        a.autoRanges.sngARest = {1.0f, 9.5f};
        a.autoRanges.sngAGrade = 33.0f;
        a.autoExec.intAExeNo = 3;
        a.autoExec.sngARndUnit = 0.5f;
    }
    return a;
}

// Appends rec in its own layout, as a file of that layout's versions holds it.
template <class Rec> void appendOldAncInf(vbio::BinaryWriter& w, const Rec& rec)
{
    vbio::writeRecord(w, rec);
}

// Appends the sample record of a layout.
inline void appendSampleAncInf(vbio::BinaryWriter& w, lumo::AncLayout layout)
{
    using enum lumo::AncLayout;
    switch (layout) {
    case OLD2: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD2ANCINF>()); return;
    case OLD5: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD5ANCINF>()); return;
    case OLD602: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD602ANCINF>()); return;
    case OLD703: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD703ANCINF>()); return;
    case OLD901: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD901ANCINF>()); return;
    case OLD1002: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD1002ANCINF>()); return;
    case OLD1104: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD1104ANCINF>()); return;
    case OLD1202: appendOldAncInf(w, sampleOldAncInf<lumo::typOLD1202ANCINF>()); return;
    case Current: appendOldAncInf(w, sampleOldAncInf<lumo::typANCINF>()); return;
    }
}

} // namespace testing

} // namespace tervan

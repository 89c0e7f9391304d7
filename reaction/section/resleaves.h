#pragma once
// The leaf classes of the limit-state result tree: the section, the main bars
// and stirrups of a candidate, and one class per check (bending, shear,
// bending crack, shear crack, lap joint). They hold what the check computed,
// already rounded to its display pattern; new objects hold the unset markers
// (Single -1E+38, Integer -32768, empty text, False).
//
// CheckModify compares exactly, member by member in the order declared here,
// and stops at the first difference (True = differs).

#include <QString>
#include <cstdint>

#include "common/vb/vbnum.h"

namespace kovo {

class CResWakuInf {
public:
    CResWakuInf() { InitData(); }
    void InitData();
    void Copy(const CResWakuInf& vData);
    bool CheckModify(const CResWakuInf& vData) const;

    float b, h, d;     // section, mm
    float D1, fck;     // not written by the check
    QString WakuZai;   // not written by the check
};

// Main bars of one candidate. Yobikei, Phai and TekkinAs are derived from the
// row YobikeiIndex of the library's bar table (and n); their setters store a
// value that only Copy and CheckModify see.
class CResTekkinInf {
public:
    CResTekkinInf() { InitData(); }
    void InitData();
    // Raises "Subscript out of range" when vData's row is not 1..12 (after
    // Zaishitu has been taken over).
    void Copy(const CResTekkinInf& vData);
    bool CheckModify(const CResTekkinInf& vData) const;

    QString Zaishitu;
    QString Yobikei() const;          // bar name of the row
    void setYobikei(const QString& v) { storedYobikei_ = v; }
    int16_t YobikeiIndex;
    float Phai() const;               // nominal diameter of the row, mm
    void setPhai(float v) { storedPhai_ = v; }
    int16_t n;                        // bars of the candidate; 0 when fewer than two fit
    int16_t nMax;                     // largest count that fits
    float TekkinAs() const;           // area of the n bars, mm2 (0 while n is unset)
    void setTekkinAs(float v) { storedTekkinAs_ = v; }
    float HaitiLen;                   // placement width, mm
    float c;                          // cover to the bar surface, mm
    float cs;                         // centre spacing, mm
    float a;                          // clear spacing, mm

private:
    QString storedYobikei_;
    float storedPhai_;
    float storedTekkinAs_;
};

class CResStirrupInf {
public:
    CResStirrupInf() { InitData(); }
    void InitData();
    void Copy(const CResStirrupInf& vData);
    bool CheckModify(const CResStirrupInf& vData) const;

    bool IsHaiti;       // not written by the check
    QString Zaishitu;
    QString Yobikei;
    float Phaiw;        // mm
    int16_t nw;         // legs
    float s;            // spacing, mm (as designed, also when the bars do not fit)
    float StirrupAs;    // area of one set, mm2
    bool HaitiFuka;     // the bars and stirrups do not fit into the section

    // False when the candidate's bars cannot be placed: either marked so by
    // the check or, for results made before the mark, a spacing of 0.
    bool Placeable() const { return !HaitiFuka && s != 0; }
};

class CResMoment {
public:
    CResMoment() { InitData(); }
    void InitData();
    void Copy(const CResMoment& vData);
    bool CheckModify(const CResMoment& vData) const;

    float AlphaCalc, Alpha, EcuCalc, Ecu, fydCalc, fyd, fcdCalc, fcd;
    float p, pb, pb75;
    QString Syousa_p_Fugou;
    int16_t Syousa_p_Hantei;
    float beta, k1Calc, k1, k2, Mu, Mud, Syousa_Mud;
    QString Syousa_Mud_Fugou;
    int16_t Syousa_Mud_Hantei;
};

class CResSendan {
public:
    CResSendan() { InitData(); }
    void InitData();
    void Copy(const CResSendan& vData);
    bool CheckModify(const CResSendan& vData) const;

    float fvcdCalc, fvcd, BetadCalc, Betad, BetapCalc, Betap, Vcd, fwyd, Z;
    float Vsd, Vyd, fwcdCalc, fwcd, Vwcd;
    QString SyousaVwcdFugou;
    int16_t SyousaVwcdHantei;
    float SyousaVd;
    QString SyousaVdFugou;
    int16_t SyousaVdHantei;
};

class CResMageHibi {
public:
    CResMageHibi() { InitData(); }
    void InitData();
    void Copy(const CResMageHibi& vData);
    bool CheckModify(const CResMageHibi& vData) const;

    float wa, waKeisuu;
    QString waBikou;
    float nDash, K, j, Sigmase, w, Syousaw;
    QString SyousaFugou;
    int16_t SyousaHantei;
};

class CResSendanHibi {
public:
    CResSendanHibi() { InitData(); }
    void InitData();
    void Copy(const CResSendanHibi& vData);
    bool CheckModify(const CResSendanHibi& vData) const;

    float fcd, fvcdCalc, fvcd, Vcd, Vcd7;
    QString Vcd7Fugou;
    int16_t Vcd7Hantei; // 1: Vd of the crack checks reaches 0.7 Vcd (a condition, not a pass mark)
    float Sigmawpd, SyousaSigmawpd;
    QString SyousaSigmawpdFugou;
    int16_t SyousaSigmawpdHantei;
};

class CResTugite {
public:
    CResTugite() { InitData(); }
    void InitData();
    void Copy(const CResTugite& vData);
    bool CheckModify(const CResTugite& vData) const;

    float fbodCalc, fbod, c, kc, Alpha, ld;
};

} // namespace kovo

#pragma once
// The limit-state check chapter of the slope-frame report: what every page
// reads (the report candidate, the member, the coefficients, the material
// name, the stirrup and mortar switches) and the page fills, one function
// per layout / template. The page order, placements and breaks are the table
// in nori_seinou_checks.cpp.

#include "reaction/report/reportscript.h"
#include "reaction/report/reportvalues.h"

#include <QString>

#include <cstdint>

namespace kovo {
class CDataGammaKeisuu;
class CDataSeinouKeisuu;
class CResSeinouItem;
class CResWakuInf;
} // namespace kovo

namespace kovo::PrnNori::seinou {

struct CheckPage {
    const ReportValues& v;
    ReportScript& s;
    bool paper = true;
    bool stirrups = false;               // the limit-state design places stirrups
    bool mortar = false;                 // sprayed frame of mortar
    QString M;                           // the frame material's name
    const CResSeinouItem* item = nullptr; // the report candidate
    const CResWakuInf* waku = nullptr;   // the member
    const CDataSeinouKeisuu* k = nullptr;
    const CDataGammaKeisuu* g = nullptr;

    // A Single of the results in format; unset markers leave the field unwritten.
    void num(const QString& field, float value, const QString& format) const;
    // A value copied to Double (the design forces, D1).
    void dbl(const QString& field, double value, const QString& format) const;
    void text(const QString& field, const QString& text) const { s.text(field, text); }
    void paperText(const QString& field, const QString& text) const
    {
        if (paper)
            s.text(field, text);
    }
    void docText(const QString& field, const QString& text) const
    {
        if (!paper)
            s.text(field, text);
    }
    // The chapter number into 節: full-width digits on paper, plain in documents.
    void sectionNo() const;
    // "OK" for 1, "OUT" for 0, nothing for a check not computed.
    void okOut(const QString& field, int16_t judgement) const;
    // Factor i of the coefficients (nothing without coefficients).
    void gammaC(const QString& field, int16_t i) const;
    void gammaS(const QString& field, int16_t i) const;
    void gammab(const QString& field, int16_t i) const;
    void gammaa(const QString& field, int16_t i) const;
    void gammaf(const QString& field, int16_t i) const;
    void gammai(const QString& field, int16_t i) const;
    // The sign between a computed value and its upper limit: "≦" when it
    // stays within, "＞" when it exceeds it (as Singles, as the cap lines).
    void limitSign(const QString& field, float value, float limit) const;
    // The three cap fields when value exceeds limit (both as Singles).
    void cap(float value, float limit, const QString& f1, const QString& t1, const QString& f2, const QString& t2,
             const QString& f3, const QString& t3) const;
    // The member's b, h, d.
    void member(const QString& field, char which) const;
};

// True when value, taken as a Single, is strictly above limit.
inline bool exceeds(float value, float limit)
{
    return value > limit;
}

// Bar diameters with the decimals the check computes with (19.1, 9.53).
QString barDiameterFormat();

// Member and materials, stirrups, bar arrangement, factors, design forces.
// The subscript of the material's symbol V ("cd", "wcd") and the rest of its
// sentence, on paper.
void materialSubscript(const CheckPage& p, const QString& subscript);

void fillN15S01_1(const CheckPage& p);
void fillN15S01_2(const CheckPage& p);
void fillN15S01_3(const CheckPage& p);
void fillN15S02(const CheckPage& p);
void fillN15S03(const CheckPage& p);
// Ultimate limit state: bar ratio, bending, shear, web compression.
void fillN15S04(const CheckPage& p);
void fillN15S05(const CheckPage& p);
void fillN15S05_OK(const CheckPage& p);
void fillN15S06(const CheckPage& p);
void fillN15S07_1True(const CheckPage& p);
void fillN15S07_2(const CheckPage& p);
void fillN15S08_1True(const CheckPage& p);
void fillN15S08_1False(const CheckPage& p);
void fillN15S08_OK(const CheckPage& p);
// Serviceability: steel stress, crack width, shear crack.
void fillN15S09(const CheckPage& p);
void fillN15S10(const CheckPage& p);
void fillN15S11(const CheckPage& p);
void fillN15S11_VHantei(const CheckPage& p);
void fillN15S11_True(const CheckPage& p);
void fillN15S11_TrueZero(const CheckPage& p);
void fillN15S11_False(const CheckPage& p);
// The design shear of the crack checks does not exceed Vcd: the stirrups
// carry no shear (the page of a zero stirrup stress stands for the formula's).
bool stirrupsCarryNoShear(const CheckPage& p);

// The cover line of the steel-stress page: cover c written as a Single
// prints without a format, then the environment's sentence ending.
QString coverLine(float c, const QString& waBikou);

} // namespace kovo::PrnNori::seinou

#pragma once
// The rules the steel reports share between their pages and both outputs:
// the values derived once per waler report, the span case that picks the
// moment and shear layouts, the span coefficients, the maxima, the
// judgement texts and the section numbers of the chapters. Pure functions of
// the library's records and results, so they are tested without a report.

#include "reaction/record/haninf.h"
#include "reaction/steel/steelresults.h"

#include <QString>

#include <cstdint>

namespace kovo {

namespace basPrnHara {

// value rounded to four decimals as a fixed-point conversion does (ties to
// even), widened to double.
double Round4(float value);

// Values derived once at the start of the waler report.
struct WalerValues {
    bool concentrated = false; // KH_Sayou not 0
    QString prefix;            // "O" distributed, "OS" concentrated load
    QString upperLoad;         // "Wxn" / "Pxn"
    QString lowerLoad;         // "Wxm" / "Pxm"
    double Td = 0, l = 0, ll = 0, alfa = 0, n = 0, m = 0; // rounded to 4 dp
    int16_t ln = 0;
    double lr = 0, lB = 0;     // by load case, not rounded
    double la = 0, lb = 0;     // the longer and the shorter overhang
    double corrosion = 0;      // KH_Sabishiro, 4 dp
};
WalerValues DeriveWaler(const typHanInf& rec, const typHan2Inf& rec2, const steel::typKHRes& sel);

// The span case of layouts 6 to 9. valid is false for a distributed load
// over fewer than one span (the calculation input refuses it): the names
// then name no layout.
struct SpanCase {
    bool valid = false;
    QString digit;   // layout 6: prefix + "131_" + digit
    QString suffix;  // layouts 7, 8, 9: prefix + "1323" / "1331" / "13313" + suffix
    int32_t top7 = 0; // positions of the continued layouts 7 and 9 (0.01 mm)
    int32_t top9 = 0;
};
SpanCase SpanCaseOf(bool concentrated, int16_t ln, double ll, double lr);

// Coefficients of a distributed load over more than one span.
struct SpanCoefficients {
    int momentDenominator = 0;
    int shearNumerator = 0;
    int shearDenominator = 0;
};
SpanCoefficients SpanCoefficientsOf(int16_t ln);

// The design value of two candidate forces: the magnitude of the first when
// it is strictly greater in magnitude, else that of the second. The forces
// of a member whose share of the load is negative are negative; the larger
// of them is the one of the larger magnitude.
double LargerEffect(double first, double second);

// Layout 5: "O123_4" channel, "O123_1" H without and "O123_2" H with corrosion.
QString SectionLayout(int16_t kouzai, double corrosion);

// True when stress is strictly below allowable; an unset stress or
// allowable never passes.
bool StrictlyBelow(double stress, double allowable);
// True when stress is at most allowable (the weld); unset never passes.
bool AtMost(double stress, double allowable);

// The sign and verdict of a waler or bracket-plate check (equality fails):
// "＜"/"<" (paper/document) and "OK", else "≧" and "OUT".
QString LessSign(bool passes, bool paper);
QString Verdict(bool passes);

// The two closing texts of the waler report from its five verdicts.
QString ConclusionText3(bool allOk);
QString ConclusionText4(bool allOk);

// Digits 0-9 replaced by their full-width forms (section numbers on paper).
QString FullWidthDigits(const QString& text);
// The section number as the field "節" receives it.
QString SectionText(int16_t number, bool paper);

// First section numbers before the chapter advances them: brackets 0 when
// the report part is 2, else 4; pedestal 1 when it is 4, else 7.
int16_t BracketSectionStart(int16_t part);
int16_t PedestalSectionStart(int16_t part);

// The bracket picture: "PL" for plates, "溝"/"H" by waler kind, "1"/"2" by
// DB1 type, then ".emf".
QString BracketPicture(int16_t bracketKind, int16_t walerKind, int16_t db1Type);
// The diagonal's layout by slenderness: "B163_1" (<= 18), "B163_2" (<= 92), "B163_3".
QString DiagonalLayout(double lambda);

} // namespace basPrnHara

} // namespace kovo

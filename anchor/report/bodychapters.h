#pragma once
// The anchor-body chapters of the calculation report that replace the common
// bond and body length chapters for the compression-type methods, and the
// closing chapter of the anchor lengths per stage. Each is a page procedure
// of the frame (reportframe.h): it composes its page, drawn or only counted,
// closes it and returns what the page close returned (1 drawn, else 0).

#include <QString>

#include <cstdint>

namespace report {
class ReportEngine;
}

namespace lumo {
struct typCALINF;
}

namespace lumo::basReport {

// The bond length chapter of every method without a chapter set of its own:
// the design values, the perimeter and drilling diameter, and lsa (SEEE:
// its own chapter). Leaves the page open (0) but for SEEE and type 11.
int16_t PrintBondLengthChapter(::report::ReportEngine& c, int index);
// The SEEE bond length and minimum length blocks below the open page;
// startTop: where they begin (at 100 %) when the page is only counted. -1
// when the page is left open, else the result of a page close after which
// the run stops (the table went on past a drawn page in preview, or past
// the print range).
int16_t PrintSeeeChapter(::report::ReportEngine& c, int index, double startTop);
// Writes "dA": the input set's diameter, else the tendon row's when not 0.
void SetDrillDiameterField(::report::ReportEngine& c, const typCALINF& r);

// The anchor body length section for record r (a copy the caller may have
// changed) and the decided La; drawn on the open page.
void PrintBodyLengthSection(::report::ReportEngine& c, const typCALINF& r, float decidedLa);
// Its decision sentence, stating decidedLa wherever it names the decided length.
QString BodyLengthSentence(const typCALINF& r, float decidedLa);
// The legend beside the drilling diameter of the la formula, printed in mm:
// only the gravitational-unit formula divides by it in cm.
QString DiameterLegend(bool si);
// The load-body chapter of KTB (3) and SuperMC (8) below the body length
// section: 0 nothing drawn, 1 drawn on the page the caller closes, 2 in
// preview when it drew and closed the page shown (the run stops).
int16_t PrintLoadBodyChapter(::report::ReportEngine& c, int index, int16_t calType);
// The page procedure of the anchor body length after the bond length chapter.
int16_t PrintBodyLengthChapter(::report::ReportEngine& c, int index);

// SSL-CE and QSA (calculation types 4 and 23), three pages in this order:
// the anchor body length from skin friction and from the grout compressive
// stress with the decision on La; the failure-shape picture with the tendon
// standard; the bond length of the fixing fitting or load body.
int16_t PrintCompBodyLength(::report::ReportEngine& c, int index);
int16_t PrintCompFailureShape(::report::ReportEngine& c, int index);
int16_t PrintCompBondLength(::report::ReportEngine& c, int index);
// The values their formulas take, in the SI quantities the calculation
// works in whatever the unit system: Td in kN ("###0.0") and the skin
// friction τ in N/mm² ("###0.00", converted from kgf/cm² "###0.000").
struct CompValueTexts {
    QString td, tau;
};
CompValueTexts CompValues(const typCALINF& r);

// SSL-M (17) and SSL-P (18): the core-removal blocking length hr and the
// anchor body length La = bearing body + hr, one page.
int16_t PrintSslBlockingM(::report::ReportEngine& c, int index);
int16_t PrintSslBlockingP(::report::ReportEngine& c, int index);

// RSI (20): lsa, lsa', la from the raised skin friction and the decision
// on La, one page.
int16_t PrintRsiChapter(::report::ReportEngine& c, int index);
// The RSI page's texts, for the paper page and the document. The formulas of
// lsa and la are the ones the calculation used (lsa plain or with the bond
// beyond 3 m counted half; la by its kind), each with its values put in:
// lsa and la in the units of the unit system (Td in kN, U and D in mm, a
// result in mm; or tf, cm, cm), Td put in as N (kgf), Td × 10³; lsa' with Td
// in kN and its whole number in mm in both.
struct RsiFormulas {
    QString lsa, lsaValues, lsaMinus, la;
    // The values line of la ("a ＝ 12.19 × 10³ × 2.5 ／（π × 9.0 × 2.40 ）").
    QString laValues;
    // Td, U and dA in the units of those formulas, and the units printed
    // beside the values.
    QString td, tdUnit, u, uUnit, stressUnit, tdKN, dA, dAUnit;
    // The results: lsa, lsa' and la (whole number, then m), their maximum.
    QString resLsa, resLsaDash, resLa, resMaxla, resMax;
};
// dA: the drilling diameter (mm, 0 when there is none); tau: the skin
// friction raised by the increase rate, in the unit system's stress unit.
RsiFormulas RsiFormulaTexts(const typCALINF& r, float dA, float tau);
// The raised skin friction τ as the page and the document print it: with
// the digits the calculation works with, at least two decimals.
QString RsiTauText(float tau);

// KUSABI (22): la1, la2, the anchorage length La and the restraint-device
// embedded length hr, one page.
int16_t PrintKusabiChapter(::report::ReportEngine& c, int index);

// The anchor length L = La + Lf: a table with one row per stage of the free
// lengths given in the report dialog (40 rows a page), or the sentence for
// the result's own free length. The result of the last page close.
int16_t PrintStageLengths(::report::ReportEngine& c, int index);

} // namespace lumo::basReport

#pragma once
// The anchor calculation report and the result list as documents: the
// drivers, the shared report values and helpers, and every chapter (method
// page, opening chapters, calculation chapters, result summary). Each chapter
// opens its templates from the library's form folder, fills their marks
// ("#Td#") and leaves them to WordPrintOut, which joins them into one
// document.
//
// Chapters return 1 to go on and 0 when an error ended them (among them the
// error WordPrintOut raises after a cancel or for a missing template); the
// driver then ends the run without a document. Nothing here writes
// calculation state.

#include "anchor/calc/calcrecord.h"
#include "docout/output/wordprintout.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumo::basReportDoc {

// The module state of one loaded library.
struct ReportDocState {
    std::unique_ptr<scrivo::WordPrintOut> objWordOut;
    std::array<int16_t, 3> intChapterNo{};
    std::array<QString, 3> strUnitName;  // force, stress stem, small force
    std::array<QString, 2> strNumFormat;
    QString strTendonKind;               // at most 50 ANSI bytes
    QString strAncEffect;
    QString strAncRank;
    int16_t intSakuF = 0;                // drilling column of the chosen standard
    float sngReportLa = 0;               // La the report writes, m
    int16_t intStageTableFlag = 0;       // 1: the stage-length chapter follows
    // Set before a run by the caller: runs at every template opened, so the
    // wait window's cancel gets through (see WordPrintOut::setYieldHook).
    std::function<void()> yieldHook;
};

ReportDocState& docState();

// The output object, created on first use with the yield hook above.
scrivo::WordPrintOut& WordOut();

// Whole runs: 1 when cancelled from the wait window, else 0.
int16_t WordCalcReport();
int16_t WordResultList();

// Shared values of the calculation record of index.
void PrepareReportData(int index);

// Heading counters of level 0-2; writes "2．1．3" into "#fieldName#" when
// writeFlag is 1.
void WordHeadingNo(scrivo::WordPrintOut& out, int16_t writeFlag, int16_t level, const QString& fieldName);
QString SiFieldName(const QString& name, int16_t unitSystem);
int16_t WordNewPage(scrivo::WordPrintOut& out, int16_t flag);
int16_t WordNewSection(scrivo::WordPrintOut& out, int16_t flag);
void WordTableBorders(scrivo::WordPrintOut& out, int32_t row, int32_t lineWidth);

// The method description page of the result's method; written is set when a
// template was opened (types without a page write none). 1 or 0 on error.
int16_t WordMethodPage(scrivo::WordPrintOut& out, int index, bool* written = nullptr);
// The template of the method page of a calculation type and standard index;
// empty for a type without a page.
QString MethodPageTemplate(int16_t calType, int16_t staNo);

// Title page, design case and bond page; leaves "共通C.doc" open. Errors
// reach the caller. Always 0.
int16_t WordOpeningChapters(scrivo::WordPrintOut& out, int16_t titleKind, int16_t resultRow);

// The opening chapters and the result summary of the record of index.
int16_t WordResultSummary(scrivo::WordPrintOut& out, int index);
// The summary template of a record: the long form when a single free length
// is known and no stage lengths are given.
QString SummaryTemplate(int16_t calType, bool longForm);

// The list layout: template, first table row, column count, row block.
struct ListLayoutInfo {
    QString form;
    int32_t firstRow = 3;
    int32_t columns = 0;
    int32_t block = 0;
};
ListLayoutInfo ListLayout(bool freeLen);

// --- calculation chapters: (out, result index) → 1 go on, 0 failed ---------

// Runs a chapter's work: 1 when it ended normally, 0 on an error. With
// envErrorBox an error other than a cancel shows the "環境エラー" box first.
int16_t RunChapter(scrivo::WordPrintOut& out, bool envErrorBox, const std::function<void()>& work);
// One line of running text as a new copy of "文.doc"; joined takes the empty
// last line of the copy away so the line follows the one before without a gap.
void WriteLine(scrivo::WordPrintOut& out, const QString& text, bool joined = false);

// Design case, standard, support type, tendon, rank, τb and bond table.
int16_t WordDesignConditions(scrivo::WordPrintOut& out, int index);
// Skin friction, safety factor, drilling diameter and, for RSI, τta.
int16_t WordGroundFriction(scrivo::WordPrintOut& out, int index);
// SSL-M / SSL-P: the allowable anchorage force P0 against Td.
int16_t WordSslFailureLoad(scrivo::WordPrintOut& out, int index);
// How Td follows from Pr (landslide) or Po (shortfall of horizontal force).
int16_t WordDesignAnchorForce(scrivo::WordPrintOut& out, int index);
// The tendon and its allowable tensile force checks.
int16_t WordTendonChapter(scrivo::WordPrintOut& out, int index);
void WordTensileLines(scrivo::WordPrintOut& out, int index);
void WordTensileLinesTus(scrivo::WordPrintOut& out, int index);
// The bond chapters (skin friction and τb, perimeter and dA, lsa); KTB and
// SuperMC get one skin-friction chapter instead.
int16_t WordBondChapter(scrivo::WordPrintOut& out, int index);
// SEEE: lsa' against the minimum body length and the table of the type's
// minimum lengths. Errors reach the caller.
void WordSeeeBondChapter(scrivo::WordPrintOut& out, int index);

// la from the skin friction and the decision on La for the record p (a copy
// the caller prepared: calculation type -1 for the adopted tendon of a KTB or
// SuperMC result), compared with the adopted length q. Errors reach the
// caller.
void WordBodyLength(scrivo::WordPrintOut& out, const typCALINF& p, float q);
// The body length chapter and, for KTB and SuperMC, the load-body pages.
int16_t WordBodyLengthChapters(scrivo::WordPrintOut& out, int index);
// SSL-M / SSL-P: the core-removal blocking length hr and La.
int16_t WordSslmBlocking(scrivo::WordPrintOut& out, int index);
int16_t WordSslpBlocking(scrivo::WordPrintOut& out, int index);
// KUSABI: la from la1 and la2, hr and La = la + hr.
int16_t WordKusabiLa(scrivo::WordPrintOut& out, int index);
// RSI: lsa, lsa', la, their maximum and La.
int16_t WordRsiLa(scrivo::WordPrintOut& out, int index);
// SSL-CE / QSA: La from skin friction and grout compression, the anchor kind
// and standard lengths, the fixing-fitting or load-body bond length.
int16_t WordSslKousoku1(scrivo::WordPrintOut& out, int index);
int16_t WordSslKousoku2(scrivo::WordPrintOut& out, int index);
int16_t WordSslKousoku3(scrivo::WordPrintOut& out, int index);
// The anchor length L = La + Lf: sentences, or the table of the free lengths
// given per stage (40 rows a page, one total).
int16_t WordAnchorLength(scrivo::WordPrintOut& out, int index);
int16_t ListPageCount(int rows);

} // namespace lumo::basReportDoc

#pragma once
// The reports of the flat block (basHei), the cross block (basCross) and the
// continuous slab (basRen). Each driver prints its first sheet, then the
// list or its chapters; most chapters are the slope frame's (nori.h,
// nori_chapters.h), the own pages are walks below. The block and slab
// drivers set the chapter number before each chapter.

#include "reaction/report/walk.h"

#include <QString>

#include <cstdint>

namespace kovo::basHei {

// Drivers, registered for ReportFamily::Hei, Cross and Ren.
void PrintHeiReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

// Flat-block pages; the cross block and the slab call several of them.
void PrintHyoushi(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
int32_t PrintKeijouGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKeijouSunpou(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// Allowable stresses under the heading number text (paper "１．２．３",
// document "1.2.3").
void PrintKyoyouOuryoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintHanryokuKeisuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintJibanShiji(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKasouHariHaba(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintSayouKajyuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenryoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenryokuYoko(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintOshinuki(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

// --- choices shared by both routes ----------------------------------------------
// Design-policy sentence of the flat (cross = false) or cross block.
QString policySentence(int16_t buntan, int16_t typeW, bool cross, bool fullWidth);
QString shapeSummaryStem(const ReportValues& v, int32_t* height = nullptr);
QString shapeStem(const ReportValues& v);
// The acting-load page: a single loaded beam takes its own page whatever
// the load distribution.
QString actingLoadStem(const ReportValues& v);
QString forcesStem(const ReportValues& v);
QString yokoForcesStem(const ReportValues& v);
// The punching stress passes within the comparison tolerance.
bool punchingPasses(double tauP, double tauPa);

// The own chapters of the three reports. The drivers call them through
// this table so that a test can record which come under which number.
struct BlockChapterTable {
    ChapterWalk HeiHyoushi = &PrintHyoushi;
    ChapterWalk HeiSekkeiHoushin = &PrintSekkeiHoushin;
    ChapterWalk HeiKeijouSunpou = &PrintKeijouSunpou;
    ChapterWalk HeiKyoyouOuryoku = &PrintKyoyouOuryoku;
    ChapterWalk HeiJibanShiji = &PrintJibanShiji;
    ChapterWalk KasouHariHaba = &PrintKasouHariHaba;
    ChapterWalk HeiSayouKajyuu = &PrintSayouKajyuu;
    ChapterWalk HeiDanmenryoku = &PrintDanmenryoku;
    ChapterWalk HeiDanmenryokuYoko = &PrintDanmenryokuYoko;
    ChapterWalk Oshinuki = &PrintOshinuki;
    ChapterWalk CrossHyoushi = nullptr;
    ChapterWalk CrossSekkeiHoushin = nullptr;
    ChapterWalk CrossKeijouSunpou = nullptr;
    ChapterWalk CrossJibanShiji = nullptr;
    ChapterWalk RenHyoushi = nullptr;
    ChapterWalk RenSekkeiHoushin = nullptr;
    ChapterWalk RenKeijouSunpou = nullptr;
    ChapterWalk RenJibanShiji = nullptr;
};
BlockChapterTable& chapters();

// Driver helpers: the structure names and the stirrup flag; a Buntan
// outside 0-2 raises the bounds error (9) before anything is printed.
void startReport(const ReportValues& v, ReportScript& s, const QString& structName);
// The chapters after the first sheet that the three drivers share: the
// section check, bearing stress and anchor plate, each under the next number.
void closingChapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// The first sheet: title (report or list by the report kind), the shape
// summary of the structure, materials, section forces, for the full report
// the stresses, then a new sheet.
using ShapeSummary = int32_t (*)(const ReportValues&, Route, int16_t, ReportScript&, int32_t);
void firstSheet(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const QString& titleStem,
                ShapeSummary summary);

} // namespace kovo::basHei

namespace kovo::basCross {

void PrintCrossReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintHyoushi(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
int32_t PrintKeijouGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKeijouSunpou(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintJibanShiji(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// The elastic-foundation block below a shape summary at top + height;
// height grows by 1250 and is returned. The caller closes the layout.
int32_t PrintDanseiGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top,
                          int32_t& height);
// The units of K and E beside their values, those of the project's unit
// system only (si false: gravitational units).
void elasticUnits(ReportScript& s, bool si);

QString shapeSummaryStem(const ReportValues& v, int32_t* height = nullptr);
QString shapeStem(const ReportValues& v);

} // namespace kovo::basCross

namespace kovo::basRen {

void PrintRenReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintHyoushi(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
int32_t PrintKeijouGaiyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKeijouSunpou(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintJibanShiji(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

QString shapeSummaryStem(const ReportValues& v, int32_t* height = nullptr);
// The design-policy page: layout, the position of the check items, and the
// lines t1-t4 (single: only "負担1" with t1).
struct PolicyLines {
    QString stem;
    int32_t checkItemsTop = 0;
    bool single = false;
    QString t[4];
};
PolicyLines policyLines(const ReportValues& v, bool fullWidth);

} // namespace kovo::basRen

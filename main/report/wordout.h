#pragma once
// The documents the main program writes itself: the result list of the
// automatic design, the anchor selection conditions, the simple report of
// one pattern and the installation-range sheet. Four entry points keep what
// their document needs and run one dispatcher, which starts the output on
// the program's shared WordPrintOut, runs the writer of the mode and ends
// the output, also when the writer failed or the user cancelled in the wait
// window (the calling window's cancel sets WordOutErr to 2; the output's
// yield hook lets that event in). The dispatcher reports nothing itself:
// the caller reads WordOutCancelled afterwards.
//
// Templates come from the program folder's "ZudoviRude/" (the chapter
// templates of the simple report from "AnchorData/form/"), as ".doc" names
// that the output maps to the packed ".docx".
//
// What the writers read of the project and the program comes in one
// WordOutInputs that the calling window gathers.

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "anchor/result/typkekka.h"
#include "docout/output/wordprintout.h"
#include "main/autodesign/enginetypes.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace tervan {

namespace autodesign {
struct KekkaPrintTable;
struct SettiSheetData;
} // namespace autodesign

namespace report {

using StageArray = std::array<double, autodesign::kRowSlots>;

struct WordOutInputs {
    QString programFolder;                   // ends with "/"; empty: the running program's
    const lumo::typANCINF* anc = nullptr;    // the slope-anchor record
    int16_t unitSI = 1;                      // 1 SI units, 0 gravitational units
    bool IsIjikanri = false;                 // maintenance cost in the results
    bool IsPrintPageNo = false;              // documents number their pages
    int16_t TypeHan = 0;                     // Type_Han of the reaction-structure record
    int16_t HanType = 0;                     // the reaction-structure library's kind (Type_Han + 1)
    QString hanSuffix;                       // the shape suffix of the reaction structure

    // The result list.
    const autodesign::KekkaPrintTable* cells = nullptr; // KekkaListCells, rows 0 .. KekkaCount - 1
    int16_t KekkaCount = 0;
    int16_t ResultCount = 0;                 // results of the anchor library
    QString AncSyubetu0;                     // the anchor kind of its first tendon
    int16_t AutoThetaType = 1;               // slip gradient rule: 0 given
    double AutoTheta = 0;                    // the given slip-surface angle

    // The selection conditions.
    const lumo::CDataCheck* dataCheck = nullptr;

    // The simple report: the result row on display, the terrain figure and
    // the stages of the pattern.
    const lumo::TypKekka* kekka = nullptr;
    QString figurePath;
    int16_t stageCount = 0;
    const StageArray* jiyuutyou = nullptr;   // free length per stage
    const StageArray* zentyou = nullptr;     // anchor length per stage
    const StageArray* suberi = nullptr;      // slip-surface gradient per stage

    // The installation-range sheet.
    const autodesign::SettiSheetData* sheet = nullptr;
};

// The gradient grid of the simple report: the text of (column, row).
using GridText = std::function<QString(int col, int row)>;

struct WordOutState {
    std::unique_ptr<scrivo::WordPrintOut> WordOutObject;
    bool WordOutCancelled = false;
    QString KekkaListTitle;
    int32_t KekkaListPageCount = 0;
    std::array<QVariant, 9> KaniHoukokuValues{};
    GridText KaniHoukokuGrid;
    int16_t SettiHanniKind = 0;
    // The running totals of the stage table.
    double JiyuutyouKei = 0;
    double TeityakutyouKei = 0;
    double AncTyouKei = 0;
};

WordOutState& wordOutState();
void resetWordOutState();

// The shared document object, created on first use.
scrivo::WordPrintOut& WordOutObject();

// --- entry points --------------------------------------------------------

void OutputKekkaList(const QString& title, const WordOutInputs& in);
void OutputKaniHoukoku(const GridText& grid, const std::array<QVariant, 8>& values, const WordOutInputs& in);
void OutputSettiHanni(int16_t kind, const WordOutInputs& in);
void OutputSenteiJyouken(const WordOutInputs& in);

// --- steps of the documents, for the tests -----------------------------

// Pages of a result list of n patterns: 1 up to 10, then 25 a page.
int32_t kekkaListPages(int32_t n);

// Stage values rounded to 2 decimals for a row: ×100, halves to even.
double roundStage(double value);

// The tendon entry of pattern p (from 1) with resultCount results.
int16_t tendonEntry(int16_t pattern, int16_t resultCount);

// The writers, called by the dispatcher between WordStart and WordEnd.
void WriteKekkaList(scrivo::WordPrintOut& out, const WordOutInputs& in);
void WriteSenteiJyouken(scrivo::WordPrintOut& out, const WordOutInputs& in);
void WriteKaniHoukoku(scrivo::WordPrintOut& out, const WordOutInputs& in);
void WriteSettiHanni(scrivo::WordPrintOut& out, int16_t kind, const WordOutInputs& in);

// "<program folder>/ZudoviRude/" and "<program folder>/AnchorData/form/".
QString zudoviRudeFolder(const WordOutInputs& in);
QString chapterFolder(const WordOutInputs& in);

} // namespace report

} // namespace tervan

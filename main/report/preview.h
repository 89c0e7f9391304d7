#pragma once
// The paper reports of the main program, laid out with the report engine
// (platform/report) into the engine's recorded pages: the installation-range
// sheets, the quantity sheets and list, the result list of the automatic
// design, the simple report and the selection conditions. Each procedure runs
// one job on the engine (Start .. End) and returns the number of pages drawn;
// the preview window shows or prints those pages.
//
// The layouts lie in the program folder's "ZudoviRude/" (the simple report's
// chapters in "AnchorData/form/"). A missing or damaged layout raises the
// engine's VbError naming the file; the callers show it through ui::guard.
// Every procedure lays out at scale 100 unless told otherwise: a preview
// zooms in its view, never in the layout.

#include "main/autodesign/hanrept.h"
#include "main/autodesign/kekkacommands.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace lumo {
class CDataCheck;
struct typANCINF;
struct TypKekka;
} // namespace lumo

namespace report {
class ReportEngine;
}

namespace tervan::quantity {
struct SuuryouDocs;
}

namespace tervan::preview {

// The spool's name: one print job's pages, kept by the window that shows
// them (nothing is written to the disk).
inline constexpr const char* SpoolName = "ANC_SET.rdf";

// Where the reports find their layouts and whether pages carry numbers.
struct PrintContext {
    QString formFolder;   // program folder + "ZudoviRude/"
    QString anchorForms;  // program folder + "AnchorData/form/"
    bool pageNo = true;   // gPageNoFlag
};

// The context of the running program (folders below paths::programFolder()).
PrintContext programContext(bool pageNo);

// --- installation-range sheets (kind 1) -------------------------------------

// Sheet 1..4; any other number draws nothing and returns 0.
int16_t PrintSettiHanni(::report::ReportEngine& c, const PrintContext& ctx, int16_t sheet,
                        const autodesign::SettiSheetData& data, bool ijikanri);

// --- quantity sheets and list (kinds 5 and 6) ---------------------------------

// The loss-rate remark "… K=2.2" as "ロス率    K=2.2"; other remarks unchanged.
QString FormatLossRateRemark(const QString& remark);
// The byte length of the text in CP932.
int32_t AnsiByteLength(const QString& text);

// Every table marked IsPrintOut, 31 rows a page. A failed step shows the
// warning box and the report goes on.
int16_t PrintSuuryouSheets(::report::ReportEngine& c, const PrintContext& ctx, const quantity::SuuryouDocs& docs);
// The list by anchor type, 14 columns a page; headerType 0 heads the columns
// with the anchor length, else with the total length. Without anchor types
// nothing is drawn and 0 returned.
int16_t PrintSuuryouIchiran(::report::ReportEngine& c, const PrintContext& ctx, const quantity::SuuryouDocs& docs,
                            int16_t headerType);

// --- result list (kind 4) -------------------------------------------------------

struct KekkaListInput {
    const autodesign::KekkaPrintTable* cells = nullptr; // the list's grid texts, in its order
    int kekkaCount = 0;
    int16_t typeHan = 0;      // typHanInf.Type_Han: the form family
    int16_t hanType = 0;      // the library's kind (Type_Han + 1): the title texts
    bool ijikanri = false;    // maintenance cost column
    const lumo::typANCINF* anc = nullptr;
    int unit = 1;             // element of the unit pairs (1 SI)
    int16_t thetaType = 1;    // AutoThetaType: 0 given angle
    double theta = 0;         // AutoTheta
    int16_t resultCount = 0;  // clsAnchor.ResultCount
    QString ancSyubetu0;      // clsAnchor.Anc_Syubetu(0)
    QString hanName;          // GetHanTitle (bare) & GetHanSuffix
};

// Pages: 1 for up to 10 rows, then one for each started 25.
int16_t KekkaListPageCount(int kekkaCount);
int16_t PrintKekkaList(::report::ReportEngine& c, const PrintContext& ctx, const KekkaListInput& in, int16_t scale = 100);

// --- simple report (kind 0) -----------------------------------------------------

struct KaniInput {
    const lumo::TypKekka* r = nullptr; // the shown pattern's result row
    int tendon = 0;                    // t: (pattern − 1) mod ResultCount
    const lumo::typANCINF* anc = nullptr;
    int unit = 1;
    int stageCount = 0;
    std::vector<double> freeLength;    // AncJiyuutyou per stage
    std::vector<double> anchorLength;  // AncZentyou per stage
    std::vector<double> gradient;      // SuberiAngle per stage
    QString anchorageText;             // the window's anchorage length as shown
    double anchorage = 0;              // and as a number
    QString averageGradient;           // summary grid column 3, row 1
    QString averageMethod;             // row 2: "角度固定", "作図平均", "単純平均"
    QImage picture;                    // the section drawing
    int16_t mtExtra = 0;               // gHasMTExtraFont
    int16_t times = 0;                 // gHasTimesFont
};

// The pages drawn: page 1, then 37 stages a page with the totals on the last.
int16_t KaniHoukokuPageCount(int stageCount);
int16_t PrintKaniHoukoku(::report::ReportEngine& c, const PrintContext& ctx, const KaniInput& in, int16_t scale = 100);

// --- selection conditions (kind 2) ------------------------------------------------

int16_t PrintSenteiJyouken(::report::ReportEngine& c, const PrintContext& ctx, const lumo::CDataCheck& check,
                           const lumo::typANCINF& anc);

} // namespace tervan::preview

#pragma once
// The drilling-length settings of an anchor estimate, without the window: what
// the output facade hands to the drilling-length window (frmDigL) and reads
// back, and the rules the window applies (row totals, the checks on OK, taking
// the lengths back, the scaffold arithmetic and the soil class of SSL-P300
// anchors). The window is installed by the library's forms
// (setDigLWindow); without it ShowForm confirms the values as handed in.
//
// Stage arrays count from 1; element 0 is a spare.

#include "cost/records/condrecords.h"

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qost {

using DigLengths = std::array<float, 13>;

// Columns of the length grid.
inline constexpr int kDigLColTotal = 1;   // "アンカー長", the sum of columns 2 to 12
inline constexpr int kDigLColThick = 2;   // "反力体厚さ等"
inline constexpr int kDigLColSoil1 = 3;   // soil class 1 ("削孔なし") .. 10 in column 12
inline constexpr int kDigLColumns = 12;

class DigLForm {
public:
    // --- set by the output facade, in this order
    void SetStepNum(int16_t n);
    void SetDigL(uint8_t dan, const DigLengths& lengths, float thick);
    // The anchor length the design calculated for stage dan (m): the window
    // starts a stage whose lengths nobody has entered from it.
    void SetCalcLength(uint8_t dan, float length);
    void SetComm(const typCOND_COMM& comm) { comm_ = comm; }
    void SetCommStep(const typCOND_COMM_STEP& step) { commStep_ = step; }
    bool ExistFreeL = false;
    void SetFixL(float v) { fixL_ = v; }
    void SetAncNo(int16_t v) { ancNo_ = v; }
    void SetStrandType(int16_t v) { strandType_ = v; }
    void SetRSIInjectionType(int16_t v) { rsiInjectionType_ = v; }
    void SetRSIRepeatPourNum(int16_t v) { rsiRepeatPourNum_ = v; }
    void SetIsAshiba(bool v) { isAshiba_ = v; }
    void SetAshibaOneArea(double v) { ashibaOneArea_ = v; }

    // Shows the window modally; true after OK with ancUnit 1 (lengths per
    // one anchor) or 2 (all stages), false with ancUnit 0.
    bool ShowForm(int16_t& ancUnit);

    // --- read back after OK
    DigLengths GetDigL(uint8_t dan) const;
    float GetFrameThick(uint8_t dan) const;
    double GetAshibaOneArea() const { return ashibaOneArea_; }
    // The soil class of the anchor body of SSL anchors (kept by the library
    // between uses: 0 before the first).
    int16_t GetSSLDoshitu() const;

    // --- what the window reads and writes
    int16_t stepNum() const { return stepNum_; }
    DigLengths& lengths(int dan) { return lengths_.at(size_t(dan)); }
    float& thick(int dan) { return thick_.at(size_t(dan)); }
    float calcLength(int dan) const { return calcLength_.at(size_t(dan)); }
    // True when stage dan holds no length: its thickness and soil lengths are
    // all 0 or without value, as the program leaves them before anyone
    // entered them.
    bool nothingEntered(int dan) const;
    const typCOND_COMM& comm() const { return comm_; }
    const typCOND_COMM_STEP& commStep() const { return commStep_; }
    float fixL() const { return fixL_; }
    int16_t ancNo() const { return ancNo_; }
    int16_t strandType() const { return strandType_; }
    int16_t& rsiInjectionType() { return rsiInjectionType_; }
    int16_t& rsiRepeatPourNum() { return rsiRepeatPourNum_; }
    bool isAshiba() const { return isAshiba_; }
    double& ashibaOneArea() { return ashibaOneArea_; }
    double& ashibaAllArea() { return ashibaAllArea_; }
    double& ashibaQuantity() { return ashibaQuantity_; }
    // SSL-P300 (method 71, standard 1) takes a soil class; methods 77 and 78
    // are the RSI types.
    bool isSslP300() const { return ancNo_ == 71 && strandType_ == 1; }
    bool isRsi() const { return ancNo_ == 77 || ancNo_ == 78; }

private:
    int16_t stepNum_ = 0;
    std::vector<DigLengths> lengths_;
    std::vector<float> thick_;
    std::vector<float> calcLength_;
    typCOND_COMM comm_;
    typCOND_COMM_STEP commStep_;
    float fixL_ = 0;
    int16_t ancNo_ = 0;
    int16_t strandType_ = 0;
    int16_t rsiInjectionType_ = 0;
    int16_t rsiRepeatPourNum_ = 1;
    bool isAshiba_ = false;
    double ashibaOneArea_ = 0;
    double ashibaAllArea_ = 0;
    double ashibaQuantity_ = 0;
};

// The window: shows form modally, returns true after OK with ancUnit set.
using DigLWindow = std::function<bool(DigLForm& form, int16_t& ancUnit)>;
// Installs the window (an empty function: none); returns the one before.
DigLWindow setDigLWindow(DigLWindow window);

namespace digl {

// A length as the grid shows it: plain number text, empty for -9E+10.
QString LengthText(float v);
// The length of a cell: empty -9E+10, else its number.
float CellLength(const QString& text);
// The sum of columns 2 to 12 of the row (hidden columns too; empty cells 0),
// as the "アンカー長" column shows it.
float RowTotal(const grid::SheetModel& sheet, int row);
// Writes the totals of every row into column 1.
void UpdateTotals(grid::SheetModel& sheet);

// The checks on OK, in order; the message of the first that fails, else
// empty. Rows checked: row 1 per one anchor, all rows for all stages, none in
// the read-only list; the scaffold box only outside the read-only list.
struct OkCheck {
    bool perAnchor = false;
    bool readOnly = false;
    bool existFreeL = false;
    float fixL = 0;
    bool ashiba = false;
    QString chosenAreaText; // the scaffold box of the chosen unit
};
QString CheckOnOk(const grid::SheetModel& sheet, const OkCheck& check);

// Takes the thicknesses and the soil lengths of every stage from the grid.
void TakeLengths(const grid::SheetModel& sheet, DigLForm& form);

// The SSL soil code after OK without free length: method 71 gives 3 for
// standard 1 with "砂質土" (choice 1), 8 with "軟岩" (choice 2), else 2;
// method 70 gives 8; other methods keep previous.
int16_t SslSoilCode(int16_t method, int16_t standard, int choice, int16_t previous);
// The kept soil code (library state).
void KeepSslSoilCode(int16_t code);

// Scaffold area: all stages = per stage × n, per stage = all stages / n, each
// rounded as "0.000" rounds.
double AllStagesArea(double perStage, int n);
double PerStageArea(double allStages, int n);
// The quantity line: per-stage area × spacing as "0.000".
QString QuantityText(double perStage, double spacing);

} // namespace digl

} // namespace qost

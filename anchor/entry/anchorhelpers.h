#pragma once
// Small helpers of the anchor library that need no window: the numeric range
// check of entries with its fixed messages, tolerant number conversions of
// entry values, aligned number texts for fixed-pitch boxes, angle functions in
// degrees, the fatal-error message, and the unit-dependent texts and factor
// captions of the anchor setting form as data.

#include "anchor/criteria/criteriarecords.h"
#include "anchor/entry/ancinf.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>

namespace lumo::basAnchor {

// Range check of one entry value.
//   0 accepted (also an entry that is empty after trailing blanks are removed),
//   1 not numeric: label + "に数値以外の文字が入力されました。" CR "数値を入力してください。"
//   2 outside [min, max]: label + "に範囲外の数値が入力されました。" CR "入力範囲："
//     min " ～ " max, both formatted with pattern.
// For results 1 and 2 the message replaces messageText (left alone for 0); with
// show 1 it is also shown with the exclamation icon under the title "入力エラー".
int16_t CheckInputRange(const QString& label, const QString& value, float min, float max,
                        int16_t show, const QString& pattern, QString& messageText);
// The same for a value that is already a number (never empty, always numeric).
int16_t CheckInputRange(const QString& label, float value, float min, float max,
                        int16_t show, const QString& pattern, QString& messageText);

// The test of a typed or pasted entry: CheckInputRange, and then
//   3 more decimals than pattern shows (a number the box would have to round
//     to hold): label + "は小数点以下 n 桁までで入力してください。" (or, for a
//     pattern without decimals, "は整数で入力してください。") CR "入力範囲："
//     min " ～ " max,
// shown and kept as results 1 and 2 are. An entry is never changed into
// another number without a word; trailing zeros ("12.30") are no decimals.
int16_t CheckEntryText(const QString& label, const QString& value, float min, float max,
                       int16_t show, const QString& pattern, QString& messageText);
// The decimal places of a number pattern's first section ("0.00": 2).
int PatternDecimals(const QString& pattern);

// Tolerant conversions of an entry value: a null value, or a text that is
// empty after trailing blanks are removed, gives 0; any other text must be
// numeric (else vb::VbError TypeMismatch 13) and is converted as VB converts it
// (CSng; CInt and CLng round halves to even and raise Overflow 6 out of range).
float ValSng(const QVariant& value);
int16_t ValInt(const QVariant& value);
int32_t ValLng(const QVariant& value);

// A number as a fixed-pitch text: formatted with pattern, the part before the
// first "." padded on the left to intWidth, the part after it padded on the
// right to decWidth (longer parts kept whole); without a "." the text padded
// on the left to intWidth and followed by decWidth + 1 blanks.
QString FormatAlign(double value, const QString& pattern, int intWidth, int decWidth);
QString FormatAlign(float value, const QString& pattern, int intWidth, int decWidth);
// The alignment step alone, on a formatted text.
QString AlignNumberText(const QString& text, int intWidth, int decWidth);

// Trigonometry in degrees (pi taken as 3.1415926535897).
double SinDeg(double deg);
double CosDeg(double deg);
double TanDeg(double deg);
double AtnDeg(double value);

// Shows "致命的なエラーです。" with the critical icon, then runs the handler the
// form layer installed to close every open form of the library (none is
// installed in a library without forms).
void FatalError();
void SetFatalErrorHandler(std::function<void()> handler);

// Unit-dependent look of the stress entries of the setting form.
struct StressUnitSpec {
    QString unitText;     // "kgf/cm2" or "N/mm2"
    int decimals = 0;     // decimals of a bond-stress cell
    float lowest = 0;     // its range
    float highest = 0;
    QString pattern;      // entry pattern "0.0" / "0.00"
};
// The units of stress for unit system 0 or 1; any other unit gives empty ones.
StressUnitSpec StressUnitFor(int unit);

// "(kgf/cm2)" or "(N/mm2)": the caption of the two stress unit labels.
QString StressUnitCaption(int unit);

// Text of the ground stress entry for the unit (the skin friction under
// standard 0, the allowable friction stress under standard 1), aligned with
// widths 2 and 2; empty when the value is 0 or the unit is not 0 or 1.
QString GroundStressText(const typANCINF& rec, int unit);

// Value and look of the bond-stress cell of tendon entry i (column 3 of the
// tendon list), or nothing to show when the value is 0.
struct BondStressCell {
    bool empty = true;
    float value = 0;
    int decimals = 0;
    float lowest = 0;
    float highest = 0;
};
BondStressCell BondStressCellFor(const typANCINF& rec, int entry, int unit);

// Captions of the allowable tensile force frame of the setting form.
struct TensileFactorCaptions {
    std::array<QString, 3> tus;       // lbl041(1..3): Tus factor per rank
    std::array<QString, 3> tys;       // lbl042(1..3): Tys factor per rank, or " -"
    std::array<QString, 4> tensioning; // lbl043(1..4): building guideline, at tensioning
    std::array<QString, 4> anchored;   // lbl044(1..4): at anchoring completion
};
// tensileOnlyCount: tendon-list rows of material 4 method 1 plus those of
// material 5 method 1; tendonCount: intTendonNum.
TensileFactorCaptions TensileFactorCaptionsFor(const typSK5& factors, int tensileOnlyCount,
                                               int tendonCount);

// Columns 4 to 6 of one row of the setting form's tendon list: column 4 is
// always the "..." button; a detail button "詳細設定" in column 6 with the
// status "済" (white) or "未設定" (pink) in column 5 for the methods that have
// detail settings (material 1 methods 7, 11, 15, 16, 17, 19, 20; material 2
// standards 2 and 3); otherwise "－" centred on white in both.
struct TendonRowButtons {
    bool detailButton = false;
    QString statusText;           // column 5
    uint32_t statusColor = 0;     // back colour of column 5, 0xRRGGBB
    QString detailText;           // column 6: "詳細設定" or "－"
};
TendonRowButtons TendonRowButtonsFor(const typTENINF& tendon, const TypDetailItemInf& detail);

} // namespace lumo::basAnchor

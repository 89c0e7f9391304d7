#pragma once
// The number and choice columns of the catalogues, each with what it
// holds: a column that a registration dialog edits with the range its cell
// accepts, a column that no dialog edits with what its stored type allows.
// This table is the one place such a limit is written down: the dialogs
// take their checks from it and the access modules refuse a row read or
// written with a value outside it, so that what a catalogue holds is always
// something the dialogs could have stored.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace lumo::catalog {

enum class NumberColumn {
    Perimeter,     // TENDON.TD_SYUTYOU, 見かけの周長 (mm)
    TensileLoad,   // TENDON.TD_TENLD (kgf)
    TensileLoadSI, // TENDON.TD_TENLDSI (N)
    YieldLoad,     // TENDON.TD_SURLD (kgf)
    YieldLoadSI,   // TENDON.TD_SURLDSI (N)
    DrillDiameter, // TENDON.TD_SAKU1..5, 削孔径 (mm)
    ExtraLength,   // TENDON.TD_REMAIN, 余長 (mm)
    PlateSide,     // TENDON.TD_PLTLEG1..10, plate side length u (mm)
    PlateThickness,// TENDON.TD_PLTTHK1..10, plate thickness t (mm)
    PlateHole,     // TENDON.TD_PLTH1..10, plate hole diameter C (mm)
    NutDiameter,   // TENDON.TD_NUT1..10, head or nut diameter D2 (mm)
    BodyCount,     // TENDON.TD_N, load-bearing bodies
    SleeveLength,  // TENDON.TD_MAN1..2, マンション長 a (mm)
    FixingLength,  // TENDON.TD_FIX1..2, 定着体長 b (mm)
    RingLength,    // TENDON.TD_RNG1..2, 支圧リング部長 c (mm)
    BearingArea,   // TENDON.TD_SSL_F, 支圧面積 (cm2)
    BearingBody,   // TENDON.TD_SSL_Shiatutai, 支圧体長 (m, typed in mm)
    TipLength,     // TENDON.TD_Kusabi_SentanLen, 先端固定長 (mm)
    StrandTensileLoad,   // TMST.MT_TENLD1..7, strand Tus (kgf)
    StrandTensileLoadSI, // TMST.MT_TENLD1SI..7SI, strand Tus (N)
    StrandYieldLoad,     // TMST.MT_SURLD1..7, strand Tys (kgf)
    StrandYieldLoadSI,   // TMST.MT_SURLD1SI..7SI, strand Tys (N)
    PlateNumber,         // TMST.MT_PLATENO1..7, index of NM_PLATE1..10
    NutNumber,           // TMST.MT_NUTNO1..7, index of NM_NAT1..10
    StandardCount,       // TMST.MT_STANUM of a product row, 規格数
    ProductCount,        // TMST.MT_STANUM of a material row, 鋼材数
    DisplayNumber,       // TMST.MT_MEDISPNO, 表示順
    AnchorageDevice,     // TMST.MT_TEITYAKUGU1..7, 定着具種別 (-1 not given)
    Assembly,            // TMST.MT_KAKOUKOU, 組立加工方式
    TendonDiameter,      // TENDON.TD_DIAMETER (mm)
    FixedBondLength,     // TENDON.TD_SSL_LSA, テンドン付着長 lsa (mm)
    FittingDiameter,     // TENDON.TD_SSL_D2, 固定金具径 D2 (mm)
    SslLengthL1,         // TENDON.TD_SSL_L1 (mm)
    FittingBondLength,   // TENDON.TD_SSL_L2, 固定金具付着長 L2 (mm)
    BodyDiameter,        // TENDON.TD_SSL_D3, 耐荷体径 D3 (mm)
    BodyBondLength,      // TENDON.TD_SSL_L3, 耐荷体付着長 (mm)
    SheathDiameterCE,    // TENDON.TD_SSL_ds of the SSL-CE rows, シース直径 ds (mm)
    SheathDiameterQSA,   // TENDON.TD_SSL_ds of the QSA rows
    SheathDiameter,      // TENDON.TD_SSL_ds of every other row
    OpcBodyLengthMid,    // TENDON.TD_OPCL, OPC body length for N 35 to 50 (mm)
    OpcBodyLengthHigh,   // TENDON.TD_OPCS, OPC body length for N 50 and above (mm)
    PipeInnerDiameter,   // TENDON.TD_RSI_dt, injection pipe dt (mm)
    PipeSleeveLength,    // TENDON.TD_RSI_Mansyon, ﾏﾝｼｮﾝ長 (mm)
};

struct NumberField {
    NumberColumn column;
    const char* table;
    const char* columns;  // the column, or the stem of its numbered columns
    const char* caption;  // what the dialogs call it
    double minimum;       // what the dialog's cell accepts
    double maximum;
    const char* pattern;  // the cell's number format, for the range text
    bool blankIsZero;     // an emptied cell stores 0, which lies outside the range
    const char* suffix = ""; // what follows the number of a numbered column ("SI")
    // The rows the declaration is for, as a condition on the row's key
    // columns ("MT_MECODE = 0"); empty for every row of the table. A column
    // with more than one declaration has one for each kind of row.
    const char* rows = "";
};

const std::vector<NumberField>& numberFields();
const NumberField& numberField(NumberColumn column);

// The load columns in the unit of the registration grid (0 kgf, 1 N).
NumberColumn tensileLoadColumn(int unit);
NumberColumn yieldLoadColumn(int unit);
// The strand load columns of the tendon master in the unit of the grid.
NumberColumn strandTensileLoadColumn(int unit);

// The declaration of the sheath diameter TD_SSL_ds of a row of the method
// (material code, method code): the SSL-CE and QSA sheets enter it in
// different units.
NumberColumn sheathDiameterColumn(int16_t code, int16_t meCode);
// The declaration of MT_STANUM of a row with product code meCode.
NumberColumn standardCountColumn(int16_t meCode);

// The decimals the column's cell keeps ("0.00": 2).
int decimalsOf(const NumberField& field);
// A stored value as its cell shows it: rounded to the column's decimals.
double keptValue(const NumberField& field, double value);
// Whether a stored value, taken at the column's decimals, lies in its range
// (or is the 0 an emptied cell stores).
bool withinRange(const NumberField& field, double value);
// "1.00 ～ 999.99（空欄は 0）": both ends in the column's own format.
QString rangeText(const NumberField& field);

// The text columns that hold one of a fixed set of texts, each held as its
// own text ("0" to "4"). A stored text counts without its trailing blanks.
enum class ChoiceColumn {
    DrillingType,   // TMST.MT_SAKUF1..7, 削孔種別
    StandardsJoined,// TMST.MT_INTFLG, 規格連続フラグ
};

struct ChoiceField {
    ChoiceColumn column;
    const char* table;
    const char* columns; // the column, or the stem of its numbered columns
    const char* caption;
    const char* choices; // the texts it holds, separated by '/'
};

const std::vector<ChoiceField>& choiceFields();
const ChoiceField& choiceField(ChoiceColumn column);
QStringList choicesOf(const ChoiceField& field);
// The position of text (trailing blanks cut) among the choices, -1 for none.
int choiceIndex(const ChoiceField& field, const QString& text);
// "\"0\"、\"1\" のいずれか"
QString choiceText(const ChoiceField& field);

} // namespace lumo::catalog

/*
 * Maps grid positions of the safety and tensile factors to the record members behind them, and
 * checks the texts typed there. The cell functions return pointers into the caller's record, which
 * stay usable only as long as that record does. A typed text is rounded to the display pattern,
 * compared with the stored range and only then handed back. The entry rules take their limits from
 * the same ranges, so picking and typing agree.
 */
#include "anchor/criteria/factortables.h"

#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "common/vb/vbformat.h"

namespace lumo::criteria {

namespace {

// The factors' ranges, as the files' entries declare them.
const StoredNumber& safety()
{
    // The range of the 仮設 entry serves for all the safety factors here, the 永久 ones included.
    return storedNumber("SK_3.ini", "安全率", "仮設");
}

const StoredNumber& tensile()
{
    return storedNumber("SK_5.ini", "地盤工学会", "仮設");
}

bool checkCell(const QString& label, const QString& text, float min, float max, const QString& pattern,
               float& value)
{
    // Rounding comes before the range check, so what is tested is what gets stored: with a minimum
    // of 1.0, "0.96" becomes 1.0 and passes. On a refusal value keeps its old content.
    const float v = vb::RoundByFormat(basAnchor::ValSng(text), pattern);
    QString message;
    if (basAnchor::CheckInputRange(label, v, min, max, 1, pattern, message) != 0)
        return false;
    value = v;
    return true;
}

} // namespace

float* SafetyFactorCell(typSK3& rec, int col, int row)
{
    if (col == 4 && row == 1)
        return &rec.sngKasetu;
    if (col == 4 && row == 2)
        return &rec.sngEikyuJyouji;
    if (col == 4 && row == 3)
        return &rec.sngEikyuJishin[0];
    if (col == 6 && row == 3)
        return &rec.sngEikyuJishin[1];
    return nullptr;
}

QString SafetyOrderMessage(const typSK3& rec)
{
    // Equal limits pass; only a lower value above the upper one gives the message.
    if (rec.sngEikyuJishin[0] > rec.sngEikyuJishin[1])
        return QStringLiteral("永久アンカー(地震時)の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
    return QString();
}

bool CheckSafetyFactorCell(const QString& text, float& value)
{
    return checkCell(QStringLiteral("安全率"), text, safety().minimum, safety().maximum, QStringLiteral("0.0"), value);
}

EntryRule SafetyFactorRule()
{
    EntryRule r;
    r.label = QStringLiteral("設計安全率");
    r.min = safety().minimum;
    r.max = safety().maximum;
    r.pattern = QStringLiteral("0.0");
    r.intWidth = 1;
    r.decWidth = 1;
    return r;
}

float* TensileFactorCell(typSK5& rec, int col, int row)
{
    if (row < 3 || row > 5 || (col != 3 && col != 5))
        return nullptr;
    // Column 5 selects index 1 and row 3 is index 0, so cell (5,4) is sngRate[1][1].
    return &rec.usrAss[0].sngRate[col == 5 ? 1 : 0][size_t(row - 3)];
}

float& TensileFactorBox(typSK5& rec, int item, int stage)
{
    return rec.usrAss[1].sngRate[size_t(item == 1)][size_t(stage == 1)];
}

bool CheckTensileFactorCell(const QString& text, float& value)
{
    return checkCell(QStringLiteral("許容引張力"), text, tensile().minimum, tensile().maximum, QStringLiteral("0.00"), value);
}

EntryRule TensileFactorRule(int item)
{
    EntryRule r;
    r.label = item == 1 ? QStringLiteral("降伏強度(Tys)") : QStringLiteral("引張強度(Tus)");
    r.min = tensile().minimum;
    r.max = tensile().maximum;
    r.pattern = QStringLiteral("0.00");
    r.intWidth = 1;
    r.decWidth = 2;
    r.emptyWhenZero = false;
    return r;
}

} // namespace lumo::criteria

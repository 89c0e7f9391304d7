/*
 * Carries the drilling lengths, thicknesses and scaffold values of each stage between a caller and
 * an installed window function, and supplies the arithmetic and checks for the length grid.
 * SetStepNum sizes the stage arrays, so it has to run before the other per-stage calls, whose at()
 * throws for a stage outside them. ShowForm passes the object itself to the window, which can
 * change it through the reference accessors before the caller reads it back. The window function
 * and the SSL soil code in state() are shared by all forms and outlive each of them.
 */
#include "cost/output/diglform.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/records/costmarkers.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace qost {

namespace {

// The local static is built on first use, so a window can be installed from another file's static
// initialiser whatever the initialisation order.
DigLWindow& installedWindow()
{
    static DigLWindow window;
    return window;
}

} // namespace

DigLWindow setDigLWindow(DigLWindow window)
{
    DigLWindow before = std::move(installedWindow());
    installedWindow() = std::move(window);
    return before;
}

void DigLForm::SetStepNum(int16_t n)
{
    stepNum_ = n;
    // A count of 3 gives four elements, 0 being the spare; a negative count leaves only the spare.
    // assign also resets whatever an earlier call had stored.
    const size_t size = size_t(std::max<int>(n, 0)) + 1;
    lengths_.assign(size, DigLengths{});
    thick_.assign(size, 0.0f);
    calcLength_.assign(size, 0.0f);
}

void DigLForm::SetCalcLength(uint8_t dan, float length)
{
    calcLength_.at(dan) = length;
}

bool DigLForm::nothingEntered(int dan) const
{
    // 0 and the unset marker both count as not entered. Element 11 is not looked at, although
    // SetDigL copies it.
    const auto none = [](float v) { return v == 0 || v == kSglUnset; };
    if (!none(thick_.at(size_t(dan))))
        return false;
    const DigLengths& l = lengths_.at(size_t(dan));
    for (size_t j = 1; j <= 10; ++j)
        if (!none(l[j]))
            return false;
    return true;
}

void DigLForm::SetDigL(uint8_t dan, const DigLengths& lengths, float thick)
{
    DigLengths& l = lengths_.at(dan);
    for (size_t j = 1; j <= 11; ++j)
        l[j] = lengths[j];
    thick_.at(dan) = thick;
}

bool DigLForm::ShowForm(int16_t& ancUnit)
{
    if (installedWindow())
        return installedWindow()(*this, ancUnit);
    // No window: the values are confirmed as handed in, for the stages the
    // kept settings choose.
    const CostState& s = state();
    // The owner form type decides first; ancTarget counts only when that type is neither 1 nor 2.
    // With type 0 and ancTarget 1 the result is 2, all stages.
    if (s.ownerFormType == 1)
        ancUnit = 2;
    else if (s.ownerFormType == 2)
        ancUnit = 1;
    else
        ancUnit = s.ancTarget == 1 ? 2 : 1;
    return true;
}

DigLengths DigLForm::GetDigL(uint8_t dan) const
{
    return lengths_.at(dan);
}

float DigLForm::GetFrameThick(uint8_t dan) const
{
    return thick_.at(dan);
}

int16_t DigLForm::GetSSLDoshitu() const
{
    return state().sslDoshitu;
}

namespace digl {

QString LengthText(float v)
{
    return basMath::SglToText(v);
}

float CellLength(const QString& text)
{
    // An emptied cell becomes the unset marker, so it stays distinct from a typed 0.
    const QString t = text.trimmed();
    return t.isEmpty() ? kSglUnset : float(vb::Val(t));
}

float RowTotal(const grid::SheetModel& sheet, int row)
{
    float sum = 0;
    for (int c = kDigLColThick; c <= kDigLColumns; ++c) {
        const QString t = sheet.text(c, row).trimmed();
        if (!t.isEmpty())
            sum += float(vb::Val(t));
    }
    return sum;
}

void UpdateTotals(grid::SheetModel& sheet)
{
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        const float total = RowTotal(sheet, r);
        // RowTotal starts at column 2, so the total written here never enters a later sum and the
        // update can be repeated.
        sheet.setText(kDigLColTotal, r, basMath::SglToText(total));
    }
}

QString CheckOnOk(const grid::SheetModel& sheet, const OkCheck& check)
{
    if (!check.readOnly) {
        const int last = check.perAnchor ? std::min(1, sheet.rowCount()) : sheet.rowCount();
        for (int r = 1; r <= last; ++r) {
            const float total = RowTotal(sheet, r);
            if (!(total > 0))
                return QStringLiteral("削孔長を入力してください。");
            // Without free length the whole drilling is at least the anchor body: with fixL 3, a
            // total of 2.9 is refused and 3 passes.
            if (!check.existFreeL && total < check.fixL)
                return QStringLiteral("削孔長≧アンカー体長となるように、入力してください。");
        }
        if (check.ashiba && check.chosenAreaText.trimmed().isEmpty())
            return QStringLiteral("足場面積の設定を入力してください。");
    }
    return {};
}

void TakeLengths(const grid::SheetModel& sheet, DigLForm& form)
{
    for (int i = 1; i <= form.stepNum(); ++i) {
        form.thick(i) = CellLength(sheet.text(kDigLColThick, i));
        DigLengths& l = form.lengths(i);
        // Element j comes from column j + 2, so 1 to 10 read columns 3 to 12. The total in column
        // 1 is not taken back.
        for (int j = 1; j <= 10; ++j)
            l[size_t(j)] = CellLength(sheet.text(kDigLColSoil1 + j - 1, i));
    }
}

int16_t SslSoilCode(int16_t method, int16_t standard, int choice, int16_t previous)
{
    if (method == 71) {
        if (standard == 1 && choice == 1)
            return 3;
        if (standard == 1 && choice == 2)
            return 8;
        return 2;
    }
    if (method == 70)
        return 8;
    return previous;
}

void KeepSslSoilCode(int16_t code)
{
    state().sslDoshitu = code;
}

double AllStagesArea(double perStage, int n)
{
    // Rounding happens in both directions, so a round trip can move the last digit: 10 over 3
    // stages gives 3.333 per stage, and 3.333 × 3 gives 9.999.
    return vb::RoundByFormat(perStage * n, QStringLiteral("0.000"));
}

double PerStageArea(double allStages, int n)
{
    if (n <= 0)
        return 0;
    return vb::RoundByFormat(allStages / n, QStringLiteral("0.000"));
}

QString QuantityText(double perStage, double spacing)
{
    return vb::Format(perStage * spacing, QStringLiteral("0.000"));
}

} // namespace digl

} // namespace qost

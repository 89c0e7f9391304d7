/*
 * Builds the choice lists of the GRASP dialog and the small texts and numbers around them. The
 * base-plate sides and the bar counts both rest on CalcOverhang followed by CalcGraspBarCount, so
 * the choices depend on each other: the pressure-plate side limits the base-plate sides, and the
 * pair limits the bar counts. Nothing is stored here, so the caller must rebuild the dependent
 * lists when a side changes.
 */
#include "reaction/inputview/graspview.h"

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/grasp/calcgrasp.h"

namespace kovo {

namespace inputview {

namespace {

QStringList numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

} // namespace

QStringList GraspRCSideItems()
{
    QStringList out;
    for (int side = 1000; side <= 3000; side += 100)
        out << QString::number(side);
    return out;
}

QStringList GraspRCThicknessItems()
{
    return numbers({300, 400, 500, 600});
}

QStringList GraspBPThicknessItems()
{
    return numbers({16, 19, 22});
}

QStringList GraspBPSideItems(float rcSide)
{
    QStringList out;
    for (int side : {400, 500, 600, 700, 800}) {
        int16_t nMin = 0, nMax = 0;
        // This is the same test that GraspBarCountItems makes, so a side offered here also yields
        // a bar count range.
        if (basCalcGRASP::CalcGraspBarCount(basCalcGRASP::CalcOverhang(rcSide, float(side)), nMin, nMax))
            out << QString::number(side);
    }
    return out;
}

std::optional<QStringList> GraspBarCountItems(float rcSide, float bpSide)
{
    int16_t nMin = 0, nMax = 0;
    if (!basCalcGRASP::CalcGraspBarCount(basCalcGRASP::CalcOverhang(rcSide, bpSide), nMin, nMax))
        return std::nullopt;
    QStringList out;
    // The step of 2 keeps the parity of nMin: a range of 5 to 9 offers 5, 7 and 9.
    for (int n = nMin; n <= nMax; n += 2)
        out << QString::number(n);
    return out;
}

QString GraspSizeText(const QString& side, const QString& thickness)
{
    return QStringLiteral("《 寸法 ： ") + side + QStringLiteral(" × ") + side + QStringLiteral(" × ") + thickness +
           QStringLiteral("  (mm) 》");
}

std::optional<float> GraspTt(int16_t percent, float force, int16_t siUnit)
{
    if (force == 0 || percent == 0)
        return std::nullopt;
    // The number of decimals is 2 - siUnit, so siUnit must be 1 for SI and 0 for gravitational
    // units. With 60 percent of 523.4 in SI, 314.04 becomes 314.0.
    return mSubHanryoku::RoundHalfUp(float(percent) / 100.0f * force, int16_t(2 - siUnit));
}

QString GraspInputFault(float sigmaSa, bool baseSideChosen, bool barCountChosen)
{
    if (sigmaSa == 0)
        return QStringLiteral("鉄筋の許容応力度が入力されていません。入力し直してください。");
    if (!baseSideChosen)
        return QStringLiteral("鋼製支圧板の辺長が選択されていません。");
    if (!barCountChosen)
        return QStringLiteral("主鉄筋本数が選択されていません。");
    return {};
}

} // namespace inputview

} // namespace kovo

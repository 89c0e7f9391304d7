// The choices of the block and slab pages that both routes share: policy
// sentences, layout names by option, the punching comparison.

#include "reaction/report/content/block.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/reportvalues.h"

#include "common/numeric/commonevent.h"

namespace kovo::basHei {

using PrnNori::storedOption;

QString policySentence(int16_t buntan, int16_t typeW, bool cross, bool fullWidth)
{
    QString t;
    if (buntan == 0) {
        if (typeW == 0 || typeW == 1)
            t = cross ? QStringLiteral("作用荷重は梁長で均等に負担する。")
                      : QStringLiteral("作用荷重は仮想梁長で均等に負担する。");
        else if (typeW == 2 || typeW == 3)
            t = (cross ? QStringLiteral("縦梁と横梁を別々に検討し、作用荷重は%1方向の梁で負担する。")
                       : QStringLiteral("縦梁横梁別々に検討し、作用荷重は%1方向の仮想梁で負担する。"))
                    .arg(typeW == 2 ? QStringLiteral("１") : QStringLiteral("２"));
    } else if (buntan == 1) {
        t = QStringLiteral("作用荷重は縦梁（１方向）で負担する。");
    } else if (buntan == 2) {
        t = QStringLiteral("作用荷重は横梁（１方向）で負担する。");
    }
    if (!fullWidth)
        t = PrnNori::plainDigits(t).replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
    return t;
}

QString shapeSummaryStem(const ReportValues& v, int32_t* height)
{
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    if (height)
        *height = dbl ? 5100 : 4450;
    return dbl ? QStringLiteral("HH100_1T_2") : QStringLiteral("HH100_1T_1");
}

QString shapeStem(const ReportValues& v)
{
    const bool corrected = storedOption(v.intHosei) == 1;
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    return QStringLiteral("H121_%1").arg(corrected ? (dbl ? 4 : 2) : (dbl ? 8 : 6));
}

QString actingLoadStem(const ReportValues& v)
{
    const int16_t buntan = storedOption(v.intBuntan);
    if (buntan == 1)
        return QStringLiteral("H142_5");
    if (buntan == 2)
        return QStringLiteral("H142_7");
    const int16_t typeW = storedOption(v.intType_w);
    if (typeW >= 0 && typeW <= 3)
        return QStringLiteral("H142_%1").arg(typeW + 1);
    return {};
}

namespace {

int forcesIndex(const ReportValues& v, double smaxX)
{
    return (v.dblMmaxX1 != 0 ? 2 : 0) + (smaxX == 0 ? 1 : 2);
}

} // namespace

QString forcesStem(const ReportValues& v)
{
    const bool horizontal = storedOption(v.intBuntan) == 2;
    // The shear position of the loaded beam: the horizontal one's when it
    // carries the load alone.
    return QStringLiteral("H1431_%1").arg(forcesIndex(v, v.dblSmaxX[horizontal ? 2 : 1]) + (horizontal ? 4 : 0));
}

QString yokoForcesStem(const ReportValues& v)
{
    return QStringLiteral("H1432_%1").arg(forcesIndex(v, v.dblSmaxX[2]));
}

bool punchingPasses(double tauP, double tauPa)
{
    return CommonEvent::CompareByOperator(tauP, QStringLiteral("<="), tauPa);
}

} // namespace kovo::basHei

namespace kovo::basCross {

using PrnNori::storedOption;

QString shapeSummaryStem(const ReportValues& v, int32_t* height)
{
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    const bool perDir = storedOption(v.intType_Danmen) == 1;
    static const int32_t heights[2][2] = {{4450, 5700}, {5100, 7000}};
    if (height)
        *height = heights[dbl][perDir];
    return QStringLiteral("JJ100_1T_%1").arg((dbl ? 3 : 1) + (perDir ? 0 : 1));
}

QString shapeStem(const ReportValues& v)
{
    const bool corrected = storedOption(v.intHosei) == 1;
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    const bool perDir = storedOption(v.intType_Danmen) == 1;
    return QStringLiteral("J121%1_%2").arg(corrected ? QStringLiteral("e") : QString()).arg((dbl ? 3 : 1) + (perDir ? 0 : 1));
}

} // namespace kovo::basCross

namespace kovo::basRen {

using PrnNori::storedOption;

QString shapeSummaryStem(const ReportValues& v, int32_t* height)
{
    const bool dbl = storedOption(v.intType_Haikin) == 1;
    const bool elastic = storedOption(v.intKouzou) == 1;
    static const int32_t heights[2][2] = {{7000, 7600}, {4450, 5100}};
    if (height)
        *height = heights[elastic][dbl];
    return QStringLiteral("RR100_1%1_%2").arg(elastic ? QStringLiteral("S") : QStringLiteral("T")).arg(dbl ? 2 : 1);
}

PolicyLines policyLines(const ReportValues& v, bool fullWidth)
{
    PolicyLines p;
    const int16_t buntan = storedOption(v.intBuntan);
    const int16_t typeW = storedOption(v.intType_w);
    const int16_t lh = storedOption(v.intType_lh);
    const int16_t lw = storedOption(v.intType_lw);
    if (buntan == 0 && (typeW == 0 || typeW == 1)) {
        p.stem = QStringLiteral("R111_1");
        p.checkItemsTop = 19000;
        p.single = true;
        p.t[0] = typeW == 0 ? QStringLiteral("アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。")
                            : QStringLiteral("アンカー１本あたりの荷重を負担する仮想梁面積で均等配分する。");
    } else if (buntan == 0) {
        p.stem = QStringLiteral("R111_0");
        p.checkItemsTop = 13000;
        if (typeW == 2 || typeW == 3) {
            p.t[0] = QStringLiteral("応力計算は縦方向、横方向のそれぞれにおいて行うものとする。");
            p.t[1] = typeW == 2 ? QStringLiteral("ただし、アンカー荷重は縦、あるいは横の１方向の仮想梁で負担するものとし、")
                                : QStringLiteral("ただし、アンカー荷重は縦、および横の２方向の仮想梁で負担するものとし、");
            if (lh == 0 && lw == 0) {
                p.t[2] = QStringLiteral("作用荷重は縦方向、横方向とも全アンカー力を仮想梁長で均等配分する。");
            } else if (lh == 0 && lw == 1) {
                p.t[2] = QStringLiteral("縦方向への作用荷重は、全アンカー力を仮想梁長で均等配分し、横方向への");
                p.t[3] = QStringLiteral("作用荷重は連続梁と考え、１本のアンカー力をスパン長で均等配分する。");
            } else if (lh == 1 && lw == 0) {
                p.t[2] = QStringLiteral("縦方向への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等");
                p.t[3] = QStringLiteral("配分し、横方向への作用荷重は、全アンカー力を仮想梁長で均等配分する。");
            } else if (lh == 1 && lw == 1) {
                p.t[2] = QStringLiteral("縦方向、横方向への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で");
                p.t[3] = QStringLiteral("均等配分する。");
            }
        }
    } else {
        p.stem = QStringLiteral("R111_0");
        p.checkItemsTop = 12000;
        const bool vertical = buntan == 1;
        p.t[0] = vertical ? QStringLiteral("応力計算は縦方向において行うものとする。")
                          : QStringLiteral("応力計算は横方向において行うものとする。");
        p.t[1] = vertical ? QStringLiteral("ただし、アンカー荷重は縦の１方向の仮想梁で負担するものとし、作用荷重は")
                          : QStringLiteral("ただし、アンカー荷重は横の１方向の仮想梁で負担するものとし、作用荷重は");
        const int16_t rule = vertical ? lh : lw;
        if (rule == 0)
            p.t[2] = QStringLiteral("全アンカー力を仮想梁長で均等配分する。");
        else if (rule == 1)
            p.t[2] = QStringLiteral("連続梁と考え、１本のアンカー力をスパン長で均等配分する。");
    }
    if (!fullWidth)
        for (QString& t : p.t)
            t = PrnNori::plainDigits(t);
    return p;
}

} // namespace kovo::basRen

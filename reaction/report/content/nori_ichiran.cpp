// The list report: the table of every bar-size candidate of the
// allowable-stress design (I_1, I_3, I_5, I_7), or the limit-state list.

#include "reaction/report/content/nori.h"

#include <cmath>

namespace kovo::PrnNori {

void PrintIchiran(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    const NoriContext c = context();
    if (v.intType_Han - 1 > 1 || c.WakuCalcType != 0)
        PrintKyoyouIchiran(v, route, unit, s);
    else
        PrintSeinouIchiran(v, route, unit, s);
    if (route == Route::Document && c.PrintPageNo)
        s.pageNumbers(1, 0);
}

namespace {

const QString kNote = QStringLiteral("※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。");

// Fills row n with candidate i of slot k; returns true when the row set
// the note.
bool listRow(const ReportValues& v, ReportScript& s, bool paper, bool dbl, int n, int i, size_t k,
             const QString& sigmaGrav, const QString& sigmaSi, const QString& sigmaDoc, bool structureOut)
{
    const QString r = QString::number(n);
    auto f = [&](const char* stem) { return QString::fromUtf8(stem) + r; };
    auto num = [&](const char* stem, double value, const QString& g, const QString& si, const QString& d) {
        ReportFmt::number(s, f(stem), value, g, si, d);
    };
    num("σs_", v.dblRowD[i][k], sigmaGrav, sigmaSi, sigmaDoc);
    num("σc_", v.dblRowE[i][k], QStringLiteral("#0.0"), QStringLiteral("0.00"), QStringLiteral("0.00"));
    num("τc_", v.dblRowF[i][k], QStringLiteral("#0.00"), QStringLiteral("0.000"), QStringLiteral("0.000"));
    num("τo_", v.dblRowG[i][k], QStringLiteral("#0.00"), QStringLiteral("0.000"), QStringLiteral("0.000"));
    const QString areaG = QStringLiteral("##0.00"), areaS = QStringLiteral("###0.0");
    if (!dbl) {
        s.text(f("鉄筋径1_"), v.strRowTekkin[i][k]);
        s.text(f("本数1_"), QString::number(std::lround(v.dblRowA[i][k])));
        num("鉄筋量1_", v.dblRowB[i][k], areaG, areaS, areaS);
    } else {
        s.text(f("鉄筋径1_"), v.strRowTekkinT[i][k]);
        num("本数1_", v.dblRowTA[i][k], QStringLiteral("#0"), QStringLiteral("#0"), QStringLiteral("#0"));
        num("鉄筋量1_", v.dblRowTB[i][k], areaG, areaS, areaS);
        s.text(f("鉄筋径2_"), v.strRowTekkinC[i][k]);
        num("本数2_", v.dblRowCA[i][k], QStringLiteral("#0"), QStringLiteral("#0"), QStringLiteral("#0"));
        num("鉄筋量2_", v.dblRowCB[i][k], areaG, areaS, areaS);
        // The paper layouts name the column with a typographic apostrophe.
        num(paper ? "σs’_" : "σs'_", v.dblRowC[i][k], QStringLiteral("###0.0"), QStringLiteral("##0.00"),
            QStringLiteral("##0.00"));
    }
    bool note = false;
    if (v.strRowStirrup[i][k].isEmpty()) {
        s.text(f("鉄筋径3_"), QStringLiteral("－"));
        s.text(f("間隔_"), QStringLiteral("－"));
    } else {
        s.text(f("鉄筋径3_"), v.strRowStirrup[i][k]);
        if (v.dblRowPitch[i][k] != 0) {
            s.value(f("間隔_"), v.dblRowPitch[i][k], QStringLiteral("##0"));
            if (v.bolRowFlagA[i][k]) {
                s.text(f("印_"), QStringLiteral("※"));
                note = true;
            }
        } else {
            s.text(f("間隔_"), dbl ? QStringLiteral("不可") : QStringLiteral("配置不可"));
        }
    }
    // A candidate passes when its section passes and the structure's own
    // checks (ground bearing, punching shear) pass: these fail every
    // candidate alike.
    s.text(f("判定_"), v.bolRowFlagB[i][k] && !structureOut ? QStringLiteral("OK") : QStringLiteral("OUT"));
    return note;
}

} // namespace

void PrintKyoyouIchiran(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    const bool dbl = v.intType_Haikin - 1 != 0;
    const bool perDirection = v.intType_Danmen - 1 != 0;
    static const char* const stems[2][2] = {{"I_3", "I_1"}, {"I_7", "I_5"}};
    s.place(QString::fromLatin1(stems[dbl ? 1 : 0][perDirection ? 1 : 0]));

    // A candidate row is a designed candidate when its (tension) bar name is
    // not empty.
    auto designed = [&](int i, size_t k) {
        return !(dbl ? v.strRowTekkinT[i][k] : v.strRowTekkin[i][k]).isEmpty();
    };
    bool note = false;
    const QList<PrnCommon::StructureCheck> structure = PrnCommon::StructureChecks(v, s.unitSystem());
    bool structureOut = false;
    QStringList structureLines;
    for (const PrnCommon::StructureCheck& c : structure) {
        structureOut = structureOut || c.fails;
        structureLines << c.line;
    }
    if (v.intBuntan - 1 == 0 && v.intType_Danmen - 1 == 1) {
        // Two directions: rows numbered one after the other, the vertical
        // beam's candidates first, then the horizontal beam's, so that no
        // two rows share a number whichever candidates are designed.
        int n = 0;
        for (int i = 1; i <= 12; ++i) {
            if (!designed(i, 1))
                continue;
            ++n;
            s.text(QStringLiteral("梁_") + QString::number(n), QStringLiteral("縦"));
            note |= listRow(v, s, paper, dbl, n, i, 1, QStringLiteral("####0.0"), QStringLiteral("###0.0"),
                            QStringLiteral("###0.0"), structureOut);
        }
        for (int i = 1; i <= 12; ++i) {
            if (!designed(i, 2))
                continue;
            ++n;
            s.text(QStringLiteral("梁_") + QString::number(n), QStringLiteral("横"));
            note |= listRow(v, s, paper, dbl, n, i, 2, QStringLiteral("###0.0"), QStringLiteral("##0.0"),
                            QStringLiteral("##0.0"), structureOut);
        }
    } else {
        const size_t k = v.intBuntan - 1 == 2 ? 2 : 1;
        for (int i = 1; i <= 12; ++i) {
            if (designed(i, k))
                note |= listRow(v, s, paper, dbl, i, i, k, QStringLiteral("###0.0"), QStringLiteral("##0.00"),
                                QStringLiteral("##0.0"), structureOut);
        }
    }
    s.text(QStringLiteral("コメント"), note ? kNote : QString());
    // The checks of the whole structure that the candidates' verdicts carry.
    for (int n = 0; n < structureLines.size() && n < 2; ++n)
        s.text(QStringLiteral("構造判定%1").arg(n + 1), structureLines[n]);
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.unitLabel(QStringLiteral("（cm"));
    s.unitLabel(QStringLiteral("（cm）"));
    if (paper) {
        s.endPage();
        s.newSheet();
    }
}

} // namespace kovo::PrnNori

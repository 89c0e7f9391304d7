// The common first pages of the frame reports: the title block, the
// materials and allowable stresses (F100_2), the maximum section forces with
// the required bar areas (F100_3) and the stresses of the chosen bars
// (F100_4). The slope frame, the blocks and the slab share them.

#include "reaction/report/content/nori.h"

#include "reaction/report/content/block.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_checkchoices.h"

#include "common/vb/vbformat.h"

#include <cmath>

namespace kovo::PrnCommon {

namespace {

using ReportFmt::number;

const QString kNote = QStringLiteral("※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。");

// Two columns (縦 and 横) when each direction has its section and both carry
// the load; one column of the designed direction otherwise.
bool twoColumns(const ReportValues& v)
{
    return v.intType_Danmen - 1 == 1 && v.intBuntan - 1 == 0;
}

// Whether the chosen bars of direction j stand in the section: a section
// that could not hold them carries a steel area of 0 and no stresses.
bool barsPlaced(const ReportValues& v, size_t j)
{
    const double as = v.dblSelAs[j];
    return isUnsetValue(as) || as > 0;
}

QString countText(double n)
{
    return QString::number(std::lround(n));
}

QString fmt(double value, const QString& pattern)
{
    return vb::Format(value, pattern).trimmed();
}

// The stress unit of the report's unit system (1 gravitational).
QString stressUnit(int16_t unitSystem)
{
    return unitSystem == 1 ? QStringLiteral("kgf/cm²") : QStringLiteral("N/mm²");
}

// "σs ＝ 190.2 ＞ σsa ＝ 180.0" for an acting value above its limit.
QString over(const QString& acting, double a, const QString& limit, double l, const QString& pattern)
{
    return acting + QStringLiteral(" ＝ ") + fmt(a, pattern) + QStringLiteral(" ＞ ") + limit + QStringLiteral(" ＝ ") +
           fmt(l, pattern);
}

// Why the chosen section of direction j fails its own checks, in the order
// of the stress chapter: the bars, the bending stresses, the shear carried
// without stirrups or with stirrups the section cannot hold or spaces too
// closely, the bond stress.
QStringList sectionCauses(const ReportValues& v, size_t j, int16_t unitSystem)
{
    QStringList causes;
    const bool grav = unitSystem == 1;
    if (!barsPlaced(v, j)) {
        causes << QStringLiteral("鉄筋を配置できない");
        return causes;
    }
    const auto check = [&](double acting, double limit, const QString& a, const QString& l, const QString& pattern) {
        if (!isUnsetValue(acting) && !isUnsetValue(limit) && PrnNori::exceeds(acting, limit))
            causes << over(a, acting, l, limit, pattern);
    };
    check(v.dblSelSigmas[j], v.dblSigmasa, QStringLiteral("σs"), QStringLiteral("σsa"), QStringLiteral("##0.0"));
    check(v.dblSelSigmac[j], v.dblSigmaca, QStringLiteral("σc"), QStringLiteral("σca"),
          grav ? QStringLiteral("#0.0") : QStringLiteral("0.00"));
    const bool stirrupNamed = !v.strSelStirrup[j].trimmed().isEmpty();
    const double tauc = v.dblSelTauc[j];
    if (!isUnsetValue(tauc) && PrnNori::exceeds(tauc, v.dblTauca)) {
        const QString tauPattern = grav ? QStringLiteral("#0.00") : QStringLiteral("0.000");
        if (!stirrupNamed)
            causes << over(QStringLiteral("τc"), tauc, QStringLiteral("τca"), v.dblTauca, tauPattern) +
                          QStringLiteral("（スターラップなし）");
        else if (v.dblSelStirrupNum[j] <= 0)
            causes << QStringLiteral("スターラップを配置できない");
        else if (!isUnsetValue(v.dblStirrupMinLen) && !isUnsetValue(v.dblSelStirrupPitch[j]) &&
                 v.dblSelStirrupPitch[j] < v.dblStirrupMinLen)
            causes << QStringLiteral("スターラップ間隔 ") + fmt(v.dblSelStirrupPitch[j], QStringLiteral("###0")) +
                          QStringLiteral(" ＜ 最小間隔 ") + fmt(v.dblStirrupMinLen, QStringLiteral("###0")) +
                          QStringLiteral(" mm");
    }
    check(v.dblSelTauo[j], v.dblTauoa, QStringLiteral("τo"), QStringLiteral("τoa"),
          grav ? QStringLiteral("#0.00") : QStringLiteral("0.000"));
    return causes;
}

} // namespace

QList<StructureCheck> StructureChecks(const ReportValues& v, int16_t unitSystem)
{
    QList<StructureCheck> out;
    const bool grav = unitSystem == 1;
    const auto add = [&](bool fails, const QString& comparison) {
        StructureCheck c;
        c.fails = fails;
        c.cause = comparison;
        c.line = comparison + QStringLiteral("　…") + (fails ? QStringLiteral("OUT") : QStringLiteral("OK"));
        out << c;
    };
    // The ground-bearing chapter judges q against qa; equal values pass.
    if (v.bolIsSiji && !isUnsetValue(v.dblQ) && !isUnsetValue(v.dblSiji)) {
        const QString pattern = grav ? QStringLiteral("##0.0") : QStringLiteral("###0");
        const bool fails = PrnNori::exceeds(v.dblQ, v.dblSiji);
        add(fails, QStringLiteral("地盤の支持力　q ＝ ") + fmt(v.dblQ, pattern) +
                       (fails ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ")) + QStringLiteral("qa ＝ ") +
                       fmt(v.dblSiji, pattern) + (grav ? QStringLiteral(" (tf/m²)") : QStringLiteral(" (kN/m²)")));
    }
    // The flat block and the slab check the punching shear under the plate.
    const int16_t kind = PrnNori::storedOption(v.intType_Han);
    if ((kind == 2 || kind == 4) && !isUnsetValue(v.dblO_Tp) && !isUnsetValue(v.dblTaupa)) {
        const QString pattern = grav ? QStringLiteral("#0.00") : QStringLiteral("0.000");
        const bool fails = !basHei::punchingPasses(v.dblO_Tp, v.dblTaupa);
        add(fails, QStringLiteral("押抜きせん断応力度　τp ＝ ") + fmt(v.dblO_Tp, pattern) +
                       (fails ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ")) + QStringLiteral("τpa ＝ ") +
                       fmt(v.dblTaupa, pattern) + QStringLiteral(" (") + stressUnit(unitSystem) + QStringLiteral(")"));
    }
    return out;
}

bool StructureFails(const ReportValues& v, int16_t unitSystem)
{
    for (const StructureCheck& c : StructureChecks(v, unitSystem))
        if (c.fails)
            return true;
    return false;
}

int32_t PrintTitle(const ReportValues& v, Route route, int16_t, ReportScript& s, const QString& title,
                   const QString& frameKind)
{
    s.place(QStringLiteral("Title"));
    s.text(QStringLiteral("タイトル"), title);
    // The document holds the frame kind in numbered marks only.
    s.text(QStringLiteral("枠"), frameKind, DocMode::All);
    s.text(QStringLiteral("地区名"), v.strChikumei);
    s.text(QStringLiteral("測線名"), v.strSokusenmei);
    s.text(QStringLiteral("備考"), v.strBikou);
    if (route == Route::Paper) {
        s.endPage();
    } else {
        s.place(QStringLiteral("TableHeader"));
        s.deleteLastLines(1);
    }
    // The position below the title, whatever the layout's own height.
    return 4800;
}

int32_t PrintZairyou(const ReportValues& v, Route route, int16_t, ReportScript& s, int32_t top)
{
    s.place(QStringLiteral("F100_2"), {}, true, top);
    s.text(QStringLiteral("Wakuzai"), v.strWakuzaiName);
    number(s, QStringLiteral("σck"), v.dblSigmack, QStringLiteral("##0     "), QStringLiteral("#0.0   "),
           QStringLiteral("#0.0"));
    number(s, QStringLiteral("σca"), v.dblSigmaca, QStringLiteral("##0     "), QStringLiteral("#0.0   "),
           QStringLiteral("#0.0"));
    number(s, QStringLiteral("τca"), v.dblTauca, QStringLiteral("#0.00  "), QStringLiteral("0.000 "),
           QStringLiteral("0.000"));
    number(s, QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.0   "), QStringLiteral("0.00  "),
           QStringLiteral("0.00"));
    number(s, QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0     "), QStringLiteral("##0.0   "),
           QStringLiteral("##0.0"));
    s.unitLabel(QStringLiteral("（kgf／cm"));
    if (route == Route::Paper)
        s.endPage(true);
    return top + 3800;
}

int32_t PrintDanmenryoku(const ReportValues& v, Route route, int16_t, ReportScript& s, int32_t top)
{
    const bool two = twoColumns(v);
    const bool dbl = v.intType_Haikin - 1 != 0;
    s.place(v.intType_Danmen - 1 == 0 ? QStringLiteral("F100_3_2") : QStringLiteral("F100_3_1"), {}, true, top);
    const QString mG = QStringLiteral("##0.000 "), mS = QStringLiteral("###0.00  "), mD = QStringLiteral("###0.00");
    const QString aG = QStringLiteral("##0.000 "), aS = QStringLiteral("###0.0   "), aD = QStringLiteral("###0.0");
    if (two) {
        number(s, QStringLiteral("縦Mmax"), v.dblMmax[1], mG, mS, mD);
        number(s, QStringLiteral("横Mmax"), v.dblMmax[2], mG, mS, mD);
        number(s, QStringLiteral("縦Smax"), v.dblSmax[1], mG, mS, mD);
        number(s, QStringLiteral("横Smax"), v.dblSmax[2], mG, mS, mD);
        number(s, QStringLiteral("縦Asbar"), v.dblAs1[1], aG, aS, aD);
        number(s, QStringLiteral("横Asbar"), v.dblAs1[2], aG, aS, aD);
        if (dbl) {
            number(s, QStringLiteral("縦Asdashbar"), v.dblAs2[1], aG, QStringLiteral("###0.0  "), aD);
            number(s, QStringLiteral("横Asdashbar"), v.dblAs2[2], aG, QStringLiteral("###0.0  "), aD);
        }
    } else {
        // Mmax and Smax of index Buntan (0 common, 1, 2); the bars of the
        // designed direction. A section per direction with one loaded
        // direction writes these into the two-column layout.
        const size_t k = size_t(v.slot());
        number(s, QStringLiteral("Mmax"), v.dblMmax[k], mG, mS, mD);
        number(s, QStringLiteral("Smax"), v.dblSmax[k], mG, mS, mD);
        number(s, QStringLiteral("Asbar"), v.dblAs1[k], aG, aS, aD);
        if (dbl)
            number(s, QStringLiteral("Asdashbar"), v.dblAs2[k], aG, aS, aD);
    }
    // The required areas take the lever-arm ratio j as 0.875 (7/8); the bars are chosen by
    // the stresses of the cracked section with its own j, so a chosen area
    // may stand below the required one and still pass: the note says which
    // check decides.
    s.text(QStringLiteral("必要鉄筋量注"),
           QStringLiteral("※必要鉄筋量は j を八分の七と仮定した目安の値であり、配置鉄筋の適否は応力度（σs、σc、τc、τo）の照査で判定する。"));
    s.unitLabel(QStringLiteral("（tf・m）"));
    s.unitLabel(QStringLiteral("（tf）"));
    s.unitLabel(QStringLiteral("（cm"));
    if (route == Route::Paper)
        s.endPage(true);
    return top + 3200;
}

void PrintOuryokudo(const ReportValues& v, Route route, int16_t, ReportScript& s, int32_t top)
{
    const bool two = twoColumns(v);
    const bool dbl = v.intType_Haikin - 1 != 0;
    const bool perDirection = v.intType_Danmen - 1 != 0;
    static const char* const stems[2][2] = {{"F100_4_2", "F100_4_1"}, {"F100_4_4", "F100_4_3"}};
    s.place(QString::fromLatin1(stems[dbl ? 1 : 0][perDirection ? 1 : 0]), {}, true, top);
    const bool paper = route == Route::Paper;
    const QString dash = QStringLiteral("－");
    // The checks of the whole structure (ground bearing, punching shear) fail
    // it whatever its section gives: the table is then OUT, so that the first
    // page never says OK over a failing chapter, and the line below it names
    // every cause of an OUT.
    const int16_t units = s.unitSystem();
    const QList<StructureCheck> structure = StructureChecks(v, units);
    bool structureOut = false;
    for (const StructureCheck& c : structure)
        structureOut = structureOut || c.fails;
    QStringList causes;

    // One direction's fields: prefix "縦"/"横" in two columns, none in one.
    auto direction = [&](size_t j, const QString& pre, const QString& markField, const QString& judgeField) {
        // Main bars that the section could not hold leave it without a steel
        // area and without computed stresses: the row prints none rather
        // than zeros beside its OUT.
        const bool placed = barsPlaced(v, j);
        if (placed) {
            number(s, pre + QStringLiteral("σs"), v.dblSelSigmas[j], QStringLiteral("###0.0"),
                   QStringLiteral("##0.0"), QStringLiteral("##0.0"));
            number(s, pre + QStringLiteral("σc"), v.dblSelSigmac[j], QStringLiteral("#0.0"), QStringLiteral("0.00"),
                   QStringLiteral("0.00"));
            number(s, pre + QStringLiteral("τc"), v.dblSelTauc[j], QStringLiteral("#0.00"), QStringLiteral("0.000"),
                   QStringLiteral("0.000"));
            number(s, pre + QStringLiteral("τo"), v.dblSelTauo[j], QStringLiteral("#0.00"), QStringLiteral("0.000"),
                   QStringLiteral("0.000"));
        }
        const QString aG = QStringLiteral("##0.00"), aS = QStringLiteral("####0.0");
        if (!dbl) {
            s.text(pre + QStringLiteral("鉄筋径"), v.strSelTekkin[j]);
            s.text(pre + QStringLiteral("本数"), countText(v.dblSelHonsu[j]));
            number(s, pre + QStringLiteral("鉄筋量"), v.dblSelAs[j], aG, aS, aS);
        } else {
            s.text(pre + QStringLiteral("引張鉄筋径"), v.strSelTekkin[j]);
            number(s, pre + QStringLiteral("引張本数"), v.dblSelHonsu[j], QStringLiteral("#0"), QStringLiteral("#0"),
                   QStringLiteral("#0"));
            number(s, pre + QStringLiteral("引張鉄筋量"), v.dblSelAs[j], aG, aS, aS);
            s.text(pre + QStringLiteral("圧縮鉄筋径"), v.strSelTekkinDash[j]);
            number(s, pre + QStringLiteral("圧縮本数"), v.dblSelHonsuDash[j], QStringLiteral("#0"), QStringLiteral("#0"),
                   QStringLiteral("#0"));
            number(s, pre + QStringLiteral("圧縮鉄筋量"), v.dblSelAsDash[j], aG, aS, aS);
            if (placed)
                number(s, pre + QStringLiteral("σsdash"), v.dblSelSigmasDash[j], QStringLiteral("###0.0"),
                       QStringLiteral("##0.00"), QStringLiteral("##0.00"));
        }
        // Stirrups: "－" on paper where none are printed (nothing in the
        // document, whose marks are cleared at the end).
        const bool none = s.ReportStirrupFlag != 1 || (two && v.strSelStirrup[j].trimmed().isEmpty());
        if (none) {
            if (paper) {
                s.text(pre + QStringLiteral("ス鉄筋径"), dash);
                s.text(pre + QStringLiteral("ス間隔"), dash);
            }
        } else {
            s.text(pre + QStringLiteral("ス鉄筋径"), v.strSelStirrup[j]);
            if (v.dblSelStirrupNum[j] == 0) {
                s.text(pre + QStringLiteral("ス間隔"), QStringLiteral("不可"));
            } else {
                s.value(pre + QStringLiteral("ス間隔"), v.dblSelStirrupPitch[j], QStringLiteral("###0"));
                if (v.intSelJudgeMark[j] != 0) {
                    // The one-column document writes the note before the mark.
                    if (!paper && !two)
                        s.text(QStringLiteral("コメント"), kNote);
                    s.text(markField, QStringLiteral("※"));
                    if (paper || two)
                        s.text(QStringLiteral("コメント"), kNote);
                }
            }
        }
        s.text(judgeField, v.intSelJudgeOK[j] != 0 && !structureOut ? QStringLiteral("OK") : QStringLiteral("OUT"));
        if (v.intSelJudgeOK[j] == 0) {
            QStringList own = sectionCauses(v, j, units);
            if (own.isEmpty())
                own << QStringLiteral("断面の照査");
            const QString where = two ? pre + QStringLiteral("梁の") : QString();
            for (const QString& c : own)
                causes << where + c;
        }
    };

    if (two) {
        direction(1, QStringLiteral("縦"), QStringLiteral("米印_縦"), QStringLiteral("判定縦"));
        direction(2, QStringLiteral("横"), QStringLiteral("米印_横"), QStringLiteral("判定横"));
    } else {
        direction(size_t(v.slot()), QString(), QStringLiteral("米印"), QStringLiteral("判定"));
    }
    for (const StructureCheck& c : structure)
        if (c.fails)
            causes << c.cause;
    if (!causes.isEmpty())
        s.text(QStringLiteral("理由"), QStringLiteral("OUT の理由：") + causes.join(QStringLiteral("、")));
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.unitLabel(QStringLiteral("（cm"));
    if (paper)
        s.endPage();
}

} // namespace kovo::PrnCommon

// The common first pages of the frame reports: the title block, the
// materials and allowable stresses (F100_2), the maximum section forces with
// the required bar areas (F100_3) and the stresses of the chosen bars
// (F100_4). The slope frame, the blocks and the slab share them.

#include "reaction/report/content/nori.h"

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

} // namespace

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
    // The ground-bearing page judges q against qa with the same comparison;
    // a structure whose ground fails is OUT in this table whatever its
    // section gives, so the first page never says OK over a failing chapter.
    const bool groundOut = v.bolIsSiji && v.dblQ > v.dblSiji;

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
        s.text(judgeField, v.intSelJudgeOK[j] != 0 && !groundOut ? QStringLiteral("OK") : QStringLiteral("OUT"));
    };

    if (two) {
        direction(1, QStringLiteral("縦"), QStringLiteral("米印_縦"), QStringLiteral("判定縦"));
        direction(2, QStringLiteral("横"), QStringLiteral("米印_横"), QStringLiteral("判定横"));
    } else {
        direction(size_t(v.slot()), QString(), QStringLiteral("米印"), QStringLiteral("判定"));
    }
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.unitLabel(QStringLiteral("（cm"));
    if (paper)
        s.endPage();
}

} // namespace kovo::PrnCommon

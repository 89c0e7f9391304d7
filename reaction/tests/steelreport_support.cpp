/*
 * Supplies the steel report tests with fixed input and reads the resulting report script back in a
 * form that is easy to compare. The sample writes inputs and calculated results side by side as
 * literals; nothing here computes one from the other. Building a report takes no state as an
 * argument, so the sample has to be in place beforehand. The readers then either flatten the whole
 * script into its placements or look at the ops belonging to one placement of a stem.
 */
#include "steelreport_support.h"

#include "reaction/report/prnrtn.h"
#include "reaction/report/walk.h"

namespace kovo::steelreporttest {

// Only the outer dimensions follow h; forces, section values and stresses are the same in every
// filled row. Rows of different heights can therefore be told apart by size but are not real
// calculations for that size.
steel::typKHRes listRow(float h)
{
    steel::typKHRes k;
    // Height 0 asks for an unfilled row, which keeps its default values.
    if (h == 0)
        return k;
    k.KHres_H = h;
    k.KHres_B = h;
    k.KHres_t1 = 10;
    k.KHres_t2 = 15;
    k.KHres_W = 94;
    k.KHres_SigmaSa = 140;
    k.KHres_TauSa = 80;
    k.KHres_n = 150;
    k.KHres_m = 250;
    k.KHres_d2 = 173;
    k.KHres_d1 = 113.5f;
    // The reduced section loses 1 on each face, hence 2 from every dimension: web 10 to 8, flange
    // 15 to 13. This agrees with KH_Sabishiro = 1 in the sample.
    k.KHres_Hc = h - 2;
    k.KHres_Bc = h - 2;
    k.KHres_t1c = 8;
    k.KHres_t2c = 13;
    k.KHres_Zx = 1360000;
    k.KHres_Zy = 450000;
    k.KHres_Aweb_mm = 2700;
    k.KHres_Afra_mm = 9000;
    // The sample's load 300 at 30 degrees: 300 · cos 30 = 259.81 and 300 · sin 30 = 150.
    k.KHres_Tdx = 259.81f;
    k.KHres_Tdy = 150;
    k.KHres_w1 = 64.95f;
    k.KHres_P1 = 97.43f;
    // Three spans of 2.5 and an overhang of 1.0: 64.95 · 2.5² / 10 = 40.59 in the span and 64.95 ·
    // 1.0² / 2 = 32.48 at the overhang. The maxima further down take the larger of each such pair.
    k.KHres_Mx1 = 40.59f;
    k.KHres_Mx1c = 32.48f;
    // Shears a (the overhang's, w1 · la) and b (the span's, 6/10 · w1 · l).
    k.KHres_Sx1a = 64.95f;
    k.KHres_Sx1b = 97.43f;
    k.KHres_w2 = 38.97f;
    k.KHres_P2 = 58.46f;
    k.KHres_Mx2 = 24.36f;
    k.KHres_Mx2c = 19.49f;
    k.KHres_Sx2a = 38.97f;
    k.KHres_Sx2b = 58.46f;
    k.KHres_Sya = 75;
    k.KHres_Syb = 75;
    k.KHres_Mx1max = 40.59f;
    k.KHres_Mx2max = 24.36f;
    k.KHres_Sx1max = 97.43f;
    k.KHres_Sx2max = 58.46f;
    k.KHres_Mymax = 45;
    k.KHres_Symax = 75;
    // These follow from the values above: 40.59e6 / 1360000 = 29.8, and 24.36e6 / 1360000 + 45e6 /
    // 450000 = 117.9.
    k.KHres_Sigma1 = 29.8f;
    k.KHres_Sigma2 = 117.9f;
    k.KHres_Tau1 = 36.1f;
    k.KHres_Tau2x = 21.7f;
    k.KHres_Tau2y = 8.3f;
    return k;
}

void setAngleBrackets(typHanInf& r)
{
    r.BR_KouzaiType = 0;
    r.BR_DB1Type = 0;
    r.BR_typYousetsu = 1;
    r.BR_Kyokutyou = 6;
    r.BR_InputYousetsu = 150;
    r.BR_TdKeiSuu = 0.8f;
    r.BR_SyousaType = 0;
    r.BR_NB1 = 2;
    r.BR_NB2 = 1;
    // The bracket inputs are indexed from 1, while the bracket results in the sample run from 0 to
    // 1.
    for (int k = 1; k <= 2; ++k) {
        r.BR_Futanritu[k] = 50;
        r.BR_AB[k] = 300;
        r.BR_BC[k] = 250;
        r.BR_W[k] = 10;
    }
}

// Assigns member by member, so whatever it does not name keeps its earlier value. Results do not
// react to changed inputs: a case that needs another branch must also overwrite the result that
// selects it, such as BRres_Lambda.
void setSteelSample(mSubHanryoku::ModuleState& s)
{
    typHanInf& r = s.HanInf;
    r.Chikumei = QStringLiteral("北地区");
    r.Sokusenmei = QStringLiteral("No.3");
    r.Bikou = QStringLiteral("土留め壁");
    r.KH_Td = 300;
    r.KH_ln = 3;
    r.KH_l = 2.5f;
    r.KH_ll = 1.0f;
    r.KH_lr = 0.5f;
    r.KH_alfa = 30;
    r.KH_LB = 1.2f;
    r.KH_Kouzai = 0;
    r.KH_Sabishiro = 1;
    r.KH_Kyoyou = 0;
    r.KH_Sayou = 0;
    r.KH_YoyuuNaga = 0.3f;
    r.KH_nmCalcType = 0;
    r.KH_d3 = 400;
    s.Han2Inf.KH_S_lr = 1.1f;
    s.Han2Inf.KH_S_LB = 1.4f;
    s.Steel.KHResSel = listRow(300);
    // The two rows of height 0 leave the list partly unfilled.
    s.Steel.KHResRows = {listRow(300), listRow(350), listRow(400), listRow(0), listRow(0)};

    setAngleBrackets(r);
    // Set although angle brackets are chosen, so that a case can switch BR_KouzaiType to plates
    // and find a thickness.
    for (int k = 1; k <= 2; ++k)
        r.BR_PLt[k] = 16;
    steel::BracketResults& br = s.Steel.Bracket;
    br.BRres_SigmaSA = 140;
    br.BRres_TauSA = 80;
    br.BRres_TauA = 80;
    // 0.7 times the weld size 6.
    br.BRres_Throat = 4.2f;
    br.BRres_SigmaTA = 140;
    for (int i = 0; i <= 1; ++i) {
        br.BRres_Theta[i] = 39.8f;
        br.BRres_Pov[i] = 75;
        br.BRres_DB1[i] = 310;
        br.BRres_DB2[i] = 310;
        br.BRres_L1[i] = 90;
        br.BRres_L2[i] = 90;
        br.BRres_L3[i] = 10;
        br.BRres_As[i] = 1700;
        br.BRres_ix[i] = 27.1f;
        br.BRres_RA[i] = 80;
        br.BRres_NAB[i] = 96;
        br.BRres_NAC[i] = 125;
        br.BRres_SigmaT[i] = 56.5f;
        br.BRres_Ld[i] = 390;
        // 390 / 27.1 = 14.4, below 18 and so on the first diagonal layout.
        br.BRres_Lambda[i] = 14.4f;
        br.BRres_SigmaCA[i] = 140;
        br.BRres_SigmaCAS[i] = 210;
        br.BRres_SigmaCAUse[i] = 140;
        br.BRres_SigmaC[i] = 73.5f;
        br.BRres_Zp[i] = 160000;
        br.BRres_Ap[i] = 4000;
        br.BRres_M[i] = 23250;
        br.BRres_S[i] = 75;
        // 23250000 / 160000 = 145.3 lies above BRres_SigmaSA = 140, whereas the shear 18.8 stays
        // below 80.
        br.BRres_Sigma[i] = 145.3f;
        br.BRres_Tau[i] = 18.8f;
        s.Bracket.BracketWeight[i] = 0.0922f;
        s.Bracket.BracketLoad[i] = 0.1f;
        s.Bracket.BracketAnchorLoad[i] = 75;
    }
    // 80 reduced by the factor 0.8 of BR_TdKeiSuu.
    s.Bracket.WeldAllow = 64;
    s.Bracket.WeldZ = 7875;
    s.Bracket.WeldA = 1260;
    s.Bracket.WeldM = 23281;
    s.Bracket.WeldS = 75.1f;
    s.Bracket.WeldSigma = 29.6f;
    s.Bracket.WeldTau = 59.6f;
    s.Bracket.WeldSigmaR = 62.1f;
    s.Kikaku.KozaiSS400Table[1].SIChouki = 140;

    // Pedestal with the plate method 0.
    r.KD_t1 = 12;
    r.KD_a = 150;
    r.KD_b = 150;
    r.KD_h1 = 100;
    r.KD_h2 = 100;
    r.KD_h3 = 150;
    r.KD_Dr = 60;
    r.KD_G = 120;
    r.KD_D = 45;
    r.KD_u = 200;
    r.KD_t2 = 25;
    r.KD_uDash = 150;
    r.KD_CalcType = 0;
    steel::PedestalResults& kd = s.Steel.Pedestal;
    // 129905 is half of 259.81 in the smaller unit, and 129905 · 75 = 9742875, with 75 half of the
    // width 150.
    kd.KDres_Mmax = 9742875;
    kd.KDres_SA = 129905;
    kd.KDres_SB = 129905;
    kd.KDres_h1Req = 73.1f;
    kd.KDres_h2Req = 73.1f;
    kd.KDres_h3Req = 81.9f;
    kd.KDres_X = 30;
    kd.KDres_bes = 120;
    kd.KDres_2bes = 240;
    kd.KDres_lr = 188.5f;
    kd.KDres_t2S = 19.9f;
    kd.KDres_Xd = 60;
    kd.KDres_uM = 120;
    kd.KDres_beM = 75;
    kd.KDres_MmaxP = 9000000;
    kd.KDres_t2M = 22.1f;
    kd.KDres_w = 2000;
    kd.KDres_B = 150;
    kd.KDres_M = 1250000;
    kd.KDres_S = 100000;
    kd.KDres_Z = 104167;
    kd.KDres_A = 5000;
    kd.KDres_Sigmas = 120;
    kd.KDres_Taus = 20;

    s.HaraReportMode = 1;
    s.HaraReportPart = 3;
    s.PrintPageNo = true;
}

ReportScript buildSteel(Route route, int16_t reportKind)
{
    // The kind goes to PrepareOutput alone and BuildReport gets just the route, so the preparation
    // must come first.
    PrnRtn::PrepareOutput(reportKind);
    return BuildReport(route);
}

// Writes the script as one line: a stem with its count after # and its top after @, a slash for a
// new sheet, $ for page numbers. Fills and other ops are left out, so a change of text does not
// alter the shape.
QString shape(const ReportScript& s)
{
    QStringList parts;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place) {
            QString p = op.stem;
            if (!op.countText.isEmpty())
                p += u'#' + op.countText;
            // The top appears only for a continued placement that does not start at 0.
            if (op.continued && op.top != 0)
                p += u'@' + QString::number(op.top);
            parts.append(p);
        } else if (op.kind == ScriptOp::NewSheet) {
            parts.append(QStringLiteral("/"));
        } else if (op.kind == ScriptOp::PageNumbers) {
            parts.append(QStringLiteral("$"));
        }
    }
    return parts.join(u' ');
}

namespace {

// The ops of the n-th placement of stem.
QList<ScriptOp> opsOf(const ReportScript& s, const QString& stem, int n)
{
    QList<ScriptOp> out;
    int seen = 0;
    bool inside = false;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place) {
            // The count rises only when the stem matches, so n starts at 1 and other stems do not
            // shift it. Every placement reassigns the flag, which ends the previous block.
            inside = op.stem == stem && ++seen == n;
            continue;
        }
        if (inside)
            out.append(op);
    }
    return out;
}

} // namespace

QString fillOf(const ReportScript& s, const QString& stem, const QString& field, int n)
{
    // The marker tells a field that was not written from one written with empty text. If a field
    // is written more than once, the last text wins.
    QString text = QStringLiteral("<none>");
    for (const ScriptOp& op : opsOf(s, stem, n)) {
        if (op.kind == ScriptOp::Fill && op.field == field)
            text = op.text;
        if (op.kind == ScriptOp::Picture && op.field == field)
            text = op.text;
    }
    return text;
}

// Keeps script order and repeats; the list is empty when the stem has fewer than n placements.
QStringList scriptLOf(const ReportScript& s, const QString& stem, int n)
{
    QStringList fields;
    for (const ScriptOp& op : opsOf(s, stem, n)) {
        if (op.kind == ScriptOp::ScriptL)
            fields.append(op.field);
    }
    return fields;
}

QStringList stems(const ReportScript& s)
{
    QStringList out;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place)
            out.append(op.stem);
    }
    return out;
}

} // namespace kovo::steelreporttest

// The anchor body length chapter: la from the skin friction between grout
// and ground, then the decision on La (against lsa where that applies, the
// rounding unit, the lower limit or a length fixed in the report dialog);
// for KTB and SuperMC also the load-body pages: the tendon's allowable
// tensile force, La = n·lab and what the calculation changed when lab was
// outside the limits of the method.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/bodychapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <array>

namespace lumo::basReportDoc {

namespace {

QString rtrim(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

const typTENDON& tendonAt(int row)
{
    typCALINF r;
    r.intTenRow = int16_t(row);
    return basReport::TendonRow(r);
}

// The drilling diameter as the formula divides by it: mm in SI units, cm in
// gravitational units, where la comes out in whole centimetres.
QString diameterText(const typCALINF& p, bool mm = false)
{
    const typANCINF& anc = state().entry.pusrAnc;
    float d = 0;
    if (basCal::GetSakukouType(anc) != 0) {
        d = basCal::GetSakukou(anc);
    } else {
        const int col = docState().intSakuF;
        const auto& saku = basReport::TendonRow(p).TD_SAKU;
        if (col < 0 || col >= int(saku.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
        d = saku[size_t(col)];
    }
    return state().pintUnit == 1 || mm ? vb::Format(d, S("##0")) : vb::Format(static_cast<float>(d / 10), S("##0.0"));
}

// q is the length this chapter decides: the module's report La, except in
// the first chapter of a KTB or SuperMC result whose load-body check then
// lengthened La. The sentence prints q, as paper does: rounding 7.33 m up in
// 0.5 m gives 7.5 m, and the later lengthening has its own sentence.
QString decision(const typCALINF& p, float q)
{
    const float need = p.usrLa.sngLaMax;
    if (need == q)
        return S("　アンカー体長(La)は La = ") + vb::Format(need, S("##0.00")) + S(" m とする。");
    const QString text = S("アンカー体長(La)は La = ") + vb::Format(need, S("##0.00")) + S(" m となるが、");
    if (state().report.intLaGiven == 1)
        return text + S("余裕を考慮した上 ") + vb::Format(q, S("##0.0")) + S(" m とする。");
    const typM2l& lim = state().criteria.pusrM2;
    // The tendon taken for the load-body spacing keeps the body length decided
    // for the first tendon, which its own la may round to less than.
    if (p.intCalType == -1 && std::max(p.usrLa.sngLaRnd, lim.sngLow) != q)
        return text + S("(2)で決定した ") + vb::Format(q, S("##0.0")) + S(" m とする。");
    if (need >= lim.sngLow) {
        const typANCINF& anc = state().entry.pusrAnc;
        const size_t k = size_t(vb::Val(QString::number(anc.bytAssType)));
        if (k >= anc.usrCond.size())
            vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
        return text + vb::Format(anc.usrCond[k].sngRndUnit, S("##0.0")) + S(" m 単位で切り上げ ") +
               vb::Format(q, S("##0.0")) + S(" m とする。");
    }
    return text + vb::Format(lim.sngLow, S("##0.0")) + S(" m 以上") + vb::Format(lim.sngUpp, S("##0.0")) +
           S(" m 以下の範囲とされているため ") + vb::Format(lim.sngLow, S("##0.0")) + S(" m とする。");
}

// The allowable tensile force factors on Tus and Tys of the design standard.
std::array<float, 2> factors()
{
    const typANCINF& a = state().entry.pusrAnc;
    const typSK5& sk5 = state().criteria.pusrSK5;
    if (a.bytAssType == 0 && a.bytTensType <= 2)
        return {sk5.usrAss[0].sngRate[0][a.bytTensType], sk5.usrAss[0].sngRate[1][a.bytTensType]};
    if (a.bytAssType == 1)
        return {sk5.usrAss[1].sngRate[0][2], sk5.usrAss[1].sngRate[1][2]};
    return {0, 0};
}

void line(scrivo::WordPrintOut& out, const QString& text, bool joined = false)
{
    out.setFormName(S("文.doc"));
    if (joined)
        out.DeleteLastLineOnMainDocument();
    out.SetFieldText(S("#文#"), text, false);
}

void ktb6(scrivo::WordPrintOut& out, const QString& la, int16_t n, const QString& lab, bool adopted)
{
    out.setFormName(S("KTB6.doc"));
    // Both copies print the formula letter of lab; left unset it would read
    // "ab = La / n".
    out.SetFieldText(S("#エル#"), S("l"), false);
    out.SetFieldText(S("#La#"), la, false);
    out.SetFieldText(S("#n#"), adopted ? QString::number(n) : vb::Format(int32_t(n), S("##0")), false);
    out.SetFieldText(S("#lab#"), lab, false);
}

// The allowable tensile force check of one tendon of the result: the two
// products against Td, their legend and the conclusion, safe only when both
// allowable forces carry Td.
void tensileCheck(scrivo::WordPrintOut& out, const typCALINF& r, const typTENDON& tendon, int16_t calType)
{
    const size_t u = size_t(state().pintUnit & 1);
    const QString& U = docState().strUnitName[0];
    const auto [cTus, cTys] = factors();
    const float tus = tendon.TD_TENLD[u] / 1000.0f;
    const float tys = tendon.TD_SURLD[u] / 1000.0f;
    const typTMSTSTAINF& entry = basReport::MethodRow(r).usrSTA.at(size_t(r.usrTendon.intStaNo));
    const float tus1 = entry.lngTenLd[u] / 1000.0f;
    const float tys1 = entry.lngSurLd[u] / 1000.0f;
    const float td = r.usrTd.sngTd;
    const QString fmtTd = state().pintUnit == 1 ? S("##0.0") : S("#0.00");
    auto check1 = [&](const char* label, float f, float t) {
        const float p = f * t;
        return std::pair<QString, bool>{S("　") + vb::Format(f, S("0.00")) + S(label) + vb::Format(f, S("0.00")) +
                                            S("×") + vb::Format(t, S("##0.000")) + S(" = ") +
                                            vb::Format(p, S("0.000")) + S(" (") + U + S(") ≧ ") +
                                            vb::Format(td, fmtTd) + S(" (") + U + S("/本) ・・・ ") +
                                            (p >= td ? S("OK") : S("OUT")),
                                        p >= td};
    };
    const QString name = rtrim(tendon.TD_NAME);
    line(out, S("　") + name + S("の許容引張力は、引張強度(Tus)、降伏強度(Tys)に対して以下のように計算できる。"));
    const auto [tusLine, okU] = check1("・(Tus・n) = ", cTus, tus);
    const auto [tysLine, okY] = check1("・(Tys・n) = ", cTys, tys);
    line(out, tusLine);
    line(out, tysLine, true);
    const QString ten(10, QLatin1Char(' '));
    line(out, ten + S("n   : 耐荷体配置数(") + QString::number(tendon.TD_N) + S(" 個)"));
    const QString per = calType == CalType::Ktb ? S("(より線1対あたり ") : S("(より線1本あたり ");
    line(out, ten + S("Tus : 引張強度　　") + per + vb::Format(tus1, S("0.000")) + S(" ") + U + S(")"), true);
    line(out, ten + S("Tys : 降伏強度　　") + per + vb::Format(tys1, S("0.000")) + S(" ") + U + S(")"), true);
    line(out, S("　以上より、") + name + S("は、設計アンカー力に対して安全で") + (okU && okY ? S("ある。") : S("ない。")));
}

int16_t loadBodyPages(scrivo::WordPrintOut& out, int index, int16_t calType)
{
    const typCALINF& r = basReport::CalcRecord(index);
    const ReportDocState& s = docState();
    const float labReport = state().report.sngLab;
    const std::array<float, 2>& span =
        calType == CalType::Ktb ? state().criteria.pusrSpanKTB : state().criteria.pusrSpanSuperMC;
    const float labMin = span[0];
    const float labMax = span[1];
    const int16_t check = r.intPitchAdj;
    const typTENDON& first = tendonAt(check == 2 ? r.intOrgTenRow : r.intTenRow);
    const typTENDON& adopted = basReport::TendonRow(r);
    float la1 = 0, lab1 = 0;
    if (check == 0) {
        la1 = s.sngReportLa;
        lab1 = labReport;
    } else if (check == 1 || check == 2) {
        la1 = r.usrOrgLa.sngLaFin;
        lab1 = r.usrOrgLsa.sngLen;
    }

    out.setFormName(S("文l.doc"));
    out.SetFieldText(S("#文#"),
                     S("なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるからグラウトとテンドンの間の付着によるアンカー体長は計算しない。"),
                     false);
    tensileCheck(out, r, first, calType);

    ktb6(out, vb::Format(la1, S("##0.0")), first.TD_N, vb::Format(lab1, S("##0.00")), false);
    if (check == 1 || check == 2) {
        out.setFormName(S("KTB7.doc"));
        out.SetFieldText(S("#文1#"), S("耐荷体1個当りのアンカー体長の制限値は、"), false);
        out.SetFieldText(S("#範囲#"),
                         vb::Format(labMin, S("0.0")) + S(" m ≦ lab ≦ ") + vb::Format(labMax, S("0.0")) + S(" m"),
                         false);
        out.SetFieldText(S("#文2#"), S("であり、これを満足しない。"), false);
        if (check == 1) {
            out.SetFieldText(S("#文3#"),
                             S("したがって、lab ≧ ") + vb::Format(labMin, S("0.0")) +
                                 S(" m となるように、アンカー体長(La)を伸ばすこととする。"),
                             false);
            out.SetFieldText(S("#式1#"), S("La   =  n・lab"), false);
            out.SetFieldText(S("#式2#"),
                             S("  =  ") + QString::number(first.TD_N) + S("×") + vb::Format(labMin, S("0.00")) +
                                 S("  =  ") + vb::Format(r.usrLa.sngLaFin, S("0.0")) + S(" m"),
                             false);
            if (s.sngReportLa != r.usrLa.sngLaFin)
                line(out, S("アンカー体長(la)より La = ") + vb::Format(r.usrLa.sngLaFin, S("0.0")) +
                              S(" m となるが、安全を考慮し ") + vb::Format(s.sngReportLa, S("0.0")) + S(" m とする。"));
        } else {
            out.SetFieldText(S("#文3#"),
                             S("したがって、lab ≦ ") + vb::Format(labMax, S("0.0")) + S(" m となるように、") +
                                 rtrim(adopted.TD_NAME) + S("を使用する。"),
                             false);
        }
        WordNewPage(out, 1);
        if (check == 2) {
            typCALINF copy = r;
            copy.intCalType = -1;
            WordBodyLength(out, copy, s.sngReportLa);
            // The tendon adopted is the one built in: its allowable tensile
            // force is shown as the first one's was.
            tensileCheck(out, r, adopted, calType);
        }
        ktb6(out, vb::Format(s.sngReportLa, S("0.0")), adopted.TD_N, vb::Format(labReport, S("0.00")), true);
    }
    line(out, S("　したがって、") + rtrim(adopted.TD_NAME) + S(" を使用する。"));
    return 1;
}

} // namespace

void WordBodyLength(scrivo::WordPrintOut& out, const typCALINF& p, float q)
{
    const int16_t unit = state().pintUnit;
    const bool si = unit == 1;
    const QString d = diameterText(p);
    const bool loadBody = p.intCalType == CalType::Ktb || p.intCalType == CalType::SuperMc;
    const bool second = p.intCalType == -1;
    const int16_t formula = p.usrLa.intType;

    out.setFormName(S("共通Q.doc"));
    out.SetFieldText(S("#No#"), loadBody ? S("(1)") : second ? S("(3)") : S("(2)"), false);
    out.SetFieldText(S("#TITLE1#"),
                     loadBody || second ? rtrim(basReport::TendonRow(p).TD_NAME) + S("を使用した場合") : S("アンカー体長の算出"),
                     false);
    out.setFormName(S("共通Q-") + QString::number(formula) + S(".doc"));
    if (!second)
        out.SetFieldText(S("#TITLE2#"), S("グラウトと地盤の摩擦から求まるアンカー体長"), false);
    const typANCINF& anc = state().entry.pusrAnc;
    const typCOND& cond = anc.usrCond[size_t(unit & 1)];
    const QString fmtFri = docState().strNumFormat[1];
    if (formula == 1) {
        out.SetFieldText(S("#Fs#"), vb::Format(anc.usrCond[0].sngDSafetyFac, S("#0.0")), false);
        out.SetFieldText(S("#分母#"), S("π×") + d + S("×") + vb::Format(cond.sngResFri, fmtFri), false);
    } else if (formula == 2) {
        out.SetFieldText(S("#分母#"), S("π×") + d + S("×") + vb::Format(cond.sngStrsFri, fmtFri), false);
    } else if (formula == 3) {
        out.SetFieldText(S("#分母#"), S("3×π×") + d + S("×") + vb::Format(cond.sngStrsFri, fmtFri), false);
    }
    // The drilling diameter of this tendon in mm: a tendon tried before the
    // adopted one has its own.
    out.SetFieldText(S("#D#"), diameterText(p, true), false);
    out.SetFieldText(S("#D凡例#"), basReport::DiameterLegend(si), false);
    out.SetFieldText(S("#") + SiFieldName(S("Td"), unit) + S("#"),
                     vb::Format(p.usrTd.sngTd, si ? S("####0.0") : S("###0.00")), false);
    // 2 m taken off in the small length unit of the calculation: mm in SI,
    // cm in gravitational units.
    QString res;
    if (formula == 3) {
        out.SetFieldText(S("#minus#"), si ? S(" - 2000") : S(" - 200"), false);
        res = S("＝ ");
    }
    if (p.usrLa.intErr != 0) {
        out.SetFieldText(S("#Res#"), res + S("計算不可能"), false);
        return;
    }
    out.SetFieldText(S("#Res#"),
                     res + vb::CStr(p.usrLa.lngLen) + (si ? S(" (mm) = ") : S(" (cm) = ")) +
                         vb::Format(p.usrLa.sngLen, S("0.00")) + S(" (m)"),
                     false);

    out.setFormName(S("共通Q.doc"));
    out.SetFieldText(S("#No#"), loadBody ? S("(2)") : second ? S("(4)") : S("(3)"), false);
    out.SetFieldText(S("#TITLE1#"), S("アンカー体長の決定"), false);
    if (loadBody || second) {
        out.setFormName(S("文l.doc"));
    } else {
        out.setFormName(S("文l2.doc"));
        out.SetFieldText(S("#符号#"), p.usrLsa.sngLen >= p.usrLa.sngLen ? S(" ≧ ") : S(" ＜ "), false);
        out.SetFieldText(S("#lsa#"), vb::Format(p.usrLsa.sngLen, S("#0.00")), false);
        out.SetFieldText(S("#la#"), vb::Format(p.usrLa.sngLen, S("#0.00")), false);
    }
    out.SetFieldText(S("#文#"), decision(p, q), false);
}

int16_t WordBodyLengthChapters(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        typCALINF p = r;
        const bool loadBody = r.intCalType == CalType::Ktb || r.intCalType == CalType::SuperMc;
        if (loadBody && r.intPitchAdj != 0) {
            if (r.intPitchAdj == 2)
                p.intTenRow = r.intOrgTenRow;
            p.usrLa = r.usrOrgLa;
            WordBodyLength(out, p, r.usrOrgLa.sngLaFin);
        } else {
            WordBodyLength(out, p, docState().sngReportLa);
        }
        if (loadBody)
            loadBodyPages(out, index, r.intCalType);
    });
}

} // namespace lumo::basReportDoc

// SSL-CE and QSA: the anchor body length from the skin friction against the
// length the grout compressive stress needs, the anchor kind with the
// standard lengths of the tendon, and the bond length of the fixing fitting
// (SSL-CE) or of the load body (QSA).

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/bodychapters.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

namespace {

// Strips trailing ASCII spaces only; a full-width space stops the loop. endsWith is false on an
// empty string, so a text made up of spaces ends as an empty one.
QString rtrim(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The drilling diameter: the input set's own, else the tendon's of the
// column the standard names.
int32_t drillingDiameter(const typCALINF& r)
{
    const typANCINF& anc = state().entry.pusrAnc;
    // A non-zero type means the input set carries its own diameter, and the tendon table is then
    // not read at all.
    if (basCal::GetSakukouType(anc) != 0)
        return basCal::GetSakukou(anc);
    // at() throws when intStaNo lies outside usrSTA; a negative number becomes a huge size_t and
    // is caught the same way.
    const typTMSTSTAINF& entry = basReport::MethodRow(r).usrSTA.at(size_t(r.usrTendon.intStaNo));
    // Val reads the leading number and gives 0 when there is none, so a blank strSakuF selects
    // column 0 rather than failing.
    const int col = vb::CInt(vb::Val(entry.strSakuF));
    const auto& saku = basReport::TendonRow(r).TD_SAKU;
    // The column comes from table text, so it is checked before indexing and a bad one is reported
    // as the VB subscript error.
    if (col < 0 || col >= int(saku.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
    return saku[size_t(col)];
}

// Shorthand for filling one mark of the form. It holds a reference to the caller's WordPrintOut,
// so it must not outlive it; the chapters below create it inside their RunChapter body.
struct Marks {
    scrivo::WordPrintOut& out;
    void operator()(const char* mark, const QString& text) const { out.SetFieldText(S(mark), text, false); }
};

} // namespace

// Chapter comparing the two anchor body lengths. It fills two forms in turn: SSLKousoku1.doc with
// the friction calculation, then SSLKousoku11.doc with the comparison and the sentence that
// explains the adopted length. The index goes to CalcRecord, and the return value is that of
// RunChapter.
int16_t WordSslKousoku1(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const AnchorState& a = state();
        const typANCINF& anc = a.entry.pusrAnc;
        const typCALINF& r = basReport::CalcRecord(index);
        const Marks m{out};
        const basReport::CompValueTexts values = basReport::CompValues(r);
        const float fs = anc.usrCond[0].sngDSafetyFac;
        const int32_t dA = drillingDiameter(r);
        out.setFormName(S("SSLKousoku1.doc"));
        WordHeadingNo(out, 1, 1, S("節1"));
        WordHeadingNo(out, 1, 2, S("節2"));
        WordHeadingNo(out, 1, 2, S("節3"));
        for (const char* mark : {"#設計アンカー力#", "#設計アンカー力2#"})
            m(mark, values.td);
        for (const char* mark : {"#安全率#", "#安全率2#"})
            m(mark, vb::Format(fs, S("0.0")));
        for (const char* mark : {"#削孔径#", "#削孔径3#"})
            m(mark, vb::Format(dA, S("###0")));
        for (const char* mark : {"#周面摩擦抵抗#", "#周面摩擦抵抗2#"})
            m(mark, values.tau);
        m("#アンカー体長mm#", vb::Format(r.usrLa.lngLen, S("0")));
        m("#アンカー体長#", vb::Format(r.usrLa.sngLen, S("###0.00")));

        // The form name changes here, so the marks of the friction calculation have to be written
        // above this line and those of the comparison below it.
        out.setFormName(S("SSLKousoku11.doc"));
        // Symbol for the length the grout stress needs: L2+L3 for SSL-CE, L2 for QSA. With another
        // calculation type it stays empty and #bun1# is not written.
        QString k;
        if (r.intCalType == CalType::SslCe) {
            k = S("L2+L3");
            m("#bun1#", S("「1.5 グラウトの圧縮応力度の検討」より求まる、アンカー体長の長さ (") + k + S(") = ") +
                            vb::Format(r.usrLsa.sngLen, S("##0.00")) + S(" (m)"));
        } else if (r.intCalType == CalType::Qsa) {
            k = S("L2");
            m("#bun1#", S("「1.5 グラウトの圧縮応力度の検討」より求まる、耐荷体の長さ (") + k + S(") = ") +
                            vb::Format(r.usrLsa.sngLen, S("##0.00")) + S(" (m)"));
        }
        m("#la#", vb::Format(r.usrLa.sngLen, S("###0.00")));
        m("#L2#", vb::Format(r.usrLsa.sngLen, S("##0.00")));
        // The sign compares the stored floats, not the printed two decimals. Equal lengths give ≦:
        // 3.00 against 3.00 prints "3.00 ≦ 3.00".
        m("#Fugou#", r.usrLa.sngLen > r.usrLsa.sngLen ? S("＞") : S("≦"));
        m("#Kigou#", k);
        // The required length and the final one decide the wording below. Exact float equality
        // means the requirement was adopted unchanged; any difference needs a sentence giving the
        // reason for the change.
        const float req = r.usrLa.sngLaMax;
        const float la = r.usrLa.sngLaFin;
        QString text = S("アンカー体長(La)は ");
        if (a.report.intLaGiven == 1) {
            // The length the dialog fixed, which the report adopts.
            text += S("La = ") + vb::Format(req, S("##0.00")) + S(" (m) となるが、余裕を考慮した上 ") +
                    vb::Format(docState().sngReportLa, S("##0.0")) + S(" (m) とする。");
        } else if (req == la) {
            text += S("La = ") + vb::Format(la, S("##0.00")) + S(" (m) とする。");
        } else {
            text += S("La = ") + vb::Format(req, S("##0.00")) + S(" (m) となるが、");
            const typM2l& lim = a.criteria.pusrM2;
            // At or above the lower limit the difference is explained by rounding up, below it by
            // the permitted range. With a lower limit of 3.0, a requirement of 3.2 gets the
            // rounding sentence and 2.4 the range sentence, which names 3.0 as adopted. The upper
            // limit is printed but not tested.
            if (req >= lim.sngLow) {
                // The rounding unit belongs to the condition set selected by bytAssType, so the
                // index is checked before usrCond is read.
                const size_t i = anc.bytAssType;
                if (i >= anc.usrCond.size())
                    vb::raise(vb::ErrNo::SubscriptOutOfRange, S("basReportDoc"));
                text += vb::Format(anc.usrCond[i].sngRndUnit, S("##0.0")) + S(" (m) 単位で切り上げ ") +
                        vb::Format(docState().sngReportLa, S("##0.0")) + S(" (m) とする。");
            } else {
                text += vb::Format(lim.sngLow, S("##0.0")) + S(" (m) 以上 ") + vb::Format(lim.sngUpp, S("##0.0")) +
                        S(" (m) 以下 の範囲とされているため ") + vb::Format(lim.sngLow, S("##0.0")) + S(" (m) とする。");
            }
        }
        m("#bun2#", text);
        out.ClearConversion();
    });
}

// Chapter on the anchor kind and the standard lengths. SSL-CE has its own form; each other
// calculation type takes the QSA form in the else branch.
int16_t WordSslKousoku2(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        const typTMSTINF& method = basReport::MethodRow(r);
        const typTENDON& t = basReport::TendonRow(r);
        const Marks m{out};
        QString kind;
        if (r.intCalType == CalType::SslCe) {
            out.setFormName(S("SSLKousoku2.doc"));
            WordHeadingNo(out, 1, 1, S("節"));
            // The SSL-CE kind joins the method name and the title of the standard; both are
            // trimmed first so that padding does not open gaps in the printed line.
            kind = rtrim(method.strMeName) + S(" ") + rtrim(method.usrSTA.at(size_t(r.usrTendon.intStaNo)).strStaTitl);
            // The cast drops a fraction instead of rounding it: 1500.7 would print as 1500, where
            // Format alone would give 1501.
            m("#L2#", vb::Format(int32_t(t.TD_SSL.TD_SSL_L2), S("###0")));
            m("#L3#", vb::Format(int32_t(t.TD_SSL.TD_SSL_L3), S("###0")));
        } else {
            out.setFormName(S("QSA1.doc"));
            WordHeadingNo(out, 1, 1, S("節"));
            kind = rtrim(method.strMeName) + S(" ");
            // For QSA the mark #L2# is filled from TD_SSL_L3, the same field WordSslKousoku3 takes
            // as the QSA standard length.
            m("#L2#", vb::Format(int32_t(t.TD_SSL.TD_SSL_L3), S("###0")));
        }
        m("#アンカー種別#", kind + S("  周面摩擦先端圧縮型"));
        m("#テンドン規格#", t.TD_NAME + S(" (アンカー材:アンボンドPC鋼より線)"));
        // Here #文# receives the compressive stress as a number; in WordSslKousoku3 the mark of the
        // same name receives a whole sentence.
        m("#文#", vb::Format(r.usrDetail.sngSigmaca, S("0.0")));
        out.ClearConversion();
    });
}

// Chapter on the bond length. Each branch names its form, compares the required length L2n with
// the standard length L2s and words the outcome; the marks both forms share follow after the
// branch.
int16_t WordSslKousoku3(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        const typTENDON& t = basReport::TendonRow(r);
        const Marks m{out};
        const int32_t dA = drillingDiameter(r);
        // Text of L2n for the verdict lines of the QSA branch; CStr keeps the decimals that the
        // "###0" pattern used for SSL-CE rounds away.
        const QString l2n = vb::CStr(r.sngReqBondLen);
        if (r.intCalType == CalType::SslCe) {
            out.setFormName(S("SSLKousoku3.doc"));
            const float l2s = t.TD_SSL.TD_SSL_L2;
            for (const char* mark : {"#シース直径#", "#シース直径2#"})
                m(mark, vb::Format(t.TD_SSL.TD_SSL_ds, S("###0")));
            m("#L2#", vb::Format(r.sngAdoptL2, S("###0")));
            m("#L2n#", vb::Format(r.sngReqBondLen, S("###0")));
            for (const char* mark : {"#L3#", "#L32#", "#L33#"})
                m(mark, vb::Format(int32_t(t.TD_SSL.TD_SSL_L3), S("###0")));
            // Equality satisfies the requirement. On a shortage the kit count and the lengthened
            // L2 are read from the result, not worked out here: with L2s = 1500 and L2n = 1700, a
            // result holding one kit and 2000 prints those two figures.
            if (r.sngReqBondLen > l2s)
                m("#文#", S("この結果、標準固定金具付着長 L2sが ") + vb::CStr(l2s) +
                              S(" (mm) であるから L2n ＞ L2sとなり、必要固定金具付着長 L2n よりも不足しているため、500 (mm) 単位で加算を行う。よって、エキステンションキットを") +
                              vb::CStr(int32_t(r.bytExtCnt)) + S(" (本) 使用し、L2 は ") + vb::CStr(r.sngAdoptL2) +
                              S(" (mm) とする。"));
            else
                m("#文#", S("この結果、標準固定金具付着長 L2sが ") + vb::CStr(l2s) +
                              S(" (mm) であるから L2n ≦ L2sとなり、必要固定金具付着長 L2n を満たしている。よって、L2 は ") +
                              vb::CStr(l2s) + S(" (mm) とする。"));
            m("#耐荷体の長さ#", vb::Format(r.sngAdoptBondLen, S("###0")));
        } else {
            out.setFormName(S("QSA2.doc"));
            const float l2s = t.TD_SSL.TD_SSL_L3;
            for (const char* mark : {"#シース直径#", "#シース直径2#"})
                m(mark, vb::Format(t.TD_SSL.TD_SSL_ds, S("##0.0")));
            // QSA has no extension kit to make up a shortage, so the sentence asks for the design
            // conditions to be changed and the verdict is OUT.
            if (r.sngReqBondLen > l2s) {
                m("#L2nHantei#", l2n + S("  (mm)  ＞  L2s  =  ") + vb::CStr(l2s) + S("  (mm)   ・・・　OUT"));
                m("#文#", S("この結果、標準耐荷体付着長 L2sが ") + vb::CStr(l2s) +
                              S(" (mm) であるから L2n ＞ L2s となり、必要耐荷体付着長 L2n よりも不足しているため、設計条件（設計アンカー力、削孔径など）を見直す必要がある。"));
            } else {
                m("#L2nHantei#", l2n + S("  (mm)  ≦  L2s  =  ") + vb::CStr(l2s) + S("  (mm)   ・・・　OK"));
                // The three lines stating the adopted length are filled only when the standard
                // length suffices; the OUT case adopts none.
                m("#L2nOK1#", S("以上より、"));
                m("#L2nOK2#", S("耐荷体の長さ　=　L2"));
                m("#L2nOK3#", S("=  ") + vb::CStr(r.sngAdoptBondLen) + S("  (mm)"));
                m("#文#", S("この結果、標準耐荷体付着長 L2sが ") + vb::CStr(l2s) +
                              S(" (mm) であるから L2n ≦ L2s となり、必要耐荷体付着長 L2n を満たしている。よって、耐荷体の長さ L2 は ") +
                              vb::CStr(l2s) + S(" (mm) とする。"));
            }
        }
        // These marks are common to both forms and rely on the branch above having set the form
        // name.
        const basReport::CompValueTexts values = basReport::CompValues(r);
        for (const char* mark : {"#設計アンカー力#", "#設計アンカー力2#"})
            m(mark, values.td);
        for (const char* mark : {"#削孔径#", "#削孔径2#", "#削孔径3#"})
            m(mark, vb::Format(dA, S("###0")));
        for (const char* mark : {"#周面摩擦抵抗#", "#周面摩擦抵抗2#"})
            m(mark, values.tau);
        for (const char* mark : {"#圧縮応力度#", "#圧縮応力度2#"})
            m(mark, vb::Format(r.usrDetail.sngSigmaca, S("0.0")));
        for (const char* mark : {"#断面積#", "#断面積2#"})
            m(mark, vb::Format(r.sngRingArea, S("0")));
        out.ClearConversion();
    });
}

} // namespace lumo::basReportDoc

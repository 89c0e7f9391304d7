// The method description pages ("テンドン選定書"): two fixed pages per anchor
// method, each a layout of "R_" + method + ".jfm" with one to three pictures.

#include "anchor/report/calcreport.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "platform/report/reportengine.h"

#include <vector>

namespace lumo::basReport {

namespace {

// One picture field of a form and the file shown in it; printMethodPage looks the file up in the
// "form/" folder below DataPath.
struct PictureSlot {
    const char* field;
    const char* file;
};

// Both pages come from the same form file and are told apart by the page number set on the engine.
// The field names in page1 and page2 must therefore exist on the matching page of that form.
struct MethodPages {
    const char* form;
    std::vector<PictureSlot> page1;
    std::vector<PictureSlot> page2;
};

// The forms and pictures of a calculation type (SEEE by its standard entry);
// nullptr for a method without description pages.
const MethodPages* methodPagesOf(const typCALINF& r)
{
    // The tables are static: they are built on the first call and live until the program ends, so
    // returning their addresses is valid.
    static const MethodPages seeeTA{"R_SEEETA.jfm", {{"IMAGE_P1", "SEEETAP1.bmp"}}, {{"IMAGE_P2", "SEEETAP2.bmp"}}};
    static const MethodPages seeeUA{"R_SEEEUA.jfm", {{"IMAGE_P1", "SEEEUAP1.bmp"}}, {{"IMAGE_P2", "SEEEUAP2.bmp"}}};
    static const MethodPages ktb{"R_KTB.jfm", {{"IMAGE_P1", "KTBP1.emf"}}, {{"IMAGE_P2", "KTBP2.emf"}}};
    static const MethodPages sslce{"R_SSLCE.jfm",
                                   {{"IMAGE_P11", "SSLCEP1.bmp"}, {"IMAGE_P12", "SSLCEP1.emf"}},
                                   {{"IMAGE_P2", "SSLCEP2.emf"}}};
    static const MethodPages nm{"R_NM.jfm",
                                {{"IMAGE_P11", "NMP1_1.bmp"}, {"IMAGE_P12", "NMP1_2.bmp"}, {"IMAGE_P13", "NMP1_3.bmp"}},
                                {{"IMAGE_P2", "NMP2.emf"}}};
    static const MethodPages ktbsc{"R_KTBSC.jfm", {{"IMAGE_P1", "KTBSCP1.emf"}}, {{"IMAGE_P2", "KTBSCP2.emf"}}};
    static const MethodPages superMc{"R_SUPERMC.jfm", {{"IMAGE_P1", "SUPERMCP1.emf"}}, {{"IMAGE_P2", "SUPERMCP2.emf"}}};
    static const MethodPages ehd{"R_EHD.jfm", {{"IMAGE_P1", "EHDP1.emf"}}, {{"IMAGE_P2", "EHDP2.emf"}}};
    static const MethodPages ops{"R_OPS.jfm", {{"IMAGE_P1", "OPSP1.emf"}}, {{"IMAGE_P2", "OPSP2.emf"}}};
    static const MethodPages vsl{"R_VSL.jfm", {{"IMAGE_P1", "VSLP1.bmp"}}, {{"IMAGE_P2", "VSLP2.emf"}}};
    static const MethodPages shs{"R_SHS.jfm", {{"IMAGE_P1", "SHSP1.bmp"}}, {{"IMAGE_P2", "SHSP2.emf"}}};
    static const MethodPages sfl{"R_SFL.jfm", {{"IMAGE_P1", "SFLP1.emf"}}, {{"IMAGE_P2", "SFLP2.emf"}}};
    static const MethodPages sslm{"R_SSLM.jfm", {{"IMAGE_P1", "SSLMPP1.emf"}}, {{"IMAGE_P2", "SSLMP2.emf"}}};
    // SSL-P shares the first-page picture with SSL-M; replacing SSLMPP1.emf changes both methods.
    static const MethodPages sslp{"R_SSLP.jfm", {{"IMAGE_P1", "SSLMPP1.emf"}}, {{"IMAGE_P2", "SSLPP2.emf"}}};
    static const MethodPages rsi{"R_RSI.jfm", {{"IMAGE_P1", "RSI_1.bmp"}},
                                 {{"IMAGE_P2", "RSI_2.bmp"}, {"IMAGE_P3", "RSI_3.bmp"}}};
    static const MethodPages kp{"R_KPANC.jfm", {{"IMAGE_P1", "KPANCP1.emf"}}, {{"IMAGE_P2", "KPANCP2.emf"}}};
    static const MethodPages kusabi{"R_Kusabi.jfm", {{"IMAGE_P1", "KusabiP1.emf"}},
                                    {{"IMAGE_P21", "KusabiP21.jpg"}, {"IMAGE_P22", "KusabiP22.jpg"}}};
    static const MethodPages qsa{"R_QSA.jfm", {{"IMAGE_P11", "QSA11.emf"}, {"IMAGE_P12", "QSA12.emf"}},
                                {{"IMAGE_P2", "QSA2.emf"}}};
    switch (r.intCalType) {
    // SEEE has pages for standard entries 2 and 3 only. Any other entry returns nullptr, and the
    // method then adds no pages to the report.
    case CalType::Seee:
        if (r.usrTendon.intStaNo == 2)
            return &seeeTA;
        if (r.usrTendon.intStaNo == 3)
            return &seeeUA;
        return nullptr;
    case CalType::Ktb: return &ktb;
    case CalType::SslCe: return &sslce;
    case CalType::Nm: return &nm;
    case CalType::Ktbsc: return &ktbsc;
    case CalType::SuperMc: return &superMc;
    case CalType::Ehd: return &ehd;
    case CalType::Ops: return &ops;
    case CalType::Vsl: return &vsl;
    case CalType::Shs: return &shs;
    case CalType::Sfl: return &sfl;
    case CalType::SslM: return &sslm;
    case CalType::SslP: return &sslp;
    case CalType::Rsi: return &rsi;
    case CalType::Kp: return &kp;
    case CalType::Kusabi: return &kusabi;
    case CalType::Qsa: return &qsa;
    default: return nullptr;
    }
}

// Draws or merely counts one of the two pages, and returns 1 when it was drawn. The page is closed
// in both cases, so the page number moves on by one.
int16_t printMethodPage(report::ReportEngine& c, const MethodPages& m, int16_t page)
{
    const int16_t drawn = IsDrawn();
    if (drawn == 1) {
        // These layouts start at the very top, while a page header drawn beforehand leaves
        // TopMargin at the start of the body.
        c.TopMargin(0);
        c.FormName(QString::fromUtf8(m.form));
        // Picks the page inside the two-page layout. When printing goes on, EndPage sets this back
        // to 1 before it draws the next header.
        c.PageNo(page);
        const std::vector<PictureSlot>* pictures = page == 1 ? &m.page1 : page == 2 ? &m.page2 : nullptr;
        if (pictures) {
            // The pictures have to be assigned between FormName and DrawForm, as they belong to
            // the current form.
            for (const PictureSlot& slot : *pictures)
                c.SetFieldImage(QString::fromUtf8(slot.field),
                                state().DataPath + QStringLiteral("form/") + QString::fromUtf8(slot.file));
        }
        c.DrawForm();
    }
    return EndPage(c, drawn);
}

} // namespace

int16_t PrintMethodPages(report::ReportEngine& c, int index)
{
    const MethodPages* m = methodPagesOf(CalcRecord(index));
    // Returns before any page is composed, so intPageNo stays unchanged and the following chapter
    // takes the next number directly.
    if (!m)
        return 0;
    const ReportState& s = state().report;
    int16_t result = 0;
    // In a count run neither exit below applies, so both pages are counted.
    for (int16_t page = 1; page <= 2; ++page) {
        result = printMethodPage(c, *m, page);
        // A preview ends with the first page that was drawn. A page before the wanted one returns
        // 0, and the loop goes on to the second.
        if (s.intOutMode == OutPreview && result == 1)
            break;
        // intPageNo has already moved past the page just closed: with ToPage 4, closing page 4
        // leaves 5 and the second page is not composed.
        if (s.intOutMode == OutPrint && s.intPageNo > c.ToPage())
            break;
    }
    // The result belongs to the last page composed, not to both pages together.
    return result;
}

} // namespace lumo::basReport

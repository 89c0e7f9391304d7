// The secondary-product report: optionally the product's own pages with its
// pictures, then the page that checks the anchor force against the product's
// allowable force Ta and, when switched on, the ground pressure against the
// allowable ground bearing, ending in the verdict sentence.

#include "reaction/report/content/grasp_sec.h"

#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"

#include <array>
#include <exception>

namespace kovo::basSec {

namespace {

// Turns a bare file name into a report picture name, so "PC1.bmp" becomes "BMP\Report\PC1.bmp".
// The name is read as UTF-8 because some KTB pictures have Japanese names. The folder part is only
// nominal: picturePath() later keeps just what follows the last separator.
QString pic(const char* name)
{
    return QStringLiteral("BMP\\Report\\") + QString::fromUtf8(name);
}

// Packs each pair into one "field=picture" string, such as "PC1=BMP\Report\PC1.bmp". PrintProduct
// splits it at the first "=", so a field name must not contain one.
QStringList fields(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QStringList out;
    for (const auto& [field, picture] : list)
        out.append(QString::fromUtf8(field) + QLatin1Char('=') + pic(picture));
    return out;
}

// The product pages by typeHan, which is intType_Han - 1, so the row for 6 serves intType_Han 7.
// Each inner list is one paper page and its position gives the page number, so reordering the
// lists changes which page gets which pictures. KTB's empty second list must stay: it makes the
// page loop reach page 2, whose picture depends on the sub-type.
const std::array<ProductPages, 15>& table()
{
    static const std::array<ProductPages, 15> t = {{
        {6, "PC", {fields({{"PC1", "PC1.bmp"}}), fields({{"PC2", "PC2.emf"}})}},
        {7, "PUC", {fields({{"PUC1", "PUC1.emf"}}), fields({{"PUC2", "PUC2.emf"}})}},
        {8, "FIT", {fields({{"FIT1", "FIT11.bmp"}, {"FIT2", "FIT12.bmp"}}), fields({{"Kikaku", "FIT2.emf"}})}},
        {9, "CLS", {fields({{"CLS1", "CLS1.emf"}}), fields({{"CLS2", "CLS2.emf"}})}},
        {10, "KKE", {fields({{"KKE1", "KKE1.emf"}}), fields({{"KKE2", "KKE2.emf"}})}},
        {11, "FFU", {fields({{"FFU1", "FFU1.bmp"}}), fields({{"FFU2", "FFU2.emf"}})}},
        {12, "KTB", {fields({{"KTB1", "KTB1.bmp"}}), QStringList()}},
        {13, "DCR",
         {fields({{"DCR1", "DCR1.bmp"}}),
          fields({{"DCR21", "DCR21.emf"}, {"DCR22", "DCR22.emf"}, {"DCR23", "DCR23.emf"}, {"DCR24", "DCR24.emf"}})}},
        {14, "ACR",
         {fields({{"ACR11", "ACR11.bmp"}, {"ACR12", "ACR12.bmp"}, {"ACR13", "ACR13.bmp"}}),
          fields({{"ACR2", "ACR2.bmp"}})}},
        {15, "GET", {fields({{"GET1", "GET1.emf"}}), fields({{"GET2", "GET2.emf"}})}},
        {16, "KAL", {fields({{"KAL1", "KAL1.emf"}}), fields({{"KAL2", "KAL2.emf"}})}},
        {17, "RCC", {fields({{"RCC1", "RCC1.bmp"}}), fields({{"RCC2", "RCC2.bmp"}})}},
        {18, "KIT", {fields({{"KIT1", "KIT1.bmp"}}), fields({{"KIT2", "KIT2.bmp"}}), fields({{"KIT3", "KIT3.bmp"}})}},
        {19, "DSC", {fields({{"DSC1", "DSC1.bmp"}, {"DSC2", "DSC2.bmp"}}), fields({{"DSC3", "DSC3.bmp"}})}},
        {20, "APL", {fields({{"APL1", "APL1.bmp"}, {"APL2", "APL2.bmp"}}), fields({{"APL3", "APL3.emf"}})}},
    }};
    return t;
}

// Strict comparison: equal is within the limit.
bool over(double acting, double limit)
{
    return acting > limit;
}

// Writes the comparison sign and the verdict from the same flag, so the two cannot contradict each
// other on the page.
void judge(ReportScript& s, const QString& compare, const QString& verdict, bool out)
{
    s.text(compare, out ? QStringLiteral("＞") : QStringLiteral("≦"));
    s.text(verdict, out ? QStringLiteral("OUT") : QStringLiteral("OK"));
}

// Paper: the unit system's format; documents in SI docFormat, in
// gravitational units the paper's.
void num(ReportScript& s, const QString& field, double value, const QString& grav, const QString& si,
         const QString& docFormat, DocMode mode = DocMode::All)
{
    // PrepareOutput sets the unit system to SIunit + 1, so 1 is the gravitational one. Only a
    // document in the other system takes docFormat.
    if (s.paper() || s.unitSystem() == 1)
        s.valueUnit(field, value, grav, si, mode);
    else
        s.value(field, value, docFormat, mode);
}

// Fills the size text and the captions around it. Dimensions are divided by 100 before formatting,
// so a side of 150 prints as "1.50".
void dimensionTexts(const ReportValues& v, ReportScript& s)
{
    const int16_t typeHan = int16_t(v.intType_Han - 1);
    const QString two = QStringLiteral("0.00");
    // This product prints its second dimension first and captions both sides B, told apart by the
    // digits 2 and 1. Paper takes the full-width characters, documents the ASCII ones.
    if (typeHan == 9) {
        s.text(QStringLiteral("長さ"), vb::Format(v.dblSecDim[1] / 100, two) + QStringLiteral(" × ") +
                                           vb::Format(v.dblSecDim[0] / 100, two) + QStringLiteral(" × ") +
                                           vb::Format(v.dblSecThick / 100, two));
        const QString b = s.paper() ? QStringLiteral("Ｂ") : QStringLiteral("B");
        s.text(QStringLiteral("縦"), b);
        s.text(QStringLiteral("横"), b);
        s.text(QStringLiteral("One"), s.paper() ? QStringLiteral("２") : QStringLiteral("2"));
        s.text(QStringLiteral("Two"), s.paper() ? QStringLiteral("１") : QStringLiteral("1"));
    } else {
        // Thin products need more decimals: a thickness of 0.32 becomes 0.0032, which two decimals
        // would print as "0.00".
        const QString thick = (typeHan == 14 || typeHan == 18) ? QStringLiteral("0.0000")
                              : typeHan == 16                  ? QStringLiteral("0.000")
                                                               : two;
        s.text(QStringLiteral("長さ"), vb::Format(v.dblSecDim[0] / 100, two) + QStringLiteral(" × ") +
                                           vb::Format(v.dblSecDim[1] / 100, two) + QStringLiteral(" × ") +
                                           vb::Format(v.dblSecThick / 100, thick));
        s.text(QStringLiteral("縦"), QStringLiteral("縦"));
        s.text(QStringLiteral("横"), QStringLiteral("横"));
        s.text(QStringLiteral("One"), QString());
        s.text(QStringLiteral("Two"), QString());
    }
    s.text(QStringLiteral("寸法厚"), QStringLiteral("×厚さ)"));
    s.text(QStringLiteral("スラブ"), QString());
    s.text(QStringLiteral("t"), QString());
}

// Compares a force with Ta and writes the result to the first check's fields. Those fields are the
// same whichever force is passed, so the order of calls matters to a caller that checks two
// forces.
void firstCheck(ReportScript& s, double force, double ta)
{
    judge(s, QStringLiteral("比較1"), QStringLiteral("OK1"), over(force, ta));
}

} // namespace

// Takes the settings from the library state once. The printing functions below read them from the
// returned copy, so a caller can pass its own SecContext instead.
SecContext context()
{
    const auto& st = mSubHanryoku::state();
    SecContext c;
    c.SenteishoFlag = st.SelectNijiValues.NijiSenteishoFlag;
    c.TypeKTB = st.HanInf.Type_KTB;
    c.PrintPageNo = st.PrintPageNo;
    return c;
}

// Returns a pointer into the static table, valid for the rest of the run, or null for a typeHan
// outside 6 to 20.
const ProductPages* productPages(int16_t typeHan)
{
    for (const ProductPages& p : table())
        if (p.typeHan == typeHan)
            return &p;
    return nullptr;
}

// Sub-types 0 and 1 share a picture. An unknown sub-type gives an empty string, and PrintProduct
// then leaves the picture out.
QString ktbPicture(int16_t typeKTB)
{
    switch (typeKTB) {
    case 0:
    case 1:
        return pic("KTB2.bmp");
    case 2:
        return pic("KTB2スクエア.bmp");
    case 3:
        return pic("KTB2オクト.bmp");
    default:
        return {};
    }
}

// Adds one product's pages to the script. A document places a single template for the whole
// product, while paper places the layout once per list in p.pages and fills the pictures itself.
void PrintProduct(const ProductPages& p, Route route, ReportScript& s, const SecContext& c)
{
    const QString stem = QStringLiteral("RNiji_") + QLatin1String(p.code);
    if (route == Route::Document) {
        // The template carries its pictures; only the KTB plate's second
        // picture follows the sub-type.
        s.place(stem);
        if (p.typeHan == 12) {
            const QString ktb = ktbPicture(c.TypeKTB);
            if (!ktb.isEmpty())
                s.picture(QStringLiteral("Image"), ktb);
        }
        s.newSheet();
        return;
    }
    for (int page = 0; page < p.pages.size(); ++page) {
        s.place(stem, QString::number(page + 1));
        for (const QString& entry : p.pages[page]) {
            // Only the first "=" separates, so the picture name may contain others.
            const int eq = entry.indexOf(QLatin1Char('='));
            s.picture(entry.left(eq), entry.mid(eq + 1));
        }
        // page counts from 0, so this is the second page, the one with the empty list in the
        // table.
        if (p.typeHan == 12 && page == 1) {
            const QString ktb = ktbPicture(c.TypeKTB);
            if (!ktb.isEmpty())
                s.picture(QStringLiteral("KTB2"), ktb);
        }
        // The page must be closed before the new sheet: on paper the replay draws the form at
        // endPage, and newSheet then moves on.
        s.endPage();
        s.newSheet();
    }
}

// A product without a table row adds nothing here, and the check page still follows.
void PrintProductPages(const ReportValues& v, Route route, int16_t, ReportScript& s, const SecContext& c)
{
    if (const ProductPages* p = productPages(int16_t(v.intType_Han - 1)))
        PrintProduct(*p, route, s, c);
}

void PrintNijiCheck(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    // Only intHosei 1 means uncorrected. Any other value, 0 included, selects the Niji' form and
    // the corrected force.
    const bool corrected = v.intHosei != 1;
    const int16_t typeHan = int16_t(v.intType_Han - 1);
    s.place(corrected ? QStringLiteral("Niji'") : QStringLiteral("Niji"));
    s.text(QStringLiteral("地区名"), v.strChikumei);
    s.text(QStringLiteral("側線名"), v.strSokusenmei);
    s.text(QStringLiteral("備考"), v.strBikou);
    s.text(QStringLiteral("タイトル"), v.strHan_Title + QStringLiteral("の設計計算報告書"));
    num(s, QStringLiteral("Td"), v.dblSekkeiAnchor, QStringLiteral("##0.00"), QStringLiteral("###0.0 "),
        QStringLiteral("###0.0"));
    num(s, QStringLiteral("qa"), v.dblSiji, QStringLiteral("##0.0 "), QStringLiteral("###0   "), QStringLiteral("###0"));
    // The dash only fills this field. The verdict sentence uses strSecName1 itself, which may be
    // empty.
    s.text(QStringLiteral("タイプ"), !v.strSecName1.isEmpty() ? v.strSecName1
                                     : paper                  ? QStringLiteral("―")
                                                              : QStringLiteral("-"));
    s.text(QStringLiteral("規格"), v.strSecName2);
    num(s, QStringLiteral("Ta"), v.dblSecTa, QStringLiteral("##0.00 "), QStringLiteral("###0.0  "),
        QStringLiteral("###0.0"));
    s.value(QStringLiteral("A"), v.dblSecArea, QStringLiteral("##0.000"), DocMode::All);
    // The value is scaled by 1000, so 0.0123 prints as 12.3, or as 12 for typeHan 16, which shows
    // no decimals.
    if (paper)
        s.value(QStringLiteral("W"), v.dblSecW * 1000,
                typeHan == 16 ? QStringLiteral("###0    ") : QStringLiteral("###0.0  "));
    else
        s.value(QStringLiteral("W"), v.dblSecW * 1000, typeHan == 16 ? QStringLiteral("###0") : QStringLiteral("###0.0"));
    num(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0.0  "), QStringLiteral("###0   "), QStringLiteral("###0"));
    dimensionTexts(v, s);
    // The force that decides: it feeds the document's check, the ground part and the verdict.
    const double force = corrected ? v.dblHoseiAnchor : v.dblSekkeiAnchor;
    if (paper) {
        // A corrected paper report adds both checks to the script, the design force first and the
        // corrected one last. The verdict rests on force alone.
        firstCheck(s, v.dblSekkeiAnchor, v.dblSecTa);
        if (corrected)
            firstCheck(s, v.dblHoseiAnchor, v.dblSecTa);
    } else {
        firstCheck(s, force, v.dblSecTa);
    }
    // These fields are filled only when the Niji' form was placed.
    if (corrected) {
        num(s, QStringLiteral("Tddash"), v.dblHoseiAnchor, QStringLiteral("##0.00 "), QStringLiteral("###0.0 "),
            QStringLiteral("###0.0"));
        s.value(QStringLiteral("ζ"), v.dblHosei_H, QStringLiteral("#0.0"), DocMode::All);
        s.value(QStringLiteral("φ"), v.dblHosei_V, QStringLiteral("#0.0"), DocMode::All);
    }
    for (const char* label : {"tf／m", "（tf／m", "tf／本", "（tf／本）"})
        s.unitLabel(QString::fromUtf8(label));
    // Equal counts as fitting: a force of 10.0 against a Ta of 10.0 is accepted.
    bool fits = !over(force, v.dblSecTa);
    if (v.bolIsSiji) {
        // Fills go to the layout placed last, so paper closes the check form before placing the
        // ground form. That form continues the same sheet, 230 mm from the top after Niji' and 180
        // mm after Niji (the unit is 0.01 mm).
        if (paper) {
            s.endPage();
            s.place(QStringLiteral("NijiJiban"), {}, true, corrected ? 23000 : 18000);
        } else {
            s.place(QStringLiteral("NijiJiban"));
        }
        s.text(QStringLiteral("TdKigou"), corrected ? QStringLiteral("Td'") : QStringLiteral("Td"));
        // Exact writes the document's "#Td#" mark, while the All fills above write the "#Td_*#"
        // marks. This keeps force, which may be the corrected one, out of the marks that hold the
        // design force.
        num(s, QStringLiteral("Td"), force, QStringLiteral("##0.00"), QStringLiteral("###0.0 "), QStringLiteral("###0.0"),
            DocMode::Exact);
        s.value(QStringLiteral("A"), v.dblSecArea, QStringLiteral("##0.000"));
        num(s, QStringLiteral("q"), v.dblQ, QStringLiteral("##0.0  "), QStringLiteral("###0   "), QStringLiteral("###0"),
            DocMode::Exact);
        num(s, QStringLiteral("qa"), v.dblSiji, QStringLiteral("##0.0 "), QStringLiteral("###0   "),
            QStringLiteral("###0"), DocMode::Exact);
        const bool groundOut = over(v.dblQ, v.dblSiji);
        judge(s, QStringLiteral("比較2"), QStringLiteral("OK2"), groundOut);
        for (const char* label : {"（tf／本）", "（tf／m"})
            s.unitLabel(QString::fromUtf8(label));
        // Either check failing is enough to reject the product.
        fits = fits && !groundOut;
    }
    // Written last because fits is final only after the ground check. The sentence therefore lands
    // on the ground form when there is one, otherwise on the check form.
    s.text(QStringLiteral("結果"), QStringLiteral("したがって、") + v.strHan_Title + QLatin1Char(' ') + v.strSecName1 +
                                      QLatin1Char(' ') + v.strSecName2.trimmed() + QLatin1Char(' ') +
                                      (fits ? QStringLiteral("を採用する。") : QStringLiteral("は使用できない。")));
    if (paper) {
        // With a ground form the sheet was already closed once above, and the flag tells the
        // replay not to draw the page counter for this closing.
        s.endPage(v.bolIsSiji);
        s.newSheet();
    }
}

// The form used as the registered driver; it reads the settings at each call.
void PrintSecReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    PrintSecReport(v, route, unit, s, context());
}

void PrintSecReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const SecContext& c)
{
    // Both routes share this sequence and differ only in how errors are handled. Page numbers are
    // requested here for documents only, since the paper replay draws its own counter.
    const auto run = [&] {
        if (c.SenteishoFlag)
            PrintProductPages(v, route, unit, s, c);
        PrintNijiCheck(v, route, unit, s);
        if (route == Route::Document && c.PrintPageNo)
            s.pageNumbers(1, 0);
    };
    // On paper an exception reaches the caller.
    if (route == Route::Paper) {
        run();
        return;
    }
    // The document is guarded: an error ends the content where it happened.
    try {
        run();
    } catch (const std::exception&) {
    }
}

namespace {
// The constant exists so that the registration runs during static initialization. The driver's
// parameter type selects which PrintSecReport overload is meant.
const bool registered = registerReportDriver(ReportFamily::Sec, &PrintSecReport);
}

} // namespace kovo::basSec

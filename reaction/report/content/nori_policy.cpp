// Design policy and check-item chapters of the frame reports: the sentences
// that say how the anchor load is carried, then by which method the
// structure is verified, on one sheet.

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_policy.h"

namespace kovo::PrnNori {

void PrintSekkeiHoushin(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const PolicyPage p = policyPage(v, route == Route::Paper);
    s.place(p.stem);
    s.text(QStringLiteral("枠1"), s.ReportStructName + QStringLiteral("工の設計計算"));
    s.text(QStringLiteral("枠2"), s.ReportStructName);
    if (p.scriptL && route == Route::Paper)
        s.scriptL(QStringLiteral("エル"));
    for (int i = 0; i < 4; ++i)
        s.text(QStringLiteral("荷重負担%1").arg(i + 1), p.lines[size_t(i)]);
    s.endPage();
    PrintKentouKoumoku(v, route, s.unitSystem(), s, p.checkItemsTop);
    s.newSheet();
}

void PrintKentouKoumoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    PrintKentouKoumoku(v, route, unit, s, 0);
}

void PrintKentouKoumoku(const ReportValues& v, Route route, int16_t, ReportScript& s, int32_t top)
{
    const CheckItemsPage c = checkItemsPage(storedOption(v.intType_Han), context().WakuCalcType, route == Route::Paper);
    s.place(c.stem, {}, true, top);
    if (!c.limitStates) {
        s.text(QStringLiteral("Text1"), c.text1);
        s.text(QStringLiteral("Text2"), c.text2);
        s.text(QStringLiteral("Text3"), c.text3);
        s.text(QStringLiteral("Oshinuki"), c.oshinuki);
    }
    s.endPage(false);
}

} // namespace kovo::PrnNori

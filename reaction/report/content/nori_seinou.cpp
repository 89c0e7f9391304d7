// The limit-state part of the slope-frame report's first pages: material
// values (F100_5_1), safety factors and design forces (F100_5_2), the chosen
// candidate's row, and the list of all candidates.

#include "reaction/report/content/nori.h"

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/resseinou.h"

#include "common/numeric/projectformat.h"
#include "common/vb/vbformat.h"

namespace kovo::PrnNori {

namespace {

const ProjectFormat& pf()
{
    return ProjectFormat::instance();
}

// A value the check did not work out (it ended before it) prints nothing.
QString fmt(double value, const QString& pattern)
{
    return isUnsetValue(value) ? QString() : vb::Format(value, pattern);
}

// Unformatted text of a Single, as the document's range fields print it.
QString plain(float value)
{
    // Seven significant digits are about what a Single holds, so the noise from widening to double
    // stays hidden: 0.1f widens to 0.10000000149 and prints as 0.1.
    return QString::number(double(value), 'g', 7);
}

// Places the material page at top and fills it on either route. Paper takes whole titles built
// around the material name, while the document takes only the name in its Wakuzai field. The sheet
// is ended here, so factors() starts on a fresh one.
void materials(const ReportValues& v, Route route, ReportScript& s, int32_t top)
{
    const bool paper = route == Route::Paper;
    s.place(QStringLiteral("F100_5_1"), {}, true, top);
    const QString w = v.strWakuzaiName;
    if (paper) {
        s.text(QStringLiteral("Title_fck"), w + QStringLiteral("の設計基準強度"));
        s.text(QStringLiteral("Title_Es"), w + QStringLiteral("のヤング係数"));
        s.text(QStringLiteral("Title_k2"), w + QStringLiteral("の品質がひび割れ幅に及ぼす影響を表す係数"));
        s.text(QStringLiteral("Title_Ecsd"), w + QStringLiteral("の収縮等によるひび割れ幅の増加を考慮するための数値"));
    } else {
        s.text(QStringLiteral("Wakuzai"), w);
    }
    const CDataSeinouKeisuu* k = v.objSeinouKeisuu.get();
    // Without coefficients the page still appears, with its titles but no values.
    if (k) {
        // The blanks are joined to the number pattern, behind the digits, and only on paper; the
        // document uses the bare pattern. Ecsd takes no blanks on either route.
        const QString five = paper ? QStringLiteral("     ") : QString();
        const QString two = paper ? QStringLiteral("  ") : QString();
        s.value(QStringLiteral("fck"), k->fck, pf().fck() + five);
        s.value(QStringLiteral("Ec"), k->Ec, pf().Ec() + five);
        s.value(QStringLiteral("fyk"), k->fyk, pf().fyk() + five);
        s.value(QStringLiteral("Es"), k->Es, pf().Es() + five);
        s.value(QStringLiteral("fwyk"), k->fwyk, pf().fwyk() + five);
        s.value(QStringLiteral("k1"), k->k1, pf().k1() + two);
        s.value(QStringLiteral("k2"), k->k2, pf().k2() + two);
        s.value(QStringLiteral("Ecsd"), k->Ecsd, pf().Ecsd());
        s.value(QStringLiteral("Sigmaa"), k->Sigmaa, pf().Sigmaa() + five);
    }
    if (paper)
        s.endPage(true);
    s.newSheet();
}

// Fills the factor page and the design forces, and leaves the sheet open: PrintSeinouMatome may go
// on with the candidate row, so no newSheet() belongs here.
void factors(const ReportValues& v, Route route, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    s.place(QStringLiteral("F100_5_2"));
    const QString w = v.strWakuzaiName;
    if (paper) {
        s.text(QStringLiteral("Title_Gammac"), QStringLiteral("材料係数　γc（") + w + QStringLiteral("）"));
        s.text(QStringLiteral("Title_Gammab"), QStringLiteral("部材係数　γb（") + w + QStringLiteral("が負担するせん断耐力）"));
    } else {
        s.text(QStringLiteral("Wakuzai"), w);
    }
    const QString g = pf().Gamma();
    const CDataSeinouKeisuu* k = v.objSeinouKeisuu.get();
    // The factors hang below the coefficients, so both pointers are tested. When either is null
    // the factor fields stay unwritten, but the forces further down are still printed.
    if (k && k->GammaKeisuu) {
        const CDataGammaKeisuu& gk = *k->GammaKeisuu;
        s.value(QStringLiteral("Gammac1"), gk.GammaC(1), g);
        s.value(QStringLiteral("Gammac2"), gk.GammaC(2), g);
        s.value(QStringLiteral("Gammas1"), gk.GammaS(1), g);
        // This field never receives a factor. The document shows a dash in it, and paper gets no
        // text from here.
        if (!paper)
            s.text(QStringLiteral("Gammas2"), QStringLiteral("－"));
        // Field number and factor index run together from 1, so Gammab(3) lands in the field
        // Gammab3.
        for (int16_t i = 1; i <= 5; ++i)
            s.value(QStringLiteral("Gammab") + QString::number(i), gk.Gammab(i), g);
        s.value(QStringLiteral("Gammaa1"), gk.Gammaa(1), g);
        s.value(QStringLiteral("Gammaa2"), gk.Gammaa(2), g);
        s.value(QStringLiteral("Gammaf1"), gk.Gammaf(1), g);
        s.value(QStringLiteral("Gammaf2"), gk.Gammaf(2), g);
        s.value(QStringLiteral("Gammai1"), gk.Gammai(1), g);
        s.value(QStringLiteral("Gammai2"), gk.Gammai(2), g);
    }
    // value() leaves a force that holds the no-value marker unwritten.
    s.value(QStringLiteral("Md1"), v.sngMd_Moment, pf().Kajyuu());
    s.value(QStringLiteral("Md2"), v.sngMd_MageHibi, pf().Kajyuu());
    s.value(QStringLiteral("Vd1"), v.sngVd_Sendan, pf().Kajyuu());
    s.value(QStringLiteral("Vd2"), v.sngVd_SendanHibi, pf().Kajyuu());
    // This layout opens its sheet: closing it draws the sheet's number,
    // below which the candidate table continues.
    if (paper)
        s.endPage(false);
}

} // namespace

// Prints one candidate into a layout the caller has already placed. The suffix picks the row
// within a layout that holds several, and is empty where the layout has a single row. Bars,
// stirrups and verdict are written for every candidate; the check results only when the stirrup
// data says the arrangement can be placed.
void PrintSeinouRow(Route route, ReportScript& s, const CResSeinouItem& item, bool stirrups, const QString& suffix)
{
    const bool paper = route == Route::Paper;
    // Builds the field name: "Moment" with suffix "_3" gives "Moment_3", and with an empty suffix
    // stays "Moment".
    auto f = [&](const char* name) { return QString::fromLatin1(name) + suffix; };
    // The 0 for a missing stirrup result is never printed, because placed is then false as well.
    const float spacing = item.ResStirrupInf ? item.ResStirrupInf->s : 0.0f;
    // Gates every check column below. It is taken from the stirrup result even when stirrups is
    // false, so a design without stirrups also needs that result for its checks to be printed.
    const bool placed = item.ResStirrupInf && item.ResStirrupInf->Placeable();
    if (item.ResTekkinInf) {
        s.text(f("TekkinKei"), item.ResTekkinInf->Yobikei());
        s.text(f("TekkinHonsuu"), QString::number(item.ResTekkinInf->n));
    }
    if (stirrups) {
        s.text(f("StirrupKei"), item.ResStirrupInf ? item.ResStirrupInf->Yobikei : QString());
        // Both a missing stirrup result and one that cannot be placed end in 配置不可.
        s.text(f("Kankaku"), placed ? fmt(spacing, pf().s()) : QStringLiteral("配置不可"));
    } else {
        s.text(f("StirrupKei"), QStringLiteral("-"));
        s.text(f("Kankaku"), QStringLiteral("-"));
    }
    QString crack;
    if (placed) {
        // Placeholders: paper, the one-row document, the document list.
        const bool docList = !paper && !suffix.isEmpty();
        // A suffix on the document route marks the list: "_2" selects this dash with two
        // full-width blanks, while the one-row document, with no suffix, uses the shorter ones.
        const QString listDash = QStringLiteral("-　　");
        const QString dashMoment = paper ? QStringLiteral("-  ") : (docList ? listDash : QStringLiteral("-"));
        const QString dashBlank = paper ? QStringLiteral("-   ") : (docList ? listDash : QStringLiteral("-  "));
        const QString dashSendan = docList ? listDash : QStringLiteral("-  ");
        if (const CResMoment* m = item.ResMoment.get()) {
            s.text(f("Tekkinhi"), fmt(m->p, pf().p()));
            // 1 prints the ratio and 0 a dash; with any other judgement the field is not written
            // at all. The shear column below follows the same rule.
            if (m->Syousa_p_Hantei == 1)
                s.text(f("Moment"), fmt(m->Syousa_Mud, pf().Mud()));
            else if (m->Syousa_p_Hantei == 0)
                s.text(f("Moment"), dashMoment);
        }
        if (const CResSendan* sd = item.ResSendan.get()) {
            // Without stirrups the web compression column shows a dash, but the shear ratio after
            // it is still judged and printed.
            s.text(f("AssykuHakai"), stirrups ? fmt(sd->Vyd, pf().Vyd()) : dashBlank);
            if (sd->SyousaVwcdHantei == 1)
                s.text(f("Sendan"), fmt(sd->SyousaVd, pf().Kajyuu()));
            else if (sd->SyousaVwcdHantei == 0)
                s.text(f("Sendan"), dashSendan);
        }
        if (item.ResMageHibi)
            s.text(f("MageHibi"), fmt(item.ResMageHibi->Syousaw, pf().Kajyuu()));
        if (const CResSendanHibi* h = item.ResSendanHibi.get()) {
            // 0 means the shear crack check is omitted (省略). Any other judgement prints the ratio
            // with stirrups, or 要検討 without them.
            if (h->Vcd7Hantei == 0)
                crack = QStringLiteral("省略");
            else
                crack = stirrups ? fmt(h->SyousaSigmawpd, pf().Sigmawpd()) : QStringLiteral("要検討");
        }
    }
    // Paper writes the crack text always (empty without spacing); the
    // document only with a spacing.
    if (paper || placed)
        s.text(f("SendanHibi"), crack);
    // Written outside the placed block, so a candidate that cannot be placed still shows its
    // verdict.
    s.text(f("Hantei"), item.IsSougouHantei ? QStringLiteral("OK") : QStringLiteral("OUT"));
}

// Prints the row of limits that belongs to the result columns. Paper places a layout of its own at
// top; the document writes into the layout the caller has open and does not use top.
void PrintSeinouRange(Route route, ReportScript& s, int32_t top, const CResSeinouItem& item, bool stirrups,
                      bool docList)
{
    const bool paper = route == Route::Paper;
    // The document list prints the limits as plain numbers.
    auto limit = [&](float value, const QString& pattern) {
        return docList ? plain(value) : fmt(value, pattern);
    };
    if (paper)
        s.place(QStringLiteral("F100_5_3Range"), {}, true, top);
    if (item.ResMoment)
        s.text(QStringLiteral("TekkinHiRange"), QStringLiteral("≦") + limit(item.ResMoment->pb75, pf().p()));
    // The limit needs both stirrups and a shear result; if either is missing a dash is printed,
    // padded to suit the route.
    if (stirrups && item.ResSendan)
        s.text(QStringLiteral("AssykuHakaiRange"),
               QStringLiteral("≦") + limit(item.ResSendan->Vwcd, pf().Vwcd()));
    else
        s.text(QStringLiteral("AssykuHakaiRange"),
               paper ? QStringLiteral("-   ") : (docList ? QStringLiteral("-　　") : QStringLiteral("-  ")));
    // The checks judged by a ratio hold it to 1.00, as the result window's
    // row of judgement conditions shows; the verdict column has no limit.
    for (const char* name : {"MomentRange", "SendanRange", "MageHibiRange", "SendanHibiRange"})
        s.text(QString::fromLatin1(name), QStringLiteral("≦1.00"));
    s.text(QStringLiteral("HanteiRange"), QStringLiteral("-"));
    if (paper)
        s.endPage(true);
}

// Prints the summary in a fixed order: materials, factors and forces, then the chosen candidate
// with its limits. top moves only the material page; the candidate's positions are fixed.
void PrintSeinouMatome(const ReportValues& v, Route route, int16_t, ReportScript& s, int32_t top)
{
    const NoriContext c = context();
    materials(v, route, s, top);
    factors(v, route, s);
    // For this kind the summary ends after the factor page, and no newSheet() is issued here.
    if (c.ReportKind == 2)
        return;
    const CResSeinouItem* item = v.objSeinouItem.get();
    if (route == Route::Paper) {
        s.place(QStringLiteral("F100_5_3Title"), {}, true, 12000);
        s.endPage(true);
        // The row layout is placed and closed even without a candidate, so the table then shows an
        // empty row. The limits at 14530 lie one row pitch of 630 below 13900.
        s.place(QStringLiteral("F100_5_3Row"), {}, true, 13900);
        if (item)
            PrintSeinouRow(route, s, *item, c.StirrupSelect);
        s.endPage(true);
        if (item)
            PrintSeinouRange(route, s, 14530, *item, c.StirrupSelect);
        s.newSheet();
        return;
    }
    s.place(QStringLiteral("F100_5_3"));
    if (item) {
        PrintSeinouRow(route, s, *item, c.StirrupSelect);
        // The document prints limits only for a candidate that can be placed, whereas paper prints
        // them for any candidate.
        if (item->ResStirrupInf && item->ResStirrupInf->Placeable())
            PrintSeinouRange(route, s, 0, *item, c.StirrupSelect);
    }
    s.newSheet();
}

// Lists the candidates. Paper builds the table from separate row layouts at computed positions;
// the document fills one layout whose fields are numbered per row.
void PrintSeinouIchiran(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const NoriContext c = context();
    const CResSeinouList* list = v.objSeinouList.get();
    const int count = list ? list->Count() : 0;
    if (route == Route::Paper) {
        s.place(QStringLiteral("F100_5_3Title"), {}, true, 12000);
        s.endPage(true);
        // Twelve rows; rows past the list stay empty.
        for (int i = 1; i <= 12; ++i) {
            // Row 1 lies at 13900 and row 12 at 13900 + 630 * 11 = 20830. The limits follow at
            // 13900 + 7560 = 21460, directly below the twelfth row however short the list is.
            s.place(QStringLiteral("F100_5_3Row"), {}, true, 13900 + 630 * (i - 1));
            if (i <= count)
                PrintSeinouRow(route, s, *list->item(int16_t(i)), c.StirrupSelect);
            s.endPage(true);
        }
        // The limits come from the first candidate alone, so an empty list prints none.
        if (count >= 1)
            PrintSeinouRange(route, s, 13900 + 12 * 630, *list->item(1), c.StirrupSelect);
        s.newSheet();
        return;
    }
    s.place(QStringLiteral("F100_5_4"));
    for (int i = 1; i <= count; ++i) {
        const CResSeinouItem& item = *list->item(int16_t(i));
        // List items count from 1, and so do the field suffixes: the first item fills the fields
        // ending in "_1".
        PrintSeinouRow(route, s, item, c.StirrupSelect, QStringLiteral("_") + QString::number(i));
        // The range marks carry no number; the first item's values stay.
        PrintSeinouRange(route, s, 0, item, c.StirrupSelect, true);
    }
}

} // namespace kovo::PrnNori

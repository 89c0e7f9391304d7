// Limit-state check pages of the slope-frame report: the page sequence (a
// table: page, condition, placement on the sheet, breaks) and the first page
// groups (member and materials, partial safety factors, design forces).

#include "reaction/report/content/nori_seinou_checks.h"

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/resseinou.h"
#include "reaction/state/modulestate.h"

#include "common/numeric/projectformat.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace kovo::PrnNori {

namespace seinou {

namespace {

const ProjectFormat& pf()
{
    return ProjectFormat::instance();
}

} // namespace

// The marker test is made on the widened value, before formatting, so an unset Single never
// reaches the page as a number.
void CheckPage::num(const QString& field, float value, const QString& format) const
{
    if (isUnsetValue(double(value)))
        return;
    s.text(field, vb::Format(value, format));
}

void CheckPage::dbl(const QString& field, double value, const QString& format) const
{
    s.value(field, value, format);
}

void CheckPage::sectionNo() const
{
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, paper));
}

void CheckPage::okOut(const QString& field, int16_t judgement) const
{
    if (judgement == 1)
        s.text(field, QStringLiteral("OK"));
    else if (judgement == 0)
        s.text(field, QStringLiteral("OUT"));
}

// This and the five factor methods below share one pattern: without coefficients they do nothing,
// otherwise the factor goes through num(), which also skips unset values.
void CheckPage::gammaC(const QString& field, int16_t i) const
{
    if (g)
        num(field, g->GammaC(i), pf().Gamma());
}

void CheckPage::gammaS(const QString& field, int16_t i) const
{
    if (g)
        num(field, g->GammaS(i), pf().Gamma());
}

void CheckPage::gammab(const QString& field, int16_t i) const
{
    if (g)
        num(field, g->Gammab(i), pf().Gamma());
}

void CheckPage::gammaa(const QString& field, int16_t i) const
{
    if (g)
        num(field, g->Gammaa(i), pf().Gamma());
}

void CheckPage::gammaf(const QString& field, int16_t i) const
{
    if (g)
        num(field, g->Gammaf(i), pf().Gamma());
}

void CheckPage::gammai(const QString& field, int16_t i) const
{
    if (g)
        num(field, g->Gammai(i), pf().Gamma());
}

void CheckPage::limitSign(const QString& field, float value, float limit) const
{
    if (isUnsetValue(double(value)))
        return;
    // A value equal to its limit counts as within it and prints ≦, since exceeds() is a strict
    // comparison.
    s.text(field, exceeds(value, limit) ? QStringLiteral("＞") : QStringLiteral("≦"));
}

QString barDiameterFormat()
{
    return QStringLiteral("#0.0#");
}

void CheckPage::cap(float value, float limit, const QString& f1, const QString& t1, const QString& f2,
                    const QString& t2, const QString& f3, const QString& t3) const
{
    // Either all three fields are written or none. A value exactly at the limit is not capped,
    // which agrees with limitSign().
    if (isUnsetValue(double(value)) || !exceeds(value, limit))
        return;
    s.text(f1, t1);
    s.text(f2, t2);
    s.text(f3, t3);
}

void CheckPage::member(const QString& field, char which) const
{
    if (!waku)
        return;
    // Every letter other than 'b' and 'h' selects d, so a mistyped letter prints the effective
    // depth's field without any warning.
    const float x = which == 'b' ? waku->b : which == 'h' ? waku->h : waku->d;
    num(field, x, pf().WakuDanmen());
}

QString coverLine(float c, const QString& waBikou)
{
    return QStringLiteral("引張鉄筋のかぶり c = ") + vb::CStr(c) + QStringLiteral(" mm ") + waBikou;
}

// --- member and materials ------------------------------------------------------

void fillN15S01_1(const CheckPage& p)
{
    p.sectionNo();
    p.member(QStringLiteral("b"), 'b');
    p.member(QStringLiteral("h"), 'h');
    p.member(QStringLiteral("d"), 'd');
    p.dbl(QStringLiteral("D1"), p.v.dblShiatsu3, pf().WakuDanmen());
    if (p.k) {
        p.num(QStringLiteral("fck"), p.k->fck, pf().fck());
        p.num(QStringLiteral("Ec"), p.k->Ec, pf().Ec());
    }
    // Tests the candidate and its bar result in one step; if either is null the bar fields stay
    // empty and the rest of the page is still filled.
    if (const CResTekkinInf* t = p.item ? p.item->ResTekkinInf.get() : nullptr) {
        // Paper shows grade and size joined in this one field, the document the grade alone. The
        // size also goes to Yobikei on both routes.
        p.text(QStringLiteral("TekkinZaishitu"),
               p.paper ? t->Zaishitu + QStringLiteral("  ") + t->Yobikei() : t->Zaishitu);
        p.text(QStringLiteral("Yobikei"), t->Yobikei());
        p.num(QStringLiteral("Phai"), t->Phai(), barDiameterFormat());
        p.num(QStringLiteral("n"), float(t->n), pf().Honsuu());
        p.num(QStringLiteral("As"), t->TekkinAs(), pf().DanMenseki());
    }
    if (p.k) {
        p.num(QStringLiteral("fyk"), p.k->fyk, pf().fyk());
        p.num(QStringLiteral("Es"), p.k->Es, pf().Es());
    }
    p.paperText(QStringLiteral("Title_fck"), p.M + QStringLiteral("の設計基準強度(圧縮強度の特性値)"));
    p.paperText(QStringLiteral("Title_Ec"), p.M + QStringLiteral("のヤング係数"));
    // "使用材料" names the material on both routes.
    p.text(QStringLiteral("Wakuzai"), p.M);
    p.text(QStringLiteral("StirrupComment"), p.stirrups
                                                 ? QStringLiteral("せん断補強筋としてスターラップを配置する。")
                                                 : QStringLiteral("スターラップを配置しないため、せん断補強筋は検討しない。"));
}

// The stirrup page. Its dimensions come from the candidate's stirrup result, but fwyk comes from
// the coefficients and is printed even when that result is missing.
void fillN15S01_2(const CheckPage& p)
{
    if (const CResStirrupInf* st = p.item ? p.item->ResStirrupInf.get() : nullptr) {
        p.text(QStringLiteral("TekkinZaishitu"),
               p.paper ? st->Zaishitu + QStringLiteral("  ") + st->Yobikei : st->Zaishitu);
        p.text(QStringLiteral("Yobikei"), st->Yobikei);
        p.num(QStringLiteral("Phaiw"), st->Phaiw, barDiameterFormat());
        p.num(QStringLiteral("nw"), float(st->nw), pf().Honsuu());
        p.num(QStringLiteral("s"), st->s, pf().s());
        p.num(QStringLiteral("Aw"), st->StirrupAs, pf().DanMenseki());
    }
    if (p.k)
        p.num(QStringLiteral("fwyk"), p.k->fwyk, pf().fwyk());
}

void fillN15S01_3(const CheckPage& p)
{
    if (const CResTekkinInf* t = p.item ? p.item->ResTekkinInf.get() : nullptr) {
        p.num(QStringLiteral("HaitiLen"), t->HaitiLen, pf().WakuDanmen());
        p.num(QStringLiteral("c"), t->c, pf().WakuDanmen());
        p.num(QStringLiteral("cs"), t->cs, pf().WakuDanmen());
        // The clear spacing is the centre spacing less the bar diameter: it
        // keeps the diameter's decimals, as the lap page prints it.
        p.num(QStringLiteral("a"), t->a, QStringLiteral("##0.0#"));
    }
    if (p.paper)
        p.s.scriptL(QStringLiteral("エル"));
}

// --- partial safety factors and design forces -------------------------------------

namespace {

// Shared by the factor page and the design force page, so both show the same values under the same
// field names.
void loadFactors(const CheckPage& p)
{
    p.gammaa(QStringLiteral("Gammaa1"), 1);
    p.gammaa(QStringLiteral("Gammaa2"), 2);
    p.gammaf(QStringLiteral("Gammaf1"), 1);
    p.gammaf(QStringLiteral("Gammaf2"), 2);
}

} // namespace

void fillN15S02(const CheckPage& p)
{
    p.sectionNo();
    p.gammaC(QStringLiteral("Gammac1"), 1);
    p.gammaC(QStringLiteral("Gammac2"), 2);
    p.gammaS(QStringLiteral("Gammas1"), 1);
    for (int16_t i = 1; i <= 5; ++i)
        p.gammab(QStringLiteral("Gammab%1").arg(i), i);
    loadFactors(p);
    p.gammai(QStringLiteral("Gammai1"), 1);
    p.gammai(QStringLiteral("Gammai2"), 2);
    p.docText(QStringLiteral("Wakuzai"), p.M);
    p.paperText(QStringLiteral("Title_Gammac"), QStringLiteral("材料係数　γc（") + p.M + QStringLiteral("）"));
    p.paperText(QStringLiteral("Title_Gammab"), p.M + QStringLiteral("が負担するせん断耐力"));
}

// Shows the way from the section forces to the design forces: M and V first, then the values per
// check (M1, V1, M2, V2), and last the design values (Md1, Vd1, Md2, Vd2). Nothing is computed
// here; all are read from the report values.
void fillN15S03(const CheckPage& p)
{
    p.sectionNo();
    loadFactors(p);
    const QString f = pf().Kajyuu();
    p.dbl(QStringLiteral("M"), p.v.sngM_Seinou, f);
    p.dbl(QStringLiteral("V"), p.v.sngV_Seinou, f);
    p.dbl(QStringLiteral("M1"), p.v.sngMdash_Moment, f);
    p.dbl(QStringLiteral("V1"), p.v.sngVdash_Sendan, f);
    p.dbl(QStringLiteral("M2"), p.v.sngMdash_MageHibi, f);
    p.dbl(QStringLiteral("V2"), p.v.sngVdash_SendanHibi, f);
    p.dbl(QStringLiteral("Md1"), p.v.sngMd_Moment, f);
    p.dbl(QStringLiteral("Vd1"), p.v.sngVd_Sendan, f);
    p.dbl(QStringLiteral("Md2"), p.v.sngMd_MageHibi, f);
    p.dbl(QStringLiteral("Vd2"), p.v.sngVd_SendanHibi, f);
    // One design force below zero is enough to bring up the note; exactly zero does not.
    const bool negative = p.v.sngMd_Moment < 0 || p.v.sngVd_Sendan < 0 || p.v.sngMd_MageHibi < 0
                          || p.v.sngVd_SendanHibi < 0;
    // The field is written in both cases, with empty text when no force is negative. This only
    // prints the note; the verdict itself is not changed here.
    p.text(QStringLiteral("DomainNote"),
           negative ? QStringLiteral("設計断面力に負の値があり、照査式の適用範囲外となるため、照査は行わず判定は OUT とする。")
                    : QString());
}

// --- the page sequence ------------------------------------------------------------

namespace {

// The conditions a page can depend on, evaluated by applies(). A pair such as Bending1 and
// Bending0 is not exhaustive: when the check has no result, neither page appears.
enum class When : uint8_t {
    Always,
    Stirrups,
    NoStirrups,
    Bending1,    // Syousa_p_Hantei 1
    Bending0,    // Syousa_p_Hantei 0
    Web1,        // SyousaVwcdHantei 1
    Web0,        // SyousaVwcdHantei 0
    Mortar,      // paper only
    NotMortar,   // paper only
    Crack7Stirrups,     // the stirrups carry shear beyond Vcd
    Crack7StirrupsNone, // the design shear does not exceed Vcd
    Crack7NoStirrups,
};

// First: a new sheet already begun (the chapter's first page, the first
// layout after a sheet ended); New: end the sheet, then a new one (document:
// a page break before); Continue: on the current sheet at the position.
enum class Sheet : uint8_t { First, New, Continue };

// A change of the running sheet position, made after the row's page is closed. It therefore tells
// where the next continuing page goes, not where its own page is placed.
struct Move {
    enum Op : uint8_t { Keep, Set, Add } op = Keep;
    int32_t by = 0;
};

struct Placement {
    Sheet sheet = Sheet::Continue;
    Move move;
};

// One page of the chapter. Placement is given twice because leaving out the stirrup pages shifts
// what follows. fill is called without a null test, so a page with nothing to fill needs noFields.
struct PageRow {
    const char* stem;
    When when;
    Placement withStirrups;
    Placement withoutStirrups;
    bool sheetAfter; // end the sheet after the page, position 0
    void (*fill)(const CheckPage&);
};

constexpr Move keep{};
constexpr Move set(int32_t v)
{
    return {Move::Set, v};
}
constexpr Move add(int32_t v)
{
    return {Move::Add, v};
}
constexpr Placement on(Sheet sheet, Move move = keep)
{
    return {sheet, move};
}

constexpr Sheet First = Sheet::First;
constexpr Sheet New = Sheet::New;
constexpr Sheet Cont = Sheet::Continue;

void noFields(const CheckPage&) {}

// Row order is page order, and positions build up along it. With stirrups N15S01_1 sets 15000,
// N15S01_2 prints there and adds 4600, and N15S01_3 prints at 19600. Without them N15S01_2 is
// skipped and N15S01_3 prints at 15500. When a page's height changes, adjust the move of its own
// row, in both columns where both are used.
const PageRow kRows[] = {
    {"N15S01_1", When::Always, on(First, set(15000)), on(First, set(15500)), false, &fillN15S01_1},
    {"N15S01_2", When::Stirrups, on(Cont, add(4600)), on(Cont), false, &fillN15S01_2},
    {"N15S01_3", When::Always, on(Cont), on(Cont), false, &fillN15S01_3},
    {"N15S02", When::Always, on(New), on(New), false, &fillN15S02},
    {"N15S03", When::Always, on(New), on(New), false, &fillN15S03},
    {"N15S04", When::Always, on(New), on(New), false, &fillN15S04},
    {"N15S05", When::Always, on(New, set(25300)), on(New, set(25300)), false, &fillN15S05},
    {"N15S05_OK", When::Bending1, on(Cont), on(Cont), false, &fillN15S05_OK},
    {"N15S05_OUT", When::Bending0, on(Cont), on(Cont), false, &noFields},
    {"N15S06", When::Always, on(New, set(17000)), on(New, set(17000)), false, &fillN15S06},
    {"N15S07_1True", When::Stirrups, on(Cont, set(0)), on(Cont), true, &fillN15S07_1True},
    {"N15S07_1False", When::NoStirrups, on(Cont), on(Cont, add(1800)), false, &noFields},
    {"N15S07_2", When::Always, on(First, set(5500)), on(Cont, add(4000)), false, &fillN15S07_2},
    {"N15S08_1True", When::Stirrups, on(Cont, add(11500)), on(Cont), false, &fillN15S08_1True},
    {"N15S08_1False", When::NoStirrups, on(Cont), on(Cont, add(2800)), false, &fillN15S08_1False},
    {"N15S08_OK", When::Web1, on(Cont), on(Cont), false, &fillN15S08_OK},
    {"N15S08_OUT", When::Web0, on(Cont), on(Cont), false, &noFields},
    {"N15S09", When::Always, on(New), on(New), false, &fillN15S09},
    {"N15S10", When::Always, on(New), on(New), false, &fillN15S10},
    {"N15S11", When::Always, on(New, set(16200)), on(New, set(16200)), false, &fillN15S11},
    {"N15S11_Mor", When::Mortar, on(Cont, add(1300)), on(Cont, add(1300)), false, &noFields},
    {"N15S11_Con", When::NotMortar, on(Cont, add(1300)), on(Cont, add(1300)), false, &noFields},
    {"N15S11_VHantei", When::Always, on(Cont, add(1300)), on(Cont, add(1300)), false, &fillN15S11_VHantei},
    {"N15S11_True", When::Crack7Stirrups, on(New), on(New), false, &fillN15S11_True},
    {"N15S11_TrueZero", When::Crack7StirrupsNone, on(New), on(New), false, &fillN15S11_TrueZero},
    {"N15S11_False", When::Crack7NoStirrups, on(Cont), on(Cont), false, &fillN15S11_False},
};

// Stands for a missing result. It equals neither 0 nor 1, so every condition that tests a
// judgement fails.
constexpr int16_t NotComputed = -32768;

// Decides from the candidate and the switches whether a row is printed. The candidate and each of
// its results may be null; the pages that depend on them then drop out.
bool applies(When when, const CheckPage& p)
{
    const CResSeinouItem* it = p.item;
    const int16_t bending = it && it->ResMoment ? it->ResMoment->Syousa_p_Hantei : NotComputed;
    const int16_t web = it && it->ResSendan ? it->ResSendan->SyousaVwcdHantei : NotComputed;
    const int16_t crack7 = it && it->ResSendanHibi ? it->ResSendanHibi->Vcd7Hantei : NotComputed;
    switch (when) {
    case When::Always:
        return true;
    case When::Stirrups:
        return p.stirrups;
    case When::NoStirrups:
        return !p.stirrups;
    case When::Bending1:
        return bending == 1;
    case When::Bending0:
        return bending == 0;
    case When::Web1:
        return web == 1;
    case When::Web0:
        return web == 0;
    case When::Mortar:
        // In the document both material rows are skipped along with their moves, so N15S11_VHantei
        // prints at 16200 there and at 17500 on paper.
        return p.paper && p.mortar;
    case When::NotMortar:
        return p.paper && !p.mortar;
    case When::Crack7Stirrups:
        // With judgement 1 exactly one of the three Crack7 pages applies: stirrups that carry
        // shear, stirrups that carry none, or no stirrups. With any other judgement none is
        // printed.
        return crack7 == 1 && p.stirrups && !stirrupsCarryNoShear(p);
    case When::Crack7StirrupsNone:
        return crack7 == 1 && p.stirrups && stirrupsCarryNoShear(p);
    case When::Crack7NoStirrups:
        return crack7 == 1 && !p.stirrups;
    }
    return false;
}

} // namespace

} // namespace seinou

// Runs the chapter: it gathers what the pages read into one CheckPage, then walks kRows and for
// each row that applies places the layout, fills it, closes it and moves the position. Page order
// and breaks are changed in the table, not here.
void PrintSeinouSyousa(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    using namespace seinou;
    const auto& st = mSubHanryoku::state();
    const CDataSeinouKeisuu* k = v.objSeinouKeisuu.get();
    // Holds references to v and s and plain pointers into the results, so it must not outlive this
    // call.
    CheckPage p{v, s};
    p.paper = route == Route::Paper;
    p.stirrups = context().StirrupSelect;
    // True only when intType_Han is 2 and the selected material index is 0.
    p.mortar = v.intType_Han - 1 == 1 && st.HanInf.FukitukeZaiIndex == 0;
    p.M = v.strWakuzaiName;
    p.item = v.objSeinouItem.get();
    p.waku = v.objWakuInf.get();
    p.k = k;
    // The factors are reached through the coefficients, so g is null whenever k is.
    p.g = k ? k->GammaKeisuu.get() : nullptr;

    // The sheet position of the continuing layouts (0.01 mm from the top).
    int32_t position = 0;
    for (const PageRow& row : kRows) {
        // A skipped row leaves no trace: its move and its sheet break are dropped too. A later
        // page must not rely on a row that may not apply.
        if (!applies(row.when, p))
            continue;
        const Placement& at = p.stirrups ? row.withStirrups : row.withoutStirrups;
        const QString stem = QLatin1String(row.stem);
        switch (at.sheet) {
        // No break is issued, because the sheet is already fresh: either the chapter has just
        // begun or, with stirrups, N15S07_1True has ended its sheet through sheetAfter.
        case Sheet::First:
            s.place(stem);
            break;
        case Sheet::New:
            // The position is not reset by a new sheet. A New row followed by continuing pages
            // must set it, as N15S05 does with 25300; otherwise they would print at a position
            // left from an earlier sheet.
            s.newSheet();
            s.place(stem);
            break;
        case Sheet::Continue:
            // Uses the position left by the earlier rows; this row's own move comes later.
            s.place(stem, {}, true, position);
            break;
        }
        // The fields go to the layout just placed, so filling has to stand between place() and
        // endPage().
        row.fill(p);
        s.endPage(at.sheet == Sheet::Continue);
        // Set discards the old position and Add builds on it. With stirrups N15S07_2 sets 5500 and
        // N15S08_1True adds 11500, so the web compression verdict prints at 17000.
        if (at.move.op == Move::Set)
            position = at.move.by;
        else if (at.move.op == Move::Add)
            position += at.move.by;
        if (row.sheetAfter)
            s.newSheet();
    }
    // Ends the chapter's last sheet. In the loop a sheet ends only ahead of a New row or after a
    // sheetAfter row, so the final one is still open.
    s.newSheet();
}

} // namespace kovo::PrnNori

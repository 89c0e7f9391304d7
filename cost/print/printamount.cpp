/*
 * Draws a cost table through the report engine by moving a print position down the page and
 * drawing one layout form at each stop. Indicate opens the report, runs the summary or the
 * breakdown, closes it and stores the finished pages in the shared state. The drawing helpers
 * share pos_, which setTop moves and fixed steps correct, so their order makes the layout. Steps
 * run inside block, which decides whether an engine error ends one step or the whole output.
 */
#include "cost/print/printamount.h"

#include "cost/engine/coststate.h"
#include "cost/print/costprinttexts.h"

#include "common/text/mbcs.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "platform/report/reportengine.h"

#include <functional>

namespace qost {

namespace {

// Leaves Indicate after an error that was shown.
struct Abandon {};

// Runs one block of the report: an engine failure closes the report and
// lets Indicate go on (false); any other error is shown once and abandons
// the output.
bool block(::report::ReportEngine& e, const std::function<void()>& body)
{
    // Abandon is thrown from inside the handler, so it leaves block and reaches the catch in
    // Indicate. Callers do not test a false result: the following block simply runs.
    try {
        body();
        return true;
    } catch (const vb::VbError& err) {
        if (err.number() != clsPrintAmount::kEngineFailure) {
            msg::MsgBox(err.description(), msg::vbOKOnly);
            throw Abandon{};
        }
    }
    try {
        e.NewPage();
        e.End();
    } catch (const vb::VbError&) {
    }
    return false;
}

QString formFolder()
{
    return state().mainExePath + QStringLiteral("DorEred/Form");
}

} // namespace

clsAmount clsPrintAmount::line(int16_t stage, int16_t general, int16_t item, int16_t cls, bool fromEnd) const
{
    // A missing line or an unset collection gives a default clsAmount, so callers can read its
    // members without a null test.
    AmountPtr p;
    if (col_)
        p = fromEnd ? col_->SearchItemDown(stage, general, item, cls) : col_->SearchItem(stage, general, item, cls);
    return p ? *p : clsAmount{};
}

void clsPrintAmount::setTop(::report::ReportEngine& e, int value)
{
    // The top has to fit a 16-bit integer; the check comes before the engine or pos_ is touched.
    if (value < -32768 || value > 32767)
        vb::raise(vb::ErrNo::Overflow);
    e.TopMargin(value);
    // pos_ takes the value the engine reports back, so later offsets start from the top it really
    // holds.
    pos_ = qRound(e.TopMargin());
}

void clsPrintAmount::nextPage()
{
    if (page_ >= 255)
        vb::raise(vb::ErrNo::Overflow);
    ++page_;
}

void clsPrintAmount::Indicate(::report::ReportEngine& e)
{
    try {
        // Cleared first, so an abandoned run leaves an empty spool, which printCostTableInto
        // returns as no result.
        state().printSpool.clear();
        block(e, [&] {
            e.FormPath(formFolder());
            e.FormName(QStringLiteral("TITLE.jfm"));
            e.OutDevice(5);
            e.TopMargin(1000);
            e.PrintMode(2);
            e.Start();
        });
        page_ = 1;
        HyoDai = printtexts::KindTitle(DevoKind);
        // The breakdown overwrites HyoDai with line names, so the title for repeated page heads is
        // kept apart.
        pageTitle_ = HyoDai;
        // The summary is one block, so an engine failure ends all of it. The breakdown wraps each
        // of its parts instead, and a part that fails with 1002 does not stop the next.
        if (summary())
            block(e, [&] { PrintSummaryTable(e); });
        else if (DevoTableType == 2 || DevoTableType == 4)
            PrintBreakdown(e, pageTitle_);
        if (DevoTableType == 2 || DevoTableType == 4)
            block(e, [&] { e.NewPage(); });
        block(e, [&] { e.End(); });
        state().printSpool = e.pages();
    } catch (const Abandon&) {
    }
}

void clsPrintAmount::PrintSummaryTable(::report::ReportEngine& e)
{
    // The tops add up as 700 + 400 = 1100 for the heading, 3300 for the column titles and 4100 for
    // row 1. Row 32 lands at 25800 and the rule at 26500, still within kPageBottom.
    pos_ = 700;
    PrintHeading(e, 400);
    PrintColumnTitle(e);
    pos_ += 100;
    const int16_t n = col_ ? col_->GeneCount(CurDan) : 0;
    for (int16_t g = 1; g <= n; ++g) {
        PrintRow(e, CurDan != 0 ? line(CurDan, g, 0, 0) : line(0, g, 0, 0, true));
        if (g % 32 == 0) {
            // The page closes right after its 32nd row, before it is known
            // whether another row follows.
            UnderLine(e);
            e.NewPage();
            pos_ = 0;
            PrintColumnTitle(e);
            pos_ += 100;
        }
    }
    UnderLine(e);
    e.NewPage();
}

void clsPrintAmount::PrintBreakdown(::report::ReportEngine& e, const QString& pageTitle)
{
    block(e, [&] { PrintTitleBlock(e, pageTitle); });
    const clsAmount g = line(CurDan, CurRow, 0, 0);
    const int16_t n = g.intItemNum;
    HyoDai = g.strName;
    AncAtari = printtexts::AtariText(line(CurDan, CurRow, n, 0), true);
    // PrintTitleBlock leaves pos_ at 1700, so the gap of -600 puts the heading at 1100, as in the
    // summary.
    block(e, [&] { PrintHeading(e, -600); });
    block(e, [&] { PrintLines(e, 0); });
    block(e, [&] { UnderLine(e); });
    for (int16_t v = 1; v <= n; ++v) {
        block(e, [&] {
            const clsAmount item = line(CurDan, CurRow, v, 0);
            const int16_t m = item.intItemNum;
            if (m <= 0)
                return;
            AncAtari = printtexts::AtariText(line(CurDan, CurRow, v, m), true);
            // Keeps heading, rows and rule of an item together. For m = 5 the test reserves 3500 +
            // 3200 = 6700, while the drawing moves pos_ by -600 + 2200 + 100 + 3500 + 700 = 5900.
            // An item too long for one page is split by PrintLines.
            if (pos_ + 700 * m + 3200 > kPageBottom) {
                pos_ = 0;
                e.NewPage();
                nextPage();
                PrintTitleBlock(e, pageTitle);
            }
            HyoDai = item.strName;
            PrintHeading(e, -600);
            PrintLines(e, v);
            UnderLine(e);
        });
    }
}

void clsPrintAmount::PrintTitleBlock(::report::ReportEngine& e, const QString& pageTitle)
{
    e.FormName(QStringLiteral("TITLE.jfm"));
    setTop(e, 700);
    e.SetFieldText(QStringLiteral("Page"), page_);
    e.SetFieldText(QStringLiteral("TITLE"),
                   TotalDan == 1 ? pageTitle : pageTitle + printtexts::StageSuffix(CurDan, TotalDan));
    e.SetFieldText(QStringLiteral("SUBTITLE"), state().devoSubTitle);
    e.DrawForm();
    pos_ += 1000;
}

void clsPrintAmount::PrintHeading(::report::ReportEngine& e, int gap)
{
    setTop(e, pos_ + gap);
    Atari = AncAtari;
    e.FormName(QStringLiteral("TITLE.jfm"));
    if (summary() && CurDan > 0 && TotalDan > 1) {
        e.SetFieldText(QStringLiteral("TITLE"), HyoDai + printtexts::StageSuffix(CurDan, TotalDan));
        e.SetFieldText(QStringLiteral("SUBTITLE"), state().devoSubTitle);
    } else if (DevoTableType == 2 || DevoTableType == 4) {
        e.SetFieldText(QStringLiteral("UtiwakeTitle"), HyoDai);
    } else {
        // The calendar-day summary is named as such: it is not the cost table.
        e.SetFieldText(QStringLiteral("TITLE"), HyoDai + (DevoTableType == 3 ? QStringLiteral(" 施工日数総括表")
                                                                              : QStringLiteral(" 総括表")));
        e.SetFieldText(QStringLiteral("SUBTITLE"), state().devoSubTitle);
    }
    const bool days = DevoTableType == 3 || DevoTableType == 4;
    e.SetFieldText(QStringLiteral("ATARI"), Atari + (days ? QStringLiteral("当り施工日数)") : QStringLiteral("当り参考工費)")));
    e.DrawForm();
}

void clsPrintAmount::PrintColumnTitle(::report::ReportEngine& e)
{
    setTop(e, pos_ + 2200);
    e.FormName(DevoTableType == 3   ? QStringLiteral("RowTitleCalenderDay.jfm")
               : DevoTableType == 4 ? QStringLiteral("RowTitleDay.jfm")
                                    : QStringLiteral("RowTitle.jfm"));
    e.DrawForm();
}

void clsPrintAmount::UnderLine(::report::ReportEngine& e)
{
    setTop(e, pos_ + 700);
    e.FormName(QStringLiteral("Sen.jfm"));
    if (DevoTableType == 3)
        e.SetFieldText(QStringLiteral("Comment"),
                       QStringLiteral("暦日換算率：") + vb::Format(ExchangeRate, QStringLiteral("0.000")));
    e.DrawForm();
}

// The rows of the item lines of the general line (item 0) or of the class
// lines of item `item`, under their column heading. A row that would pass the
// page bottom closes the page with the rule and continues on the next page
// under a new column heading, as the summary does.
void clsPrintAmount::PrintLines(::report::ReportEngine& e, int16_t item)
{
    itemCount_ = line(CurDan, CurRow, item, 0).intItemNum;
    PrintColumnTitle(e);
    pos_ += 100;
    for (int16_t j = 1; j <= itemCount_; ++j) {
        // Room is needed for the row and for the rule below it, 700 each. At pos_ = 25600 the row
        // goes to 26300 and the rule to 27000, which still passes; one unit more starts a new
        // page.
        if (pos_ + 700 + 700 > kPageBottom) {
            UnderLine(e);
            e.NewPage();
            nextPage();
            pos_ = 0;
            PrintColumnTitle(e);
            pos_ += 100;
        }
        PrintRow(e, item == 0 ? line(CurDan, CurRow, j, 0) : line(CurDan, CurRow, item, j));
    }
}

QString clsPrintAmount::ChooseRowForm(const clsAmount& l, int16_t tableType)
{
    // A length equal to its limit still takes "1". Type 3 with unit "m^2", a size text of length
    // 14 and short other texts gives "DayR1_2_1.jfm".
    const auto digit = [](bool longer) { return longer ? QStringLiteral("2") : QStringLiteral("1"); };
    QString name;
    if (tableType == 3)
        name += QStringLiteral("Day");
    if (l.strTani.contains(u'^'))
        name += QStringLiteral("R");
    name += digit(mbcs::LenMbcs(l.strName) > 22) + u'_' + digit(mbcs::LenMbcs(l.strKikaku) > 12) + u'_' +
            digit(mbcs::LenMbcs(l.strBikou) > 20);
    return name + QStringLiteral(".jfm");
}

void clsPrintAmount::PrintRow(::report::ReportEngine& e, const clsAmount& l)
{
    // The catch inside the row keeps its errors from block, so even error 1002 does not close the
    // report here. Once setTop has succeeded, pos_ is already advanced and the next row does not
    // overprint this one.
    try {
        setTop(e, pos_ + 700);
        e.FormName(ChooseRowForm(l, DevoTableType));
        e.SetFieldText(QStringLiteral("NAME_1"), l.strName);
        e.SetFieldText(QStringLiteral("KIKAKU_1"), l.strKikaku);
        if (l.strName != printtexts::kTotalName) {
            // "m^2" is split into "m" and the raised "2"; the caret itself is not printed.
            const qsizetype caret = l.strTani.indexOf(u'^');
            if (caret < 0) {
                e.SetFieldText(QStringLiteral("TAN_1"), l.strTani);
            } else {
                e.SetFieldText(QStringLiteral("RUBI_1"), l.strTani.mid(caret + 1));
                e.SetFieldText(QStringLiteral("TAN_1"), l.strTani.left(caret));
            }
            e.SetFieldText(QStringLiteral("RYO_1"), printtexts::PaperQuantity(l.sglSuryo));
        }
        const QString none = QStringLiteral("  -  ");
        // Day tables reuse the price fields: the day rate goes to TANKA_1 and the construction
        // days to PRICE_1, with one decimal in type 3 and three in type 4.
        if (DevoTableType == 3 || DevoTableType == 4) {
            e.SetFieldText(QStringLiteral("TANKA_1"), printtexts::DayText(l.sglDay, QStringLiteral("0.000"), none));
            e.SetFieldText(QStringLiteral("PRICE_1"),
                           printtexts::DayText(l.sglConstruct,
                                               DevoTableType == 3 ? QStringLiteral("0.0") : QStringLiteral("0.000"),
                                               none));
            if (DevoTableType == 3)
                e.SetFieldText(QStringLiteral("PRICE_2"), printtexts::DayText(l.sglCalendar, QStringLiteral("0.0"), none));
        } else {
            e.SetFieldText(QStringLiteral("TANKA_1"), printtexts::UnitPrice(l.lngTanka));
            e.SetFieldText(QStringLiteral("PRICE_1"), printtexts::Amount(l.lngKingaku));
        }
        e.SetFieldText(QStringLiteral("MEMO_1"), l.strBikou);
        e.DrawForm();
    } catch (const vb::VbError&) {
        // The rest of the row is given up; printing goes on with the next row.
    }
}

} // namespace qost

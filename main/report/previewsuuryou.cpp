// The quantity sheets (summary, one calculation sheet per anchor type, the
// reference tally) and the quantity list by anchor type, portrait pages of
// 31 rows.

#include "main/report/preview.h"
#include "main/report/previewjob.h"

#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "cost/engine/suuryou.h"
#include "main/quantity/suuryoudocs.h"
#include "main/quantity/suuryoulabels.h"
#include "platform/msg/messagebox.h"
#include "platform/report/reportengine.h"

#include <functional>

namespace tervan::preview {

using qost::clsSuuryouCollect;
using qost::clsSuuryouItem;

namespace {

// Places on a page. With the header they end at 1000 + 1400 + 31 * 800 = 27200, so a change to one
// of these heights has to be weighed against the paper and the layouts.
constexpr int RowsPerPage = 31;
constexpr int ColumnsPerPage = 14;
constexpr double HeaderTop = 1000;
constexpr double HeaderHeight = 1400;
constexpr double RowHeight = 800;

const QString SheetTitleForm = QStringLiteral("SuuryouTitle.jfm");
const QString SheetRowForm = QStringLiteral("SuuryouRow.jfm");
const QString SheetLineForm = QStringLiteral("SuuryouLine.jfm");
const QString ListTitleForm = QStringLiteral("SuuryouIchiranTitle.jfm");
const QString ListRowForm = QStringLiteral("SuuryouIchiranRow.jfm");
const QString ListLineForm = QStringLiteral("SuuryouIchiranLine.jfm");
const QString ListTotalForm = QStringLiteral("SuuryouIchiranTotalLine.jfm");
// The list row that takes two places, in the row layout's file.
const QString TwoPlaceRowLayout = QStringLiteral("二段");

// A long 規格 text goes to the second, smaller variant of its field.
bool hasLongKikaku(const clsSuuryouItem& item)
{
    return quantity::IsLongKikaku(item.Kikaku);
}

// The four label fields of a row: long texts go to the second variant.
// The remark's field follows the stored remark of remarkOf (before the
// rewrite); text is what it prints.
void setLabels(::report::ReportEngine& c, const clsSuuryouItem& item, const clsSuuryouItem* remarkOf,
               const QString& text)
{
    // The limits are byte lengths in the ANSI encoding, not character counts. A text of exactly 20
    // bytes still goes to the first variant.
    c.SetFieldText(AnsiByteLength(item.Koumoku) > 20 ? QStringLiteral("Syubetu2") : QStringLiteral("Syubetu1"),
                   item.Koumoku);
    c.SetFieldText(hasLongKikaku(item) ? QStringLiteral("Saibetu2") : QStringLiteral("Saibetu1"),
                   item.Kikaku);
    c.SetFieldText(QStringLiteral("Tani"), item.Tani);
    // Without a source item no remark field is set. The stored remark picks the variant even when
    // the printed text has another length.
    if (remarkOf)
        c.SetFieldText(AnsiByteLength(remarkOf->Bikou) > 10 ? QStringLiteral("Bikou2") : QStringLiteral("Bikou1"), text);
}

// --- the sheets -------------------------------------------------------------

// Runs one step of the sheets; a failure shows the warning and the report
// goes on with the next step.
class SheetRun {
public:
    SheetRun(::report::ReportEngine& c, const PrintContext& ctx) : c_(c), ctx_(ctx) {}

    // A failing step is left at the point where it threw, so whatever must happen regardless, such
    // as moving the margin or counting a page, stands outside the steps. Exceptions not derived
    // from the two caught types pass on to the caller.
    void step(const std::function<void()>& fn)
    {
        try {
            fn();
        } catch (const vb::VbError& e) {
            warn(e.description());
        } catch (const std::exception& e) {
            warn(QString::fromLocal8Bit(e.what()));
        }
    }

    // Prints one table on as many pages as it needs, with blank rows filling the last one. An
    // empty table still gives a full page of blank rows. With rewrite set, the remarks go through
    // FormatLossRateRemark.
    void table(const clsSuuryouCollect& t, const QString& title, const QString& atari, bool rewrite)
    {
        ++pages;
        header(title, atari);
        int onPage = 0;
        const int16_t count = t.count();
        for (int16_t k = 1; k <= count; ++k) {
            // Checked before a row is drawn, so a page is broken only when another row follows: 31
            // rows stay on one page, and 32 make a second page with 30 blank rows.
            if (onPage == RowsPerPage) {
                onPage = 0;
                step([&] {
                    useForm(c_, ctx_.formFolder, SheetLineForm);
                    c_.DrawForm();
                    c_.NewPage();
                });
                // Counted outside the step, so the page total does not depend on whether the
                // closing line could be drawn.
                ++pages;
                header(title, atari);
            }
            ++onPage;
            step([&] {
                useForm(c_, ctx_.formFolder, SheetRowForm);
                const auto item = t.Item(k);
                setLabels(c_, *item, item.get(), rewrite ? FormatLossRateRemark(item->Bikou) : item->Bikou);
                c_.SetFieldText(QStringLiteral("Suuryou"), item->SuryouString);
            });
            // Drawing is a step of its own: when a field fails, the row is still drawn with the
            // fields set before the failure.
            step([&] { c_.DrawForm(); });
            // The margin moves on even after a failure, so the next row does not land on this one.
            advance(c_, RowHeight);
        }
        for (; onPage < RowsPerPage; ++onPage) {
            step([&] {
                useForm(c_, ctx_.formFolder, SheetRowForm);
                c_.DrawForm();
            });
            advance(c_, RowHeight);
        }
        step([&] {
            useForm(c_, ctx_.formFolder, SheetLineForm);
            c_.DrawForm();
            c_.NewPage();
        });
    }

    // Runs on over all tables of the job; PrintSuuryouSheets reads it for the page total.
    int pages = 0;

private:
    void header(const QString& title, const QString& atari)
    {
        // An absolute position, which puts every page's title at the same height; the rows below
        // it move on by relative steps.
        c_.TopMargin(HeaderTop);
        step([&] {
            useForm(c_, ctx_.formFolder, SheetTitleForm);
            c_.SetFieldText(QStringLiteral("Title"), title);
            c_.SetFieldText(QStringLiteral("Atari"), atari);
            c_.DrawForm();
        });
        advance(c_, HeaderHeight);
    }

    void warn(const QString& what)
    {
        // Shown once for each failing step, so a table with several failing rows brings up several
        // messages.
        msg::MsgBox(what + QStringLiteral("\r\r桁数がオーバーした箇所があります。確認して下さい。\rもしくは、Excel出力で回避して下さい。"),
                    msg::vbExclamation);
    }

    ::report::ReportEngine& c_;
    const PrintContext& ctx_;
};

// --- the list -----------------------------------------------------------------

class ListRun {
public:
    // The type list must exist and hold at least one type, because run() takes the row count from
    // the first. The tally may be missing; its fields are then not set.
    ListRun(::report::ReportEngine& c, const PrintContext& ctx, const quantity::SuuryouDocs& docs, int16_t headerType)
        : c_(c), ctx_(ctx), types_(*docs.SuuryouTendonTyouList), tally_(docs.SuuryouSyuukei.get()),
          headerType_(headerType)
    {
    }

    int run()
    {
        const int n = types_.count();
        // The added page keeps column 14 of the last column page free for the total. 13 types fit
        // on one page; 14 types fill it and leave a second page with totals alone; 15 types put
        // one type on the second page.
        const int columnPages = n / ColumnsPerPage + 1;
        // The first type sets the row count for all columns, so the other types and the tally must
        // list the same items in the same order.
        const int rows = types_.Item(1)->count();
        for (int p = 1; p <= columnPages; ++p) {
            const bool lastColumns = p == columnPages;
            const int cols = lastColumns ? n - ColumnsPerPage * (columnPages - 1) : ColumnsPerPage;
            header(p, n);
            int onPage = 0;
            for (int k = 1; k <= rows; ++k) {
                // A long 規格 text needs five lines of its column, which
                // one place of 8 mm cannot hold: its row takes two places,
                // and goes to the next page when only one is left.
                const int places = longKikakuAt(k, p, cols) ? 2 : 1;
                // With 30 places used, a two-place row would need 32: one blank row fills the
                // page, and the row starts the next page under a repeated header.
                if (onPage + places > RowsPerPage) {
                    for (; onPage < RowsPerPage; ++onPage)
                        blankRow();
                    onPage = 0;
                    closePage(lastColumns);
                    header(p, n);
                }
                useForm(c_, ctx_.formFolder, ListRowForm);
                // The form is loaded anew for each row, and the layout name has to be set after
                // that.
                if (places == 2)
                    c_.SetLayoutName(TwoPlaceRowLayout);
                row(k, p, cols, lastColumns);
                c_.DrawForm();
                advance(c_, RowHeight * places);
                onPage += places;
            }
            for (; onPage < RowsPerPage; ++onPage)
                blankRow();
            closePage(lastColumns);
        }
        return pages_;
    }

private:
    void blankRow()
    {
        useForm(c_, ctx_.formFolder, ListRowForm);
        c_.DrawForm();
        advance(c_, RowHeight);
    }

    // Whether row k prints a long 規格 text: the labels come from the
    // first type of the column page, or from the tally on a page of totals
    // alone.
    bool longKikakuAt(int k, int p, int cols) const
    {
        // The type number counts on over the column pages, so page 2 starts at type 15. This must
        // be the same source that row() takes its labels from, or the reserved height would not
        // match the printed text.
        if (cols >= 1) {
            const auto item = types_.Item(int16_t((p - 1) * ColumnsPerPage + 1))->Item(int16_t(k));
            return item && hasLongKikaku(*item);
        }
        const auto total = tally_ ? tally_->Item(int16_t(k)) : nullptr;
        return total && hasLongKikaku(*total);
    }

    void header(int p, int n)
    {
        c_.TopMargin(HeaderTop);
        useForm(c_, ctx_.formFolder, ListTitleForm);
        c_.SetFieldText(QStringLiteral("Title"), QStringLiteral("アンカー設置 数量計算一覧表"));
        c_.SetFieldText(QStringLiteral("HyoujiType"), headerType_ != 0 ? QStringLiteral("(全長[テンドン長]別一覧)")
                                                                       : QStringLiteral("(アンカー長別一覧)"));
        for (int j = 1; j <= ColumnsPerPage; ++j) {
            const int d = (p - 1) * ColumnsPerPage + j;
            if (d <= n) {
                const auto t = types_.Item(int16_t(d));
                c_.SetFieldText(QStringLiteral("AncNo%1").arg(j), QStringLiteral("No.%1").arg(d));
                c_.SetFieldText(QStringLiteral("Anctyo%1").arg(j), headerType_ != 0 ? t->Tendontyou : t->Anctyou);
                c_.SetFieldText(QStringLiteral("Hon%1").arg(j), t->AncNum);
            } else if (d == n + 1) {
                c_.SetFieldText(QStringLiteral("Anctyo14"), QStringLiteral("合計"));
            }
        }
        c_.DrawForm();
        advance(c_, HeaderHeight);
    }

    // Fills the fields of one row and leaves the drawing to run(). The labels come once from the
    // first column, the quantities from each type.
    void row(int k, int p, int cols, bool lastColumns)
    {
        const auto tallyRow = [&] { return tally_ ? tally_->Item(int16_t(k)) : nullptr; };
        if (cols >= 1) {
            for (int l = 1; l <= cols; ++l) {
                const auto item = types_.Item(int16_t((p - 1) * ColumnsPerPage + l))->Item(int16_t(k));
                if (l == 1) {
                    const auto total = tallyRow();
                    // The remark is the tally's.
                    setLabels(c_, *item, total.get(), total ? FormatLossRateRemark(total->Bikou) : QString());
                    // The last column page has at most 13 types, so the loop below never writes
                    // over this field.
                    if (lastColumns && total)
                        c_.SetFieldText(QStringLiteral("Suuryou14"), total->SuryouString);
                }
                c_.SetFieldText(QStringLiteral("Suuryou%1").arg(l), item->SuryouString);
            }
        } else if (const auto total = tallyRow()) {
            setLabels(c_, *total, total.get(), FormatLossRateRemark(total->Bikou));
            c_.SetFieldText(QStringLiteral("Suuryou14"), total->SuryouString);
        }
    }

    // Ends a page: the closing line goes below the rows, at the margin reached so far, so the page
    // must have been filled with blank rows first.
    void closePage(bool lastColumns)
    {
        useForm(c_, ctx_.formFolder, ListLineForm);
        c_.DrawForm();
        if (lastColumns) {
            // The margin returns to the top because the total column's form is laid over the
            // finished page, on the last column page only.
            c_.TopMargin(HeaderTop);
            useForm(c_, ctx_.formFolder, ListTotalForm);
            c_.DrawForm();
        }
        c_.NewPage();
        ++pages_;
    }

    ::report::ReportEngine& c_;
    const PrintContext& ctx_;
    const qost::clsSuuryouList& types_;
    // Owned by the documents passed in, which must outlive the run; null when there is no tally.
    const clsSuuryouCollect* tally_;
    int16_t headerType_;
    int pages_ = 0;
};

} // namespace

QString FormatLossRateRemark(const QString& remark)
{
    // The last "K=" counts, and everything before it is dropped: "abc K=1.05" becomes "ロス率
    // K=1.05". A remark without it is returned unchanged.
    const int at = remark.lastIndexOf(QStringLiteral("K="));
    if (at < 0)
        return remark;
    return QStringLiteral("ロス率    ") + remark.mid(at);
}

int32_t AnsiByteLength(const QString& text) { return basUnicode::AnsiLenB(text); }

// Prints the summary, the sheets by anchor type and the tally, in that order, in one job. Tables
// that are missing or not marked for printing are passed over, and the return value is the number
// of pages counted.
int16_t PrintSuuryouSheets(::report::ReportEngine& c, const PrintContext& ctx, const quantity::SuuryouDocs& docs)
{
    SheetRun run(c, ctx);
    run.step([&] {
        beginJob(c, ctx, SheetTitleForm);
        c.TopMargin(HeaderTop);
    });
    // The summary prints its remarks as stored, while the other tables have theirs rewritten.
    if (docs.SuuryouSoukatu && docs.SuuryouSoukatu->IsPrintOut)
        run.table(*docs.SuuryouSoukatu, docs.SuuryouSoukatu->Title, QString(), false);
    if (docs.SuuryouAncTyouList) {
        const auto& list = *docs.SuuryouAncTyouList;
        for (int16_t i = 1; i <= list.count(); ++i) {
            const auto t = list.Item(i);
            if (t->IsPrintOut)
                run.table(*t, QStringLiteral("アンカー設置 (") + t->Title + QStringLiteral(") 計算書"),
                          QStringLiteral("(アンカー1本当たり)"), true);
        }
    }
    if (docs.SuuryouSyuukei && docs.SuuryouSyuukei->IsPrintOut)
        run.table(*docs.SuuryouSyuukei, docs.SuuryouSyuukei->Title, QString(), true);
    run.step([&] {
        // The page total is known only after all tables are drawn, and it is set before the job
        // ends.
        c.MaxPage(int16_t(run.pages));
        c.End();
    });
    return int16_t(run.pages);
}

// Prints the list as one job. Unlike the sheets it has no step guard, so an exception ends the
// list and reaches the caller.
int16_t PrintSuuryouIchiran(::report::ReportEngine& c, const PrintContext& ctx, const quantity::SuuryouDocs& docs,
                            int16_t headerType)
{
    beginJob(c, ctx, ListTitleForm);
    // Without anchor types there is no row to list: no page.
    if (!docs.SuuryouTendonTyouList || docs.SuuryouTendonTyouList->count() == 0) {
        // The job is already open at this point and has to be ended before returning.
        c.End();
        return 0;
    }
    ListRun run(c, ctx, docs, headerType);
    const int pages = run.run();
    c.MaxPage(int16_t(pages));
    c.End();
    return c.MaxPage();
}

} // namespace tervan::preview

// Coordinate tables on report pages. Rows need one line each, a title three,
// the page head two; a page has 37. A table that cannot show its title and
// five rows where it would start begins on a new page; a long table runs on
// over pages, each segment with its own title.

#include "main/report/zahyouprint.h"

#include "main/report/previewjob.h"
#include "main/section/sectiondata.h"
#include "main/section/zahyounames.h"
#include "common/vb/vbnum.h"
#include "platform/report/reportengine.h"

namespace tervan::preview {

namespace {

constexpr int PageLines = 37;
constexpr int HeadLines = 2;
constexpr double PageTop = 700;
// Equal to three row steps, matching the three lines a title adds to the counter; the two have to
// change together.
constexpr double TitleGap = 2100;
constexpr double RowStep = 700;

const QString ZahyouForm = QStringLiteral("Zahyou2.jfm");

// Keeps two measures of the same place on the page: position_ is the drawing offset and counter_
// the lines used. Every title and row must advance both, or the page breaks no longer match what
// is drawn. pages_ counts the pages finished before the current table. The engine, context and
// section are held by reference and must outlive the run.
class ZahyouRun {
public:
    ZahyouRun(::report::ReportEngine& c, const PrintContext& ctx, const section::SectionLines& lines)
        : c_(c), ctx_(ctx), lines_(lines)
    {
    }

    int run()
    {
        c_.TopMargin(1400);
        c_.SetLayoutName(QStringLiteral("Header"));
        c_.DrawForm();
        position_ = PageTop;
        counter_ = HeadLines;
        pages_ = 0;

        // A table numbers its own breaks from pages_ plus the breaks so far, and pages_ grows only
        // when it returns. Adding to pages_ inside the table would count its breaks twice.
        pages_ += table(section::KindGround, QStringLiteral("地表面"));
        for (int i = 0; i < 20; ++i)
            if (lines_.ZahyouCount[size_t(3 + i)] > 0)
                pages_ += table(3 + i, StratumLabel(i) + QStringLiteral("地層線"));
        pages_ += table(section::KindSlip, QStringLiteral("すべり面"));
        pages_ += table(section::KindAnchorage, QStringLiteral("定着地盤"));
        pages_ += strata();

        // The page still open at the end has had no break, so it is counted and numbered here.
        ++pages_;
        pageNo(pages_);
        c_.NewPage();
        return pages_;
    }

private:
    // Leaves the page number form selected and the margin at 0, so drawing afterwards needs its
    // own form, layout and margin. The form is drawn even when numbers are switched off, only
    // without the number.
    void pageNo(int page)
    {
        useForm(c_, ctx_.formFolder, QStringLiteral("ページ.jfm"));
        c_.TopMargin(0);
        if (ctx_.pageNo)
            c_.SetFieldText(QStringLiteral("ページ"), page);
        c_.DrawForm();
    }

    // Finishes the page with its number and starts the next at the top.
    void pageBreak(int pageNumber)
    {
        position_ = PageTop;
        counter_ = HeadLines;
        pageNo(pageNumber);
        c_.NewPage();
        c_.TopMargin(PageTop);
    }

    void select(const QString& layout)
    {
        useForm(c_, ctx_.formFolder, ZahyouForm);
        c_.SetLayoutName(layout);
    }

    // column and point both count from 1, the arrays from 0. The shape name is filled for the same
    // two kinds that use the Enko layouts.
    void pointFields(int kind, int column, int point)
    {
        const section::typZAHYOU& z = lines_.Zahyou(point - 1, kind);
        c_.SetFieldText(QStringLiteral("No%1").arg(column), point);
        // Plain text of the value, not three fixed decimals.
        c_.SetFieldText(QStringLiteral("X%1").arg(column), vb::CStr(z.X));
        c_.SetFieldText(QStringLiteral("Y%1").arg(column), vb::CStr(z.Y));
        if (kind == section::KindSlip || kind == section::KindAnchorage) {
            const auto& shapes = kind == section::KindSlip ? lines_.SuberimenKeijyou : lines_.TeityakuKeijyou;
            c_.SetFieldText(QStringLiteral("Keijyou%1").arg(column), section::GetKeijyouName(shapes[size_t(point - 1)]));
        }
    }

    // One line's table; returns the page breaks it made.
    int table(int kind, const QString& name)
    {
        const int c = lines_.ZahyouCount[size_t(kind)];
        if (c <= 0)
            return 0;
        const bool enko = kind == section::KindSlip || kind == section::KindAnchorage;
        // Up to five points stand in one column, more in three columns with the rows rounded up: 5
        // points take 5 rows, 7 points take 3.
        int a = c <= 5 ? c : (c + 2) / 3;
        int m = PageLines - counter_;
        int breaks = 0;
        c_.TopMargin(position_);
        // With 31 lines used, 6 are left and 3 of them go to the title. A table of 3 rows still
        // fits and stays; one of 4 rows moves to the next page.
        if (m - 3 < 5 && a > m - 3) {
            ++breaks;
            pageBreak(pages_ + breaks);
            m = PageLines - HeadLines;
        }
        int written = 0;  // points of the earlier segments
        int previous = 0; // rows of the previous segment
        bool last = false;
        while (!last) {
            m -= 3;
            position_ += TitleGap;
            c_.TopMargin(position_);
            select(enko ? QStringLiteral("TitleEnko") : QStringLiteral("Title"));
            c_.SetFieldText(QStringLiteral("ZahyouTitle"), name);
            c_.DrawForm();
            counter_ += 3;

            int n = 0;
            // The rest of the table fills the page, so this segment takes every free row. For 105
            // points at the top of a page, 35 rows are needed and 32 are free: points 1 to 96 go
            // here and 3 rows remain for the next segment. If the rows fit exactly, nothing
            // remains and this segment is the last.
            if (m <= a) {
                n = m;
                a -= m;
                last = a == 0;
            } else {
                m -= a;
                const int left = c - 3 * previous;
                n = left <= 5 ? left : a;
                last = true;
            }
            for (int i = 0; i < n; ++i) {
                c_.TopMargin(position_);
                select(enko ? QStringLiteral("GyouEnko") : QStringLiteral("Gyou"));
                for (int col = 0; col < 3; ++col) {
                    // Points run down the columns, not across. In a segment of 3 rows after 96
                    // points, the first row shows 97, 100 and 103; the last column may end early,
                    // hence the check against c.
                    const int point = written + col * n + i + 1;
                    if (point <= c)
                        pointFields(kind, col + 1, point);
                }
                c_.DrawForm();
                position_ += RowStep;
                ++counter_;
            }
            written += 3 * n;
            previous = n;
            c_.TopMargin(position_);
            select(QStringLiteral("UnderLine"));
            c_.DrawForm();
            // Also breaks after the last segment when the page is full, so the next table finds a
            // fresh page.
            if (counter_ > PageLines - 1) {
                ++breaks;
                pageBreak(pages_ + breaks);
                m = PageLines;
            }
        }
        return breaks;
    }

    // The strata table; 1 when it started a new page.
    int strata()
    {
        QList<int> entries;
        // Strata without a soil code are skipped, but the original index is stored so that each
        // label still names its own stratum.
        for (int i = 0; i < section::StrataSoilCount; ++i)
            if (lines_.TisouDoshitu[size_t(i)] != 0)
                entries.append(i);
        const int e = int(entries.size());
        if (e == 0)
            return 0;
        // Four columns here instead of three: 6 entries take 2 rows, while 5 stand in a single
        // column.
        const int t = e <= 5 ? e : (e + 3) / 4;
        int result = 0;
        c_.TopMargin(position_);
        const int m = PageLines - counter_;
        if (m - 3 < 5 && t > m - 3) {
            result = 1;
            // The break is numbered here but reaches pages_ only through the return value. Unlike
            // the point tables, this one is not split once its title is drawn.
            pageBreak(pages_ + 1);
        }
        position_ += TitleGap;
        c_.TopMargin(position_);
        select(QStringLiteral("TitleTisou"));
        c_.DrawForm();
        counter_ += 3;
        for (int i = 0; i < t; ++i) {
            c_.TopMargin(position_);
            select(QStringLiteral("GyouTisou"));
            for (int col = 0; col < 4; ++col) {
                const int k = col * t + i;
                if (k >= e)
                    continue;
                const int index = entries[k];
                c_.SetFieldText(QStringLiteral("No%1").arg(col + 1), StratumLabel(index) + QStringLiteral("層"));
                c_.SetFieldText(QStringLiteral("Tisou%1").arg(col + 1),
                                section::GetDoshituName(lines_.TisouDoshitu[size_t(index)]));
            }
            c_.DrawForm();
            position_ += RowStep;
            ++counter_;
        }
        c_.TopMargin(position_);
        select(QStringLiteral("UnderLine"));
        c_.DrawForm();
        return result;
    }

    ::report::ReportEngine& c_;
    const PrintContext& ctx_;
    const section::SectionLines& lines_;
    double position_ = PageTop;
    int counter_ = HeadLines;
    int pages_ = 0;
};

} // namespace

QString StratumLabel(int index)
{
    // The circled numbers end at index 19; one further, the code point would be ⑴, so the last
    // label is set separately.
    return index < 20 ? QString(QChar(0x2460 + index)) : QString(QChar(0x2160));
}

int16_t PrintZahyou(::report::ReportEngine& c, const PrintContext& ctx, const section::SectionLines& lines)
{
    // The job is opened here and closed by End after the run, so ZahyouRun itself can be used only
    // between the two.
    beginJob(c, ctx, ZahyouForm);
    ZahyouRun run(c, ctx, lines);
    const int pages = run.run();
    c.End();
    return int16_t(pages);
}

} // namespace tervan::preview

// The coordinate and strata tables of the slope section as a document.

#include "main/report/zahyouword.h"

#include "main/report/wordout.h"
#include "main/section/zahyounames.h"

#include "common/text/cp932.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "platform/paths/programfolder.h"

#include <vector>

namespace tervan::report {

using scrivo::WordPrintOut;

namespace {

constexpr int16_t kPageLines = 37;
// Lines the counter holds at the start of each page, before any table; pageBreak sets it back to
// this.
constexpr int16_t kHeadLines = 2;
constexpr int16_t kTitleLines = 3;

void field(WordPrintOut& out, const QString& mark, const QVariant& value)
{
    out.SetFieldText(mark, value, false);
}

// A page break queued after the open template; the counter starts again.
void pageBreak(WordPrintOut& out, int16_t& r)
{
    out.NewPage();
    r = kHeadLines;
}

// The bottom border of the last row written: the open row template's last
// row, which ends the table the rows have joined into.
void borderUnderLastRow(WordPrintOut& out)
{
    out.SetBorderLineOfRow(out.GetLastTable().rowCount(), -3, 6);
}

} // namespace

QString circledNumber(int index)
{
    // In this code page ① to ⑳ lie at 0x8740 to 0x8753 and Ⅰ follows at 0x8754, so index 20 needs
    // no case of its own. The two bytes go in high byte first.
    const int code = 0x8740 + index;
    const char bytes[2] = {char(code >> 8), char(code & 0xFF)};
    return cp932::decode(bytes, 2);
}

// lineCount is read and updated: it carries the lines used on the current page from one table to
// the next, so all tables of a document must share one counter and be written in page order. A
// line without points writes nothing and leaves it unchanged.
int16_t WordOutZahyouTable(WordPrintOut& out, const section::SectionLines& s, int16_t kind, const QString& name,
                           int16_t& lineCount)
{
    const int c = s.ZahyouCount[size_t(kind)];
    if (c <= 0)
        return 0;
    const bool curve = kind == section::KindSlip || kind == section::KindAnchorage;
    int a = c <= 5 ? c : (c + 2) / 3;
    int m = kPageLines - lineCount;
    int16_t breaks = 0;
    // The title needs three lines and at least five rows should follow it, unless the whole table
    // is shorter. With 30 lines used, 4 rows are free: a table of 4 rows stays, one of 5 starts a
    // new page.
    if (m - kTitleLines < 5 && a > m - kTitleLines) {
        pageBreak(out, lineCount);
        m = kPageLines - kHeadLines;
        ++breaks;
    }
    int written = 0;      // points of the earlier segments
    int previousRows = 0; // rows of the previous segment
    for (;;) {
        m -= kTitleLines;
        out.setFormName(curve ? QStringLiteral("Zahyou2_TitleEnko.doc") : QStringLiteral("Zahyou2_Title.doc"));
        field(out, QStringLiteral("#ZahyouTitle#"), name);
        lineCount = int16_t(lineCount + kTitleLines);
        int n = 0;
        bool last = false;
        // When the rows needed reach the rows free, the segment takes all of them and the loop
        // goes round again with a new title, unless nothing is left over.
        if (m <= a) {
            n = m;
            a -= m;
            last = a == 0;
        } else {
            m -= a;
            const int rest = c - 3 * previousRows;
            n = rest <= 5 ? rest : a;
            last = true;
        }
        for (int j = 0; j < n; ++j) {
            out.setFormName(curve ? QStringLiteral("Zahyou2_GyouEnko.doc") : QStringLiteral("Zahyou2_Gyou.doc"));
            for (int col = 0; col < 3; ++col) {
                // The numbering goes down each column: 7 points in 3 rows put 1, 4 and 7 in the
                // first row, and the second and third rows leave the last column unfilled.
                const int point = written + col * n + j + 1;
                if (point > c)
                    continue;
                const section::typZAHYOU& z = s.Zahyou(point - 1, kind);
                const QString k = QString::number(col + 1);
                field(out, QStringLiteral("#No%1#").arg(k), point);
                // Three fixed decimals, so 1.5 prints as 1.500, while the preview tables show the
                // value's plain text.
                field(out, QStringLiteral("#X%1#").arg(k), vb::Format(z.X, QStringLiteral("0.000")));
                field(out, QStringLiteral("#Y%1#").arg(k), vb::Format(z.Y, QStringLiteral("0.000")));
                if (curve) {
                    const auto& codes = kind == section::KindSlip ? s.SuberimenKeijyou : s.TeityakuKeijyou;
                    field(out, QStringLiteral("#Keijyou%1#").arg(k), section::GetKeijyouName(codes[size_t(point - 1)]));
                }
            }
            lineCount = int16_t(lineCount + 1);
            // Takes out the line behind the row's form so that the next row joins the same table;
            // borderUnderLastRow depends on the rows being joined.
            out.DeleteLastLineOnMainDocument();
        }
        written += 3 * n;
        previousRows = n;
        if (n > 0)
            borderUnderLastRow(out);
        // The count includes head, title and rows, so the page is full at 37 and the break comes
        // even if no segment follows.
        if (lineCount >= kPageLines) {
            pageBreak(out, lineCount);
            ++breaks;
            m = kPageLines;
        }
        if (last)
            break;
    }
    return breaks;
}

void WordOutTisouTable(WordPrintOut& out, const section::SectionLines& s, int16_t& lineCount)
{
    struct Entry {
        QString label;
        QString soil;
    };
    // A compact list lets the columns fill without gaps while the labels keep their stratum: codes
    // at indexes 0 and 2 alone give ①層 and ③層 one below the other.
    std::vector<Entry> entries;
    for (int i = 0; i < section::StrataSoilCount; ++i) {
        const int16_t code = s.TisouDoshitu[size_t(i)];
        if (code != 0)
            entries.push_back({circledNumber(i) + QStringLiteral("層"), section::GetDoshituName(code)});
    }
    const int e = int(entries.size());
    if (e == 0)
        return;
    // 9 entries take 3 rows of four columns, filled downwards, so the first row shows entries 1, 4
    // and 7.
    const int t = e <= 5 ? e : (e + 3) / 4;
    const int m = kPageLines - lineCount;
    if (m - kTitleLines < 5 && t > m - kTitleLines)
        pageBreak(out, lineCount);
    out.setFormName(QStringLiteral("Zahyou2_TitleTisou.doc"));
    lineCount = int16_t(lineCount + kTitleLines);
    for (int j = 0; j < t; ++j) {
        out.setFormName(QStringLiteral("Zahyou2_GyouTisou.doc"));
        for (int col = 0; col < 4; ++col) {
            const int idx = col * t + j;
            if (idx >= e)
                continue;
            field(out, QStringLiteral("#No%1#").arg(col + 1), entries[size_t(idx)].label);
            field(out, QStringLiteral("#Tisou%1#").arg(col + 1), entries[size_t(idx)].soil);
        }
        lineCount = int16_t(lineCount + 1);
        out.DeleteLastLineOnMainDocument();
    }
    borderUnderLastRow(out);
}

// Brackets the writing between WordStart and WordEnd. Errors raised while writing are caught here,
// not passed on; the outcome is left in the output object's error state and the shared cancel
// flag.
void WordOutZahyou(const ZahyouInputs& in)
{
    WordOutState& st = wordOutState();
    WordPrintOut& out = WordOutObject();
    out.setDocumentName(QStringLiteral("座標一覧表"));
    out.WordStart();
    st.WordOutCancelled = false;
    const int32_t started = out.WordOutErr();
    // Either of these start errors skips the writing, but the code below still runs, so WordEnd is
    // called on every path.
    if (started != scrivo::VertionErr && started != scrivo::NonExistence) {
        try {
            if (!in.lines)
                vb::raise(vb::ErrNo::ObjectNotSet);
            const section::SectionLines& s = *in.lines;
            // An empty folder falls back to the program's own. The slash is added only where
            // missing, because the form folder's name is appended directly.
            QString folder = in.programFolder.isEmpty() ? paths::programFolder() : in.programFolder;
            if (!folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            out.setFormPath(folder + QStringLiteral("ZudoviRude/"));
            out.setFormName(QStringLiteral("Zahyou2_Header.doc"));
            // One counter for the whole document, passed by reference through every table, so each
            // knows how full the page is. The document's header form uses up its first lines.
            int16_t r = kHeadLines;
            WordOutZahyouTable(out, s, section::KindGround, QStringLiteral("地表面"), r);
            for (int i = 0; i < 20; ++i) {
                const int16_t kind = int16_t(section::KindFirstStratum + i);
                if (s.ZahyouCount[size_t(kind)] > 0)
                    WordOutZahyouTable(out, s, kind, circledNumber(i) + QStringLiteral("地層線"), r);
            }
            WordOutZahyouTable(out, s, section::KindSlip, QStringLiteral("すべり面"), r);
            WordOutZahyouTable(out, s, section::KindAnchorage, QStringLiteral("定着地盤"), r);
            WordOutTisouTable(out, s, r);
            if (in.IsPrintPageNo)
                out.SetPageNo(1, 0);
            out.PageSet(20, 20, 15, 15, 10, 10, 297, 210);
        } catch (...) {
            // A template, a cancel or a failure ended the writing; an
            // unfinished document is closed unsaved.
            if (out.WordOutErr() == scrivo::NonErr)
                out.setWordOutErr(scrivo::OthersErr);
        }
    }
    // Read before WordEnd, so that nothing the closing does to the error state can hide a cancel.
    const bool cancelled = out.WordOutErr() == scrivo::OutCancel;
    out.WordEnd();
    if (cancelled)
        st.WordOutCancelled = true;
}

} // namespace tervan::report

/*
 * Writes a cost table as a document by choosing a template, filling its marked fields and handing
 * lists of row objects to MakeTable. Indicate starts the writer, runs the summary or the
 * breakdown, and ends the writer on both the normal and the error path. Each template is chosen
 * with setFormName before its fields are set, and that order must be kept. One writer object
 * serves every run, and its status code is how a cancel reaches this code.
 */
#include "cost/print/printamountdoc.h"

#include "cost/engine/coststate.h"
#include "cost/print/costprinttexts.h"
#include "cost/print/listitemfordoc.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "docout/output/wordprintout.h"
#include "platform/msg/messagebox.h"

#include <QCoreApplication>

#include <memory>

namespace qost {

namespace {

void letMessagesRun()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void field(scrivo::WordPrintOut& w, const QString& mark, const QString& text)
{
    w.SetFieldText(mark, text, false);
}

QString atariBikou(int16_t tableType)
{
    return tableType == 3 || tableType == 4 ? QStringLiteral("施工日数") : QStringLiteral("参考工費");
}

// What the saved document is called before its project and date: the kind of
// work and the table ("アンカー工総括表", "反力体工施工日数内訳表").
QString documentKind(const QString& kindWord, int16_t tableType)
{
    // The kind words end in a blank for use in titles; it is trimmed so that "アンカー工 " gives
    // "アンカー工総括表".
    const QString kind = kindWord.trimmed();
    switch (tableType) {
    case 1: return kind + QStringLiteral("総括表");
    case 2: return kind + QStringLiteral("内訳表");
    case 3: return kind + QStringLiteral("施工日数総括表");
    case 4: return kind + QStringLiteral("施工日数内訳表");
    default: return kind;
    }
}

} // namespace

scrivo::WordPrintOut& objWordPrintOut()
{
    // cancelCostDocument marks this same instance, so the cancel hits the run in progress. The
    // static initialiser below sets the hook once, on the first call.
    static scrivo::WordPrintOut out;
    // Each template opened lets the wait window's events run, so its cancel
    // reaches the run while the document is being written.
    static const bool hooked = (out.setYieldHook(letMessagesRun), true);
    (void)hooked;
    return out;
}

clsAmount clsPrintAmountDoc::line(int16_t stage, int16_t general, int16_t item, int16_t cls, bool fromEnd) const
{
    AmountPtr p;
    if (col_)
        p = fromEnd ? col_->SearchItemDown(stage, general, item, cls) : col_->SearchItem(stage, general, item, cls);
    return p ? *p : clsAmount{};
}

void clsPrintAmountDoc::Indicate()
{
    scrivo::WordPrintOut& w = objWordPrintOut();
    LBoNormalEndFlg = false;
    w.WordStart();
    const int32_t started = w.WordOutErr();
    // In these two states nothing is written, but WordEnd at the end still runs.
    if (started != scrivo::NonExistence && started != scrivo::VertionErr) {
        try {
            w.setFormPath(state().mainExePath + QStringLiteral("DorEred/Form/"));
            HyoDai = printtexts::KindTitle(DevoKind);
            w.setDocumentName(documentKind(HyoDai, DevoTableType));
            // Copied, because WriteBreakdown replaces HyoDai with line names while page titles
            // still need the kind word.
            const QString pageTitle = HyoDai;
            if (DevoTableType == 1 || DevoTableType == 3)
                WriteSummaryTable(w);
            else if (DevoTableType == 2 || DevoTableType == 4)
                WriteBreakdown(w, pageTitle);
            w.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
        } catch (const vb::VbError&) {
            // An empty form name is taken as a missing template file; a version error is kept out
            // of this message. The status becomes OpenErr, so the run does not count as cancelled
            // below.
            if (w.FormName().isEmpty() && w.WordOutErr() != scrivo::VertionErr) {
                msg::MsgBox(QStringLiteral("Word出力に必要なファイルがありません。\r\n"
                                           "アプリケーションの再インストールを行ってください。"),
                            msg::vbCritical);
                w.setWordOutErr(scrivo::OpenErr);
            }
            // The status has to be read before it is set back to NonErr; writeCostDocument then
            // returns this flag and clears it.
            LBoNormalEndFlg = w.WordOutErr() == scrivo::OutCancel;
            letMessagesRun();
            w.WordEnd();
            w.setWordOutErr(scrivo::NonErr);
            return;
        }
    }
    letMessagesRun();
    w.WordEnd();
}

void clsPrintAmountDoc::GiveTitle(scrivo::WordPrintOut& w, uint8_t)
{
    Atari = AncAtari;
    w.setFormName(QStringLiteral("TITLE.doc"));
    // The stage suffix is added for one stage out of several; the all-stage table (CurDan 0) and a
    // single-stage estimate go without it.
    if ((DevoTableType == 1 || DevoTableType == 3) && CurDan > 0 && TotalDan > 1) {
        field(w, QStringLiteral("#TITLE#"), HyoDai + printtexts::StageSuffix(CurDan, TotalDan));
        field(w, QStringLiteral("#SUBTITLE#"), state().devoSubTitle);
    } else if (DevoTableType == 2 || DevoTableType == 4) {
        field(w, QStringLiteral("#UtiwakeTitle#"), HyoDai);
    } else {
        // The calendar-day summary is named as such: it is not the cost table.
        field(w, QStringLiteral("#TITLE#"),
              HyoDai + (DevoTableType == 3 ? QStringLiteral(" 施工日数総括表") : QStringLiteral(" 総括表")));
        field(w, QStringLiteral("#SUBTITLE#"), state().devoSubTitle);
    }
    field(w, QStringLiteral("#ATARI#"), Atari);
    field(w, QStringLiteral("#AtariBikou#"), atariBikou(DevoTableType));
}

void clsPrintAmountDoc::WriteSummaryTable(scrivo::WordPrintOut& w)
{
    GiveTitle(w, 0);
    const int16_t n = col_ ? col_->GeneCount(CurDan) : 0;
    const bool days = DevoTableType == 3;
    // Column count, first row and row class belong together: the calendar-day table has one more
    // column and passes 3 instead of 2 as its first row.
    int32_t columns = 8;
    int32_t firstRow = 2;
    if (days) {
        w.setFormName(QStringLiteral("RowTitleCalenderDay.doc"));
        columns = 9;
        firstRow = 3;
        field(w, QStringLiteral("#Comment#"),
              QStringLiteral("暦日換算率：") + vb::Format(ExchangeRate, QStringLiteral("0.000")));
    } else {
        w.setFormName(QStringLiteral("RowTitle.doc"));
    }
    scrivo::RowList rows;
    for (int16_t r = 1; r <= n; ++r) {
        // FillRow sees the common base, so one loop fills both row types. The eight-column type
        // would ignore the "#PRICE2_#" text of the day table.
        std::shared_ptr<DocRow> row;
        if (days)
            row = std::make_shared<CListItemDayforDoc>();
        else
            row = std::make_shared<CListItemforDoc>();
        FillRow(*row, CurDan != 0 ? line(CurDan, r, 0, 0) : line(0, r, 0, 0, true), DevoTableType);
        rows.append(row);
    }
    w.MakeTable(rows, columns, n, firstRow, 0);
    // The column count doubles as the rule's width code (8 = 1 pt, 9 a
    // little more), as the tables have always been ruled.
    w.SetBorderLineOfTable(-3, columns);
}

void clsPrintAmountDoc::WriteTitleBlock(scrivo::WordPrintOut& w, const QString& pageTitle)
{
    w.setFormName(QStringLiteral("TITLE.doc"));
    field(w, QStringLiteral("#TITLE#"),
          TotalDan == 1 ? pageTitle : pageTitle + printtexts::StageSuffix(CurDan, TotalDan));
    field(w, QStringLiteral("#SUBTITLE#"), state().devoSubTitle);
}

void clsPrintAmountDoc::WriteHeadingFields(scrivo::WordPrintOut& w)
{
    // The caller has chosen the template already: TITLE.doc at the head of a page,
    // UtiwakeTitle.doc further down.
    field(w, QStringLiteral("#UtiwakeTitle#"), HyoDai);
    // The caret is still in the unit, as WriteBreakdown passes false to AtariText. "(10m^2"
    // becomes "(10m" and the raised "2"; one character after the caret is taken.
    const qsizetype caret = AncAtari.indexOf(u'^');
    if (caret >= 0) {
        field(w, QStringLiteral("#ATARI#"), AncAtari.left(caret));
        field(w, QStringLiteral("#ATARIRubi#"), AncAtari.mid(caret + 1, 1));
    } else {
        field(w, QStringLiteral("#ATARI#"), AncAtari);
    }
    field(w, QStringLiteral("#AtariBikou#"), atariBikou(DevoTableType));
}

void clsPrintAmountDoc::WriteBreakdown(scrivo::WordPrintOut& w, const QString& pageTitle)
{
    WriteTitleBlock(w, pageTitle);
    const clsAmount g = line(CurDan, CurRow, 0, 0);
    const int16_t n = g.intItemNum;
    HyoDai = g.strName;
    AncAtari = printtexts::AtariText(line(CurDan, CurRow, n, 0), false);
    WriteHeadingFields(w);
    WriteRowsTable(w, 0);
    w.SetBorderLineOfTable(-3, 6);
    // c is the running line count compared with kPageLines. With n = 5 it starts at 14; an item
    // with m = 3 gives t = 14 + 3 + 1 = 18, and if that fits, c goes on to 22.
    int c = n + 9;
    for (int16_t i = 1; i <= n; ++i) {
        const clsAmount item = line(CurDan, CurRow, i, 0);
        const int16_t m = item.intItemNum;
        AncAtari = printtexts::AtariText(line(CurDan, CurRow, i, m), false);
        // An item without class lines gets no heading and no table, and leaves c as it was.
        if (m <= 0)
            continue;
        const int t = c + m + 1;
        if (t > kPageLines) {
            w.NewPage();
            WriteTitleBlock(w, pageTitle);
            c = 4;
        } else {
            w.setFormName(QStringLiteral("UtiwakeTitle.doc"));
            c = t + 4;
        }
        HyoDai = item.strName;
        WriteHeadingFields(w);
        WriteRowsTable(w, i);
        UnderLine(w);
    }
    w.DeleteLastLineAfterFlushCurrentDoc(2);
    w.SetPageNo(1, 0);
}

void clsPrintAmountDoc::WriteRowsTable(scrivo::WordPrintOut& w, int16_t code)
{
    // Code 0 is the general line itself, whose rows are its item lines; another code lists the
    // class lines of that item.
    itemCount_ = line(CurDan, CurRow, code, 0).intItemNum;
    w.setFormName(DevoTableType == 4 ? QStringLiteral("RowTitleDay.doc") : QStringLiteral("RowTitle.doc"));
    scrivo::RowList rows;
    for (int16_t j = 1; j <= itemCount_; ++j) {
        auto row = std::make_shared<CListItemforDoc>();
        FillRow(*row, code == 0 ? line(CurDan, CurRow, j, 0) : line(CurDan, CurRow, code, j), DevoTableType);
        rows.append(row);
    }
    w.MakeTable(rows, 8, itemCount_, 2, 0);
    w.SetBorderLineOfTable(-3, 8);
}

void clsPrintAmountDoc::UnderLine(scrivo::WordPrintOut& w)
{
    w.SetBorderLineOfMainTable(-3, 8);
}

void clsPrintAmountDoc::FillRow(DocRow& row, const clsAmount& l, int16_t tableType)
{
    const auto set = [&row](const char* key, const QString& text) {
        row.SetFieldText(QString::fromLatin1(key), text, false);
    };
    set("#NAME_#", l.strName);
    set("#KIKAKU_#", l.strKikaku);
    // The total row gets no unit and no quantity. In other rows a quantity out of range leaves its
    // cell blank, where the paper prints "####.###".
    if (l.strName != printtexts::kTotalName) {
        const qsizetype caret = l.strTani.indexOf(u'^');
        if (caret >= 0) {
            set("#TAN_#", l.strTani.left(caret));
            set("#RUBI_#", l.strTani.mid(caret + 1));
        } else {
            set("#TAN_#", l.strTani);
        }
        set("#RYO_#", printtexts::Quantity(l.sglSuryo, QString()));
    }
    const QString none = QStringLiteral("-    ");
    // The day types reuse the unit price and amount fields for day rate and construction days;
    // type 3 shows the latter with one decimal, type 4 with three. Types 1 and 2 take the money
    // branch.
    switch (tableType) {
    case 3:
        set("#TANKA_#", printtexts::DayText(l.sglDay, QStringLiteral("0.000"), none));
        set("#PRICE_#", printtexts::DayText(l.sglConstruct, QStringLiteral("0.0"), none));
        set("#PRICE2_#", printtexts::DayText(l.sglCalendar, QStringLiteral("0.0"), none));
        break;
    case 4:
        set("#TANKA_#", printtexts::DayText(l.sglDay, QStringLiteral("0.000"), none));
        set("#PRICE_#", printtexts::DayText(l.sglConstruct, QStringLiteral("0.000"), none));
        break;
    default:
        set("#TANKA_#", printtexts::UnitPrice(l.lngTanka));
        set("#PRICE_#", printtexts::Amount(l.lngKingaku));
        break;
    }
    set("#MEMO_#", l.strBikou);
}

} // namespace qost

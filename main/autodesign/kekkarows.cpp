// The headings of the three result grids and the filling of one row of the
// base list from the result store.

#include "main/autodesign/kekkalist.h"

#include "main/project/projectdata.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "cost/records/costmarkers.h"

namespace tervan::autodesign {

using namespace kekkacol;
using grid::CellType;
using grid::SheetModel;

namespace {

constexpr int kH1 = SheetModel::HeadingRow;
constexpr int kH2 = kH1 + 1;
constexpr int kH3 = kH1 + 2;
constexpr int kH4 = kH1 + 3;
constexpr float kNoValue = -1.0f;

// How a base-list column shows its cells: cell type, decimals of a number
// cell and the horizontal alignment.
struct ColumnLook {
    CellType type;
    int decimals;
    Qt::Alignment align;
};

// The default covers spacing, lsa, la, the free and total lengths, the length per 10 m and the
// structure quantity. A new column with other needs has to get its own case.
ColumnLook lookOf(int col)
{
    switch (col) {
    case Check: return {CellType::Check, 0, Qt::AlignHCenter};
    case Syubetu:
    case Tendon:
    case HanName: return {CellType::Edit, 0, Qt::AlignLeft};
    case HanKikaku: return {CellType::Static, 0, Qt::AlignLeft};
    // Amounts and the design force are written with their thousands
    // separator ("5,048", "1,050.0"); shown as written, right-aligned, since
    // a number cell would not show a text with separators. The sort reads
    // the separators as numbers.
    case AncRyoku:
    case AncKingaku:
    case HanKingaku:
    case SumKingaku:
    case IjiKingaku: return {CellType::Static, 0, Qt::AlignRight};
    case Size1:
    case Size1 + 1:
    case Size1 + 2:
    case SizeB: return {CellType::Edit, 0, Qt::AlignRight}; // general number texts, kept as written
    case Dansuu:
    case Index:
    case RowNo: return {CellType::Number, 0, Qt::AlignRight};
    case Keikaku:
    case KetteiLa:
    case SumTaityou:
    case AncNissuValue:
    case AncNissu:
    case HanNissu:
    case SumNissu: return {CellType::Number, 1, Qt::AlignRight};
    default: return {CellType::Number, 2, Qt::AlignRight}; // lengths, quantity, sizes
    }
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Singles print at their 7 significant digits, Doubles at 15.
QString dig(double value, int places)
{
    return vb::FormatDigits(value, places);
}

QString dig(float value, int places)
{
    return vb::FormatDigits(value, places);
}

// A whole number of at least two digits: the value formatted "#0", that text
// formatted "00".
QString twoDigits(float value)
{
    // 5 becomes "5" and then "05"; 120 stays "120", since "00" sets only the least number of
    // digits.
    return vb::Format(vb::CDblText(vb::Format(value, QStringLiteral("#0"))), QStringLiteral("00"));
}

// Thousand-yen amounts as the currency cells show them.
QString yen(int64_t value)
{
    return vb::Format(value, QStringLiteral("#,##0"));
}

// The designation of column 31 before any error text.
QString hanKikaku(int16_t errNo, int hanType, const typAutoHanSize& s)
{
    // With an anchor error the tendon column carries the message, and no structure is named.
    if (errNo >= 1 && errNo <= 6)
        return {};
    // With SizeB 20, SizeH 200, Size1 0.2 and Size2 0.022 the text is "RC20020,BP2022".
    if (hanType == 6) {
        if (s.SizeH == 0)
            return {};
        return QStringLiteral("RC") + twoDigits(s.SizeB * 10) + twoDigits(s.SizeH / 10) + QStringLiteral(",BP")
            + twoDigits(s.Size1 * 100) + twoDigits(s.Size2 * 1000);
    }
    if (hanType >= 7)
        return s.HanName;
    // The order of these tests matters: no sizes at all leave the cell empty, while sizes with
    // SizeH 0 show a dash, for kinds 3 and 4 as well.
    if (s.Size1 == 0 && s.Size2 == 0)
        return {};
    if (s.SizeH == 0)
        return text("　　-");
    // Kinds 3 and 4 show Size1 and Size2 with two decimals, 1.5 and 2 as "1.50×2.00"; the kinds
    // that remain show SizeH and SizeB as whole numbers.
    if (hanType == 3 || hanType == 4)
        return dig(s.Size1, 2) + text("×") + dig(s.Size2, 2);
    const QString hash = QStringLiteral("###");
    return vb::Format(s.SizeH, hash) + text("×") + vb::Format(s.SizeB, hash);
}

struct HeadingText {
    int col;
    int row;
    const char* text;
};

void writeHeadings(SheetModel& sheet, std::initializer_list<HeadingText> texts)
{
    for (const HeadingText& h : texts)
        sheet.setText(h.col, h.row, text(h.text));
}

void joinHeadings(SheetModel& sheet, std::initializer_list<grid::CellBlock> blocks)
{
    for (const grid::CellBlock& b : blocks)
        sheet.joinCells(b);
}

struct KindHeading {
    const char* subtitle;
    const char* unit;
};

KindHeading kindHeading(int hanType)
{
    switch (hanType) {
    case 1:
    case 2:
    case 5: return {"(断面形状)", "(mm)"};
    case 3:
    case 4: return {"(縦長×横長)", "(m)"};
    case 6: return {"(RC,BP)", "-"};
    default: return {"(呼び名)", "-"};
    }
}

const char* quantityUnit(int hanType)
{
    if (hanType == 1 || hanType == 2)
        return "(m)";
    return hanType == 5 ? "(㎡)" : "(基)";
}

// FillRow leaves a cell untouched when its value is missing, so rows kept from an earlier run
// would go on showing old values there.
void prepareSheet(SheetModel& sheet, int columns, int rows)
{
    sheet.setColumnCount(columns);
    sheet.setHeadingRowCount(HeadingRows);
    sheet.setRowCount(0); // every row built anew
    sheet.setRowCount(rows);
    sheet.setBlockSelectAllowed(false);
}

void baseHeadings(SheetModel& s, int hanType)
{
    // The widths are indexed by column number, so element 0 is only a placeholder.
    const double widths[] = {0, 3.2, 4.5, 4.5, 6.5, 7.0, 9.2, 8.8};
    for (int c = Check; c <= Tendon; ++c)
        s.setColumnWidth(c, widths[c]);
    s.setColumnWidth(HanKikaku, 10.0);
    for (int c = Lsa; c <= SumNissu; ++c)
        s.setColumnHidden(c, true);

    s.setText(0, kH1, QStringLiteral("No."));
    writeHeadings(s, {{Check, kH1, "指定"}, {Dansuu, kH1, "段数"}, {Kankaku, kH1, "水平\n間隔"},
                      {Keikaku, kH1, "ｱﾝｶｰ\n傾角"}, {AncRyoku, kH1, "設計\nｱﾝｶｰ力"}, {Syubetu, kH1, "ｱﾝｶｰ種別"},
                      {Tendon, kH1, "ﾃﾝﾄﾞﾝ規格"}, {Dansuu, kH4, "m(段)"}, {Kankaku, kH4, "a(m)"},
                      {Keikaku, kH4, "α(°)"}, {AncRyoku, kH4, "Td(kN/本)"}, {Syubetu, kH4, "-"},
                      {Tendon, kH4, "-"}});
    const KindHeading kind = kindHeading(hanType);
    s.setText(HanKikaku, kH1, text("反力体規格\n") + text(kind.subtitle));
    s.setText(HanKikaku, kH4, text(kind.unit));

    // The check column has no unit, so its heading takes all four rows. The others join only three
    // and keep the fourth for the unit.
    s.joinCells({Check, kH1, Check, kH4});
    for (int c = Dansuu; c <= Tendon; ++c)
        s.joinCells({c, kH1, c, kH3});
    s.joinCells({HanKikaku, kH1, HanKikaku, kH3});
}

void kekkaHeadings(SheetModel& s, int hanType)
{
    for (int c = 1; c <= KekkaColumns; ++c)
        s.setColumnWidth(c, 7.8);
    writeHeadings(s, {{1, kH1, "1本当り ｱﾝｶｰ体長"}, {1, kH2, "ｱﾝｶｰ体長(計算値)"}, {1, kH4, "lsa(m)"},
                      {2, kH4, "la(m)"}, {3, kH2, "(決定値)"}, {3, kH4, "La(m)"},
                      {4, kH1, "1断面当り ｱﾝｶｰ長"}, {4, kH2, "自由長"}, {4, kH4, "lf(m)"},
                      {5, kH2, "ｱﾝｶｰ体長"}, {5, kH4, "La(m)"}, {6, kH2, "合計"}, {6, kH4, "L(m)"},
                      {7, kH1, "施工延長 １０.０m当り 参考工費"}, {7, kH2, "ｱﾝｶｰ"}, {7, kH3, "ｱﾝｶｰ長"},
                      {7, kH4, "(m)"}, {8, kH3, "金額"}, {8, kH4, "(千円)"}, {9, kH3, "施工日数"},
                      {9, kH4, "(日)"}, {10, kH2, "反力体"}, {10, kH3, "数量"}, {11, kH3, "金額"},
                      {11, kH4, "(千円)"}, {12, kH3, "施工日数"}, {12, kH4, "(日)"}, {13, kH2, "維持管理"},
                      {13, kH3, "金額"}, {13, kH4, "(千円)"}});
    s.setText(10, kH4, text(quantityUnit(hanType)));
    // A joined block shows the text written to its top left cell. In the second row columns 7 to 9
    // belong to the anchors and 10 to 12 to the structure; column 13, maintenance, stands alone.
    joinHeadings(s, {{1, kH1, 3, kH1}, {4, kH1, 6, kH1}, {7, kH1, 13, kH1}, {1, kH2, 2, kH3}, {3, kH2, 3, kH3},
                     {4, kH2, 4, kH3}, {5, kH2, 5, kH3}, {6, kH2, 6, kH3}, {7, kH2, 9, kH2}, {10, kH2, 12, kH2}});
}

void totalHeadings(SheetModel& s)
{
    for (int c = 1; c <= TotalColumns; ++c)
        s.setColumnWidth(c, 7.5);
    writeHeadings(s, {{1, kH1, "合計"}, {1, kH2, "金額"}, {1, kH4, "(千円)"}, {2, kH2, "施工日数"},
                      {2, kH4, "(日)"}});
    joinHeadings(s, {{1, kH1, 2, kH1}, {1, kH2, 1, kH3}, {2, kH2, 2, kH3}});
}

} // namespace

KekkaChoices KekkaChoices::of(const prj::ProjectData& p)
{
    KekkaChoices c;
    // The project counts kinds from 0 and every test on hanType here counts from 1: Type_Han 5 is
    // kind 6, the one shown as "RC..,BP..".
    c.hanType = p.gHanInf.Type_Han + 1;
    c.ijikanri = p.gCondChoice.IsIjikanri;
    c.dayConstruct = p.gCondChoice.IsDayConstruct;
    return c;
}

KekkaTopLine KekkaTopLine::of(const prj::ProjectData& p)
{
    KekkaTopLine t;
    // Any gUnitSI other than 0 picks element 1, so the index cannot leave the two values.
    const float pr = p.gAncInf.sngGRest[size_t(p.gUnitSI == 0 ? 0 : 1)];
    t.LblPr = text("必要抑止力 = ") + dig(pr, 1) + QStringLiteral(" (kN/m)");
    t.LblFrameName = text("反力体種別 ( ") + p.gHanInf.Han_Title + QStringLiteral(" )");
    t.FrameTdLimitVisible = p.gAncInf.IsTdLimit;
    t.LblTdLimit = text("Td制限 ") + dig(p.gAncInf.sngTdLimit, 1) + text(" (kN/本)");
    t.AncJyoukenVisible = p.gSelectType == 0;
    t.GaisanIjiEnabled = p.gCondChoice.IsIjikanri;
    return t;
}

KekkaList::KekkaList()
    : SpreadBaseList(BaseColumns, 0), SpreadKekka(KekkaColumns, 0), SpreadTotal(TotalColumns, 0)
{
}

void KekkaList::setRedraw(bool on)
{
    SpreadBaseList.setRedraw(on);
    SpreadKekka.setRedraw(on);
    SpreadTotal.setRedraw(on);
}

// This has to run before FillRows, which fills no more rows than the base list has by then. It
// also brings back the default look of each column, which FillRow changes for single cells of rows
// with errors.
void KekkaList::SetGridHeaders(int rows, const KekkaChoices& choices)
{
    rows = std::max(rows, 0);
    prepareSheet(SpreadBaseList, BaseColumns, rows);
    prepareSheet(SpreadKekka, KekkaColumns, rows);
    prepareSheet(SpreadTotal, TotalColumns, rows);
    baseHeadings(SpreadBaseList, choices.hanType);
    kekkaHeadings(SpreadKekka, choices.hanType);
    totalHeadings(SpreadTotal);

    if (rows > 0) {
        for (int c = Check; c <= BaseColumns; ++c) {
            const ColumnLook look = lookOf(c);
            SpreadBaseList.setCellType(c, SheetModel::All, look.type);
            SpreadBaseList.setAlignment(c, SheetModel::All, look.align);
            SpreadBaseList.setDecimals(c, SheetModel::All, look.decimals);
        }
    }

    SpreadKekka.setColumnHidden(13, !choices.ijikanri);
    SpreadKekka.setColumnHidden(9, !choices.dayConstruct);
    SpreadKekka.setColumnHidden(12, !choices.dayConstruct);
    SpreadTotal.setColumnHidden(2, !choices.dayConstruct);
    // Maintenance is the last column of the grid, so it decides first: with it shown the result is
    // 13 even when the days in column 12 are hidden.
    LastKekkaCol = choices.ijikanri ? 13 : choices.dayConstruct ? 12 : 11;
}

// The order of the steps counts, because sum is changed on the way: an anchor error clears the
// lengths, a cleared Zentyou10m turns the anchor amount into -1, and that leaves the total
// unknown. Later steps test these changed values, not the error number again.
void KekkaList::FillRow(int k, const lumo::TypKekka& kekka, typPatternSum& sum, const typAutoHanSize& size,
                        const KekkaChoices& choices)
{
    SheetModel& s = SpreadBaseList;
    const int r = k + 1;
    // 1 to 6 are anchor errors, 7 is an angle out of range, and 8 and 9 say that no structure
    // could be given.
    const int16_t e = kekka.ErrNo;
    auto set = [&](int col, const QString& t) { s.setText(col, r, t); };

    set(Index, QString::number(k));
    set(Dansuu, QString::number(kekka.Dansuu));
    set(Kankaku, dig(kekka.Kankaku, 2));
    set(Keikaku, dig(kekka.Anckeikaku, 1));
    set(AncRyoku, kekka.AncRyoku != 0 ? vb::Format(kekka.AncRyoku, QStringLiteral("#,##0.0")) : QString());
    set(Syubetu, kekka.Syubetu);

    // Taken as a copy because errors 8 and 9 replace the name by their message, which then goes to
    // column 25 as well.
    QString hanName = size.HanName;
    s.setCellType(HanKikaku, r, CellType::Static);
    s.setAlignment(HanKikaku, r, Qt::AlignLeft);
    s.setForeColor(HanKikaku, r, kKekkaBlack);
    set(HanKikaku, hanKikaku(e, choices.hanType, size));

    set(Tendon, kekka.Tendon);
    // Zentyou10m = 0 also closes the block for quantities, amounts and days further down, so such
    // a row shows its pattern values and the red text in the tendon column, but no costs.
    if (e >= 1 && e <= 6) {
        s.setForeColor(Tendon, r, kKekkaRed);
        sum.SumJiyuutyou = 0;
        sum.SumZentyou = 0;
        sum.Zentyou10m = 0;
    } else {
        s.setForeColor(Tendon, r, kKekkaBlack);
        set(Lsa, kekka.Tei_lsa > 0 ? dig(kekka.Tei_lsa, 2) : QStringLiteral("-"));
        set(La, kekka.Tei_la > 0 ? dig(kekka.Tei_la, 2) : QStringLiteral("-"));
        // A missing decided or summed length leaves its cell empty, unlike lsa and la, which show
        // a dash.
        if (kekka.Kettei_La > 0)
            set(KetteiLa, dig(kekka.Kettei_La, 1));
        if (sum.SumJiyuutyou > 0)
            set(SumJiyuutyou, dig(sum.SumJiyuutyou, 2));
        if (sum.SumTaityou > 0)
            set(SumTaityou, dig(sum.SumTaityou, 1));
        if (sum.SumZentyou > 0)
            set(SumZentyou, dig(sum.SumZentyou, 2));
        if (sum.Zentyou10m > 0)
            set(Zentyou10m, dig(sum.Zentyou10m, 2));
    }

    // -1 stands for a missing amount. It is written back to the record because the total below
    // tests it, and with FillRows that record is the store's own.
    if (sum.Zentyou10m > 0 && sum.AncKingaku != -1)
        set(AncKingaku, yen(sum.AncKingaku));
    else
        sum.AncKingaku = -1;

    // A quantity of 0 still counts as known; only a negative one, a Size1 of 0 or a structure that
    // is not OK leaves it out.
    const bool hasQ = size.Size1 != 0 && sum.HanSuuryou >= 0 && size.HanOK;
    const QString q = hasQ ? dig(sum.HanSuuryou, 2) : QString();
    const QString c = sum.HanKingaku != -1 ? yen(sum.HanKingaku) : QString();
    // The total is the sum of the amounts the row shows, so that the row adds
    // up as it reads; the range window and the summaries keep their yen.
    const bool sumKnown = sum.AncKingaku != -1 && sum.HanKingaku != -1 && (!choices.ijikanri || sum.IjiKingaku != -1);
    // The sum may include a -1 marker, so it is used only when sumKnown holds. Amounts of 5,048,
    // 3,200 and 120 give 8,368 with maintenance and 8,248 without; a missing maintenance amount
    // matters only when maintenance is computed.
    const int64_t total = int64_t(sum.AncKingaku) + sum.HanKingaku + (choices.ijikanri ? sum.IjiKingaku : 0);

    if (sum.Zentyou10m != 0) {
        // The message takes the place of the quantity, and the structure's amount and days stay
        // empty in this row.
        if (e == 7 && hasQ) {
            s.setCellType(HanSuuryou, r, CellType::Static);
            s.setAlignment(HanSuuryou, r, Qt::AlignLeft);
            s.setForeColor(HanSuuryou, r, kKekkaRed);
            set(HanSuuryou, text("角度OUT "));
        } else if (!size.HanOK && !hasQ) {
            s.setAlignment(HanKikaku, r, Qt::AlignLeft);
            s.setForeColor(HanKikaku, r, kKekkaRed);
            // Errors 8 and 9 put their message in place of the designation; with other numbers the
            // designation stays and is only turned red.
            if (e == 8 || e == 9) {
                hanName = text(e == 8 ? "張出不可" : "規格なし");
                set(HanKikaku, hanName);
            }
            set(HanKingaku, c);
        } else {
            set(HanSuuryou, q);
            // Days can be missing in two ways, as -1 or as the unset marker, and both leave the
            // cell empty.
            if (sum.HanNissu != kNoValue && sum.HanNissu != qost::kSglUnset)
                set(HanNissu, dig(sum.HanNissu, 1));
            if (sum.SumNissu != qost::kSglUnset)
                set(SumNissu, dig(sum.SumNissu, 1));
            set(HanKingaku, c);
        }
        if (sum.IjiKingaku != -1)
            set(IjiKingaku, yen(sum.IjiKingaku));
        if (sumKnown)
            set(SumKingaku, yen(total));
        set(AncNissuValue, dig(sum.AncNissu, 1));
        // Column 27 has just received the number in every case, "-1.0" included; this column stays
        // empty when there are no days.
        if (sum.AncNissu != kNoValue && sum.AncNissu != qost::kSglUnset)
            set(AncNissu, dig(sum.AncNissu, 1));
    }

    set(Size1, vb::CStr(size.Size1));
    set(Size1 + 1, vb::CStr(size.Size2));
    set(Size1 + 2, vb::CStr(size.SizeH));
    set(SizeB, vb::CStr(size.SizeB));
    set(RowNo, QString::number(r));
    set(HanName, hanName);
}

void KekkaList::FillRows(AutoResultStore& store, const KekkaChoices& choices)
{
    // The smallest of these limits wins: 12 results in a list of 10 rows fill 10. The store is not
    // const because FillRow writes to its sums.
    const int rows = std::min<int>({store.AutoKekkaNum, rowCount(), int(store.AutoKekka.size()),
                                    int(store.AutoPatternSum.size()), kResultRowUpper + 1});
    for (int k = 0; k < rows; ++k) {
        const auto i = size_t(k);
        FillRow(k, store.AutoKekka[i], store.AutoPatternSum[i], store.AutoHanSize[i], choices);
    }
}

} // namespace tervan::autodesign

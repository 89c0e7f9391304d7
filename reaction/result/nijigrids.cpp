/*
 * Fills the standards grid of a secondary product and translates between its cells and the rows of
 * the product tables. memberOf turns the record's kind and sub-type into a layout, from which
 * FillNijiGrid runs either fillMatrix or fillList; both read the tables through NijiTableRow and
 * colour each standard by anchor force and bearing pressure. NijiSelectedTableRow goes the other
 * way, from a ticked cell to a table row, and must use the same row arithmetic as the fills, or a
 * tick would denote another standard than the one displayed beside it.
 */
#include "reaction/result/nijigrids.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/tables/baskikaku.h"

#include <algorithm>

namespace kovo::result {

using grid::SheetModel;

namespace {

constexpr int Upper = SheetModel::HeadingRow;
// The second heading line, which only the matrix layout uses.
constexpr int Lower = SheetModel::HeadingRow + 1;

template <typename Table>
NijiRow rowOf(const Table& t, int row)
{
    // A row outside the table gives an empty NijiRow, whose Ta of 0 also ends the fill loops. The
    // braces below fill NijiRow by position, so their order must follow its fields: c2 to c5, then
    // A, Ta and W.
    if (row < Table::lower || row > Table::upper)
        return {};
    const auto& p = t[row];
    return {p.Name, p.Tate, p.Yoko, p.Naname, p.Atsusa, p.A, p.Ta, p.W};
}

// How one product's grid is filled.
struct Member {
    bool matrix = false;
    int groups = 0;       // matrix: area groups
    int perGroup = 0;     // matrix: rows per group; list: the sub-type's row count
    int first = 1;        // first table row of the sub-type
    bool trimmed = true;  // the automatic name is compared with the trimmed name
    bool scrollAlways = false;
    // Asks for a bar only when the grid has more than 25 rows, whereas scrollAlways asks for it at
    // any count.
    bool scrollAbove25 = false;
    int rows = 0;         // fixed grid rows (the anchor panel), else from the count
    QString forceFormat;  // matrix: format of the force column
    // matrix: force, tick and standard columns; the standard columns hold the
    // longest delivered name ("PC-SS120-150") whole.
    double widths[3] = {0, 0, 0};
};

// Chooses layout, first table row and row count from the kind and its sub-type. A kind without a
// case keeps the defaults, a list with no products.
Member memberOf(const typHanInf& r)
{
    Member m;
    using namespace basKikaku;
    switch (r.Type_Han) {
    case 6: {
        const int sub = r.Type_PC[0];
        m.matrix = true;
        m.groups = 3;
        // A sub-type outside 0 to 2 gets no rows, so the grid stays without standards and refuses
        // every tick.
        m.perGroup = sub >= 0 && sub <= 2 ? 6 : 0;
        // Each sub-type takes 18 rows, three area groups of six: sub-type 0 starts at row 1, 1 at
        // row 19 and 2 at row 37.
        m.first = 18 * sub + 1;
        m.trimmed = false;
        m.forceFormat = QStringLiteral("##0.0");
        m.widths[0] = 10.25;
        m.widths[1] = 2.5;
        m.widths[2] = 12.5;
        break;
    }
    case 7: {
        const int sub = r.Type_PUC[0];
        m.matrix = true;
        m.groups = 3;
        // Sub-type 0 has eight force steps per area group, the other two have five.
        // NijiSelectedTableRow repeats these numbers.
        m.perGroup = sub == 0 ? 8 : (sub == 1 || sub == 2 ? 5 : 0);
        m.first = GetNijiPUCIndex(0, int16_t(sub));
        m.trimmed = false;
        m.forceFormat = QStringLiteral("0.0");
        m.widths[0] = 10.5;
        m.widths[1] = 2.5;
        m.widths[2] = 12.5;
        break;
    }
    case 8: {
        const int sub = r.Type_FIT;
        m.matrix = true;
        m.groups = 2;
        m.perGroup = sub == 0 ? 4 : (sub == 1 ? 5 : 0);
        // Sub-type 0 fills rows 1 to 8 (two groups of four), so sub-type 1 starts at row 9.
        m.first = sub == 0 ? 1 : 9;
        m.trimmed = false;
        m.forceFormat = QStringLiteral("0.0");
        m.widths[0] = 10.5;
        m.widths[1] = 2.5;
        m.widths[2] = 12.5;
        break;
    }
    case 9:
        // Kinds 9 and 10 have no table rows, so nothing is listed for them; the count still
        // reaches productRows.
        m.perGroup = 19;
        m.trimmed = false;
        break;
    case 10:
        m.perGroup = 5;
        m.trimmed = false;
        break;
    case 11:
        m.perGroup = GetNijiFFUCount(r.Type_FFU);
        m.first = GetNijiFFUIndex(0, r.Type_FFU);
        m.trimmed = false;
        m.scrollAlways = true;
        break;
    case 12:
        m.perGroup = GetNijiKTBCount(r.Type_KTB);
        m.first = GetNijiKTBIndex(0, r.Type_KTB);
        m.scrollAbove25 = true;
        break;
    case 13:
        m.perGroup = GetNijiDCRCount(r.Type_DCR);
        m.first = GetNijiDCRIndex(0, r.Type_DCR);
        break;
    case 14:
        m.perGroup = GetNijiACRCount(r.Type_ACR);
        m.first = GetNijiACRIndex(0, r.Type_ACR);
        break;
    case 15:
        m.perGroup = GetNijiGETCount(r.Type_GET);
        m.first = GetNijiGETIndex(0, r.Type_GET);
        break;
    case 16:
        m.perGroup = GetNijiKALCount(r.Type_KAL[0]);
        m.first = GetNijiKALIndex(0, r.Type_KAL[0]);
        break;
    case 17:
        m.perGroup = GetNijiRCCCount(r.Type_RCC);
        m.first = GetNijiRCCIndex(0, r.Type_RCC);
        break;
    case 18:
        m.perGroup = GetNijiKITCount(r.Type_KIT);
        m.first = GetNijiKITIndex(0, r.Type_KIT);
        m.scrollAbove25 = true;
        break;
    case 19:
        m.perGroup = GetNijiDSCCount(r.Type_DSC);
        m.first = GetNijiDSCIndex(0, r.Type_DSC);
        break;
    case 20:
        m.perGroup = 27;
        m.rows = 27;
        // 27 rows, 25 shown: the last two are reached by scrolling.
        m.scrollAbove25 = true;
        break;
    default:
        break;
    }
    m.perGroup = std::max(m.perGroup, 0);
    return m;
}

// Compares in single precision. A Ta of 0.1 held as double lies just below 0.1 held as float, so
// without narrowing a standard exactly equal to the force could fail.
bool forceHolds(const typHanInf& r, double Ta)
{
    return float(Ta) >= float(r.HoseiAnchor);
}

// Lays out one row per force step and one column pair per area group. The groups lie one after
// another in the table, so a step's standards are perGroup rows apart.
void fillMatrix(SheetModel& s, const typHanInf& r, const KikakuTables& t, const Member& m, const QString& autoName,
                NijiFill& out)
{
    // The force column plus a tick and a standard column per group: three groups give 7 columns,
    // two give 5.
    const int cols = 1 + 2 * m.groups;
    s.setColumnCount(cols);
    s.setRowCount(25);
    s.setHeadingRowCount(2);
    s.clearBlock({1, 1, cols, 25});
    s.setColumnWidth(1, m.widths[0]);
    for (int g = 1; g <= m.groups; ++g) {
        s.setColumnWidth(2 * g, m.widths[1]);
        s.setColumnWidth(2 * g + 1, m.widths[2]);
    }
    s.setCellType(1, SheetModel::All, grid::CellType::Static);
    s.setAlignment(1, SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    s.setBold(1, SheetModel::All, true);
    // Locks the whole grid first; the loop below then unlocks only the tick boxes that stand
    // beside a standard. In the reverse order the boxes would be locked again.
    s.setLocked(SheetModel::All, SheetModel::All, true);
    s.setColumnHidden(0, true);

    // Group g's rows start at first + (g - 1) * perGroup; its area heads the pair.
    for (int g = 1; g <= m.groups; ++g) {
        // The heading takes the area of the group's first row. For the PC frame's sub-type 1 the
        // groups start at rows 19, 25 and 31.
        const QString text = vb::Format(NijiTableRow(r.Type_Han, t, m.first + (g - 1) * m.perGroup).A,
                                        QStringLiteral("#0.000"));
        s.setText(2 * g, Lower, text);
        s.joinCells({2 * g, Lower, 2 * g + 1, Lower});
    }
    s.setText(1, Upper, QStringLiteral("許容ｱﾝｶｰ力\nTa(kN/本)"));
    s.joinCells({1, Upper, 1, Lower});
    s.setText(2, Upper, QStringLiteral("受圧面積 A(m2)"));
    s.joinCells({2, Upper, cols, Upper});

    for (int j = 1; j <= m.perGroup; ++j) {
        s.setForeColor(1, j, NijiBlack);
        // The row of the first group supplies the force shown in column 1 for the whole line.
        const NijiRow lead = NijiTableRow(r.Type_Han, t, m.first + j - 1);
        // A Ta of practically zero marks an empty row or one outside the table. The listing ends
        // there, so rows behind a gap would not appear.
        if (lead.Ta < 0.01)
            break;
        s.setText(1, j, vb::Format(lead.Ta, m.forceFormat) + QStringLiteral("   "));
        for (int g = 1; g <= m.groups; ++g) {
            // With first 1 and six rows per group, group 2 at step 3 reads row 1 + 6 + 2 = 9.
            const NijiRow e = NijiTableRow(r.Type_Han, t, m.first + (g - 1) * m.perGroup + j - 1);
            s.setText(2 * g + 1, j, e.Name);
            // Each standard is judged by its own Ta and area, so the colour
            // holds even where a table row does not share the row's force
            // step or the group's heading area.
            uint32_t color = forceHolds(r, e.Ta) ? NijiBlue : NijiRed;
            // The pressure is judged only when the force holds, so a red from the force check
            // cannot be turned blue by a sufficient area.
            if (color == NijiBlue)
                color = GetSijiColor(r, e.A);
            s.setForeColor(2 * g + 1, j, color);
            s.setCellType(2 * g, j, grid::CellType::Check);
            s.setLocked(2 * g, j, false);
            // The name is compared as it stands in the table, blanks included. More than one cell
            // can match, and each match is listed.
            if (!autoName.isEmpty() && autoName == e.Name)
                out.autoTicks.push_back({2 * g, j});
        }
    }
    // This is the sub-type's nominal row count, not the number of rows the loop listed before it
    // stopped.
    out.productRows = int16_t(m.perGroup);
}

// Lists one product per row from the sub-type's first table row on, with force and area judged in
// separate columns.
void fillList(SheetModel& s, const typHanInf& r, const KikakuTables& t, const Member& m, const QString& autoName,
              NijiFill& out)
{
    // At least 25 rows, so a short list still fills the visible height: 5 products give 25 rows,
    // 30 give 30. A fixed count in m.rows takes precedence.
    const int rows = m.rows > 0 ? m.rows : std::max(m.perGroup, 25);
    s.setColumnCount(4);
    s.setRowCount(rows);
    s.setHeadingRowCount(1);
    s.clearBlock({1, 1, 4, rows});
    // Entry 0 is a filler that lets the index equal the column number.
    const double widths[] = {0, 2.5, 16.87, 11, 11};
    for (int c = 1; c <= 4; ++c)
        s.setColumnWidth(c, widths[c]);
    s.setRowHeight(Upper, 24);
    s.setText(1, Upper, QStringLiteral("対\n象"));
    s.setText(2, Upper, QStringLiteral("規格"));
    s.setText(3, Upper, QStringLiteral("許容ｱﾝｶｰ力\nTa(kN/本)"));
    s.setText(4, Upper, QStringLiteral("受圧面積\nA(m2)"));
    s.setLocked(SheetModel::All, SheetModel::All, true);
    s.setColumnHidden(0, true);
    s.setAlignment(3, SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    s.setAlignment(4, SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);

    for (int j = 1; j <= m.perGroup; ++j) {
        s.setForeColor(2, j, NijiBlack);
        const NijiRow e = NijiTableRow(r.Type_Han, t, m.first + j - 1);
        if (e.Ta < 0.01)
            break;
        const QString name = e.Name.trimmed();
        s.setText(2, j, name);
        s.setCellType(1, j, grid::CellType::Check);
        s.setLocked(1, j, false);
        // The grid shows the trimmed name, but for kinds with trimmed off autoName must match the
        // table's name with its blanks.
        const QString& compared = m.trimmed ? name : e.Name;
        if (!autoName.isEmpty() && autoName == compared)
            out.autoTicks.push_back({1, j});
        s.setText(3, j, vb::Format(e.Ta, QStringLiteral("##0.0")));
        // Force and area each keep their own colour here, so the user sees which of the two checks
        // fails; the matrix has one cell for both.
        s.setForeColor(3, j, forceHolds(r, e.Ta) ? NijiBlue : NijiRed);
        s.setText(4, j, vb::Format(e.A, QStringLiteral("##0.000")));
        s.setForeColor(4, j, GetSijiColor(r, e.A));
    }
    out.productRows = int16_t(m.perGroup);
    // The anchor panel's 27 rows bring the bar; a list padded to 25 does so only with
    // scrollAlways.
    out.scrollBar = m.scrollAlways || (m.scrollAbove25 && rows > 25);
}

} // namespace

bool NijiHasProducts(int16_t typeHan)
{
    return typeHan != 9 && typeHan != 10;
}

NijiRow NijiTableRow(int16_t typeHan, const KikakuTables& t, int row)
{
    switch (typeHan) {
    case 6: return rowOf(t.NijiPCTable, row);
    case 7: return rowOf(t.NijiPUCTable, row);
    case 8: return rowOf(t.NijiFITTable, row);
    case 11: return rowOf(t.NijiFFUTable, row);
    case 12: return rowOf(t.NijiKTBTable, row);
    case 13: return rowOf(t.NijiDCRTable, row);
    case 14: {
        // The same bounds check as in rowOf, with the lower bound written out as 1.
        if (row < 1 || row > decltype(t.NijiACRTable)::upper)
            return {};
        const typNijiACR& p = t.NijiACRTable[row];
        return {p.Name, p.Tate, p.Yoko, p.Naname, p.Atsusa, p.A, p.Ta, p.W};
    }
    case 15: return rowOf(t.NijiGETTable, row);
    case 16: return rowOf(t.NijiKALTable, row);
    case 17: return rowOf(t.NijiRCCTable, row);
    case 18: return rowOf(t.NijiKITTable, row);
    case 19: return rowOf(t.NijiDSCTable, row);
    case 20: return rowOf(t.NijiAPLTable, row);
    default: return {}; // the close beam and the KKE plate have no rows
    }
}

bool IsNijiMatrix(int16_t typeHan)
{
    // Must agree with the kinds for which memberOf sets matrix.
    return typeHan >= 6 && typeHan <= 8;
}

QString NijiSubTypeListText(int16_t typeHan, const typHanInf& r)
{
    // An index outside the list gives an empty text, which NijiFrameCaption takes as "no
    // sub-type".
    auto pick = [](std::initializer_list<const char*> texts, int i) {
        if (i < 0 || i >= int(texts.size()))
            return QString();
        return QString::fromUtf8(*(texts.begin() + i));
    };
    switch (typeHan) {
    case 6: return pick({"クロス", "セミスクエア", "スクエア"}, r.Type_PC[0]);
    case 7: return pick({"クロス", "セミスクエア", "スクエア"}, r.Type_PUC[0]);
    case 8: return pick({"N型", "WEB型"}, r.Type_FIT);
    case 11: return pick({"スクエア", "クロス"}, r.Type_FFU);
    case 12: return pick({"クロス", "セミスクエア", "スクエア（全面緑化型）", "オクト（全面緑化型）"}, r.Type_KTB);
    case 13: return pick({"クロス", "セミスクエア", "スクエア", "スクエアミニ"}, r.Type_DCR);
    case 14: return pick({"クロス", "セミスクエア", "スクエア", "セミスクエアミニ"}, r.Type_ACR);
    case 15: return pick({"ポリゴンタイプ", "スタータイプ"}, r.Type_GET);
    case 16: return pick({"クロス[一体型]", "クロス[組立型]", "セミスクエア"}, r.Type_KAL[0]);
    case 17: return pick({"クロス", "スクエア"}, r.Type_RCC);
    case 18: return pick({"クロス", "セミスクエア"}, r.Type_KIT);
    case 19: return pick({"Dタイプ", "DSタイプ"}, r.Type_DSC);
    default: return {};
    }
}

QString NijiFrameCaption(const typHanInf& r)
{
    QString sub = NijiSubTypeListText(r.Type_Han, r);
    // GET and D&S lists already name the type.
    if (!sub.isEmpty() && r.Type_Han != 15 && r.Type_Han != 19)
        sub += QStringLiteral(" タイプ");
    // The brackets go on after the suffix: kind 17 with sub-type 0 ends in " (クロス タイプ)", kind 15
    // with sub-type 1 in " (スタータイプ)".
    if (!sub.isEmpty())
        sub = QStringLiteral(" (") + sub + u')';
    return mSubHanryoku::EscapeAmpersand(r.Han_Title) + sub;
}

uint32_t GetSijiColor(const typHanInf& r, double area)
{
    // Without the bearing check the area is not looked at, so even an area of 0 is blue.
    if (!r.IsSiji)
        return NijiBlue;
    // An area of 0 carries no pressure check: such a standard cannot be used.
    if (!(float(area) > 0.0f))
        return NijiRed;
    // Only a pressure above the limit is red. A force of 100 on an area of 0.5 gives 200: blue
    // with Siji 200, red with Siji 150.
    return float(r.HoseiAnchor) / float(area) > r.Siji ? NijiRed : NijiBlue;
}

NijiFill FillNijiGrid(SheetModel& sheet, const typHanInf& rec, const KikakuTables& tables, const QString& autoName)
{
    NijiFill out;
    const Member m = memberOf(rec);
    // Redrawing is off while the many cells change and comes back on after either layout.
    sheet.setRedraw(false);
    if (m.matrix)
        fillMatrix(sheet, rec, tables, m, autoName, out);
    else
        fillList(sheet, rec, tables, m, autoName, out);
    sheet.setRedraw(true);
    return out;
}

// The inverse of the fills. It does not check col and row, so the caller must pass the cell of a
// box that stands beside a standard.
int NijiSelectedTableRow(const typHanInf& r, int col, int row)
{
    // Tick columns 2, 4 and 6 become groups 1, 2 and 3. Lists have their tick in column 1 and do
    // not use g.
    const int g = col / 2; // the column pair of a matrix tick
    switch (r.Type_Han) {
    // Sub-type 1, column 4, row 3: 6 + 2 + 18 + 1 = 27, the row fillMatrix reads for that cell (19
    // + 6 + 2).
    case 6: return (g - 1) * 6 + (row - 1) + 18 * r.Type_PC[0] + 1;
    case 7: {
        const int sub = r.Type_PUC[0];
        return basKikaku::GetNijiPUCIndex(0, int16_t(sub)) + (row - 1) + (g - 1) * (sub == 0 ? 8 : 5);
    }
    // For sub-type 1, column 4 and row 2 give 1 + 5 + 9 = 15.
    case 8: return r.Type_FIT == 0 ? (row - 1) + (g - 1) * 4 + 1 : (row - 1) + (g - 1) * 5 + 9;
    case 20:
    case 9:
    case 10: return row;
    default:
        if (r.Type_Han < 6 || r.Type_Han > 20)
            return 0;
        // Lists run on from the sub-type's first row: with first 9, grid row 3 is table row 11.
        return memberOf(r).first + row - 1;
    }
}

} // namespace kovo::result

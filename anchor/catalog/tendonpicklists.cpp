/*
 * Turns the catalogue cache and the tendon database into the lists and grids of the tendon
 * dialogs. The current material leads to its cache row, the product rows that follow it give the
 * product list, and the chosen product and steel kind select the tendon rows. FillTendonSpread
 * puts those rows both into the grid and into the registration state's row buffer, which later
 * edits and saves work on. The list functions also fill maps from item position to cache row or
 * name number, so a list and its map must be rebuilt together.
 */
#include "anchor/catalog/tendonpicklists.h"

#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <vector>

namespace lumo::basS1 {

namespace {

// Cuts ordinary blanks at the end only; leading blanks, tabs and full-width spaces stay.
QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// A flag that is not numeric, such as an empty one, does not count as deleted here.
// ListTendonProducts still leaves such a product out, because it lists only rows whose flag is
// exactly "0".
bool isDeleted(const QString& flag)
{
    return vb::IsNumeric(flag) && vb::Val(flag) != 0;
}

// The tendon picker does not offer these products of material 1.
bool hiddenFromPicker(const typTMSTINF& row)
{
    if (row.intCode != 1)
        return false;
    switch (row.intMeCode) {
    case 7: case 15: case 16: case 17: case 19:
        return true;
    default:
        return false;
    }
}

// Null when the current product row lies outside the cache. The callers then go on without a
// product, using product code 0 or the placeholder heading.
const typTMSTINF* productRow()
{
    const AnchorState& s = state();
    const int r = registrationState().intCurTmstRow;
    if (r < 0 || r >= s.intTmstRowCount || r >= int(s.usrTmstRow.size()))
        return nullptr;
    return &s.usrTmstRow[size_t(r)].master;
}

// Rows and count are reset together: SaveSteelKind uses the count to delete surplus rows, so a
// count left behind with an empty buffer would make a save delete stored tendons.
void emptyBuffer(RegistrationState& reg)
{
    reg.usrTendonRow = {};
    reg.intTendonRowCount = 0;
}

} // namespace

QString Unregistered()
{
    return QStringLiteral("(未登録)");
}

// Two steps: the material position gives an entry of intZairyouRow, and that entry gives the cache
// row. Both are checked, since either may point beyond what is loaded.
int MaterialRow()
{
    const AnchorState& s = state();
    const int z = registrationState().intCurZairyou;
    if (z < 0 || z >= s.intZairyouCount || z >= int(s.intZairyouRow.size()))
        return -1;
    const int m = s.intZairyouRow[size_t(z)];
    return m >= 0 && m < s.intTmstRowCount ? m : -1;
}

int16_t MaterialCode()
{
    const int m = MaterialRow();
    return m < 0 ? int16_t(0) : state().usrTmstRow[size_t(m)].master.intCode;
}

// The product rows stand directly behind the material row m, at m + 1 to m + n. They are first
// sorted into places by display number and then listed in place order, so gaps in the numbering
// simply disappear. For example, products at places 1 and 3 become items 0 and 1.
QStringList ListTendonProducts()
{
    AnchorState& s = state();
    RegistrationState& reg = registrationState();
    reg.intCboTendonRow.clear();
    QStringList names;
    const int m = MaterialRow();
    if (m >= 0) {
        const int n = s.usrTmstRow[size_t(m)].master.intStaNum;
        // One place per product, 1 to n; a later row with the same place
        // replaces an earlier one.
        struct Place {
            QString name;
            int row = -1;
            QString mark;
            bool filled = false;
        };
        // Place 0 is never used; the extra element lets k index the vector directly from 1 to n. A
        // negative count gives one element and no pass through the loops.
        std::vector<Place> places(size_t(std::max(n, 0) + 1));
        for (int i = 1; i <= n; ++i) {
            const int r = m + i;
            if (r >= s.intTmstRowCount)
                break;
            const typTMSTINF& row = s.usrTmstRow[size_t(r)].master;
            int k;
            if (s.entry.ddeMode) {
                // Skipped before a place is taken, so in DDE mode a deleted or hidden product
                // cannot push out another one with the same display number.
                if (hiddenFromPicker(row) || isDeleted(row.strDltFlg))
                    continue;
                k = row.intMeDispNo;
            } else {
                k = row.intCode == 9 ? row.intMeCode : row.intMeDispNo;
            }
            if (k < 1 || k > n)
                continue; // no place for it in the list
            places[size_t(k)] = {row.strMeName, r, row.strDltFlg, true};
        }
        for (int k = 1; k <= n; ++k) {
            const Place& p = places[size_t(k)];
            if (p.filled && p.mark == QStringLiteral("0")) {
                names << p.name;
                // Pushed together with the name, so that item i of the list always belongs to
                // entry i of the map.
                reg.intCboTendonRow.push_back(int16_t(p.row));
            }
        }
    }
    if (names.isEmpty())
        emptyBuffer(reg);
    return names;
}

// Works in a fixed order: clear the grid, empty the buffer, read the rows, then set locks and
// colours from the number of rows read. Mode 2 starts at grid row 2, so buffer element 0 is shown
// in row 2 there and in row 1 in mode 1.
int16_t FillTendonSpread(int16_t mode, grid::SheetModel& grid)
{
    AnchorState& s = state();
    RegistrationState& reg = registrationState();
    const int first = mode == 2 ? 2 : 1;
    const bool redraw = grid.redraw();
    grid.setRedraw(false);

    const int rowsBefore = grid.rowCount();
    for (int r = 1; r <= rowsBefore; ++r)
        for (int c = 1; c <= grid.columnCount(); ++c)
            grid.setText(c, r, QString());
    const typTMSTINF* product = productRow();
    const int m = MaterialRow();
    const int16_t matCode = m >= 0 ? s.usrTmstRow[size_t(m)].master.intCode : int16_t(0);
    if (mode == 2) {
        for (int r = 2; r <= rowsBefore; ++r)
            grid.setText(0, r, QString::number(r - 1));
        // The drilling type counts from 0 and its columns start at 4, so type "2" puts the mark in
        // column 6, above the diameters of TD_SAKU[2].
        if (product) {
            const typTMSTSTAINF& sta = product->usrSTA[size_t(std::clamp<int>(reg.intCurSta, 0, 6))];
            grid.setText(4 + int(vb::Val(sta.strSakuF)), 1, QStringLiteral("1"));
        }
    }

    int16_t result = 0;
    emptyBuffer(reg);
    if (!basDB_TENDON::OpenTendonDB()) {
        grid.setRedraw(redraw);
        return -1;
    }
    // The bounds differ only in the tendon number, 0 to 9999, which selects the rows of one steel
    // kind. Because they differ, the select works as a range even when there is a single row.
    const TendonKey low{matCode, product ? product->intMeCode : int16_t(0), reg.intCurSta, 0};
    const TendonKey high{low.code, low.meCode, low.stCode, 9999};
    const int16_t count = basDB_TENDON::SelectTendon(low, high, 0);
    int handled = 0;
    if (count < 0) {
        result = -1;
    } else if (count > 0) {
        // The buffer and the grid hold 20 rows; rows beyond them stay in the
        // database as they are.
        const int held = std::min<int>(count, kTendonRowsPerKind);
        // SaveSteelKind compares this count with the rows it writes to find the stored rows it has
        // to delete.
        reg.intTendonRowCount = int16_t(held);
        // For material 9 the grid keeps its row count, so empty rows may follow the last tendon;
        // in mode 2 the pass below locks them.
        if (matCode != 9)
            grid.setRowCount(mode == 2 ? held + 1 : held);
        for (int i = 0; i < held; ++i) {
            typTENDON t;
            const int16_t rc = basDB_TENDON::ReadNextTendon(t);
            if (rc == 2)
                break;
            if (rc != 0) {
                // A refused row fails the whole list: the rows before it
                // would otherwise pass for the standard's complete list, so
                // they leave the grid and the buffer again.
                for (int r = first; r < first + handled; ++r)
                    for (int c = 1; c <= grid.columnCount(); ++c)
                        grid.setText(c, r, QString());
                emptyBuffer(reg);
                result = -1;
                handled = 0;
                break;
            }
            reg.usrTendonRow[size_t(handled)] = t;
            const int r = first + handled;
            ++handled;
            if (mode == 1) {
                grid.setCellType(1, r, grid::CellType::Check);
                grid.setAlignment(1, r, Qt::AlignCenter);
                grid.setBackColor(1, r, 0xFFFFFF);
                grid.setText(1, r, t.TD_FLG == QStringLiteral("1") ? QStringLiteral("1") : QString());
                grid.setText(2, r, rtrim(t.TD_NAME));
                if (t.TD_SYUTYOU != 0)
                    grid.setText(3, r, vb::CStr(t.TD_SYUTYOU));
                if (t.TD_REMAIN != 0)
                    grid.setText(6, r, QString::number(t.TD_REMAIN));
            } else {
                grid.setText(1, r, t.TD_FLG);
                grid.setText(2, r, rtrim(t.TD_NAME));
                if (t.TD_SYUTYOU != 0)
                    grid.setText(3, r, vb::Format(t.TD_SYUTYOU, QStringLiteral("#0.0")));
                for (int k = 0; k < 5; ++k)
                    if (t.TD_SAKU[size_t(k)] != 0)
                        grid.setText(4 + k, r, QString::number(t.TD_SAKU[size_t(k)]));
            }
        }
    }
    if (result != -1)
        result = int16_t(handled);

    // Runs after a failed read too. With 3 tendons lastTendon is 4, so rows 2 to 4 can be edited;
    // with none it is 1, and the rows from 2 on are locked and lose their number.
    if (mode == 2) {
        const int lastTendon = first + handled - 1;
        for (int r = 1; r <= grid.rowCount(); ++r) {
            for (int c = 1; c <= 3; ++c)
                grid.setBackColor(c, r, 0x8000000F);
            const bool tendonRow = r >= 2 && r <= lastTendon;
            if (r >= 2) {
                for (int c = 1; c <= grid.columnCount(); ++c)
                    grid.setLocked(c, r, !tendonRow);
                if (!tendonRow)
                    grid.setText(0, r, QStringLiteral(" "));
            }
        }
    }
    grid.setActiveCell(1, 1);
    basDB_TENDON::CloseTendonDB();
    grid.setRedraw(redraw);
    return result;
}

// Empty names are skipped, so the item position and the name number can differ, and the map
// translates between them. With names at numbers 0 and 2 the map is {0, 2}, and a current number
// of 2 selects item 1. When no name exists the placeholder is the single item and the map stays
// empty, so a caller must check the map's size before using the position.
QStringList ListPlateNutNames(int which, int& selected)
{
    RegistrationState& reg = registrationState();
    const std::array<QString, 10>& names = which == 0 ? reg.usrNameRec.NM_PLATE : reg.usrNameRec.NM_NAT;
    std::vector<int16_t>& map = which == 0 ? reg.intCboPlateNo : reg.intCboNutNo;
    int16_t& current = which == 0 ? reg.intCurPlateNo : reg.intCurNutNo;
    map.clear();
    QStringList items;
    selected = -1;
    for (int j = 0; j < 10; ++j) {
        const QString name = rtrim(names[size_t(j)]);
        if (name.isEmpty())
            continue;
        if (j == current)
            selected = int(items.size());
        items << name;
        map.push_back(int16_t(j));
    }
    if (items.isEmpty())
        items << Unregistered();
    if (selected < 0)
        selected = 0; // the dialog's choice of the first item sets the number
    return items;
}

void SetDrillTypeHeaders(grid::SheetModel& grid)
{
    const typTMSTINF* product = productRow();
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // Up to four lines make one heading. Blank lines are dropped, but a line other than the first
    // brings its own line break, so a heading whose first line is blank starts with a break. Type
    // 1 goes to column 4, the column FillTendonSpread uses for TD_SAKU[0].
    for (int i = 1; i <= 5; ++i) {
        QString heading;
        bool any = false;
        if (product) {
            for (int j = 0; j < 4; ++j) {
                const QString line = rtrim(product->strTypName[size_t(i - 1)][size_t(j)]);
                if (line.isEmpty())
                    continue;
                if (j > 0)
                    heading += QLatin1Char('\n');
                heading += product->strTypName[size_t(i - 1)][size_t(j)];
                any = true;
            }
        }
        grid.setText(3 + i, 0, any ? heading : Unregistered());
    }
    for (int r = 1; r <= grid.rowCount(); ++r)
        grid.setLocked(1, r, true);
    grid.setRedraw(redraw);
}

} // namespace lumo::basS1

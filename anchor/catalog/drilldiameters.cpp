#include "anchor/catalog/drilldiameters.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbnum.h"
#include "platform/db/database.h"
#include "platform/grid/sheetinput.h"
#include "platform/msg/messagebox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumo::drilling {

namespace {

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

TmstCacheRow* productCacheRow()
{
    AnchorState& s = state();
    const int r = registrationState().intCurTmstRow;
    if (r < 0 || r >= s.intTmstRowCount || r >= int(s.usrTmstRow.size()))
        return nullptr;
    return &s.usrTmstRow[size_t(r)];
}

bool checked(const grid::SheetModel& grid, int col)
{
    const QString t = grid.text(col, 1);
    return vb::IsNumeric(t) && vb::Val(t) == 1;
}

// Reads the product's master row from the open file. False when it is not
// there or cannot be read.
bool readMaster(const typTMSTINF& key, typTMSTINF& row)
{
    return basDB_TMST::SelectTmst(key.intCode, key.intMeCode, key.intCode, key.intMeCode) == 1
           && basDB_TMST::ReadNextTmst(row) == 0;
}

// The tendon rows of the grid that the save writes: those read with the
// standard, within the grid's 20 rows.
int tendonRows()
{
    return std::clamp<int>(registrationState().intTendonRowCount, 0, kTendonRowsPerKind);
}

// The diameter a cell holds: 0 when it is empty, the whole number within
// the declared range it shows; none for any other text (the cell's own check keeps such text
// out, so it is refused here too rather than converted with an overflow).
std::optional<int16_t> diameterOf(const QString& text)
{
    if (grid::halfWidthNumber(text).trimmed().isEmpty())
        return int16_t(0);
    const std::optional<double> v = grid::plainNumber(text);
    if (!v)
        return std::nullopt;
    const double whole = std::round(*v);
    const catalog::NumberField& f = catalog::numberField(catalog::NumberColumn::DrillDiameter);
    if (whole < f.minimum || whole > f.maximum)
        return std::nullopt;
    return int16_t(whole);
}

// Checks every diameter cell of the tendon rows before anything is written;
// the first one that holds no diameter is named in a message and fails the
// save.
bool diametersStorable(const grid::SheetModel& grid)
{
    for (int r = 2; r < 2 + tendonRows(); ++r) {
        for (int c = 4; c <= 8; ++c) {
            const QString text = grid.text(c, r);
            if (diameterOf(text))
                continue;
            const catalog::NumberField& f = catalog::numberField(catalog::NumberColumn::DrillDiameter);
            msg::MsgBox(QStringLiteral("%1の「%2」は削孔径として保存できません。\r入力範囲：%3 ～ %4")
                            .arg(grid.cellLabel(c, r), grid::quotedInput(text))
                            .arg(f.minimum)
                            .arg(f.maximum),
                        msg::vbExclamation, QStringLiteral("入力エラー"));
            return false;
        }
    }
    return true;
}

// Writes the diameters of the grid's tendon rows into the open tendon file.
bool writeDiameters(const grid::SheetModel& grid, const TendonKey& standard)
{
    for (int n = 0; n < tendonRows(); ++n) {
        const TendonKey key{standard.code, standard.meCode, standard.stCode, int16_t(n)};
        typTENDON t;
        if (basDB_TENDON::SelectTendon(key, key, 0) != 1 || basDB_TENDON::ReadNextTendon(t) != 0)
            return false;
        if (rtrim(t.TD_NAME).isEmpty())
            return true;
        for (int k = 0; k < 5; ++k)
            t.TD_SAKU[size_t(k)] = diameterOf(grid.text(4 + k, n + 2)).value_or(0);
        if (basDB_TENDON::PutTendon(t) != 0)
            return false;
    }
    return true;
}

// Closes both catalogue files however the save ends: a file left open holds
// its exclusive lock (and its journal) against every later reader.
struct CatalogsClosed {
    ~CatalogsClosed()
    {
        basDB_TMST::CloseTmstDB();
        basDB_TENDON::CloseTendonDB();
    }
};

} // namespace

int CheckSakuChoice(grid::SheetModel& grid, int lastChecked)
{
    int result = -1;
    for (int i = 1; i <= 5; ++i) {
        if (!checked(grid, i + 3))
            continue;
        if (result > 0) {
            result = -2;
            break;
        }
        result = i;
    }
    if (result < 0) {
        const QString text = result == -2
                                 ? QStringLiteral("削孔種が複数選択されています。\r削孔種はひとつだけ選択してください。")
                                 : QStringLiteral("削孔種が選択されていません。\r削孔種をひとつ選択してください。");
        msg::MsgBox(text, msg::vbExclamation, QStringLiteral("選択エラー"));
        if (lastChecked >= 1 && lastChecked <= 5)
            grid.setText(lastChecked + 3, 1, QStringLiteral("1"));
    }
    return result;
}

int StoredSakuChoice()
{
    const TmstCacheRow* cache = productCacheRow();
    if (!cache)
        return 1;
    const int sta = std::clamp<int>(registrationState().intCurSta, 0, 6);
    const int type = catalog::choiceIndex(catalog::choiceField(catalog::ChoiceColumn::DrillingType),
                                          cache->master.usrSTA[size_t(sta)].strSakuF);
    return type >= 0 ? type + 1 : 1;
}

int16_t SaveSaku(grid::SheetModel& grid, int lastChecked)
{
    const int choice = CheckSakuChoice(grid, lastChecked);
    if (choice < 0)
        return 1;
    TmstCacheRow* cache = productCacheRow();
    if (!cache)
        return 1;
    const int sta = std::clamp<int>(registrationState().intCurSta, 0, 6);
    const QStringList types = catalog::choicesOf(catalog::choiceField(catalog::ChoiceColumn::DrillingType));
    if (choice > types.size())
        return 1;
    const QString sakuF = types[choice - 1];

    if (!diametersStorable(grid))
        return 1;

    AnchorState& s = state();
    bool ok = false;
    {
        const CatalogsClosed closed;
        if (!basDB_TENDON::OpenTendonDB())
            return 1;
        try {
            db::Transaction tx(s.tendonTable.database);
            const TendonKey standard{basS1::MaterialCode(), cache->master.intMeCode, int16_t(sta), 0};
            if (writeDiameters(grid, standard) && basDB_TMST::OpenTmstDB()) {
                typTMSTINF row;
                if (readMaster(cache->master, row)) {
                    row.usrSTA[size_t(sta)].strSakuF = sakuF;
                    ok = basDB_TMST::WriteTmst(row) == 0;
                }
            }
            if (ok)
                tx.commit();
        } catch (const vb::VbError& e) {
            basDB_TMST::ShowDBError(QStringLiteral("dbTENDON.mdb"), e.number(), e.description());
            ok = false;
        }
    }
    if (!ok)
        return 1;
    cache->master.usrSTA[size_t(sta)].strSakuF = sakuF;
    return 0;
}

bool SaveDrillTypeNames(const std::array<std::array<QString, 4>, 5>& names)
{
    TmstCacheRow* cache = productCacheRow();
    if (!cache || !basDB_TMST::OpenTmstDB())
        return false;
    typTMSTINF row;
    bool ok = false;
    if (readMaster(cache->master, row)) {
        for (size_t k = 0; k < 5; ++k)
            for (size_t l = 0; l < 4; ++l)
                row.strTypName[k][l] = rtrim(names[k][l]);
        ok = basDB_TMST::WriteTmst(row) == 0;
    } else {
        msg::MsgBox(QStringLiteral("テンドンマスタファイルの更新に失敗しました"), msg::vbOKOnly);
    }
    basDB_TMST::CloseTmstDB();
    if (ok)
        cache->master.strTypName = row.strTypName;
    return ok;
}

} // namespace lumo::drilling

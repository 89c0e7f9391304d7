#include "anchor/catalog/steelnames.h"

#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "common/text/basunicode.h"
#include "common/vb/vbnum.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <functional>
#include <optional>

namespace lumo::steelnames {

namespace {

constexpr int kMaxListed = 255;
const QChar CR(u'\r');

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

bool isDeleted(const QString& flag)
{
    return vb::IsNumeric(flag) && vb::Val(flag) != 0;
}

void warn(const QString& text, const QString& title)
{
    msg::MsgBox(text, msg::vbExclamation, title);
}

void updateFailed()
{
    msg::MsgBox(QStringLiteral("テンドンマスタファイルの更新に失敗しました"), msg::vbOKOnly);
}

// The databases one operation opens, closed again in reverse order.
class OpenFiles {
public:
    ~OpenFiles()
    {
        if (name_)
            basDB_NAME::CloseNameDB();
        if (tendon_)
            basDB_TENDON::CloseTendonDB();
        if (tmst_)
            basDB_TMST::CloseTmstDB();
    }
    bool openTmst() { return tmst_ = basDB_TMST::OpenTmstDB(); }
    bool openTendon() { return tendon_ = basDB_TENDON::OpenTendonDB(); }
    bool openName() { return name_ = basDB_NAME::OpenNameDB(); }

private:
    bool tmst_ = false;
    bool tendon_ = false;
    bool name_ = false;
};

// Deletes every tendon row between the keys. False after a failure.
bool deleteTendonRows(const TendonKey& low, const TendonKey& high)
{
    const int16_t n = basDB_TENDON::SelectTendon(low, high, 0);
    if (n < 0)
        return false;
    std::vector<TendonKey> keys;
    typTENDON t;
    for (;;) {
        const int16_t rc = basDB_TENDON::ReadNextTendon(t);
        if (rc == 2)
            break;
        if (rc != 0)
            return false;
        keys.push_back(keyOf(t));
    }
    for (const TendonKey& k : keys)
        if (basDB_TENDON::DeleteTendon(k) != 0)
            return false;
    return true;
}

bool anyChosen(const TmstCacheRow& row)
{
    for (int16_t flag : row.selected)
        if (flag == 1)
            return true;
    return false;
}

// Runs the removals inside transactions on the open databases and writes the
// master rows; the removals are committed only when every master row was
// written.
bool removeThenWrite(const std::function<bool()>& removals, const std::vector<const typTMSTINF*>& rows,
                     bool withNames)
{
    AnchorState& s = state();
    try {
        db::Transaction tendons(s.tendonTable.database);
        std::optional<db::Transaction> names;
        if (withNames)
            names.emplace(s.nameTable.database);
        if (!removals())
            return false;
        for (const typTMSTINF* row : rows)
            if (basDB_TMST::WriteTmst(*row) != 0) {
                updateFailed();
                return false;
            }
        if (names)
            names->commit();
        tendons.commit();
        return true;
    } catch (const db::DbError& e) {
        basDB_TMST::ShowDBError(QStringLiteral("dbTENDON.mdb"), e.number(), e.description());
        return false;
    }
}

} // namespace

int GroupRow()
{
    const AnchorState& s = state();
    for (int r = 0; r < s.intTmstRowCount && r < int(s.usrTmstRow.size()); ++r)
        if (s.usrTmstRow[size_t(r)].master.intCode == 9)
            return r;
    return -1;
}

std::vector<int16_t> ListedTendons()
{
    const AnchorState& s = state();
    std::vector<int16_t> rows;
    const int g = GroupRow();
    if (g < 0)
        return rows;
    const int n = s.usrTmstRow[size_t(g)].master.intStaNum;
    for (int j = 1; j <= n && int(rows.size()) < kMaxListed; ++j) {
        const int r = g + j;
        if (r >= s.intTmstRowCount)
            break;
        if (!isDeleted(s.usrTmstRow[size_t(r)].master.strDltFlg))
            rows.push_back(int16_t(r));
    }
    return rows;
}

bool RegisterOrChange(int cacheRow, const QString& name, const std::array<QString, 7>& typeNames)
{
    AnchorState& s = state();
    const int g = GroupRow();
    if (g < 0) {
        msg::MsgBox(QStringLiteral("テンドンマスタファイルが破壊されている"), msg::vbOKOnly);
        return false;
    }
    const bool isNew = cacheRow < 0;
    const typTMSTINF& group = s.usrTmstRow[size_t(g)].master;
    const int newRow = s.intTmstRowCount;
    if (isNew && (newRow >= int(s.usrTmstRow.size()) || newRow != g + group.intStaNum + 1
                  || int(ListedTendons().size()) >= kMaxListed)) {
        warn(QStringLiteral("これ以上鋼材を登録できません。") + CR + QStringLiteral("不要な鋼材を削除してください。"),
             QStringLiteral("入力エラー"));
        return false;
    }

    // Names wider than their fields are refused before anything is opened.
    QString refusal = catalog::textRefusal(catalog::TextColumn::ProductName, QString(), name);
    for (int k = 1; k <= 7 && refusal.isEmpty(); ++k)
        refusal = catalog::textRefusal(catalog::TextColumn::SteelKindName, QStringLiteral("（%1行目）").arg(k),
                                       rtrim(typeNames[size_t(k - 1)]));
    if (catalog::refusedText(refusal))
        return false;

    OpenFiles files;
    if (!files.openTmst() || !files.openTendon())
        return false;
    const QString wanted = rtrim(name);
    for (int16_t r : ListedTendons())
        if (r != cacheRow && rtrim(s.usrTmstRow[size_t(r)].master.strMeName) == wanted) {
            warn(QStringLiteral("同一の鋼材が既に登録されています。") + CR + QStringLiteral("再度確認してください。"),
                 QStringLiteral("入力エラー"));
            return false;
        }

    typTMSTINF row;
    if (isNew) {
        basDB_TMST::ClearTmst(row);
        row.intCode = 9;
        row.intMeCode = int16_t(group.intStaNum + 1);
        for (typTMSTSTAINF& sta : row.usrSTA)
            sta.intTeityakugu = -1; // a new row has no anchorage device
    } else {
        row = s.usrTmstRow[size_t(cacheRow)].master;
        const TmstCacheRow& cache = s.usrTmstRow[size_t(cacheRow)];
        for (int k = 0; k < 7; ++k)
            if (cache.selected[size_t(k)] == 1 && rtrim(typeNames[size_t(k)]).isEmpty()) {
                warn(QStringLiteral("規格(") + rtrim(row.usrSTA[size_t(k)].strStaName)
                         + QStringLiteral(")は使用中なので削除できません。") + CR + QStringLiteral("再度確認してください。"),
                     QStringLiteral("更新エラー"));
                return false;
            }
    }
    row.strMeName = name;
    row.intMeDispNo = row.intMeCode;
    std::vector<int16_t> emptied;
    bool allEmpty = true;
    for (int k = 0; k < 7; ++k) {
        const QString fresh = rtrim(typeNames[size_t(k)]);
        if (fresh.isEmpty() && !rtrim(row.usrSTA[size_t(k)].strStaName).isEmpty())
            emptied.push_back(int16_t(k));
        row.usrSTA[size_t(k)].strStaName = fresh;
        row.usrSTA[size_t(k)].strStaTitl = fresh;
        allEmpty = allEmpty && fresh.isEmpty();
    }
    if (allEmpty) {
        const QString first = basUnicode::AnsiLeftB(name, 12);
        row.usrSTA[0].strStaName = first;
        row.usrSTA[0].strStaTitl = first;
    }
    typTMSTINF newGroup = group;
    std::vector<const typTMSTINF*> writes{&row};
    if (isNew) {
        newGroup.intStaNum = row.intMeCode;
        newGroup.intMeDispNo = row.intMeCode;
        writes.push_back(&newGroup);
    }
    const bool ok = removeThenWrite(
        [&] {
            for (int16_t k : emptied)
                if (!deleteTendonRows({9, row.intMeCode, k, 0}, {9, row.intMeCode, k, 999}))
                    return false;
            return true;
        },
        writes, false);
    if (!ok)
        return false;

    if (isNew) {
        TmstCacheRow& fresh = s.usrTmstRow[size_t(newRow)];
        fresh.master = row;
        s.usrTmstRow[size_t(g)].master = newGroup;
        ++s.intTmstRowCount;
    } else {
        s.usrTmstRow[size_t(cacheRow)].master = row;
    }
    return true;
}

bool DeleteTendon(int cacheRow)
{
    AnchorState& s = state();
    if (cacheRow < 0 || cacheRow >= s.intTmstRowCount)
        return false;
    const TmstCacheRow& cache = s.usrTmstRow[size_t(cacheRow)];
    if (anyChosen(cache)) {
        warn(QStringLiteral("当鋼材は使用中なので削除できません。") + CR + QStringLiteral("再度確認してください。"),
             QStringLiteral("更新エラー"));
        return false;
    }
    OpenFiles files;
    if (!files.openTmst() || !files.openTendon() || !files.openName())
        return false;
    typTMSTINF row = cache.master;
    row.strDltFlg = QStringLiteral("1");
    const int16_t me = row.intMeCode;
    const bool ok = removeThenWrite(
        [&] {
            if (!deleteTendonRows({9, me, 0, 0}, {9, me, 999, 999}))
                return false;
            const NameKey key{9, me};
            const int16_t found = basDB_NAME::SelectName(key, key);
            if (found < 0)
                return false;
            return found == 0 || basDB_NAME::DeleteName(key) == 0;
        },
        {&row}, true);
    if (!ok)
        return false;
    s.usrTmstRow[size_t(cacheRow)].master = row;
    return true;
}

} // namespace lumo::steelnames

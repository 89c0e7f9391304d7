/*
 * Brings the anchor catalogue databases up to a newer version with SQL run through basDB. Each
 * entry function hands upgradeDatabase a file, the versions it accepts and a function holding the
 * statements; the statements and the new version stamp share one transaction. Because the stamp is
 * committed with the changes, an upgraded file no longer matches its list of accepted versions and
 * is skipped on later runs. SQL text is assembled from column and value lists, whose order also
 * fixes the order of the bound values.
 */
#include "main/project/catalogupgrade.h"

#include "anchor/entry/clsanchor.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <array>

namespace tervan::prj {

namespace {

using basDB::DbConnection;
using basDB::DbRecordset;

// One column and the value it takes. Column and table names are this file's
// own constants; values always go in as bound parameters.
struct Assign {
    QString column;
    QVariant value;
};
using Assigns = QList<Assign>;

// Serves both SET and WHERE, depending on the separator: MT_CODE and MT_MECODE joined with " AND "
// give "MT_CODE = ? AND MT_MECODE = ?". Column names go into the text unquoted, so they must be
// constants; the values go in separately through valuesOf.
QString placeholders(const Assigns& values, const QString& separator)
{
    QStringList parts;
    for (const Assign& a : values)
        parts << a.column + QStringLiteral(" = ?");
    return parts.join(separator);
}

// Must walk the list in the same order as placeholders, because each question mark is matched to
// its value by position alone.
QVariantList valuesOf(const Assigns& values)
{
    QVariantList out;
    for (const Assign& a : values)
        out << a.value;
    return out;
}

void updateWhere(DbConnection& cn, DbRecordset& rs, const QString& table, const Assigns& set, const Assigns& where)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(table, placeholders(set, QStringLiteral(", ")), placeholders(where, QStringLiteral(" AND ")));
    // The SET values come before the WHERE values because the question marks stand in that order
    // in the text. An UPDATE that matches no row is not an error, so a missing row is passed over
    // silently.
    basDB::OpenRecordset(cn, rs, sql, valuesOf(set) + valuesOf(where));
}

void insertRow(DbConnection& cn, DbRecordset& rs, const QString& table, const Assigns& values)
{
    QStringList columns;
    for (const Assign& a : values)
        columns << a.column;
    // One question mark is written per column, so three columns end in "VALUES (?, ?, ?)". Columns
    // left out of the list are filled by the table itself.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QStringLiteral(", ")),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    basDB::OpenRecordset(cn, rs, sql, valuesOf(values));
}

// prefix + n = value for n = first .. last.
Assigns numbered(const QString& prefix, int first, int last, const QVariant& value)
{
    // Both ends are included: NM_PLATE from 3 to 10 gives eight entries, NM_PLATE3 to NM_PLATE10.
    // A first number above last gives an empty list.
    Assigns out;
    for (int n = first; n <= last; ++n)
        out.append({prefix + QString::number(n), value});
    return out;
}

// Has no WHERE, so each row of FileVersionTBL takes the new version. It must run inside the same
// transaction as the statements it vouches for.
void stampVersion(DbConnection& cn, DbRecordset& rs, const QString& version)
{
    basDB::OpenRecordset(cn, rs, QStringLiteral("UPDATE FileVersionTBL SET FileVersion = ?"), {version});
}

// ---- dbTMST.mdb -------------------------------------------------------------

// The column headings of the drilling types: MT_TYPNAME<r><c>, rows 1-5,
// columns 1-4. Blanks column first .. 4 of row 1 and every column of rows 2-5.
Assigns blankTypeNames(int first)
{
    // With first = 3 this gives 18 columns: two from row 1 and four from each of rows 2 to 5. With
    // first = 4 it gives 17.
    Assigns out;
    for (int r = 1; r <= 5; ++r) {
        for (int c = r == 1 ? first : 1; c <= 4; ++c)
            out.append({QStringLiteral("MT_TYPNAME%1%2").arg(r).arg(c), QString()});
    }
    return out;
}

const QString kMakerSource = QStringLiteral("メーカー資料　H27.11");

void upgradeTmst(DbConnection& cn, DbRecordset& rs)
{
    // Key of one method's row under MT_CODE 1: 13 is the OPS method, 20 the QSA method, and 0 the
    // row whose MT_STANUM holds the number of strand methods.
    const auto method = [](int16_t m) { return Assigns{{QStringLiteral("MT_CODE"), 1}, {QStringLiteral("MT_MECODE"), m}}; };

    // The OPS method: one drilling type with its own heading.
    updateWhere(cn, rs, QStringLiteral("TMST"),
                Assigns{{QStringLiteral("MT_TYPNAME11"), QStringLiteral("OPSアンカー")},
                        {QStringLiteral("MT_TYPNAME12"), QStringLiteral("削孔径")}}
                    + blankTypeNames(3)
                    + Assigns{{QStringLiteral("MT_PLATENO1"), 0},
                              {QStringLiteral("MT_NUTNO1"), 0},
                              {QStringLiteral("MT_SAKUF1"), 0},
                              {QStringLiteral("MT_TEITYAKUGU1"), 3},
                              {QStringLiteral("MT_ASS"), kMakerSource}},
                method(13));

    // The QSA method.
    insertRow(cn, rs, QStringLiteral("TMST"),
              {{QStringLiteral("MT_CODE"), 1},
               {QStringLiteral("MT_MECODE"), 20},
               {QStringLiteral("MT_DLTFLG"), 0},
               {QStringLiteral("MT_INTFLG"), 0},
               {QStringLiteral("MT_MENAME"), QStringLiteral("QSA型永久アンカー")},
               {QStringLiteral("MT_MEDISPNO"), 8},
               {QStringLiteral("MT_STANUM"), 1},
               {QStringLiteral("MT_STANAME1"), QStringLiteral("QSA")},
               {QStringLiteral("MT_STATITL1"), QStringLiteral("QSA")},
               {QStringLiteral("MT_SAKUF1"), 0},
               {QStringLiteral("MT_PLATENO1"), 0},
               {QStringLiteral("MT_NUTNO1"), 0},
               {QStringLiteral("MT_TYPNAME11"), QStringLiteral("QSA型")},
               {QStringLiteral("MT_TYPNAME12"), QStringLiteral("永久アンカー")},
               {QStringLiteral("MT_TYPNAME13"), QStringLiteral("削孔径")},
               {QStringLiteral("MT_ASS"), kMakerSource},
               {QStringLiteral("MT_TEITYAKUGU1"), 0},
               {QStringLiteral("MT_KAKOUKOU"), 2}});
    // The insert above filled headings 1 to 3 of row 1, so blanking starts at column 4; starting
    // at 3 as for the OPS method would wipe the drilling-diameter heading. It has to follow the
    // insert, since the row doesn't exist before.
    updateWhere(cn, rs, QStringLiteral("TMST"), blankTypeNames(4), method(20));

    // The strand material now has 20 methods.
    updateWhere(cn, rs, QStringLiteral("TMST"), {{QStringLiteral("MT_STANUM"), 20}}, method(0));

    // Display order of the strand methods after the QSA method took place 8.
    constexpr std::array<std::array<int16_t, 2>, 10> kDisplayNo{{
        {17, 9}, {2, 10}, {7, 11}, {15, 12}, {16, 13}, {9, 14}, {14, 15}, {5, 18}, {19, 19}, {1, 20},
    }};
    // Each pair is a method number and its new place, so {17, 9} puts method 17 at place 9. Places
    // 16 and 17 are not assigned here; methods outside the table keep their numbers.
    for (const auto& [m, n] : kDisplayNo)
        SetMethodDisplayNo(cn, rs, 1, m, n);
}

// ---- dbTENDON.mdb -----------------------------------------------------------

const std::array<OpsTendonValues, 7> kOpsTendons{{
    {0, QStringLiteral("OPS-1"), 42.4, 183000, 156000, 1200, 150, 150, 19, 19, 30, 30, 76, 0, 90},
    {1, QStringLiteral("OPS-2"), 84.8, 366000, 312000, 1200, 190, 190, 19, 19, 76, 76, 115, 0, 90},
    {2, QStringLiteral("OPS-3"), 127.2, 549000, 468000, 1200, 220, 220, 19, 19, 76, 76, 115, 0, 90},
    {3, QStringLiteral("OPS-4"), 153.7, 732000, 624000, 1200, 250, 220, 22, 22, 76, 76, 115, 0, 90},
    {4, QStringLiteral("OPS-5"), 157.2, 915000, 780000, 1200, 300, 240, 22, 22, 94, 94, 145, 0, 90},
    {5, QStringLiteral("OPS-6"), 160.7, 1098000, 936000, 1200, 330, 260, 25, 25, 94, 94, 145, 0, 90},
    {6, QStringLiteral("OPS-7"), 164.2, 1281000, 1092000, 1200, 370, 300, 32, 32, 94, 94, 145, 0, 115},
}};

// The values are positional and must follow the member order of QsaTendonValues. The first one
// becomes TD_NUM, running from 0 to 3, and the last is the diameter stored in TD_SSL_ds.
const std::array<QsaTendonValues, 4> kQsaTendons{{
    {0, QStringLiteral("φ12.7-1"), 183000, 156000, 1000, 250, 16, 32, 76, 90, 1035, 16.2},
    {1, QStringLiteral("φ15.2-1"), 261000, 222000, 1000, 250, 19, 32, 76, 90, 1535, 18.7},
    {2, QStringLiteral("φ17.8-1"), 387000, 330000, 1000, 250, 22, 45, 85, 90, 1535, 21.8},
    {3, QStringLiteral("φ21.8-1"), 573000, 495000, 1000, 250, 25, 45, 85, 90, 2035, 25.8},
}};

// The seven OPS tendons are rewritten in place, so their rows must already exist under method 13.
// The four QSA tendons are new rows under method 20.
void upgradeTendon(DbConnection& cn, DbRecordset& rs)
{
    for (const OpsTendonValues& row : kOpsTendons)
        UpdateTendonRow(cn, rs, 13, row);
    // TD_SSL_ds becomes a real number in this version. Every catalogue of
    // this system declares the column REAL, and SQLite keeps a fractional
    // value as a real even in a column declared otherwise, so the column
    // already holds the QSA diameters as they are; SQLite cannot change a
    // column's declared type in place, and rebuilding the table would only
    // risk the user's own tendons.
    for (const QsaTendonValues& row : kQsaTendons)
        InsertTendonRow(cn, rs, 1, 20, 0, row);
}

// ---- dbNAME.mdb -------------------------------------------------------------

void upgradeName(DbConnection& cn, DbRecordset& rs)
{
    // All ten plate names and all ten NM_NAT names are written, 20 columns in total, so no earlier
    // name survives behind the two plates and one head the method now has.
    updateWhere(cn, rs, QStringLiteral("NAME"),
                Assigns{{QStringLiteral("NM_PLATE1"), QStringLiteral("ｱﾝｶｰﾌﾟﾚｰﾄ(18N)")},
                        {QStringLiteral("NM_PLATE2"), QStringLiteral("ｱﾝｶｰﾌﾟﾚｰﾄ(24N)")}}
                    + numbered(QStringLiteral("NM_PLATE"), 3, 10, QString())
                    + Assigns{{QStringLiteral("NM_NAT1"), QStringLiteral("ｱﾝｶｰﾍｯﾄﾞ")}}
                    + numbered(QStringLiteral("NM_NAT"), 2, 10, QString()),
                {{QStringLiteral("NM_CODE"), 1}, {QStringLiteral("NM_MECODE"), 13}});
    insertRow(cn, rs, QStringLiteral("NAME"),
              Assigns{{QStringLiteral("NM_CODE"), 1},
                      {QStringLiteral("NM_MECODE"), 20},
                      {QStringLiteral("NM_PLATE1"), QStringLiteral("f'ck=15MPa")}}
                  + numbered(QStringLiteral("NM_PLATE"), 2, 10, QString())
                  + Assigns{{QStringLiteral("NM_NAT1"), QStringLiteral("ヘッドアダプター")}}
                  + numbered(QStringLiteral("NM_NAT"), 2, 10, QString()));
}

// ---- dbAncKensaku.mdb -------------------------------------------------------

void addCheckMarks(DbConnection& cn, DbRecordset& rs, const QString& table, int method, std::initializer_list<int> items)
{
    // Writes one row per item and doesn't look for marks already there, so a caller that replaces
    // a method's marks must delete the old ones first.
    for (int item : items)
        insertRow(cn, rs, table, {{QStringLiteral("KouhouID"), method}, {QStringLiteral("TypeItemID"), item}});
}

// The QSA method in one method list with its check marks, and the display
// numbers around it.
void addQsaMethod(DbConnection& cn, DbRecordset& rs, const QString& listTable, const QString& markTable)
{
    insertRow(cn, rs, listTable,
              {{QStringLiteral("KouhouID"), 30},
               {QStringLiteral("KouhouName"), QStringLiteral("QSA型永久アンカー")},
               {QStringLiteral("JyoukenID"), 1},
               {QStringLiteral("DelFlag"), 0},
               {QStringLiteral("DispNo"), 7}});
    constexpr std::array<std::array<int, 2>, 3> kDispNo{{{5, 5}, {30, 6}, {18, 19}}};
    // Runs after the insert because it renumbers the new row too: method 30 goes in with 7 and
    // ends at 6. Method 5 gets 5 and method 18 gets 19.
    for (const auto& [id, dispNo] : kDispNo)
        updateWhere(cn, rs, listTable, {{QStringLiteral("DispNo"), dispNo}}, {{QStringLiteral("KouhouID"), id}});
    addCheckMarks(cn, rs, markTable, 30, {2, 5, 8, 11, 12});
}

void upgradeAncKensaku(DbConnection& cn, DbRecordset& rs)
{
    // The OPS method (5) gets its check marks anew.
    for (const QString& table : {QStringLiteral("CheckMarkTBL"), QStringLiteral("BackupCheckMarkTBL")}) {
        // Without this delete, the inserts that follow would add to the method's old marks instead
        // of replacing them.
        basDB::OpenRecordset(cn, rs, QStringLiteral("DELETE FROM %1 WHERE KouhouID = ?").arg(table), {5});
        addCheckMarks(cn, rs, table, 5, {1, 4, 10, 11, 12, 14});
    }
    // The working tables and their Backup counterparts get identical changes, so the two sets stay
    // in step for this method.
    addQsaMethod(cn, rs, QStringLiteral("KouhouListTBL"), QStringLiteral("CheckMarkTBL"));
    addQsaMethod(cn, rs, QStringLiteral("BackupKouhouListTBL"), QStringLiteral("BackupCheckMarkTBL"));
    for (const QString& table : {QStringLiteral("KikakuTypeTBL"), QStringLiteral("BackupKikakuTypeTBL")}) {
        insertRow(cn, rs, table,
                  {{QStringLiteral("KouhouID"), 30},
                   {QStringLiteral("KikakuID"), 0},
                   {QStringLiteral("KikakuName"), QStringLiteral("QSA")},
                   {QStringLiteral("KouhouTypeID"), 1}});
    }
}

// ---- one database -----------------------------------------------------------

using Statements = void (*)(DbConnection&, DbRecordset&);

// The message tells the user that the database is unchanged and will be upgraded at the next
// start, so call this only when nothing was committed.
void reportFailure(const QString& path, const QString& version, const vb::VbError& e)
{
    msg::MsgBox(QStringLiteral("カタログのデータベースをバージョン %1 に更新できませんでした。\r%2\r%3（エラー番号 %4）\r"
                               "データベースは元のままです。次回の起動時にもう一度更新します。")
                    .arg(version, path, e.description())
                    .arg(e.number()),
                msg::vbExclamation);
}

// Upgrades folder + file when its version is one of from: statements and the
// stamp `to` in one transaction. False when the file could not be opened or
// the upgrade failed (reported either way); true when it was upgraded or did
// not need to be.
bool upgradeDatabase(const QString& folder, const QString& file, const QStringList& from, const QString& to,
                     Statements statements)
{
    // Plain concatenation: folder must already end in a slash, which both callers ensure through
    // withSlash.
    const QString path = folder + file;
    DbConnection cn;
    DbRecordset rs;
    // OpenConnection has already shown its own message, so nothing more is reported here.
    if (!basDB::ConnectDatabase(cn, path))
        return false;
    bool ok = true;
    try {
        // The version is read on a connection of its own, before this one
        // starts writing.
        const QString version = lumo::clsAnchor().GetAnchorMDBVersion(path);
        // A version outside the list leaves the file untouched and still counts as success, so a
        // dbTENDON.mdb already at 13.03 doesn't stop the files after it.
        if (from.contains(version)) {
            // When a statement or the stamp throws, commit is not reached and this object is
            // destroyed before the handler below runs. The version therefore must not be stamped
            // outside this block.
            db::Transaction transaction(*cn);
            statements(cn, rs);
            stampVersion(cn, rs, to);
            transaction.commit();
        }
    } catch (const vb::VbError& e) {
        reportFailure(path, to, e);
        ok = false;
    }
    // The row set is closed first, while the connection it was opened on still exists.
    basDB::CloseRecordset(rs);
    basDB::CloseConnection(cn);
    return ok;
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// Changes only the row named by c and m. Other methods aren't shifted to make room for n, so the
// caller has to renumber each one affected, as upgradeTmst does.
void SetMethodDisplayNo(DbConnection& cn, DbRecordset& rs, int16_t c, int16_t m, int16_t n)
{
    updateWhere(cn, rs, QStringLiteral("TMST"), {{QStringLiteral("MT_MEDISPNO"), n}},
                {{QStringLiteral("MT_CODE"), c}, {QStringLiteral("MT_MECODE"), m}});
}

// Sets 50 columns: 14 from row and 36 to zero, namely numbers 3 to 10 of the plate, thickness,
// TD_PLTH and TD_NUT series and 2 to 5 of TD_SAKU. Zeroing them removes sizes left from the
// earlier data. Only mecode and row.num vary in the key; TD_CODE is 1 and TD_STCODE 0.
void UpdateTendonRow(DbConnection& cn, DbRecordset& rs, int16_t mecode, const OpsTendonValues& row)
{
    const Assigns set = Assigns{{QStringLiteral("TD_NAME"), row.name},
                                {QStringLiteral("TD_SYUTYOU"), row.syutyou},
                                {QStringLiteral("TD_TENLDSI"), row.tenldsi},
                                {QStringLiteral("TD_SURLDSI"), row.surldsi},
                                {QStringLiteral("TD_REMAIN"), row.remain},
                                {QStringLiteral("TD_PLTLEG1"), row.pltleg1},
                                {QStringLiteral("TD_PLTLEG2"), row.pltleg2},
                                {QStringLiteral("TD_PLTTHK1"), row.pltthk1},
                                {QStringLiteral("TD_PLTTHK2"), row.pltthk2},
                                {QStringLiteral("TD_PLTH1"), row.plth1},
                                {QStringLiteral("TD_PLTH2"), row.plth2},
                                {QStringLiteral("TD_NUT1"), row.nut1},
                                {QStringLiteral("TD_NUT2"), row.nut2},
                                {QStringLiteral("TD_SAKU1"), row.saku1}}
                        + numbered(QStringLiteral("TD_PLTLEG"), 3, 10, 0) + numbered(QStringLiteral("TD_PLTTHK"), 3, 10, 0)
                        + numbered(QStringLiteral("TD_PLTH"), 3, 10, 0) + numbered(QStringLiteral("TD_NUT"), 3, 10, 0)
                        + numbered(QStringLiteral("TD_SAKU"), 2, 5, 0);
    updateWhere(cn, rs, QStringLiteral("TENDON"), set,
                {{QStringLiteral("TD_CODE"), 1},
                 {QStringLiteral("TD_MECODE"), mecode},
                 {QStringLiteral("TD_STCODE"), 0},
                 {QStringLiteral("TD_NUM"), row.num}});
}

// Doesn't check whether the tendon is already there; the version test in upgradeDatabase is what
// keeps the insert from being repeated. Only the first plate, nut and drilling columns are given.
void InsertTendonRow(DbConnection& cn, DbRecordset& rs, int16_t code, int16_t mecode, int16_t stcode,
                     const QsaTendonValues& row)
{
    insertRow(cn, rs, QStringLiteral("TENDON"),
              {{QStringLiteral("TD_CODE"), code},
               {QStringLiteral("TD_MECODE"), mecode},
               {QStringLiteral("TD_STCODE"), stcode},
               {QStringLiteral("TD_NUM"), row.num},
               {QStringLiteral("TD_FLG"), 1},
               {QStringLiteral("TD_NAME"), row.name},
               {QStringLiteral("TD_TENLDSI"), row.tenldsi},
               {QStringLiteral("TD_SURLDSI"), row.surldsi},
               {QStringLiteral("TD_REMAIN"), row.remain},
               {QStringLiteral("TD_PLTLEG1"), row.pltleg1},
               {QStringLiteral("TD_PLTTHK1"), row.pltthk1},
               {QStringLiteral("TD_PLTH1"), row.plth1},
               {QStringLiteral("TD_NUT1"), row.nut1},
               {QStringLiteral("TD_SAKU1"), row.saku1},
               {QStringLiteral("TD_SSL_L3"), row.sslL3},
               {QStringLiteral("TD_SSL_ds"), row.sslDs}});
}

// Must run before UpgradeAncDB1303: it accepts only 13.00, and once that function has stamped
// 13.03 the empty lengths would no longer be filled.
void UpgradeTendonDB1302(const QString& folder)
{
    upgradeDatabase(withSlash(folder), QStringLiteral("dbTENDON.mdb"), {QStringLiteral("13.00")}, QStringLiteral("13.02"),
                    [](DbConnection& cn, DbRecordset& rs) {
                        // Only NULL lengths become 0; values already entered are kept.
                        basDB::OpenRecordset(
                            cn, rs, QStringLiteral("UPDATE TENDON SET TD_Kusabi_SentanLen = ? WHERE TD_Kusabi_SentanLen IS NULL"),
                            {0});
                    });
}

void UpgradeAncDB1303(const QString& folder)
{
    struct Step {
        QString file;
        QStringList from;
        Statements statements;
    };
    // The tendon database is accepted at 13.02 as well, the version UpgradeTendonDB1302 leaves it
    // at; the other three files go straight from 13.00.
    const QString v1300 = QStringLiteral("13.00");
    const Step steps[] = {
        {QStringLiteral("dbTMST.mdb"), {v1300}, upgradeTmst},
        {QStringLiteral("dbTENDON.mdb"), {v1300, QStringLiteral("13.02")}, upgradeTendon},
        {QStringLiteral("dbNAME.mdb"), {v1300}, upgradeName},
        {QStringLiteral("dbAncKensaku.mdb"), {v1300}, upgradeAncKensaku},
    };
    for (const Step& step : steps) {
        // Each file has a transaction of its own, so files finished before a failure stay at
        // 13.03. The next run skips them and resumes with the one that failed.
        if (!upgradeDatabase(withSlash(folder), step.file, step.from, QStringLiteral("13.03"), step.statements))
            return;
    }
}

} // namespace tervan::prj

/*
 * Reads the anchor catalogue from three Access files and turns its rows into list entries, tendon
 * values and pick-list rows. The query methods share one path: CatalogAccess::open gives a
 * connection, the SQL text and its parameters are put together, a cursor is read, and cursor and
 * connection end with the method. The codes are chained: a steel kind from KouzaiRows selects the
 * methods in KouhouRows, and the two together select standards, nominal names and the pick-list
 * rows. Between calls the object keeps the folder, the files already reported and the message
 * count.
 */
#include "main/quantity/quantitycatalog.h"

#include "main/project/basdb.h"

#include "common/vb/vbnum.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <memory>

namespace tervan::quantity {

namespace {

// These names are also the entries of reported_, so a failure of one file does not silence the
// message for another.
const QString TmstFile = QStringLiteral("dbTMST.mdb");
const QString TendonFile = QStringLiteral("dbTENDON.mdb");
const QString NameFile = QStringLiteral("dbNAME.mdb");

// A catalogue number as a list cell shows it: empty for 0 (none).
QString numberCell(const db::FieldReader& rs, const QString& column)
{
    // 0 is both the default of the read and the sign for none, so a stored 0 gives an empty cell
    // as well, while 150 gives "150".
    const double v = rs.dbl(column, 0);
    return v == 0 ? QString() : vb::CStr(v);
}

// The standard condition: only for a method with several standards.
QString standardCondition(int16_t kikaku, QVariantList& params)
{
    // With -1 neither text nor parameter is added, so the placeholders and the values stay equal
    // in number.
    if (kikaku == -1)
        return QString();
    // Placeholders are filled by position. The caller's list must already hold the values of the
    // placeholders before this condition and nothing that belongs after it.
    params << kikaku;
    return QStringLiteral(" AND TD_STCODE = ?");
}

} // namespace

// Opens one catalogue file for one operation. A file that cannot be opened
// shows its message once per catalogue object; later tries stay silent.
struct CatalogAccess {
    // Gives an open connection that the caller owns, or null when opening fails. Callers test for
    // null and return their empty result. Only errors of the opening are caught here; an error
    // raised later by a query passes on to the caller of the catalogue method.
    static std::unique_ptr<db::Database> open(QuantityCatalog& c, const QString& file)
    {
        auto database = std::make_unique<db::Database>();
        try {
            // The folder is put directly before the file name, which is why the constructor makes
            // it end with "/". MustExist makes a missing file an error instead of creating an
            // empty database.
            database->open(c.folder_ + file, db::Share::Shared, db::Creation::MustExist);
            return database;
        } catch (const db::DbError& e) {
            // The file is noted before the message box opens, so a further call for the same file
            // while the box is up stays silent.
            if (!c.reported_.contains(file)) {
                c.reported_ << file;
                ++c.messagesShown_;
                msg::MsgBox(e.description() + prj::basDB::connectFailedText(), msg::vbOKOnly);
            }
            return nullptr;
        }
    }
};

// The result already ends with "/", so the constructor leaves it as it is.
QString QuantityCatalogFolder()
{
    return paths::programFolder() + QStringLiteral("/AnchorData/AncDB01/");
}

// Adds the closing "/" that open relies on: "C:/Data" becomes "C:/Data/". An empty folder stays
// empty, because adding "/" would turn a bare file name into a path from the root.
QuantityCatalog::QuantityCatalog(QString folder) : folder_(std::move(folder))
{
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
}

// A TMST row with MT_MECODE 0 stands for the steel kind itself, and rows with other values are its
// methods. The entry's data is MT_CODE, the value the other queries take as kouzai.
CatalogEntries QuantityCatalog::KouzaiRows()
{
    CatalogEntries rows;
    const auto cn = CatalogAccess::open(*this, TmstFile);
    if (!cn)
        return rows;
    // Steel kind 9 (the user's own material) is never offered.
    for (db::Cursor rs = cn->query(QStringLiteral("SELECT MT_CODE, MT_MECODE, MT_MENAME, MT_DLTFLG FROM TMST "
                                                  "WHERE MT_MECODE = 0 AND MT_CODE <> 9 AND MT_DLTFLG = '0'"));
         !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("MT_MENAME"), QString()), rs.int16(QStringLiteral("MT_CODE"))});
    return rows;
}

// Takes the rows KouzaiRows leaves out, those with MT_MECODE other than 0. The entry's data is
// MT_MECODE, which later queries take as kouhou; the order comes from MT_MEDISPNO, not from that
// code.
CatalogEntries QuantityCatalog::KouhouRows(int16_t kouzai)
{
    CatalogEntries rows;
    const auto cn = CatalogAccess::open(*this, TmstFile);
    if (!cn)
        return rows;
    for (db::Cursor rs = cn->query(QStringLiteral("SELECT MT_CODE, MT_MECODE, MT_MENAME, MT_DLTFLG, MT_MEDISPNO FROM TMST "
                                                  "WHERE MT_MECODE <> 0 AND MT_CODE = ? AND MT_DLTFLG = '0' "
                                                  "ORDER BY MT_CODE, MT_MEDISPNO"),
                                   {kouzai});
         !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("MT_MENAME"), QString()), rs.int16(QStringLiteral("MT_MECODE"))});
    return rows;
}

// No value means that the file did not open or the method has no row. A row with MT_STANUM 0 gives
// an empty list instead, so callers can tell the two apart.
std::optional<QStringList> QuantityCatalog::KikakuNames(int16_t kouzai, int16_t kouhou)
{
    const auto cn = CatalogAccess::open(*this, TmstFile);
    if (!cn)
        return std::nullopt;
    // The cursor is declared after the connection and is therefore destroyed first, while its
    // database is still open.
    db::Cursor rs = cn->query(QStringLiteral("SELECT MT_CODE, MT_MECODE, MT_STANUM, MT_STANAME1, MT_STANAME2, "
                                             "MT_STANAME3, MT_STANAME4, MT_STANAME5 FROM TMST "
                                             "WHERE MT_CODE = ? AND MT_MECODE = ?"),
                              {kouzai, kouhou});
    if (rs.eof())
        return std::nullopt;
    // The list holds five names: a method with more standards lists its first five.
    const int n = std::min<int>(rs.int16(QStringLiteral("MT_STANUM"), 0), 5);
    QStringList names;
    // The names sit in numbered columns, so a count of 3 reads MT_STANAME1 to MT_STANAME3. An
    // empty name is kept, so that a list index still matches its column.
    for (int i = 1; i <= n; ++i)
        names << rs.text(QStringLiteral("MT_STANAME") + QString::number(i), QString());
    return names;
}

CatalogEntries QuantityCatalog::YobinaRows(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    CatalogEntries rows;
    const auto cn = CatalogAccess::open(*this, TendonFile);
    if (!cn)
        return rows;
    QVariantList params{kouzai, kouhou};
    // standardCondition appends to params while the text is being joined, so params must be
    // complete only when the query runs. With kikaku 2 the values are kouzai, kouhou, 2; with -1
    // just the first two.
    const QString sql = QStringLiteral("SELECT TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME FROM TENDON "
                                       "WHERE TD_CODE = ? AND TD_MECODE = ?")
                        + standardCondition(kikaku, params) + QStringLiteral(" ORDER BY TD_NUM");
    for (db::Cursor rs = cn->query(sql, params); !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("TD_NAME"), QString()), rs.int16(QStringLiteral("TD_NUM"))});
    return rows;
}

// Reads one row and fills values only after that row is found, so both early returns leave the
// caller's data alone. The numbers are passed on as stored, with no change of unit.
bool QuantityCatalog::GetTendonData(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t num, int16_t seee,
                                    TendonValues& values)
{
    const auto cn = CatalogAccess::open(*this, TendonFile);
    if (!cn)
        return false;
    QVariantList params{kouzai, kouhou};
    QString sql = QStringLiteral("SELECT TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_MAN1, TD_FIX1, TD_RNG1, TD_MAN2, "
                                 "TD_FIX2, TD_RNG2, TD_RSI_Mansyon, TD_SSL_Shiatutai, TD_Kusabi_SentanLen FROM TENDON "
                                 "WHERE TD_CODE = ? AND TD_MECODE = ?")
                  + standardCondition(kikaku, params) + QStringLiteral(" AND TD_NUM = ?");
    // Must come after standardCondition, because TD_NUM is the last placeholder. Added earlier,
    // the number would be compared with TD_STCODE.
    params << num;
    db::Cursor rs = cn->query(sql, params);
    if (rs.eof())
        return false;
    // Only the MAN, FIX and RNG columns exist in two sets: seee 0 reads TD_MAN1, and 1 or any
    // other value reads TD_MAN2. The three columns after them have no set number.
    const QString set = seee == 0 ? QStringLiteral("1") : QStringLiteral("2");
    values.man = rs.single(QStringLiteral("TD_MAN") + set, 0);
    values.fix = rs.single(QStringLiteral("TD_FIX") + set, 0);
    values.rng = rs.single(QStringLiteral("TD_RNG") + set, 0);
    values.rsi = rs.single(QStringLiteral("TD_RSI_Mansyon"), 0);
    values.ssl = rs.single(QStringLiteral("TD_SSL_Shiatutai"), 0);
    values.kusabiTip = rs.single(QStringLiteral("TD_Kusabi_SentanLen"), 0);
    return true;
}

// Uses the same filter and TD_NUM order as YobinaRows, so for equal arguments the rows of the two
// lists correspond.
std::vector<YotyouRow> QuantityCatalog::YotyouRows(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    std::vector<YotyouRow> rows;
    const auto cn = CatalogAccess::open(*this, TendonFile);
    if (!cn)
        return rows;
    QVariantList params{kouzai, kouhou};
    const QString sql = QStringLiteral("SELECT TD_CODE, TD_MECODE, TD_STCODE, TD_REMAIN, TD_NAME FROM TENDON "
                                       "WHERE TD_CODE = ? AND TD_MECODE = ?")
                        + standardCondition(kikaku, params) + QStringLiteral(" ORDER BY TD_NUM");
    for (db::Cursor rs = cn->query(sql, params); !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("TD_NAME"), QString()), numberCell(rs, QStringLiteral("TD_REMAIN"))});
    return rows;
}

QStringList QuantityCatalog::PlateTypeNames(int16_t kouzai, int16_t kouhou)
{
    QStringList names;
    const auto cn = CatalogAccess::open(*this, NameFile);
    if (!cn)
        return names;
    QString columns;
    // Builds ", NM_PLATE1" to ", NM_PLATE10". The leading comma lets the text follow NM_MECODE
    // directly in the SELECT.
    for (int i = 1; i <= 10; ++i)
        columns += QStringLiteral(", NM_PLATE") + QString::number(i);
    for (db::Cursor rs = cn->query(QStringLiteral("SELECT NM_CODE, NM_MECODE") + columns
                                       + QStringLiteral(" FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ? "
                                                        "ORDER BY NM_MECODE"),
                                   {kouzai, kouhou});
         !rs.eof(); rs.moveNext()) {
        for (int i = 1; i <= 10; ++i) {
            const QString name = rs.text(QStringLiteral("NM_PLATE") + QString::number(i), QString());
            if (!name.isEmpty())
                names << name;
        }
    }
    return names;
}

std::vector<PlateRow> QuantityCatalog::PlateRows(int16_t kouzai, int16_t kouhou, int16_t kikaku, int position)
{
    std::vector<PlateRow> rows;
    // Checked before the file is opened, so a position out of range gives no rows and no message.
    // It also limits the column numbers built below to 1 to 10.
    if (position < 0 || position > 9)
        return rows;
    const auto cn = CatalogAccess::open(*this, TendonFile);
    if (!cn)
        return rows;
    // Column names cannot be bound as parameters, so they become part of the SQL text. Position 0
    // reads TD_PLTLEG1 and TD_PLTTHK1, position 9 reads TD_PLTLEG10 and TD_PLTTHK10.
    const QString k = QString::number(position + 1);
    const QString leg = QStringLiteral("TD_PLTLEG") + k;
    const QString thk = QStringLiteral("TD_PLTTHK") + k;
    QVariantList params{kouzai, kouhou};
    const QString sql = QStringLiteral("SELECT TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME, ") + leg
                        + QStringLiteral(", ") + thk
                        + QStringLiteral(" FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?")
                        + standardCondition(kikaku, params) + QStringLiteral(" ORDER BY TD_NUM");
    for (db::Cursor rs = cn->query(sql, params); !rs.eof(); rs.moveNext())
        rows.push_back({rs.text(QStringLiteral("TD_NAME"), QString()), numberCell(rs, leg), numberCell(rs, thk)});
    return rows;
}

// Starts from a header with blank headings and default column 0, which is also the result when the
// file does not open or the method has no row.
SakukouHeader QuantityCatalog::SakukouHeaders(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    SakukouHeader header;
    const auto cn = CatalogAccess::open(*this, TmstFile);
    if (!cn)
        return header;
    for (db::Cursor rs = cn->query(QStringLiteral("SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ? "
                                                  "ORDER BY MT_MECODE"),
                                   {kouzai, kouhou});
         !rs.eof(); rs.moveNext()) {
        // Each standard has its own default column: kikaku 0 reads MT_SAKUF1 and 2 reads
        // MT_SAKUF3. A method without a standard (-1) uses MT_SAKUF1 as well.
        const QString column = QStringLiteral("MT_SAKUF") + QString::number(kikaku == -1 ? 1 : kikaku + 1);
        // The number comes from the caller, so the column may not exist in the table; it then
        // counts as empty text and the default column stays 0.
        const QString s = rs.hasField(column) ? rs.text(column, QString()) : QString();
        // The stored number counts drilling types from 0 and the result counts from 2, so "0"
        // gives 2 and "4" gives 6. Text that is not a number leaves the default alone.
        if (vb::IsNumeric(s))
            header.defaultColumn = vb::CInt(vb::CDblText(s)) + 2;
        for (int i = 1; i <= 5; ++i) {
            QString heading;
            for (int j = 1; j <= 4; ++j) {
                const QString name =
                    rs.text(QStringLiteral("MT_TYPNAME") + QString::number(i) + QString::number(j), QString());
                if (name.isEmpty())
                    continue;
                if (j > 1)
                    heading += QLatin1Char('\r');
                heading += name;
            }
            header.headings[size_t(i - 1)] = heading.isEmpty() ? QStringLiteral(" ") : heading;
        }
    }
    return header;
}

std::vector<SakukouRow> QuantityCatalog::SakukouRows(int16_t kouzai, int16_t kouhou, int16_t kikaku)
{
    std::vector<SakukouRow> rows;
    const auto cn = CatalogAccess::open(*this, TendonFile);
    if (!cn)
        return rows;
    QVariantList params{kouzai, kouhou};
    const QString sql = QStringLiteral("SELECT * FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?")
                        + standardCondition(kikaku, params) + QStringLiteral(" ORDER BY TD_NUM");
    for (db::Cursor rs = cn->query(sql, params); !rs.eof(); rs.moveNext()) {
        SakukouRow row;
        row.name = rs.text(QStringLiteral("TD_NAME"), QString());
        // Types 1 to 5 come from TD_SAKU1 to TD_SAKU5 and go to indexes 0 to 4, in the same order
        // as the headings of SakukouHeaders.
        for (int i = 1; i <= 5; ++i)
            row.diameters[size_t(i - 1)] = numberCell(rs, QStringLiteral("TD_SAKU") + QString::number(i));
        rows.push_back(row);
    }
    return rows;
}

} // namespace tervan::quantity

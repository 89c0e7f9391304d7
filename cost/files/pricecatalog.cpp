// The catalogue rebuild that ends every load of a unit-price file: the names
// of the standards of 33 materials come from the installation's tendon
// database and product tables, so that tendons and sizes registered there
// appear in the estimate under their own names.

#include "cost/files/pricefile.h"

#include "cost/engine/coststate.h"
#include "cost/files/costpaths.h"
#include "cost/files/parsedfiles.h"

#include "platform/db/database.h"

#include <QFileInfo>

#include <iterator>
#include <utility>

namespace qost::basF_PRICE {

namespace {

struct DbCatalogue {
    int16_t mt, s1, s2;
    int tdCode, tdMeCode;
    int tdStCode; // -1: every standard group, ordered by group then number
};

// In rebuild order.
constexpr DbCatalogue kDbCatalogues[] = {
    {1, 1, 1, 1, 1, -1},   {2, 1, 1, 1, 2, -1},   {7, 1, 0, 1, 5, -1},   {4, 1, 1, 1, 6, -1},
    {5, 1, 1, 1, 7, -1},   {55, 1, 1, 1, 8, -1},  {56, 1, 1, 1, 9, -1},  {59, 1, 0, 1, 10, -1},
    {63, 1, 0, 1, 13, -1}, {64, 1, 1, 1, 14, -1}, {70, 1, 1, 1, 15, -1}, {71, 1, 1, 1, 16, -1},
    {77, 1, 1, 1, 17, 0},  {78, 1, 1, 1, 17, 1},  {84, 1, 1, 1, 18, -1}, {88, 1, 1, 1, 19, -1},
    {8, 1, 0, 2, 1, 0},    {9, 1, 0, 2, 1, 1},    {85, 1, 1, 2, 1, 2},   {86, 1, 1, 2, 1, 3},
    {17, 1, 1, 4, 1, -1},
};

struct GridCatalogue {
    const char* file;
    int16_t mt;
};

constexpr GridCatalogue kGridCatalogues[] = {
    {"NijiPC.dat", 58},  {"NijiPUC.dat", 22}, {"NijiFIT.dat", 23}, {"NijiFFU.dat", 26},
    {"NijiKTB.dat", 57}, {"NijiACR.dat", 65}, {"NijiGET.dat", 66}, {"NijiKAL.dat", 67},
    {"NijiRCC.dat", 68}, {"NijiKIT.dat", 69}, {"NijiDSC.dat", 75}, {"NijiAPL.dat", 76},
};

// Gives the names to the consecutive standards of the material from row r on;
// stops at the end of the table or at the first row of another material.
void applyNames(PriceInfoRecord& rec, int16_t r, int16_t mt, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i) {
        const std::size_t row = static_cast<std::size_t>(r + i);
        if (row >= rec.Stdd.size() || rec.Stdd[row].MtCode != mt)
            return;
        rec.Stdd[row].StddName = names[i];
        rec.Stdd[row].StddPrintName = names[i];
    }
}

ProductTableReader& installedReader()
{
    static ProductTableReader reader = nullptr;
    return reader;
}

// Column 1 of the data rows of a saved product table, as the installed
// reader reads it; false when the table cannot be taken. A table read
// before and unchanged since is not read again.
bool readProductNames(const QString& path, QStringList& names)
{
    const ProductTableReader reader = installedReader();
    if (!reader)
        return false;
    auto& kept = state().productNames;
    fileio::FileStamp stamp;
    const bool stamped = fileio::stampFile(path, stamp);
    if (const QStringList* k = stamped ? kept.find(stamp) : nullptr) {
        names = *k;
        return true;
    }
    ++fileio::loaderReads();
    QStringList read;
    if (!reader(path, read))
        return false;
    names = read;
    if (stamped && fileio::settled(stamp))
        kept.keep(stamp, names);
    return true;
}

// The stamp under which the database lists may be kept: not while a
// write-ahead log beside the file holds changes the file's times do not show.
bool databaseStamp(const QString& path, fileio::FileStamp& stamp)
{
    return fileio::stampFile(path, stamp) && !QFileInfo::exists(path + QStringLiteral("-wal"));
}

QString tendonDatabasePath()
{
    QString rel = state().ancDbDataPath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rel.isEmpty() && !rel.endsWith(QLatin1Char('/')))
        rel += QLatin1Char('/');
    return baseFolder() + rel + QStringLiteral("dbTENDON.mdb");
}

} // namespace

ProductTableReader setProductTableReader(ProductTableReader reader)
{
    return std::exchange(installedReader(), reader);
}

void RebuildCatalogues()
{
    PriceInfoRecord& rec = state().priceInfo;

    // The database catalogues; an unreadable database or a missing key ends
    // the rebuild, the names set so far stay.
    const QString dbPath = tendonDatabasePath();
    if (!QFileInfo(dbPath).isFile())
        return;
    fileio::FileStamp dbStamp;
    const bool dbStamped = databaseStamp(dbPath, dbStamp);
    if (const std::vector<QStringList>* kept = dbStamped ? state().catalogueNames.find(dbStamp) : nullptr) {
        for (std::size_t i = 0; i < std::size(kDbCatalogues); ++i) {
            const DbCatalogue& c = kDbCatalogues[i];
            const int16_t r = FindStddIndex(rec, c.mt, c.s1, c.s2);
            if (r == 0)
                return;
            applyNames(rec, r, c.mt, (*kept)[i]);
        }
    } else try {
        ++fileio::loaderReads();
        db::Database dbase;
        dbase.open(dbPath, db::Share::Shared);
        // Kept only when every list was read.
        std::vector<QStringList> lists;
        for (const DbCatalogue& c : kDbCatalogues) {
            const int16_t r = FindStddIndex(rec, c.mt, c.s1, c.s2);
            if (r == 0)
                return;
            db::Cursor cur = c.tdStCode < 0
                ? dbase.query(QStringLiteral("SELECT TD_NAME FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ? "
                                             "ORDER BY TD_STCODE, TD_NUM"),
                              {c.tdCode, c.tdMeCode})
                : dbase.query(QStringLiteral("SELECT TD_NAME FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ? "
                                             "AND TD_STCODE = ? ORDER BY TD_NUM"),
                              {c.tdCode, c.tdMeCode, c.tdStCode});
            QStringList names;
            for (; !cur.eof(); cur.moveNext())
                names << cur.text(QStringLiteral("TD_NAME"), QString());
            applyNames(rec, r, c.mt, names);
            lists.push_back(std::move(names));
        }
        if (dbStamped && fileio::settled(dbStamp))
            state().catalogueNames.keep(dbStamp, std::move(lists));
    } catch (const db::DbError&) {
        return;
    } catch (const vb::VbError&) {
        return;
    }

    // The product tables of the reaction-structure library; a table that
    // cannot be read keeps the stored names of its material.
    for (const GridCatalogue& g : kGridCatalogues) {
        const int16_t r = FindStddIndex(rec, g.mt, 1, 1);
        if (r == 0)
            return;
        QStringList names;
        if (readProductNames(productTableFolder() + QLatin1String(g.file), names))
            applyNames(rec, r, g.mt, names);
    }
}

} // namespace qost::basF_PRICE

// The inventory of the standard table files: every stored column of every
// delivered table file is either tried or skipped with its reason. A tried
// column gets a value its editor's cell would not keep (below its range,
// above it, with more decimals than it keeps, or a text the data files cannot
// hold) written into a copy of the file; the library's load must refuse that
// file as a whole, naming file, table, row and column and the range, and keep
// every table in memory as it was. The tables that only their editors read
// (ground, concrete, box-out) are refused by the editors' load the same way.
// A column of a delivered file that no declaration covers fails the
// inventory, so a new column cannot slip in unchecked.

#include "reaction/products/nijisheet.h"
#include "reaction/tables/baskikaku.h"
#include "reaction/tables/tablefile.h"
#include "reaction/tables/tableschema.h"

#include "platform/grid/sheetinput.h"
#include "platform/grid/sheetmodel.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include <iostream>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using basKikaku::TableId;
using basKikaku::TableSchema;

QString deliveredFolder()
{
    return qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData");
}

const char* const MarkReason = "mark column: any text but \"0\" and the empty text reads as set; no value to refuse";

// Every value the library's tables hold, as bytes, to see that a refused
// file changes none of them.
QByteArray inMemory(const KikakuTables& t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int16_t r = 1; r <= 12; ++r) {
        const auto& b = t.KoIkeiTable.row(r);
        out << b.IsUse << b.Name << b.UnitMass << b.Diameter << b.Area << b.Perimeter;
    }
    auto steel = [&out](const auto& table, int rows, int lastCol) {
        for (int r = 1; r <= rows; ++r) {
            out << table[r].IsUse;
            for (int c = 2; c <= lastCol; ++c)
                out << table[r].Value[c];
        }
    };
    steel(t.KoHTable, 99, 14);
    steel(t.KoMizoTable, 99, 13);
    steel(t.KoTohenTable, 40, 12);
    steel(t.KoHutoTable, 13, 12);
    out << t.KoHCount << t.KoMizoCount;
    auto products = [&out](const auto& table, int rows) {
        for (int r = 1; r <= rows; ++r) {
            const auto& p = table[r];
            out << p.Name << p.Tate << p.Yoko << p.Naname << p.Atsusa << p.A << p.Ta << p.W;
        }
    };
    products(t.NijiPCTable, 54);
    products(t.NijiPUCTable, 54);
    products(t.NijiFITTable, 18);
    products(t.NijiFFUTable, 46);
    products(t.NijiKTBTable, 67);
    products(t.NijiACRTable, 26);
    products(t.NijiGETTable, 4);
    products(t.NijiKALTable, 18);
    products(t.NijiRCCTable, 30);
    products(t.NijiKITTable, 72);
    products(t.NijiDSCTable, 23);
    products(t.NijiAPLTable, 27);
    for (const auto* table : {&t.KozaiSS400Table, &t.KozaiSS490Table})
        for (int r = 1; r <= 2; ++r)
            out << (*table)[r].GravChouki << (*table)[r].GravTanki << (*table)[r].SIChouki << (*table)[r].SITanki;
    return bytes;
}

// A value the column's cells would not keep, with the words the refusal
// must hold.
struct Bad {
    int row;
    QString text;
    QString reason;
};

std::vector<Bad> badValues(const basKikaku::ColumnFormat& f, int lastRow)
{
    if (f.type == grid::CellType::Edit)
        return {{1, QStringLiteral("製品\u2460\U0001F600"), QStringLiteral("Shift-JIS")}};
    const QString range = grid::numberText(f.minimum, f.decimals) + QStringLiteral("～")
                          + grid::numberText(f.maximum, f.decimals);
    const double step = 1.0 / std::pow(10.0, f.decimals);
    return {{1, grid::numberText(f.minimum - 1, f.decimals), range},
            {lastRow, grid::numberText(f.maximum * 10 + 1, f.decimals), range},
            // One decimal more than the cell keeps, inside the range.
            {1, grid::numberText(f.minimum + step / 2, f.decimals + 1),
             f.decimals == 0 ? QStringLiteral("整数") : QStringLiteral("小数点以下")}};
}

const basKikaku::ColumnFormat* formatOf(const TableSchema& s, int col)
{
    for (const basKikaku::ColumnFormat& f : s.formats)
        if (col >= f.first && col <= f.last)
            return &f;
    return nullptr;
}

QString kindOf(TableId id)
{
    if (id <= TableId::KoHuto)
        return QStringLiteral("bar and steel-section tables");
    if (id <= TableId::NijiAPL)
        return QStringLiteral("product tables");
    if (id <= TableId::KozaiSS490)
        return QStringLiteral("steel allowable-stress tables");
    return QStringLiteral("tables only their editors read (ground, concrete, box-out)");
}

struct Count {
    int files = 0;
    int fields = 0;
    int tried = 0;
    int skipped = 0;
    std::map<std::string, int> reasons;
};

bool writeSheet(const grid::SheetModel& sheet, const QString& path)
{
    QString why;
    return sheet.save(path, &why);
}

} // namespace

TEST(TablesInventory, EveryStoredColumnIsRefusedOutsideItsCellOrSkippedWithAReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    for (TableId id : basKikaku::AllTableIds()) {
        const QString name = basKikaku::Schema(id).fileName;
        ASSERT_TRUE(QFile::copy(deliveredFolder() + u'/' + name, folder + name)) << name.toStdString();
    }

    KikakuTables fresh;
    ASSERT_TRUE(basKikaku::LoadAllTables(fresh, folder).isEmpty());

    std::map<QString, Count> counts;
    int selectionFiles = 0;
    std::set<std::pair<int, int>> selectionTried; // (table, column) whose bad values it refused
    for (TableId id : basKikaku::AllTableIds()) {
        const TableSchema& schema = basKikaku::Schema(id);
        const QString path = folder + schema.fileName;
        SCOPED_TRACE(schema.fileName.toStdString());
        grid::SheetModel delivered;
        ASSERT_TRUE(delivered.load(path));
        // The delivered file itself is taken.
        ASSERT_EQ(basKikaku::StoredValueRefusals(delivered, schema), QStringList())
            << basKikaku::StoredValueRefusals(delivered, schema).join(u'\n').toStdString();
        const int lastRow = basKikaku::StoredRowCount(delivered, schema);
        ASSERT_GT(lastRow, 0);
        if (basKikaku::IsProductTable(id)) {
            NijiSheet selection;
            ASSERT_TRUE(selection.load(path, id));
            EXPECT_EQ(selection.rowCount(), schema.rows);
            QStringList names;
            ASSERT_TRUE(ProductTableNames(path, names));
            EXPECT_EQ(names.size(), schema.rows);
            ++selectionFiles;
        }

        Count& count = counts[kindOf(id)];
        ++count.files;
        for (int col = 1; col <= std::max(delivered.columnCount(), schema.columns); ++col) {
            ++count.fields;
            const basKikaku::ColumnFormat* f = formatOf(schema, col);
            if (!f) {
                ADD_FAILURE() << schema.fileName.toStdString() << " column " << col
                              << ": neither declared nor skipped with a reason";
                continue;
            }
            if (f->type == grid::CellType::Check) {
                ++count.skipped;
                ++count.reasons[MarkReason];
                continue;
            }
            ++count.tried;
            for (const Bad& bad : badValues(*f, lastRow)) {
                SCOPED_TRACE(QStringLiteral("%1行%2列 = %3").arg(bad.row).arg(col).arg(bad.text).toStdString());
                grid::SheetModel damaged;
                ASSERT_TRUE(damaged.load(path));
                damaged.setText(col, bad.row, bad.text);
                ASSERT_TRUE(writeSheet(damaged, path));
                QString refusal;
                if (schema.reader) {
                    KikakuTables tables = fresh;
                    const QByteArray before = inMemory(tables);
                    const QStringList problems = basKikaku::LoadAllTables(tables, folder);
                    ASSERT_EQ(problems.size(), 1);
                    refusal = problems.first();
                    EXPECT_TRUE(inMemory(tables) == before) << "a refused file changes nothing in memory";
                } else {
                    grid::SheetModel editor;
                    EXPECT_FALSE(basKikaku::LoadTableSheet(editor, schema, folder, 0, &refusal));
                    EXPECT_NE(editor.text(col, bad.row), bad.text) << "the editor shows none of the refused file";
                }
                EXPECT_TRUE(refusal.startsWith(schema.fileName) || refusal.startsWith(path)) << refusal.toStdString();
                // The product choice of the automatic design reads the
                // product tables on its own road: it refuses the same file
                // with the same reason and keeps no row of it.
                if (basKikaku::IsProductTable(id)) {
                    NijiSheet selection;
                    QString selectionRefusal;
                    EXPECT_FALSE(selection.load(path, id, &selectionRefusal));
                    EXPECT_EQ(selection.rowCount(), 0);
                    EXPECT_TRUE(selectionRefusal.startsWith(path));
                    EXPECT_EQ(selectionRefusal.section(u'\r', 1, -1), refusal.section(u'\r', 1, -1))
                        << selectionRefusal.toStdString() << "\n" << refusal.toStdString();
                    selectionTried.insert({int(id), col});
                    // The cost library's price catalogue takes its product
                    // names through the same reader: none from this file.
                    QStringList names = {QStringLiteral("保存名")};
                    EXPECT_FALSE(ProductTableNames(path, names));
                    EXPECT_EQ(names, QStringList{QStringLiteral("保存名")});
                }
                for (const QString& words : {QStringLiteral("表「%1」").arg(schema.title),
                                             QStringLiteral("%1行目").arg(bad.row), bad.reason})
                    EXPECT_TRUE(refusal.contains(words)) << words.toStdString() << "\n" << refusal.toStdString();
                // The column is named by its headings (or its number where
                // the file has none).
                EXPECT_TRUE(refusal.contains(QStringLiteral("行目「")) || refusal.contains(QStringLiteral("列")))
                    << refusal.toStdString();

                QFile::remove(path);
                ASSERT_TRUE(QFile::copy(deliveredFolder() + u'/' + schema.fileName, path));
            }
        }
    }
    int fields = 0, tried = 0, skipped = 0;
    for (const auto& [kind, c] : counts) {
        std::cout << qPrintable(kind) << ": files " << c.files << ", columns " << c.fields << ", tried " << c.tried
                  << ", skipped " << c.skipped << "\n";
        for (const auto& [reason, n] : c.reasons)
            std::cout << "    skipped " << n << ": " << reason << "\n";
        fields += c.fields;
        tried += c.tried;
        skipped += c.skipped;
    }
    std::cout << "table files: columns " << fields << ", tried " << tried << ", skipped " << skipped << "\n";
    EXPECT_EQ(fields, tried + skipped);
    const int selectionColumns = int(selectionTried.size());
    std::cout << "product choice of the automatic design and product names of the price catalogue: files "
              << selectionFiles << ", columns tried " << selectionColumns << "\n";
    EXPECT_EQ(selectionFiles, 12);
    EXPECT_EQ(selectionColumns, counts[QStringLiteral("product tables")].tried);
}

} // namespace kovo

namespace kovo {

// The delivered values taken though their cells would not keep them are
// taken only where they stand and only as delivered: the list names cells the
// delivered files hold, and another value of as many decimals in the same
// cell is refused.
TEST(TablesInventory, DeliveredValuesOutsideTheirCellsAreTakenOnlyAsDelivered)
{
    ASSERT_FALSE(basKikaku::DeliveredValues().empty());
    for (const basKikaku::DeliveredValue& v : basKikaku::DeliveredValues()) {
        const TableSchema& schema = basKikaku::Schema(v.table);
        SCOPED_TRACE(QStringLiteral("%1 %2行%3列").arg(schema.fileName).arg(v.row).arg(v.col).toStdString());
        grid::SheetModel sheet;
        ASSERT_TRUE(sheet.load(deliveredFolder() + u'/' + schema.fileName));
        EXPECT_EQ(sheet.text(v.col, v.row), QLatin1String(v.text));
        EXPECT_TRUE(basKikaku::StoredValueRefusal(sheet, schema).isEmpty());
        QString other = QLatin1String(v.text);
        other[other.size() - 1] = other.back() == u'1' ? u'2' : u'1';
        sheet.setText(v.col, v.row, other);
        const QString refusal = basKikaku::StoredValueRefusal(sheet, schema);
        EXPECT_TRUE(refusal.contains(QStringLiteral("%1行目").arg(v.row)) && refusal.contains(other))
            << refusal.toStdString();
    }
}

} // namespace kovo

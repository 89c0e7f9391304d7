// The steel allowable-stress tables: the gravitational pair stands in the
// table as the standard gives it, and only a cell left empty is derived from
// its SI value.

#include "reaction/tables/baskikaku.h"
#include "reaction/tables/tableschema.h"
#include "platform/grid/sheetmodel.h"

#include <gtest/gtest.h>

namespace kovo {

namespace {

// Two data rows of four columns, tab-separated as in the saved table.
grid::SheetModel steelSheet(const QString& row1, const QString& row2)
{
    grid::SheetModel s(4, 2);
    const QString rows[2] = {row1, row2};
    for (int r = 1; r <= 2; ++r) {
        const QStringList cells = rows[r - 1].split(u'\t');
        for (int c = 1; c <= int(cells.size()); ++c)
            s.setText(c, r, cells[c - 1]);
    }
    return s;
}

} // namespace

TEST(TablesSteel, GravitationalCellsAreTakenAndOnlyEmptyOnesDerived)
{
    struct Case {
        const char* what;
        const char* row1;
        const char* row2;
        double grav[2][2]; // rows 1 and 2: long-term, short-term
    };
    const Case cases[] = {
        {"as given", "140\t210\t1400\t2100", "80\t120\t800\t1200", {{1400, 2100}, {800, 1200}}},
        // 140 x 100 / 9.80665 = 1427.6 and 80 -> 815.8, rounded down.
        {"row left empty", "140\t210", "80\t120\t800\t1200", {{1427, 2141}, {800, 1200}}},
        {"one cell left empty", "140\t210\t1400\t", "80\t120\t\t1200", {{1400, 2141}, {815, 1200}}},
        // A user's own values are kept, whatever the SI columns say.
        {"user values", "150\t225\t1500\t2250", "85\t127\t850\t1270", {{1500, 2250}, {850, 1270}}},
    };
    for (const Case& c : cases) {
        const grid::SheetModel s = steelSheet(QString::fromUtf8(c.row1), QString::fromUtf8(c.row2));
        KikakuTables t;
        basKikaku::ReadKozaiSS400(s, t);
        basKikaku::ReadKozaiSS490(s, t);
        for (int r = 1; r <= 2; ++r) {
            for (const auto* table : {&t.KozaiSS400Table, &t.KozaiSS490Table}) {
                EXPECT_EQ((*table)[r].GravChouki, c.grav[r - 1][0]) << c.what << " row " << r;
                EXPECT_EQ((*table)[r].GravTanki, c.grav[r - 1][1]) << c.what << " row " << r;
            }
        }
    }
}

// No allowable stress is 0: a stored 0, or an SI cell left empty (it would
// read as 0), is refused by both readers as the editor's OK refuses it, and
// the table keeps what it held; an empty gravitational cell is derived.
TEST(TablesSteel, AZeroOrMissingAllowableStressIsRefused)
{
    struct Case {
        const char* what;
        const char* row1;
        const char* row2;
        const char* words; // empty: taken
    };
    const Case cases[] = {
        {"every value given", "140\t210\t1400\t2100", "80\t120\t800\t1200", ""},
        {"smallest value", "0.1\t210", "80\t120", ""},
        {"gravitational cells left empty", "140\t210\t\t", "80\t120", ""},
        {"SI long-term 0", "0\t210", "80\t120", "1行目「長期」に「0」は入力できません。"},
        {"SI short-term 0.0", "140\t210", "80\t0.0", "2行目「短期」に「0.0」は入力できません。"},
        {"SI cell left empty", "140\t", "80\t120", "1行目「短期」が空欄です。"},
        {"gravitational 0", "140\t210\t0\t2100", "80\t120", "0.1～99999.9"},
    };
    for (const auto& [id, read] : {std::pair{basKikaku::TableId::KozaiSS400, &basKikaku::ReadKozaiSS400},
                                   std::pair{basKikaku::TableId::KozaiSS490, &basKikaku::ReadKozaiSS490}}) {
        const basKikaku::TableSchema& schema = basKikaku::Schema(id);
        for (const Case& c : cases) {
            SCOPED_TRACE(schema.fileName.toStdString() + ": " + c.what);
            grid::SheetModel s = steelSheet(QString::fromUtf8(c.row1), QString::fromUtf8(c.row2));
            s.setHeadingRowCount(1);
            s.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("長期"));
            s.setText(2, grid::SheetModel::HeadingRow, QStringLiteral("短期"));
            KikakuTables t;
            (id == basKikaku::TableId::KozaiSS400 ? t.KozaiSS400Table : t.KozaiSS490Table)[1].SIChouki = 999;
            const QString words = QString::fromUtf8(c.words);
            if (words.isEmpty()) {
                EXPECT_NO_THROW(read(s, t));
                continue;
            }
            try {
                read(s, t);
                ADD_FAILURE() << "taken";
            } catch (const basKikaku::StoredValueError& e) {
                EXPECT_TRUE(e.text().contains(QStringLiteral("表「%1」").arg(schema.title)));
                EXPECT_TRUE(e.text().contains(words)) << e.text().toStdString();
                EXPECT_TRUE(e.text().contains(QStringLiteral("0.1～99999.9"))) << e.text().toStdString();
            }
            EXPECT_EQ((id == basKikaku::TableId::KozaiSS400 ? t.KozaiSS400Table : t.KozaiSS490Table)[1].SIChouki,
                      999);
        }
    }
}

TEST(TablesSteel, DeliveredSS490HoldsTheStandardsGravitationalValues)
{
    grid::SheetModel s;
    ASSERT_TRUE(s.load(qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData/KozaiSS490.dat")));
    KikakuTables t;
    basKikaku::ReadKozaiSS490(s, t);
    EXPECT_EQ(t.KozaiSS490Table[1].SIChouki, 185);
    EXPECT_EQ(t.KozaiSS490Table[1].GravChouki, 1900);
    EXPECT_EQ(t.KozaiSS490Table[1].GravTanki, 2850);
    EXPECT_EQ(t.KozaiSS490Table[2].GravChouki, 1100);
    EXPECT_EQ(t.KozaiSS490Table[2].GravTanki, 1650);
}

} // namespace kovo

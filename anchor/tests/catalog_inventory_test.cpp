// The inventory of the catalogue tables: every column of the tendon master,
// tendon and name tables of the delivered catalogues is tried, skipped with
// its reason, or listed as not declared yet. A tried column first gets the
// widest value it holds, stored as a dialog stores it, which loads without a
// word; then a value no registration dialog could have stored (a text wider
// than its field, a number beyond its range) written into a copy of the
// catalogue, and the load must stop with one box naming file, table, row and column, leaving
// what was loaded before as it was. A column of a delivered table that is in
// none of the lists fails the inventory, so a new column cannot slip in
// unchecked.

#include "anchordata_support.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/catalog/catalogreadcheck.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reportstate.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <iostream>
#include <map>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// Columns that hold no value a registration dialog stores, with why they are
// not tried. Matched on the column name without its trailing digits.
struct Skip {
    const char* table;
    const char* stem;
    const char* reason;
};

const Skip kSkips[] = {
    {"TMST", "MT_CODE", "key column: every value names a row, none is out of range"},
    {"TMST", "MT_MECODE", "key column: every value names a row, none is out of range"},
    {"TENDON", "TD_CODE", "key column: every value names a row, none is out of range"},
    {"TENDON", "TD_MECODE", "key column: every value names a row, none is out of range"},
    {"TENDON", "TD_STCODE", "key column: every value names a row, none is out of range"},
    {"TENDON", "TD_NUM", "key column: every value names a row, none is out of range"},
    {"NAME", "NM_CODE", "key column: every value names a row, none is out of range"},
    {"NAME", "NM_MECODE", "key column: every value names a row, none is out of range"},
    {"TMST", "MT_DLTFLG", "flag: only \"1\" means deleted, any other text is a live row"},
    {"TENDON", "TD_FLG", "flag: only \"1\" marks a candidate, any other text is not one"},
};

// Columns whose range is not declared yet: counted and listed, never passed
// as tried. Every column of the delivered tables is now declared; a column
// added here must say why it is left.
const std::vector<Skip> kNotDeclared{};

QString stemOf(const QString& column)
{
    QString s = column;
    // TD_TENLDSI and MT_TENLD1SI belong to the stems TD_TENLDSI and MT_TENLD.
    static const QRegularExpression trailing(QStringLiteral("[0-9]+(SI)?$"));
    return s.remove(trailing);
}

const Skip* listed(const Skip* begin, const Skip* end, const QString& table, const QString& column)
{
    for (const Skip* s = begin; s != end; ++s) {
        if (table != QString::fromUtf8(s->table))
            continue;
        const QString stem = QString::fromUtf8(s->stem);
        if (stemOf(column) == stem || (stem.endsWith(QLatin1Char('_')) && column.startsWith(stem)))
            return s;
    }
    return nullptr;
}

// A column's values on both sides of its declared limit, each written as a
// registration dialog stores it: the widest text, the last choice or the
// top of the range (in a single for a decimal column), which loads without
// a word; and a value no dialog could have stored. None when the column has
// no declaration. A column declared for more than one kind of row takes the
// declaration whose row condition the damaged row (where) meets.
struct Edge {
    QVariant atLimit;
    QVariant beyond;
};

std::optional<Edge> declaredEdge(const QString& path, const QString& table, const QString& column,
                                 const QString& where)
{
    const QString stem = stemOf(column);
    for (const catalog::TextField& f : catalog::textFields()) {
        if (table != QString::fromUtf8(f.table))
            continue;
        for (const QString& c : QString::fromUtf8(f.columns).split(QLatin1Char('/')))
            if (c == stem) // full-width Ａ, two bytes each
                return Edge{QVariant(QString(f.maxBytes / 2, QChar(0xFF21))),
                            QVariant(QString(f.maxBytes / 2 + 1, QChar(0xFF21)))};
    }
    for (const catalog::ChoiceField& f : catalog::choiceFields())
        if (table == QString::fromUtf8(f.table) && stem == QString::fromUtf8(f.columns))
            return Edge{QVariant(catalog::choicesOf(f).last()),
                        QVariant(QString::number(catalog::choicesOf(f).size()))};
    for (const catalog::NumberField& f : catalog::numberFields()) {
        // The column itself, or one of its numbered columns with the suffix.
        const QRegularExpression named(QStringLiteral("^%1([0-9]+%2)?$")
                                           .arg(QRegularExpression::escape(QString::fromUtf8(f.columns)),
                                                QRegularExpression::escape(QString::fromUtf8(f.suffix))));
        if (table != QString::fromUtf8(f.table) || !named.match(column).hasMatch())
            continue;
        if (*f.rows) {
            db::Database d;
            d.open(path);
            const bool meets = d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (%2) AND (%3)")
                                            .arg(table, where, QString::fromUtf8(f.rows)))
                                   .toInt()
                               == 1;
            d.close();
            if (!meets)
                continue;
        }
        // A 16-bit column declared to its full width cannot hold the value
        // above its top: the one below its bottom is tried instead.
        const QVariant beyond = f.maximum == 32767 ? QVariant(f.minimum - 1) : QVariant(f.maximum + 1);
        return Edge{QVariant(double(float(f.maximum))), beyond};
    }
    return std::nullopt;
}

struct TableCase {
    const char* file;
    const char* table;
    QString where;       // the damaged row, as SQL
    QString rowNamed;    // how the box names that row
    // Loads the table as the program does; the fingerprint of what it keeps
    // in memory afterwards.
    std::function<void()> load;
    std::function<QString()> memory;
};

QString tmstMemory()
{
    const AnchorState& s = state();
    QStringList out{QString::number(s.intTmstRowCount)};
    for (int i = 0; i < s.intTmstRowCount && i < int(s.usrTmstRow.size()); ++i) {
        const typTMSTINF& m = s.usrTmstRow[size_t(i)].master;
        out << QString::number(m.intCode) + QLatin1Char('/') + QString::number(m.intMeCode) + m.strMeName
                   + m.usrSTA[0].strStaName + m.strTypName[0][0];
    }
    return out.join(QLatin1Char('|'));
}

QString seeeMemory()
{
    const ReportState& s = state().report;
    QStringList out{QString::number(s.intSeeeRowCount2)};
    for (const typTENDON& t : s.usrSeeeRows2)
        out << t.TD_NAME + QString::number(t.TD_SYUTYOU) + QString::number(t.TD_PLATE[0].TD_PLTLEG)
                   + QString::number(t.TD_SAKU[0]);
    return out.join(QLatin1Char('|'));
}

// The name table has no list loader of its own: its rows are read one product
// at a time. The walk reads every row the way the registration reads one and
// keeps them only when the whole table was read.
std::vector<typNAME> g_names;

void loadNames()
{
    ASSERT_TRUE(basDB_NAME::OpenNameDB());
    std::vector<typNAME> rows;
    bool whole = basDB_NAME::SelectName({0, 0}, {999, 999}) > 0;
    for (typNAME rec; whole;) {
        const int16_t rc = basDB_NAME::ReadNextName(rec);
        if (rc == 2)
            break;
        if (rc != 0)
            whole = false;
        else
            rows.push_back(rec);
    }
    if (whole)
        g_names = rows;
    basDB_NAME::CloseNameDB();
}

QString nameMemory()
{
    QStringList out{QString::number(g_names.size())};
    for (const typNAME& n : g_names)
        out << n.NM_PLATE[0] + n.NM_NAT[0];
    return out.join(QLatin1Char('|'));
}

} // namespace

TEST(CatalogInventory, EveryColumnIsTriedOrSkippedWithItsReason)
{
    AnchorDataTree tree;
    // The last row of each loaded set: a loader that took the rows before a
    // refused one as the whole list would show here.
    const TableCase cases[] = {
        {"dbTMST.mdb", "TMST", {}, {}, [] { basAnchor::LoadTendonMaster(); }, tmstMemory},
        {"dbTENDON.mdb", "TENDON", {}, {}, [] { basReport::LoadSeeeTendonRows(2); }, seeeMemory},
        {"dbNAME.mdb", "NAME", {}, {}, loadNames, nameMemory},
    };
    std::vector<TableCase> tables(std::begin(cases), std::end(cases));
    {
        db::Database d;
        d.open(tree.catalog(QStringLiteral("dbTMST.mdb")));
        const QVariant code = d.scalar(QStringLiteral("SELECT MAX(MT_CODE) FROM TMST"));
        const QVariant me = d.scalar(QStringLiteral("SELECT MAX(MT_MECODE) FROM TMST WHERE MT_CODE = ?"), {code});
        tables[0].where = QStringLiteral("MT_CODE = %1 AND MT_MECODE = %2").arg(code.toInt()).arg(me.toInt());
        tables[0].rowNamed = QStringLiteral("MT_CODE=%1, MT_MECODE=%2").arg(code.toInt()).arg(me.toInt());
        d.close();
        d.open(tree.catalog(QStringLiteral("dbTENDON.mdb")));
        const QVariant num = d.scalar(
            QStringLiteral("SELECT MAX(TD_NUM) FROM TENDON WHERE TD_CODE = 2 AND TD_MECODE = 1 AND TD_STCODE = 2"));
        ASSERT_FALSE(num.isNull()) << "the delivered tendons have no anchor-body rows of standard 2";
        tables[1].where = QStringLiteral("TD_CODE = 2 AND TD_MECODE = 1 AND TD_STCODE = 2 AND TD_NUM = %1").arg(num.toInt());
        tables[1].rowNamed = QStringLiteral("TD_CODE=2, TD_MECODE=1, TD_STCODE=2, TD_NUM=%1").arg(num.toInt());
        d.close();
        d.open(tree.catalog(QStringLiteral("dbNAME.mdb")));
        const QVariant ncode = d.scalar(QStringLiteral("SELECT MAX(NM_CODE) FROM NAME"));
        const QVariant nme = d.scalar(QStringLiteral("SELECT MAX(NM_MECODE) FROM NAME WHERE NM_CODE = ?"), {ncode});
        tables[2].where = QStringLiteral("NM_CODE = %1 AND NM_MECODE = %2").arg(ncode.toInt()).arg(nme.toInt());
        tables[2].rowNamed = QStringLiteral("NM_CODE=%1, NM_MECODE=%2").arg(ncode.toInt()).arg(nme.toInt());
        d.close();
    }

    for (const TableCase& t : tables) {
        const QString table = QString::fromUtf8(t.table);
        const QString path = tree.catalog(QString::fromUtf8(t.file));
        QStringList columns;
        {
            db::Database d;
            d.open(path);
            columns = d.openTable(table).fieldNames();
            d.close();
        }

        // The delivered catalogue loads without a word.
        msg::ScriptedResponder quiet;
        t.load();
        ASSERT_TRUE(quiet.messages().isEmpty()) << t.file << ": " << quiet.messages().value(0).text.toStdString();
        const QString before = t.memory();
        ASSERT_NE(before, QStringLiteral("0")) << t.file << ": nothing loaded";

        int tried = 0;
        std::map<std::string, int> skipped, notDeclared;
        for (const QString& column : columns) {
            SCOPED_TRACE(std::string(t.table) + "." + column.toStdString());
            const std::optional<Edge> edge = declaredEdge(path, table, column, t.where);
            if (!edge) {
                if (const Skip* s = listed(std::begin(kSkips), std::end(kSkips), table, column))
                    ++skipped[s->reason];
                else if (const Skip* n = listed(kNotDeclared.data(), kNotDeclared.data() + kNotDeclared.size(), table,
                                                column))
                    ++notDeclared[n->reason];
                else
                    ADD_FAILURE() << "column neither declared nor skipped";
                continue;
            }
            ++tried;
            db::Database d;
            d.open(path);
            const QVariant old = d.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, t.where));
            ASSERT_EQ(
                d.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, t.where), {edge->atLimit}),
                1);
            d.close();
            {
                msg::ScriptedResponder atLimit;
                t.load();
                EXPECT_TRUE(atLimit.messages().isEmpty())
                    << edge->atLimit.toString().toStdString() << ": "
                    << atLimit.messages().value(0).text.toStdString();
            }
            // What the refusal must leave in memory: the list as just loaded.
            const QString loaded = t.memory();
            d.open(path);
            ASSERT_EQ(
                d.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, t.where), {edge->beyond}),
                1);
            d.close();

            msg::ScriptedResponder boxes;
            t.load();
            ASSERT_EQ(boxes.messages().size(), 1);
            const QString text = boxes.messages()[0].text;
            EXPECT_TRUE(text.contains(QString::fromUtf8(t.file))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("テーブル名：") + table)) << text.toStdString();
            EXPECT_TRUE(text.contains(t.rowNamed)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("項目名　：") + column + QStringLiteral("（")))
                << text.toStdString();
            EXPECT_EQ(t.memory(), loaded);

            d.open(path);
            d.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, t.where), {old});
            d.close();
        }
        int skippedCount = 0, notDeclaredCount = 0;
        for (const auto& [reason, n] : skipped)
            skippedCount += n;
        for (const auto& [reason, n] : notDeclared)
            notDeclaredCount += n;
        std::cout << t.file << " " << t.table << ": columns " << columns.size() << ", tried " << tried
                  << ", skipped " << skippedCount << ", not declared yet " << notDeclaredCount << "\n";
        for (const auto& [reason, n] : skipped)
            std::cout << "    skipped " << n << ": " << reason << "\n";
        for (const auto& [reason, n] : notDeclared)
            std::cout << "    not declared " << n << ": " << reason << "\n";
        EXPECT_EQ(tried + skippedCount + notDeclaredCount, columns.size());
    }
}

// The writers hold a row to the same declarations: a value beyond its range
// is refused with one box naming the column and the range, and the stored
// row stays as it was; the top of a range, kept in a single, is stored.
TEST(CatalogInventory, WritersRefuseAValueBeyondItsDeclaration)
{
    AnchorDataTree tree;
    struct Case {
        const char* what;
        std::function<void(typTENDON&)> tendon; // or
        std::function<void(typTMSTINF&)> master;
        const char* column; // empty: the row is stored
        const char* range;
    };
    const Case cases[] = {
        {"perimeter above", [](typTENDON& t) { t.TD_SYUTYOU = 1000; }, {}, "TD_SYUTYOU（", "1.00 ～ 999.99"},
        {"perimeter at the top", [](typTENDON& t) { t.TD_SYUTYOU = 999.99f; }, {}, "", ""},
        {"plate hole above", [](typTENDON& t) { t.TD_PLATE[2].TD_PLTH = 100000; }, {}, "TD_PLTH3（", "99999.99"},
        {"ring length above", [](typTENDON& t) { t.TD_BODY[1].TD_RNG = 1000; }, {}, "TD_RNG2（", "0 ～ 999"},
        {"bearing area below", [](typTENDON& t) { t.TD_SSL.TD_SSL_F = -1; }, {}, "TD_SSL_F（", "0.01 ～ 9999.99"},
        {"strand load in N above", {}, [](typTMSTINF& m) { m.usrSTA[1].lngTenLd[1] = 10000000; }, "MT_TENLD2SI（",
         "1 ～ 9999999"},
        {"nut number above", {}, [](typTMSTINF& m) { m.usrSTA[0].intNutNo = 10; }, "MT_NUTNO1（", "0 ～ 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool refused = *c.column != 0;
        msg::ScriptedResponder boxes;
        if (c.tendon) {
            const TendonKey key{1, 1, 0, 0};
            ASSERT_TRUE(basDB_TENDON::OpenTendonDB());
            typTENDON before, row;
            ASSERT_EQ(basDB_TENDON::SelectTendon(key, key, 0), 1);
            ASSERT_EQ(basDB_TENDON::ReadNextTendon(before), 0);
            row = before;
            c.tendon(row);
            EXPECT_EQ(basDB_TENDON::PutTendon(row), refused ? 1 : 0);
            typTENDON back;
            ASSERT_EQ(basDB_TENDON::SelectTendon(key, key, 0), 1);
            if (refused) {
                ASSERT_EQ(basDB_TENDON::ReadNextTendon(back), 0);
                EXPECT_EQ(back.TD_SYUTYOU, before.TD_SYUTYOU);
                EXPECT_EQ(back.TD_PLATE[2].TD_PLTH, before.TD_PLATE[2].TD_PLTH);
                EXPECT_EQ(back.TD_BODY[1].TD_RNG, before.TD_BODY[1].TD_RNG);
                EXPECT_EQ(back.TD_SSL.TD_SSL_F, before.TD_SSL.TD_SSL_F);
            } else {
                ASSERT_EQ(basDB_TENDON::ReadNextTendon(back), 0); // read back without a box
                EXPECT_EQ(back.TD_SYUTYOU, row.TD_SYUTYOU);
                ASSERT_EQ(basDB_TENDON::PutTendon(before), 0);
            }
            basDB_TENDON::CloseTendonDB();
        } else {
            ASSERT_TRUE(basDB_TMST::OpenTmstDB());
            typTMSTINF before, row;
            ASSERT_EQ(basDB_TMST::SelectTmst(1, 20, 1, 20), 1);
            ASSERT_EQ(basDB_TMST::ReadNextTmst(before), 0);
            row = before;
            c.master(row);
            EXPECT_EQ(basDB_TMST::WriteTmst(row), refused ? 1 : 0);
            typTMSTINF back;
            ASSERT_EQ(basDB_TMST::SelectTmst(1, 20, 1, 20), 1);
            ASSERT_EQ(basDB_TMST::ReadNextTmst(back), 0);
            EXPECT_EQ(back.usrSTA[1].lngTenLd[1], before.usrSTA[1].lngTenLd[1]);
            EXPECT_EQ(back.usrSTA[0].intNutNo, before.usrSTA[0].intNutNo);
            basDB_TMST::CloseTmstDB();
        }
        if (!refused) {
            EXPECT_TRUE(boxes.messages().isEmpty()) << boxes.messages().value(0).text.toStdString();
            continue;
        }
        ASSERT_EQ(boxes.messages().size(), 1);
        const QString text = boxes.messages()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("項目名　：") + QString::fromUtf8(c.column))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.range))) << text.toStdString();
    }
}

// Columns declared once for each kind of row hold every row to its own
// declaration, as the reader reads it and as the writer stores it: the
// sheath diameter of SSL-CE rows in whole mm from 1 to 999, that of QSA rows
// in tenths from 0.1 to 99.9, the other methods carrying it like a plain
// diameter; the standards of a product 0 to 7 while a material counts its
// products; the assembly column may be empty on a row the registration
// added; a drilling type keeps its trailing blanks.
TEST(CatalogInventory, EachKindOfRowIsHeldToItsOwnDeclaration)
{
    AnchorDataTree tree;
    struct Case {
        const char* what;
        const char* file;
        const char* set;   // the damage, as SQL
        const char* where; // the row
        const char* column; // empty: the row loads without a word
        const char* range;
    };
    const Case cases[] = {
        {"SSL-CE sheath at the top", "dbTENDON.mdb", "TD_SSL_ds = 999", "TD_CODE = 1 AND TD_MECODE = 7", "", ""},
        {"SSL-CE sheath above", "dbTENDON.mdb", "TD_SSL_ds = 1000", "TD_CODE = 1 AND TD_MECODE = 7",
         "TD_SSL_ds（", "1 ～ 999（空欄は 0）"},
        {"QSA sheath in tenths", "dbTENDON.mdb", "TD_SSL_ds = 12.5", "TD_CODE = 1 AND TD_MECODE = 20", "", ""},
        {"QSA sheath above", "dbTENDON.mdb", "TD_SSL_ds = 100", "TD_CODE = 1 AND TD_MECODE = 20", "TD_SSL_ds（",
         "0.1 ～ 99.9（空欄は 0）"},
        {"sheath of another method", "dbTENDON.mdb", "TD_SSL_ds = 1000", "TD_CODE = 2 AND TD_MECODE = 1", "", ""},
        {"standards of a product above", "dbTMST.mdb", "MT_STANUM = 8", "MT_CODE = 1 AND MT_MECODE = 1",
         "MT_STANUM（規格数）", "0 ～ 7"},
        {"products of a material", "dbTMST.mdb", "MT_STANUM = 40", "MT_CODE = 1 AND MT_MECODE = 0", "", ""},
        {"assembly left empty", "dbTMST.mdb", "MT_KAKOUKOU = NULL", "MT_CODE = 1 AND MT_MECODE = 1", "", ""},
        {"assembly above", "dbTMST.mdb", "MT_KAKOUKOU = 3", "MT_CODE = 1 AND MT_MECODE = 1", "MT_KAKOUKOU（",
         "0 ～ 2"},
        {"drilling type with a trailing blank", "dbTMST.mdb", "MT_SAKUF2 = '4 '", "MT_CODE = 1 AND MT_MECODE = 1",
         "", ""},
        {"drilling type below", "dbTMST.mdb", "MT_SAKUF2 = '-1'", "MT_CODE = 1 AND MT_MECODE = 1", "MT_SAKUF2（",
         "\"0\"、\"1\"、\"2\"、\"3\"、\"4\" のいずれか"},
        {"anchorage device not given", "dbTMST.mdb", "MT_TEITYAKUGU3 = NULL", "MT_CODE = 1 AND MT_MECODE = 1", "",
         ""},
        {"anchorage device above", "dbTMST.mdb", "MT_TEITYAKUGU3 = 4", "MT_CODE = 1 AND MT_MECODE = 1",
         "MT_TEITYAKUGU3（", "-1 ～ 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool tendon = QString::fromUtf8(c.file) == QStringLiteral("dbTENDON.mdb");
        const QString table = tendon ? QStringLiteral("TENDON") : QStringLiteral("TMST");
        const QString path = tree.catalog(QString::fromUtf8(c.file));
        // The file is put back as it was after the case.
        const QString keep = path + QStringLiteral(".keep");
        QFile::remove(keep);
        ASSERT_TRUE(QFile::copy(path, keep));
        db::Database d;
        d.open(path);
        ASSERT_GE(d.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, QString::fromUtf8(c.set),
                                                                          QString::fromUtf8(c.where))),
                  1);
        d.close();

        msg::ScriptedResponder boxes;
        int refusedRows = 0;
        if (tendon) {
            ASSERT_TRUE(basDB_TENDON::OpenTendonDB());
            TendonKey low{1, 1, 0, 0}, high{9, 99, 99, 999};
            ASSERT_GT(basDB_TENDON::SelectTendon(low, high, 0), 0);
            typTENDON row;
            for (int16_t rc = 0; rc != 2;) {
                rc = basDB_TENDON::ReadNextTendon(row);
                if (rc == catalog::kRowRefused) {
                    ++refusedRows;
                    break;
                }
            }
            basDB_TENDON::CloseTendonDB();
        } else {
            ASSERT_TRUE(basDB_TMST::OpenTmstDB());
            ASSERT_GT(basDB_TMST::SelectTmst(0, 0, 999, 999), 0);
            typTMSTINF row;
            for (int16_t rc = 0; rc != 2;) {
                rc = basDB_TMST::ReadNextTmst(row);
                if (rc == catalog::kRowRefused) {
                    ++refusedRows;
                    break;
                }
            }
            basDB_TMST::CloseTmstDB();
        }
        if (!*c.column) {
            EXPECT_EQ(refusedRows, 0);
            EXPECT_TRUE(boxes.messages().isEmpty()) << boxes.messages().value(0).text.toStdString();
        } else {
            EXPECT_EQ(refusedRows, 1);
            ASSERT_EQ(boxes.messages().size(), 1);
            const QString text = boxes.messages()[0].text;
            EXPECT_TRUE(text.contains(QStringLiteral("項目名　：") + QString::fromUtf8(c.column))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("範囲　　：") + QString::fromUtf8(c.range))) << text.toStdString();
        }
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(keep, path));
    }
}

// The writers refuse what the readers would: a QSA row with a sheath
// diameter of 100 mm, a standard whose drilling type is not one of the five.
TEST(CatalogInventory, WritersHoldEachKindOfRowToItsOwnDeclaration)
{
    AnchorDataTree tree;
    {
        const TendonKey key{1, 20, 0, 0};
        ASSERT_TRUE(basDB_TENDON::OpenTendonDB());
        typTENDON before, row;
        ASSERT_EQ(basDB_TENDON::SelectTendon(key, key, 0), 1);
        ASSERT_EQ(basDB_TENDON::ReadNextTendon(before), 0);
        row = before;
        msg::ScriptedResponder boxes;
        row.TD_SSL.TD_SSL_ds = 99.9f;
        EXPECT_EQ(basDB_TENDON::PutTendon(row), 0);
        row.TD_SSL.TD_SSL_ds = 100;
        EXPECT_EQ(basDB_TENDON::PutTendon(row), 1);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("0.1 ～ 99.9")))
            << boxes.messages()[0].text.toStdString();
        typTENDON back;
        ASSERT_EQ(basDB_TENDON::SelectTendon(key, key, 0), 1);
        ASSERT_EQ(basDB_TENDON::ReadNextTendon(back), 0);
        EXPECT_FLOAT_EQ(back.TD_SSL.TD_SSL_ds, 99.9f);
        basDB_TENDON::CloseTendonDB();
    }
    {
        ASSERT_TRUE(basDB_TMST::OpenTmstDB());
        typTMSTINF before, row;
        ASSERT_EQ(basDB_TMST::SelectTmst(1, 1, 1, 1), 1);
        ASSERT_EQ(basDB_TMST::ReadNextTmst(before), 0);
        row = before;
        row.usrSTA[0].strSakuF = QStringLiteral("5");
        msg::ScriptedResponder boxes;
        EXPECT_EQ(basDB_TMST::WriteTmst(row), 1);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("MT_SAKUF1（削孔種別）")))
            << boxes.messages()[0].text.toStdString();
        typTMSTINF back;
        ASSERT_EQ(basDB_TMST::SelectTmst(1, 1, 1, 1), 1);
        ASSERT_EQ(basDB_TMST::ReadNextTmst(back), 0);
        EXPECT_EQ(back.usrSTA[0].strSakuF, before.usrSTA[0].strSakuF);
        basDB_TMST::CloseTmstDB();
    }
}

// The standard sections of the product database held to the section list
// that edits them. Every stored column is either tried or named with why it
// is not: a tried column gets a value the list would not take written into a
// copy of the delivered database, and the read must refuse it naming table,
// row, column, value and range, with the lists in memory as they were. The
// list's declaration is compared with the ranges its cells are documented to
// take, so a changed declaration fails here.

#include "han_fixture.h"

#include "reaction/products/productdb.h"

#include "platform/danmenlist/danmenlistlimits.h"
#include "platform/db/database.h"

#include <set>

namespace kovo {

using namespace hantest;
using mSubHanryoku::resetState;
using mSubHanryoku::state;

namespace {

struct DbFolder {
    ProgramFolder folder;
    DbFolder()
    {
        resetState();
        state().DataPath = folder.dataPath;
    }
    void exec(const QString& sql, const QVariantList& params = {})
    {
        db::Database d;
        d.open(folder.file(QStringLiteral("dbHanryoku.mdb")));
        d.execute(sql, params);
    }
};

struct Column {
    const char* table;
    const char* column;
    const char* caption; // as the list names it
    QVariant bad;        // a value the list would not take
    const char* shown;   // the value as the message prints it
    const char* range;   // as the list's cell takes it
};

// The cells of the section list: b, h, d 0 to 99999 mm; the placement
// length and the cover 0.0 to 9999.9 mm; the most main bars and the
// stirrups 0 to 99; the stirrup spacings 0 to 9999 mm; the common boxes
// 0.0 to 999.9 mm and a rounding of 0 to 999 mm.
const Column kColumns[] = {
    {"GenbaDanmenTBL", "b", "b", -500, "-500", "0～99999"},
    {"GenbaDanmenTBL", "h", "h", 99999999, "99999999", "0～99999"},
    {"GenbaDanmenTBL", "d", "d", 100000, "100000", "0～99999"},
    {"GenbaDanmenTBL", "HaitiLen", "配置長", 1e30, "1E+30", "0.0～9999.9"},
    {"GenbaDanmenTBL", "ShinKaburi", "芯かぶり", -5, "-5", "0.0～9999.9"},
    {"GenbaDanmenTBL", "TekkinMaxNum", "主鉄筋 最大本数", 100, "100", "0～99"},
    {"GenbaDanmenTBL", "StirrupNum", "スターラップ 本数", -1, "-1", "0～99"},
    {"GenbaDanmenTBL", "StirrupMinSpan", "スターラップ 最小間隔", 10000, "10000", "0～9999"},
    {"GenbaDanmenTBL", "StirrupMaxSpan", "スターラップ 最大間隔", -25, "-25", "0～9999"},
    {"GenbaFrameTBL", "MinKaburi", "最小かぶり", 1e30, "1E+30", "0.0～999.9"},
    {"GenbaFrameTBL", "SuiheiAki", "鉄筋の水平あき", -25, "-25", "0.0～999.9"},
    {"GenbaFrameTBL", "StirrupMarume", "スターラップ間隔の丸め", 1000, "1000", "0～999"},
    // More decimals than the cell keeps.
    {"GenbaDanmenTBL", "HaitiLen", "配置長", 123.45, "123.45", "0.0～9999.9"},
    {"GenbaDanmenTBL", "b", "b", 250.5, "250.5", "0～99999"},
};

const std::pair<const char*, const char*> kNotTried[] = {
    {"HanType", "the key of the kind: rows of other kinds are not read"},
    {"ID", "the key of the section within its kind: read in order, at most ten"},
    {"IsSelect", "check column: any value but 1 reads as not ticked"},
    {"StirrupIsSelect", "check column: any value but 1 reads as not ticked"},
    {"TekkinIndexMin", "a bar of the bar table; the list names a bar it lacks by its number"},
    {"TekkinIndexMax", "a bar of the bar table; the list names a bar it lacks by its number"},
    {"StirrupIndex", "a bar of the bar table; the list names a bar it lacks by its number"},
    {"CheckType", "the check-value type of the kind, set by the program, not by the list"},
};

} // namespace

TEST(ProductRanges, EveryStandardSectionColumnOutsideTheListRefusesTheRead)
{
    // Every column of both tables is named: tried or with its reason.
    std::set<QString> named;
    for (const Column& c : kColumns)
        named.insert(QString::fromUtf8(c.table) + u'.' + QString::fromUtf8(c.column));
    for (const auto& [column, why] : kNotTried) {
        EXPECT_TRUE(why && *why);
        named.insert(QStringLiteral("GenbaDanmenTBL.") + QString::fromUtf8(column));
        named.insert(QStringLiteral("GenbaFrameTBL.") + QString::fromUtf8(column));
    }
    {
        DbFolder f;
        db::Database d;
        d.open(f.folder.file(QStringLiteral("dbHanryoku.mdb")));
        for (const char* table : {"GenbaDanmenTBL", "GenbaFrameTBL"}) {
            db::Cursor c = d.query(QStringLiteral("SELECT * FROM %1").arg(QString::fromUtf8(table)));
            for (int i = 0; i < c.fieldCount(); ++i)
                EXPECT_TRUE(named.count(QString::fromUtf8(table) + u'.' + c.fieldName(i)))
                    << "a stored column neither tried nor named: " << table << "." << c.fieldName(i).toStdString();
        }
    }

    for (const Column& c : kColumns) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column + " " + c.shown);
        DbFolder f;
        msg::ScriptedResponder responder;
        ASSERT_TRUE(basKikaku::LoadGenbaFrames());
        const auto before = state().GenbaFrameList;
        const bool section = QString::fromUtf8(c.table) == QLatin1String("GenbaDanmenTBL");
        f.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE HanType = 2%3")
                   .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.column),
                        section ? QStringLiteral(" AND ID = 3") : QString()),
               {c.bad});
        EXPECT_FALSE(basKikaku::LoadGenbaFrames());
        EXPECT_EQ(state().GenbaFrameList, before);
        ASSERT_EQ(responder.messages().size(), 1);
        const QString row = section ? QStringLiteral("HanType 2・ID 3 の行") : QStringLiteral("HanType 2 の行");
        EXPECT_TRUE(responder.messages()[0].text.contains(
            QStringLiteral("表「%1」の%2の「%3」（%4）の値 %5 が、入力できる範囲（%6）を外れているため、標準断面を読み込めませんでした。")
                .arg(QString::fromUtf8(c.table), row, QString::fromUtf8(c.column), QString::fromUtf8(c.caption),
                     QString::fromUtf8(c.shown), QString::fromUtf8(c.range))))
            << responder.messages()[0].text.toStdString();
    }
}

// What an emptied cell stores, a common value of 0 and the limits themselves
// load.
TEST(ProductRanges, UnsetMarkersAndLimitsLoad)
{
    DbFolder f;
    msg::ScriptedResponder responder;
    f.exec(QStringLiteral("UPDATE GenbaDanmenTBL SET b = -2147483648, h = 99999, d = 0, HaitiLen = -1E+38, "
                          "ShinKaburi = 9999.9, TekkinMaxNum = -32768, StirrupNum = 99, StirrupMinSpan = 9999 "
                          "WHERE HanType = 1 AND ID = 1"));
    f.exec(QStringLiteral("UPDATE GenbaFrameTBL SET MinKaburi = 0, SuiheiAki = 999.9, StirrupMarume = 999 WHERE HanType = 1"));
    EXPECT_TRUE(basKikaku::LoadGenbaFrames());
    EXPECT_TRUE(responder.messages().isEmpty());
}

// The list's declaration against the ranges its cells are documented to
// take, written here apart from it: caption, lowest, highest, decimals.
TEST(ProductRanges, TheSectionListDeclarationMatchesItsDocumentedCells)
{
    struct Documented {
        const char* caption;
        double minimum;
        double maximum;
        int decimals;
    };
    const Documented rows[] = {
        {"b", 0, 99999, 0},          {"h", 0, 99999, 0},         {"d", 0, 99999, 0},
        {"配置長", 0, 9999.9, 1},    {"芯かぶり", 0, 9999.9, 1}, {"主鉄筋 最大本数", 0, 99, 0},
        {"スターラップ 本数", 0, 99, 0}, {"スターラップ 最小間隔", 0, 9999, 0}, {"スターラップ 最大間隔", 0, 9999, 0},
    };
    const Documented common[] = {
        {"最小かぶり", 0, 999.9, 1}, {"鉄筋の水平あき", 0, 999.9, 1}, {"スターラップ間隔の丸め", 0, 999, 0}};
    const auto compare = [](const auto& declared, const auto& documented) {
        ASSERT_EQ(std::size(declared), std::size(documented));
        for (size_t i = 0; i < std::size(documented); ++i) {
            SCOPED_TRACE(documented[i].caption);
            EXPECT_STREQ(declared[i].caption, documented[i].caption);
            EXPECT_EQ(declared[i].minimum, documented[i].minimum);
            EXPECT_EQ(declared[i].maximum, documented[i].maximum);
            EXPECT_EQ(declared[i].decimals, documented[i].decimals);
        }
    };
    compare(danmenlist::RowNumbers, rows);
    compare(danmenlist::CommonNumbers, common);
}

} // namespace kovo

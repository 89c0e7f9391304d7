/*
 * Runs the database layer against real SQLite files in temporary directories and checks what
 * callers see: values, positions, error numbers and message texts. Fixture tests start from the
 * same four committed rows on a connection opened exclusively, then read them through forward
 * cursors, key-ordered tables, snapshots or plain SQL. Expected failures go through a helper that
 * turns a thrown DbError into its number, or through try blocks where the message matters too. The
 * remaining tests open files of their own to see how missing, foreign and empty ones are refused.
 */
#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using db::Database;
using db::DbErrNo;
using db::DbError;
using db::Creation;
using db::Seek;
using db::Share;

namespace {

// Gives 0 when f returns normally, so a test that accepts whatever error comes compares with 0 by
// EXPECT_NE. Exceptions other than DbError pass through and fail the test.
int32_t errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

// Brings the named errors to the type errorNumber returns. SQLite's own codes, such as 14 or 26,
// are compared as plain numbers instead.
int32_t code(DbErrNo n)
{
    return static_cast<int32_t>(n);
}

// A small keyed table like the tendon catalogue: (CODE, NUM) key, mixed types.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs without its file.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("dbTEST.mdb"));
        db.open(path, db::Share::Exclusive, db::Creation::CreateIfMissing);
        // The table and its rows become visible together at commit; leaving the scope without it
        // would roll them back.
        db::Transaction tx(db);
        db.execute(QStringLiteral("CREATE TABLE T (CODE SMALLINT NOT NULL, NUM SMALLINT NOT NULL, "
                                  "NAME TEXT, LEN REAL, LD INTEGER, PRIMARY KEY (CODE, NUM))"));
        const QString ins = QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?)");
        // The keys under CODE 1 are 0 and 2. The gap at (1, 1) is used by the seek test as a key
        // that is not there and by the write test as the place for a new row.
        db.execute(ins, {1, 0, QStringLiteral("A-0"), 1.5, 100});
        db.execute(ins, {1, 2, QStringLiteral("A-2"), 2.5, 200});
        // The two empty QVariants store Null in LEN and LD, which the getter test reads back.
        db.execute(ins, {2, 0, QStringLiteral("B-0"), QVariant(), QVariant()});
        // 40000 is above 32767, the largest 16-bit value, but fits 32 bits, so the same field can
        // show both an overflow and a good read.
        db.execute(ins, {2, 1, QStringLiteral("B-1"), 40000.0, 40000});
        tx.commit();
    }

    // Members are destroyed in reverse order: db goes first, and only then is the directory that
    // holds its file removed.
    QTemporaryDir dir;
    QString path;
    Database db;
};

TEST_F(DatabaseTest, BoundValuesRoundTripUnchanged)
{
    // The apostrophes and the comment dashes would end or cut a statement if the value were pasted
    // into the SQL text; bound, they are only characters.
    const QString tricky = QStringLiteral("f'ck=15MPa ' OR 1=1 --「呼び名」");
    db.execute(QStringLiteral("INSERT INTO T (CODE, NUM, NAME, LEN, LD) VALUES (?, ?, ?, ?, ?)"),
               {9, 9, tricky, 42.4f, true});
    auto cur = db.query(QStringLiteral("SELECT * FROM T WHERE NAME = ?"), {tricky});
    ASSERT_FALSE(cur.eof());
    EXPECT_EQ(cur.text("NAME"), tricky);
    // The column is asked for in lower case here and in upper case below: names match without
    // regard to case.
    EXPECT_EQ(cur.single("len"), 42.4f);
    // Widened directly, 42.4f would be about 42.4000015 and this exact comparison would fail.
    EXPECT_EQ(cur.dbl("LEN"), 42.4); // a Single is stored by its shortest decimal form
    EXPECT_EQ(cur.int32("LD"), -1);  // Boolean True
    EXPECT_TRUE(cur.boolean("LD"));
    // The four rows from SetUp and the one inserted above.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 5);
}

TEST_F(DatabaseTest, GettersConvertAsVbAndHandleNull)
{
    // The order matters: the row with the Nulls, (2, 0), comes first and the one with 40000
    // second.
    auto cur = db.query(QStringLiteral("SELECT * FROM T WHERE CODE = 2 ORDER BY NUM"));
    // Null: the default when one is given, error 94 otherwise.
    EXPECT_EQ(cur.int16("LD", 7), 7);
    EXPECT_EQ(cur.text("LEN", QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_TRUE(cur.isNull("LEN"));
    EXPECT_EQ(errorNumber([&] { cur.int16("LD"); }), code(DbErrNo::InvalidUseOfNull));
    EXPECT_EQ(errorNumber([&] { cur.text("NOPE"); }), code(DbErrNo::ItemNotFound));
    // An error raised by a cursor is also kept as the last error of the database it came from.
    EXPECT_EQ(db.lastErrorNumber(), code(DbErrNo::ItemNotFound));

    cur.moveNext();
    EXPECT_EQ(cur.int32("LD"), 40000);
    EXPECT_EQ(errorNumber([&] { cur.int16("LD"); }), code(DbErrNo::Overflow));
    EXPECT_EQ(cur.text("LD"), QStringLiteral("40000"));

    auto row = db.query(QStringLiteral("SELECT 2.5 AS H, 3.5 AS G, 'x' AS S, '12' AS N"));
    EXPECT_EQ(row.int16("H"), 2); // halves go to even
    EXPECT_EQ(row.int16("G"), 4);
    // Text that reads as a number converts; 'x' in column S does not and gives a type mismatch.
    EXPECT_EQ(row.int16("N"), 12);
    EXPECT_EQ(row.text("H"), QStringLiteral("2.5"));
    EXPECT_EQ(errorNumber([&] { row.int16("S"); }), code(DbErrNo::TypeMismatch));
}

TEST_F(DatabaseTest, CursorReadsForwardToEof)
{
    auto cur = db.query(QStringLiteral("SELECT NAME FROM T WHERE CODE = ? ORDER BY NUM"), {1});
    QStringList names;
    for (; !cur.eof(); cur.moveNext())
        names << cur.text("NAME");
    EXPECT_EQ(names, (QStringList{QStringLiteral("A-0"), QStringLiteral("A-2")}));
    cur.moveNext(); // past the end stays at the end
    EXPECT_TRUE(cur.eof());
    // Reading at the end is an error, although moving there, as above, is not.
    EXPECT_EQ(errorNumber([&] { cur.text("NAME"); }), code(DbErrNo::NoCurrentRecord));

    auto none = db.query(QStringLiteral("SELECT * FROM T WHERE CODE = ?"), {99});
    EXPECT_TRUE(none.eof());
    // A result without rows still knows its columns.
    EXPECT_EQ(none.fieldNames().size(), 5);
}

TEST_F(DatabaseTest, TableSeeksByKeyAndWalksInKeyOrder)
{
    // The columns given here set both the order of the walk and the meaning of the seek keys. In
    // that order the rows are (1,0), (1,2), (2,0), (2,1).
    auto rs = db.openTable(QStringLiteral("T"), {QStringLiteral("CODE"), QStringLiteral("NUM")});
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-0"));

    rs.seek(Seek::Equal, {1, 2});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-2"));
    rs.moveNext(); // continues in key order beyond the sought key
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("B-0"));

    // (1, 1) falls in the gap. A failed seek does not stop at a neighbour; it leaves the table
    // without a current row.
    rs.seek(Seek::Equal, {1, 1});
    EXPECT_TRUE(rs.noMatch());
    EXPECT_TRUE(rs.eof());

    struct Case { Seek op; QVariantList key; const char* name; };
    // From (1, 1), GreaterEqual goes on to (1, 2). At (2, 0), LessEqual stays on that row while
    // Less steps back to (1, 2). The short key {2} matches the first row with CODE 2.
    const Case cases[] = {
        {Seek::GreaterEqual, {1, 1}, "A-2"},
        {Seek::GreaterEqual, {2}, "B-0"},    // leading key columns only
        {Seek::Greater, {1, 2}, "B-0"},
        {Seek::LessEqual, {2, 0}, "B-0"},
        {Seek::Less, {2, 0}, "A-2"},
        {Seek::Equal, {2}, "B-0"},
    };
    for (const Case& c : cases) {
        rs.seek(c.op, c.key);
        ASSERT_FALSE(rs.noMatch()) << c.name;
        EXPECT_EQ(rs.text("NAME"), QString::fromUtf8(c.name));
    }
    // The highest CODE is 2, so nothing lies at or after 3.
    rs.seek(Seek::GreaterEqual, {3});
    EXPECT_TRUE(rs.noMatch());

    // Backwards from the end, bookmarks, and the ends of the table.
    rs.moveLast();
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("B-1"));
    const db::Bookmark mark = rs.bookmark();
    // One step beyond the last row reaches the end; a second step from there is an error, unlike
    // the forward cursor, which stays at the end. A step back returns to the last row.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorNumber([&] { rs.moveNext(); }), code(DbErrNo::NoCurrentRecord));
    rs.movePrevious();
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("B-1"));
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    // The mark was taken on the last row and still leads there after the moves to the end and
    // before the beginning.
    rs.setBookmark(mark);
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("B-1"));
    // Three values for a table opened on two key columns: a key may be shorter than the column
    // list but not longer.
    EXPECT_EQ(errorNumber([&] { rs.seek(Seek::Equal, {1, 2, 3}); }), code(DbErrNo::InvalidArgument));
}

TEST_F(DatabaseTest, TableWritesThroughAddEditDelete)
{
    auto rs = db.openTable(QStringLiteral("T"), {QStringLiteral("CODE"), QStringLiteral("NUM")});
    // A field can be set only between addNew or edit and the update or cancel that ends it.
    EXPECT_EQ(errorNumber([&] { rs.setField(QStringLiteral("NAME"), 1); }), code(DbErrNo::NoAddNewOrEdit));

    rs.addNew();
    rs.setField(QStringLiteral("CODE"), 1);
    rs.setField(QStringLiteral("NUM"), 1);
    rs.setField(QStringLiteral("name"), QStringLiteral("A-1 'new'"));
    rs.update();
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-1 'new'")); // the written row is current
    // The new key (1, 1) takes its place in key order, so the next row is (1, 2) and not the one
    // after the last.
    rs.moveNext();
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-2"));

    // The move above left the new row, so it is sought again before the edit.
    rs.seek(Seek::Equal, {1, 1});
    rs.edit();
    rs.setField(QStringLiteral("LEN"), 3.25f);
    rs.update();
    // Read by a separate query, which shows that the value reached the table and not just the open
    // row. 3.25 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LEN FROM T WHERE CODE = 1 AND NUM = 1")).toDouble(), 3.25);
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-1 'new'")); // untouched columns stay

    // A duplicate key fails, clearly, and leaves the pending row to cancel.
    rs.addNew();
    rs.setField(QStringLiteral("CODE"), 1);
    rs.setField(QStringLiteral("NUM"), 1);
    try {
        rs.update();
        // ADD_FAILURE records the failure without throwing, so the checks after the try block
        // still run.
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const DbError& e) {
        // Only the start of the message is fixed; detail may follow it.
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("キーが重複しています。")));
    }
    EXPECT_TRUE(rs.editPending());
    rs.cancelUpdate();

    rs.seek(Seek::Equal, {1, 1});
    rs.deleteRow();
    // The deleted row can't be read any more, but its place in key order is kept for the move that
    // follows.
    EXPECT_EQ(errorNumber([&] { rs.text("NAME"); }), code(DbErrNo::NoCurrentRecord));
    rs.moveNext(); // the row after the deleted one
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-2"));
    // Four at the start, one added, one deleted; the refused duplicate added nothing.
    EXPECT_EQ(rs.recordCount(), 4);
}

TEST_F(DatabaseTest, SnapshotCountsMovesAndIsReadOnly)
{
    auto rs = db.openSnapshot(QStringLiteral("SELECT * FROM T WHERE CODE BETWEEN ? AND ? ORDER BY CODE, NUM"),
                              {1, 1});
    EXPECT_EQ(rs.recordCount(), 2);
    rs.moveLast();
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-2"));
    const db::Bookmark mark = rs.bookmark();
    rs.moveFirst();
    // The snapshot holds two rows, so the first move reaches the last one and the second the end.
    rs.moveNext();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.setBookmark(mark);
    EXPECT_EQ(rs.text("NAME"), QStringLiteral("A-2"));
    EXPECT_EQ(errorNumber([&] { rs.addNew(); }), code(DbErrNo::ReadOnly));
    // Seeking needs the key columns given to openTable; a snapshot has none.
    EXPECT_EQ(errorNumber([&] { rs.seek(Seek::Equal, {1}); }), code(DbErrNo::NotSupported));

    auto empty = db.openSnapshot(QStringLiteral("SELECT * FROM T WHERE CODE = 99"));
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0);
}

TEST_F(DatabaseTest, FailedTransactionRollsBack)
{
    try {
        // The transaction lives inside the try block: when the second statement throws, tx is
        // destroyed uncommitted, and the rollback is over before the catch is entered.
        db::Transaction tx(db);
        db.execute(QStringLiteral("DELETE FROM T WHERE CODE = 1"));
        db.execute(QStringLiteral("INSERT INTO T (CODE, NUM) VALUES (2, 0)")); // duplicate key
        tx.commit();
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const DbError&) {
    }
    EXPECT_FALSE(db.inTransaction());
    // The DELETE had already succeeded by itself; a count of four shows that it was undone
    // together with the failed INSERT.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 4);

    {
        db::Transaction tx(db);
        db.execute(QStringLiteral("DELETE FROM T WHERE CODE = ?"), {1});
        tx.commit();
    }
    // The two rows with CODE 1 are gone for good, which leaves two.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 2);
}

TEST_F(DatabaseTest, TableAndColumnExist)
{
    EXPECT_TRUE(db.tableExists(QStringLiteral("T")));
    EXPECT_TRUE(db.tableExists(QStringLiteral("t")));
    EXPECT_FALSE(db.tableExists(QStringLiteral("FileVersionTBL")));
    // A quote in the name is compared as text and does not widen the condition to match some other
    // table.
    EXPECT_FALSE(db.tableExists(QStringLiteral("T' OR '1'='1")));
    EXPECT_TRUE(db.columnExists(QStringLiteral("T"), QStringLiteral("ld")));
    EXPECT_FALSE(db.columnExists(QStringLiteral("T"), QStringLiteral("MT_MEDISPNO")));
    // A missing table answers false rather than raising an error.
    EXPECT_FALSE(db.columnExists(QStringLiteral("NOPE"), QStringLiteral("LD")));
    try {
        db.openTable(QStringLiteral("NOPE"));
        ADD_FAILURE() << "opened a missing table";
    } catch (const DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("テーブル 'NOPE' がありません。"));
    }
}

TEST_F(DatabaseTest, NamesAndStatementsCannotBeSmuggledIn)
{
    EXPECT_EQ(errorNumber([&] { db.openTable(QStringLiteral("T; DROP TABLE T")); }),
              code(DbErrNo::InvalidName));
    auto rs = db.openTable(QStringLiteral("T"));
    // With an edit pending, the refusal that follows concerns the column name and not a missing
    // edit.
    rs.edit();
    EXPECT_EQ(errorNumber([&] { rs.setField(QStringLiteral("NAME\" = 1 --"), 1); }),
              code(DbErrNo::InvalidName));
    // Only an error is asked for here, not a particular number. The count of four below shows that
    // the leading DELETE did not run either.
    EXPECT_NE(errorNumber([&] { db.execute(QStringLiteral("DELETE FROM T; DROP TABLE T")); }), 0);
    EXPECT_TRUE(db.tableExists(QStringLiteral("T")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 4);
    // One placeholder and no value: the call fails instead of running with the placeholder
    // unbound.
    EXPECT_NE(errorNumber([&] { db.execute(QStringLiteral("DELETE FROM T WHERE CODE = ?"), {}); }), 0);

    for (const char* ok : {"TD_PLTLEG1", "呼び名", "_x"})
        EXPECT_TRUE(db::isValidIdentifier(QString::fromUtf8(ok))) << ok;
    // One case for each rule: not empty, no leading digit, and no blank, quote, semicolon or
    // hyphen.
    for (const char* bad : {"", "1abc", "a b", "a\"b", "a;b", "a-b"})
        EXPECT_FALSE(db::isValidIdentifier(QString::fromUtf8(bad))) << bad;
}

TEST_F(DatabaseTest, ClosingLeavesOpenResultsHarmless)
{
    auto cur = db.query(QStringLiteral("SELECT * FROM T"));
    auto rs = db.openTable(QStringLiteral("T"), {QStringLiteral("CODE")});
    EXPECT_TRUE(db.close());
    EXPECT_FALSE(db.isOpen());
    // The cursor and the table outlive the connection, and their calls report that it is not open.
    EXPECT_EQ(errorNumber([&] { cur.text("NAME"); }), code(DbErrNo::NotOpen));
    EXPECT_EQ(errorNumber([&] { rs.moveNext(); }), code(DbErrNo::NotOpen));
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("SELECT 1")); }), code(DbErrNo::NotOpen));
}

TEST_F(DatabaseTest, ExclusiveOpenKeepsOthersOut)
{
    Database other;
    try {
        other.open(path, db::Share::Shared);
        ADD_FAILURE() << "opened a file held exclusively";
    } catch (const DbError& e) {
        // SQLite keeps the primary result code in the low byte of an extended one. 261, for
        // example, is 5 + 256, and the mask brings it back to 5.
        EXPECT_EQ(e.number() & 0xFF, 5); // busy
        EXPECT_EQ(e.description(), QStringLiteral("データベースは他で使用中です。"));
    }
    EXPECT_FALSE(other.isOpen());
    EXPECT_EQ(other.lastErrorNumber() & 0xFF, 5);

    db.close();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    other.open(path, db::Share::Shared);
    Database third;
    third.open(path, db::Share::Shared); // shared opens live side by side
    EXPECT_EQ(third.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 4);
    // execute returns the number of rows changed: both rows with CODE 2.
    EXPECT_EQ(other.execute(QStringLiteral("DELETE FROM T WHERE CODE = 2")), 2);

    // Idle shared connections hold no lock: an exclusive open takes the file
    // and they wait, then fail, until it is closed.
    db.open(path);
    EXPECT_EQ(errorNumber([&] { third.scalar(QStringLiteral("SELECT count(*) FROM T")); }) & 0xFF, 5);
    db.close();
    // The same connection works again once the exclusive one is closed, and sees the two rows left
    // by the delete.
    EXPECT_EQ(third.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 2);
}

TEST(DatabaseOpen, MissingOrForeignFilesGiveClearErrors)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("dbTMST.mdb"));
    Database db;
    try {
        db.open(missing);
        ADD_FAILURE() << "opened a missing file";
    } catch (const DbError& e) {
        // SQLite's code for a file that cannot be opened; 26, further down, is its code for a file
        // that is not a database.
        EXPECT_EQ(e.number(), 14);
        EXPECT_EQ(e.description(), QStringLiteral("データベース ファイルが見つかりません。"));
    }
    EXPECT_FALSE(QFile::exists(missing)); // never created unless asked

    const QString text = dir.filePath(QStringLiteral("dbNAME.mdb"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 64 bytes repeated 40 times make 2560, well over SQLite's 100-byte header, so the file is
    // refused for its content and not for being short.
    f.write(QByteArray("Standard Jet DB, or any other bytes that are not SQLite at all.\n").repeated(40));
    f.close();
    try {
        db.open(text);
        ADD_FAILURE() << "opened a file that is not a database";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 26);
        EXPECT_EQ(e.description(), QStringLiteral("データベース ファイルではないか、形式が認識できません。"));
    }
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.lastErrorNumber(), 26);
}

// SQLite takes an empty file for a new database and writes one into it. A file
// that must exist holds a database already, so an empty one is refused as not
// a database, whichever way it is opened, and is left as it was.
TEST(DatabaseOpen, AnEmptyFileIsNotADatabaseAndIsNotWritten)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("dbTENDON.mdb"));
    for (const Share share : {Share::Exclusive, Share::Shared}) {
        // The first time round there is no file: resize fails and opening for writing creates it
        // empty. The second time resize succeeds.
        ASSERT_TRUE(QFile::resize(empty, 0) || QFile(empty).open(QIODevice::WriteOnly));
        Database db;
        try {
            db.open(empty, share, Creation::MustExist);
            // Stands in the try block too, so a refusal that comes only with the first read counts
            // as well.
            db.tableExists(QStringLiteral("TENDON"));
            ADD_FAILURE() << "opened an empty file";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), 26);
            EXPECT_EQ(e.description(), QStringLiteral("データベース ファイルではないか、形式が認識できません。"));
        }
        EXPECT_FALSE(db.isOpen());
        // Closed before the file is looked at, so that anything written on closing would show in
        // the size.
        db.close();
        EXPECT_EQ(QFileInfo(empty).size(), 0);
        // Hidden files are listed too: no journal or other file may be left beside the empty one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dbTENDON.mdb")});
    }
}

} // namespace

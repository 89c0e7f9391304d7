/*
 * Carries the plate lists and the standard sections between the product database and the module
 * state. The Load and Save functions at the end are the entry points: they open the database, pass
 * it to a reader or writer, close it, and turn a thrown vb::VbError into a message box and a false
 * result. Readers gather rows in a local list or a new object first, so a failure halfway does not
 * reach the state. Sections are addressed by position, kind k and section j, and the writer uses
 * the same numbers as HanType and ID.
 */
#include "reaction/products/productdb.h"

#include "reaction/state/modulestate.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/danmenlist/danmenlistlimits.h"
#include "platform/msg/messagebox.h"

#include <QDir>

#include <cmath>
#include <limits>
#include <type_traits>

namespace kovo {

namespace basKikaku {

namespace {

const QString DBFileName = QStringLiteral("dbHanryoku.mdb");
// Both the number of sections created per kind and the highest ID the writer addresses.
constexpr int SectionsPerKind = 10;
constexpr int FramedKinds = 5;

// A stored value outside what its window takes: the database is sound, the
// value is not, and the user is told which it is in plain words.
class RefusedValue : public vb::VbError {
public:
    // Carries an ordinary error number, so a handler for vb::VbError catches it too; the class
    // itself is the mark reportFailure looks for.
    explicit RefusedValue(const QString& text) : vb::VbError(int32_t(vb::ErrNo::InvalidProcedureCall), text) {}
};

void reportFailure(const vb::VbError& e)
{
    // The handlers catch by reference, so the thrown type is still there for the cast. The refusal
    // text is worded to follow the file name, as in dbHanryoku.mdb の表「GenbaFrameTBL」の….
    if (dynamic_cast<const RefusedValue*>(&e)) {
        msg::MsgBox(QStringLiteral("%1 の").arg(DBFileName) + e.description(), msg::vbExclamation | msg::vbOKOnly);
        return;
    }
    ShowDBError(DBFileName, e.number(), e.description());
}

// Runs work on the opened database; a failure shows the error box with the
// file name. A failed open has shown its own box.
template <class Work>
bool withDatabase(Work work)
{
    db::Database database;
    if (!OpenProductDB(database))
        return false;
    bool done = false;
    try {
        work(database);
        // Reached only when work returned normally; a throw leaves done false.
        done = true;
    } catch (const vb::VbError& e) {
        reportFailure(e);
    }
    // Runs after success and after a reported failure alike. Cursors and transactions local to
    // work are already destroyed here. The result of closing is not looked at: true means the work
    // was done.
    CloseProductDB(database);
    return done;
}

// A stored value the section list would not take: named with its table, its
// row, its column and the list's range, and nothing of the tables is taken.
[[noreturn]] void refuseStored(const QString& table, const QString& row, const QString& column,
                               const danmenlist::NumberLimit& l, double value)
{
    // Shows the limits with the decimals the list declares: 0 decimals gives "0", 2 decimals gives
    // "0.00".
    const QString format = l.decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(l.decimals, u'0');
    // A value that survives the trip through float is printed as a float, so a Single 0.1, which
    // arrives as 0.10000000149, is not shown with its widening digits. The size test must come
    // first, because converting a double beyond the float range is undefined.
    const bool single = std::abs(value) <= double(std::numeric_limits<float>::max()) && double(float(value)) == value;
    // One arg call with all the texts replaces the markers in a single pass, so a percent sign
    // inside a name or caption is not taken for a marker.
    throw RefusedValue(QStringLiteral("表「%1」の%2の「%3」（%4）の値 %5 が、入力できる範囲（%6～%7）を外れているため、"
                                     "標準断面を読み込めませんでした。")
                           .arg(table, row, column, QString::fromUtf8(l.caption),
                                single ? vb::CStr(float(value)) : vb::CStr(value), vb::Format(l.minimum, format),
                                vb::Format(l.maximum, format)));
}

// A number of the section list's row or common boxes, held to the list's
// declaration; the unset marker of the member (an emptied cell) passes.
template <class T>
T listNumber(const QString& table, const QString& row, const QString& column,
             const danmenlist::NumberLimit& l, T value, std::type_identity_t<T> unset)
{
    // The marker is compared exactly and before the range, since it need not lie within the
    // limits.
    if (value != unset && !danmenlist::withinLimit(l, double(value)))
        refuseStored(table, row, column, l, double(value));
    return value;
}

// Reads one common setting of GenbaFrameTBL. The test for 0 comes before the limits, so a stored 0
// passes as unset even where the permitted range starts above 0.
float commonValue(const db::Cursor& c, const QString& name, const QString& row, danmenlist::CommonNumber which)
{
    const float v = c.single(name);
    if (v == 0)
        return vb::UnsetSingle;
    return listNumber(QStringLiteral("GenbaFrameTBL"), row, name, danmenlist::commonNumber(which), v,
                      vb::UnsetSingle);
}

// Fills s from the current row of c; row is used only to name the record in a refusal. The first
// refused value throws, leaving s partly filled, so the caller must drop the whole list.
void readSection(const db::Cursor& c, CDataDanmen& s, const QString& row)
{
    using danmenlist::RowNumber;
    const QString table = QStringLiteral("GenbaDanmenTBL");
    // A whole-number column is judged as stored, before it is made whole.
    const auto int32 = [&](const char* column, RowNumber which) {
        const QString name = QString::fromLatin1(column);
        // With an upper limit of 100, a stored 100.4 is refused here; checked after conversion to
        // a whole number, it could pass as 100.
        listNumber(table, row, name, danmenlist::rowNumber(which), c.dbl(name), double(section::UnsetLong));
        return c.int32(name);
    };
    const auto int16 = [&](const char* column, RowNumber which) {
        const QString name = QString::fromLatin1(column);
        // Also stops a value beyond the limit before c.int16 has to fit it into 16 bits.
        listNumber(table, row, name, danmenlist::rowNumber(which), c.dbl(name), double(vb::UnsetInteger));
        return c.int16(name);
    };
    const auto single = [&](const char* column, RowNumber which) {
        const QString name = QString::fromLatin1(column);
        return listNumber(table, row, name, danmenlist::rowNumber(which), c.single(name), vb::UnsetSingle);
    };
    // The check columns read any value but 1 as not ticked, and the bar
    // indices show as their number when the bar table lacks them: neither
    // has a range to hold.
    s.IsSelect = c.dbl(QStringLiteral("IsSelect")) == 1;
    s.b = int32("b", RowNumber::B);
    s.h = int32("h", RowNumber::H);
    s.d = int32("d", RowNumber::D);
    s.HaitiLen = single("HaitiLen", RowNumber::HaitiLen);
    s.ShinKaburi = single("ShinKaburi", RowNumber::ShinKaburi);
    CDataTekkinRange& t = section::need(s.TekkinRange);
    t.IndexMin = c.int16(QStringLiteral("TekkinIndexMin"));
    t.IndexMax = c.int16(QStringLiteral("TekkinIndexMax"));
    t.MaxNum = int16("TekkinMaxNum", RowNumber::TekkinMaxNum);
    CDataStirrupRange& st = section::need(s.StirrupRange);
    st.IsSelect = c.dbl(QStringLiteral("StirrupIsSelect")) == 1;
    st.IndexTekkin = c.int16(QStringLiteral("StirrupIndex"));
    st.num = int16("StirrupNum", RowNumber::StirrupNum);
    st.MinLen = int16("StirrupMinSpan", RowNumber::StirrupMinSpan);
    st.MaxLen = int16("StirrupMaxSpan", RowNumber::StirrupMaxSpan);
}

} // namespace

// Adds a separator only when the folder is not empty and ends in neither kind of slash: "C:/data"
// gives "C:/data/dbHanryoku.mdb", while an empty folder gives the bare file name, which is
// relative to the current directory.
QString ProductDBPath()
{
    QString path = mSubHanryoku::state().DataPath;
    if (!path.isEmpty() && !path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += u'/';
    return path + DBFileName;
}

bool OpenProductDB(db::Database& database)
{
    const QString path = ProductDBPath();
    try {
        database.open(path, db::Share::Exclusive, db::Creation::MustExist);
    } catch (const vb::VbError& e) {
        ShowDBError(QDir::toNativeSeparators(path), e.number(), e.description());
        return false;
    }
    if (!database.tableExists(QStringLiteral("RCPlateTBL"))) {
        // Closed here because a caller that gets false does not close the database itself; after
        // true, the caller must call CloseProductDB.
        database.close();
        return false;
    }
    return true;
}

bool CloseProductDB(db::Database& database)
{
    return database.close();
}

void ShowDBError(const QString& fileName, int32_t number, const QString& description)
{
    const QString text = QStringLiteral("ＤＢに異常が発生しました。") + u'\r' + u'\r'
        + QStringLiteral("ファイル名：") + fileName + u'\r' + QStringLiteral("エラー番号：")
        + QString::number(number) + u'\r' + QStringLiteral("エラー内容：") + description;
    msg::MsgBox(text, msg::vbCritical | msg::vbOKOnly, QStringLiteral("ＤＢエラー"));
}

void ReadRCPlateQuery(db::Database& database, vb::List<typRCPlate>& list)
{
    // Rows collect here and reach the caller's list in one assignment at the end, so an exception
    // on a later row leaves that list whole. The two readers below work the same way.
    vb::List<typRCPlate> read;
    for (db::Cursor c = database.query(QStringLiteral("SELECT * FROM RCPlateQuery")); !c.eof(); c.moveNext()) {
        typRCPlate p;
        p.ID = c.int16(QStringLiteral("ID"));
        // The two nominal texts are joined without a separator: side "A" and thickness "B" give
        // "RC-AB".
        p.Name = QStringLiteral("RC-") + c.text(QStringLiteral("辺長呼び名")) + c.text(QStringLiteral("厚さ呼び名"));
        p.SideIndex = c.int16(QStringLiteral("IndexRC辺長"));
        p.Side = c.single(QStringLiteral("RC辺長"));
        p.Thickness = c.single(QStringLiteral("RC厚さ"));
        read.append(p);
    }
    if (!read.isEmpty())
        list = read;
}

void ReadBasePlateTBL(db::Database& database, vb::List<typBasePlate>& list)
{
    vb::List<typBasePlate> read;
    for (db::Cursor c = database.query(QStringLiteral("SELECT * FROM BasePlateTBL")); !c.eof(); c.moveNext()) {
        typBasePlate p;
        p.ID = c.int16(QStringLiteral("ID"));
        p.Name = c.text(QStringLiteral("呼び名"));
        p.Side = c.single(QStringLiteral("辺長"));
        p.Thickness1 = c.single(QStringLiteral("厚さ1"));
        p.Thickness2 = c.single(QStringLiteral("厚さ2"));
        p.Thickness3 = c.single(QStringLiteral("厚さ3"));
        p.Price = c.int32(QStringLiteral("金額"));
        read.append(p);
    }
    if (!read.isEmpty())
        list = read;
}

// The position of a row in this list matters later: UpdateKabuShikiitaTBL writes list row k to the
// record with ID k and does not look at the ID member.
void ReadKabuShikiitaTBL(db::Database& database, vb::List<typKabuShikiita>& list)
{
    vb::List<typKabuShikiita> read;
    for (db::Cursor c = database.query(QStringLiteral("SELECT * FROM KabuShikiitaTBL")); !c.eof();
         c.moveNext()) {
        typKabuShikiita p;
        p.ID = c.int16(QStringLiteral("ID"));
        p.Name = c.text(QStringLiteral("呼び名"));
        p.Side = c.single(QStringLiteral("辺長"));
        p.Thickness = c.single(QStringLiteral("厚さ"));
        p.HoleRadius = c.single(QStringLiteral("抜き穴半径"));
        p.Price = c.int32(QStringLiteral("金額"));
        p.DrillType = c.int16(QStringLiteral("削孔タイプ"));
        p.DrillCondition = c.text(QStringLiteral("削孔条件"));
        read.append(p);
    }
    if (!read.isEmpty())
        list = read;
}

std::shared_ptr<CDataGenbaFrameList> ReadGenbaFrameTables(db::Database& database)
{
    using section::need;
    auto list = std::make_shared<CDataGenbaFrameList>();
    for (int16_t k = 1; k <= FramedKinds; ++k) {
        std::shared_ptr<CDataGenbaFrame> frame = list->AddNew();
        CDataDanmenList& sections = need(frame->DanmenList);
        // All ten sections exist before the rows are read, so a kind with fewer rows still has the
        // full count the writer walks through.
        for (int j = 0; j < SectionsPerKind; ++j)
            sections.AddNew();

        // Counts rows in ID order and serves as the section number, so IDs 1, 2, 4 would fill
        // sections 1, 2, 3. The writer uses the section number as ID; the two agree while the IDs
        // of a kind run 1, 2, 3 without a gap.
        int16_t j = 0;
        for (db::Cursor c = database.query(
                 QStringLiteral("SELECT * FROM GenbaDanmenTBL WHERE HanType = ? ORDER BY ID"), {k});
             !c.eof(); c.moveNext()) {
            ++j;
            // An eleventh row ends the whole read, before a section that was not created is asked
            // for.
            if (j > SectionsPerKind)
                throw vb::VbError(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("GenbaDanmenTBL"));
            readSection(c, need(sections.item(j)), QStringLiteral("HanType %1・ID %2 の行").arg(k).arg(j));
        }

        db::Cursor f = database.query(QStringLiteral("SELECT * FROM GenbaFrameTBL WHERE HanType = ?"), {k});
        // Without a row for the kind, the check type and the common settings keep their defaults;
        // of several rows, the first is used.
        if (!f.eof()) {
            // Read only: the statements of WriteGenbaFrameTables do not set CheckType.
            sections.CheckValueType = f.int16(QStringLiteral("CheckType"));
            CDataDanmenCommon& common = need(frame->DanmenCommon);
            using danmenlist::CommonNumber;
            const QString row = QStringLiteral("HanType %1 の行").arg(k);
            common.StirrupMarume = commonValue(f, QStringLiteral("StirrupMarume"), row, CommonNumber::StirrupMarume);
            common.SuiheiAki = commonValue(f, QStringLiteral("SuiheiAki"), row, CommonNumber::SuiheiAki);
            common.MinKaburi = commonValue(f, QStringLiteral("MinKaburi"), row, CommonNumber::MinKaburi);
        }
    }
    return list;
}

void WriteGenbaFrameTables(db::Database& database, const CDataGenbaFrameList& list)
{
    using section::need;
    // Covers all 50 section updates and 5 frame updates. An exception on the way leaves before the
    // commit at the end.
    db::Transaction tx(database);
    // An UPDATE that matches no record changes nothing and adds none, so sections that exist only
    // as defaults in memory are not stored. The values below are bound by place: the 14 columns in
    // this order, then HanType and ID.
    const QString sectionSql = QStringLiteral(
        "UPDATE GenbaDanmenTBL SET IsSelect = ?, b = ?, h = ?, d = ?, HaitiLen = ?, ShinKaburi = ?, "
        "TekkinIndexMin = ?, TekkinIndexMax = ?, TekkinMaxNum = ?, StirrupIsSelect = ?, StirrupIndex = ?, "
        "StirrupNum = ?, StirrupMinSpan = ?, StirrupMaxSpan = ? WHERE HanType = ? AND ID = ?");
    const QString frameSql = QStringLiteral(
        "UPDATE GenbaFrameTBL SET StirrupMarume = ?, SuiheiAki = ?, MinKaburi = ? WHERE HanType = ?");
    for (int16_t k = 1; k <= FramedKinds; ++k) {
        const CDataGenbaFrame& frame = need(list.item(k));
        const CDataDanmenList& sections = need(frame.DanmenList);
        for (int16_t j = 1; j <= SectionsPerKind; ++j) {
            const CDataDanmen& s = need(sections.item(j));
            const CDataTekkinRange& t = need(s.TekkinRange);
            const CDataStirrupRange& st = need(s.StirrupRange);
            database.execute(sectionSql,
                             {s.IsSelect ? 1 : 0, s.b, s.h, s.d, s.HaitiLen, s.ShinKaburi, t.IndexMin, t.IndexMax,
                              t.MaxNum, st.IsSelect ? 1 : 0, st.IndexTekkin, st.num, st.MinLen, st.MaxLen, k, j});
        }
        const CDataDanmenCommon& c = need(frame.DanmenCommon);
        // A setting that was read from 0 goes back as the unset marker, not as 0; commonValue lets
        // that marker through as unset.
        database.execute(frameSql, {c.StirrupMarume, c.SuiheiAki, c.MinKaburi, k});
    }
    tx.commit();
}

void UpdateKabuShikiitaTBL(db::Database& database, const vb::List<typKabuShikiita>& list)
{
    // The IDs are collected first, so the cursor is finished before the updates to the same table
    // begin.
    QList<int32_t> ids;
    for (db::Cursor c = database.query(QStringLiteral("SELECT * FROM KabuShikiitaTBL")); !c.eof(); c.moveNext())
        ids << c.int32(QStringLiteral("ID"));

    db::Transaction tx(database);
    int k = 1;
    for (int32_t id : ids) {
        // k advances only on a match, so the record order counts: for IDs 1, 2, 4, 3, record 4 is
        // passed over while 3 is expected, 3 is written, and 4 is not visited again.
        if (id != k)
            continue;
        // A list shorter than the table ends the loop; the updates made so far are still
        // committed.
        if (!list.has(k))
            break;
        database.execute(QStringLiteral("UPDATE KabuShikiitaTBL SET 呼び名 = ?, 辺長 = ? WHERE ID = ?"),
                         {list[k].Name, list[k].Side, k});
        ++k;
    }
    tx.commit();
}

bool LoadPlateTables()
{
    ProductLists& p = mSubHanryoku::state().Products;
    db::Database database;
    const bool opened = OpenProductDB(database);
    // Each list is read on its own, so that one damaged table does not keep
    // the others from loading.
    bool allRead = opened;
    auto read = [&](auto reader) {
        try {
            // When opening failed, each of the three reads throws here and shows its own box, in
            // addition to one OpenProductDB may have shown.
            if (!opened)
                throw db::DbError(db::DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
            reader();
        } catch (const vb::VbError& e) {
            reportFailure(e);
            // One failure makes the result false, but lists that were read keep their new rows.
            allRead = false;
        }
    };
    read([&] { ReadRCPlateQuery(database, p.RCPlateList); });
    read([&] { ReadBasePlateTBL(database, p.BasePlateList); });
    read([&] { ReadKabuShikiitaTBL(database, p.KabuShikiitaList); });
    if (opened)
        CloseProductDB(database);
    return allRead;
}

bool LoadBasePlateTBL()
{
    ProductLists& p = mSubHanryoku::state().Products;
    // An empty table is no failure: the list stays as it was and the result is true.
    return withDatabase([&](db::Database& d) { ReadBasePlateTBL(d, p.BasePlateList); });
}

bool LoadGenbaFrames()
{
    std::shared_ptr<CDataGenbaFrameList> read;
    if (!withDatabase([&](db::Database& d) { read = ReadGenbaFrameTables(d); }))
        return false;
    // Assigned only after the full read succeeded. The pointer is replaced, not the object, so
    // holders of the earlier list keep that one.
    mSubHanryoku::state().GenbaFrameList = read;
    return true;
}

bool SaveKabuShikiitaTBL()
{
    const ProductLists& p = mSubHanryoku::state().Products;
    // With an empty list no record is updated and the result is still true.
    return withDatabase([&](db::Database& d) { UpdateKabuShikiitaTBL(d, p.KabuShikiitaList); });
}

bool SaveGenbaFrames()
{
    // Without a loaded list there is nothing to write: the result is false, with no message and
    // without opening the database.
    const auto& list = mSubHanryoku::state().GenbaFrameList;
    if (!list)
        return false;
    return withDatabase([&](db::Database& d) { WriteGenbaFrameTables(d, *list); });
}

} // namespace basKikaku

} // namespace kovo

#include "cost/files/bugafile.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugawalk.h"
#include "cost/files/costfileio.h"
#include "cost/files/costpaths.h"
#include "cost/files/parsedfiles.h"
#include "cost/rates/ratelimits.h"

#include "common/io/atomicfile.h"
#include "common/io/seqfile.h"
#include "platform/msg/messagebox.h"

namespace qost::basF_BUGA {

namespace {

// The copy routines count indexes in a Byte: no array of the record goes
// beyond the upper index 254.
constexpr int32_t kMaxUpper = 254;

// The items of a labour-rate file as the record walk reads them: values, and
// the counts of the record's arrays checked against those bounds and against
// what the file can still hold.
struct ItemsIn {
    fileio::ItemReader& in;

    void get(int16_t& x) { x = in.int16(); }
    void get(uint8_t& x) { x = in.byte(); }
    void get(float& x) { x = in.single(); }
    void get(QString& x) { x = in.text(); }
    std::size_t count(int16_t upper) { return in.count(upper, kMaxUpper); }
    void claim(std::size_t elements) { in.claim(elements); }
};

// The file written one item a line.
struct ItemsOut {
    vbio::SeqWriter& out;

    template <class T> void put(const T& x) { out.writeLine(x); }
};

// The ground-preparation crew of GRASP carries no rate at job code 7,
// whatever the file holds there.
void clearGraspJobCode7(typBUGA& r)
{
    typBUGA_ROW& row = r.BugaH.usrGRASP.usrWork6.usrRow;
    if (row.sglVal.size() > 7)
        row.sglVal(7) = 0.0f;
}

QString latin1(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

QByteArray WriteBugaBytes(const QString& header, const std::array<QString, 10>& history, const typBUGA& record)
{
    vbio::SeqWriter out;
    out.writeLine(header);
    for (const QString& h : history)
        out.writeLine(h);
    typBUGA copy = record; // the walk may pad arrays of an inconsistent record
    ItemsOut items{out};
    vbio::MemberWriter<ItemsOut> v(items);
    vbio::walkMembers(copy, v);
    return out.bytes();
}

int16_t ReadBugaBytes(const QByteArray& bytes, const QString& header, std::array<QString, 10>& history,
                      typBUGA& record, QString* error)
{
    fileio::ItemReader in(bytes);
    try {
        if (in.text() != header) {
            if (error)
                *error = QStringLiteral("歩掛ファイルではありません。");
            return -1;
        }
    } catch (const fileio::Damaged&) {
        if (error)
            *error = QStringLiteral("歩掛ファイルではありません。");
        return -1;
    }
    try {
        std::array<QString, 10> h;
        for (QString& line : h)
            line = in.text();
        typBUGA r;
        ItemsIn items{in};
        vbio::MemberReader<ItemsIn> v(items);
        vbio::walkMembers(r, v);
        clearGraspJobCode7(r);
        if (!in.eof())
            throw fileio::Damaged{QStringLiteral("歩掛データの後に余分な項目があります。")};
        // Every value is held to the cell of the editor that shows it; a
        // value no editor could have written refuses the whole file.
        const QString refusal = rates::StoredRateRefusal(r);
        if (!refusal.isEmpty())
            throw fileio::Damaged{refusal};
        history = std::move(h);
        record = std::move(r);
        return 0;
    } catch (const fileio::Damaged& d) {
        if (error)
            *error = d.what;
        return -1;
    }
}

uint8_t SaveBugaFile(const QString& fileName, const QString& source)
{
    CostState& s = state();
    std::array<QString, 10> history = s.bugaHistory;
    fileio::pushHistory(history, fileio::historyLine(source + QStringLiteral("から保存")));

    const QString path = costFilePath(fileName);
    QString err;
    bool ok = false;
    if (path.isEmpty()) {
        err = QStringLiteral("ファイル名が正しくありません。（%1）").arg(fileName);
    } else {
        const QByteArray bytes = WriteBugaBytes(latin1(kHeader), history, s.bugaData);
        ok = vbio::writeFileAtomically(path, bytes, &err);
    }
    if (!ok) {
        msg::MsgBox(QStringLiteral("ファイルに保存できませんでした。\r%1\r%2").arg(fileName, err), msg::vbExclamation);
        return 1;
    }
    s.bugaHistory = history;
    return 0;
}

int16_t LoadBugaFile(const QString& fileName, QString* error)
{
    CostState& s = state();
    const QString path = costFilePath(fileName);
    fileio::FileStamp stamp;
    const bool stamped = fileio::stampFile(path, stamp);
    if (const ParsedBuga* kept = stamped ? s.parsedBugas.find(stamp) : nullptr) {
        s.bugaHistory = kept->history;
        s.bugaData = kept->data;
        return 0;
    }
    QByteArray bytes;
    if (!fileio::readFile(path, bytes))
        return 1;
    ++fileio::loaderReads();
    QString why;
    const int16_t result = ReadBugaBytes(bytes, latin1(kHeader), s.bugaHistory, s.bugaData, &why);
    if (result != 0 && error)
        *error = QStringLiteral("歩掛ファイル「%1」：%2").arg(fileName, why);
    if (result == 0 && stamped && fileio::settled(stamp))
        s.parsedBugas.keep(stamp, ParsedBuga{s.bugaHistory, s.bugaData});
    return result;
}

int16_t TestBugaFile(const QString& fileName, QString* error)
{
    CostState& s = state();
    const QString path = costFilePath(fileName);
    fileio::FileStamp stamp;
    const bool stamped = fileio::stampFile(path, stamp);
    if (stamped && s.parsedBugas.find(stamp))
        return 0;
    QByteArray bytes;
    if (!fileio::readFile(path, bytes))
        return 1;
    ++fileio::loaderReads();
    std::array<QString, 10> history;
    typBUGA record;
    QString why;
    const int16_t result = ReadBugaBytes(bytes, latin1(kHeader), history, record, &why);
    if (result != 0 && error)
        *error = QStringLiteral("歩掛ファイル「%1」：%2").arg(fileName, why);
    if (result == 0 && stamped && fileio::settled(stamp))
        s.parsedBugas.keep(stamp, ParsedBuga{history, record});
    return result;
}

int16_t CheckBugaFileHeader(const QString& fileName)
{
    QByteArray bytes;
    if (!fileio::readFile(costFilePath(fileName), bytes))
        return 1;
    fileio::ItemReader in(bytes);
    try {
        return in.text() == latin1(kHeader) ? 0 : -1;
    } catch (const fileio::Damaged&) {
        return -1;
    }
}

QString GetLatestHistory()
{
    return state().bugaHistory[0];
}

namespace {

// Gives a rate table the bounds of the current file: first index 0 To
// lastFirst (the design-load classes), second index 0 To 33 (the cost product
// codes), keeping every value read that lies inside them; positions the old
// table did not have become 0. The upper indexes stored with the table follow,
// so the record saves exactly what it holds.
void widenToCurrentBounds(int16_t& intNum1, int16_t& intNum2, vb::DynArray<float, 2>& table, int16_t lastFirst)
{
    table.redimPreserve({static_cast<std::size_t>(lastFirst) + 1, std::size_t{34}});
    intNum1 = lastFirst;
    intNum2 = 33;
}

void setColumn(vb::DynArray<float, 2>& table, int col, std::initializer_list<float> values)
{
    std::size_t i = 0;
    for (float v : values) {
        if (i < table.count(0))
            table(i, col) = v;
        ++i;
    }
}

} // namespace

int16_t ConvertBugaFileH22(const QString& oldName, const QString& newName)
{
    QByteArray bytes;
    if (!fileio::readFile(costFilePath(oldName), bytes))
        return 1;
    std::array<QString, 10> history;
    typBUGA record;
    if (ReadBugaBytes(bytes, latin1(kHeaderH22), history, record) != 0)
        return -1;

    // Rates of cost product code 30, site assembly 1-4 and factory assembly 6-9
    // of the assembly table, load classes 1-4 of the fixing table.
    const float u = kSglUnset;
    typBUGA_WORK02& proc = record.BugaA1.usrProc;
    widenToCurrentBounds(proc.intNum1, proc.intNum2, proc.sglTable, 9);
    setColumn(proc.sglTable, 30, {u, 2.2f, 2.3f, 2.6f, u, u, 0.3f, 0.3f, 0.3f, u});
    typBUGA_WORK04& fix = record.BugaA1.usrFix;
    widenToCurrentBounds(fix.intNum1, fix.intNum2, fix.sglTable, 4);
    setColumn(fix.sglTable, 30, {u, 1.1f, 1.4f, 2.1f, u});

    CostState& s = state();
    s.bugaHistory = history;
    s.bugaData = std::move(record);
    return SaveBugaFile(newName, QStringLiteral("データ変換")) == 0 ? 0 : 3;
}

} // namespace qost::basF_BUGA

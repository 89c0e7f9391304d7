/*
 * Converts the price record to a sequential text file and back, and finds rows in its tables.
 * writeTables and readTables mirror each other item for item, so a change to one needs the same
 * change in the other. Loading parses into a local record and replaces state().priceInfo once the
 * content is accepted, or reuses a record parsed earlier, found by file stamp; the catalogue names
 * are then rebuilt on top. Saving works on a copy and takes over the new history after a
 * successful write. Row numbers start at 1, which leaves 0 free to mean "no row".
 */
#include "cost/files/pricefile.h"

#include "cost/engine/coststate.h"
#include "cost/files/costfileio.h"
#include "cost/files/costpaths.h"
#include "cost/files/parsedfiles.h"
#include "cost/files/pricelimits.h"

#include "common/io/atomicfile.h"
#include "common/io/seqfile.h"
#include "platform/msg/messagebox.h"

namespace qost::basF_PRICE {

namespace {

// Row counts and row numbers travel as int16_t, so this is the highest value that the count
// methods and the look-ups can return unchanged.
constexpr int32_t kMaxRows = 32767;

QString latin1(const char* s)
{
    return QString::fromLatin1(s);
}

// --- writing

void writeTables(vbio::SeqWriter& out, const PriceTables& t)
{
    // The count leaves out the unused element 0: a vector of size 4 writes 3, then rows 1 to 3. An
    // empty table still writes its 0, because the reader expects a count for each table.
    out.writeLine(static_cast<int32_t>(t.MtCount()));
    for (std::size_t i = 1; i < t.Mt.size(); ++i) {
        const auto& r = t.Mt[i];
        out.writeLine(r.MtCode, r.MtName, r.MtPrintName);
    }
    out.writeLine(static_cast<int32_t>(t.StddCount()));
    for (std::size_t i = 1; i < t.Stdd.size(); ++i) {
        const auto& r = t.Stdd[i];
        out.writeLine(r.MtCode, r.StddCode1, r.StddCode2, r.StddName, r.StddPrintName);
    }
    out.writeLine(static_cast<int32_t>(t.PartsCount()));
    for (std::size_t i = 1; i < t.Parts.size(); ++i) {
        const auto& r = t.Parts[i];
        out.writeLine(r.MtCode, r.PartsNo, r.PartsName, r.PartsPrintName, r.Unit);
    }
    out.writeLine(static_cast<int32_t>(t.PriceCount()));
    for (std::size_t i = 1; i < t.Price.size(); ++i) {
        const auto& r = t.Price[i];
        // The row is built item by item and ended once: 3 codes and 30 prices make the 33 items
        // that readTables claims for it. Price[0] stays out of the file.
        out.item(r.MtCode).item(r.StddCode1).item(r.StddCode2);
        for (int k = 1; k <= 30; ++k)
            out.item(r.Price[static_cast<std::size_t>(k)]);
        out.endLine();
    }
    out.writeLine(static_cast<int32_t>(t.ExtraCount()));
    for (std::size_t i = 1; i < t.Extra.size(); ++i) {
        const auto& r = t.Extra[i];
        out.writeLine(r.MtCode, r.ExtraFlag, r.ExtraNo, r.ExtraName, r.ExtraNote);
    }
    out.writeLine(static_cast<int32_t>(t.ZaiInfoCount()));
    for (std::size_t i = 1; i < t.ZaiInfo.size(); ++i) {
        const auto& r = t.ZaiInfo[i];
        // In the file the material code comes before the common flag.
        out.item(r.MtCode).item(r.IsComm).item(r.StddCode1).item(r.StddCode2);
        for (int k = 1; k <= 20; ++k)
            out.item(r.Value[static_cast<std::size_t>(k)]);
        out.endLine();
    }
}

// --- reading

template <class Row, class F>
void readTable(fileio::ItemReader& in, std::vector<Row>& table, int itemsPerRow, F readRow)
{
    // The result of count() is used as a vector size that includes element 0, hence the - 1. For
    // three standards n is 3, and claim() is asked for 3 * 5 = 15 items before the vector of 4 is
    // allocated, so a count the file cannot back reserves no memory here.
    const std::size_t n = in.count(in.int32(), kMaxRows) - 1;
    in.claim(n * static_cast<std::size_t>(itemsPerRow));
    std::vector<Row> rows(n + 1);
    for (std::size_t i = 1; i <= n; ++i)
        readRow(rows[i]);
    // Handed over after the last row was read, so a Damaged thrown midway leaves this table as it
    // was.
    table = std::move(rows);
}

// Replaces the tables of t one by one, so damage in the fourth leaves the first three already
// changed; both callers therefore pass a local object. The number given to readTable must equal
// the items its lambda reads: 24, for example, is 4 leading items and 20 values.
void readTables(fileio::ItemReader& in, PriceTables& t)
{
    readTable(in, t.Mt, 3, [&](typPRICE_MT& r) {
        r.MtCode = in.int16();
        r.MtName = in.text();
        r.MtPrintName = in.text();
    });
    readTable(in, t.Stdd, 5, [&](typPRICE_STDD& r) {
        r.MtCode = in.int16();
        r.StddCode1 = in.int16();
        r.StddCode2 = in.int16();
        r.StddName = in.text();
        r.StddPrintName = in.text();
    });
    readTable(in, t.Parts, 5, [&](typPRICE_PARTS& r) {
        r.MtCode = in.int16();
        r.PartsNo = in.int16();
        r.PartsName = in.text();
        r.PartsPrintName = in.text();
        r.Unit = in.text();
    });
    readTable(in, t.Price, 33, [&](typPRICE_UNIT& r) {
        r.MtCode = in.int16();
        r.StddCode1 = in.int16();
        r.StddCode2 = in.int16();
        for (int k = 1; k <= 30; ++k)
            r.Price[static_cast<std::size_t>(k)] = in.int32();
    });
    readTable(in, t.Extra, 5, [&](typPRICE_EXTRA& r) {
        r.MtCode = in.int16();
        r.ExtraFlag = in.byte();
        r.ExtraNo = in.int16();
        r.ExtraName = in.text();
        r.ExtraNote = in.text();
    });
    readTable(in, t.ZaiInfo, 24, [&](typPRICE_ZAIINFO& r) {
        r.MtCode = in.int16();
        r.IsComm = in.byte();
        r.StddCode1 = in.int16();
        r.StddCode2 = in.int16();
        for (int k = 1; k <= 20; ++k)
            r.Value[static_cast<std::size_t>(k)] = in.single();
    });
}

bool loadBytes(const QString& fileName, QByteArray& bytes)
{
    return fileio::readFile(costFilePath(fileName), bytes);
}

bool saveBytes(const QString& fileName, const QByteArray& bytes)
{
    const QString path = costFilePath(fileName);
    QString err;
    bool ok = false;
    // An empty path is refused here with its own reason, so nothing is written and the message
    // below still explains the failure.
    if (path.isEmpty())
        err = QStringLiteral("ファイル名が正しくありません。（%1）").arg(fileName);
    else
        ok = vbio::writeFileAtomically(path, bytes, &err);
    // The two-argument arg() substitutes both texts in one pass, so a "%2" inside the file name is
    // not mistaken for the place of the reason.
    if (!ok)
        msg::MsgBox(QStringLiteral("ファイルに保存できませんでした。\r%1\r%2").arg(fileName, err), msg::vbExclamation);
    return ok;
}

// The first item of a file: 0 read, 1 not opened.
int16_t firstItem(const QString& fileName, QString& item)
{
    QByteArray bytes;
    if (!loadBytes(fileName, bytes))
        return 1;
    fileio::ItemReader in(bytes);
    try {
        item = in.text();
    } catch (const fileio::Damaged&) {
        // A file that opened but has no readable first item still returns 0; the caller then sees
        // a wrong header, not a file that could not be opened.
        item.clear();
    }
    return 0;
}

} // namespace

QByteArray WritePriceBytes(const QString& header, const PriceInfoRecord& record)
{
    vbio::SeqWriter out;
    out.writeLine(header);
    // Empty history lines are written too, since the reader takes a fixed ten items before the
    // first table count.
    for (const QString& h : record.PriceHistory)
        out.writeLine(h);
    writeTables(out, record);
    return out.bytes();
}

// Writes neither header nor history, so the result has to be read with ReadPriceTablesBytes;
// ReadPriceBytes would take the first count for a header.
QByteArray WritePriceTablesBytes(const PriceTables& tables)
{
    vbio::SeqWriter out;
    writeTables(out, tables);
    return out.bytes();
}

int16_t ReadPriceBytes(const QByteArray& bytes, const QString& header, PriceInfoRecord& record,
                       QString* headerRead, QString* error)
{
    fileio::ItemReader in(bytes);
    QString first;
    try {
        first = in.text();
    } catch (const fileio::Damaged&) {
        first.clear();
    }
    // Filled before the comparison, so the caller learns which header was found even when the file
    // is refused.
    if (headerRead)
        *headerRead = first;
    if (first != header) {
        if (error)
            *error = QStringLiteral("単価ファイルではありません。");
        return -1;
    }
    try {
        PriceInfoRecord r;
        for (QString& h : r.PriceHistory)
            h = in.text();
        readTables(in, r);
        // Left-over items point to a count that does not fit its table: a last table that
        // announces 2 rows but holds 3 leaves 24 items unread.
        if (!in.eof())
            throw fileio::Damaged{QStringLiteral("単価データの後に余分な項目があります。")};
        // A current file is held to what the editors can write; a value
        // outside its declaration refuses the whole file. Older files are
        // held to it once converted, before the conversion writes them.
        if (header == latin1(kHeader)) {
            const QString refusal = pricelimits::PriceRefusal(r);
            if (!refusal.isEmpty())
                throw fileio::Damaged{refusal};
        }
        // Set here because TestPriceFile keeps this record without setting the header itself; a
        // later load from the store then brings HeaderRead along.
        r.HeaderRead = first;
        record = std::move(r);
        return 0;
    } catch (const fileio::Damaged& d) {
        if (error)
            *error = d.what;
        return -1;
    }
}

// Parses into a local set of tables, so the caller's tables stay untouched on -1. The values are
// not held against pricelimits here.
int16_t ReadPriceTablesBytes(const QByteArray& bytes, PriceTables& tables, QString* error)
{
    fileio::ItemReader in(bytes);
    try {
        PriceTables t;
        readTables(in, t);
        if (!in.eof())
            throw fileio::Damaged{QStringLiteral("単価データの後に余分な項目があります。")};
        tables = std::move(t);
        return 0;
    } catch (const fileio::Damaged& d) {
        if (error)
            *error = d.what;
        return -1;
    }
}

uint8_t SavePriceFile(const QString& fileName, const QString& source)
{
    CostState& s = state();
    // The history line is added to a copy, so a failed save leaves the record in memory without an
    // entry for a file that was not written.
    PriceInfoRecord out = s.priceInfo;
    fileio::pushHistory(out.PriceHistory, fileio::historyLine(source));
    if (!saveBytes(fileName, WritePriceBytes(latin1(kHeader), out)))
        return 1;
    s.priceInfo.PriceHistory = out.PriceHistory;
    return 0;
}

int16_t CheckPriceFileHeader(const QString& fileName)
{
    QString first;
    if (firstItem(fileName, first) != 0)
        return 1;
    // Changes the shared record's HeaderRead while its tables stay, so afterwards the two may
    // belong to different files.
    state().priceInfo.HeaderRead = first;
    return first == latin1(kHeader) ? 0 : -1;
}

int16_t LoadPriceFile(const QString& fileName, QString* error)
{
    CostState& s = state();
    int16_t result = 1;
    fileio::FileStamp stamp;
    // Stamped before the bytes are read: if the file is replaced in between, the new content is
    // filed under the old stamp. Stamping afterwards could file old content under the new stamp
    // and serve it on later loads.
    const bool stamped = fileio::stampFile(costFilePath(fileName), stamp);
    if (const PriceInfoRecord* kept = stamped ? s.parsedPrices.find(stamp) : nullptr) {
        s.priceInfo = *kept;
        result = 0;
    } else {
        QByteArray bytes;
        if (loadBytes(fileName, bytes)) {
            ++fileio::loaderReads();
            PriceInfoRecord& rec = s.priceInfo;
            QString first;
            QString why;
            result = ReadPriceBytes(bytes, latin1(kHeader), rec, &first, &why);
            // ReadPriceBytes leaves the record alone on refusal, so the header found is stored
            // here for that case as well.
            rec.HeaderRead = first;
            if (result != 0 && error)
                *error = QStringLiteral("単価ファイル「%1」：%2").arg(fileName, why);
            // Keeping comes before RebuildCatalogues, so the store is given the names as the file
            // holds them. Refused files are not kept and are parsed again next time.
            if (result == 0 && stamped && fileio::settled(stamp))
                s.parsedPrices.keep(stamp, rec);
        }
    }
    RebuildCatalogues();
    return result;
}

int16_t TestPriceFile(const QString& fileName, QString* error)
{
    CostState& s = state();
    fileio::FileStamp stamp;
    const bool stamped = fileio::stampFile(costFilePath(fileName), stamp);
    // Records enter the store after a successful parse, so a hit answers 0 without opening the
    // file's content again.
    if (stamped && s.parsedPrices.find(stamp))
        return 0;
    QByteArray bytes;
    if (!loadBytes(fileName, bytes))
        return 1;
    ++fileio::loaderReads();
    PriceInfoRecord rec;
    QString why;
    const int16_t result = ReadPriceBytes(bytes, latin1(kHeader), rec, nullptr, &why);
    if (result != 0 && error)
        *error = QStringLiteral("単価ファイル「%1」：%2").arg(fileName, why);
    // A file taken here is kept, so the estimate that follows does not
    // parse it again.
    if (result == 0 && stamped && fileio::settled(stamp))
        s.parsedPrices.keep(stamp, std::move(rec));
    return result;
}

QString GetLatestPriceHistory()
{
    return state().priceInfo.PriceHistory[0];
}

// --- look-ups

int16_t FindMtIndex(const PriceTables& t, int16_t mtCode)
{
    // An empty table has size 1, so the loop does not run and the result is 0.
    for (std::size_t i = 1; i < t.Mt.size(); ++i)
        if (t.Mt[i].MtCode == mtCode)
            return static_cast<int16_t>(i);
    return 0;
}

int16_t FindStddIndex(const PriceTables& t, int16_t mtCode, int16_t s1, int16_t s2)
{
    for (std::size_t i = 1; i < t.Stdd.size(); ++i) {
        const auto& r = t.Stdd[i];
        if (r.MtCode == mtCode && r.StddCode1 == s1 && r.StddCode2 == s2)
            return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t FindPartsIndex(const PriceTables& t, int16_t mtCode, uint8_t partsNo)
{
    for (std::size_t i = 1; i < t.Parts.size(); ++i) {
        const auto& r = t.Parts[i];
        if (r.MtCode == mtCode && r.PartsNo == partsNo)
            return static_cast<int16_t>(i);
    }
    return 0;
}

// c1, c2 and c3 are compared with the material code and the two standard codes, in that order.
int16_t FindPriceIndex(const PriceTables& t, int16_t c1, int16_t c2, int16_t c3)
{
    for (std::size_t i = 1; i < t.Price.size(); ++i) {
        const auto& r = t.Price[i];
        if (r.MtCode == c1 && r.StddCode1 == c2 && r.StddCode2 == c3)
            return static_cast<int16_t>(i);
    }
    return 0;
}

// isComm is part of the key: a material-wide row with standards 0, 0 and IsComm 1 is not found by
// asking for 0, 0 with isComm 0.
int16_t FindZaiInfoIndex(const PriceTables& t, int16_t mtCode, int16_t s1, int16_t s2, uint8_t isComm)
{
    for (std::size_t i = 1; i < t.ZaiInfo.size(); ++i) {
        const auto& r = t.ZaiInfo[i];
        if (r.MtCode == mtCode && r.StddCode1 == s1 && r.StddCode2 == s2 && r.IsComm == isComm)
            return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t FindExtraIndex(const PriceTables& t, int16_t mtCode, uint8_t extraFlag, uint8_t extraNo)
{
    for (std::size_t i = 1; i < t.Extra.size(); ++i) {
        const auto& r = t.Extra[i];
        if (r.MtCode == mtCode && r.ExtraFlag == extraFlag && r.ExtraNo == extraNo)
            return static_cast<int16_t>(i);
    }
    return 0;
}

// The highest part number 1-30 the material has a row for, in one pass over
// the parts table (the estimators ask it for every row they price).
uint8_t GetPartsNum(const PriceTables& t, int16_t mtCode)
{
    // Gives the highest number, not the number of rows: parts 1, 2 and 7 give 7. The limit of 30
    // also makes the int16_t value fit the uint8_t result.
    uint8_t last = 0;
    for (std::size_t i = 1; i < t.Parts.size(); ++i) {
        const auto& r = t.Parts[i];
        if (r.MtCode == mtCode && r.PartsNo >= 1 && r.PartsNo <= 30 && r.PartsNo > last)
            last = r.PartsNo;
    }
    return last;
}

// These short forms search the shared record. A row number they return holds for the tables as
// they are now; loading another file can make it point to a different row.
int16_t FindMtIndex(int16_t mtCode) { return FindMtIndex(state().priceInfo, mtCode); }
int16_t FindStddIndex(int16_t m, int16_t s1, int16_t s2) { return FindStddIndex(state().priceInfo, m, s1, s2); }
int16_t FindPartsIndex(int16_t m, uint8_t p) { return FindPartsIndex(state().priceInfo, m, p); }
int16_t FindPriceIndex(int16_t c1, int16_t c2, int16_t c3) { return FindPriceIndex(state().priceInfo, c1, c2, c3); }
int16_t FindZaiInfoIndex(int16_t m, int16_t s1, int16_t s2, uint8_t c) { return FindZaiInfoIndex(state().priceInfo, m, s1, s2, c); }
int16_t FindExtraIndex(int16_t m, uint8_t f, uint8_t n) { return FindExtraIndex(state().priceInfo, m, f, n); }
uint8_t GetPartsNum(int16_t m) { return GetPartsNum(state().priceInfo, m); }

// --- copies and row helpers

void CopyStddTable(std::vector<typPRICE_STDD>& dst, const std::vector<typPRICE_STDD>& src) { dst = src; }
void CopyPartsTable(std::vector<typPRICE_PARTS>& dst, const std::vector<typPRICE_PARTS>& src) { dst = src; }
void CopyPriceTable(std::vector<typPRICE_UNIT>& dst, const std::vector<typPRICE_UNIT>& src) { dst = src; }
void CopyZaiInfoTable(std::vector<typPRICE_ZAIINFO>& dst, const std::vector<typPRICE_ZAIINFO>& src) { dst = src; }

void InitPriceRow(typPRICE_UNIT& row)
{
    row.MtCode = -1;
    row.StddCode1 = -1;
    row.StddCode2 = -1;
    row.Price.fill(kLngUnset);
    // fill() also covers the unused element 0, so it is set back to 0 afterwards. Rows read from a
    // file have 0 there, and the defaulted operator== compares the whole array, so otherwise two
    // equal rows would differ.
    row.Price[0] = 0;
}

void InitZaiInfoRow(typPRICE_ZAIINFO& row)
{
    row.IsComm = 0;
    row.MtCode = -1;
    row.StddCode1 = -1;
    row.StddCode2 = -1;
    row.Value.fill(kSglUnset);
    // Element 0 goes back to 0 after fill() for the same reason as in InitPriceRow.
    row.Value[0] = 0;
}

void InitExtraRow(typPRICE_EXTRA& row)
{
    row.MtCode = -1;
    row.ExtraFlag = 0;
    // FindExtraIndex takes an unsigned number, so a row still at -1 cannot be found by it.
    row.ExtraNo = -1;
    row.ExtraName.clear();
    row.ExtraNote.clear();
}

} // namespace qost::basF_PRICE

#include "reaction/products/nijisheet.h"

#include "platform/grid/sheetmodel.h"
#include "platform/grid/sheetvalues.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace kovo {

namespace {

// What the file system says of a file: its size and the times of its last
// change of content and of metadata (which no program can set back).
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    FileStamp s;
    if (!info.isFile())
        return s;
    s.exists = true;
    s.size = info.size();
    s.modified = info.lastModified().toMSecsSinceEpoch();
    s.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    return s;
}

// True when both times of the stamp lie well in the past: a later change of
// the file then gives it a later time, whatever the file system's clock
// tick (two seconds cover the coarsest).
bool isSettled(const FileStamp& s)
{
    constexpr qint64 kSettleMs = 2000;
    const qint64 before = QDateTime::currentMSecsSinceEpoch() - kSettleMs;
    return s.exists && s.modified <= before && s.changed <= before;
}

// The rows of the table files read last, with the bytes they were read from:
// an automatic design selects a product once per pattern from the same few
// tables, which are parsed again only when their bytes change. A table whose
// file was last changed well before it was read (settled) is taken again
// without reading while the file's stamp stays the same; any other is
// compared byte for byte, since a file rewritten within one tick of the
// clock can keep its stamp.
struct LoadedTable {
    QString path;
    basKikaku::TableId table;
    QByteArray bytes;
    std::vector<QStringList> rows;
    quint64 serial = 0;
    FileStamp stamp;
    bool settled = false;
};

std::vector<LoadedTable>& loadedTables()
{
    static std::vector<LoadedTable> tables;
    return tables;
}

// The file's bytes; null when it cannot be read.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    if (bytes.isNull())
        bytes = QByteArray("", 0);
    return bytes;
}

} // namespace

bool NijiSheet::load(const QString& path, basKikaku::TableId table, QString* refusal)
{
    rows_.clear();
    columns_ = 0;
    loadSerial_ = 0;
    if (refusal)
        refusal->clear();
    std::vector<LoadedTable>& cache = loadedTables();
    const FileStamp stamp = stampOf(path);
    if (stamp.exists) {
        for (const LoadedTable& t : cache)
            if (t.settled && t.path == path && t.table == table && t.stamp == stamp) {
                setRows(t.rows);
                loadSerial_ = t.serial;
                return true;
            }
    }
    const QByteArray bytes = fileBytes(path);
    if (!bytes.isNull()) {
        for (LoadedTable& t : cache)
            if (t.path == path && t.table == table && t.bytes == bytes) {
                // The bytes read after the stamp was taken are the table's,
                // so the table now answers to that stamp.
                t.stamp = stamp;
                t.settled = isSettled(stamp);
                setRows(t.rows);
                loadSerial_ = t.serial;
                return true;
            }
    }
    const basKikaku::TableSchema& schema = basKikaku::Schema(table);
    grid::SheetModel sheet;
    QString why;
    bool read = sheet.load(path, &why);
    if (read) {
        // A file holding a value the table's cells would not keep is refused
        // whole, as the table's reader and editor refuse it.
        why = basKikaku::StoredValueRefusal(sheet, schema);
        read = why.isEmpty();
    }
    if (!read) {
        if (refusal && stamp.exists)
            *refusal = QStringLiteral("%1 を読み込めませんでした。\r%2").arg(path, why);
        return false;
    }
    const int rowCount = std::min(sheet.rowCount(), basKikaku::StoredRowCount(sheet, schema));
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(rowCount));
    for (int r = 1; r <= rowCount; ++r) {
        const bool empty = basKikaku::IsEmptyProductRow(sheet, r);
        QStringList cells;
        for (int c = 1; c <= sheet.columnCount(); ++c)
            cells << (empty ? QString() : sheet.text(c, r));
        rows.push_back(cells);
    }
    // Kept only when the file did not change while it was parsed.
    static quint64 lastSerial = 0;
    quint64 serial = 0;
    if (!bytes.isNull() && fileBytes(path) == bytes) {
        std::erase_if(cache, [&path](const LoadedTable& t) { return t.path == path; });
        if (cache.size() >= 16)
            cache.erase(cache.begin());
        serial = ++lastSerial;
        cache.push_back({path, table, bytes, rows, serial, stamp, isSettled(stamp)});
    }
    setRows(rows);
    loadSerial_ = serial;
    return true;
}

void NijiSheet::setRows(const std::vector<QStringList>& rows)
{
    loadSerial_ = 0;
    rows_ = rows;
    columns_ = 0;
    for (const QStringList& r : rows_)
        columns_ = std::max(columns_, int(r.size()));
}

void NijiSheet::setRowCount(int n)
{
    loadSerial_ = 0;
    rows_.resize(std::size_t(std::max(n, 0)));
}

void NijiSheet::moveBlockToTop(int first, int last)
{
    loadSerial_ = 0;
    std::vector<QStringList> block;
    for (int r = first; r <= last; ++r)
        block.push_back(r >= 1 && r <= rowCount() ? rows_[std::size_t(r - 1)] : QStringList());
    rows_ = std::move(block);
}

int NijiSheet::appendRowNumberColumn(int minColumns)
{
    loadSerial_ = 0;
    const int col = std::max(columns_, minColumns) + 1;
    for (int r = 1; r <= rowCount(); ++r) {
        QStringList& cells = rows_[std::size_t(r - 1)];
        while (cells.size() < col)
            cells << QString();
        cells[col - 1] = QString::number(r);
    }
    columns_ = col;
    return col;
}

namespace {

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// -1, 0, 1 for a before, equal to, after b in ascending order, given the
// cells' texts and their numbers where they are numbers; empty cells are
// handled by the caller.
int compareCells(const QString& a, const std::optional<double>& na, const QString& b,
                 const std::optional<double>& nb)
{
    if (na && nb)
        return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    if (na)
        return -1;
    if (nb)
        return 1;
    const int c = QString::compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

void NijiSheet::sort(const std::array<SortKey, 4>& keys)
{
    loadSerial_ = 0;
    // Each key cell is read once (trimmed, and taken as a number where it is
    // one) before the sort, rather than at every comparison; the rows are
    // then put in the order of a stable sort of their positions.
    struct KeyCell {
        QString text; // trimmed; empty for a cell outside the row
        std::optional<double> number;
    };
    const std::size_t n = rows_.size();
    std::vector<KeyCell> cells(n * keys.size());
    for (std::size_t r = 0; r < n; ++r) {
        const QStringList& row = rows_[r];
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int col = keys[k].column;
            if (col < 1 || col > row.size())
                continue;
            KeyCell& c = cells[r * keys.size() + k];
            c.text = row[col - 1].trimmed();
            if (!c.text.isEmpty())
                c.number = numberOf(c.text);
        }
    }
    std::vector<std::size_t> order(n);
    for (std::size_t r = 0; r < n; ++r)
        order[r] = r;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k].column <= 0)
                continue;
            const KeyCell& ca = cells[a * keys.size() + k];
            const KeyCell& cb = cells[b * keys.size() + k];
            if (ca.text.isEmpty() != cb.text.isEmpty())
                return cb.text.isEmpty(); // filled before empty, either direction
            if (ca.text.isEmpty())
                continue;
            const int c = compareCells(ca.text, ca.number, cb.text, cb.number);
            if (c != 0)
                return keys[k].ascending ? c < 0 : c > 0;
        }
        return false;
    });
    std::vector<QStringList> sorted;
    sorted.reserve(n);
    for (std::size_t r : order)
        sorted.push_back(std::move(rows_[r]));
    rows_ = std::move(sorted);
}

QString NijiSheet::cell(int col, int row) const
{
    if (row < 1 || row > rowCount())
        return {};
    const QStringList& cells = rows_[std::size_t(row - 1)];
    return col >= 1 && col <= cells.size() ? cells[col - 1] : QString();
}

bool NijiSheet::getText(int col, int row, QString& value) const
{
    if (row < 1 || row > rowCount() || col < 1)
        return false;
    value = cell(col, row);
    return true;
}

bool NijiSheet::getFloat(int col, int row, double& value) const
{
    const auto v = numberOf(cell(col, row));
    if (!v)
        return false;
    value = *v;
    return true;
}

bool NijiSheet::getInteger(int col, int row, int32_t& value) const
{
    bool ok = false;
    const int v = cell(col, row).trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

bool ProductTableNames(const QString& path, QStringList& names)
{
    const basKikaku::TableSchema* schema = basKikaku::SchemaOfFile(QFileInfo(path).fileName());
    if (!schema || !basKikaku::IsProductTable(schema->id))
        return false;
    NijiSheet sheet;
    if (!sheet.load(path, schema->id))
        return false;
    QStringList read;
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        QString name;
        sheet.getText(1, r, name);
        read << name;
    }
    names = read;
    return true;
}

} // namespace kovo

#include "reaction/products/nijisheet.h"

#include "platform/grid/sheetmodel.h"
#include "platform/grid/sheetvalues.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <optional>

namespace kovo {

namespace {

// The rows of the table files read last, with the bytes they were read from:
// an automatic design selects a product once per pattern from the same few
// tables, which are parsed again only when their bytes change.
struct LoadedTable {
    QString path;
    QByteArray bytes;
    std::vector<QStringList> rows;
    quint64 serial = 0;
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

bool NijiSheet::load(const QString& path)
{
    rows_.clear();
    columns_ = 0;
    loadSerial_ = 0;
    const QByteArray bytes = fileBytes(path);
    std::vector<LoadedTable>& cache = loadedTables();
    if (!bytes.isNull()) {
        for (const LoadedTable& t : cache)
            if (t.path == path && t.bytes == bytes) {
                setRows(t.rows);
                loadSerial_ = t.serial;
                return true;
            }
    }
    grid::SheetModel sheet;
    if (!sheet.load(path))
        return false;
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(sheet.rowCount()));
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= sheet.columnCount(); ++c)
            cells << sheet.text(c, r);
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
        cache.push_back({path, bytes, rows, serial});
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

} // namespace kovo

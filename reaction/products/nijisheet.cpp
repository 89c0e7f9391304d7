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
    const QByteArray bytes = fileBytes(path);
    std::vector<LoadedTable>& cache = loadedTables();
    if (!bytes.isNull()) {
        for (const LoadedTable& t : cache)
            if (t.path == path && t.bytes == bytes) {
                setRows(t.rows);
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
    if (!bytes.isNull() && fileBytes(path) == bytes) {
        std::erase_if(cache, [&path](const LoadedTable& t) { return t.path == path; });
        if (cache.size() >= 16)
            cache.erase(cache.begin());
        cache.push_back({path, bytes, rows});
    }
    setRows(rows);
    return true;
}

void NijiSheet::setRows(const std::vector<QStringList>& rows)
{
    rows_ = rows;
    columns_ = 0;
    for (const QStringList& r : rows_)
        columns_ = std::max(columns_, int(r.size()));
}

void NijiSheet::setRowCount(int n)
{
    rows_.resize(std::size_t(std::max(n, 0)));
}

void NijiSheet::moveBlockToTop(int first, int last)
{
    std::vector<QStringList> block;
    for (int r = first; r <= last; ++r)
        block.push_back(r >= 1 && r <= rowCount() ? rows_[std::size_t(r - 1)] : QStringList());
    rows_ = std::move(block);
}

int NijiSheet::appendRowNumberColumn(int minColumns)
{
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

// -1, 0, 1 for a before, equal to, after b in ascending order; empty cells
// are handled by the caller.
int compareCells(const QString& a, const QString& b)
{
    const auto na = numberOf(a);
    const auto nb = numberOf(b);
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
    auto cellOf = [](const QStringList& row, int col) {
        return col >= 1 && col <= row.size() ? row[col - 1].trimmed() : QString();
    };
    std::stable_sort(rows_.begin(), rows_.end(), [&](const QStringList& a, const QStringList& b) {
        for (const SortKey& k : keys) {
            if (k.column <= 0)
                continue;
            const QString ca = cellOf(a, k.column);
            const QString cb = cellOf(b, k.column);
            if (ca.isEmpty() != cb.isEmpty())
                return cb.isEmpty(); // filled before empty, either direction
            if (ca.isEmpty())
                continue;
            const int c = compareCells(ca, cb);
            if (c != 0)
                return k.ascending ? c < 0 : c > 0;
        }
        return false;
    });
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

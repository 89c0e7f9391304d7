/*
 * Converts blocks of cells to tab-separated text and back. Writing quotes just the cells whose
 * text would otherwise be misread. Reading is one pass over the characters that builds a cell,
 * then a row, then the list of rows, handing over to readQuoted when a cell opens with a quote.
 */
#include "grid/sheettabtext.h"

namespace grid {

namespace {

bool needsQuotes(const QString& cell)
{
    // A quote further inside needs no quoting, because the reader treats a quote as opening only
    // at the start of a cell.
    return cell.startsWith(u'"') || cell.contains(u'\t') || cell.contains(u'\n')
        || cell.contains(u'\r');
}

// Reads the quoted cell that starts at text[i] (the opening quote). Returns
// the index after the closing quote, or -1 when the quote never closes.
qsizetype readQuoted(const QString& text, qsizetype i, QString& cell)
{
    QString out;
    for (++i; i < text.size(); ++i) {
        if (text[i] != u'"') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            out += u'"';
            ++i;
        } else {
            // The caller's cell changes only on success, so an unclosed quote leaves nothing
            // half-read behind.
            cell += out;
            return i + 1;
        }
    }
    return -1;
}

} // namespace

QString toTabText(const std::vector<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += u'\t';
            if (needsQuotes(row[c]))
                text += u'"' + QString(row[c]).replace(u'"', QStringLiteral("\"\"")) + u'"';
            else
                text += row[c];
        }
        text += u'\n';
    }
    return text;
}

std::vector<QStringList> fromTabText(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool cellStarted = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'"' && !cellStarted) {
            // A quote that never closes is taken as an ordinary character.
            const qsizetype next = readQuoted(text, i, cell);
            // Marks even an empty quoted cell as present, and makes later quotes literal: "a"b
            // reads as ab.
            cellStarted = true;
            if (next >= 0) {
                i = next;
                continue;
            }
        }
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            row.append(cell);
            cell.clear();
            cellStarted = false;
            if (c != u'\t') {
                rows.push_back(row);
                row.clear();
                // Skips the LF of a CR LF pair, which would otherwise end a second, empty row.
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
            }
        } else {
            cell += c;
            cellStarted = true;
        }
        ++i;
    }
    // Flushes a last row without a line end. A trailing tab still counts: "a", tab gives two
    // cells, the second empty.
    if (cellStarted || !row.isEmpty()) {
        row.append(cell);
        rows.push_back(row);
    }
    return rows;
}

} // namespace grid

/*
 * Loads a tab-separated text sheet into heading rows and data rows and answers look-ups by row and
 * column counted from 1. load() checks the file and its size and hands the bytes to parse(), which
 * decodes them, checks the signature line, splits the rest into unescaped cells and replaces the
 * stored table only at the end. The look-ups share cellOf, so a position outside the table reads
 * as an empty cell.
 */
#include "common/io/tablesheet.h"

#include "common/text/cp932.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QString Signature = QStringLiteral("#TVSHEET 1");

// UTF-8 when the bytes are valid UTF-8, else CP932; false when neither reads
// cleanly.
bool decodeText(const QByteArray& bytes, QString& text)
{
    // The decoder does its work during this assignment, so hasError() has a meaning only after it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(bytes);
    if (!utf8.hasError())
        return true;
    text = cp932::decode(bytes);
    return !text.contains(QChar(0xFFFD));
}

QString unescapeCell(QStringView cell)
{
    if (!cell.contains(u'\\'))
        return cell.toString();
    QString out;
    out.reserve(cell.size());
    // Pairs are taken from left to right, so \\n gives a backslash and the letter n, not a line
    // break. A backslash before any other character, or at the end, stays as it is. The form \#
    // counts only at the start of a cell, where it lets a row begin with # without being skipped
    // as a comment line.
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == u'\\' && i + 1 < cell.size()) {
            const QChar n = cell[i + 1];
            if (n == u'n') { out += u'\n'; ++i; continue; }
            if (n == u't') { out += u'\t'; ++i; continue; }
            if (n == u'\\') { out += u'\\'; ++i; continue; }
            if (n == u'#' && i == 0) { out += u'#'; ++i; continue; }
        }
        out += c;
    }
    return out;
}

bool parseHeadingCount(QStringView firstLine, int& count)
{
    if (!firstLine.startsWith(Signature))
        return false;
    count = 0;
    const QStringView rest = firstLine.mid(Signature.size());
    for (QStringView word : rest.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(u"headings=")) {
            bool ok = false;
            // The 9 is the length of "headings=". Other words on the line are ignored, and without
            // this one the count stays 0.
            count = word.mid(9).toInt(&ok);
            if (!ok || count < 0 || count > 10)
                return false;
        }
    }
    return true;
}

} // namespace

bool TableSheet::load(const QString& path, QString* errorText)
{
    QFile file(path);
    if (!file.exists()) {
        if (errorText)
            *errorText = QStringLiteral("ファイルが見つかりません。");
        return false;
    }
    if (file.size() > MaxFileSize) {
        if (errorText)
            *errorText = QStringLiteral("ファイルが大きすぎます。");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("ファイルを開けません。（%1）").arg(file.errorString());
        return false;
    }
    // Asks for one byte more than the limit, so a file that holds more than size() reported is
    // still refused, and never more than that is read into memory.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        if (errorText)
            *errorText = QStringLiteral("ファイルが大きすぎます。");
        return false;
    }
    return parse(bytes, errorText);
}

bool TableSheet::parse(const QByteArray& bytes, QString* errorText)
{
    QString text;
    if (!decodeText(bytes, text)) {
        if (errorText)
            *errorText = QStringLiteral("文字コードが正しくありません。");
        return false;
    }
    // A byte order mark left in front would keep the signature from matching.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // The lines are views into text, so text must not change from here on. Cells are unescaped
    // only after the splitting, which keeps an escaped tab or line break inside its cell.
    QList<QStringView> lines = QStringView(text).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last row
    int headingCount = 0;
    if (lines.isEmpty() || !parseHeadingCount(lines.first().trimmed(), headingCount)) {
        if (errorText)
            *errorText = QStringLiteral("表ファイルの形式ではありません。");
        return false;
    }

    std::vector<Row> headings;
    std::vector<Row> rows;
    int columns = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Comment lines take no row number and do not count as headings.
        if (line.startsWith(u'#'))
            continue;
        Row row;
        for (QStringView cell : line.split(u'\t'))
            row.push_back(unescapeCell(cell));
        // Splitting an empty line gives one empty cell. It becomes a row without cells, which
        // still keeps its place in the row numbering.
        if (row.size() == 1 && row.front().isEmpty())
            row.clear();
        columns = std::max(columns, int(row.size()));
        // With headings=2 the first two lines that are not comments become headings and the later
        // ones data.
        if (int(headings.size()) < headingCount)
            headings.push_back(std::move(row));
        else
            rows.push_back(std::move(row));
    }
    // No check can fail past this point, so a refused sheet leaves the earlier table in place.
    headings_ = std::move(headings);
    rows_ = std::move(rows);
    columns_ = columns;
    return true;
}

QString TableSheet::cellOf(const std::vector<Row>& rows, int row, int col)
{
    if (row < 1 || row > int(rows.size()))
        return {};
    const Row& r = rows[std::size_t(row - 1)];
    if (col < 1 || col > int(r.size()))
        return {};
    return r[std::size_t(col - 1)];
}

QString TableSheet::heading(int h, int col) const
{
    return cellOf(headings_, h, col);
}

QString TableSheet::value(int row, int col) const
{
    return cellOf(rows_, row, col);
}

bool TableSheet::flag(int row, int col) const
{
    const QString v = value(row, col);
    // Only an empty cell or exactly "0" is false; "00" is true.
    return !(v.isEmpty() || v == QStringLiteral("0"));
}

double TableSheet::number(int row, int col) const
{
    const QString v = value(row, col);
    // Comes before the numeric check, so an empty or absent cell counts as 0 instead of raising
    // TypeMismatch.
    if (v.isEmpty())
        return 0;
    if (!vb::IsNumeric(v))
        throw vb::VbError(int32_t(vb::ErrNo::TypeMismatch),
                          vb::VbError::standardText(int32_t(vb::ErrNo::TypeMismatch)),
                          QStringLiteral("%1行%2列").arg(row).arg(col));
    return vb::CDblText(v);
}

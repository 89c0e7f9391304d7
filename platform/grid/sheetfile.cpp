/*
 * Converts a sheet's texts to the bytes of its file and back. Reading decodes the bytes, checks
 * the signature line, then sorts the remaining lines into notes and rows, collecting them in a
 * local sheet that reaches the caller only after the last check. Writing escapes the characters
 * that reading splits at, so line feeds and tabs inside a cell survive the round trip. The file
 * functions wrap these two steps with size limits, error texts and an atomic write.
 */
#include "grid/sheetfile.h"

#include "common/io/atomicfile.h"
#include "common/text/cp932.h"

#include <QFile>
#include <QStringDecoder>

namespace grid {

namespace {

const QString Signature = QStringLiteral("#TVSHEET 1");

void setError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

bool isValidUtf8(const QByteArray& bytes, QString* text = nullptr)
{
    // Stateless makes an incomplete character at the end an error; otherwise the decoder would
    // hold it back for a following call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens on assignment to the QString, so hasError() has to be asked after it.
    QString decoded = utf8(bytes);
    if (utf8.hasError())
        return false;
    if (text)
        *text = std::move(decoded);
    return true;
}

// A UTF-8 file cut inside its last character: everything before that
// character reads cleanly, the character lacks its trailing bytes.
bool endsInCutUtf8(const QByteArray& bytes)
{
    // Steps back over at most three continuation bytes (10xxxxxx) to the byte that should start
    // the last character. Empty input, or input of nothing but such bytes, ends below zero.
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && bytes.size() - lead <= 3 && (uchar(bytes[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < 0)
        return false;
    const uchar b = uchar(bytes[lead]);
    // The lead byte tells how long the character should be. With E3 81 at the end, length is 3 but
    // only 2 bytes are there, so the file counts as cut if all before E3 is valid.
    const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > bytes.size() - lead && isValidUtf8(bytes.left(lead));
}

// UTF-8 when the bytes are valid UTF-8, else CP932.
bool decodeText(const QByteArray& bytes, QString& text, QString* errorText)
{
    if (isValidUtf8(bytes, &text))
        return true;
    // Must come before the CP932 attempt, which could turn a cut UTF-8 file into wrong but
    // readable characters.
    if (endsInCutUtf8(bytes)) {
        setError(errorText, QStringLiteral("ファイルが途中で切れています。"));
        return false;
    }
    text = cp932::decode(bytes);
    // The replacement character is taken as the sign of bytes that CP932 could not decode.
    if (text.contains(QChar(0xFFFD))) {
        setError(errorText, QStringLiteral("文字コードが正しくありません。"));
        return false;
    }
    return true;
}

// The heading-row count of the signature line; false when the line is not a
// signature or the count is not one a sheet can have.
bool parseSignature(QStringView line, int& headings)
{
    if (!line.startsWith(Signature))
        return false;
    const QStringView rest = line.mid(Signature.size());
    if (!rest.isEmpty() && rest.front() != u' ')
        return false; // "#TVSHEET 10" is another format
    // A signature without a "headings=" word means no heading rows; other words are skipped.
    headings = 0;
    for (QStringView word : rest.split(u' ', Qt::SkipEmptyParts)) {
        if (!word.startsWith(u"headings="))
            continue;
        bool ok = false;
        headings = word.mid(9).toInt(&ok);
        if (!ok || headings < 0 || headings > MaxHeadingRows)
            return false;
    }
    return true;
}

QString unescapeCell(QStringView cell)
{
    if (!cell.contains(u'\\'))
        return cell.toString();
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == u'\\' && i + 1 < cell.size()) {
            const QChar n = cell[i + 1];
            // A null character marks an unknown escape. Its backslash is then kept as text, as is
            // one at the end of the cell.
            const QChar plain = n == u'n' ? QChar(u'\n')
                              : n == u'r' ? QChar(u'\r')
                              : n == u't' ? QChar(u'\t')
                              : n == u'\\' ? QChar(u'\\')
                              : n == u'#' && i == 0 ? QChar(u'#')
                                                    : QChar();
            if (!plain.isNull()) {
                out += plain;
                // Skips the second character of the pair, so that an escaped backslash followed by
                // n gives a backslash and an n, not a line feed.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString escapeCell(const QString& cell, bool firstInLine)
{
    QString out;
    out.reserve(cell.size());
    // Without the backslash a row starting with "#" would be read back as a note. Later cells need
    // none, since only the start of a line is tested.
    if (firstInLine && cell.startsWith(u'#'))
        out += u'\\';
    for (const QChar c : cell) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

bool parseSheetText(const QByteArray& bytes, SheetText& sheet, QString* errorText)
{
    QString text;
    if (!decodeText(bytes, text, errorText))
        return false;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // The views point into text, which must stay unchanged from here on.
    QList<QStringView> lines = QStringView(text).split(u'\n');
    // Only one empty piece is dropped, so further blank lines at the end count as rows. Empty
    // input leaves no lines at all, which the next test catches before first() is called.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last row
    SheetText read;
    if (lines.isEmpty() || !parseSignature(lines.first().trimmed(), read.headingRows)) {
        setError(errorText, QStringLiteral("表ファイルの形式ではありません。"));
        return false;
    }

    qsizetype columns = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'#')) {
            read.notes.append(line.mid(1).toString());
            continue;
        }
        QStringList row;
        // An empty line becomes a row without cells; split() would give it one empty cell.
        if (!line.isEmpty()) {
            for (QStringView cell : line.split(u'\t'))
                row.append(unescapeCell(cell));
        }
        columns = std::max(columns, row.size());
        read.rows.push_back(std::move(row));
        // Counts the table as a full rectangle: 1001 rows with a single row of 1000 cells make
        // 1001000 and are refused. The factor of at least 1 makes rows without cells count too.
        // Testing after every row stops an oversized file early.
        if (qsizetype(read.rows.size()) * std::max<qsizetype>(columns, 1) > MaxSheetCells) {
            setError(errorText, QStringLiteral("表が大きすぎます。"));
            return false;
        }
    }
    // Guarantees the caller that the announced heading rows are present in rows.
    if (qsizetype(read.rows.size()) < read.headingRows) {
        setError(errorText, QStringLiteral("見出し行の数が表の行数を超えています。"));
        return false;
    }
    sheet = std::move(read);
    return true;
}

bool readSheetFile(const QString& path, SheetText& sheet, QString* errorText)
{
    QFile file(path);
    if (!file.exists()) {
        setError(errorText, QStringLiteral("ファイルが見つかりません。"));
        return false;
    }
    if (file.size() > MaxSheetFileSize) {
        setError(errorText, QStringLiteral("ファイルが大きすぎます。"));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, QStringLiteral("ファイルを開けません。（%1）").arg(file.errorString()));
        return false;
    }
    // Read one byte past the bound: the file may have grown since its size
    // was asked.
    const QByteArray bytes = file.read(MaxSheetFileSize + 1);
    // A read that fails midway can still return some bytes, which might parse as a shorter table.
    if (file.error() != QFileDevice::NoError) {
        setError(errorText, QStringLiteral("ファイルを読めません。（%1）").arg(file.errorString()));
        return false;
    }
    if (bytes.size() > MaxSheetFileSize) {
        setError(errorText, QStringLiteral("ファイルが大きすぎます。"));
        return false;
    }
    return parseSheetText(bytes, sheet, errorText);
}

QByteArray formatSheetText(const SheetText& sheet)
{
    QString text = Signature + QStringLiteral(" headings=%1\n").arg(sheet.headingRows);
    for (const QString& note : sheet.notes) {
        // A note with line breaks becomes several note lines.
        QString lines = note;
        // The pair is replaced first; otherwise CR LF would become two line feeds and add an empty
        // note line.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        // An empty note still yields one piece and is written as a lone "#".
        for (QStringView line : QStringView(lines).split(u'\n')) {
            text += u'#';
            text += line;
            text += u'\n';
        }
    }
    for (const QStringList& row : sheet.rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += u'\t';
            text += escapeCell(row[c], c == 0);
        }
        text += u'\n';
    }
    return text.toUtf8();
}

bool writeSheetFile(const QString& path, const SheetText& sheet, QString* errorText)
{
    QString why;
    // The whole text is built in memory before the write starts.
    if (vbio::writeFileAtomically(path, formatSheetText(sheet), &why))
        return true;
    setError(errorText, QStringLiteral("ファイルを保存できません。（%1）").arg(why));
    return false;
}

} // namespace grid

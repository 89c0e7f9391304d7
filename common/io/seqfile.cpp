/*
 * Writes typed values as lines of comma-separated text and reads them back. The writer gathers
 * everything as Unicode text and turns it into CP932 only in bytes(), which save() passes to the
 * atomic file write. The reader decodes the whole content first and then moves a single position
 * forward through it. Its typed reads are built on readText, which takes the item together with
 * its delimiter before any conversion is tried.
 */
#include "io/seqfile.h"

#include "io/atomicfile.h"
#include "text/cp932.h"
#include "vb/vberror.h"
#include "vb/vbnum.h"

#include <cmath>

namespace vbio {

namespace {
const QLatin1String kLineEnd("\r\n");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}
} // namespace

// ---- SeqWriter ---------------------------------------------------------------

void SeqWriter::separate()
{
    // lineOpen_ is set by the first item and cleared by endLine, so items 1 and 2 give "1,2" with
    // no comma before the line end.
    if (lineOpen_)
        text_ += u',';
    lineOpen_ = true;
}

SeqWriter& SeqWriter::item(const QString& text)
{
    separate();
    text_ += u'"';
    if (text.contains(u'"')) {
        QString safe = text;
        safe.replace(u'"', QChar(0xFF02));
        text_ += safe;
    } else {
        text_ += text;
    }
    text_ += u'"';
    return *this;
}

SeqWriter& SeqWriter::item(int16_t v)
{
    separate();
    text_ += QString::number(v);
    return *this;
}

SeqWriter& SeqWriter::item(int32_t v)
{
    separate();
    text_ += QString::number(v);
    return *this;
}

SeqWriter& SeqWriter::item(uint8_t v)
{
    separate();
    // The byte is promoted to an integer here, so 65 is written as "65" and not as the letter A.
    text_ += QString::number(v);
    return *this;
}

SeqWriter& SeqWriter::item(float v)
{
    separate();
    text_ += vb::CStr(v);
    return *this;
}

SeqWriter& SeqWriter::item(double v)
{
    separate();
    text_ += vb::CStr(v);
    return *this;
}

SeqWriter& SeqWriter::item(bool v)
{
    separate();
    text_ += v ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#");
    return *this;
}

SeqWriter& SeqWriter::endLine()
{
    text_ += kLineEnd;
    lineOpen_ = false;
    return *this;
}

SeqWriter& SeqWriter::printLine(const QString& line)
{
    if (lineOpen_)
        endLine();
    text_ += line;
    return endLine();
}

QByteArray SeqWriter::bytes() const
{
    return cp932::encode(text_);
}

bool SeqWriter::save(const QString& path, QString* errorText) const
{
    return writeFileAtomically(path, bytes(), errorText);
}

// ---- SeqReader ---------------------------------------------------------------

SeqReader::SeqReader(const QByteArray& bytes) : text_(cp932::decode(bytes))
{
}

bool SeqReader::open(const QString& path, QString* errorText)
{
    // The file goes into a local buffer first, so a failed read touches neither text_ nor pos_.
    // After a good one the position returns to 0, which lets one reader be used for several files.
    QByteArray bytes;
    if (!readWholeFile(path, bytes, errorText))
        return false;
    text_ = cp932::decode(bytes);
    pos_ = 0;
    return true;
}

void SeqReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

void SeqReader::skipLineEnd()
{
    // Each character is optional but the order is fixed: CR LF, a lone CR and a lone LF each count
    // as one line end, while LF CR counts as two.
    if (pos_ < text_.size() && text_[pos_] == u'\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n')
        ++pos_;
}

QString SeqReader::readText()
{
    // The end is tested before blanks are skipped, so blanks left at the very end of the data
    // still give one empty item instead of error 62.
    if (eof())
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    skipBlanks();
    const qsizetype size = text_.size();
    QString value;
    if (pos_ < size && text_[pos_] == u'"') {
        // Quoted: up to the closing quote. A damaged line without one ends the
        // text at the line end, so the damage stays within the line.
        const qsizetype start = ++pos_;
        while (pos_ < size && text_[pos_] != u'"' && !isLineEnd(text_[pos_]))
            ++pos_;
        value = text_.mid(start, pos_ - start);
        if (pos_ < size && text_[pos_] == u'"')
            ++pos_;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < size && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(text_[end - 1]))
            --end;
        value = text_.mid(start, end - start);
    }
    // Exactly one delimiter is taken. So "1,,2" gives "1", an empty item and "2"; a comma just
    // before a line end gives one more empty item, and so does an empty line.
    if (pos_ < size && text_[pos_] == u',')
        ++pos_;
    else
        skipLineEnd();
    return value;
}

double SeqReader::readDouble()
{
    return vb::Val(readText());
}

float SeqReader::readSingle()
{
    return vb::CSng(readDouble());
}

int16_t SeqReader::readInt16()
{
    // The item is already consumed when the conversion raises Overflow, so a caller that catches
    // the error goes on with the item after it.
    return vb::CInt(readDouble());
}

int32_t SeqReader::readInt32()
{
    return vb::CLng(readDouble());
}

uint8_t SeqReader::readByte()
{
    return vb::CByte(readDouble());
}

bool SeqReader::readBool()
{
    const QString item = readText();
    if (item.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (item.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return vb::Val(item) != 0;
}

QString SeqReader::lineInput()
{
    if (eof())
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    // Starts wherever the last read stopped. After the last item of a line has been read, its line
    // end is gone too, and this returns the following line.
    const qsizetype start = pos_;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_]))
        ++pos_;
    QString line = text_.mid(start, pos_ - start);
    skipLineEnd();
    return line;
}

bool IsNonFiniteNumberItem(const QString& item)
{
    // toDouble reads "nan" and "inf" and gives infinity for a number beyond
    // the Double range; any other text gives a finite number or 0.
    return !std::isfinite(item.trimmed().toDouble());
}

bool HoldsNonFiniteNumber(const QByteArray& bytes)
{
    SeqReader in(bytes);
    // Each readText call takes at least one character, so the loop ends. Quoted and unquoted items
    // are tested alike, because readText has already dropped the quotes.
    while (!in.eof()) {
        if (IsNonFiniteNumberItem(in.readText()))
            return true;
    }
    return false;
}

} // namespace vbio

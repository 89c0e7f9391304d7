#pragma once
// Sequential text files in the form the cost files (labour rates, unit
// prices) take: CP932, lines ended by CR LF, items of a line separated by
// commas, texts in double quotes, numbers printed as VB prints them.
//
// SeqWriter builds the file in memory (VB's Write # and Print #) and saves it
// in one atomic step; SeqReader reads a whole file first and then hands out
// its items (VB's Input #) or lines (Line Input #).

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace vbio {

class SeqWriter {
public:
    // Write # items of the current line: a comma goes before every item but
    // the first of a line.
    // A text goes between double quotes. It cannot hold a double quote (nothing
    // is escaped in this form), so one is written as the full-width "＂" to
    // keep the line readable.
    SeqWriter& item(const QString& text);
    SeqWriter& item(const char* text) { return item(QString::fromUtf8(text)); }
    SeqWriter& item(int16_t v);
    SeqWriter& item(int32_t v);
    SeqWriter& item(uint8_t v);
    // A Single with at most 7 significant digits, a Double with at most 15,
    // "." as decimal separator, exponent form as VB writes it ("-9E+10").
    SeqWriter& item(float v);
    SeqWriter& item(double v);
    // #TRUE# / #FALSE#.
    SeqWriter& item(bool v);

    // Ends the current line with CR LF (an empty line when it has no items).
    SeqWriter& endLine();

    // Write # a, b, c: the items and the line end.
    template <class... Items> SeqWriter& writeLine(const Items&... items)
    {
        (item(items), ...);
        return endLine();
    }

    // Print # text: the text as it stands followed by CR LF. Any open Write #
    // line is ended first.
    SeqWriter& printLine(const QString& line);

    // The file so far in CP932 bytes (a character without a CP932 form becomes
    // "?").
    QByteArray bytes() const;
    // Writes the file atomically (a failure leaves an older file whole);
    // errorText gets the system's description of a failure.
    bool save(const QString& path, QString* errorText = nullptr) const;

private:
    void separate();

    QString text_;
    bool lineOpen_ = false;
};

class SeqReader {
public:
    SeqReader() = default;
    // The content of a file in CP932.
    explicit SeqReader(const QByteArray& bytes);

    // Reads the whole file; false (errorText set when given) when it cannot be
    // read, with the reader left as it was.
    bool open(const QString& path, QString* errorText = nullptr);

    // True when nothing is left to read.
    bool eof() const { return pos_ >= text_.size(); }

    // Input #: the next item. A quoted item is the text between the quotes
    // (commas included); an unquoted item runs to the next comma or line end,
    // blanks around it removed. Line ends separate items like commas. Reading
    // when nothing is left raises vb::VbError InputPastEndOfFile (62).
    QString readText();
    // Numbers as VB's Val reads them (with or without a leading zero, exponent
    // form); a value out of the type's range raises vb::VbError Overflow (6).
    double readDouble();
    float readSingle();
    int16_t readInt16();
    int32_t readInt32();
    uint8_t readByte();
    // #TRUE# / #FALSE#, or a number (non-zero is true).
    bool readBool();

    // Line Input #: the rest of the current line without its line end (CR LF,
    // CR or LF). Raises 62 when nothing is left.
    QString lineInput();

private:
    void skipBlanks();
    void skipLineEnd();

    QString text_;
    qsizetype pos_ = 0;
};

// True when an item of a sequential file reads as a number that is not
// finite: NaN, infinity, or a number beyond the Double range. The program
// never writes one, so such an item marks a damaged file.
bool IsNonFiniteNumberItem(const QString& item);

// True when any item of the file content (CP932) is such a number.
bool HoldsNonFiniteNumber(const QByteArray& bytes);

} // namespace vbio

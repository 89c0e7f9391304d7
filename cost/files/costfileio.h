#pragma once
// What the readers and writers of the two cost files share: a strict item
// reader over the sequential text (a truncated file, a count beyond what the
// file can hold or an item that is no number where a number stands is a
// damaged file), the history line of a save and the ten-line history.

#include "common/io/seqfile.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace qost::fileio {

// Thrown inside a reader when the file is damaged; the loaders catch it and
// leave the record in memory as it was.
struct Damaged {
    QString what;
};

class ItemReader {
public:
    explicit ItemReader(const QByteArray& bytes);

    bool eof() const { return reader_.eof(); }
    QString text();
    int16_t int16();
    int32_t int32();
    uint8_t byte();
    float single();

    // Elements of a dimension whose upper index is n (0 To n): n must lie in
    // 0 .. maxUpper.
    std::size_t count(int32_t n, int32_t maxUpper);
    // Claims room for elements that are about to be read: each takes at least
    // two bytes of the file, so more than the file can hold is damage, caught
    // before anything is allocated.
    void claim(std::size_t elements);

private:
    double number();

    vbio::SeqReader reader_;
    qint64 budget_;
};

// Reads the whole file; false when it cannot be opened.
bool readFile(const QString& path, QByteArray& bytes);

// The history line of a save: "yyyy/mm/dd " and the text.
QString historyLine(const QString& text);
// Puts line at the top of the history unless it equals the newest line.
void pushHistory(std::array<QString, 10>& history, const QString& line);

} // namespace qost::fileio

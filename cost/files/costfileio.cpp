/*
 * Turns the text items of a cost file into range-checked numbers and keeps the ten-line save
 * history. The typed reads all go through number(), which parses the item text() delivers, and
 * narrow the value only once its range holds. A reader passes an upper index through count() and
 * the result to claim() before it allocates. Items that fail a check leave as Damaged, while
 * readFile reports failure by returning false.
 */
#include "cost/files/costfileio.h"

#include "cost/engine/coststate.h"

#include "common/io/atomicfile.h"
#include "common/vb/vberror.h"

#include <charconv>
#include <cmath>

namespace qost::fileio {

// A file of 100 bytes gets a budget of 66 elements; the 16 spare ones keep tiny files from being
// refused.
ItemReader::ItemReader(const QByteArray& bytes)
    : reader_(bytes)
    , budget_(bytes.size() / 2 + 16)
{
}

QString ItemReader::text()
{
    try {
        return reader_.readText();
    } catch (const vb::VbError&) {
        throw Damaged{QStringLiteral("ファイルが途中で終わっています。")};
    }
}

double ItemReader::number()
{
    const QString t = text();
    QByteArray a = t.trimmed().toLatin1();
    const char* first = a.constData();
    const char* last = first + a.size();
    // std::from_chars accepts a minus sign but no leading plus, so the plus is skipped here.
    if (first != last && *first == '+')
        ++first;
    double v = 0;
    const auto res = std::from_chars(first, last, v);
    // The end pointer check rejects trailing text such as "12a"; isfinite is needed because
    // from_chars also parses "inf" and "nan".
    if (a.isEmpty() || res.ec != std::errc() || res.ptr != last || !std::isfinite(v))
        throw Damaged{QStringLiteral("数値でない項目があります（%1）。").arg(t)};
    return v;
}

int16_t ItemReader::int16()
{
    // Rounding comes before the range check, so 32767.4 is accepted as 32767 while 32767.6 becomes
    // 32768 and is refused.
    const double v = std::nearbyint(number());
    if (v < INT16_MIN || v > INT16_MAX)
        throw Damaged{QStringLiteral("整数の範囲を超える項目があります。")};
    return static_cast<int16_t>(v);
}

int32_t ItemReader::int32()
{
    const double v = std::nearbyint(number());
    if (v < INT32_MIN || v > INT32_MAX)
        throw Damaged{QStringLiteral("整数の範囲を超える項目があります。")};
    return static_cast<int32_t>(v);
}

uint8_t ItemReader::byte()
{
    const double v = std::nearbyint(number());
    if (v < 0 || v > 255)
        throw Damaged{QStringLiteral("0～255の範囲を超える項目があります。")};
    return static_cast<uint8_t>(v);
}

float ItemReader::single()
{
    const double v = number();
    if (std::fabs(v) > 3.402823466e38)
        throw Damaged{QStringLiteral("単精度の範囲を超える項目があります。")};
    return static_cast<float>(v);
}

std::size_t ItemReader::count(int32_t n, int32_t maxUpper)
{
    if (n < 0 || n > maxUpper)
        throw Damaged{QStringLiteral("件数が不正です（%1）。").arg(n)};
    return static_cast<std::size_t>(n) + 1;
}

void ItemReader::claim(std::size_t elements)
{
    if (static_cast<qint64>(elements) > budget_)
        throw Damaged{QStringLiteral("件数がファイルの大きさを超えています。")};
    budget_ -= static_cast<qint64>(elements);
}

bool readFile(const QString& path, QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    return vbio::readWholeFile(path, bytes);
}

QString historyLine(const QString& text)
{
    return qost::today().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') + text;
}

void pushHistory(std::array<QString, 10>& history, const QString& line)
{
    if (line == history[0])
        return;
    // Runs from the oldest slot down so that no line is overwritten before it has moved; the tenth
    // line drops out.
    for (int i = 9; i > 0; --i)
        history[static_cast<std::size_t>(i)] = history[static_cast<std::size_t>(i - 1)];
    history[0] = line;
}

} // namespace qost::fileio

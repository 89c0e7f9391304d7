#pragma once
// The check every catalogue row passes as it is read: each declared text
// column against its width (catalogtexts.h), each declared number column
// against its range and each choice column against its set
// (catalogranges.h). A row that fails is refused with one
// box naming the file, the table, the row (by its key columns) and the
// column, the value and its limit; the access modules then answer "refused"
// instead of handing the row over, and the loaders drop what they had read
// of the file, so the lists in memory stay as they were and a damaged file
// never looks like a shorter one.

#include <QString>

#include <cstdint>
#include <optional>

namespace lumo {
struct typTENDON;
struct typNAME;
struct typTMSTINF;
} // namespace lumo

namespace lumo::catalog {

// What the read functions answer for a refused row (after the box).
inline constexpr int16_t kRowRefused = 3;

struct ReadFault {
    QString table;
    QString row;    // the key columns, "MT_CODE=1, MT_MECODE=2"
    QString column; // the stored column with the dialogs' caption
    QString value;  // the value as read
    QString limit;  // what the column holds
};

// A tendon-master row as the writer stores it.
std::optional<ReadFault> tmstReadFault(const typTMSTINF& row);
// A tendon-master row as read: also the columns the writer leaves as they
// are, the anchorage devices and the assembly, the row's MT_KAKOUKOU, which
// the record does not hold (none when the column is empty, as on a row the
// registration added).
std::optional<ReadFault> tmstReadFault(const typTMSTINF& row, std::optional<int16_t> assembly);
std::optional<ReadFault> tendonReadFault(const typTENDON& row);
std::optional<ReadFault> nameReadFault(const typNAME& row);

// The refusal's text for the catalogue file fileName (its name in the
// catalogue folder).
QString readFaultMessage(const QString& fileName, const ReadFault& fault);
// Shows the refusal when there is one (critical icon, the database error
// box's title): false then.
bool acceptReadRow(const QString& fileName, const std::optional<ReadFault>& fault);

// The writers hold a row to the same declarations before they touch the
// file: a value beyond its column's limit is refused with one box naming
// the row, the column, the value and the range (exclamation icon), and
// true is answered; the writer then stores nothing.
QString writeFaultMessage(const ReadFault& fault);
bool refusedWrite(const std::optional<ReadFault>& fault);

} // namespace lumo::catalog

#pragma once
// The labour-rate file (basF_BUGA): header "DorEred BUGAFILE H25_03", ten
// history lines, then the labour-rate record one item a line, CP932 with CR LF.
// The record in memory is qost::state().bugaData with its history
// qost::state().bugaHistory. File names are bare names in the cost data folder.

#include "cost/files/bugarecord.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace qost::basF_BUGA {

inline const char* const kHeader = "DorEred BUGAFILE H25_03";
inline const char* const kHeaderH22 = "DorEred BUGAFILE H22_03";

// Adds the history line "yyyy/mm/dd <source>から保存" (not when it equals the
// newest line) and writes the header, the history and the record. The file is
// replaced in one step, so a failed save leaves the previous file whole.
// 0 written; 1 when it cannot be written (a message box tells why, and the
// history stays as it was).
uint8_t SaveBugaFile(const QString& fileName, const QString& source);
// Reads the file into the record and the history. 0 read; -1 when the first
// item is not the current header or the rest of the file is damaged
// (truncated, a count beyond what the file holds, an item that is no number,
// a value outside the range or decimals of the editor's cell that shows it);
// 1 when it cannot be opened. On -1 and 1 nothing in memory changes. On -1
// error (when given) gets the reason with the file's name.
int16_t LoadBugaFile(const QString& fileName, QString* error = nullptr);
// Whether LoadBugaFile would take the file, without changing the record in
// memory: 0 it would, -1 refused (error, when given, gets the same reason
// LoadBugaFile gives), 1 not opened. A file taken is kept in the store of
// parsed files.
int16_t TestBugaFile(const QString& fileName, QString* error = nullptr);
// 0 current header, -1 another first item, 1 not opened; changes nothing.
int16_t CheckBugaFileHeader(const QString& fileName);
// The newest history line of the file last read or written.
QString GetLatestHistory();

// Converts an old file headed "DorEred BUGAFILE H22_03" into a current file
// under the new name: gives the assembly and fixing tables of the ministry
// family the bounds of the current file (0 To 9 and 0 To 4 by 0 To 33, the
// values read kept where they fit) and writes the rates of product code 30. 0 done,
// 1 the old file cannot be opened, -1 its header is not the old one or its
// content is damaged (on 1 and -1 nothing in memory changes and nothing is
// written), 3 the new file could not be saved (the save reports it).
int16_t ConvertBugaFileH22(const QString& oldName, const QString& newName);

// --- the file form itself, for the loaders, the default-file generator and tests
// The whole file: header, history, record.
QByteArray WriteBugaBytes(const QString& header, const std::array<QString, 10>& history, const typBUGA& record);
// Reads the whole file form. Returns 0 and fills the outputs, -1 when the
// first item differs from header or the content is damaged, a value outside
// its editor cell's limits included (error gets the reason, naming the
// editor, table, row, column and range). The outputs are written only on
// success.
int16_t ReadBugaBytes(const QByteArray& bytes, const QString& header, std::array<QString, 10>& history,
                      typBUGA& record, QString* error = nullptr);

} // namespace qost::basF_BUGA

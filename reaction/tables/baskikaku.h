#pragma once
// Reading the standard tables from their files into KikakuTables, and the row
// ranges of the product sub-types inside the product tables.

#include "reaction/tables/kikakutables.h"
#include "platform/grid/sheetmodel.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kovo {

namespace basKikaku {

// The table files in loading order ("KoIkei.dat" ... "KozaiSS490.dat").
const QStringList& TableFileNames();

// Reads every table file of dataPath (a folder; a trailing separator is
// optional) into tables, in the fixed order. A table whose file is missing,
// unreadable, not a table sheet, or holds a value its editor's cells would
// not keep (a text where a number belongs, a number outside the cell's range
// or with more decimals than it keeps) keeps what it held; the result lists one Japanese message per such file
// (empty when every table was read). Nothing is shown.
QStringList LoadAllTables(KikakuTables& tables, const QString& dataPath);

// One reader per table. Each reads the sheet's data rows from 1 into its
// table. A stored cell its editor's cell would not keep (StoredValueRefusal,
// tableschema.h) raises StoredValueError naming table, row, column and
// range, and leaves the table as it was.
void ReadKoIkei(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadKoH(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadKoMizo(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadKoTohen(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadKoHuto(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiPC(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiPUC(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiFIT(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiFFU(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiKTB(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiACR(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiGET(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiKAL(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiRCC(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiKIT(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiDSC(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadNijiAPL(const grid::SheetModel& sheet, KikakuTables& tables);
// The steel tables hold the long- and short-term values in N/mm2 (columns 1
// and 2) and in kgf/cm2 (columns 3 and 4; the established gravitational values
// of the standard, not conversions of the SI ones). A gravitational cell left
// empty is derived from its SI value (1 N/mm2 = 100 / 9.80665 kgf/cm2, rounded
// down to a whole number), so that a check in gravitational units never meets
// an allowable stress of 0.
void ReadKozaiSS400(const grid::SheetModel& sheet, KikakuTables& tables);
void ReadKozaiSS490(const grid::SheetModel& sheet, KikakuTables& tables);

// Row ranges of the product sub-types: which 0 gives the first row of the
// sub-type's block, 1 the last; 0 for any other which or a sub-type the table
// lacks (GET sub-type 1 gives 5 and 4: an empty block).
int16_t GetNijiPUCIndex(int16_t which, int16_t subType);
int16_t GetNijiFFUIndex(int16_t which, int16_t subType);
int16_t GetNijiKTBIndex(int16_t which, int16_t subType);
int16_t GetNijiDCRIndex(int16_t which, int16_t subType);
int16_t GetNijiACRIndex(int16_t which, int16_t subType);
int16_t GetNijiGETIndex(int16_t which, int16_t subType);
int16_t GetNijiKALIndex(int16_t which, int16_t subType);
int16_t GetNijiRCCIndex(int16_t which, int16_t subType);
int16_t GetNijiKITIndex(int16_t which, int16_t subType);
int16_t GetNijiDSCIndex(int16_t which, int16_t subType);

// Number of rows of a sub-type's block; 0 for a sub-type the table lacks.
int16_t GetNijiFFUCount(int16_t subType);
int16_t GetNijiKTBCount(int16_t subType);
int16_t GetNijiDCRCount(int16_t subType);
int16_t GetNijiACRCount(int16_t subType);
int16_t GetNijiGETCount(int16_t subType);
int16_t GetNijiKALCount(int16_t subType);
int16_t GetNijiRCCCount(int16_t subType);
int16_t GetNijiKITCount(int16_t subType);
int16_t GetNijiDSCCount(int16_t subType);

} // namespace basKikaku

} // namespace kovo

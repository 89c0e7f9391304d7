#pragma once
// Choice of a secondary precast product or pressure plate (kinds 6-8, 11, 12
// and 14-20) for the automatic design: the first row of the product's
// standard table, sorted so that the first fitting row is the wanted one,
// that carries the design anchor force, respects the minimum size, keeps the
// ground pressure within the allowable bearing and fits into the room given.
//
// Each SelectNiji* member loads its table file from the library's data path
// into the scratch table, cuts it to the configured sub-type (from the module
// record), sorts it and scans it; it updates the record in place and returns
// a copy. A table file that exists but cannot be taken (not a table sheet,
// or a value its cells would not keep) raises basKikaku::StoredValueError
// naming the file, table, row, column and range, with the record untouched;
// a missing file offers no product. ErrIndex on return: 0 chosen; 1 nothing
// chosen, but some row failed only for room; 2 nothing came as far as the
// room test.
//
// The table's allowable force Ta is in kN per anchor; in gravitational units
// the design force (tf) is converted to kN before it is compared.

#include "reaction/products/nijisheet.h"
#include "reaction/record/hanauto.h"

#include <QString>

#include <cstdint>

namespace kovo {

namespace mSubHanryoku {

typHanAuto2 SelectNijiPC(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiPUC(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiFIT(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiFFU(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiKTB(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiACR(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiGET(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiKAL(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiRCC(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiKIT(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiDSC(NijiSheet& grid, typHanAuto2& rec);
typHanAuto2 SelectNijiAPL(NijiSheet& grid, typHanAuto2& rec);

// The product table file of a kind ("NijiPC.dat" ...); empty for a kind
// without a product table (0-5, 9, 10, 13 and any other value).
QString NijiTableFileName(int16_t typeHan);

// Runs the member of the kind on a fresh scratch table. False (and rec
// untouched) for a kind without a product table.
bool SelectNijiByKind(int16_t typeHan, typHanAuto2& rec);

// Appends the row-number column and sorts the rows by the record's options.
void SortNijiTable(NijiSheet& grid, const typHanAuto2& rec);

// Room test: each limit (m) at least its size, within 1E-6; always True for
// the smallest-product rule with the no-arrangement option.
bool CheckNijiHaichi(const typHanAuto2& rec, double limit1, double size1, double limit2, double size2);

// Minimum-size test on the table sizes (cm): with the smallest-product rule
// and the option set, both sizes must exceed MinSize by more than 1E-6.
bool CheckNijiMinSize(const typHanAuto2& rec, double size1, double size2);

} // namespace mSubHanryoku

} // namespace kovo

#pragma once
// The reaction-structure record of project files written by older versions:
// which layout a file holds, the one-step converters from each old layout to
// the next, the two completion steps that give the members the old versions
// did not know their starting values, and the reader the loader calls at
// block 27.
//
// Every converter builds a fresh record (numbers 0, Booleans False, texts and
// Variants empty) and carries each member of the old record into the member
// of the same name; an array is carried element by element over the old
// array's bounds, the spare Integers `dummy` never. What a step does beyond
// that (members it leaves behind, members it fills from another one, values
// it sets or converts) is listed at the step. The converters read nothing
// else, show nothing and never fail.

#include "main/project/fileversion.h"
#include "reaction/record/haninf.h"
#include "reaction/record/haninfold.h"

#include "common/io/binaryio.h"

#include <QByteArray>

#include <initializer_list>

namespace qost {
class clsFrmSet;
}

namespace tervan {

namespace prj {


// typOLDHanInf -> typOLD2HanInf: bar spacings and bars grow from five to
// seven elements (6 and 7 start at 0); Type_KTB starts at 0.
kovo::typOLD2HanInf ConvertOLDHanInf(const kovo::typOLDHanInf& old);

// typOLD2HanInf -> typOLD303HanInf: the members the newer layout adds start
// at 0 or empty.
kovo::typOLD303HanInf ConvertOLD2HanInf(const kovo::typOLD2HanInf& old);

// typOLD303HanInf -> typOLD401HanInf: the plate material, the plate results
// and the GRASP texts are left behind; the kind-16 values get their
// starting values (both Type_KAL 0, both checks 1, haulage and slope
// factors 1.0, 1.2, 1.4, soil 0).
kovo::typOLD401HanInf ConvertOLD303HanInf(const kovo::typOLD303HanInf& old);

// typOLD401HanInf -> typHanInf: the single Type_PC becomes Type_PC(0);
// P_Tsa takes P_Z; KH_n and KH_m, when not 0, are multiplied by 1000; the
// plate material and plate results are left behind.
kovo::typHanInf ConvertOLD401HanInf(const kovo::typOLD401HanInf& old);

// typOLD603HanInf -> typHanInf: as the step from typOLD401HanInf, and the
// waler, bracket and pedestal values that came later are set unset, with
// the bracket shares 0 and 100 and two second bolts.
kovo::typHanInf ConvertOLD603HanInf(const kovo::typOLD603HanInf& old);

// typOLD702HanInf -> typHanInf: P_Tsa takes P_Z (nothing is multiplied);
// the plate material and plate results are left behind.
kovo::typHanInf ConvertOLD702HanInf(const kovo::typOLD702HanInf& old);

// typOLD803HanInf -> typHanInf: the plate material and the GRASP texts are
// left behind; the plate is calculated, the bracket weld is the given one
// when BR_BC(2) is not 0, the pedestal check takes its first method.
kovo::typHanInf ConvertOLD803HanInf(const kovo::typOLD803HanInf& old);

// typOLD901HanInf -> typHanInf: the plate material and the GRASP texts are
// left behind; the sheet of the APL products is priced.
kovo::typHanInf ConvertOLD901HanInf(const kovo::typOLD901HanInf& old);

// Completion step A, for records of files up to 6.03: the second product
// variant Type_PUC(1) cleared for files up to 5.00, the waler values that
// are 0 marked unset, and the waler's n and m given as values.
void CompleteOldHanInfA(kovo::typHanInf& rec, const QByteArray& header);

// Completion step B, for records of files older than 8.001: the spraying
// material, frame calculation, bearing and placement-length choices, the
// shear rule taken from the moment rule, the plate sizes of a plate kind 2
// cleared, the bracket weld given as BR_BC(2), the plate calculated and the
// pedestal check in its first method.
void CompleteOldHanInfB(kovo::typHanInf& rec);

// The layout of the record in a file with this 64-byte header. A 1.00 file
// holds typOLD2HanInf when the cost library (frmSet, holding the cost
// choices already read from the same file) lists its unit-price file or its
// labour-rate file, and typOLDHanInf when it lists neither. Headers that are
// none of the older versions give the current layout.
kovo::HanLayout HanInfLayoutOfFile(const QByteArray& header, const qost::clsFrmSet& frmSet);

// Block 27 of a project file with this header: reads the record in the
// file's layout, runs the converters from that layout to typHanInf and the
// completion steps the version calls for, and replaces rec with the result.
// The loader calls it after the cost choices of block 26 were handed to
// frmSet (see HanInfLayoutOfFile). A short input raises vb::VbError 62 (an
// unknown Variant cell 13) and leaves rec and the read position as they were.
// Nothing is shown. The loader's own corrections after block 27 (the
// waler count, the box-out diameter of the oldest files) are not made here.
void ReadHanInfByVersion(vbio::BinaryReader& r, const QByteArray& header, const qost::clsFrmSet& frmSet,
                         kovo::typHanInf& rec);

} // namespace prj

} // namespace tervan

#pragma once
// The anchor design records of older project files: the layout a file's
// header selects, the readers that turn a record of that layout into the
// current typANCINF, and the steps between neighbouring layouts.
//
// A step starts from an empty record of the next layout and carries every
// member both layouts have by name (every tendon entry, both entries of the
// unit-system pairs); each step's own changes are listed at its function. The
// per-tendon arrays (usrTENDONSSL, usrTENDONDetail) are carried only for the
// entries 0 to intTendonNum, never beyond entry 32; the entries above are
// left empty. No value is rescaled and no code renumbered by any step.
//
// The layouts and the file versions whose header selects them:
//   OLD2     1.00, 2.02                OLD1002  9.02, 10.000
//   OLD5     B3.002, 3.02, 4.00, 5.00  OLD1104  11.004, 11.021
//   OLD602   6.00                      OLD1202  12.001
//   OLD703   6.03, 7.002               Current  13.001 and later
//   OLD901   8.001, 8.002, 8.041, 9.00

#include "main/project/ancinfio.h"

#include "anchor/entry/ancinf.h"
#include "common/io/binaryio.h"

#include <QByteArray>

namespace tervan {

namespace prj {

// The layout of the anchor design records in a file with this 64-byte
// header. A header in no list of older versions counts as the current one.
lumo::AncLayout AncLayoutForHeader(const QByteArray& header);

// Reads one anchor design record in the layout the header selects, at the
// reader's position, and replaces rec with it brought to the current layout;
// the position then stands after the record. rec is replaced only when the
// whole record was read: a short input raises vb::VbError 62 (the position
// goes back to where the record began), a tendon count outside 0..33
// BadProjectData; either leaves rec as it was. A record of the current
// layout comes back exactly as it was stored.
void ReadAncInf(vbio::BinaryReader& r, const QByteArray& header, lumo::typANCINF& rec);

// The earth-retaining anchor record. Files of 10.000 and later hold it after
// the slope anchor record and it is read as ReadAncInf reads; older files
// have none, so nothing is read and rec becomes a copy of slope, the slope
// anchor record just read from the same file.
void ReadDodomeAncInf(vbio::BinaryReader& r, const QByteArray& header, const lumo::typANCINF& slope,
                      lumo::typANCINF& rec);

// Any layout brought to the current one through the steps below.
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD2ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD5ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD602ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD703ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD901ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD1002ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD1104ANCINF& rec);
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD1202ANCINF& rec);

// bytNType and sngSigmaca appear, 0.
lumo::typOLD5ANCINF ConvertAncInf2To5(const lumo::typOLD2ANCINF& rec);

// The tendon entries gain empty names. usrTENDONSSL appears empty, except
// that each chosen tendon of material 1, method 7 takes the record's
// sngSigmaca into its entry.
lumo::typOLD602ANCINF ConvertAncInf5To602(const lumo::typOLD5ANCINF& rec);

// intPrType and sngAncNum appear, 0. The tendon names and usrTENDONSSL are not
// carried: the names become empty and usrTENDONSSL is rebuilt as
// ConvertAncInf5To602 builds it.
lumo::typOLD703ANCINF ConvertAncInf602To703(const lumo::typOLD602ANCINF& rec);

// The drilling-diameter members (intGSakukouType ... intASakukou) appear, 0.
lumo::typOLD901ANCINF ConvertAncInf703To901(const lumo::typOLD703ANCINF& rec);

// usrTENDONSSL becomes usrTENDONDetail: each entry keeps its twelve values by
// name, with RSI_TauR and RSI_TauTa 0.
lumo::typOLD1002ANCINF ConvertAncInf901To1002(const lumo::typOLD901ANCINF& rec);

// IsFixTd, sngFixTd, IsTdLimit and sngTdLimit appear, False and 0.
lumo::typOLD1104ANCINF ConvertAncInf1002To1104(const lumo::typOLD1002ANCINF& rec);

// bytCallType and the automatic-design ranges and execution settings go
// (intASakukouType and intASakukou stay); every tendon entry gains
// TeityakuType, LiftoffIndex and FixingIndex, -1.
lumo::typOLD1202ANCINF ConvertAncInf1104To1202(const lumo::typOLD1104ANCINF& rec);

// Each detail entry gains KUSABI_k_type and KUSABI_k, 0.
lumo::typANCINF ConvertAncInf1202ToCurrent(const lumo::typOLD1202ANCINF& rec);

// Exchanges the tendon entries i and j (0..32) together with their detail
// entries.
void SwapTendons(lumo::typANCINF& anc, int i, int j);

// One pass over the chosen tendons: where a tendon and the next are of one
// material and the first has the greater method code, the two change places
// (with their detail entries) before the pass moves on. The larger method code
// of a run thus moves towards the end; a run is not sorted completely
// (methods 14, 7, 5 become 7, 5, 14). The loader applies it to the slope
// anchors of the oldest files after renumbering one of their method codes.
void ReorderTendons(lumo::typANCINF& anc);

} // namespace prj

} // namespace tervan

#pragma once
// The anchor rows of the cost conditions: one typCOND_ANC row built from an
// anchor design record (typ_Anc), with the mapping of material, method and
// standard codes to the cost library's product numbers, standard indexes and
// strand numbers, and the resets of the rows.
//
// Sources: 1 an automatic-design pattern (per-pattern results of the glue
// state and the result store), 2 a single design record (a result row of the
// last anchor calculation).

#include "main/glue/gaisan.h"

#include "anchor/entry/typanc.h"
#include "cost/engine/estimator.h"
#include "cost/records/condrecords.h"

#include <cstdint>

namespace tervan::bas_Gaisan {

// The product number intNo (-1 for a combination the cost library has none for).
void SetCondAncNo(qost::typCOND_ANC& row, const lumo::typ_Anc& anc);
// intStdd1 and intStdd2 (-1 where none); material 2 also takes the bind type.
void SetCondAncStdd(qost::typCOND_ANC& row, const lumo::typ_Anc& anc);
// intStrandNum from the row's own intNo, intStdd1 and intStdd2.
void SetCondAncStrandNum(qost::typCOND_ANC& row);
// The corrosion-protection type of the quantity take-off from its material,
// method and standard indexes.
int16_t GetBousyokuType(int16_t kouzai, int16_t kouhou, int16_t kikaku);

// Fills row from anc as stage i of pattern n (source 1) or as a single design
// record (source 2); intFrameNo, sglFreeL and usrComm are left. Source 1
// raises the subscript error (9) when pattern n or stage i is not held.
void SetCondAnc(const lumo::typ_Anc& anc, qost::typCOND_ANC& row, int i, int n, uint8_t source);
// One row of a single design record as stage 1.
void SetCondAncSimple(const lumo::typ_Anc& anc, qost::typCOND_ANC& row);

// Every member of rows 1 .. 500 of the glue's anchor rows to 0, except
// TeityakuMethod (1), TeiLBindType and the step's intSekouDan (kept).
void ClearCondAncList();
// The drilling lengths of soil classes 1-10 of rows 1 .. count: in the
// data-exchange server only the negative ones become 0, otherwise all of them
// and the frame thickness; the scaffolding area becomes not set. A count
// beyond the rows raises the subscript error (9) before anything changes.
void ClearCondAncDigL(qost::AncRows& rows, int count);

} // namespace tervan::bas_Gaisan

#pragma once
// The glue between the main program's anchor designs and the cost library:
// builds the condition records of one case in the glue state (gluestate.h)
// and runs the estimate, either computing it through the driver (results kept
// in the state) or showing its cost summary.
//
// Callers bracket their runs: CreateDevoCalc / ReleaseDevoCalc around
// computing runs and the drilling type of the quantity take-off,
// CreateFrmOut / ReleaseFrmOut around summaries. A run without its object
// raises "object variable not set" (91).

#include "anchor/entry/typanc.h"

#include <cstdint>

namespace tervan::bas_Gaisan {

// Where a case's design record comes from.
inline constexpr uint8_t kSourcePattern = 1; // an automatic-design pattern
inline constexpr uint8_t kSourceSingle = 2;  // a result row of the last anchor calculation

void CreateDevoCalc();
void ReleaseDevoCalc();
// A new output object that keeps a copy of the project's cost choices.
void CreateFrmOut();
void ReleaseFrmOut();

// Builds the conditions of one case and runs it.
//   source 1: automatic-design pattern n (1 .. 500), mode 0 computes every
//             kind, mode 1 shows the summary of kind (0 anchor work,
//             1 reaction structure, 2 maintenance);
//   source 2: result row n (0 .. 500) of the last anchor calculation, mode 1
//             the summary of its anchor work, mode 2 of its maintenance work.
// Any other combination does nothing. group is accepted and not used. A
// pattern or row outside its range, or pattern data the state does not hold,
// raises the subscript error (9) before anything is written.
void SetDevoCondition(int n, uint8_t mode, int kind, uint8_t source, int group);

// Mode 0: the anchor and reaction-structure estimates (and maintenance when
// chosen) into the three results; mode 1: the cost summary of the current
// conditions. Other modes do nothing.
void ExecDevo(uint8_t mode);

// The drilling type of the project's quantity take-off conditions from the
// anchor quantity list of pattern n.
void SetSuuryouSakukouType(int n);

// Steps of a case, also used on their own.
void InitCondComm(const lumo::typ_Anc& anc);
void SetCondCommFromAnc(const lumo::typ_Anc& anc);
// Anchor rows 1 .. gCondComm.intStepNumAnc from anc (source 1 pattern n,
// source 2 a single record); more rows than the state holds (or, for a
// pattern, than its stages) raise the subscript error (9) first.
void SetCondAncRows(int n, const lumo::typ_Anc& anc, uint8_t source);

} // namespace tervan::bas_Gaisan

#pragma once
// The reaction-structure rows of the cost conditions: one typCOND_FRAME row
// per frame step of an automatic-design pattern, with the mapping of the
// reaction-structure kinds and chosen products to the cost library's product
// types and standard indexes, and the link of each anchor row to the frame
// step that covers it.

#include "main/autodesign/patterndata.h"

#include "anchor/entry/typanc.h"
#include "cost/records/condrecords.h"

#include <cstdint>

namespace tervan::bas_Gaisan {

// The cost library's product type of reaction-structure kind hanType
// (Type_Han + 1); -1 for an unknown kind.
int16_t GetCondFrameNo(int16_t hanType);

// Rows 1 .. gCondComm.intStepNumFrame of the glue's frame rows for pattern n,
// anc being the pattern's design record. A step count above the frame steps
// a pattern holds raises the subscript error (9) before a row is written.
void SetCondFrameRows(int n, const lumo::typ_Anc& anc);
// intFrameNo of the anchor rows 1 .. gCondComm.intStepNumAnc: the product
// type of the frame step that covers the row, 0 for a row no step covers.
// Steps covering more rows than there are stages stop at the last stage.
void SetCondAncFrameNo();

// The steps of one frame row, in the order SetCondFrameRows runs them.
void SetCondFrameStep(qost::typCOND_FRAME& row, double spacing);
void SetCondFrame(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step, const lumo::typ_Anc& anc);
void SetCondFrameSize(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step);
// 1 when small beams are provided (their section written), else 0.
int SetCondFrameSubSize(qost::typFRAME_SIZE& child, const autodesign::PatternFrameStep& step);
void SetCondFrameExtraItem(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step);
void SetCondFrameStdd(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step, int16_t digFAI);

} // namespace tervan::bas_Gaisan

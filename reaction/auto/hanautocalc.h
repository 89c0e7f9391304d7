#pragma once
// Automatic sizing of the reaction structure for one anchor layout of the
// automatic design, without any dialog. Each call copies the project record
// into the module state, sizes the structure of its kind and returns the
// automatic-sizing record with the answer (also changed in place):
//
//   ExecCalcAN  slope frames (kinds 0, 1)     first standard section that passes
//   ExecCalcAH  flat block (2)                 the frame calculation and the
//   ExecCalcAJ  cross block (3)                section design, in list order
//   ExecCalcAR  continuous slab (4)
//   ExecCalcAG  GRASP plate (5)                first passing plate, base plate and bars
//   ExecCalcA2  secondary products (6-20)      first fitting row of the product table
//   ExecCalcAEnd                               end of a run
//
// A record of another kind gives HanOK False and no other change. The frame
// sizings copy the module record back into tempHanData (the values of the
// last section tried); so do AG and A2.

#include "reaction/record/hanauto.h"
#include "reaction/record/haninf.h"

namespace kovo {

class DataContener;

namespace hanauto {

typHanAutoN ExecCalcAN(typHanInf& tempHanData, typHanAutoN& tempHanAutoN, DataContener& theContener);
typHanAutoH ExecCalcAH(typHanInf& tempHanData, typHanAutoH& tempHanAutoH, DataContener& theContener);
typHanAutoJ ExecCalcAJ(typHanInf& tempHanData, typHanAutoJ& tempHanAutoJ, DataContener& theContener);
typHanAutoR ExecCalcAR(typHanInf& tempHanData, typHanAutoR& tempHanAutoR, DataContener& theContener);

// The plate side is searched from value(1) and value(2) (m). Raises VB's
// "subscript out of range" (9) when the bed-plate row of the drilling type
// G_Type_Saku is not in the product database.
typHanAutoG ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, typHanAutoG& tempHanAutoG);

// AnchorPow is replaced by the corrected anchor force before the product is
// chosen. Kinds 9, 10, 13 and kinds without products give HanOK False and
// leave ErrIndex as it was.
typHanAuto2 ExecCalcA2(typHanInf& tempHanData, typHanAuto2& tempHanAuto2);

// Ends a run. The sizing keeps no table or window open between calls, so
// nothing is left to release.
void ExecCalcAEnd(typHanInf& tempHanData);

} // namespace hanauto

} // namespace kovo

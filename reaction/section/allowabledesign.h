#pragma once
// Allowable-stress design of frame beam sections (modular ratio 15): for each
// beam direction every selectable bar size with increasing bar counts until
// the stresses are admissible. Each size leaves one row in the candidate
// table; single reinforcement also records the first passing choice for the
// automatic sizing. Slope frames designed by limit states go to the
// limit-state check instead.
//
// In gravitational units the section enters in cm while covers, spacings,
// diameters and stirrup limits are mm; the placement tests and the stirrup
// spacing take the section in mm here, so both unit systems size alike.

#include <cstdint>
#include <memory>

#include "reaction/section/sectionenv.h"

namespace kovo {

class CHanInf;

namespace basCalc {

// A new CHanInf holding a copy of the record.
std::shared_ptr<CHanInf> NewHanInf(const typHanInf& rec);

// Clears the candidate table, prepares the inputs and designs the directions
// that GetDesignDirection names (or runs the limit-state check for slope
// frames with WakuCalcType 0).
void DesignDanmen(section::SectionEnv& env);

// 0 vertical beam only, 1 horizontal beam only, 2 both.
int16_t GetDesignDirection(const typHanInf& rec);

// Every selectable bar size of one direction (0 vertical, 1 horizontal).
void DesignDirection(section::SectionEnv& env, int16_t dir);

// One row (direction, bar size) with single bars; True when it passes.
// As1 is carried for the callers and not used.
bool CalcTanTekkin(section::SectionEnv& env, int16_t dir, int16_t index, float As1, float b,
                   float d, float h);

// One row with double bars (tension and compression); True when it passes.
bool CalcFukuTekkin(section::SectionEnv& env, int16_t dir, int16_t index, float As1, float b,
                    float d, float d2, float h);

// The stress check of one count of single bars; True when the row fails.
bool CheckTanTekkin(section::SectionEnv& env, section::typTekkinKouho& R, float M, float S,
                    float b, float d, float h, int16_t step, float W, int16_t Type_Han, float D);

// The same for double bars (Wc the larger placement width of the two bars).
bool CheckFukuTekkin(section::SectionEnv& env, section::typTekkinKouho& R, float M, float S,
                     float b, float d, float d2, float h, int16_t step, float Wc,
                     int16_t Type_Han, float D);

// Basic anchorage length (mm) of a bar of diameter phi.
float CalcTeichakuNaga(const section::SectionEnv& env, float phi);

// The stirrup bar size of the current stirrup range.
int16_t GetStirrupIndex(const section::SectionEnv& env);

} // namespace basCalc

} // namespace kovo

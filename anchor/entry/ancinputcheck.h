#pragma once
// The input check of the anchor design record, run before anything is
// calculated: a value that is not a finite number (refused with the range
// message of its entry), the rules of the kind of design (for the landslide
// design also the ranges of the entered inclinations), then the tendons and
// the ground conditions. The first failing rule ends the check with one
// message.

#include "anchor/criteria/anclimit.h"
#include "anchor/entry/ancinf.h"

#include <QString>

#include <cstdint>

namespace lumo::basAnchor {

// The rules alone: 0 all passed, 1 a rule failed (message holds its text), 2 the
// detail settings of a tendon are incomplete (message empty). unit selects the
// unit-system elements; limits row 1 bounds the earth-retaining inclinations.
int16_t CheckAncRules(const typANCINF& rec, int16_t unit, const typM0l& limits, QString& message);

// The check as the library runs it, with the unit switch and the inclination
// limits of the library state. A failure is shown in a message box titled
// "入力条件エラー" (for code 2: "詳細設定内の入力条件が不十分です。" CR
// "再度条件を確認してください。"). The record is not changed.
int16_t CheckAncData(const typANCINF& rec);

// True when the chosen methods may be used under the record's design standard:
// under the building guideline (bytAssType 1) no chosen tendon may be of
// material 1 method 7, 15, 16, 17, 19 or 20.
bool CheckBuildingMethods(const typANCINF& rec);

} // namespace lumo::basAnchor

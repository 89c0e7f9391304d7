#pragma once
// Checks of a reaction-structure record for inputs that are still missing,
// before it is calculated. Each reports the first missing item only (a
// warning box titled "入力条件エラー" with an OK button) and changes nothing.
// An input counts as missing when it holds 0 or the unset marker.
// A member that is not a finite number (NaN or infinity, only ever from a
// damaged source) fails every check first, named by its item where the
// dialogs name one.

#include "reaction/record/haninf.h"

#include <cstdint>

namespace kovo {

class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;

namespace mSubHanryoku {

// Slope frames, blocks and the continuous slab (kinds 0-4), with the section
// settings of the calculation dialog. True when an input is missing (its
// message has been shown). Last come the plate width u and the box-out
// diameter D1 that the bearing check needs whenever it is made (unless the
// SSL plate is checked): both given, u at least 100 mm and D1 below u. For kinds 0-4 the three objects must be given; a
// missing one raises VbError 91.
bool CheckHanInput(const typHanInf& rec, const CDataDanmenCommon* common, const CDataTekkinRange* tekkin,
                   const CDataStirrupRange* stirrup);

// The GRASP pressure plate (kind 5) and the products (kinds 6-20: the design
// force, then a sub-type that is one of the product's). The message is shown
// only when showMessage is 1.
bool CheckNijiInput(const typHanInf& rec, uint8_t showMessage);

// The design force and the allowable stresses, silently (automatic sizing).
bool IsHanInputMissing(const typHanInf& rec);

// The inputs of the reaction-structure settings that the automatic sizing of
// the record's kind reads, before the automatic design runs or shows a sized
// pattern: the ground reaction coefficient and the beam's modulus of an
// elastic frame (kinds 0-4), the allowable stresses (kinds 2-5, and slope
// frames designed by allowable stresses), the allowable bearing where it is
// checked (kinds 5-20), the GRASP plate's ground and steel values and a
// product's sub-type. The design force is left out (each pattern brings its
// own), and so is the GRASP first-tensioning percentage, whose 0 means the
// full corrected force. The message is shown only when showMessage is 1.
bool CheckAutoInput(const typHanInf& rec, uint8_t showMessage);

// The same silently, with the design force the sizing was given.
bool IsAutoInputMissing(const typHanInf& rec);

// The same with the pattern's design force, with the message: the result
// window of one sized pattern.
bool CheckSizedPatternInput(const typHanInf& rec);

} // namespace mSubHanryoku

} // namespace kovo

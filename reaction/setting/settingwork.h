#pragma once
// The working state of the reaction-structure settings dialog and what it
// does without a window: copies of the library's records and of its
// limit-state and back-fill objects taken when the dialog opens, the
// confirmation (its checks in their order, the bearing-stress strength and
// the onward flags) and the hand-back into the library on confirmation.

#include "reaction/record/haninf.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/datauragome.h"
#include "reaction/setting/settingrules.h"

#include <QString>

#include <array>
#include <optional>

namespace kovo::setting {

struct SettingWork {
    typHanInf Han;                 // copy of the module record
    typHan2Inf Han2;               // copy of the module supplement
    CDataSeinouKeisuu Seinou;      // copy of the limit-state object
    CDataUragome Uragome;          // copy of the back-fill object (shares its lists until OK)
    int16_t OkFlag = 0;            // -1 after a confirming button
    LastKinds LastKindOfGroup = NewLastKinds();
    std::array<double, 5> SavedJibanParams{}; // J_Av, J_Bv, J_Eo, J_Alfa, J_Kvo
};

// Takes the copies from the library's state; the kind of the record (0 when
// outside 0-20) is remembered for its group.
SettingWork BeginSetting();
// Writes the copies back into the library's records and objects (the objects
// keep their identity) when the dialog was confirmed.
void EndSetting(const SettingWork& work);

// The four buttons of the dialog.
enum class SettingButton { OK = 0, Cancel = 1, ToCalc = 2, ToAuto = 3 };

// The first check that refuses the confirmation: its message and whether the
// back-fill page comes to the front first.
struct Refusal {
    QString message;
    bool toUragomePage = false;
};
std::optional<Refusal> CheckConfirmation(const SettingWork& work);

// The concrete strength of the bearing-stress check for kinds 0-4: fck for
// slope frames designed by limit states, sigma_ck otherwise; products keep it.
void ApplyShiatsuRule(typHanInf& han, const CDataSeinouKeisuu& seinou);

// One button: with the elastic-foundation model the section constants of the
// copy are recomputed first; Cancel leaves OkFlag 0; the others check and, when
// nothing refuses, set OkFlag -1, the bearing strength and the onward flag.
// The refusal, if any, is returned.
std::optional<Refusal> PressButton(SettingWork& work, SettingButton button);

} // namespace kovo::setting

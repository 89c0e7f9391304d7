#pragma once
// The checks in front of the main window's three calculation buttons
// (automatic design 0, anchor-work calculation 2, reaction-structure
// calculation 3): the cost files, the maintenance values, relocation and
// scaffolding, and the reaction-structure input check with its messages.
// They show their own message boxes through the message service and say what
// the main window does next.

#include "main/project/projectdata.h"

#include <QString>

#include <cstdint>

namespace tervan::app {

struct AppState;

enum class CalcCheck {
    Continue,         // go on with the calculation
    OpenCostSettings, // the user is sent to the cost settings; the command ends
};

// The shared checks in their order for button index 0, 2 or 3. The reaction
// input check is separate (CheckHanInput). A missing cost file asks whether
// to set it again (Yes: the cost settings; No: go on without the estimate).
CalcCheck sharedCalcChecks(int index, const prj::ProjectData& p, const AppState& app);
// The steps of it: 1. the cost files (a Yes/No question);
CalcCheck CostFilesCheck(const qost::typCOND_CHOICE& choice, const AppState& app);
// The question asked when a cost file cannot be used: kind is "歩掛", "単価"
// or "材料情報", fileName the file's name in DorEred/.
QString CostFileQuestion(const QString& kind, const QString& fileName);
// 2. the maintenance values of the chosen tendons of anchors and 3., with
// relocation, the relocation and scaffolding values (an OK box naming the
// first missing one).
CalcCheck CostValuesCheck(const qost::typCOND_CHOICE& choice, const lumo::typANCINF& anchors, bool relocation);
// The first maintenance value of step 2 that is missing, named in brackets
// as the cost settings show it (the count of lift-off tests or of
// re-tensionings, or the head of one chosen tendon's lift-off or
// re-tensioning work); empty when none is.
QString MissingMaintenanceValue(const qost::typCOND_CHOICE& choice, const lumo::typANCINF& anchors);

// 0, or the code of the first reaction-structure input that is missing.
int16_t CheckHanInput(const prj::ProjectData& p);
int16_t CheckHanAllowable(const kovo::typHanInf& han);
int16_t CheckSeinouKeisuu(const kovo::CDataSeinouKeisuu* values);

// The text of the input error box of a code; name is the frame material for
// codes 10, 11, 16 and 17. Empty for an unknown code.
QString hanInputErrorText(int16_t code, const QString& name);
// Shows it: OK, warning icon, title "入力条件エラー".
void ShowHanInputError(int16_t code, const QString& name);

} // namespace tervan::app

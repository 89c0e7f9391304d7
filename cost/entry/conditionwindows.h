#pragma once
// The windows of the cost conditions that clsFrmSet opens: the conditions
// form, the explanation of the RSI injection settings and the conversion of
// old cost files. The cost library's forms install them at start-up; until
// then (and in tests that install none) the headless defaults open nothing
// and the conditions form answers cancel.

#include "cost/records/condrecords.h"

#include <functional>
#include <vector>

namespace qost {

// Shows the conditions form modally on the record and both anchor lists;
// on OK the record and the slope list are replaced by the edited ones and
// the result is 1, otherwise 0 and nothing changes.
using JoukenWindow = std::function<int16_t(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                                           const std::vector<typCOND_ANCLIST>& retaining)>;
// Installs the form (empty: the headless default); returns the one before.
JoukenWindow setJoukenWindow(JoukenWindow window);

// Windows that take and give nothing.
enum class ConditionWindow : uint8_t {
    RSIRepeatPour, // DlgRSIRepeatPour
    ConvertFiles,  // frmConvertFileName
};
using PlainWindow = std::function<void()>;
PlainWindow setConditionWindow(ConditionWindow which, PlainWindow window);

// Opens through the installed window.
int16_t ShowJoukenWindow(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                         const std::vector<typCOND_ANCLIST>& retaining);
void ShowConditionWindow(ConditionWindow which);

} // namespace qost

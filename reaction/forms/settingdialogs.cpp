/*
 * Keeps the one table of dialog slots, created empty on first use.
 */
#include "reaction/forms/settingdialogs.h"

namespace kovo {

SettingDialogs& settingDialogs()
{
    static SettingDialogs dialogs;
    return dialogs;
}

} // namespace kovo

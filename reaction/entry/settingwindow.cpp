/*
 * Keeps the settings dialog and the form closer in two function-local slots, empty until
 * installed, and calls them only when filled.
 */
#include "reaction/entry/settingwindow.h"

#include <utility>

namespace kovo {

namespace {

SettingWindow& settingSlot()
{
    static SettingWindow slot;
    return slot;
}

CloseFormsWindow& closeSlot()
{
    static CloseFormsWindow slot;
    return slot;
}

} // namespace

SettingWindow setSettingWindow(SettingWindow window)
{
    return std::exchange(settingSlot(), std::move(window));
}

int16_t ShowSettingWindow()
{
    // ShowfrmSetting accepts only -1 as confirmed, so 0 reads as cancelled.
    return settingSlot() ? settingSlot()() : int16_t(0);
}

CloseFormsWindow setCloseFormsWindow(CloseFormsWindow close)
{
    return std::exchange(closeSlot(), std::move(close));
}

void CloseLibraryForms()
{
    if (closeSlot())
        closeSlot()();
}

} // namespace kovo

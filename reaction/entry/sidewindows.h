#pragma once
// The windows the entry class opens for the safety factors and the standard
// sections. The library's forms install them at start-up; without them (the
// headless library, tests of the core) each member is empty and the entry
// class answers as if the window had been cancelled.

#include "reaction/section/datadanmen.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datagammakeisuu.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kovo {

struct SideWindows {
    // The safety-factor sets: edit mode writes the file, reference mode fills
    // gamma (nullptr allowed in edit mode). True when confirmed.
    std::function<bool(bool isEdit, const QString& wakuzai, CDataGammaKeisuu* gamma)> AnzenKeisuu;
    // The standard sections of the five site frame types for kind 0-4. True
    // after a successful OK; danmen and common then refer to the chosen
    // section and common settings.
    std::function<bool(int16_t kind, bool isEdit, bool isSingleSelect, bool hasKaisetu,
                       std::shared_ptr<CDataDanmen>& danmen, std::shared_ptr<CDataDanmenCommon>& common)>
        WakuDanmen;
};

// Installs the windows (an empty member restores the headless answer).
void setSideWindows(SideWindows windows);
const SideWindows& sideWindows();

} // namespace kovo

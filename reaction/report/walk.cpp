/*
 * Routes a report to the driver registered for its family and returns the script that driver
 * filled. Drivers sit in one shared table indexed by family, so each must be registered before
 * BuildReport runs. An empty slot or unmapped type leaves the script without chapters.
 */
#include "reaction/report/walk.h"

#include "reaction/state/modulestate.h"

#include <array>

namespace kovo {

namespace {

std::array<ChapterWalk, 7>& drivers()
{
    // Created on first call, so drivers can register during static initialisation in whatever
    // order their files start. Seven slots match the seven ReportFamily values; a new family needs
    // a larger array.
    static std::array<ChapterWalk, 7> table{};
    return table;
}

} // namespace

bool registerReportDriver(ReportFamily family, ChapterWalk driver)
{
    drivers()[size_t(family)] = driver;
    return true;
}

ChapterWalk reportDriver(ReportFamily family)
{
    return drivers()[size_t(family)];
}

bool familyOfTypeHan(int16_t typeHan, ReportFamily& family)
{
    switch (typeHan) {
    case 0:
    case 1: family = ReportFamily::Nori; return true;
    case 2: family = ReportFamily::Hei; return true;
    case 3: family = ReportFamily::Cross; return true;
    case 4: family = ReportFamily::Ren; return true;
    case 5: family = ReportFamily::Grasp; return true;
    default:
        if (typeHan >= 6 && typeHan <= 20) {
            family = ReportFamily::Sec;
            return true;
        }
        return false;
    }
}

ReportScript BuildReport(Route route)
{
    auto& s = mSubHanryoku::state();
    const int16_t unit = s.Report.ReportUnitSystem;
    ReportScript script(route, unit);
    // Steel mode returns before SetPrintValues, so its driver reads the values already in the
    // state.
    if (s.HaraReportMode != 0) {
        if (ChapterWalk steel = reportDriver(ReportFamily::Steel))
            steel(s.PrintValues, route, unit, script);
        return script;
    }
    SetPrintValues(s, s.PrintValues);
    ReportFamily family;
    if (!familyOfTypeHan(s.HanInf.Type_Han, family))
        return script;
    if (ChapterWalk driver = reportDriver(family)) {
        const ReportValues values = s.PrintValues; // walks read a copy
        driver(values, route, unit, script);
    }
    return script;
}

} // namespace kovo

/*
 * Puts the automatic-design conditions and their size-rule records back to defaults. A record is
 * reset by assigning a freshly constructed one, so its defaults come from the member initialisers
 * in the header, with kept values saved before and restored after. The project-level reset sets
 * its plain members one by one and calls the record resets for the rest.
 */
#include "main/autodesign/autocalcconditions.h"

namespace tervan {

namespace autodesign {

// --- slope protection ------------------------------------------------------

void typNORIMEN_HOGO::resetToDefaults()
{
    *this = typNORIMEN_HOGO{};
}

// --- slope frames ----------------------------------------------------------

void typAUTO_NORIWAKU::resetToDefaults()
{
    *this = typAUTO_NORIWAKU{};
}

// --- flat blocks -----------------------------------------------------------

void typAUTO_HEIBAN::resetToDefaults()
{
    // The assignment below overwrites the whole record, so the kept limit has to be copied out
    // first.
    const int16_t keptLimit = intKasouHariLimit;
    *this = typAUTO_HEIBAN{};
    intKasouHariLimit = keptLimit;
}

// --- cross blocks ----------------------------------------------------------

void typAUTO_JYUJI::resetToDefaults()
{
    const double tateFix = dblTateFix;
    const double yokoFix = dblYokoFix;
    const double tateAkiFix = dblTateAkiFix;
    const double yokoAkiFix = dblYokoAkiFix;
    *this = typAUTO_JYUJI{};
    dblTateFix = tateFix;
    dblYokoFix = yokoFix;
    dblTateAkiFix = tateAkiFix;
    dblYokoAkiFix = yokoAkiFix;
}

// --- continuous slabs ------------------------------------------------------

void typAUTO_RENZOKU::resetToDefaults()
{
    const int16_t keptLimit = intKasouHariLimit;
    *this = typAUTO_RENZOKU{};
    intKasouHariLimit = keptLimit;
}

// --- precast products and plates -------------------------------------------

void typAUTO_NIJI::resetToDefaults()
{
    *this = typAUTO_NIJI{};
}

// --- the conditions --------------------------------------------------------

void AutoCalcConditions::initAutoCalcData()
{
    // Only the members listed here change; a new member that is not added survives a project
    // reset. These values repeat the header's initialisers, so change both together.
    AutoSuihei = {0, 0, 0};
    AutoDansu = {0, 0, 0};
    AutoKeikaku = {vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble};
    AutoTateType = 0;
    AutoTateRatio = 1.0;
    AutoTateFix = 0;
    AutoThetaType = 1;
    AutoTheta = vb::UnsetDouble;
    AutoJiyuMarumeType = 0;
    AutoJiyuMarume = 0.5;
    AutoYotyouType = 1;
    AutoYotyou = 0.5;
    AutoNorimenHogo.resetToDefaults();
    AutoSakukouType = 0;
    AutoSakukou = 0;
    AutoHaitiLenType = 0;
    AutoShiatuONOFF = false;
    AutoNoriwaku.resetToDefaults();
    // Calling the record's own reset matters here: assigning an empty record would lose its kept
    // members.
    AutoHeiban.resetToDefaults();
    AutoJyuji.resetToDefaults();
    AutoRenzoku.resetToDefaults();
    AutoNiji.resetToDefaults();
}

void AutoCalcConditions::initCheckValues()
{
    AutoToritukekaku = vb::UnsetDouble;
    AutoRSIInjectionType = 1;
    AutoRSIRepeatPourNum = 1;
}

void AutoCalcConditions::resetToDefaults()
{
    // The two steps touch different members, so their order does not matter.
    initAutoCalcData();
    initCheckValues();
}

} // namespace autodesign

} // namespace tervan

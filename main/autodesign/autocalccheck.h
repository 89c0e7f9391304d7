#pragma once
// "計算開始" of the conditions form without the window: the check that stops
// at the first missing or contradictory condition, and the write-back of the
// working copies into the project's conditions and records.
//
// The check returns the message to show, with its icon and title, and where
// to put the user (a tab and a box), so that the form only shows what it was
// told. The write-back builds new copies of everything it changes and swaps
// them in only when all are ready, so an error on the way writes nothing.

#include "main/autodesign/autocalwork.h"

#include "anchor/entry/ancinf.h"
#include "cost/records/condrecords.h"
#include "reaction/record/haninf.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tervan {

namespace autodesign {

inline constexpr int32_t MaxPatterns = 500;

// The form's tabs.
enum AutoCalTab : int {
    TabPlacement = 0,
    TabSections = 1,
    TabFrames = 2,
    TabHeiban = 3,
    TabJyuji = 4,
    TabRenzoku = 5,
    TabProducts = 6,
    TabBearing = 7,
    TabOthers = 8,
};

// The first refusal of the check.
struct CheckFailure {
    QString text;
    int style = 0;        // icon (msg::Style)
    QString title;        // empty: the program's default title
    int tab = -1;         // tab to bring forward; -1 stays
    QString focus;        // object name of the box that gets the focus; empty none

    bool operator==(const CheckFailure&) const = default;
};

// Everything the check reads besides the working copies.
struct CheckInput {
    const AutoCalWork* work = nullptr;
    const AutoCalControls* controls = nullptr;
    // Patterns of the working ranges × chosen tendons (the engine's count).
    int32_t patternCount = 0;
    // The reaction-structure kind (Type_Han + 1).
    int16_t hanType = 0;
    // The lowest and highest anchor inclination of the criteria (degrees).
    float inclinationLow = 0;
    float inclinationHigh = 90;
    // The cost choices compute construction days.
    bool isDayConstruct = false;
    // The allowable bearing capacity of the reaction-structure record.
    float siji = 0;
    bool isSiji = false;
    // The cost choices of the project: the run prices every pattern with
    // their unit-price and labour-rate files (null: not checked).
    const qost::typCOND_CHOICE* choice = nullptr;
    // Stores the rows of the section list into the working frame list
    // before the sections are checked (frame kinds only); may raise.
    std::function<void()> storeSectionRows;
};

// The first condition that refuses the start, or none.
std::optional<CheckFailure> CheckConditions(const CheckInput& in);

// The unit-price or labour-rate file of the cost choices that its editor
// would refuse, or that is not among the valid files of its kind: named with
// the reason, as the editors name it; none when both are taken. The last
// check of CheckConditions.
std::optional<CheckFailure> CheckCostFiles(const qost::typCOND_CHOICE* choice);

// The maintenance settings of the cost choices, when maintenance is counted:
// the first value missing there, in the words of the cost settings, or none.
// Without them the run prices no maintenance and leaves every total empty,
// so the start is refused before the conditions are asked for.
std::optional<CheckFailure> CheckMaintenanceSettings(const qost::typCOND_CHOICE& choice);

// Where the write-back goes.
struct WriteBackTargets {
    AutoCalcConditions* conditions = nullptr;
    lumo::typANCINF* ancInf = nullptr;         // the slope-anchor record
    lumo::typANCINF* ancInfBackup = nullptr;   // its copy kept by the section window
    kovo::typHanInf* hanInf = nullptr;
    kovo::CDataGenbaFrameList* frameList = nullptr; // the project's site frame types
};

// Writes the working copies and the control states back. The RSI values also
// go to the cost library's keeper when an RSI tendon is chosen.
void WriteBack(const AutoCalWork& w, const AutoCalControls& c, const WriteBackTargets& t);

// The numeric value of the attachment-angle text; the no-limit marker when
// the text is no number.
double toritukekakuValue(const QString& text);

} // namespace autodesign

} // namespace tervan

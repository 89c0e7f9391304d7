#pragma once
// Converting a project entered in gravitational units (tf, kgf/cm², cm) to SI
// units (kN, N/mm², m), once the loader has read it whole and the user agreed.
//
// Only two records carry converted values: the reaction-structure record,
// member by member with the table of siconvert.cpp, and the slope-anchor
// record, which the anchor library converts (Change_Unit). The earth-retaining
// record, the supplement record and the rest of the project keep their values.
//
// The user picks the gravity coefficient (N per kgf) in the dialog 「SI単位変換」,
// which the program installs through SIConversionUi; without it (tests,
// tools) the headless default takes the first coefficient of the list.

#include "main/project/projectdata.h"

#include <QString>
#include <QStringList>

namespace tervan {

namespace prj {

// The coefficients of the dialog's list, in order, as they are shown (the
// first five begin with a blank).
const QStringList& GravityCoefficientTexts();

// The coefficient of a list text as a Single (leading blanks ignored).
float GravityCoefficient(const QString& text);

// Converts the unit-dependent members of a reaction-structure record with
// coefficient k. A member below or above its range (0, negative values and
// the unset marker among them) is left as it is; a converted one is rounded
// to its number of decimals, halves away from zero.
void ConvertHanInfToSI(kovo::typHanInf& h, float k);

// What the conversion needs of the program's windows.
class SIConversionUi {
public:
    virtual ~SIConversionUi() = default;
    // Shows the coefficient dialog modally and returns the text chosen (one
    // of GravityCoefficientTexts; the dialog ends only with a choice).
    virtual QString ChooseCoefficient() = 0;
    // The main window's required-restraint-force box takes its SI settings
    // (0 to 9999, one decimal) and shows pr.
    virtual void ShowConvertedPr(float pr) = 0;
};

// The installed windows, or the headless default.
SIConversionUi& siConversionUi();
// Installs one (not owned); nullptr restores the default. Returns the one
// installed before (nullptr for the default).
SIConversionUi* setSIConversionUi(SIConversionUi* ui);

// The conversion with coefficient k: the project becomes SI (gUnitSI and
// gPintUnit 1, handed to both libraries through the project host when one is
// installed), the reaction-structure record is converted, and the anchor
// library derives the SI entries of the slope-anchor record from its
// gravitational ones (sngGRest(1) = sngGRest(0) × k, one decimal).
void ConvertProjectToSI(ProjectData& p, float k);

// What the loader runs for a gravitational-unit file the user agreed to
// convert, after the whole file was read and the stored unit (0) was handed
// to the libraries: asks for the coefficient, converts the project, marks it
// modified and has the main window show the SI value of Pr. The libraries'
// copy of the reaction-structure record is handed over by the open command
// after the project was replaced, as for every open.
void ShowSIConversion(ProjectData& p);

} // namespace prj

} // namespace tervan

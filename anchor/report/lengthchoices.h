#pragma once
// What the report output dialog shows and leaves for the report, without the
// window: the design values of the chosen result, the La and free-length
// checks, lab of the load-body methods, and the stored choices.

#include <QString>

#include <cstdint>
#include <vector>

namespace lumo::basReport {

// The dialog's values of the chosen result.
struct LengthDialogValues {
    bool landslide = true;        // the stage rows and the free-length grid exist
    bool showSpacing = true;      // "水平間隔" row
    QString stages;               // "0"
    QString spacing;              // "0.00"
    QString inclination;          // "0.0"
    QString td;                   // "0.00" tf or "0.0" kN
    QString tdUnit;               // "(tf/本)" or "(kN/本)"
    QString la;                   // "0.0"
    float calcLa = 0;             // the La the dialog works with, m
    int gridRows = 0;             // stage rows of the free-length grid
    bool loadBody = false;        // KTB, SuperMC: lab shown
    bool laFixed = false;         // SSL-M, SSL-P: La cannot be given
    QString lab;                  // the lab line, empty when not shown
};

// The values of the chosen result. When the handed-in free lengths do not
// match the number of stages the grid takes their number of rows and the
// dialog works with La 0; the calculation record is left as it is.
LengthDialogValues FillDialog();

// The lab line for La (m) of the load-body methods, and the lab it stores
// for the report (La rounded to "0.00" ÷ the standard's load bodies).
QString LabLine(float la);

// Leaving the La box: 0 accepted, 1 refused (the entry check's message was
// shown; the box returns to the calculated La). An accepted value inside the
// limits but below the calculated La, or outside the limits, shows an
// information message and stays.
int16_t CheckLaEntry(const QString& text, float calcLa);

// The first stage (1-based) whose free length lies outside the criteria
// limits, 0 when none.
int FirstFreeLenOutOfRange(const std::vector<float>& freeLens);
// The question asked before an output with such a stage: Yes goes on.
bool ConfirmFreeLenOutOfRange();
// True when a free length lies outside the criteria limits (red in the grid).
bool FreeLenOutOfRange(float freeLen);

// Stores the report parts and lengths for the report: La given (rounded to
// "0.00") when laGiven, the free lengths per stage when freeGiven.
void StoreChoices(int16_t outTendonDoc, int16_t outCalcReport, bool laGiven, float laValue, bool freeGiven,
                  const std::vector<float>& freeLens, float calcLa);

} // namespace lumo::basReport

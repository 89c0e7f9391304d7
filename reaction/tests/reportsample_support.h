#pragma once
// The sample report of the report back-ends: two sheets over the test
// layouts and templates of tests/data/ (a head with numbered copies, a unit
// label, the script l and a value; a picture block continued below it; a
// second sheet with a section number). The tests, the sample tool and the
// benchmark build it.

#include "reaction/report/walk.h"

#include <QString>

namespace kovo::reportsample {

void PrintSampleReport(const ReportValues& v, Route route, int16_t unitSystem, ReportScript& s);

// Copies the test layouts, the picture and the packed templates into
// dataPath + "form/". False when a file cannot be copied.
bool prepareFormFolder(const QString& dataPath, const QString& layoutsFolder, const QString& templatesFolder);

// A fresh library state with a calculated slope frame: data folder
// dataPath, SI flag si, site texts, Td 300, frame lengths and moments.
void loadSampleState(const QString& dataPath, int16_t si);

// Installs the sample report as the slope-frame driver while it lives.
class SampleDriverScope {
public:
    SampleDriverScope();
    ~SampleDriverScope();
    SampleDriverScope(const SampleDriverScope&) = delete;
    SampleDriverScope& operator=(const SampleDriverScope&) = delete;

private:
    ChapterWalk previous_;
};

} // namespace kovo::reportsample

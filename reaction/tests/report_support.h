#pragma once
// The test set-up of the reaction-structure reports and the harness the
// chapter tests run over a table of cases.
//
// ReportTest: a temporary data folder whose form/ holds the test layouts,
// pictures and packed templates (tests/data/), the build's base document, a
// host that records the saved and opened documents, a scripted message
// responder and the sample report as the slope-frame driver.
//
// checkReportCases: for every case (a library state) both scripts are built
// and checked:
// - every name a script writes exists in its layout (the field, or its
//   numbered copy x_1) and in its template source ("#x#" / "#x_");
// - every field of a placed layout and every mark of a placed template is
//   written by some case, or listed as left unwritten;
// - every placed layout fits its sheet;
// - the document written with the final mark clean-up off holds no mark
//   but those listed as left unwritten.
// Each finding is one line naming the case, the file and the name.

#include "reaction/report/walk.h"
#include "reaction/state/modulestate.h"

#include "docout/output/documenthost.h"
#include "platform/msg/messagebox.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kovo::reporttest {

class RecordingDocumentHost : public scrivo::DocumentHost {
public:
    QString folder;
    QStringList opened;
    void showStartError(const QString& path) override { opened.append(QStringLiteral("start error ") + path); }
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2026, 12, 14); }
    bool openDocument(const QString& path) override
    {
        opened.append(path);
        return true;
    }
};

// The folder of the packed test templates and of the test layouts.
QString testTemplatesFolder();
QString testLayoutsFolder();

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The library's data folder (ends with "/") and its form folder.
    QString dataPath() const { return dir_.path() + QStringLiteral("/HanData/"); }
    QString formPath() const { return dataPath() + QStringLiteral("form/"); }
    // The sample state in units si (0 gravitational, 1 SI).
    void loadSample(int16_t si = 1);

    QTemporaryDir dir_;
    RecordingDocumentHost host_;
    std::unique_ptr<msg::ScriptedResponder> messages_;

private:
    scrivo::DocumentHost* previousHost_ = nullptr;
    ChapterWalk previousDriver_ = nullptr;
};

// One case of the harness: a name and what it sets in the library state
// (after the state was reset and the data folder set).
struct ReportCase {
    QString name;
    std::function<void(mSubHanryoku::ModuleState& s)> setup;
};

struct HarnessOptions {
    // The walk under test (a chapter or a driver).
    ChapterWalk walk = nullptr;
    // Where the layouts (.jfm) and template sources (.xml) are authored.
    QString sourceFolder;
    // The form folder the replays read (layouts, pictures, packed templates).
    QString formFolder;
    // The data folder the cases run in (state().DataPath).
    QString dataPath;
    // "stem:name" of fields and marks the chapter leaves unwritten.
    QStringList unwritten;
    // Both unit systems for every case (SI flag 0 and 1).
    bool bothUnits = true;
};

QStringList checkReportCases(const QList<ReportCase>& cases, const HarnessOptions& options);

} // namespace kovo::reporttest

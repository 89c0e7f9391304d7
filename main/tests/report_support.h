#pragma once
// Shared set-up of the document tests of the main program: the delivered
// templates and base document of the build, a host that keeps the saved
// documents in a temporary folder, the dump of the document a run saved and
// its tables.

#include "main/report/wordout.h"

#include "docout/output/documenthost.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace reporttest {

class SavingHost : public scrivo::DocumentHost {
public:
    QString folder;
    QStringList opened;
    void showStartError(const QString&) override {}
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2024, 5, 6); }
    bool openDocument(const QString& path) override
    {
        opened.append(path);
        return true;
    }
};

// One table of a dump: its rows, each a list of cell texts.
using DumpTable = QList<QStringList>;

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The inputs over the delivered program folder and the test's records.
    tervan::report::WordOutInputs inputs();

    // The dump of the document the last run saved ("" when none was).
    QString lastDump() const;
    // The tables of the last dump, in order.
    QList<DumpTable> lastTables() const;
    // Page breaks (⟨page⟩ marks) of the last dump.
    int pageBreaks() const;

    lumo::typANCINF anc_;
    SavingHost host_;
    QTemporaryDir dir_;

private:
    scrivo::DocumentHost* previous_ = nullptr;
};

// The tables of a dump.
QList<DumpTable> tablesOf(const QString& dump);

} // namespace reporttest

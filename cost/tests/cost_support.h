#pragma once
// Shared fixture of the cost library tests: a fresh library state whose base
// folder is a temporary folder with an empty "DorEred" folder, a pinned clock
// and a message responder that records every message. A cost host that a test
// installs is taken out again at its end.

#include "cost/engine/coststate.h"
#include "cost/files/bugarecord.h"
#include "cost/files/priceinfo.h"
#include "cost/records/condchoice.h"

#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace qost {

namespace costtest {

class CostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The cost data folder of the fixture (ending with "/").
    QString costDir() const;
    QString basePath() const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // Copies a delivered default file of the build tree into the fixture.
    void copyDefault(const QString& name) const;
    void pinDate(int y, int m, int d);
    // Writes smallPriceRecord and smallBugaRecord as "Small.t131" and
    // "Small.b130" and gives choice the default choices on those two files.
    void useSmallFiles(typCOND_CHOICE& choice) const;

    testsupport::DataTree tree_; // the program folder
    std::unique_ptr<msg::ScriptedResponder> msgs_;
};

// The build's program folder (TV_BIN_DIR).
inline QString binDir()
{
    return testsupport::deliveredFolder();
}

// A small unit-price record: labour (material 28) with its fifteen parts and
// daily prices, the pouring row (30, 0, 0) and one product (material 1).
PriceInfoRecord smallPriceRecord();
// A small labour-rate record: a drilling crew count in the ministry block (the
// loaded marker) and the maintenance block with crews, days tables, misc
// expense settings and quantity bases.
typBUGA smallBugaRecord();
// A row of values 0 .. n, the given values at their indexes, 0 elsewhere.
typBUGA_ROW makeRow(int n, std::initializer_list<std::pair<int, float>> values);

} // namespace costtest

} // namespace qost

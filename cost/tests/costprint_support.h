#pragma once
// Cost lines for the print tests: a collection built the way the estimators
// write it (class lines, then their item line, then the general line, per
// stage; the all-stage lines at the end) with the start-index table, and a
// fixture whose program folder holds the delivered layouts and templates.

#include "cost_support.h"

#include "cost/engine/amount.h"

#include <QString>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace qost::costtest {

// A line with the given codes, a name, unit "m", quantity 1.5, unit price
// 1000, amount 1500 and day values 0.5 / 0.75 / 1.0.
AmountPtr costLine(int16_t stage, int16_t general, int16_t item, int16_t cls, const QString& name);

class CostLines {
public:
    explicit CostLines(int16_t stages);
    // A general line of a stage whose items hold the given numbers of class
    // lines; returns the general line.
    AmountPtr general(int16_t stage, int16_t code, const QString& name, std::initializer_list<int> classes);
    AmountPtr general(int16_t stage, int16_t code, const QString& name, const std::vector<int>& classes);
    // An all-stage line (stage 0) with the next running general code.
    AmountPtr rollUp(const QString& name);
    AmountColPtr col;

private:
    int16_t rollUps_ = 0;
};

class CostPrintFixture : public CostFixture {
protected:
    void SetUp() override;
};

} // namespace qost::costtest

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
#include "testsupport/qstringprint.h"
QT_END_NAMESPACE

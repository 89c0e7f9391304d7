// The summary and breakdown windows print, preview and write their tables
// through the cost-table print classes: installed with the library's other
// windows at start-up.

#include "cost/forms/amountoutput.h"
#include "cost/forms/costformshost.h"
#include "cost/print/costtableoutputs.h"

namespace qost {

namespace {

void installCostTables()
{
    setAmountOutputs({&printCostTable<AmountOutputRequest>,
                      [](const AmountOutputRequest& r, QWidget*) { return writeCostDocument(r); },
                      &cancelCostDocument});
}

void uninstallCostTables()
{
    setAmountOutputs({});
}

const FormsRegistrar registrar(&installCostTables, &uninstallCostTables);

} // namespace

} // namespace qost

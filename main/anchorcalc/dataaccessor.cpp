/*
 * Forwards the two clearing requests, one to the installed host, the other to the library's data
 * keeper.
 */
#include "main/anchorcalc/dataaccessor.h"

#include "main/anchorcalc/anchorcommandhost.h"

namespace tervan::anchorcalc {

void DataAccessorForDLL::ClearSakkouTyo()
{
    // Under the headless default this clears nothing.
    anchorCommandHost().ClearCondAncDigL();
}

void DataAccessorForDLL::ClearFreeLength()
{
    lumo::DataKeeperForAncDll().ClearFreeLength();
}

std::shared_ptr<DataAccessorForDLL> dataAccessorForDLL()
{
    static const auto accessor = std::make_shared<DataAccessorForDLL>();
    return accessor;
}

} // namespace tervan::anchorcalc

#include "main/quantity/suuryoubuilder.h"

namespace tervan::quantity {

SuuryouTendonValues CatalogTendonLookup::GetTendonData(int16_t, int16_t, int16_t, int16_t, int16_t)
{
    return {};
}

std::shared_ptr<clsSuuryouList> CostLibraryMaterials::Keisan2(const qost::typCOND_CHOICE&, qost::typCOND_COMM&,
                                                              qost::AncRows&, int16_t)
{
    return std::make_shared<clsSuuryouList>();
}

qost::typCOND_ANC MakeCostRow(const SuuryouSnapshot&, const CDataSuuryouJyouken&, int16_t, const SuuryouTendonValues&)
{
    return {};
}

SuuryouBuild BuildSuuryouDocs(const SuuryouSnapshot&, const CDataSuuryouJyouken& formCopy, bool,
                              const SuuryouBuildEnv&)
{
    SuuryouBuild b;
    b.edit = formCopy;
    return b;
}

bool MakeSuuryouList(const SuuryouSnapshot&, bool, SuuryouFormState&, const SetDataFromForm&, const SuuryouBuildEnv&,
                     const ShowSuuryouList&)
{
    return false;
}

} // namespace tervan::quantity

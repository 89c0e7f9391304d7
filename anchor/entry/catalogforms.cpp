/*
 * Keeps one pointer to the installed editors and answers with a do-nothing object while it is
 * null, so callers need no null test. An installed object must outlive its installation.
 */
#include "anchor/entry/catalogforms.h"

namespace lumo {

namespace {

class HeadlessCatalogForms : public CatalogForms {
public:
    void ShowTendonRegistration() override {}
    void ShowDrillRegistration() override {}
};

CatalogForms*& installed()
{
    static CatalogForms* forms = nullptr;
    return forms;
}

} // namespace

CatalogForms& catalogForms()
{
    static HeadlessCatalogForms headless;
    CatalogForms* forms = installed();
    return forms ? *forms : headless;
}

CatalogForms* setCatalogForms(CatalogForms* forms)
{
    CatalogForms* before = installed();
    installed() = forms;
    return before;
}

} // namespace lumo

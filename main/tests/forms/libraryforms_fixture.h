#pragma once
// The program's fixture with the resources, the cost windows and the
// reaction-structure library's windows installed, as the main window's
// buttons find them; they are taken down again after each test.

#include "main/tests/appfixture.h"

#include "main/app/program.h"
#include "cost/forms/costformshost.h"
#include "reaction/forms/kovoformshost.h"

namespace tervan::apptest {

class LibraryFormsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app::InitResources();
        qost::installCostForms();
        kovo::installLibraryForms();
    }
    void TearDown() override
    {
        kovo::uninstallLibraryForms();
        qost::uninstallCostForms();
        AppFixture::TearDown();
    }
};

} // namespace tervan::apptest

/*
 * Clears the process-wide registrations through which the program's parts reach their windows,
 * using an uninstall function where a module offers one and an empty or null argument otherwise.
 * StartedProgramFixture calls it in TearDown after destroying its window and before taking down
 * the base fixture.
 */
#pragma once
// Tests that run the program's own start-up put every window it installed
// back on its headless default afterwards, so the tests after them open
// nothing.

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/app/filedialogs.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/glue/gluestate.h"
#include "main/project/bearinginput.h"
#include "main/project/oldfixups.h"
#include "main/project/siconvert.h"
#include "anchor/entry/catalogforms.h"
#include "anchor/entry/detaildialogs.h"
#include "anchor/entry/reportwindows.h"
#include "anchor/entry/resultwindow.h"
#include "anchor/forms/anchorformshost.h"
#include "anchor/forms/criteriaformsinstall.h"
#include "cost/forms/costformshost.h"
#include "docout/forms/errmsgform.h"
#include "docout/output/documenthost.h"
#include "ui/documentsfolder.h"
#include "reaction/forms/kovoformshost.h"

namespace tervan::apptest {

// Declared inline because the body stands in a header, so more than one test source of the same
// executable can include it without clashing at link time.
inline void uninstallStartWindows()
{
    lumo::uninstallAnchorForms();
    lumo::uninstallCriteriaForms();
    lumo::setCatalogForms(nullptr);
    lumo::setDetailDialogs(nullptr);
    lumo::setReportWindows(nullptr);
    lumo::setResultWindow(nullptr);
    kovo::uninstallLibraryForms();
    qost::uninstallCostForms();
    scrivo::uninstallDocumentForms();
    scrivo::setDocumentProjectName({});
    ui::setPrintProjectName({});
    bas_Gaisan::setGaisanHost(nullptr);
    anchorcalc::setAnchorCommandHost(nullptr);
    app::setFileDialogService(nullptr);
    prj::setSIConversionUi(nullptr);
    prj::setBearingInput(nullptr);
    prj::setVersionNoticeUi(nullptr);
    setSuuryouJyoukenHost(nullptr);
}

} // namespace tervan::apptest

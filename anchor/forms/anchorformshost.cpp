#include "anchor/forms/anchorformshost.h"

#include "anchor/entry/anchorforms.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmanchor.h"

namespace lumo {

namespace {

class WindowedForms : public AnchorForms {
public:
    bool ShowAnchorSetting() override { return frmAnchor::ShowForm(); }

    void ShowConditionTable(db::Database&) override
    {
        // The condition table editor joins here when it is part of the
        // library: it edits the method database over the open connection.
    }
};

WindowedForms& windowed()
{
    static WindowedForms forms;
    return forms;
}

} // namespace

void installAnchorForms()
{
    setAnchorForms(&windowed());
    basAnchor::SetFatalErrorHandler([] { formRegistry().closeAll(); });
}

void uninstallAnchorForms()
{
    setAnchorForms(nullptr);
    basAnchor::SetFatalErrorHandler({});
}

} // namespace lumo

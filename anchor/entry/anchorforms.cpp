#include "anchor/entry/anchorforms.h"

namespace lumo {

namespace {

// Without windows nothing can be shown, so nothing is ever confirmed.
class HeadlessForms : public AnchorForms {
public:
    bool ShowAnchorSetting() override { return false; }
    void ShowConditionTable(db::Database&) override {}
};

AnchorForms*& installed()
{
    static AnchorForms* forms = nullptr;
    return forms;
}

} // namespace

AnchorForms& anchorForms()
{
    static HeadlessForms headless;
    AnchorForms* forms = installed();
    return forms ? *forms : headless;
}

AnchorForms* setAnchorForms(AnchorForms* forms)
{
    AnchorForms* before = installed();
    installed() = forms;
    return before;
}

} // namespace lumo

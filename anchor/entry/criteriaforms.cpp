#include "anchor/entry/criteriaforms.h"

namespace lumo {

namespace {

class HeadlessCriteriaForms : public CriteriaForms {
public:
    void ShowCriteria(int) override {}
    void ShowLimit(int) override {}
};

CriteriaForms*& installed()
{
    static CriteriaForms* forms = nullptr;
    return forms;
}

} // namespace

CriteriaForms& criteriaForms()
{
    static HeadlessCriteriaForms headless;
    CriteriaForms* forms = installed();
    return forms ? *forms : headless;
}

CriteriaForms* setCriteriaForms(CriteriaForms* forms)
{
    CriteriaForms* before = installed();
    installed() = forms;
    return before;
}

} // namespace lumo

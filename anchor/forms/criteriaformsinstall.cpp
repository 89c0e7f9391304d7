/*
 * Maps the menu indexes of the criteria and limit commands to the dialogs that serve them. One
 * stateless object does this; installing hands its address to the library, and uninstalling puts a
 * null pointer in its place.
 */
#include "anchor/forms/criteriaformsinstall.h"

#include "anchor/entry/criteriaforms.h"
#include "anchor/forms/cdlgm1.h"
#include "anchor/forms/cdlgs30.h"
#include "anchor/forms/cdlgs31.h"
#include "anchor/forms/cdlgs33.h"
#include "anchor/forms/cdlgs35.h"
#include "anchor/forms/frmsslsigmaca.h"

namespace lumo {

namespace {

class WindowedCriteriaForms : public CriteriaForms {
public:
    void ShowCriteria(int index) override
    {
        switch (index) {
        case 0:
            cdlgS30::ShowForm(nullptr, 0, 0);
            break;
        case 1:
            cdlgS31::ShowForm();
            break;
        case 2:
            cdlgS33::ShowForm();
            break;
        case 3:
            cdlgS35::ShowForm();
            break;
        case 4: {
            // Lives only for this case: the dialog starts from 0 and nothing is passed on from
            // here afterwards.
            float sigmaca = 0;
            frmSSLSigmaca::ShowForm(sigmaca, 0);
            break;
        }
        default:
            break;
        }
    }

    void ShowLimit(int index) override
    {
        switch (index) {
        case 0:
            cdlgM1::ShowForm();
            break;
        case 1:
            cdlgM2::ShowForm();
            break;
        case 2:
            // Indexes 2 and 3 share one dialog and differ only in the flag.
            cdlgM3::ShowForm(nullptr, true);
            break;
        case 3:
            cdlgM3::ShowForm(nullptr, false);
            break;
        default:
            break;
        }
    }
};

// Static storage keeps the pointer given to setCriteriaForms valid after the install function
// returns.
WindowedCriteriaForms windowed;

} // namespace

void installCriteriaForms()
{
    setCriteriaForms(&windowed);
}

void uninstallCriteriaForms()
{
    setCriteriaForms(nullptr);
}

} // namespace lumo

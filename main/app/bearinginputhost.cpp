/*
 * Connects prj::BearingInput to the frmInputShiji form through one adapter object, registered by
 * the install call.
 */
#include "main/app/bearinginputhost.h"

#include "main/forms/frminputshiji.h"
#include "main/project/bearinginput.h"

#include <QApplication>

namespace tervan::app {

namespace {
class DialogBearingInput : public prj::BearingInput {
public:
    void ReenterBearing(float& qa, float& graspLimit, int16_t typeHan) override
    {
        frmInputShiji::ShowForm(qa, graspLimit, typeHan, QApplication::activeWindow());
    }
};
} // namespace

void InstallBearingInput()
{
    // Static because its address is handed over below and must stay valid after this function
    // returns.
    static DialogBearingInput input;
    prj::setBearingInput(&input);
}

} // namespace tervan::app

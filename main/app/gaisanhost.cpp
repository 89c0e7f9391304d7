#include "main/app/gaisanhost.h"

#include "main/app/appstate.h"

namespace tervan::app {

int16_t MainGaisanHost::HanType() const
{
    const AppState& a = appState();
    return a.gHanryoku ? a.gHanryoku->HanType() : HeadlessGaisanHost::HanType();
}

int16_t MainGaisanHost::StartMode() const
{
    return appState().gStartMode;
}

void InstallGaisanHost()
{
    static MainGaisanHost host;
    bas_Gaisan::setGaisanHost(&host);
}

} // namespace tervan::app

#pragma once
// The loader's question for bearing capacities stored with decimals, answered
// by the dialog 「地盤支持力の再設定」 over the active window.

namespace tervan::app {

// Installs the dialog for the rest of the run.
void InstallBearingInput();

} // namespace tervan::app

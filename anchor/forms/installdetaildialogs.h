#pragma once
// The windowed side of the detail dialogs the core opens (DetailDialogs):
// each member shows its dialog over the active window of the program.

#include "anchor/entry/detaildialogs.h"

namespace lumo {

class WindowedDetailDialogs : public DetailDialogs {
public:
    bool ShowSSLCE(float& sigmaca, int16_t kind) override;
    bool ShowOPC(int16_t& nType) override;
    bool ShowSEEE(int16_t& bindType) override;
    bool ShowSSLPM(int16_t kind, SslPMValues& values) override;
    bool ShowRSI(float tau, int unit, float& tauR, float& tauTa) override;
    bool ShowKUSABI(float tau, uint8_t& kType, float& k) override;
};

// Installs the windowed detail dialogs for the rest of the run (start-up of
// the library's forms). Returns what was installed before.
DetailDialogs* installDetailDialogs();

} // namespace lumo

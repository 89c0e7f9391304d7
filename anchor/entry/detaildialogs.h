#pragma once
// The method detail dialogs as the core sees them. The tendon list opens one
// of them for a row and stores what it returns (basAnchor::OpenTendonDetail);
// the core holds no widgets, so it reaches them through this interface, which
// the library's forms install at start-up (installDetailDialogs in
// anchor/forms/). Until then, and in tests of the core, a headless default
// answers: no dialog is shown and nothing is confirmed.
//
// Each member shows its dialog modally on the values given and returns true
// only when the dialog was closed by OK; the values are written back only
// then.

#include <cstdint>

namespace lumo {

// The values of the SSL-M / SSL-P dialog (all of one tendon's detail entry).
struct SslPMValues {
    int16_t testMade = 0;      // 1 a field pull-out test was made
    int16_t ultimate = 0;      // 0 ultimate pull-out force obtained, 1 not
    int16_t soil = 0;          // 0 clayey, 1 weathered rock with core left
    float maxTestLoad = 0;     // Tt, kN
    float failureFactor = 0;   // derived on OK
    float blockingFactor = 0;  // derived on OK
    float qu = 0;              // MPa
    float poisson = 0;
    float phi = 0;             // degrees
    float c = 0;               // kPa
};

class DetailDialogs {
public:
    virtual ~DetailDialogs() = default;

    // Grout stress of SSL-CE (kind 1) or QSA (kind 0), N/mm2.
    virtual bool ShowSSLCE(float& sigmaca, int16_t kind) = 0;
    // Load-body length class of OPC: 0 N 35 to 50, 1 N 50 and more.
    virtual bool ShowOPC(int16_t& nType) = 0;
    // Anchorage body of SEEE F-TA / F-UA: 0 standard, 1 long.
    virtual bool ShowSEEE(int16_t& bindType) = 0;
    // Field test and ground values of SSL-M (kind 0) or SSL-P (kind 1).
    virtual bool ShowSSLPM(int16_t kind, SslPMValues& values) = 0;
    // RSI increase rate and pipe-grout bond over the base skin friction tau,
    // given in the stress unit of the unit switch.
    virtual bool ShowRSI(float tau, int unit, float& tauR, float& tauTa) = 0;
    // KUSABI ground reaction coefficient over the skin friction tau.
    virtual bool ShowKUSABI(float tau, uint8_t& kType, float& k) = 0;
};

// The installed dialogs, or the headless default.
DetailDialogs& detailDialogs();

// Installs dialogs (not owned); nullptr restores the headless default.
// Returns the dialogs installed before (nullptr for the default).
DetailDialogs* setDetailDialogs(DetailDialogs* dialogs);

} // namespace lumo

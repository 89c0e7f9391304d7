#include "anchor/entry/detaildialogs.h"

namespace lumo {

namespace {

// Without windows nothing can be shown, so nothing is ever confirmed.
class HeadlessDetailDialogs : public DetailDialogs {
public:
    bool ShowSSLCE(float&, int16_t) override { return false; }
    bool ShowOPC(int16_t&) override { return false; }
    bool ShowSEEE(int16_t&) override { return false; }
    bool ShowSSLPM(int16_t, SslPMValues&) override { return false; }
    bool ShowRSI(float, int, float&, float&) override { return false; }
    bool ShowKUSABI(float, uint8_t&, float&) override { return false; }
};

DetailDialogs*& installed()
{
    static DetailDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

DetailDialogs& detailDialogs()
{
    static HeadlessDetailDialogs headless;
    DetailDialogs* dialogs = installed();
    return dialogs ? *dialogs : headless;
}

DetailDialogs* setDetailDialogs(DetailDialogs* dialogs)
{
    DetailDialogs* before = installed();
    installed() = dialogs;
    return before;
}

} // namespace lumo

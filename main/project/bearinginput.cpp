/*
 * Decides whether a loaded project's bearing values must be asked again and passes the question to
 * the installed dialog, or to a default that does nothing. One static pointer holds that choice
 * for the whole program.
 */
#include "main/project/bearinginput.h"
#include "main/project/oldfixups.h"

#include "main/project/fileversion.h"

#include <cmath>

namespace tervan {

namespace prj {

namespace {

class KeepValues : public BearingInput {
public:
    void ReenterBearing(float&, float&, int16_t) override {}
};

BearingInput*& installed()
{
    static BearingInput* input = nullptr;
    return input;
}

// 150.5 counts, 150.0 does not. The finite test is needed for NaN, which compares unequal to
// itself.
bool hasFraction(float v) { return std::isfinite(v) && std::trunc(v) != v; }

} // namespace

BearingInput& bearingInput()
{
    static KeepValues headless;
    return installed() ? *installed() : headless;
}

BearingInput* setBearingInput(BearingInput* input)
{
    BearingInput* before = installed();
    installed() = input;
    return before;
}

bool HasFractionalBearing(const kovo::typHanInf& h)
{
    return hasFraction(h.Siji) || (h.Type_Han == 5 && hasFraction(h.G_Jiban));
}

void ReenterFractionalBearing(ProjectData& p, const QByteArray& header)
{
    if (!IsVer400OrOlder(header) || !HasFractionalBearing(p.gHanInf))
        return;
    bearingInput().ReenterBearing(p.gHanInf.Siji, p.gHanInf.G_Jiban, p.gHanInf.Type_Han);
}

} // namespace prj

} // namespace tervan

#include "anchor/entry/reportwindows.h"

namespace lumo {

namespace {

class Headless : public ReportWindows {
public:
    void ShowLength(int16_t) override {}
    void ShowPreview() override {}
};

Headless headless;
ReportWindows* installed = nullptr;

} // namespace

ReportWindows& reportWindows() { return installed ? *installed : headless; }

ReportWindows* setReportWindows(ReportWindows* windows)
{
    ReportWindows* before = installed;
    installed = windows;
    return before;
}

} // namespace lumo

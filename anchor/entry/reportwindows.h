#pragma once
// The report windows as the core sees them: the report output dialog and the
// preview window. The library's forms install the windowed side at start-up;
// until then, and in tests of the core, a headless default records nothing
// and shows nothing.

#include <cstdint>
#include <functional>

namespace lumo {

class ReportWindows {
public:
    virtual ~ReportWindows() = default;

    // The report output dialog, modal; wordFlag 1 is the word-processor
    // output, any other value paper. The opener has set the output mode and,
    // for preview, the scale.
    virtual void ShowLength(int16_t wordFlag) = 0;
    // The preview window, modal, showing intPreviewKind of the library state.
    virtual void ShowPreview() = 0;
    // A document run (the result is the run's: 1 cancelled) under the wait
    // window, whose cancel stops the run; headless it only runs.
    virtual int16_t RunDocument(const std::function<int16_t()>& run) { return run(); }
};

// The installed report windows, or the headless default.
ReportWindows& reportWindows();

// Installs the report windows (not owned); nullptr restores the headless
// default. Returns the one installed before (nullptr for the default).
ReportWindows* setReportWindows(ReportWindows* windows);

} // namespace lumo

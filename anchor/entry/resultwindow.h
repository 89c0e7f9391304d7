#pragma once
// The result form as the core sees it. clsAnchor::ExecCalc shows the result
// form, which calculates while it loads; the core holds no widgets, so it
// reaches the form through this interface. The library's forms install the
// windowed side at start-up (installResultWindow in anchor/forms/); until
// then, and in tests of the core, a headless default answers: no form is
// shown and the result form counts as closed without a choice.

namespace lumo {

class ResultWindow {
public:
    virtual ~ResultWindow() = default;

    // Shows the result form modally over the main program's window on the
    // kept record. The form calculates, and writes how it was left (Closed1,
    // PosCheckNo, PosSortKey, OppCalClose_Flag, AncPlateType, the quantity
    // conditions) into the library state.
    virtual void ShowResult() = 0;
};

// The installed result form, or the headless default.
ResultWindow& resultWindow();

// Installs the result form (not owned); nullptr restores the headless
// default. Returns the one installed before (nullptr for the default).
ResultWindow* setResultWindow(ResultWindow* window);

} // namespace lumo

#pragma once
// The criteria and limit dialogs as the core sees them. The core holds no
// widgets, so the entry class reaches the dialogs through this interface; the
// library's forms install the windowed side at start-up
// (installCriteriaForms in anchor/forms/). Until then, and in tests of the
// core, a headless default shows nothing.

namespace lumo {

class CriteriaForms {
public:
    virtual ~CriteriaForms() = default;

    // The criteria dialog of the menu index in edit mode: 0 bond stresses,
    // 1 skin friction, 2 safety factors, 3 tensile-force factors, 4 grout
    // compressive stresses. Returns when it has closed.
    virtual void ShowCriteria(int index) = 0;
    // The limit dialog of the menu index: 0 inclination, 1 required anchor
    // force, 2 anchor body length, 3 free length.
    virtual void ShowLimit(int index) = 0;
};

// The installed dialogs, or the headless default.
CriteriaForms& criteriaForms();

// Installs dialogs (not owned); nullptr restores the headless default.
// Returns the dialogs installed before (nullptr for the default).
CriteriaForms* setCriteriaForms(CriteriaForms* forms);

} // namespace lumo

#pragma once
// The catalogue editors the entry class opens, as the core sees them: the
// tendon-standard registration dialog and the drilling-diameter registration
// dialog. The core holds no widgets, so it reaches them through this
// interface; the library's forms install the windowed side
// (installCatalogForms in anchor/forms/). Until then, and in tests of the
// core, a headless default answers: nothing is shown.

namespace lumo {

class CatalogForms {
public:
    virtual ~CatalogForms() = default;

    // Loads the registration dialog of the library's current material and
    // shows it modally; a dialog whose load failed is not shown.
    virtual void ShowTendonRegistration() = 0;
    // The same for the drilling-diameter dialog.
    virtual void ShowDrillRegistration() = 0;
};

// The installed forms, or the headless default.
CatalogForms& catalogForms();

// Installs forms (not owned); nullptr restores the headless default. Returns
// the forms installed before (nullptr for the default).
CatalogForms* setCatalogForms(CatalogForms* forms);

} // namespace lumo

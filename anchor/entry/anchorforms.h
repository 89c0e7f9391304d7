#pragma once
// The windows the entry class opens, as the core sees them: the anchor setting
// form and the method condition table editor. The core holds no widgets, so
// it reaches them through this interface; the library's forms install the
// windowed side at start-up (installAnchorForms in anchor/forms/). Until then,
// and in tests of the core, a headless default answers: no form is shown and
// nothing is confirmed.

namespace db {
class Database;
}

namespace lumo {

class AnchorForms {
public:
    virtual ~AnchorForms() = default;

    // Shows the anchor setting form modally on the library's kept record and
    // selection; true when the user confirmed it. The form writes its close
    // code into the library state. A form that cannot load reports false.
    virtual bool ShowAnchorSetting() = 0;

    // Shows the editor of the method search conditions over the open
    // connection to the method database.
    virtual void ShowConditionTable(db::Database& cn) = 0;
};

// The installed forms, or the headless default.
AnchorForms& anchorForms();

// Installs forms (not owned); nullptr restores the headless default. Returns
// the forms installed before (nullptr for the default).
AnchorForms* setAnchorForms(AnchorForms* forms);

} // namespace lumo

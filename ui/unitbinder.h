#pragma once
// Binds one number entry of a form (its label, number box and unit label) to
// a member of a record that holds the value in both unit systems: element 0 in
// gravitational units, element 1 in SI units. The unit switch chooses the
// element, and with it the pattern, the limits and the unit text the box and
// its unit label show.
//
//     ui::UnitBinder td(lblTd, imnTd, lblTdUnit);
//     td.bind(rec.sngTd, {"##0.00", 0, 999.99, "tf"}, {"###0.0", 0, 9999.9, "kN"});
//     td.setUnit(unitSwitch);
//     td.load();          // setRecord
//     ...
//     td.store();         // OK

#include <QString>

#include <optional>
#include <variant>

class QLabel;

namespace ui {

class NumberBox;

class UnitBinder {
public:
    // How the box shows the value in one unit system.
    struct Units {
        QString format;            // edit pattern
        double minimum = 0;
        double maximum = 99999999999.99;
        QString unitText;          // the unit label's text
        QString displayFormat = {}; // shown when not focused; empty: format
    };

    // label and unitLabel may be null.
    UnitBinder(QLabel* label, NumberBox* box, QLabel* unitLabel);

    void bind(float (&member)[2], const Units& gravitational, const Units& si);
    void bind(double (&member)[2], const Units& gravitational, const Units& si);

    // 0 gravitational, 1 SI; any other value counts as gravitational.
    int unit() const { return unit_; }
    void setUnit(int unitSwitch);

    // Shows the chosen element in the box with its pattern, limits and unit.
    void load();
    // Writes the box's value into the chosen element; an empty box leaves it
    // as it was and returns false.
    bool store();

    NumberBox* box() const { return box_; }
    QLabel* label() const { return label_; }
    QLabel* unitLabel() const { return unitLabel_; }
    const Units& units() const { return unit_ == 1 ? si_ : gravitational_; }

private:
    void applyUnits();

    QLabel* label_;
    NumberBox* box_;
    QLabel* unitLabel_;
    std::variant<std::monostate, float*, double*> member_;
    Units gravitational_;
    Units si_;
    int unit_ = 0;
};

} // namespace ui

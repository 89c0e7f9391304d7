#pragma once
// Holds what can be typed or pasted into a number entry to the entry's own
// rule: digits within the places of its highest value, a point only when its
// pattern has decimals and no more decimals than it shows, a minus only when
// its lowest value is below zero, and no number above its highest value. A
// key or paste the rule does not allow is not taken; the text it would have
// made goes to refuse, which tests it as leaving the box would (so the same
// message, naming the item and its range, and the value before shown again).

#include <QObject>
#include <QString>

#include <functional>

namespace ui {
class TextBox;
}

namespace lumo {

struct EntryKeyRule {
    double min = 0;
    double max = 0;
    QString pattern; // "0.0", "0.00", "##0"
};

// The guard lives as long as the box.
void holdEntryKeys(ui::TextBox& box, const EntryKeyRule& rule, std::function<void(const QString& given)> refuse);
// The same for a box whose rule follows a switch of its form (the unit system).
void holdEntryKeys(ui::TextBox& box, std::function<EntryKeyRule()> rule,
                   std::function<void(const QString& given)> refuse);

} // namespace lumo

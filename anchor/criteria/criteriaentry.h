#pragma once
// The entry boxes of the criteria and limit dialogs, without a window: each
// box has an item name for its messages, a range, a number pattern and the
// widths its text is aligned to. Leaving a box checks its text (the message
// of a refusal is shown through the message service) and says what the box
// shows and holds afterwards.

#include <QString>

#include <cstdint>

namespace lumo::criteria {

struct EntryRule {
    QString label;       // item name of the messages
    float min = 0;
    float max = 0;
    QString pattern;     // "0.0", "0.00"
    int intWidth = 2;    // alignment of the shown text
    int decWidth = 2;
    bool emptyWhenZero = true; // a value of 0 shows an empty box
};

// What a box shows after it was left.
struct EntryLeave {
    bool accepted = true;
    float value = 0;  // the value kept (the last valid one after a refusal)
    QString text;     // the box's new text
};

// Checks text: a refusal gives the last valid value back in the plain
// pattern and the box keeps the focus (a number with more decimals than the
// pattern shows is refused, never rounded); an accepted text is kept as the
// pattern holds it (an empty text is 0) and shown aligned, or empty (see the
// rule).
EntryLeave LeaveEntry(const EntryRule& rule, const QString& text, float lastValid);
// The text the box shows for a value.
QString EntryText(const EntryRule& rule, float value);

// The picking boxes of the stress tables: kgf/cm2 with one decimal from 0.1
// to 99.9 under gravitational units (unit 0), N/mm2 with two decimals from
// 0.01 to 9.99 under SI.
EntryRule StressEntryRule(const QString& label, int unit, int intWidth);
// "(kgf/cm2)" or "(N/mm2)" and the unit text printed after a picking box:
// "(", the unit, ")" and three blanks.
QString StressUnitLabel(int unit);
QString StressUnitPrint(int unit);

// A value of the SI table taken into a box of the unit system: N/mm2 as it
// stands, kgf/cm2 converted (x 100 / 9.80665); rounded to the box's pattern.
float PickedStress(float siValue, int unit);

// While one lives, the criteria writers write nothing: each entry they would
// write is only checked against its declared range, and a refused one shows
// its box as it does when writing.
class CheckOnlyWrites {
public:
    CheckOnlyWrites();
    ~CheckOnlyWrites();
    CheckOnlyWrites(const CheckOnlyWrites&) = delete;
    CheckOnlyWrites& operator=(const CheckOnlyWrites&) = delete;
    bool refused() const;
};

// Takes the edited copy into the kept record when its writer reported
// success; true then.
// The writer is first run to check every entry it would write against its
// declared range (nothing is written then); a value refused there shows its
// box and nothing of the file is written, so a file is never left with some
// of its entries new and some old.
template <typename Rec, typename Writer>
bool SaveCriteria(Writer write, const Rec& copy, Rec& kept)
{
    bool refused = false;
    {
        const CheckOnlyWrites check;
        refused = write(copy) != 0 || check.refused();
    }
    if (refused || write(copy) != 0)
        return false;
    kept = copy;
    return true;
}

} // namespace lumo::criteria

#pragma once
// The entry rule every method detail dialog shares. A number entry is tested
// when it is left: a blank entry passes; a non-numeric or out-of-range entry
// is refused (with the range message unless the entry is silent) and the entry
// shows the value it held before again, and so is a number with more decimals
// than the pattern shows (the entry would have to round it); an accepted entry is rewritten in its number
// pattern and its value read back from that text, so a stored value is the
// value it shows.

#include <QString>

#include <optional>

namespace lumo::basAnchor {

struct DetailEntryRule {
    QString label;   // item name of the messages
    float min = 0;
    float max = 0;
    QString pattern; // "0.0", "0.00", "0.000"
    bool showMessage = true;
};

struct DetailEntryLeave {
    bool accepted = true;       // false: show the value before again, focus kept
    QString text;               // the entry's new text
    std::optional<float> value; // none for a blank or refused entry
};

DetailEntryLeave LeaveDetailEntry(const DetailEntryRule& rule, const QString& text);

// The text an entry shows for a stored value: the value in the pattern, or
// blank for 0 (the detail values use 0 for "not entered").
QString DetailEntryText(float value, const QString& pattern);

} // namespace lumo::basAnchor

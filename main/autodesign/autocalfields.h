#pragma once
// The number boxes of the conditions form as one table: for every box its
// object name, the working value it writes, when it writes it (on every
// change, when it loses the focus), how an empty box or a zero is written,
// its pattern and bounds, and when loading shows the stored value as an
// empty box. The form builds and binds every box from this table; the rules
// are applied here, without a window.

#include "main/autodesign/autocalwork.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace tervan {

namespace autodesign {

// How an empty box, or one that shows a listed zero text, is written:
//  Z  0 is written and the box is emptied;
//  z  0 is written, the text stays;
//  N  the no-value marker of the field's type is written (Double -1E+308,
//     Single -1E+38); the box is emptied only where the row says so;
//  R  an empty box writes 0 (a zero typed is written as the value it is).
enum class EmptyRule : uint8_t { Z, z, N, R };

// When a box writes its field.
enum BoxEvent : uint8_t { OnChange = 1, OnFocusOut = 2 };

// When loading shows the stored value as an empty box.
enum class ShowEmpty : uint8_t { Never, Zero, UnsetDouble, UnsetSingle };

using FieldRef = std::variant<std::monostate, double*, float*, int16_t*>;

struct BoxEntry {
    QString name;                   // object name; array elements as "name_index"
    std::function<FieldRef(AutoCalWork&)> field; // none: read by the start check only
    uint8_t events = 0;             // BoxEvent bits
    EmptyRule rule = EmptyRule::R;
    QStringList zeroTexts;          // texts (besides the empty text) that count as empty
    QStringList focusOutZeroTexts;  // further zero texts only when the focus leaves
    bool clearsOnN = false;         // N: the box is emptied
    bool deleteKey = false;         // Delete empties the box
    bool countsPatterns = false;    // the pattern count follows the box
    QString format;                 // edit and display pattern
    double minimum = 0;
    double maximum = 0;
    ShowEmpty showEmpty = ShowEmpty::Never;
    QString caption;                // the item as the form captions it, for messages
};

// Every number box of the form.
const std::vector<BoxEntry>& autoCalBoxes();
// The row of a box; nullptr when there is none.
const BoxEntry* findBox(const QString& name);

// What one event of a box did.
struct BoxWrite {
    bool written = false;     // the field was written
    bool clearText = false;   // the box is to be emptied
};

// Applies the box's rule to its value (none when the box is empty) for one
// event: writes the field of the working copies and says whether the box is
// to be emptied. An event the box does not handle writes nothing.
BoxWrite applyBox(const BoxEntry& entry, AutoCalWork& w, std::optional<double> value, BoxEvent event);

// The value a field holds; none when the box has no field.
std::optional<double> fieldValue(const FieldRef& f);

// The value the box shows when the form loads; none for an empty box.
std::optional<double> loadedValue(const BoxEntry& entry, AutoCalWork& w);

} // namespace autodesign

} // namespace tervan

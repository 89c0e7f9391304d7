#pragma once
// The entries of the limit dialogs: the inclination limits (0.0 to 90.0
// degrees, a box shows its value when it is not negative) and the anchor
// body and free length limits (0.1 to 99.9 m, a box shows its value when it
// is not 0), and the order check of OK.

#include "anchor/criteria/criteriaentry.h"

#include <QString>

namespace lumo::criteria {

// A lower-limit (upper false) or upper-limit box of the inclination dialog.
EntryRule InclinationRule(bool upper);
// A box of the length dialogs, its item name the dialog's title followed by
// "(下限値)" or "(上限値)".
EntryRule LengthRule(const QString& title, bool upper);

// The text a box shows at load: empty for a negative inclination or a length
// of 0.
QString InclinationText(float value);
QString LengthText(float value);

// The boxes' texts as numbers (an empty box is 0): an upper limit below the
// lower one gives subject + "の指定に誤りがあります。", a CR and the order
// request; otherwise an empty text. Equal limits pass.
QString LimitOrderMessage(const QString& subject, const QString& lowText, const QString& uppText);

} // namespace lumo::criteria

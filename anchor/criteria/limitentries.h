#pragma once
// The entries of the limit dialogs: the inclination limits (a box shows its
// value when it is not negative) and the anchor body and free length limits
// (a box shows its value when it is not 0), with the item names and ranges
// the criteria files' entries declare (limitranges.h), and the order check
// of OK.

#include "anchor/criteria/criteriaentry.h"

#include <QString>

namespace lumo::criteria {

// A lower-limit (upper false) or upper-limit box of the inclination dialog.
EntryRule InclinationRule(bool upper);
// A box of the anchor body (body true) or free length dialog, its item name
// the dialog's title followed by "(下限値)" or "(上限値)".
EntryRule LengthRule(bool body, bool upper);

// The text a box shows at load: empty for a negative inclination or a length
// of 0.
QString InclinationText(float value);
QString LengthText(float value);

// The boxes' texts as numbers (an empty box is 0): an upper limit below the
// lower one gives subject + "の指定に誤りがあります。", a CR and the order
// request; otherwise an empty text. Equal limits pass.
QString LimitOrderMessage(const QString& subject, const QString& lowText, const QString& uppText);

} // namespace lumo::criteria

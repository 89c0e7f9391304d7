#pragma once
// The text columns of the catalogues that the registration dialogs edit, each
// with the width of its stored field in CP932 bytes (a full-width character
// takes two). This table is the one place a width is written down: the
// dialogs give their cells and boxes these widths, so a longer text is
// refused as it is typed or pasted, and the access modules refuse a row
// whose text is wider before anything of it is written, so a name is kept
// whole or not at all and never pushes a grid column past its grid.

#include <QString>

#include <vector>

namespace lumo {
struct typTENDON;
struct typNAME;
struct typTMSTINF;
} // namespace lumo

namespace lumo::catalog {

enum class TextColumn {
    CallName,         // TENDON.TD_NAME, 呼び名
    PlateName,        // NAME.NM_PLATE1..10
    NutName,          // NAME.NM_NAT1..10
    ProductName,      // TMST.MT_MENAME, 鋼材名
    SteelKindName,    // TMST.MT_STANAME1..7 and MT_STATITL1..7, 鋼材種別
    DrillTypeHeading, // TMST.MT_TYPNAME11..54, one heading line of a drilling type
    SourceNote,       // TMST.MT_ASS, 出典
};

struct TextField {
    TextColumn column;
    const char* table;   // the catalogue table
    const char* columns; // its column, or the stem of its numbered columns
    const char* caption; // what the dialogs call it
    int maxBytes;        // CP932 bytes the field keeps
    const char* reason;  // where the width comes from
};

// Every declared text column, in the order above.
const std::vector<TextField>& textFields();
const TextField& textField(TextColumn column);
int textBytes(TextColumn column);

// Why text cannot be stored in the column: the message names the column's
// caption followed by where (a row, "（3行目）"; may be empty) and says its
// width, or the characters CP932 cannot hold; empty when it can be stored.
// Trailing blanks count: the fields keep what they are given.
QString textRefusal(TextColumn column, const QString& where, const QString& text);

// The first refusal of a whole row as its writer stores it; empty when every
// declared text of the row fits. A tendon row is named by its place in its
// standard (TD_NUM + 1), names and heading lines by their row in their
// dialogs.
QString tendonTextRefusal(const typTENDON& row);
QString nameTextRefusal(const typNAME& row);
QString tmstTextRefusal(const typTMSTINF& row);

// Shows a refusal (exclamation icon) when there is one: true then, and the
// writer stores nothing.
bool refusedText(const QString& refusal);

} // namespace lumo::catalog

#pragma once
// The number entries of the bond, friction and factor criteria files with the
// range their editors accept. This table is the one place such a range is
// written down: the dialogs take their cells' ranges from it, the readers
// refuse a file whose value lies outside it (or whose upper value of a
// lower/upper entry lies below the lower one) before anything of the file
// reaches memory, and the writers refuse such a value before writing it, so
// that what a file holds is always something its editor could have typed.
// The limit files (M_0, M_2, M_3, KTB, SUPERMC) have their pairs in
// limitranges.h.

#include <QString>

#include <vector>

namespace lumo::criteria {

struct StoredNumber {
    const char* file;    // the file name in its folder
    const char* section;
    const char* key;
    int items;           // numbers the entry holds
    float minimum;       // what the editor's cell accepts
    float maximum;
    const char* pattern; // the editor's number format, for the range text
    bool blankIsZero;    // an emptied cell stores 0, which lies outside the range
    bool ordered;        // two items, lower then upper: the upper may not lie below
};

// Every declared entry.
const std::vector<StoredNumber>& storedNumbers();
// The declaration of an entry of the file named (by its name, any folder);
// nullptr when the entry has none.
const StoredNumber* storedNumber(const QString& path, const QString& section, const QString& key);

// The declaration of a delivered entry that the editors use; the entry is
// one of storedNumbers() (a missing one is a programming error and gives the
// first entry).
const StoredNumber& storedNumber(const char* file, const char* section, const char* key);
// The range as the editors' cells take it, at the decimals it is written
// with (so 9.999 stays 9.999 and is not widened or narrowed by the float).
double editorMinimum(const StoredNumber& entry);
double editorMaximum(const StoredNumber& entry);

bool withinEditorRange(const StoredNumber& entry, float value);
// "0.01 ～ 9.999" and, where an emptied cell stores 0, "（空欄は 0）" after it.
QString rangeText(const StoredNumber& entry);

// Checks the numbers of one entry read from path against its declaration
// (nothing to check for an undeclared entry): a value outside the range or
// an upper value below the lower one shows the reader's box ("環境エラー",
// naming file, section and entry, the value and the range): false after it.
bool acceptReadNumbers(const QString& path, const QString& section, const QString& key,
                       const std::vector<float>& values);
// The same for the text a writer is about to store (numbers joined by
// commas); false after the box, and the caller writes nothing.
bool acceptWrittenText(const QString& path, const QString& section, const QString& key, const QString& text);

} // namespace lumo::criteria

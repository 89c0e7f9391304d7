#pragma once
// The quantity file of the terrain product: the anchor values shared by all
// anchors ("ANCINFO") and one "SURYOU_LIST" per anchor type, read into the
// quantity take-off conditions.
//
// The file is read whole into a scratch record first; the conditions change
// only when every element was found, every number converted and every value
// fits the control of the quantity conditions window that shows it: the
// anchor-type grid's column (AncTypeColumn) for the elements of a
// "SURYOU_LIST", the number box (JyoukenBoxFormat) for those of "ANCINFO".
// A value outside its control's range, with more decimals than the control
// shows, or a name longer than its cell keeps, refuses the whole file, named
// with its row and the range; nothing is rounded or cut on the way in, so
// what the window then shows is what the file held, and the project file
// saved from it opens again. A file without "SURYOU_LIST" keeps the anchor
// types the conditions hold.

#include "main/quantity/anctyou.h"

#include <QString>

#include <vector>

namespace tervan {

namespace quantity {
class CDataSuuryouJyouken;
}

namespace exchange {

// Largest quantity file read.
inline constexpr qsizetype SuuryouXmlMaxBytes = 4 * 1024 * 1024;

// What one quantity file holds.
struct SuuryouXmlData {
    double yotyou = 0;
    double La = 0;
    float Td = 0;
    double Fai = 0;
    QString kouzai;
    QString kouhou;
    QString kikaku;
    QString Yobina;
    bool hasTypes = false; // at least one "SURYOU_LIST"
    std::vector<quantity::CDataAncTyouItem> types;
};

// One element of the file and the declaration of the control it fills.
struct SuuryouXmlField {
    enum class Kind {
        Number,      // held to minimum..maximum with at most `decimals` decimals
        Text,        // held to maxLength characters
        CatalogName, // a name the window looks up in its catalogue lists
    };
    const char* element;
    bool perType;  // in each "SURYOU_LIST" (a grid row), else in "ANCINFO"
    QString item;  // the window's name of the value
    Kind kind;
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    int maxLength = 0;
    QString format;  // how the window shows the limits
    QString unbound; // CatalogName: why the value has no range of its own
};

// Every element the reader takes, in the order it reads them.
const std::vector<SuuryouXmlField>& SuuryouXmlFields();

// Reads the file; false with a Japanese reason naming the element when it
// cannot be read whole.
bool ReadSuuryouXmlFile(const QString& path, SuuryouXmlData& data, QString& reason);

// Puts what was read into the conditions (the eight shared values; the
// anchor types when the file held any).
void ApplySuuryouXml(const SuuryouXmlData& data, quantity::CDataSuuryouJyouken& target);

// Reads the file into target; on failure shows the reason in a message box
// and leaves target as it was. True when target was filled.
bool ReadSuuryouXML(const QString& path, quantity::CDataSuuryouJyouken& target);

} // namespace exchange

} // namespace tervan

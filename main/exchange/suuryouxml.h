#pragma once
// The quantity file of the terrain product: the anchor values shared by all
// anchors ("ANCINFO") and one "SURYOU_LIST" per anchor type, read into the
// quantity take-off conditions.
//
// The file is read whole into a scratch record first; the conditions change
// only when every element was found and every number converted. A file
// without "SURYOU_LIST" keeps the anchor types the conditions hold. Each
// soil-class length goes through CDataAncTyouItem::SetSakukouList in class
// order, so the lengths of classes 1 to 4 end up rounded to three decimals.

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

#pragma once
// The overview of the chosen kind on the first page of the settings dialog:
// the guideline text of a cast-in-place kind, the feature lines, size table
// and picture of a product, and the supplier page. The texts come from the
// table file "SettingOverview.txt" of the library's data folder.

#include "reaction/record/haninf.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace kovo::setting {

// One row of the size table: the sub-type heading and the three texts.
struct SizeRow {
    QString header;
    QString load;
    QString thickness;
    QString weight;
    bool operator==(const SizeRow&) const = default;
};
using SizeTable = std::array<SizeRow, 4>;

class KindOverview {
public:
    // Reads the table file; false (and the texts empty) when it cannot be read.
    bool load(const QString& path);

    // Guideline text of kinds 0-4 (parts A-E joined by two CRs each) and its
    // source line; empty for any other kind.
    QString genbaText(int16_t kind) const;
    QString genbaSource(int16_t kind) const;
    // The four feature lines of kinds 5-20; empty lines for any other kind.
    std::array<QString, 4> features(int16_t kind) const;
    // The size table of a kind: rows 1-3 headed "クロス", "セミスクエア",
    // "スクエア", row 4 all "-", then the kind's rows; any kind outside 5-20
    // has empty cells in rows 1-3.
    SizeTable sizeTable(int16_t kind) const;

private:
    std::map<std::pair<int, QChar>, QString> genba_;
    std::map<std::pair<int, int>, QString> features_;
    std::map<std::pair<int, int>, SizeRow> sizes_; // header empty: keep the preset
};

// The overview table of the data folder, read once per folder.
const KindOverview& OverviewOf(const QString& dataPath);

// The picture name of a product and sub-type as the kind table names it
// ("PCクロス.bmp"); empty when the kind or sub-type has none.
QString ProductPictureName(int16_t kind, int16_t subType);
// The file that holds a picture named with ".bmp": our pictures are SVG files
// of the same name in the data folder's "BMP/".
QString PictureFile(const QString& dataPath, const QString& bmpName);
// The sub-type a kind's overview shows: the kind's selector value in the
// record, -1 for kinds without a selector.
int16_t OverviewSubType(const typHanInf& rec, int16_t kind);

// The address of the supplier page of a kind. No address is delivered, so
// every kind gives an empty text and the link stays hidden.
QString SupplierAddress(int16_t kind);
// An address the link may open: http or https only.
bool IsWebAddress(const QString& address);

} // namespace kovo::setting

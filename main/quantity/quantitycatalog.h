#pragma once
// The catalogue queries of the quantity take-off: steel kinds, methods,
// standards and nominal names from TMST (dbTMST.mdb) and TENDON
// (dbTENDON.mdb), the tendon values the sheets builder needs, and the rows of
// the three pick lists (allowance, plate with the plate names of NAME in
// dbNAME.mdb, drilling diameter).
//
// Every operation opens the files it needs, runs one query with bound
// parameters and closes them again; nothing is held between operations. A
// file that cannot be opened shows the connection message the first time
// (for this object) and the operation gives no rows (or leaves its outputs
// unchanged).

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tervan::quantity {

// The user's catalogue folder below the program folder, ending with "/".
QString QuantityCatalogFolder();

// One list entry: the text shown and its code (item data).
struct CatalogEntry {
    QString text;
    int16_t data = -1;
    bool operator==(const CatalogEntry&) const = default;
};
using CatalogEntries = std::vector<CatalogEntry>;

// Tendon values for the sheets builder, in the catalogue's units.
struct TendonValues {
    float man = 0;       // TD_MAN1 / TD_MAN2
    float fix = 0;       // TD_FIX1 / TD_FIX2
    float rng = 0;       // TD_RNG1 / TD_RNG2
    float rsi = 0;       // TD_RSI_Mansyon
    float ssl = 0;       // TD_SSL_Shiatutai
    float kusabiTip = 0; // TD_Kusabi_SentanLen (mm)
};

// Allowance pick list: nominal name, allowance in mm (empty for 0).
struct YotyouRow {
    QString name;
    QString remain;
};
// Plate pick list: nominal name, edge and thickness in mm (empty for 0).
struct PlateRow {
    QString name;
    QString edge;
    QString thickness;
};
// Diameter pick list: headings of drilling types 1..5 (lines joined by CR;
// " " when empty), the default drilling-type column (2..6; 0 when the
// catalogue holds none) and one row per tendon: name and diameters of types
// 1..5 (empty for 0).
struct SakukouRow {
    QString name;
    std::array<QString, 5> diameters;
};
struct SakukouHeader {
    std::array<QString, 5> headings{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                    QStringLiteral(" "), QStringLiteral(" ")};
    int defaultColumn = 0;
};

class QuantityCatalog {
public:
    explicit QuantityCatalog(QString folder = QuantityCatalogFolder());

    const QString& folder() const { return folder_; }

    // Steel kinds (MT_MECODE 0, never kind 9, MT_DLTFLG '0'), as they come.
    CatalogEntries KouzaiRows();
    // Methods of a steel kind (MT_DLTFLG '0') in display order.
    CatalogEntries KouhouRows(int16_t kouzai);
    // Standard names of a method, at most the first five; none when the
    // method has no row. A count of 1 gives one name.
    std::optional<QStringList> KikakuNames(int16_t kouzai, int16_t kouhou);
    // Nominal names in TD_NUM order; kikaku -1 lists every standard.
    CatalogEntries YobinaRows(int16_t kouzai, int16_t kouhou, int16_t kikaku);
    // One tendon's values: set 1 for seee 0, set 2 otherwise. False (values
    // unchanged) when there is no such row or the file cannot be opened.
    bool GetTendonData(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t num, int16_t seee,
                       TendonValues& values);

    std::vector<YotyouRow> YotyouRows(int16_t kouzai, int16_t kouhou, int16_t kikaku);
    // Non-empty plate names of NM_PLATE1 .. NM_PLATE10 of the method.
    QStringList PlateTypeNames(int16_t kouzai, int16_t kouhou);
    // Plate type at position (0-based) among TD_PLTLEG/TD_PLTTHK 1..10.
    std::vector<PlateRow> PlateRows(int16_t kouzai, int16_t kouhou, int16_t kikaku, int position);
    SakukouHeader SakukouHeaders(int16_t kouzai, int16_t kouhou, int16_t kikaku);
    std::vector<SakukouRow> SakukouRows(int16_t kouzai, int16_t kouhou, int16_t kikaku);

    // How many connection messages this object has shown.
    int messagesShown() const { return messagesShown_; }

private:
    QString folder_;
    QStringList reported_;
    int messagesShown_ = 0;
    friend struct CatalogAccess;
};

} // namespace tervan::quantity

#pragma once
// The unit-price file and the look-ups of the price record (basF_PRICE).
// The file: header "DorEred PRICEINFOFILE H27_11", ten history lines, then the
// six counted tables, one row a line of comma-separated items, CP932 with
// CR LF. The record in memory is qost::state().priceInfo. File names are bare
// names in the cost data folder.

#include "cost/files/priceinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qost::basF_PRICE {

inline const char* const kHeader = "DorEred PRICEINFOFILE H27_11";
inline const char* const kHeaderH22 = "DorEred PRICEINFOFILE H22_03";
inline const char* const kHeaderH25_03 = "DorEred PRICEINFOFILE H25_03";
inline const char* const kHeaderH25_12 = "DorEred PRICEINFOFILE H25_12";

// --- the file
// Adds the history line "yyyy/mm/dd <source>" (not when it equals the newest
// line) and writes the whole record, replacing the file in one step. 0
// written; 1 when it cannot be written (a message box tells why; the history
// stays as it was).
uint8_t SavePriceFile(const QString& fileName, const QString& source);
// 0 current header, -1 another first item, 1 not opened. Sets HeaderRead.
int16_t CheckPriceFileHeader(const QString& fileName);
// Reads the file into the record. 0 read; -1 another header, or a damaged
// file (truncated, a count beyond 32767 or beyond what the file holds, an
// item that is no number, a value outside what the editors' cells hold,
// pricelimits.h); 1 not opened. On -1 and 1 the tables and the history stay
// as they were; on -1 error (when given) gets the reason with the file's
// name. The catalogue names are rebuilt in every case.
int16_t LoadPriceFile(const QString& fileName, QString* error = nullptr);
// Whether LoadPriceFile would take the file, without changing the record in
// memory: 0 it would, -1 refused (error, when given, gets the same reason
// LoadPriceFile gives), 1 not opened. A file taken is kept in the store of
// parsed files.
int16_t TestPriceFile(const QString& fileName, QString* error = nullptr);
// The newest history line of the file last read or written.
QString GetLatestPriceHistory();

// --- the file form itself
QByteArray WritePriceBytes(const QString& header, const PriceInfoRecord& record);
// The six tables alone, as the merge file of the H22 conversion holds them.
QByteArray WritePriceTablesBytes(const PriceTables& tables);
// Reads header, history and tables. 0 on success (outputs written), -1 other
// header or damaged content; a file of the current header is also refused
// for a value outside its declaration (pricelimits.h), error naming it.
int16_t ReadPriceBytes(const QByteArray& bytes, const QString& header, PriceInfoRecord& record,
                       QString* headerRead = nullptr, QString* error = nullptr);
int16_t ReadPriceTablesBytes(const QByteArray& bytes, PriceTables& tables, QString* error = nullptr);

// --- look-ups: the first row whose key equals the arguments; 0 when none
int16_t FindMtIndex(int16_t mtCode);
int16_t FindStddIndex(int16_t mtCode, int16_t stdd1, int16_t stdd2);
int16_t FindPartsIndex(int16_t mtCode, uint8_t partsNo);
int16_t FindPriceIndex(int16_t code1, int16_t code2, int16_t code3);
int16_t FindZaiInfoIndex(int16_t mtCode, int16_t stdd1, int16_t stdd2, uint8_t isComm);
int16_t FindExtraIndex(int16_t mtCode, uint8_t extraFlag, uint8_t extraNo);
// The highest part number 1-30 that has a parts row of the material; 0 none.
uint8_t GetPartsNum(int16_t mtCode);

// The same look-ups on any set of tables (the merge record, a working copy).
int16_t FindMtIndex(const PriceTables& t, int16_t mtCode);
int16_t FindStddIndex(const PriceTables& t, int16_t mtCode, int16_t stdd1, int16_t stdd2);
int16_t FindPartsIndex(const PriceTables& t, int16_t mtCode, uint8_t partsNo);
int16_t FindPriceIndex(const PriceTables& t, int16_t code1, int16_t code2, int16_t code3);
int16_t FindZaiInfoIndex(const PriceTables& t, int16_t mtCode, int16_t stdd1, int16_t stdd2, uint8_t isComm);
int16_t FindExtraIndex(const PriceTables& t, int16_t mtCode, uint8_t extraFlag, uint8_t extraNo);
uint8_t GetPartsNum(const PriceTables& t, int16_t mtCode);

// --- the catalogue names
// Replaces the standard names of 33 materials with the names of the
// installation's catalogues: the tendon database dbTENDON.mdb (base folder +
// AncDBDataPath) and the product tables of the reaction-structure library.
// The first missing key or an unreadable database ends the rebuild quietly.
void RebuildCatalogues();

// Reads column 1 (the product names) of the data rows of a product table
// file; false, with names untouched, when the file is missing, unreadable or
// holds a value its cells would not keep. The product tables belong to the
// reaction-structure library, which declares their cells: the program hands
// that library's own checked reader over when it creates the libraries, so
// that a table that library refuses gives the catalogue no names either.
// Without a reader no product table is read, and every product material
// keeps its stored names. Returns the reader installed before.
using ProductTableReader = bool (*)(const QString& path, QStringList& names);
ProductTableReader setProductTableReader(ProductTableReader reader);

// --- table copies and row helpers of the editors and converters
void CopyStddTable(std::vector<typPRICE_STDD>& dst, const std::vector<typPRICE_STDD>& src);
void CopyPartsTable(std::vector<typPRICE_PARTS>& dst, const std::vector<typPRICE_PARTS>& src);
void CopyPriceTable(std::vector<typPRICE_UNIT>& dst, const std::vector<typPRICE_UNIT>& src);
void CopyZaiInfoTable(std::vector<typPRICE_ZAIINFO>& dst, const std::vector<typPRICE_ZAIINFO>& src);
void InitPriceRow(typPRICE_UNIT& row);
void InitZaiInfoRow(typPRICE_ZAIINFO& row);
void InitExtraRow(typPRICE_EXTRA& row);

// --- conversion of older files
// An H22_03 file into a current file under newName, merging the rows of
// "AddTankaV1102.tnk". 0 done; -1 not an H22_03 file or damaged; 1 not
// opened; 2 the merge file is missing or a row the changes need is missing
// (nothing written then); 3 the new file could not be saved (the save
// reports it). A converted record with a value outside its declaration
// (pricelimits.h) gives -1, writes nothing and leaves the record in memory
// as it was; error (when given) then names the file and the value.
int16_t ConvertPriceFileH22(const QString& oldName, const QString& newName, QString* error = nullptr);
// Upgrades an H25_03 or H25_12 file once into the ".t131" file of the same
// base name (nothing when that file exists or the file is of another kind);
// on a save fileName becomes the new name and the result is true. A key row
// the upgrade needs that the file lacks, or an upgraded value outside its
// declaration (pricelimits.h), stops it without writing.
bool UpgradePriceFileH25(QString& fileName);
// Either H25 header: 0 read, -1 other header or damaged, 1 not opened;
// rebuilds the catalogues in every case.
int16_t LoadPriceFileH25(const QString& fileName);

} // namespace qost::basF_PRICE

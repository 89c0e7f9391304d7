#pragma once
// The module state of the cost library: one object for the whole library,
// reached through qost::state(). It holds the price record and the labour-rate
// record with the statuses of their last loads, the kept dialog settings, the
// DDE switch and text, the library's folders, the lists of valid cost files,
// the values the summary window reads, and the hooks a test or a later part
// of the library installs (the clock of the history lines). resetState() puts
// everything back as at load time. The windows and the estimators come from
// the installed host (costhost.h).

#include "cost/files/bugarecord.h"
#include "cost/files/parsedfiles.h"
#include "cost/files/priceinfo.h"

#include "platform/report/page.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace qost {

// A list of the valid cost files of one kind (typFileList): kind 1 labour
// rates, 0 unit prices.
struct typFileList {
    uint8_t kind = 0;
    QStringList names;
    int16_t count() const { return static_cast<int16_t>(names.size()); }
};

// A labour-rate file as parsed: its history and its record.
struct ParsedBuga {
    std::array<QString, 10> history;
    typBUGA data;
};

struct CostState {
    // --- the two records and the results of their last loads
    PriceInfoRecord priceInfo;
    int16_t priceLoadStatus = 0;          // 0 loaded, -1 not a unit-price file, 1 not opened
    typBUGA bugaData;
    std::array<QString, 10> bugaHistory;  // 0 newest
    int16_t bugaLoadStatus = 0;
    // The files parsed before, so that a new estimator does not parse an
    // unchanged file again (parsedfiles.h).
    fileio::ParsedFiles<PriceInfoRecord> parsedPrices;
    fileio::ParsedFiles<ParsedBuga> parsedBugas;
    // The catalogue names a rebuild read: the tendon database's lists (one
    // per database catalogue, keyed by the database file) and the names of
    // each product table (pricecatalog.cpp).
    fileio::ParsedFiles<std::vector<QStringList>, 2> catalogueNames;
    fileio::ParsedFiles<QStringList, 16> productNames;

    // --- settings kept for the dialogs (DataKeeperForDevoDll)
    int32_t ancTarget = 0;                // 0 one anchor, 1 all stages
    int32_t ashibaAreaBasis = 0;          // 0 per stage, 1 all stages
    double ashibaArea = 0;                // -1E+308 none
    int32_t ownerFormType = 0;
    int16_t rsiInjectionType = 0;
    int16_t rsiRepeatPourNum = 0;
    int16_t sslDoshitu = 0;               // soil class of SSL anchor bodies, kept by frmDigL

    // --- DDE-driven mode
    bool ddeSwitch = false;
    QString ddeReturnText;

    // --- folders: the base folder (MainEXEPath, ending with a separator) and
    // the catalogue folder relative to it (AncDBDataPath)
    QString mainExePath;
    QString ancDbDataPath;

    // --- valid cost files
    typFileList tankaFileList{0, {}};
    typFileList bugaFileList{1, {}};

    // --- read by the summary window
    int16_t assemblyType = 0;
    QString ancZairyoumei;

    // --- printed cost tables
    // The sub-title of printed cost tables: the anchor product of the last
    // anchor estimate, overwritten by the print classes for the kinds whose
    // sub-title is fixed.
    QString devoSubTitle;
    // The last printed pages (the spool "DORERED.RDF"): one slot for the
    // library, replaced by every print and shown by the preview.
    QList<::report::Page> printSpool;

    // --- hooks
    // Today's date for the history lines of the cost files.
    std::function<QDate()> today;
};

CostState& state();
void resetState();

// Today's date through the clock hook.
QDate today();

} // namespace qost

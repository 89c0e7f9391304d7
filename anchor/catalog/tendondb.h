#pragma once
// The tendon database: table TENDON of dbTENDON.mdb, one row per tendon
// (strand count or bar size) of every standard of every tendon product, keyed
// by (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM). basDB_TENDON is the library's
// only access to it; the pattern is the one of basDB_TMST: open for exclusive
// use, select, read or write, close, all within one operation.

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

struct typTENDONPLATE {
    int16_t TD_PLTLEG = 0; // bearing-plate side length u, mm
    int16_t TD_PLTTHK = 0; // bearing-plate thickness t, mm
    float TD_PLTH = 0;     // plate hole diameter C, mm
    float TD_NUT = 0;      // head or nut diameter D2, mm
};

struct typTENDONBODY {
    int16_t TD_MAN = 0; // SEEE: length a of the mansion part, mm
    int16_t TD_FIX = 0; // length b of the anchorage body, mm
    int16_t TD_RNG = 0; // length c of the bearing-ring part, mm
};

struct typTENDONSSL {
    int16_t TD_SSL_LSA = 0;
    float TD_SSL_D2 = 0;
    int16_t TD_SSL_L1 = 0;
    int16_t TD_SSL_L2 = 0;
    float TD_SSL_D3 = 0;
    int16_t TD_SSL_L3 = 0;
    float TD_SSL_ds = 0;
    float TD_SSL_F = 0;          // bearing area, cm2
    float TD_SSL_Shiatutai = 0;  // bearing-body length, m
};

struct typTENDONRSI {
    float TD_RSI_dt = 0;      // inner diameter of the injection pipe, mm
    float TD_RSI_Mansyon = 0; // mansion length, mm
};

// One TENDON row.
struct typTENDON {
    int16_t TD_CODE = 0;
    int16_t TD_MECODE = 0;
    int16_t TD_STCODE = 0;
    int16_t TD_NUM = 0;
    QString TD_FLG;   // "1" candidate for the design
    QString TD_NAME;  // nominal name
    float TD_DIAMETER = 0;
    float TD_SYUTYOU = 0;                // apparent perimeter U, mm
    std::array<int32_t, 2> TD_TENLD{};   // tensile load Tus: kgf, N
    std::array<int32_t, 2> TD_SURLD{};   // yield load Tys: kgf, N
    int16_t TD_REMAIN = 0;               // extra length, mm
    std::array<typTENDONPLATE, 10> TD_PLATE{};
    int16_t TD_N = 0;                    // load-bearing bodies
    std::array<typTENDONBODY, 2> TD_BODY{};
    typTENDONSSL TD_SSL;
    std::array<int16_t, 5> TD_SAKU{};    // drilling diameter per drilling type, mm
    std::array<int16_t, 2> TD_OPC{};     // OPC body length: 0 N 35-50, 1 N >= 50
    typTENDONRSI TD_RSI;
    float TD_Kusabi_SentanLen = 0;
};

// A key of the module: the four key columns in order.
struct TendonKey {
    int16_t code = 0;
    int16_t meCode = 0;
    int16_t stCode = 0;
    int16_t num = 0;
};
inline TendonKey keyOf(const typTENDON& t) { return {t.TD_CODE, t.TD_MECODE, t.TD_STCODE, t.TD_NUM}; }

namespace basDB_TENDON {

bool OpenTendonDB();
bool CloseTendonDB();

// Equal keys: primary-key seek, 1 found / 0 not. Otherwise the rows whose four
// key columns each lie within the bounds, in key order, and their number (0
// when none); with keepAtLast not 0 the last row is current. -1 after a
// database error (box shown).
int16_t SelectTendon(const TendonKey& low, const TendonKey& high, int16_t keepAtLast);

// 0 a row was copied, 2 no further (earlier) row, 3 the row holds a value its
// columns cannot (refused with a box naming file, table, row and column). A
// damaged value is passed to the caller as a vb::VbError.
int16_t ReadNextTendon(typTENDON& rec);
int16_t ReadPrevTendon(typTENDON& rec);

// Adds or edits the row of rec's key; 0 written, 1 failed (box shown).
int16_t PutTendon(const typTENDON& rec);
// Deletes the row of the key; 0 done (also when there was none), 1 failed.
int16_t DeleteTendon(const TendonKey& key);

} // namespace basDB_TENDON
} // namespace lumo

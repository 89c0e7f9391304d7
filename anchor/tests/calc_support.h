#pragma once
// Test fixtures of the anchor calculation: in-memory TENDON and TMST tables
// behind the calculation's reader interfaces, and builders for records and
// rows.

#include "anchor/calc/calccontext.h"
#include "anchor/calc/calcstate.h"
#include "anchor/entry/ancinf.h"

#include <vector>

namespace lumo::calctest {

// TENDON rows in memory with the selection rules of the database module: a
// box selection in key order, read forward from its first row.
class MemoryTendons : public TendonReader {
public:
    std::vector<typTENDON> rows;
    bool openResult = true;
    int selects = 0;

    bool open() override { return openResult; }
    void close() override {}
    int16_t select(const TendonKey& low, const TendonKey& high) override;
    int16_t read(int16_t direction, typTENDON& row) override;

private:
    std::vector<typTENDON> selection_;
    int pos_ = 0;
    bool started_ = false;
};

class MemoryTmst : public TmstReader {
public:
    std::vector<typTMSTINF> rows;
    bool openResult = true;

    bool open() override { return openResult; }
    void close() override {}
    int16_t lookup(int16_t code, int16_t meCode, typTMSTINF& row) override;
};

// A tendon row: key, name, perimeter U (mm), tensile and yield loads in kgf
// and N, drilling diameters of the five kinds, TD_FLG "1".
typTENDON tendonRow(int16_t code, int16_t me, int16_t st, int16_t num, float perimeter, int32_t tenKgf,
                    int32_t tenN, int32_t surKgf, int32_t surN, int16_t saku = 115);

// A TMST material row (me 0) or method row with `standards` standards, all
// using drilling kind `sakuF`.
typTMSTINF tmstRow(int16_t code, int16_t me, int standards = 1, const char* sakuF = "0", const char* intFlg = "0");

// A landslide record with one inclination (30 degrees), Pr 10 tf/m or
// 98 kN/m, slip surface 20 degrees, both effects, formula 1, tan(phi) 0.5,
// spacing 2.5 m, 2 stages, skin friction and bond stresses set.
typANCINF landslideRecord();

// Adds tendon entry (code, me, sta) with the bond stresses in both units.
void addTendon(typANCINF& anc, int16_t code, int16_t me, int16_t sta, float bondKgf = 10.0f,
               float bondN = 1.0f);

// Detail settings every method can work with, so that a calculation report
// of any method has all of its chapters.
inline void setEveryMethodDetails(TypDetailItemInf& d)
{
    d.sngSigmaca = 20;   // SSL-CE, QSA
    d.RSI_TauR = 1.2f;   // RSI
    d.RSI_TauTa = 0.5f;
    d.KUSABI_k_type = 0; // KUSABI, estimate formula
    d.sngqu = 5;         // SSL-M, SSL-P
    d.sngPoason = 0.25f;
    d.sngk0 = 0.333f;
    d.sngFai = 40;
    d.sngC = 20;
    d.sngHakaiAnzenritu = 1.5f;
    d.sngHeisokuAnzenritu = 1.5f;
}

// A context on the library's calculation state with the given record and
// unit; criteria with SK_5 factors (0.65 / 0.8 for every case), M_2 lower
// limit 3.0 m and upper 10.0 m.
struct Fixture {
    typANCINF anc = landslideRecord();
    int16_t unit = 0;
    CriteriaValues criteria;
    MemoryTendons tendons;
    MemoryTmst tmst;

    Fixture();
    CalcContext ctx();
    // A record pointing at a cached tendon row and the method row of the
    // tmst table (both added to the calculation's caches), with Td.
    typCALINF recordOn(const typTENDON& row, float td, int16_t entry = 0);
};

} // namespace lumo::calctest

#pragma once
// What one anchor calculation works with besides the record being calculated:
// the anchor design record, the unit switch, the criteria values, the
// calculation's arrays and the two catalogue tables it reads.
//
// The catalogue tables are reached through two small reader interfaces so
// that the automatic design can keep the rows it has read for the next
// pattern (see ResultSession) and tests can serve rows of their own. The
// readers keep the catalogue modules' rules: one current TENDON selection,
// replaced by every select(), read forward from its first row.

#include "anchor/calc/calcrecord.h"
#include "anchor/calc/calcstate.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/criteria/criteriarecords.h"
#include "anchor/entry/ancinf.h"

#include <cstdint>
#include <vector>

namespace lumo {

class TendonReader {
public:
    virtual ~TendonReader() = default;
    // Opens the TENDON table for one calculation; false after the database
    // module has shown its message.
    virtual bool open() = 0;
    virtual void close() = 0;
    // The rows whose four key columns each lie within the bounds, in key
    // order, as the current selection: -1 database error, else the row count.
    virtual int16_t select(const TendonKey& low, const TendonKey& high) = 0;
    // Direction 0 forward, 1 backward: 0 a row was read, 1 the read failed,
    // 2 no further row.
    virtual int16_t read(int16_t direction, typTENDON& row) = 0;
};

class TmstReader {
public:
    virtual ~TmstReader() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    // The tendon-master row of the key: 0 read, 1 missing or not readable.
    virtual int16_t lookup(int16_t code, int16_t meCode, typTMSTINF& row) = 0;
};

// The catalogue databases through basDB_TENDON and basDB_TMST.
class CatalogTendonReader : public TendonReader {
public:
    bool open() override;
    void close() override;
    int16_t select(const TendonKey& low, const TendonKey& high) override;
    int16_t read(int16_t direction, typTENDON& row) override;
};

class CatalogTmstReader : public TmstReader {
public:
    bool open() override;
    void close() override;
    int16_t lookup(int16_t code, int16_t meCode, typTMSTINF& row) override;
};

// Readers that remember what they have read, for the automatic design: its
// patterns select the same TENDON rows and tendon-master rows again and again
// while the catalogue cannot change (the main window is disabled). A
// selection or row is read from the catalogue the first time it is asked for
// and served from memory afterwards; the catalogue is opened only when
// something has to be read, so a database that cannot be opened fails the
// calculation at that point (select -1, lookup 1). Rows of a selection whose
// reading failed are never remembered.
class RememberingTendonReader : public TendonReader {
public:
    explicit RememberingTendonReader(TendonReader& inner) : inner_(inner) {}
    ~RememberingTendonReader() override;
    bool open() override;
    void close() override;
    int16_t select(const TendonKey& low, const TendonKey& high) override;
    int16_t read(int16_t direction, typTENDON& row) override;

private:
    struct Selection {
        TendonKey low, high;
        std::vector<typTENDON> rows;
        int failsAt = -1; // position of a row that could not be read
    };
    bool ensureOpen();
    TendonReader& inner_;
    bool innerOpen_ = false;
    std::vector<Selection> remembered_;
    Selection passing_;                  // a selection that is not remembered
    const Selection* current_ = nullptr;
    int pos_ = 0;
    bool started_ = false;
};

class RememberingTmstReader : public TmstReader {
public:
    explicit RememberingTmstReader(TmstReader& inner) : inner_(inner) {}
    ~RememberingTmstReader() override;
    bool open() override;
    void close() override;
    int16_t lookup(int16_t code, int16_t meCode, typTMSTINF& row) override;

private:
    TmstReader& inner_;
    bool innerOpen_ = false;
    std::vector<typTMSTINF> remembered_;
};

struct CalcContext {
    const typANCINF& anc;
    int16_t unit; // 0 gravitational units, 1 SI
    const CriteriaValues& criteria;
    CalcState& state;
    TendonReader& tendons;
    TmstReader& tmst;

    // Index of the unit-system pairs (anything but 1 reads the gravitational element).
    size_t u() const { return unit == 1 ? 1 : 0; }
    bool si() const { return unit == 1; }
    bool autoCalc() const { return state.intAutoCalc != 0; }

    // The catalogue rows a record points to.
    const typTENDON& tendonRow(const typCALINF& rec) const;
    const typTMSTINF& methodRow(const typCALINF& rec) const;
    const typTENINF& entry(const typCALINF& rec) const { return rec.usrTendon; }
};

} // namespace lumo

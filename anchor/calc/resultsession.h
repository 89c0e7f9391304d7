#pragma once
// The calculation behind the result form, without a window: the driver that
// turns the anchor design record into calculation records (one per
// inclination and chosen tendon), its twin for the 3D-stability report, and
// the step of every result to the next larger tendon. The result form shows
// what a session leaves in the calculation state; the automatic design keeps
// one session across its patterns.
//
// The unit switch and the criteria values come from the library state.

#include "anchor/calc/calccontext.h"
#include "anchor/entry/ancinf.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace lumo {

class ResultSession {
public:
    // Work of the result rows that runs at fixed points of a calculation.
    struct Hooks {
        // The quantity rows are emptied; true also re-dimensions them to one row.
        std::function<void(bool redimension)> emptyQuantityRows;
        // The free lengths kept by the free-length keeper go back into the records.
        std::function<void()> restoreFreeLength;
        // The result table, the result rows and the quantity rows are rebuilt.
        std::function<void()> fillResultTable;
    };

    // A session on the catalogue databases. With rememberRows the session
    // keeps the catalogue rows it has read for its later calculations (the
    // automatic design's session, see RememberingTendonReader).
    explicit ResultSession(bool rememberRows = false);
    // A session on other readers (tests); they must outlive the session.
    ResultSession(TendonReader& tendons, TmstReader& tmst);
    ~ResultSession();
    ResultSession(const ResultSession&) = delete;
    ResultSession& operator=(const ResultSession&) = delete;

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The calculation: the result count (>= 0), or -1 when a catalogue
    // database or a tendon-master row is not available. A result <= 0 sets
    // Tag to "END".
    int16_t subCalc(const typANCINF& anc);
    // The same for the 3D-stability report: no reset of the error number, no
    // fixed design force, inclinations beyond the Td limit skipped, records
    // without a standard stored as they are, no sort keys.
    int16_t subCalcSTB3D(const typANCINF& anc);
    // Moves every result with a standard to its next larger tendon (the "→"
    // button): 1 when the TENDON database cannot be opened, else 0.
    int16_t StepTendons(const typANCINF& anc, int16_t direction);

    // "END" after a calculation without results.
    QString Tag;

    // A chosen tendon entry whose standard the tendon master does not hold
    // (a file written with another catalogue): its results can only read
    // "no fitting standard".
    struct MissingStandard {
        int entry = 0;        // position in the record's tendon list, 0-based
        QString method;       // the method's name in the tendon master
        int16_t standard = 0; // the stored standard number, 0-based
        QString storedName;   // the standard name the entry carries, if any
        int held = 0;         // how many standards the method holds in the tendon master
    };
    // The entries of the last result calculation that name no standard of
    // the catalogue, in list order.
    const std::vector<MissingStandard>& missingStandards() const { return missing_; }
    // The notice that names them, once per result window.
    static QString MissingStandardsMessage(const std::vector<MissingStandard>& missing);

private:
    enum class Mode { Result, Stb3d };
    int16_t calculate(const typANCINF& anc, Mode mode);
    CalcContext context(const typANCINF& anc) const;
    void reportError(const QString& number, const QString& text) const;
    void noteMissingStandard(int entry, const typCALINF& rec);

    std::unique_ptr<TendonReader> ownTendons_;
    std::unique_ptr<TmstReader> ownTmst_;
    std::unique_ptr<TendonReader> rememberTendons_;
    std::unique_ptr<TmstReader> rememberTmst_;
    TendonReader* tendons_;
    TmstReader* tmst_;
    Hooks hooks_;
    std::vector<MissingStandard> missing_;
};

} // namespace lumo

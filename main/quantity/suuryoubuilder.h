#pragma once
// The quantity sheets builder behind "計算書作成": checks the window, takes
// the window's values into a copy of the working conditions, describes every
// anchor type as one cost row, asks the cost library for the materials of one
// anchor of each type, builds the four documents, and shows them.
//
// The build works on its own copies: the working conditions, IsAccepted and
// the program's documents change only once the whole build has succeeded. A
// failure on the way (a catalogue or cost-library error, a number that does
// not convert) is shown and changes nothing. The cost rows are new rows for
// every build, so no sheet depends on what an earlier estimate left in the
// program's rows; the program's own cost records are not written.
//
// The tendon catalogue and the cost library sit behind two small interfaces,
// so tests hand in fakes.

#include "main/quantity/suuryoudocs.h"
#include "main/quantity/suuryoujyouken.h"
#include "main/quantity/suuryousnapshot.h"

#include "cost/engine/estimator.h"
#include "cost/records/condrecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qost {
class clsFrmSet;
}

namespace tervan::quantity {

// Six values of the chosen tendon: MAN, FIX and RNG of the anchorage-body
// type's set (mm), the RSI and SSL values as the catalogue holds them, and
// the KUSABI tip length (mm). All 0 when the catalogue has no row.
struct SuuryouTendonValues {
    float MAN = 0;
    float FIX = 0;
    float RNG = 0;
    float RSIMansyon = 0;
    float SSLShiatutai = 0;
    float KusabiSentanLen = 0;
};

class SuuryouTendonLookup {
public:
    virtual ~SuuryouTendonLookup() = default;
    // The values of the tendon (kouzai, kouhou, kikaku or -1 for any standard,
    // the tendon number yobina); bodyType 0 takes set 1, any other set 2.
    virtual SuuryouTendonValues GetTendonData(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t yobina,
                                              int16_t bodyType) = 0;
};

// The lookup over table TENDON of the catalogue file at path (dbTENDON.mdb);
// the file is opened for each lookup. A file that cannot be opened raises the
// database error.
class CatalogTendonLookup : public SuuryouTendonLookup {
public:
    explicit CatalogTendonLookup(QString path) : path_(std::move(path)) {}
    SuuryouTendonValues GetTendonData(int16_t kouzai, int16_t kouhou, int16_t kikaku, int16_t yobina,
                                      int16_t bodyType) override;

private:
    QString path_;
};

class SuuryouMaterialSource {
public:
    virtual ~SuuryouMaterialSource() = default;
    // One material group per cost row 1 .. comm.intStepNumAnc, in row order;
    // an empty list when the cost files cannot be loaded.
    virtual std::shared_ptr<clsSuuryouList> Keisan2(const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm,
                                                    qost::AncRows& rows, int16_t rsiInjectionType) = 0;
};

// The cost library's estimate driver (a new clsDevoCalc per call).
class CostLibraryMaterials : public SuuryouMaterialSource {
public:
    std::shared_ptr<clsSuuryouList> Keisan2(const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm,
                                            qost::AncRows& rows, int16_t rsiInjectionType) override;
};

// What one build produces, before anything of the program is replaced.
struct SuuryouBuild {
    CDataSuuryouJyouken edit;  // the window's values, with the grout volume of every type
    qost::typCOND_COMM comm;   // the common cost conditions of the build
    qost::typCOND_CHOICE choice;
    qost::AncRows rows;        // cost row k = anchor type k; element 0 spare
    std::shared_ptr<clsSuuryouList> materials;
    SuuryouDocs docs;
};

// Everything the build reads besides the window.
struct SuuryouBuildEnv {
    qost::typCOND_CHOICE programChoice;  // the program's cost choices (file names)
    qost::typCOND_COMM programComm;      // the program's common cost conditions (fields the build leaves)
    SuuryouTendonLookup* tendons = nullptr;
    SuuryouMaterialSource* materials = nullptr;
};

// The cost row of anchor type i (1-based) in edit, from the window's boxes and
// the tendon values, filled into a new row.
qost::typCOND_ANC MakeCostRow(const SuuryouSnapshot& s, const CDataSuuryouJyouken& edit, int16_t i,
                              const SuuryouTendonValues& tendon);

// The build on copies: formCopy is the working conditions as the window's
// values make them. Raises what the catalogue, the cost library or a
// conversion raises; nothing outside the result is touched.
SuuryouBuild BuildSuuryouDocs(const SuuryouSnapshot& s, const CDataSuuryouJyouken& formCopy, bool printSoukatu,
                              const SuuryouBuildEnv& env);

// The conditions window's part of the build.
struct SuuryouFormState {
    bool IsAccepted = false;
    CDataSuuryouJyouken EditJyouken;
    bool PrintSoukatuChoice = true;
    int16_t HeaderTypeChoice = 1;
};

// Writes the window's values into the working conditions it is given (a copy
// of the form's working copy): every control, and the anchor-type list
// replaced by one type per grid row in grid order.
using SetDataFromForm = std::function<void(CDataSuuryouJyouken& edit)>;
// Shows the result window modally over suuryouDocs(); returns the one-go
// flag and the list header type the user left there.
using ShowSuuryouList = std::function<void(bool& printSoukatu, int16_t& headerType)>;

// "計算書作成": the checks (costFilesPresent answers the cost-file check),
// the build, then the program's documents, IsAccepted and the working copy
// are replaced; the result window is shown; its header type goes into
// InputType and IchiranHeaderType; the summary, calculation sheets and tally
// are let go again, the list by tendon length stays. False when the checks
// refused or the build failed (failure shown); nothing changed then.
bool MakeSuuryouList(const SuuryouSnapshot& s, bool costFilesPresent, SuuryouFormState& form,
                     const SetDataFromForm& setDataFromForm, const SuuryouBuildEnv& env,
                     const ShowSuuryouList& show);

} // namespace tervan::quantity

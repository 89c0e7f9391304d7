#pragma once
// clsFrmOut: the output facade of the cost library. It keeps the library's
// folders, runs the estimate of one case through its own driver, reads the
// hand-over file "~HanRes.tmp" of the reaction-structure library and upgrades
// older unit-price files at start-up.
//
// It is also the cost object that the main program hands to the
// reaction-structure library (clsHanryoku.clsGaisan), which calls it through
// that library's GaisanOutput interface: the estimate of one structure and the
// read-only views of the back-fill prices and rates. The windows those calls
// open (the summary window and the two editors in back-fill mode) are those
// of the installed cost host (costhost.h); everything before them (reading
// the file, the estimate, the checks of the chosen files and their messages)
// is done here. The drilling lengths of an anchor summary are asked through
// the drilling-length window (cost/output/diglform.h).
//
// Row arrays are 1-based: element 0 of the vectors is a spare.

#include "cost/engine/devocalc.h"
#include "cost/output/diglform.h"

#include "reaction/handover/gaisanoutput.h"

#include <QString>
#include <QStringList>

namespace qost {

class clsFrmOut : public kovo::mSubHanryoku::GaisanOutput {
public:
    clsFrmOut();
    ~clsFrmOut() override;

    // The library-wide base folder (ending with a separator) and the folder of
    // the anchor catalogue databases relative to the program folder.
    void setMainEXEPath(const QString& path);
    QString MainEXEPath() const;
    void setAncDBDataPath(const QString& path);
    QString AncDBDataPath() const;

    // Checks the stage count of the case (message and an empty record when it
    // is 0), asks the drilling lengths of an anchor estimate (an empty record
    // when cancelled; comm and anc take what the window gives back), runs the
    // estimate with cost lines and shows the summary window modally. Returns
    // the estimate's result record.
    typDEVO_RESULT Soukatsu_Show(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, FrameRows& frame);

    // Runs the estimate of the case with cost lines and returns them, without
    // checks, questions or windows; the result stays in usrDevoResult().
    AmountColPtr Soukatsu_lstAmCol(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, FrameRows& frame);
    // Keeps a copy of the current cost choice (used for the reaction-structure
    // library's requests).
    void SetChoice(const typCOND_CHOICE& choice) { usrCondChoice_ = choice; }
    const typCOND_CHOICE& usrCondChoice() const { return usrCondChoice_; }
    // Upgrades every ".t130" unit-price file of the cost data folder.
    void ConvertLoadTankaVer13();

    // The case the reaction-structure library left in "~HanRes.tmp": marks
    // both cost records as not loaded, sets the defaults of one structure row
    // and reads the file into comm and frame (a value that cannot be read keeps
    // its default). A row of kind 2 gets the plate size class as its first
    // standard. False when the file cannot be opened, or (after a message)
    // when it holds a number that is not finite, which marks it as damaged.
    bool LoadHanResCase(typCOND_COMM& comm, typCOND_FRAME& frame);

    // --- calls of the reaction-structure library (GaisanOutput)
    // The estimate of the structure left in "~HanRes.tmp", with the kept
    // choice, shown in the summary window; the result stays in
    // usrDevoResult(). A file that cannot be opened shows nothing and leaves
    // the initial result. The file is left where it is.
    void Soukatsu_Show_fromHan() override;
    // The back-fill unit prices (labour rates) of frame type index (0 cross,
    // 1 semi-square, 2 square, -1 none) on the file of the kept choice; when
    // that file is not among the valid files of its kind, an information box
    // says so instead.
    void TankaUragome_Show_fromHan(int16_t& index) override;
    void SekouryouUragome_Show_fromHan(int16_t& index) override;

    // Runs the estimate of one case (kinds 0, 1 and 2) with cost lines.
    void RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, FrameRows& frame);
    const typDEVO_RESULT& usrDevoResult() const { return usrDevoResult_; }
    AmountColPtr objAmountCol() const { return objAmountCol_; }
    clsDevoCalc& devoCalc() { return objDevoCalc_; }

    // The entries of folder (hidden ones and folders included) whose names end
    // with ext, compared without regard to case, in listing order.
    static QStringList ListFilesByExt(const QString& folder, const QString& ext);

private:
    // The drilling lengths of the anchor stages through the drilling-length
    // window; false when it was cancelled. In DDE mode nothing is asked and
    // one stage is estimated.
    bool AskDigLength(typCOND_COMM& comm, AncRows& anc);
    void SetDigLToForm(DigLForm& form, const AncRows& anc, uint8_t stages) const;
    static void CopyDigLength(DigLengths& to, const DigLengths& from);

    clsDevoCalc objDevoCalc_;
    typDEVO_RESULT usrDevoResult_;
    AmountColPtr objAmountCol_;
    typCOND_CHOICE usrCondChoice_;
};

} // namespace qost

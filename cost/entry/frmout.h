#pragma once
// clsFrmOut: the output facade of the cost library, without its windows. It
// keeps the library's folders, runs the estimate of one case through its own
// driver, reads the hand-over file "~HanRes.tmp" of the reaction-structure
// library and upgrades older unit-price files at start-up. The members that
// show the summary window, the drilling-length form and the back-fill views
// come with those windows.
//
// Row arrays are 1-based: element 0 of the vectors is a spare.

#include "cost/engine/devocalc.h"

#include <QString>
#include <QStringList>

namespace cost {

class clsFrmOut {
public:
    clsFrmOut();

    // The library-wide base folder (ending with a separator) and the folder of
    // the anchor catalogue databases relative to the program folder.
    void setMainEXEPath(const QString& path);
    QString MainEXEPath() const;
    void setAncDBDataPath(const QString& path);
    QString AncDBDataPath() const;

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
    // standard. False when the file cannot be opened.
    bool LoadHanResCase(typCOND_COMM& comm, typCOND_FRAME& frame);

    // Runs the estimate of one case (kinds 0, 1 and 2) with cost lines.
    void RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, FrameRows& frame);
    const typDEVO_RESULT& usrDevoResult() const { return usrDevoResult_; }
    AmountColPtr objAmountCol() const { return objAmountCol_; }
    clsDevoCalc& devoCalc() { return objDevoCalc_; }

    // The entries of folder (hidden ones and folders included) whose names end
    // with ext, compared without regard to case, in listing order.
    static QStringList ListFilesByExt(const QString& folder, const QString& ext);

private:
    clsDevoCalc objDevoCalc_;
    typDEVO_RESULT usrDevoResult_;
    AmountColPtr objAmountCol_;
    typCOND_CHOICE usrCondChoice_;
};

} // namespace cost

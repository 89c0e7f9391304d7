/*
 * Builds the cost conditions of one case in the shared glue state, then runs the estimate or shows
 * its summary. SetDevoCondition chooses between a pattern and a single design record; both paths
 * set the common conditions, then the step counts, then the rows those counts govern, and end in
 * ExecDevo. InitCondComm goes first because the unit index it stores selects the design force for
 * the later steps. The calculation and output objects sit in the same state and must be created
 * before a run that uses them.
 */
#include "main/glue/gaisan.h"

#include "main/glue/condanc.h"
#include "main/glue/condframe.h"
#include "main/glue/gluestate.h"
#include "main/glue/patternsource.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"

namespace tervan::bas_Gaisan {

namespace {

GaisanState& gs()
{
    return glue::state().Gaisan;
}

// The design force of the record's unit system; a unit index other than 0
// and 1 is outside the record's array.
float tdOf(const lumo::typ_Anc& anc, uint8_t si)
{
    if (si > 1)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return anc.Sgl_Td[si];
}

void SetCondAncStep(qost::typCOND_COMM_STEP& step, const lumo::typ_Anc& anc, uint8_t source)
{
    const uint8_t si = gs().gCondComm.bytSI;
    step.bytIsWork = 1;
    step.sglTd[si] = tdOf(anc, si);
    step.sglHorzSpace = anc.Sgl_HorzSpace;
    step.intSekouDan = anc.Int_StepNumAnc;
    if (source == kSourceSingle)
        step.sglAncNum = 1;
    else if (anc.Sgl_HorzSpace != 0)
        step.sglAncNum = 10 / anc.Sgl_HorzSpace; // anchors per 10 m of slope width
}

// A pattern must fit its own stage limit as well as the row limit, a single record only the row
// limit.
void checkRowCount(int count, uint8_t source)
{
    if (count > kCondRows || (source == kSourcePattern && count > autodesign::kPatternStages))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
}

void patternCase(int n, uint8_t mode, int kind)
{
    const PatternSource pattern = patternSource(n);
    const lumo::typ_Anc& anc = *pattern.anc;
    const int16_t frameSteps = (*pattern.steps)[0].StepCount;
    // Everything the case reads is checked before the first row is written.
    tdOf(anc, anc.Byt_SI);
    if (frameSteps > autodesign::kPatternFrameSteps)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    checkRowCount(anc.Int_StepNumAnc, kSourcePattern);

    qost::typCOND_COMM& comm = gs().gCondComm;
    InitCondComm(anc);
    SetCondCommFromAnc(anc);
    // Set before SetCondFrameRows, which takes its loop bound from here; intStepNumAnc and
    // SetCondAncRows depend on each other in the same way.
    comm.intStepNumFrame = frameSteps;
    SetCondFrameRows(n, anc);
    comm.intStepNumAnc = anc.Int_StepNumAnc;
    SetCondAncRows(n, anc, kSourcePattern);
    // Reads the product types and row counts of the frame rows, so it has to follow
    // SetCondFrameRows.
    SetCondAncFrameNo();
    // SetCondAnc leaves sglFreeL alone, so each stage's free length is added here, row i from
    // element i - 1.
    for (int i = 1; i <= comm.intStepNumAnc; ++i)
        gs().gCondAnc[size_t(i)].sglFreeL = float((*pattern.freeLen)[size_t(i - 1)]);
    comm.bytUnit = 1;
    comm.bytBroadKind = uint8_t(kind);
    ExecDevo(mode);
}

void singleCase(int n, uint8_t mode)
{
    const lumo::typ_Anc& anc = joyRecord(n);
    tdOf(anc, anc.Byt_SI);
    // Mode 2 fills a single row whatever the stage count, so only mode 1 needs this check.
    if (mode == 1)
        checkRowCount(anc.Int_StepNumAnc, kSourceSingle);

    qost::typCOND_COMM& comm = gs().gCondComm;
    InitCondComm(anc);
    SetCondCommFromAnc(anc);
    if (mode == 1) {
        comm.intStepNumAnc = anc.Int_StepNumAnc;
        SetCondAncRows(n, anc, kSourceSingle);
        comm.bytUnit = 0;
        for (int i = 1; i <= comm.intStepNumAnc; ++i)
            gs().gCondAnc[size_t(i)].sglFreeL = 0;
        comm.bytBroadKind = 0;
    } else {
        // Maintenance is priced once per anchor; the stage count goes where
        // the maintenance estimate reads it.
        comm.intStepNumAnc = 1;
        comm.intStepNumFrame = anc.Int_StepNumAnc;
        SetCondAncRows(n, anc, kSourceSingle);
        comm.bytUnit = 0;
        comm.bytBroadKind = 2;
    }
    // Both modes show a summary; bytBroadKind, 0 or 2, tells them apart.
    ExecDevo(1);
}

} // namespace

void CreateDevoCalc()
{
    gs().gDevoCalc = std::make_shared<qost::clsDevoCalc>();
}

void ReleaseDevoCalc()
{
    gs().gDevoCalc.reset();
}

void CreateFrmOut()
{
    gs().gGaisanFrmOut = std::make_shared<qost::clsFrmOut>();
    gs().gGaisanFrmOut->SetChoice(prj::project().gCondChoice);
}

void ReleaseFrmOut()
{
    gs().gGaisanFrmOut.reset();
}

void SetDevoCondition(int n, uint8_t mode, int kind, uint8_t source, int group)
{
    (void)group; // the result list passes the layout group of the pattern; nothing depends on it
    if (source == kSourcePattern)
        patternCase(n, mode, kind);
    else if (source == kSourceSingle && (mode == 1 || mode == 2))
        singleCase(n, mode);
}

void ExecDevo(uint8_t mode)
{
    GaisanState& g = gs();
    const qost::typCOND_CHOICE& choice = prj::project().gCondChoice;
    // The kind travels inside gCondComm and is changed between the calls. This replaces the kind
    // the caller set and leaves 1 behind, or 2 when maintenance is chosen.
    if (mode == 0) {
        qost::clsDevoCalc& calc = vb::need(g.gDevoCalc);
        g.gCondComm.bytBroadKind = 0;
        g.gDevoResultAnc = calc.Keisan(choice, g.gCondComm, g.gCondAnc, g.gCondFrame, 0);
        g.gCondComm.bytBroadKind = 1;
        g.gDevoResultFrame = calc.Keisan(choice, g.gCondComm, g.gCondAnc, g.gCondFrame, 0);
        if (choice.IsIjikanri) {
            g.gCondComm.bytBroadKind = 2;
            g.gDevoResultIji = calc.Keisan3(choice, g.gCondComm, g.gCondAnc, 0);
        }
    } else if (mode == 1) {
        qost::clsFrmOut& out = vb::need(g.gGaisanFrmOut);
        gaisanHost().ShowSummary(out, choice, g.gCondComm, g.gCondAnc, g.gCondFrame);
    }
}

// Needs only the anchor rows, so it sets just the unit index and the stage count before filling
// them, and builds no frame rows. The calculation object is checked before the conditions change.
void SetSuuryouSakukouType(int n)
{
    const PatternSource pattern = patternSource(n);
    const lumo::typ_Anc& anc = *pattern.anc;
    tdOf(anc, anc.Byt_SI);
    checkRowCount(anc.Int_StepNumAnc, kSourcePattern);
    GaisanState& g = gs();
    qost::clsDevoCalc& calc = vb::need(g.gDevoCalc);
    InitCondComm(anc);
    g.gCondComm.intStepNumAnc = anc.Int_StepNumAnc;
    SetCondAncRows(n, anc, kSourcePattern);
    prj::ProjectData& p = prj::project();
    const auto list = calc.Keisan2(p.gCondChoice, g.gCondComm, g.gCondAnc, p.Auto.AutoRSIInjectionType, 0);
    p.gSuuryouJyouken.Sakukoutype = vb::need(list).SakukouType;
}

void InitCondComm(const lumo::typ_Anc& anc)
{
    gs().gCondComm.intStepNo = 1;
    gs().gCondComm.bytSI = anc.Byt_SI;
}

// Reads comm.bytSI, so InitCondComm must have run for the same record.
void SetCondCommFromAnc(const lumo::typ_Anc& anc)
{
    qost::typCOND_COMM& comm = gs().gCondComm;
    const qost::typCOND_CHOICE& choice = prj::project().gCondChoice;
    comm.Td = tdOf(anc, comm.bytSI);
    comm.LiftoffTeityakuType = anc.LiftoffIndex;
    comm.FixingTeityakuType = anc.FixingIndex;
    comm.IsLiftoffZairyou = choice.IsLiftoffZairyou;
    comm.LiftoffZairyoumei = choice.LiftoffZairyoumei;
    comm.LiftoffZairyouTanka = choice.LiftoffZairyouTanka;
    comm.Liftoffkusabi = choice.Liftoffkusabi;
    comm.Liftoffnut = choice.Liftoffnut;
    comm.Liftoffkusabinut = choice.Liftoffkusabinut;
    // Type 3 becomes head 2. Type 2 becomes 0 when TeityakuMethod is 0 and otherwise stays 2;
    // other types pass unchanged.
    if (anc.TeityakuType == 3)
        comm.AnchorHead = 2;
    else if (anc.TeityakuType == 2 && choice.TeityakuMethod == 0)
        comm.AnchorHead = 0;
    else
        comm.AnchorHead = anc.TeityakuType;
}

void SetCondAncRows(int n, const lumo::typ_Anc& anc, uint8_t source)
{
    GaisanState& g = gs();
    // Taken from the common conditions rather than from anc, because the maintenance case fills
    // one row for a record of several stages.
    const int count = g.gCondComm.intStepNumAnc;
    if (count < 1)
        return;
    checkRowCount(count, source);
    // Called only for its checks. Like tdOf below, it raises before the first row is changed.
    if (source == kSourcePattern)
        patternSource(n);
    tdOf(anc, g.gCondComm.bytSI);
    for (int i = 1; i <= count; ++i) {
        qost::typCOND_ANC& row = g.gCondAnc[size_t(i)];
        SetCondAncStep(row.usrComm, anc, source);
        SetCondAnc(anc, row, i, n, source);
    }
}

} // namespace tervan::bas_Gaisan

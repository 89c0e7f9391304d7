#pragma once
// Set-up shared by the entry, automatic-sizing, product, GRASP and hand-over
// tests: a copy of the delivered data folder in a temporary folder (tests
// never touch the build's own data), a library initialised on it through the
// entry class, and records with the allowable values of a usual design.

#include "reaction/entry/clshanryoku.h"
#include "reaction/record/haninf.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/state/modulestate.h"

#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kovo {

namespace hantest {

// Program folder <tmp>/, data folder <tmp>/HanData/ with the delivered files;
// the report layouts (HanData/form/) are the delivered ones, read only: a
// test that changes them makes its own copy.
struct ProgramFolder {
    testsupport::DataTree tree;
    QString programPath;
    QString dataPath;

    ProgramFolder()
    {
        programPath = tree.root();
        dataPath = programPath + QStringLiteral("HanData/");
        tree.copyDeliveredSharing(QStringLiteral("HanData"), {QStringLiteral("form")});
    }
    QString file(const QString& name) const { return dataPath + name; }
};

// A library set up as the main program does it, in the given unit system.
struct Library {
    ProgramFolder folder;
    clsHanryoku han;
    typHanInf rec;
    typHan2Inf rec2;

    explicit Library(bool si = true)
    {
        mSubHanryoku::resetState();
        han.setMainEXEPath(folder.programPath);
        han.setDataPath(folder.dataPath);
        han.DataInit(rec, rec2);
        han.setSIunit(si);
        han.setPrintPageNo(true);
    }
};

// Allowable stresses (N/mm2, tenfold in kgf/cm2): sigma_ck 24, sigma_ca 8,
// tau_ca 0.39, tau_pa 0.9, tau_oa 1.6, sigma_sa 180.
inline void setAllowables(typHanInf& r, bool si)
{
    const float k = si ? 1.0f : 10.0f;
    r.Kyoyou[1] = 24 * k;
    r.Kyoyou[2] = 8 * k;
    r.Kyoyou[3] = 0.39f * k;
    r.Kyoyou[4] = 0.9f * k;
    r.Kyoyou[5] = 1.6f * k;
    r.Kyoyou[6] = 180 * k;
    r.Shiatsu[1] = r.Kyoyou[1];
}

// The steel waler the steel window tests start from: Td 300, ln 3 with
// l 2.5 m and 0.5 m at either end, LB 1.2 m, alpha 30 degrees within 0 to 45,
// d3 100 mm, the first steel kind and section.
inline void setSteelWaler(typHanInf& r)
{
    r.KH_Td = 300;
    r.KH_KouzaiType = 0;
    r.KH_Kyoyou = 1;
    r.KH_Kouzai = 0;
    r.KH_Sabishiro = 1;
    r.KH_Sayou = 0;
    r.KH_ln = 3;
    r.KH_l = 2.5f;
    r.KH_ll = 0.5f;
    r.KH_lr = 0.5f;
    r.KH_LB = 1.2f;
    r.KH_alfa = 30;
    r.AlfaLimit1 = 0;
    r.AlfaLimit2 = 45;
    r.KH_nmCalcType = 0;
    r.KH_d3 = 100;
}

// Brackets (plate brackets when plate, else angle brackets) whose inputs pass
// the input check.
inline void setBracketInputs(typHanInf& r, bool plate)
{
    r.BR_KouzaiType = plate ? 1 : 0;
    r.BR_NB1 = 2;
    r.BR_NB2 = 2;
    for (int k = 1; k <= 2; ++k) {
        r.BR_Futanritu[k] = k == 1 ? 0 : 100;
        r.BR_W[k] = 10;
        r.BR_AB[k] = 600;
        r.BR_BC[k] = 150;
        r.BR_PLt[k] = 12;
    }
    r.BR_KuiAtu = 9;
    r.BR_Kyokutyou = 6;
    r.BR_TdKeiSuu = 1;
    r.BR_IsSameBC = false;
    r.BR_InputYousetsu = 140;
}

} // namespace hantest

} // namespace kovo

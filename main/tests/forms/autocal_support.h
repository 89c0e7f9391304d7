#pragma once
// The layout conditions form's rig: a project of a given reaction-structure
// kind with complete conditions, and the form opened over it with a recording
// host. Used by the form's tests and its pictures.

#include "main/app/program.h"
#include "main/forms/auto_cal.h"
#include "cost/engine/coststate.h"
#include "testsupport/datatree.h"
#include "platform/msg/messagebox.h"
#include "ui/danmenlistview.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "testsupport/drivers.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QFocusEvent>
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tervan::autocaltest {

using testsupport::click;
using testsupport::find;

// A project whose conditions pass the check for a slope frame.
inline std::unique_ptr<prj::ProjectData> autoCalProject(int16_t typeHan = 0)
{
    auto p = std::make_unique<prj::ProjectData>();
    p->gHanInf.Type_Han = typeHan;
    p->gHanInf.Han_Title = QStringLiteral("現場打ちコンクリート枠");
    p->gAncInf.sngGRest[1] = 100;
    p->gAncInf.intTendonNum = 1;
    for (int k = 0; k < 5; ++k) {
        auto frame = p->gGenbaFrameList->AddNew();
        auto s = frame->DanmenList->AddNew();
        s->IsSelect = true;
        s->b = s->h = 300;
        s->d = 230;
        s->HaitiLen = 150;
        s->ShinKaburi = 70;
        s->TekkinRange->IndexMin = 1;
        s->TekkinRange->IndexMax = 2;
        s->StirrupRange->IsSelect = false;
        frame->DanmenCommon->MinKaburi = 40;
        frame->DanmenCommon->SuiheiAki = 25;
        frame->DanmenCommon->StirrupMarume = 50;
    }
    autodesign::AutoCalcConditions& c = p->Auto;
    c.AutoSuihei = {2.0, 3.0, 0.5};
    c.AutoDansu = {2, 3, 1};
    c.AutoKeikaku = {20, 30, 5};
    c.AutoNoriwaku.sngAncNukikei = 150;
    c.AutoHeiban.sngAncNukikei = 150;
    c.AutoJyuji.sngAncNukikei = 150;
    c.AutoRenzoku.sngAncNukikei = 150;
    return p;
}

// The ranges' counts multiplied, as a plain stand-in for the engine's walk.
inline int32_t simpleCount(const std::array<double, 3>& a, const std::array<double, 3>& m, const std::array<double, 3>& k,
                    int16_t tendons)
{
    const auto n = [](const std::array<double, 3>& r) -> int64_t {
        // An emptied box (the unset marker) or a range that runs backwards
        // counts no step; the count stays far inside the integer range.
        if (r[0] == vb::UnsetDouble || r[1] == vb::UnsetDouble || r[2] <= 0 || r[1] < r[0])
            return 0;
        return int64_t(std::min((r[1] - r[0]) / r[2] + 1e-9, 1e6)) + 1;
    };
    const int64_t total = n(a) * n(m) * n(k) * tendons;
    return int32_t(std::min<int64_t>(total, 1'000'000));
}

struct AutoCalRig {
    std::unique_ptr<prj::ProjectData> p;
    lumo::typANCINF backup;
    int prShown = 0;
    QStringList dialogs;
    QString movieAnswer;
    // The delivered unit-price and labour-rate files in a cost data folder
    // of the rig's own, named by the project's cost choices: the start
    // prices every pattern with them.
    testsupport::DataTree costTree;
    QString keptBase;

    explicit AutoCalRig(int16_t typeHan = 0) : p(autoCalProject(typeHan))
    {
        backup = p->gAncInf;
        EXPECT_TRUE(costTree.copyDelivered(QStringLiteral("DorEred/Default"), QStringLiteral("DorEred")));
        keptBase = qost::state().mainExePath;
        qost::state().mainExePath = costTree.root();
        p->gCondChoice.strFileNameT = QStringLiteral("Tanka.t131");
        p->gCondChoice.strFileNameB = QStringLiteral("Bugakari.b130");
    }
    ~AutoCalRig() { qost::state().mainExePath = keptBase; }

    AutoCalHost host()
    {
        AutoCalHost h;
        h.PatternCount = simpleCount;
        h.HanType = [this] { return int16_t(p->gHanInf.Type_Han + 1); };
        h.InclinationLimits = [] { return std::pair<float, float>(0, 45); };
        h.TendonNames = [](const lumo::typTENINF& t, QString& m, QString& s, QString& pl) {
            m = QStringLiteral("工法%1").arg(t.intMeCode);
            s = QStringLiteral("規格%1").arg(t.intStaNo);
            pl = QStringLiteral("P1");
        };
        h.TekkinNameList = [] { return QStringLiteral("D10\tD13\tD16"); };
        h.SaveFileName = [this](const QString& title, const QString& filter) {
            dialogs << title << filter;
            return movieAnswer;
        };
        h.ShowPr = [this] { ++prShown; };
        h.AncInfBackup = &backup;
        return h;
    }

    std::unique_ptr<Auto_Cal> open() { return std::make_unique<Auto_Cal>(*p, host()); }
};

inline bool tabShown(Auto_Cal& f, int i) { return !f.tabs()->isTabHidden(i); }

} // namespace tervan::autocaltest

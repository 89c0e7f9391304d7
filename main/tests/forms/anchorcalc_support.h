#pragma once
// Shared by the tests of the anchor-work commands: a result form and anchor
// settings that answer from a script, a recording stand-in for the cost side
// and the windows of other parts, and a slope-anchor record that calculates.

#include "main/tests/appfixture.h"

#include "main/anchorcalc/anchorcommandhost.h"
#include "main/project/ancmres.h"

#include "anchor/entry/anchorforms.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/resultwindow.h"
#include "common/vb/vberror.h"
#include "platform/paths/programfolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <deque>
#include <functional>

namespace tervan::anchorcalctest {

// One way the result form is left: the close code and the chosen row; a
// hand-over writes the library's hand-over file first.
struct Leave {
    int16_t closed1 = 2;
    int16_t row = 0;
    QByteArray handOver; // the file's text, when the anchor was handed over
};

inline void writeHandOver(const QByteArray& text)
{
    QFile f(QDir(paths::programFolder()).filePath(QStringLiteral("~AncMRes.tmp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The result form and the anchor settings of the anchor library, each showing
// leaving as the script says. "result" or "settings" is logged per showing.
class ScriptedAnchorWindows : public lumo::ResultWindow, public lumo::AnchorForms {
public:
    ScriptedAnchorWindows()
    {
        lumo::setResultWindow(this);
        lumo::setAnchorForms(this);
    }
    ~ScriptedAnchorWindows() override
    {
        lumo::setResultWindow(nullptr);
        lumo::setAnchorForms(nullptr);
    }

    void ShowResult() override
    {
        shown.append(QStringLiteral("result"));
        leave();
    }
    // The user calculates inside the settings and leaves the result form;
    // the settings close with it.
    bool ShowAnchorSetting() override
    {
        shown.append(QStringLiteral("settings"));
        leave();
        return true;
    }
    void ShowConditionTable(db::Database&) override {}

    std::deque<Leave> script;
    QStringList shown;

private:
    void leave()
    {
        Leave next;
        if (!script.empty()) {
            next = script.front();
            script.pop_front();
        } else {
            ADD_FAILURE() << "the result form was shown more often than scripted";
        }
        if (!next.handOver.isEmpty())
            writeHandOver(next.handOver);
        lumo::clsAnchor anchor;
        anchor.setClosed1(next.closed1);
        anchor.setPosCheckNo(next.row);
        // As the real form does when it closes.
        lumo::basKeeper::OnResultFormClosed(next.closed1);
    }
};

// Records what the commands ask of the cost side and of the windows of other
// parts; the soil-class dialog answers from a queue (cancelled when empty).
class RecordingHost : public anchorcalc::AnchorCommandHost {
public:
    RecordingHost() { anchorcalc::setAnchorCommandHost(this); }
    ~RecordingHost() override { anchorcalc::setAnchorCommandHost(nullptr); }

    void SetCondFrameNo(int16_t rows, int16_t hanType) override
    {
        log.append(QStringLiteral("frameNo %1 %2").arg(rows).arg(hanType));
    }
    void ClearCondAncDigL() override { ++clears; }
    void SetRowHorzSpace(int16_t row, float spacing) override
    {
        log.append(QStringLiteral("spacing %1 %2").arg(row).arg(double(spacing)));
    }
    void ShowCostSummary(int16_t row, int16_t kind, int16_t costKind) override
    {
        if (failOnCost)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        log.append(QStringLiteral("cost %1 %2 %3").arg(row).arg(kind).arg(costKind));
    }
    bool ConfirmSoilClasses(int16_t rows) override
    {
        log.append(QStringLiteral("soil %1").arg(rows));
        if (soilAnswers.empty())
            return false;
        const bool ok = soilAnswers.front();
        soilAnswers.pop_front();
        return ok;
    }
    bool TakeQuantityConditions(const lumo::typ_Anc&, int16_t rows, quantity::CDataSuuryouJyouken&) override
    {
        log.append(QStringLiteral("quantity %1").arg(rows));
        return true;
    }
    void OpenQuantityTakeOff(quantity::CDataSuuryouJyouken&, const quantity::CDataSuuryouJyouken& c) override
    {
        log.append(QStringLiteral("take-off %1 %2").arg(int(c.IsAshiba)).arg(int(c.IsIsetu)));
    }
    void ExecCalcKH(kovo::typHanInf& han, kovo::typHan2Inf&) override
    {
        log.append(QStringLiteral("waler %1").arg(double(han.KH_Td)));
    }

    QStringList log;
    int clears = 0;
    std::deque<bool> soilAnswers;
    bool failOnCost = false;
};

// The layout conditions of a slope-anchor calculation that pass the check:
// 2.5 m spacing, 3 stages, 20 to 30 degrees in steps of 5, gradient 25,
// Pr 150 kN/m.
inline void completeLayout(lumo::typANCINF& a)
{
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 3;
    a.sngGIncLow = 20;
    a.sngGIncUpp = 30;
    a.sngGIncInt = 5;
    a.sngGrade = 25;
    a.intGSakukouType = 0;
    a.intGSakukou = 0;
    a.IsFixTd = false;
    a.sngFixTd = 0;
    a.sngGRest = {15.3f, 150.0f};
}

} // namespace tervan::anchorcalctest

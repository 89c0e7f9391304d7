#pragma once
// Helpers of the slope-frame report tests: report values of a usual frame,
// the library switches the pages read, and readers of a report script
// (placements, fills of one page).

#include "reaction/report/content/nori.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/resseinou.h"
#include "reaction/state/modulestate.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Readable QString values in test failures.
#ifndef TV_REACTION_TESTS_QSTRING_PRINTTO
#define TV_REACTION_TESTS_QSTRING_PRINTTO
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
#endif

namespace kovo::noritest {

// Stored options (the values keep them + 1).
struct Options {
    int16_t typeHan = 0, kouzou = 0, buntan = 0, danmen = 0, haikin = 0, kajuuBuntan = 0, pplate = 0;
    bool isSiji = false, pIsCalc = false;
};

inline ReportValues values(const Options& o = {})
{
    ReportValues v;
    v.intType_Han = int16_t(o.typeHan + 1);
    v.intKouzou = int16_t(o.kouzou + 1);
    v.intBuntan = int16_t(o.buntan + 1);
    v.intType_Danmen = int16_t(o.danmen + 1);
    v.intType_Haikin = int16_t(o.haikin + 1);
    v.intKajuuBuntan = int16_t(o.kajuuBuntan + 1);
    v.intPPlate = int16_t(o.pplate + 1);
    v.bolIsSiji = o.isSiji;
    v.bolPIsCalc = o.pIsCalc;
    v.strChikumei = QStringLiteral("北地区");
    v.strSokusenmei = QStringLiteral("No.3");
    v.strBikou = QStringLiteral("試算");
    v.strWakuzaiName = QStringLiteral("モルタル");
    v.dblSekkeiAnchor = 30.5;
    v.dblL1n = 4;
    v.dblL2n = 3;
    v.dblL1 = 2.0;
    v.dblL2 = 2.5;
    v.dblL1a = 0.5;
    v.dblL1b = 0.6;
    v.dblL2a = 0.7;
    v.dblL2b = 0.8;
    v.dblWakuKeijou13 = 9.0;
    v.dblWakuKeijou25 = 8.0;
    v.dblDanmenH = {300, 300, 250};
    v.dblDanmenB = {300, 300, 200};
    v.dblDanmenD = {230, 230, 180};
    v.dblDanmenDdash = {70, 70, 60};
    v.dblJiban = 5.0;
    v.dblHariDan = 2.1;
    v.dblSigmack = 18;
    v.dblSigmaca = 6;
    v.dblTauca = 0.39;
    v.dblTauoa = 1.2;
    v.dblSigmasa = 180;
    v.dblMmax = {10.5, 10.5, 8.25};
    v.dblSmax = {20, 20, 16};
    v.dblAs1 = {500, 500, 400};
    v.dblAs2 = {250, 250, 200};
    return v;
}

// The switches of the library state that the pages read.
inline void setContext(int16_t reportKind, int16_t wakuCalcType, bool pageNo = false, const QString& selected = {},
                       bool stirrups = true)
{
    auto& st = mSubHanryoku::state();
    st.Report.ReportKind = reportKind;
    st.HanInf.WakuCalcType = wakuCalcType;
    st.PrintPageNo = pageNo;
    st.SelectTekkinText = selected;
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->IsSelect = stirrups;
}

// A limit-state candidate: bar row (1 = D10 of the test table), count,
// stirrup spacing; checks computed and passing.
inline std::shared_ptr<CResSeinouItem> candidate(int16_t barRow, int16_t n, float spacing)
{
    auto item = std::make_shared<CResSeinouItem>();
    item->ResTekkinInf->YobikeiIndex = barRow;
    item->ResTekkinInf->n = n;
    item->ResStirrupInf->Yobikei = QStringLiteral("D10");
    item->ResStirrupInf->s = spacing;
    item->ResMoment->p = 0.0123f;
    item->ResMoment->pb75 = 0.0456f;
    item->ResMoment->Syousa_p_Hantei = 1;
    item->ResMoment->Syousa_Mud = 0.51f;
    item->ResSendan->Vyd = 123.5f;
    item->ResSendan->Vwcd = 456.25f;
    item->ResSendan->SyousaVwcdHantei = 1;
    item->ResSendan->SyousaVd = 0.42f;
    item->ResMageHibi->Syousaw = 0.33f;
    item->ResSendanHibi->Vcd7Hantei = 1;
    item->ResSendanHibi->SyousaSigmawpd = 0.5f;
    item->IsSougouHantei = true;
    return item;
}

inline ReportScript run(const ReportValues& v, Route route, int16_t unit = 2)
{
    ReportScript s(route, unit);
    PrnNori::PrintNoriReport(v, route, unit, s);
    return s;
}

// The stresses page alone, with the stirrup flag the block and slab
// drivers may set.
inline ReportScript ouryokudo(const ReportValues& v, Route route, int16_t stirrupFlag)
{
    ReportScript s(route, 2);
    s.ReportStirrupFlag = stirrupFlag;
    PrnCommon::PrintOuryokudo(v, route, 2, s, 18000);
    return s;
}

// "stem@top" (continued placements) or "stem" (new sheet), and "|" for a
// sheet break.
inline QStringList placements(const ReportScript& s)
{
    QStringList out;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place)
            out << (op.continued ? QStringLiteral("%1@%2").arg(op.stem).arg(op.top) : op.stem);
        else if (op.kind == ScriptOp::NewSheet)
            out << QStringLiteral("|");
    }
    return out;
}

// The fills of the n-th placement of stem (field → last text).
inline QMap<QString, QString> fills(const ReportScript& s, const QString& stem, int nth = 1)
{
    QMap<QString, QString> out;
    bool inside = false;
    int seen = 0;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place) {
            inside = op.stem == stem && ++seen == nth;
            continue;
        }
        if (inside && op.kind == ScriptOp::Fill)
            out[op.field] = op.text;
    }
    return out;
}

} // namespace kovo::noritest

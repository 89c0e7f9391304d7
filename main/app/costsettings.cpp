#include "main/app/costsettings.h"

#include "main/app/appstate.h"

#include "anchor/entry/clsanchor.h"
#include "cost/entry/clsfrmset.h"

#include <algorithm>
#include <vector>

namespace tervan::app {

namespace {

// The anchor list of one anchor record: one row per chosen tendon and the
// spare last slot. False when the catalogue cannot tell a tendon's device.
bool buildList(lumo::typANCINF& anc, lumo::clsAnchor& anchor, std::vector<qost::typCOND_ANCLIST>& rows)
{
    const int n = std::clamp(int(anc.intTendonNum), 0, lumo::kTendonEntries);
    rows.assign(std::size_t(n) + 1, qost::typCOND_ANCLIST{});
    for (int i = 0; i < n; ++i) {
        lumo::typTENINF& t = anc.usrTENDON[std::size_t(i)];
        qost::typCOND_ANCLIST& row = rows[std::size_t(i)];
        int16_t kakou = 0;
        if (!anchor.GET_TeityakuguInfo(t.intCode, t.intMeCode, t.intStaNo, row.Kouhou, row.Kikaku, t.TeityakuType,
                                       row.Nut, kakou))
            return false;
        row.Kakou = kakou;
        row.CmbType = t.TeityakuType;
        row.LiftoffIndex = t.LiftoffIndex;
        row.FixingIndex = t.FixingIndex;
    }
    return true;
}

} // namespace

int16_t RunCostSettings(prj::ProjectData& p, lumo::clsAnchor& anchor, qost::clsFrmSet& frmSet)
{
    std::vector<qost::typCOND_ANCLIST> slope;
    std::vector<qost::typCOND_ANCLIST> retaining;
    if (!buildList(p.gAncInf, anchor, slope) || !buildList(p.gDodomeAncInf, anchor, retaining))
        return 0;
    frmSet.SetCondChoice(p.gCondChoice);
    frmSet.SetCondAnclist(slope, retaining);
    const int16_t result = frmSet.Jouken_Show();
    if (result != 1)
        return result;
    p.gDataModified = true;
    // The automatic design prices with these choices and the tendons' heads
    // below: a section window used before starts afresh from them instead of
    // its copies taken when it first opened.
    appState().AutoDataChanged = true;
    p.gCondChoice = frmSet.GetCondChoice();
    // The heads of every chosen tendon come back; the spare slot carries none.
    const auto takeHeads = [](lumo::typANCINF& anc, int count, auto get) {
        for (int i = 0; i < count; ++i) {
            const qost::typCOND_ANCLIST row = get(int16_t(i));
            anc.usrTENDON[std::size_t(i)].LiftoffIndex = row.LiftoffIndex;
            anc.usrTENDON[std::size_t(i)].FixingIndex = row.FixingIndex;
        }
    };
    takeHeads(p.gAncInf, int(slope.size()) - 1, [&](int16_t i) { return frmSet.GetCondAnclist(i); });
    takeHeads(p.gDodomeAncInf, int(retaining.size()) - 1, [&](int16_t i) { return frmSet.GetCondAncdodomelist(i); });
    return result;
}

} // namespace tervan::app

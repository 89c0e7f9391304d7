// The members of clsAnchor that open forms: the anchor setting form and the
// editor of the method search conditions. Both are reached through the
// library's AnchorForms, which the forms install; the core itself shows no
// window.

#include "anchor/entry/clsanchor.h"

#include "anchor/catalog/adofunction.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorforms.h"
#include "anchor/entry/anchorsetting.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "platform/db/database.h"

namespace lumo {

typANCINF clsAnchor::DataSetting(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                                 int16_t& tmpSelectType, CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken,
                                 int16_t TeityakuMethod, int16_t LiftoffHead, int16_t FixHead, bool& IsOK)
{
    IsOK = false;
    EntryState& e = state().entry;
    e.pusrAnc = tempAncData;
    e.intSelectAncNumType = tmpSelectAncNumType;
    e.intSelectType = tmpSelectType;
    e.dataCheck.Copy(tmpDataCheckMK);
    e.TeityakuMethod = TeityakuMethod;
    e.LiftoffHead = LiftoffHead;
    e.FixHead = FixHead;

    if (!anchorForms().ShowAnchorSetting()) {
        // Cancelled, closed, or a form that could not load: the form edited
        // the kept record live, so the caller's record comes back.
        e.pusrAnc = tempAncData;
        return tempAncData;
    }

    IsOK = true;
    basAnchor::ApplyAnchorageHeads(e.pusrAnc, e.TeityakuMethod, e.LiftoffHead, e.FixHead);
    tmpSelectAncNumType = e.intSelectAncNumType;
    tmpSelectType = e.intSelectType;
    tmpDataCheckMK.Copy(e.dataCheck);
    SuuryouJyouken = e.usrSuuryou;
    return e.pusrAnc;
}

void clsAnchor::mnuJyoukenTable()
{
    const QString file = QStringLiteral("dbAncKensaku.mdb");
    db::Database cn;
    try {
        ADOFunction::OpenConnection(cn, catalogPath(file));
    } catch (const db::DbError& e) {
        basDB_TMST::ShowDBError(file, e.number(), e.description());
        return;
    }
    anchorForms().ShowConditionTable(cn);
    ADOFunction::CloseConnection(cn);
}

} // namespace lumo

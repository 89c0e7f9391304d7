#include "anchor/entry/singleanchor.h"

#include "anchor/catalog/tendondb.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace lumo::basAnchorLookup {

namespace {

// Element i of a fixed array; outside it raises the subscript error.
template <class A> const auto& at(const A& array, int i)
{
    if (i < 0 || i >= static_cast<int>(array.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return array[static_cast<std::size_t>(i)];
}

} // namespace

void FindKikakuYobina(const QString& name, int16_t row, int16_t standard, int16_t& position)
{
    const AnchorState& s = state();
    if (row < 0 || row >= static_cast<int>(s.usrTmstRow.size()))
        return;
    const typTMSTINF& master = s.usrTmstRow[static_cast<std::size_t>(row)].master;
    if (!basDB_TENDON::OpenTendonDB())
        return;
    const TendonKey low{master.intCode, master.intMeCode, standard, 0};
    const TendonKey high{master.intCode, master.intMeCode, standard, 9999};
    if (basDB_TENDON::SelectTendon(low, high, 0) > 0) {
        typTENDON rec;
        int16_t n = 0;
        try {
            while (basDB_TENDON::ReadNextTendon(rec) == 0) {
                if (rec.TD_NAME.trimmed() == name) {
                    position = n;
                    state().entry.lookupTendon = rec;
                    break;
                }
                ++n;
            }
        } catch (const vb::VbError&) {
            // A damaged row ends the search like the end of the table.
        }
    }
    basDB_TENDON::CloseTendonDB();
}

void GetAnchorKozaiID(const AnchorDataForDDE& ancDDE, int16_t& zaiID, int16_t& syubetuID,
                      int16_t& kikakuYobinaID)
{
    zaiID = -1;
    syubetuID = -1;
    kikakuYobinaID = -1;
    state().entry.lookupTendon = typTENDON{};
    if (ancDDE.strKikakuYobina.isEmpty())
        return;

    const AnchorState& s = state();
    if (!ancDDE.strKozai.isEmpty()) {
        // Two master rows carry the name of the permanent VSL product; the
        // second is the one in use.
        bool skipFirst = ancDDE.strKozai.contains(QStringLiteral("VSL永久"));
        for (std::size_t i = 0; i < s.usrTmstRow.size(); ++i) {
            if (s.usrTmstRow[i].master.strMeName.trimmed() != ancDDE.strKozai)
                continue;
            if (skipFirst) {
                skipFirst = false;
                continue;
            }
            zaiID = static_cast<int16_t>(i);
            break;
        }
    }
    if (zaiID == -1)
        return;

    const typTMSTINF& master = s.usrTmstRow[static_cast<std::size_t>(zaiID)].master;
    if (!ancDDE.strSyubetu.isEmpty()) {
        for (int16_t j = 0; j < 7; ++j) {
            if (master.usrSTA[static_cast<std::size_t>(j)].strStaName.trimmed() == ancDDE.strSyubetu) {
                syubetuID = j;
                break;
            }
        }
    }
    if (syubetuID != -1) {
        FindKikakuYobina(ancDDE.strKikakuYobina, zaiID, syubetuID, kikakuYobinaID);
    } else {
        for (int16_t j = 0; j < 7; ++j) {
            kikakuYobinaID = -1;
            FindKikakuYobina(ancDDE.strKikakuYobina, zaiID, j, kikakuYobinaID);
            if (kikakuYobinaID != -1) {
                syubetuID = j;
                break;
            }
        }
    }
    state().entry.lookupTmst = master;
}

void GetUniqueAnchorGaisan(int16_t /*zaiID*/, int16_t syubetuID, int16_t /*kikakuYobinaID*/,
                           const AnchorDataForDDE& ancDDE, typ_Anc& localTypAnc)
{
    const EntryState& s = state().entry;
    const typTENDON& t = s.lookupTendon;
    const typTMSTSTAINF& sta = at(s.lookupTmst.usrSTA, syubetuID);

    typ_Anc q = localTypAnc;
    q.Int_StepNumAnc = 1;
    q.Int_StepNumframe = 0;
    q.Int_Stdd1 = static_cast<int16_t>(t.TD_STCODE + 1);
    q.Int_Stdd2 = static_cast<int16_t>(t.TD_NUM + 1);
    q.TDCODENUM = t.TD_CODE;
    q.TDMECODENUM = t.TD_MECODE;
    q.TDSTCODE = t.TD_STCODE;
    q.Sgl_FreeL = vb::CInt(ancDDE.AncFreeLen);
    q.Sgl_FixL = vb::CSng(ancDDE.AncFixLen);
    q.Byt_PullType = ancDDE.AncType > 1 ? uint8_t(1) : vb::CByte(ancDDE.AncType);
    const int16_t drilling = vb::CInt(vb::CDblText(sta.strSakuF));
    q.Int_DigFAI = at(t.TD_SAKU, drilling);
    q.byt_NType = vb::CByte(ancDDE.OPClenOption);
    q.lng_OPCLen = at(t.TD_OPC, ancDDE.OPClenOption);
    q.byt_Extention = 0;
    q.byt_BindType = vb::CByte(ancDDE.SEEEpower);
    const typTENDONBODY& body = at(t.TD_BODY, ancDDE.SEEEpower);
    q.Sgl_MansL = body.TD_MAN;
    q.Sgl_TeiL = body.TD_FIX;
    q.sgl_RingL = body.TD_RNG;
    q.Int_DataNum = 1;
    q.Byt_SI = 1;
    q.Sgl_RestL = 0;
    q.Sgl_HorzSpace = vb::CSng(ancDDE.HorzSpace);
    q.Sgl_Td[1] = vb::CSng(ancDDE.AncNeedPower);
    const typTENDONPLATE& plate = at(t.TD_PLATE, sta.intPlateNo);
    q.intTdPltLeg = plate.TD_PLTLEG;
    q.Sgl_PlateThick = plate.TD_PLTTHK;
    q.sngTdPltH = plate.TD_PLTH;
    q.sgl_Nut = plate.TD_NUT;
    q.sngHeisoku = vb::CSng(ancDDE.SSLheisoku);
    q.sngSSLShiatu = t.TD_SSL.TD_SSL_Shiatutai;
    localTypAnc = q;
}

} // namespace lumo::basAnchorLookup

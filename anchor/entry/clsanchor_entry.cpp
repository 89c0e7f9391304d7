// The members of clsAnchor that show no form and start no calculation: the
// kept record and its checks, the unit switch and conversion, the flags the
// main program reads and writes, the DDE values, and the catalogue lookups.

#include "anchor/entry/clsanchor.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/ancinputcheck.h"
#include "anchor/entry/entrylookups.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/singleanchor.h"
#include "common/vb/vbnum.h"

namespace lumo {

namespace {

// VB's Trim: blanks at both ends, nothing else.
QString trimBlanks(const QString& s)
{
    // The kept text is the half-open range from b to e: for " AB " b stops at 1 and e at 3, which
    // leaves two characters. Tabs and full-width blanks stay.
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    // The test against b ends the loop for a text of blanks only, where b already equals e and the
    // result is empty.
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

} // namespace

void clsAnchor::setIsIjikanri(bool value)
{
    state().entry.IsIjikanri = value;
}

void clsAnchor::setDodomeSuihei(bool value)
{
    state().entry.DodomeSuihei = value;
}

void clsAnchor::DataInit_DefaultData(typANCINF& AncData)
{
    // The kept record is replaced first and then copied out, so both hold the same defaults and
    // the caller's former values are lost.
    state().entry.pusrAnc = DefaultAncInf();
    AncData = state().entry.pusrAnc;
}

int16_t clsAnchor::CheckAncData(const typANCINF& tempAncData)
{
    // The record is kept before it is checked, so it stays in the library state even when the
    // check fails.
    state().entry.pusrAnc = tempAncData;
    return basAnchor::CheckAncData(state().entry.pusrAnc);
}

bool clsAnchor::CheckAncDataSelectKentiku(const typANCINF& tempAncData)
{
    state().entry.pusrAnc = tempAncData;
    return basAnchor::CheckBuildingMethods(state().entry.pusrAnc);
}

int16_t clsAnchor::psubChkAnc(const typANCINF& usrAnc)
{
    // Codes 1 and 2 both become -1, so the caller cannot tell a failed rule from incomplete
    // details. The argument is checked directly, which leaves the kept record alone.
    return basAnchor::CheckAncData(usrAnc) != 0 ? -1 : 0;
}

int16_t clsAnchor::Closed1() const
{
    return state().entry.Closed1;
}

void clsAnchor::setClosed1(int16_t value)
{
    // Stored as a Byte: a value outside 0-255 raises Overflow, as VB did.
    state().entry.Closed1 = vb::CByte(value);
}

int16_t clsAnchor::PosCheckNo() const
{
    return state().entry.PosCheckNo;
}

void clsAnchor::setPosCheckNo(int16_t value)
{
    state().entry.PosCheckNo = value;
}

int16_t clsAnchor::PosSortKey() const
{
    return state().entry.PosSortKey;
}

void clsAnchor::setPosSortKey(int16_t value)
{
    // ExecCalcA sets this back to 0 once its input check has passed, so a value stored here does
    // not survive a pattern of the automatic design.
    state().entry.PosSortKey = value;
}

AncLimit clsAnchor::AncLimitGet()
{
    return basAnchor::AncLimitGet();
}

void clsAnchor::Set_pintUnit(int16_t intUnit)
{
    // Stored without a range check. Change_Unit and the input check work with the value current at
    // their call, so the switch has to be set before them.
    state().pintUnit = intUnit;
}

typANCINF clsAnchor::Change_Unit(const typANCINF& AncData, float sngCoef, int16_t CnvMode)
{
    EntryState& e = state().entry;
    // The caller's record is not changed; the conversion runs on the kept copy, and the unit
    // system comes from the library state, not from an argument.
    e.pusrAnc = AncData;
    e.pusrAnc = ConvertAncUnits(e.pusrAnc, sngCoef, CnvMode, state().pintUnit);
    return e.pusrAnc;
}

QVariant clsAnchor::Set_Flag(int16_t imtflag, int16_t itimeflag)
{
    state().entry.intMtFlag = imtflag;
    state().entry.intTimesFlag = itimeflag;
    return QVariant();
}

bool clsAnchor::ReMainfrm_Flag() const
{
    // Any code other than 0 counts, so a stored 2 also gives true; frmAnchorClose_Flag returns the
    // code itself.
    return state().entry.frmAnchorClose_Flag != 0;
}

uint8_t clsAnchor::frmAnchorClose_Flag() const
{
    return state().entry.frmAnchorClose_Flag;
}

void clsAnchor::SetfrmAnchorClose(uint8_t DataValue)
{
    state().entry.frmAnchorClose_Flag = DataValue;
}

uint8_t clsAnchor::OppCalClose_Flag() const
{
    return state().entry.OppCalClose_Flag;
}

QString clsAnchor::Anc_Syubetu(int16_t cnt)
{
    return basAnchor::Anc_Syubetu(cnt);
}

int16_t clsAnchor::AncPlateType() const
{
    return state().entry.AncPlateType;
}

bool clsAnchor::GET_DBName(int16_t Code, int16_t MECODE, int16_t STCODE, QString& strPlateNo1, QString& strAnc,
                           QString& strKikaku)
{
    return basAnchor::GET_DBName(Code, MECODE, STCODE, strPlateNo1, strAnc, strKikaku);
}

bool clsAnchor::GET_TeityakuguInfo(int16_t Code, int16_t MECODE, int16_t STCODE, QString& strAnc,
                                   QString& strKikaku, int16_t& teityakuIndex, QString& strNutNo1,
                                   int16_t& kakouIndex)
{
    return basAnchor::GET_TeityakuguInfo(Code, MECODE, STCODE, strAnc, strKikaku, teityakuIndex, strNutNo1,
                                         kakouIndex);
}

void clsAnchor::SetDDEanchor(bool ddeswitch)
{
    state().entry.ddeMode = ddeswitch;
}

void clsAnchor::SetDDEreturnText(const QString& ddeinittext)
{
    // Trimmed when stored, so GetDDEreturnText can return the text as it is.
    state().entry.ddeText = trimBlanks(ddeinittext);
}

QString clsAnchor::GetDDEreturnText() const
{
    return state().entry.ddeText;
}

void clsAnchor::GetAnchorKozaiID(const AnchorDataForDDE& ancDDE, int16_t& zaiID, int16_t& syubetuID,
                                 int16_t& kikakuYobinaID)
{
    // The three numbers come back through the reference arguments, in the order in which
    // GetUniqueAnchorGaisan takes them.
    basAnchorLookup::GetAnchorKozaiID(ancDDE, zaiID, syubetuID, kikakuYobinaID);
}

void clsAnchor::GetUniqueAnchorGaisan(int16_t zaiID, int16_t syubetuID, int16_t kikakuYobinaID,
                                      const AnchorDataForDDE& ancDDE, typ_Anc& localTypAnc)
{
    basAnchorLookup::GetUniqueAnchorGaisan(zaiID, syubetuID, kikakuYobinaID, ancDDE, localTypAnc);
}

void clsAnchor::setPrintPageNo(bool value)
{
    // Lies in the library state, so it holds for every instance until it is set again.
    state().entry.PrintPageNo = value;
}

} // namespace lumo

#pragma once
// Working copies of the labour-rate record for the rate editors: each routine
// gives the destination the source's whole content (arrays re-sized from the
// source's counts, texts duplicated) and shares nothing with it. The record's
// members are values, so a copy is an assignment; the names are those the
// editors call. typBUGA_WORK12.sglFix always holds the two values the reader
// gives, whatever intNum3 stores.

#include "cost/files/bugarecord.h"

namespace qost::basF_BUGA {

inline void CopyBugaRow(typBUGA_ROW& d, const typBUGA_ROW& s) { d = s; }
inline void CopyBugaZappi(typBUGA_ZAPPI& d, const typBUGA_ZAPPI& s) { d = s; }
inline void CopyBugaUnit(typBUGA_UNIT& d, const typBUGA_UNIT& s) { d = s; }
inline void CopyBugaTable(typBUGA_TABLE& d, const typBUGA_TABLE& s) { d = s; }
inline void CopyBugaTables(typBUGA_TABLES& d, const typBUGA_TABLES& s) { d = s; }
inline void CopyBugaRows(typBUGA_ROWS& d, const typBUGA_ROWS& s) { d = s; }
inline void CopyBugaWork01(typBUGA_WORK01& d, const typBUGA_WORK01& s) { d = s; }
inline void CopyBugaWork02(typBUGA_WORK02& d, const typBUGA_WORK02& s) { d = s; }
inline void CopyBugaWork03(typBUGA_WORK03& d, const typBUGA_WORK03& s) { d = s; }
inline void CopyBugaWork04(typBUGA_WORK04& d, const typBUGA_WORK04& s) { d = s; }
inline void CopyBugaWork07(typBUGA_WORK07& d, const typBUGA_WORK07& s) { d = s; }
inline void CopyBugaWork08(typBUGA_WORK08& d, const typBUGA_WORK08& s) { d = s; }
inline void CopyBugaWork09(typBUGA_WORK09& d, const typBUGA_WORK09& s) { d = s; }
inline void CopyBugaWork10(typBUGA_WORK10& d, const typBUGA_WORK10& s) { d = s; }
inline void CopyBugaWork11(typBUGA_WORK11& d, const typBUGA_WORK11& s) { d = s; }
inline void CopyBugaWork12(typBUGA_WORK12& d, const typBUGA_WORK12& s) { d = s; }
inline void CopyBugaWork13(typBUGA_WORK13& d, const typBUGA_WORK13& s) { d = s; }
inline void CopyBugaWork14(typBUGA_WORK14& d, const typBUGA_WORK14& s) { d = s; }
inline void CopyBugaWork15(typBUGA_WORK15& d, const typBUGA_WORK15& s) { d = s; }
inline void CopyBugaWork16(typBUGA_WORK16& d, const typBUGA_WORK16& s) { d = s; }
inline void CopyBugaWork17(typBUGA_WORK17& d, const typBUGA_WORK17& s) { d = s; }

inline void CopyBugaA1(typBUGA_A1& d, const typBUGA_A1& s) { d = s; }
inline void CopyBugaA2(typBUGA_A2& d, const typBUGA_A2& s) { d = s; }
inline void CopyBugaA3(typBUGA_A3& d, const typBUGA_A3& s) { d = s; }
inline void CopyBugaA5(typBUGA_A5& d, const typBUGA_A5& s) { d = s; }
inline void CopyBugaRSI(typBUGA_RSI& d, const typBUGA_RSI& s) { d = s; }
inline void CopyBugaIji(typBUGA_IJI& d, const typBUGA_IJI& s) { d = s; }

inline void CopyBugaFrameTable(typBUGA_ZABUTON& d, const typBUGA_ZABUTON& s) { d = s; }
inline void CopyBugaBlockFrame(typBUGA_HBLOCK& d, const typBUGA_HBLOCK& s) { d = s; }
inline void CopyBugaSprayFrame(typBUGA_HSPRAY& d, const typBUGA_HSPRAY& s) { d = s; }
inline void CopyBugaPrecastFrame(typBUGA_HPRECAST& d, const typBUGA_HPRECAST& s) { d = s; }
inline void CopyBugaFitFrame(typBUGA_HFIT& d, const typBUGA_HFIT& s) { d = s; }
inline void CopyBugaBeamPlate(typBUGA_HBEAM& d, const typBUGA_HBEAM& s) { d = s; }
inline void CopyBugaFFU(typBUGA_HFFU& d, const typBUGA_HFFU& s) { d = s; }
inline void CopyBugaGRASP(typBUGA_HGRASP& d, const typBUGA_HGRASP& s) { d = s; }
inline void CopyBugaMetalFrame(typBUGA_HMETAL& d, const typBUGA_HMETAL& s) { d = s; }
inline void CopyBugaACR(typBUGA_HACR& d, const typBUGA_HACR& s) { d = s; }
inline void CopyBugaDuctileGET(typBUGA_HACR& d, const typBUGA_HACR& s) { d = s; }
inline void CopyBugaKoala(typBUGA_HKOALA& d, const typBUGA_HKOALA& s) { d = s; }
inline void CopyBugaRCBlock(typBUGA_HRCBLOCK& d, const typBUGA_HRCBLOCK& s) { d = s; }
inline void CopyBugaKitDS(typBUGA_HRCBLOCK& d, const typBUGA_HRCBLOCK& s) { d = s; }
inline void CopyBugaAnchorPanel(typBUGA_HPANEL& d, const typBUGA_HPANEL& s) { d = s; }

} // namespace qost::basF_BUGA

#pragma once
// The walk over the labour-rate record in file order. A visitor sees every
// item once, in the order the file holds them:
//   num(int16_t&), byte(uint8_t&), sgl(float&), text(QString&)  one item each;
//   count(int16_t n) -> std::size_t     elements of a dimension whose upper
//                                        index is n (a reader checks n here);
//   dims(DynArray&, counts)              sizes an array before its elements;
//   graspWork6(typBUGA_WORK10&)          called right after usrGRASP.usrWork6.
// The reader, the writer and the readable source of the default file share it.

#include "cost/files/bugarecord.h"

namespace cost::bugawalk {

template <class V> void walk(V& v, typBUGA_ROW& r)
{
    v.num(r.intNum);
    v.dims(r.sglVal, {v.count(r.intNum)});
    for (float& x : r.sglVal.items())
        v.sgl(x);
}

template <class V> void walk(V& v, typBUGA_ZAPPI& z)
{
    v.byte(z.bytBase);
    v.sgl(z.sglRitu);
}

template <class V> void walk(V& v, typBUGA_UNIT& u)
{
    v.num(u.intAtari);
    v.text(u.strTani);
}

template <class V> void walk(V& v, typBUGA_TABLE& t)
{
    v.num(t.intNum);
    v.dims(t.usrRow, {v.count(t.intNum), std::size_t{2}});
    // The rows of kind 0 first, then those of kind 1.
    for (int kind = 0; kind < 2; ++kind)
        for (std::size_t i = 0; i < t.usrRow.count(0); ++i)
            walk(v, t.usrRow(i, kind));
}

template <class V> void walk(V& v, typBUGA_TABLES& t)
{
    v.num(t.intNum);
    v.dims(t.usrTable, {v.count(t.intNum)});
    for (auto& x : t.usrTable.items())
        walk(v, x);
}

template <class V> void walk(V& v, typBUGA_ROWS& t)
{
    v.num(t.intNum);
    v.dims(t.usrRow, {v.count(t.intNum)});
    for (auto& x : t.usrRow.items())
        walk(v, x);
}

template <class V, class T, std::size_t N> void walkAll(V& v, vb::DynArray<T, N>& a)
{
    for (auto& x : a.items())
        walk(v, x);
}

template <class V, std::size_t N> void sglAll(V& v, vb::DynArray<float, N>& a)
{
    for (float& x : a.items())
        v.sgl(x);
}

template <class V, std::size_t N> void sglAll(V& v, std::array<float, N>& a)
{
    for (float& x : a)
        v.sgl(x);
}

template <class V> void walk(V& v, typBUGA_WORK01& w)
{
    v.num(w.intNum);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.dims(w.usrRowPair, {v.count(w.intNum), std::size_t{2}});
    walkAll(v, w.usrRowPair);
    walk(v, w.usrTables);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK02& w)
{
    v.num(w.intNum);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.num(w.intNum1);
    v.num(w.intNum2);
    v.dims(w.sglTable, {v.count(w.intNum1), v.count(w.intNum2)});
    sglAll(v, w.sglTable);
    v.num(w.intNum3);
    v.dims(w.sglList, {v.count(w.intNum3)});
    sglAll(v, w.sglList);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK03& w)
{
    walk(v, w.usrRow);
    v.sgl(w.sglVal);
    walk(v, w.usrRow2);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK04& w)
{
    v.num(w.intNum);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.num(w.intNum1);
    v.num(w.intNum2);
    v.dims(w.sglTable, {v.count(w.intNum1), v.count(w.intNum2)});
    sglAll(v, w.sglTable);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK05& w)
{
    walk(v, w.usrRow);
    v.sgl(w.sglVal);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK06& w)
{
    walk(v, w.usrRow);
    v.sgl(w.sglVal);
    v.sgl(w.sglVal2);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK07& w)
{
    v.num(w.intNum);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.dims(w.usrRow3, {v.count(w.intNum)});
    walkAll(v, w.usrRow3);
    walk(v, w.usrRow2);
    for (int i = 0; i < 2; ++i) {
        v.sgl(w.sglFix[static_cast<std::size_t>(i)]);
        walk(v, w.usrRowFix[static_cast<std::size_t>(i)]);
    }
    v.sgl(w.sglVal);
    v.sgl(w.sglVal2);
    v.num(w.intNum2);
    v.dims(w.sglList, {v.count(w.intNum2)});
    sglAll(v, w.sglList);
    walk(v, w.usrTables);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK08& w)
{
    v.num(w.intNum);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.sgl(w.sglVal);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK09& w)
{
    walk(v, w.usrRow);
    v.num(w.intNum1);
    v.num(w.intNum2);
    v.num(w.intNum3);
    v.dims(w.sglCube, {v.count(w.intNum1), v.count(w.intNum2), v.count(w.intNum3)});
    sglAll(v, w.sglCube);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK10& w)
{
    walk(v, w.usrRow);
    v.num(w.intNum);
    v.dims(w.sglList, {v.count(w.intNum)});
    sglAll(v, w.sglList);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK11& w)
{
    v.num(w.intNum);
    v.num(w.intNum2);
    v.dims(w.usrRowPair, {v.count(w.intNum), std::size_t{2}});
    walkAll(v, w.usrRowPair);
    v.dims(w.usrRowCube, {v.count(w.intNum), std::size_t{2}, v.count(w.intNum2)});
    walkAll(v, w.usrRowCube);
    walk(v, w.usrTables);
    v.num(w.intNum3);
    v.dims(w.sglList, {v.count(w.intNum3)});
    v.dims(w.usrZappiList, {v.count(w.intNum3)});
    for (std::size_t i = 0; i < w.sglList.count(0); ++i) {
        v.sgl(w.sglList(i));
        walk(v, w.usrZappiList(i));
    }
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK12& w)
{
    v.num(w.intNum);
    v.num(w.intNum2);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.dims(w.usrRowsGrid, {v.count(w.intNum), v.count(w.intNum2)});
    walkAll(v, w.usrRowsGrid);
    v.num(w.intNum3); // kept, but sglFix always holds two values
    sglAll(v, w.sglFix);
    v.num(w.intNum4);
    v.dims(w.usrZappiList, {v.count(w.intNum4)});
    walkAll(v, w.usrZappiList);
    walk(v, w.usrTable);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK13& w)
{
    v.num(w.intNum);
    v.num(w.intNum2);
    v.dims(w.usrRow, {v.count(w.intNum)});
    walkAll(v, w.usrRow);
    v.dims(w.sglList, {v.count(w.intNum2)});
    sglAll(v, w.sglList);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK14& w)
{
    walk(v, w.usrRow);
    v.num(w.intNum);
    v.dims(w.sglList, {v.count(w.intNum)});
    sglAll(v, w.sglList);
    v.num(w.intNum2);
    v.dims(w.sglList2, {v.count(w.intNum2)});
    sglAll(v, w.sglList2);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK15& w)
{
    walk(v, w.usrRow);
    v.sgl(w.sglVal);
    v.num(w.intNum);
    v.dims(w.usrRowList, {v.count(w.intNum)});
    walkAll(v, w.usrRowList);
    walk(v, w.usrZappi);
    walk(v, w.usrUnit);
}

template <class V> void walk(V& v, typBUGA_WORK16& w)
{
    walk(v, w.usrRow);
    v.sgl(w.sglVal);
    v.sgl(w.sglVal2);
    sglAll(v, w.sglFix);
    walk(v, w.usrUnit);
    walk(v, w.usrZappi);
}

template <class V> void walk(V& v, typBUGA_WORK17& w)
{
    walk(v, w.usrRow);
    sglAll(v, w.sglFix);
    v.sgl(w.sglVal);
    walk(v, w.usrUnit);
    walk(v, w.usrZappi);
}

template <class V> void walk(V& v, typBUGA_A1& b)
{
    walk(v, b.usrDig);
    walk(v, b.usrProc);
    walk(v, b.usrPour);
    walk(v, b.usrFix);
    walk(v, b.usrMove);
    walk(v, b.usrAshiba);
    walk(v, b.usrZappiAnc);
}

template <class V> void walk(V& v, typBUGA_A2& b)
{
    walk(v, b.usrDig);
    walk(v, b.usrMove);
    walk(v, b.usrProc);
    walk(v, b.usrIns);
    walk(v, b.usrPour);
    walk(v, b.usrFix);
    walk(v, b.usrHead);
    walk(v, b.usrHead2);
    walk(v, b.usrZappiAnc);
}

template <class V> void walk(V& v, typBUGA_A3& b)
{
    walk(v, b.usrDig);
    walk(v, b.usrMove);
    walk(v, b.usrProc);
    walk(v, b.usrIns);
    walk(v, b.usrPour);
    walk(v, b.usrFix);
    walk(v, b.usrHead);
    walk(v, b.usrZappiAnc);
}

template <class V> void walk(V& v, typBUGA_A4& b)
{
    walk(v, b.usrDig);
    walk(v, b.usrMove);
    walk(v, b.usrProc);
    walk(v, b.usrPour);
    walk(v, b.usrFix);
    walk(v, b.usrHead);
    walk(v, b.usrZappiAnc);
}

template <class V> void walk(V& v, typBUGA_A5& b)
{
    walk(v, b.usrDig);
    walk(v, b.usrKakukou);
    walk(v, b.usrKakukei);
    walk(v, b.usrIns);
    walk(v, b.usrPour);
    walk(v, b.usrFix);
    walk(v, b.usrMove);
    walk(v, b.usrAshiba);
    walk(v, b.usrZappiAnc);
}

template <class V> void walk(V& v, typBUGA_RSI& b)
{
    walk(v, b.usrDig);
    walk(v, b.usrProc);
    walk(v, b.usrPour);
    walk(v, b.usrFix);
    walk(v, b.usrInjectionPipe);
    walk(v, b.usrRepeatPour);
    walk(v, b.usrMove);
    walk(v, b.usrAshiba);
    walk(v, b.usrZappiAnc);
}

template <class V> void walk(V& v, typBUGA_IJI& b)
{
    walk(v, b.usrLiftoff);
    walk(v, b.usrFixing);
    walk(v, b.usrZappiIji);
}

template <class V> void walk(V& v, typBUGA_ZABUTON& z)
{
    v.num(z.intSize);
    v.num(z.intHeight);
    v.dims(z.sglHeight, {v.count(z.intHeight)});
    sglAll(v, z.sglHeight);
    for (auto& t : z.usrType) {
        v.dims(t.sglSize, {v.count(z.intSize)});
        sglAll(v, t.sglSize);
        v.dims(t.sglDay, {v.count(z.intSize), v.count(z.intHeight)});
        sglAll(v, t.sglDay);
    }
}

template <class V> void walk(V& v, typBUGA_HBLOCK& b)
{
    walk(v, b.usrRow);
    walk(v, b.usrZappi);
    walk(v, b.usrRow2);
    sglAll(v, b.sglFix);
}

template <class V> void walk(V& v, typBUGA_HSPRAY& b)
{
    walk(v, b.usrZappi);
    sglAll(v, b.sglFix);
}

template <class V> void walk(V& v, typBUGA_HPRECAST& b)
{
    walk(v, b.usrWork);
    sglAll(v, b.sglFix);
    walk(v, b.usrZappi);
    walk(v, b.usrZappi2);
}

template <class V> void walk(V& v, typBUGA_HFIT& b)
{
    walk(v, b.usrWork);
    sglAll(v, b.sglFix);
    walk(v, b.usrWork2);
    walk(v, b.usrZappi);
    walk(v, b.usrRow);
    v.sgl(b.sglVal);
}

template <class V> void walk(V& v, typBUGA_HBEAM& b)
{
    walk(v, b.usrWork);
    walk(v, b.usrWork2);
    walk(v, b.usrWork3);
    walk(v, b.usrZappi);
    walk(v, b.usrRow);
}

template <class V> void walk(V& v, typBUGA_HFFU& b)
{
    walk(v, b.usrWork);
    walk(v, b.usrZappi);
}

template <class V> void walk(V& v, typBUGA_HGRASP& b)
{
    walk(v, b.usrZappi);
    walk(v, b.usrWork1);
    walk(v, b.usrWork2);
    walk(v, b.usrWork3);
    walk(v, b.usrWork4);
    walk(v, b.usrWork5);
    walk(v, b.usrZappi2);
    walk(v, b.usrWork6);
    v.graspWork6(b.usrWork6);
    walk(v, b.usrWork7);
    walk(v, b.usrRow);
    sglAll(v, b.sglFix);
}

template <class V> void walk(V& v, typBUGA_HMETAL& b)
{
    walk(v, b.usrWork);
    walk(v, b.usrWork2);
    sglAll(v, b.sglFix);
    walk(v, b.usrZappi);
}

template <class V> void walk(V& v, typBUGA_HACR& b)
{
    walk(v, b.usrWork);
    sglAll(v, b.sglFix);
    walk(v, b.usrZappi);
}

template <class V> void walk(V& v, typBUGA_HKOALA& b)
{
    walk(v, b.usrWork1);
    walk(v, b.usrWork2);
    walk(v, b.usrWork3);
    walk(v, b.usrWork4);
    walk(v, b.usrZappi);
    v.sgl(b.sglVal);
    v.sgl(b.sglVal2);
}

template <class V> void walk(V& v, typBUGA_HRCBLOCK& b)
{
    walk(v, b.usrWork);
    sglAll(v, b.sglFix);
    walk(v, b.usrZappi);
}

template <class V> void walk(V& v, typBUGA_HPANEL& b)
{
    walk(v, b.usrWork);
    walk(v, b.usrWork2);
    walk(v, b.usrZappi);
    v.sgl(b.sglVal);
    v.sgl(b.sglVal2);
}

template <class V> void walk(V& v, typBUGA_H& h)
{
    walk(v, h.usrZabuton);
    walk(v, h.usrCastFrame);
    walk(v, h.usrSprayFrame);
    walk(v, h.usrCrossBlock);
    walk(v, h.usrFlatBlock);
    walk(v, h.usrSlab);
    walk(v, h.usrPCFrame);
    walk(v, h.usrPUCPlate);
    walk(v, h.usrFitFrame);
    walk(v, h.usrCloseBeam);
    walk(v, h.usrKKEPlate);
    walk(v, h.usrFFUPlate);
    walk(v, h.usrGRASP);
    walk(v, h.usrMetalFrame);
    walk(v, h.usrDuctileFrame);
    walk(v, h.usrACRFrame);
    walk(v, h.usrGETPlate);
    walk(v, h.usrKoalaPlate);
    walk(v, h.usrRCBlock);
    walk(v, h.usrKITPlate);
    walk(v, h.usrDSPlate);
    walk(v, h.usrAnchorPanel);
}

template <class V> void walk(V& v, typBUGA& b)
{
    walk(v, b.BugaA1);
    walk(v, b.BugaA2);
    walk(v, b.BugaA3);
    walk(v, b.BugaA4);
    walk(v, b.BugaA5);
    walk(v, b.BugaRSI);
    walk(v, b.BugaIji);
    walk(v, b.BugaH);
}

} // namespace cost::bugawalk

/*
 * Hands every field of the labour-rate record to a visitor v, in the order the file stores them.
 * There is one members overload per record type, chosen by its vbio::RecordTag, and a walk begun
 * at typBUGA descends through blocks and works to the single values. Reading and writing share
 * these lists, so the order of the calls is the file form itself: moving, adding or dropping one
 * changes both sides at once, and files saved before no longer line up. In a read, v fills an
 * upper index from the file before the next call uses it, so an index has to come ahead of each
 * array it sizes.
 */
#pragma once
// The member lists of the labour-rate record, in file order. Every Integer
// intNum... before a dynamic array is the upper index (0 To n) the array is
// sized from (vbio::upTo); fixed arrays are written whole. The reader, the
// writer and the readable source of the default file walk these lists through
// the record walk's reader and writer (common/io/recordwalk.h).

#include "cost/files/bugarecord.h"

#include "common/io/recordwalk.h"

namespace qost {

// S is deduced from the record passed in, and the tag alone selects the overload. A new record
// type inside the tree needs its own overload here, unless its owner visits the fields directly as
// typBUGA_ZABUTON does.
template <class S, class V> void members(vbio::RecordTag<typBUGA_ROW>, S& r, V&& v)
{
    v("intNum", r.intNum);
    // upTo is evaluated only after the call above has filled intNum. Were the two swapped, a read
    // would size the row from the default 0 and take one value whatever the file says.
    v("sglVal", r.sglVal, vbio::upTo(r.intNum));
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_ZAPPI>, S& z, V&& v)
{
    v("bytBase", z.bytBase);
    v("sglRitu", z.sglRitu);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_UNIT>, S& u, V&& v)
{
    v("intAtari", u.intAtari);
    v("strTani", u.strTani);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_TABLE>, S& t, V&& v)
{
    v("intNum", t.intNum);
    // The rows are handed over one at a time below, so the array must have its size first. With
    // intNum 2 it becomes 3 by 2 and the rows go in the order (0,0), (1,0), (2,0), (0,1), (1,1),
    // (2,1).
    v.resize(t.usrRow, vbio::upTo(t.intNum, 1));
    // The rows of kind 0 first, then those of kind 1.
    for (int kind = 0; kind < 2; ++kind)
        for (std::size_t i = 0; i < t.usrRow.count(0); ++i)
            v("usrRow", t.usrRow(i, kind));
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_TABLES>, S& t, V&& v)
{
    v("intNum", t.intNum);
    // Each table reads its own intNum when its turn comes, so the length of the whole list is
    // known only once the last table is done.
    v("usrTable", t.usrTable, vbio::upTo(t.intNum));
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_ROWS>, S& t, V&& v)
{
    v("intNum", t.intNum);
    v("usrRow", t.usrRow, vbio::upTo(t.intNum));
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK01>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    // Uses intNum a second time; the file holds no separate count for the pairs. Passed whole, the
    // array leaves the order of its elements to the visitor, whereas typBUGA_TABLE spells out its
    // order.
    v("usrRowPair", w.usrRowPair, vbio::upTo(w.intNum, 1));
    v("usrTables", w.usrTables);
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK02>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    v("intNum1", w.intNum1);
    v("intNum2", w.intNum2);
    // Needs both indexes above. With 9 and 33 it takes 10 by 34, that is 340 rates, before intNum3
    // comes.
    v("sglTable", w.sglTable, vbio::upTo(w.intNum1, w.intNum2));
    // Read after the table, not beside intNum1 and intNum2. Pulled up to them it would take the
    // table's first rate for a count.
    v("intNum3", w.intNum3);
    v("sglList", w.sglList, vbio::upTo(w.intNum3));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK03>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("sglVal", w.sglVal);
    // Has its own count inside, so it may be longer or shorter than usrRow.
    v("usrRow2", w.usrRow2);
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK04>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    v("intNum1", w.intNum1);
    v("intNum2", w.intNum2);
    // The same two-index table as in typBUGA_WORK02, but usrZappi follows it at once because there
    // is no list here.
    v("sglTable", w.sglTable, vbio::upTo(w.intNum1, w.intNum2));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK05>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("sglVal", w.sglVal);
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK06>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("sglVal", w.sglVal);
    v("sglVal2", w.sglVal2);
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK07>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    // Takes its size from the same intNum as usrRow, so all rows of the first array come before
    // any row of this one.
    v("usrRow3", w.usrRow3, vbio::upTo(w.intNum));
    v("usrRow2", w.usrRow2);
    // The order is sglFix[0], usrRowFix[0], sglFix[1], usrRowFix[1]. Passing the two arrays whole
    // would put both rates ahead of both rows and change the file form.
    for (std::size_t i = 0; i < 2; ++i) {
        v("sglFix", w.sglFix[i]);
        v("usrRowFix", w.usrRowFix[i]);
    }
    v("sglVal", w.sglVal);
    v("sglVal2", w.sglVal2);
    v("intNum2", w.intNum2);
    // Sized from intNum2; intNum belongs to the row arrays at the top.
    v("sglList", w.sglList, vbio::upTo(w.intNum2));
    v("usrTables", w.usrTables);
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK08>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    v("sglVal", w.sglVal);
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK09>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("intNum1", w.intNum1);
    v("intNum2", w.intNum2);
    v("intNum3", w.intNum3);
    // All three indexes are in place by now. With 1, 2 and 3 the cube takes 24 rates.
    v("sglCube", w.sglCube, vbio::upTo(w.intNum1, w.intNum2, w.intNum3));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK10>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("intNum", w.intNum);
    // Here intNum stands after usrRow and counts this list, unlike in the works where it comes
    // first and counts rows.
    v("sglList", w.sglList, vbio::upTo(w.intNum));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK11>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("intNum2", w.intNum2);
    v("usrRowPair", w.usrRowPair, vbio::upTo(w.intNum, 1));
    // The fixed 1 in the middle gives the same two kinds as in usrRowPair. With intNum 1 and
    // intNum2 2 it takes 2 by 2 by 3, that is twelve rows.
    v("usrRowCube", w.usrRowCube, vbio::upTo(w.intNum, 1, w.intNum2));
    v("usrTables", w.usrTables);
    v("intNum3", w.intNum3);
    // Both lists get their size from intNum3 before the loop, which tests only the count of
    // sglList and indexes both.
    v.resize(w.sglList, vbio::upTo(w.intNum3));
    v.resize(w.usrZappiList, vbio::upTo(w.intNum3));
    // Rate and setting alternate: with intNum3 1 the items are rate 0, setting 0, rate 1, setting
    // 1.
    for (std::size_t i = 0; i < w.sglList.count(0); ++i) {
        v("sglList", w.sglList(i));
        v("usrZappiList", w.usrZappiList(i));
    }
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK12>, S& w, V&& v)
{
    v("intNum", w.intNum);
    v("intNum2", w.intNum2);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    // Every cell is a typBUGA_ROWS that starts with its own count. With intNum 1 and intNum2 2
    // there are six such lists one after another.
    v("usrRowsGrid", w.usrRowsGrid, vbio::upTo(w.intNum, w.intNum2));
    v("intNum3", w.intNum3); // kept, but sglFix always holds two values
    v("sglFix", w.sglFix);
    v("intNum4", w.intNum4);
    // Uses intNum4; the intNum3 read earlier must not be taken for its bound.
    v("usrZappiList", w.usrZappiList, vbio::upTo(w.intNum4));
    v("usrTable", w.usrTable);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK13>, S& w, V&& v)
{
    // Both indexes are read before either array, so the second item is a count and not the start
    // of usrRow.
    v("intNum", w.intNum);
    v("intNum2", w.intNum2);
    v("usrRow", w.usrRow, vbio::upTo(w.intNum));
    v("sglList", w.sglList, vbio::upTo(w.intNum2));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK14>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("intNum", w.intNum);
    v("sglList", w.sglList, vbio::upTo(w.intNum));
    v("intNum2", w.intNum2);
    // Follows its own index, which comes only after the first list has ended.
    v("sglList2", w.sglList2, vbio::upTo(w.intNum2));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK15>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("sglVal", w.sglVal);
    v("intNum", w.intNum);
    // The rate sglVal stands between the single row and this list, so the list does not continue
    // usrRow.
    v("usrRowList", w.usrRowList, vbio::upTo(w.intNum));
    v("usrZappi", w.usrZappi);
    v("usrUnit", w.usrUnit);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK16>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    v("sglVal", w.sglVal);
    v("sglVal2", w.sglVal2);
    v("sglFix", w.sglFix);
    // The unit goes before usrZappi here and in typBUGA_WORK17, the reverse of the works 1 to 10.
    v("usrUnit", w.usrUnit);
    v("usrZappi", w.usrZappi);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_WORK17>, S& w, V&& v)
{
    v("usrRow", w.usrRow);
    // Visited as the flat array of 48, so the items follow the positions that fix() computes: the
    // first four are fix(0,0,0,0) to fix(0,0,0,3), and the fifth is fix(0,0,1,0).
    v("sglFix", w.sglFix);
    v("sglVal", w.sglVal);
    v("usrUnit", w.usrUnit);
    v("usrZappi", w.usrZappi);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_A1>, S& b, V&& v)
{
    v("usrDig", b.usrDig);
    v("usrProc", b.usrProc);
    v("usrPour", b.usrPour);
    v("usrFix", b.usrFix);
    // Moving the machine comes after fixing in this block, while the families 2 to 4 put it
    // directly after drilling.
    v("usrMove", b.usrMove);
    v("usrAshiba", b.usrAshiba);
    v("usrZappiAnc", b.usrZappiAnc);
}

// The works of the families 2 and 3 from drilling to the anchor head.
template <class S, class V> void drillToHeadMembers(S& b, V&& v)
{
    // Compiles for any block that has these seven member names; the work type behind each name may
    // differ, since v picks the list by type.
    v("usrDig", b.usrDig);
    v("usrMove", b.usrMove);
    v("usrProc", b.usrProc);
    v("usrIns", b.usrIns);
    v("usrPour", b.usrPour);
    v("usrFix", b.usrFix);
    v("usrHead", b.usrHead);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_A2>, S& b, V&& v)
{
    // v has a name here and is therefore passed as an lvalue, so the same visitor goes on with the
    // members below from the point where the shared part stopped.
    drillToHeadMembers(b, v);
    v("usrHead2", b.usrHead2);
    v("usrZappiAnc", b.usrZappiAnc);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_A3>, S& b, V&& v)
{
    drillToHeadMembers(b, v);
    v("usrZappiAnc", b.usrZappiAnc);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_A4>, S& b, V&& v)
{
    // Written out instead of calling drillToHeadMembers, because this block has no usrIns and that
    // call would not compile.
    v("usrDig", b.usrDig);
    v("usrMove", b.usrMove);
    v("usrProc", b.usrProc);
    v("usrPour", b.usrPour);
    v("usrFix", b.usrFix);
    v("usrHead", b.usrHead);
    v("usrZappiAnc", b.usrZappiAnc);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_A5>, S& b, V&& v)
{
    v("usrDig", b.usrDig);
    // These two works lie between drilling and insertion and exist in this family alone.
    v("usrKakukou", b.usrKakukou);
    v("usrKakukei", b.usrKakukei);
    v("usrIns", b.usrIns);
    v("usrPour", b.usrPour);
    v("usrFix", b.usrFix);
    v("usrMove", b.usrMove);
    v("usrAshiba", b.usrAshiba);
    v("usrZappiAnc", b.usrZappiAnc);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_RSI>, S& b, V&& v)
{
    v("usrDig", b.usrDig);
    v("usrProc", b.usrProc);
    v("usrPour", b.usrPour);
    v("usrFix", b.usrFix);
    // The two works that typBUGA_A1 lacks stand here, in the middle of the list, so an A1 block
    // and an RSI block cannot be read in place of each other.
    v("usrInjectionPipe", b.usrInjectionPipe);
    v("usrRepeatPour", b.usrRepeatPour);
    v("usrMove", b.usrMove);
    v("usrAshiba", b.usrAshiba);
    v("usrZappiAnc", b.usrZappiAnc);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_IJI>, S& b, V&& v)
{
    v("usrLiftoff", b.usrLiftoff);
    v("usrFixing", b.usrFixing);
    v("usrZappiIji", b.usrZappiIji);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_ZABUTON>, S& z, V&& v)
{
    v("intSize", z.intSize);
    v("intHeight", z.intHeight);
    // Only intHeight bounds this list; intSize waits for the types below.
    v("sglHeight", z.sglHeight, vbio::upTo(z.intHeight));
    // Each type gives its sizes and then its days before the next type begins. With intSize 1 and
    // intHeight 2 a type takes 2 + 6 values, so the three take 24 after the three heights.
    for (auto& t : z.usrType) {
        v("sglSize", t.sglSize, vbio::upTo(z.intSize));
        v("sglDay", t.sglDay, vbio::upTo(z.intSize, z.intHeight));
    }
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HBLOCK>, S& b, V&& v)
{
    v("usrRow", b.usrRow);
    v("usrZappi", b.usrZappi);
    // The setting separates the two rows; both rows carry their own counts.
    v("usrRow2", b.usrRow2);
    v("sglFix", b.sglFix);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HSPRAY>, S& b, V&& v)
{
    v("usrZappi", b.usrZappi);
    // Six rates with no count before them; the number comes from the type.
    v("sglFix", b.sglFix);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HPRECAST>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("sglFix", b.sglFix);
    // Two settings of the same type follow each other, so exchanging these calls would read
    // without a damaged count and swap their values.
    v("usrZappi", b.usrZappi);
    v("usrZappi2", b.usrZappi2);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HFIT>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("sglFix", b.sglFix);
    // The second work comes after the three fixed rates, not next to the first.
    v("usrWork2", b.usrWork2);
    v("usrZappi", b.usrZappi);
    v("usrRow", b.usrRow);
    v("sglVal", b.sglVal);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HBEAM>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("usrWork2", b.usrWork2);
    v("usrWork3", b.usrWork3);
    // One setting for all three works, in addition to the usrZappi that each work holds itself.
    v("usrZappi", b.usrZappi);
    v("usrRow", b.usrRow);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HFFU>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("usrZappi", b.usrZappi);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HGRASP>, S& b, V&& v)
{
    v("usrZappi", b.usrZappi);
    v("usrWork1", b.usrWork1);
    v("usrWork2", b.usrWork2);
    v("usrWork3", b.usrWork3);
    v("usrWork4", b.usrWork4);
    v("usrWork5", b.usrWork5);
    // The second setting stands between the works 5 and 6, not at the end with the remaining fixed
    // values.
    v("usrZappi2", b.usrZappi2);
    v("usrWork6", b.usrWork6);
    v("usrWork7", b.usrWork7);
    v("usrRow", b.usrRow);
    v("sglFix", b.sglFix);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HMETAL>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("usrWork2", b.usrWork2);
    // Placed after both works, while typBUGA_HPRECAST and typBUGA_HFIT have it after the first.
    v("sglFix", b.sglFix);
    v("usrZappi", b.usrZappi);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HACR>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("sglFix", b.sglFix);
    v("usrZappi", b.usrZappi);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HKOALA>, S& b, V&& v)
{
    v("usrWork1", b.usrWork1);
    v("usrWork2", b.usrWork2);
    v("usrWork3", b.usrWork3);
    v("usrWork4", b.usrWork4);
    v("usrZappi", b.usrZappi);
    // The two single rates close the block, after the setting; typBUGA_HPANEL ends in the same
    // way.
    v("sglVal", b.sglVal);
    v("sglVal2", b.sglVal2);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HRCBLOCK>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("sglFix", b.sglFix);
    v("usrZappi", b.usrZappi);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_HPANEL>, S& b, V&& v)
{
    v("usrWork", b.usrWork);
    v("usrWork2", b.usrWork2);
    v("usrZappi", b.usrZappi);
    v("sglVal", b.sglVal);
    v("sglVal2", b.sglVal2);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA_H>, S& h, V&& v)
{
    // The only structure whose arrays depend on indexes of its own level; the others keep their
    // counts inside rows and works.
    v("usrZabuton", h.usrZabuton);
    v("usrCastFrame", h.usrCastFrame);
    v("usrSprayFrame", h.usrSprayFrame);
    v("usrCrossBlock", h.usrCrossBlock);
    v("usrFlatBlock", h.usrFlatBlock);
    v("usrSlab", h.usrSlab);
    v("usrPCFrame", h.usrPCFrame);
    v("usrPUCPlate", h.usrPUCPlate);
    v("usrFitFrame", h.usrFitFrame);
    v("usrCloseBeam", h.usrCloseBeam);
    v("usrKKEPlate", h.usrKKEPlate);
    v("usrFFUPlate", h.usrFFUPlate);
    v("usrGRASP", h.usrGRASP);
    v("usrMetalFrame", h.usrMetalFrame);
    v("usrDuctileFrame", h.usrDuctileFrame);
    // Reads the same layout as its neighbours on both sides, so only the place of this call links
    // the values to the member.
    v("usrACRFrame", h.usrACRFrame);
    v("usrGETPlate", h.usrGETPlate);
    v("usrKoalaPlate", h.usrKoalaPlate);
    v("usrRCBlock", h.usrRCBlock);
    v("usrKITPlate", h.usrKITPlate);
    v("usrDSPlate", h.usrDSPlate);
    v("usrAnchorPanel", h.usrAnchorPanel);
}

template <class S, class V> void members(vbio::RecordTag<typBUGA>, S& b, V&& v)
{
    v("BugaA1", b.BugaA1);
    v("BugaA2", b.BugaA2);
    v("BugaA3", b.BugaA3);
    v("BugaA4", b.BugaA4);
    v("BugaA5", b.BugaA5);
    v("BugaRSI", b.BugaRSI);
    v("BugaIji", b.BugaIji);
    // The last block of the file. ReadBugaBytes refuses any item left after it, and a file that
    // ends earlier counts as damaged, so adding or removing a field anywhere in these lists shuts
    // out the files already written under the current header.
    v("BugaH", b.BugaH);
}

} // namespace qost

/*
 * Nested value types that hold the content of one labour-rate file in memory. Leaf types for rate
 * rows, percentages and units are combined into numbered work types, those into blocks per rate
 * family and per reaction structure, and typBUGA joins the blocks. Nothing here ties an upper
 * index to its array: code that resizes an array also has to set the index, as
 * widenToCurrentBounds does in the H22 conversion. The walk in bugawalk.h, not the declaration
 * order, decides where a member stands in the file, so a new member needs an entry there too.
 */
#pragma once
// The labour-rate record typBUGA: the rates of every anchor rate family, of
// the maintenance work and of the reaction structures, as one labour-rate file
// holds them. One instance lives in the library state (qost::state().bugaData).
//
// Members follow the file order. An Integer member named intNum... is the
// upper index (0 To n) of the dynamic array that follows it; the reader sizes
// the arrays from them. Fixed arrays are std::array of their declared size.
// bugawalk.h lists the members of every record in file order; the reader, the
// writer and the readable source of the default file are built on it.

#include "common/vb/dynarray.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qost {


// --- leaf types
struct typBUGA_ROW {
    // An upper index, not a length: 0 stands for one value and 7 for eight. The file decides how
    // long a row is, so code that addresses a fixed job code has to check the size first, as
    // clearGraspJobCode7 does.
    int16_t intNum = 0;
    vb::DynArray<float, 1> sglVal;        // (0 To intNum)
    // Compares the stored upper index as well as the values, so two rows with equal rates but
    // different intNum are unequal. The defaulted comparison of every enclosing type depends on
    // this one; a member type without operator== would delete it all the way up.
    bool operator==(const typBUGA_ROW&) const = default;
};

// Two single items in the file with no count of their own, so the setting has the same length
// wherever it is embedded.
struct typBUGA_ZAPPI {
    uint8_t bytBase = 0;              // 1 labour … 7 all; 0 none chosen
    float sglRitu = 0;                // rate in percent
    bool operator==(const typBUGA_ZAPPI&) const = default;
};

struct typBUGA_UNIT {
    int16_t intAtari = 0;             // quantity the rates refer to
    QString strTani;                  // its unit text
    bool operator==(const typBUGA_UNIT&) const = default;
};

struct typBUGA_TABLE {
    // Counts only the first dimension; the second is fixed at two kinds and is not stored. With
    // intNum 2 the table has 3 by 2, that is six rows, and each of them brings its own length.
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 2> usrRow;  // (0 To intNum, 0 To 1); the file writes kind 0 rows, then kind 1
    bool operator==(const typBUGA_TABLE&) const = default;
};

// Three levels of variable size: the number of tables, the rows in each table and the rates in
// each row. Every level stores its own upper index, so tables in one list may differ in shape.
struct typBUGA_TABLES {
    int16_t intNum = 0;
    vb::DynArray<typBUGA_TABLE, 1> usrTable;
    bool operator==(const typBUGA_TABLES&) const = default;
};

// A jagged list: its rows may differ in length, because each typBUGA_ROW carries its own intNum.
// It serves as the cell type of the grid in typBUGA_WORK12.
struct typBUGA_ROWS {
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    bool operator==(const typBUGA_ROWS&) const = default;
};

// --- work items
struct typBUGA_WORK01 {
    // Sizes both usrRow and usrRowPair, so the two must be resized together. With intNum 3 there
    // are four single rows and 4 by 2 paired rows.
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    vb::DynArray<typBUGA_ROW, 2> usrRowPair;     // (0 To intNum, 0 To 1)
    typBUGA_TABLES usrTables;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK01&) const = default;
};

struct typBUGA_WORK02 {
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    // These two bound sglTable only and are independent of intNum, which counts the rows above.
    // After the H22 conversion usrProc of typBUGA_A1 holds 9 and 33 here, so its table has 10 by
    // 34, that is 340 rates.
    int16_t intNum1 = 0;
    int16_t intNum2 = 0;
    vb::DynArray<float, 2> sglTable;             // (0 To intNum1, 0 To intNum2)
    int16_t intNum3 = 0;
    vb::DynArray<float, 1> sglList;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK02&) const = default;
};

// Each of the two rows has its own length; the single rate between them keeps that place in the
// file.
struct typBUGA_WORK03 {
    typBUGA_ROW usrRow;
    float sglVal = 0;
    typBUGA_ROW usrRow2;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK03&) const = default;
};

// Laid out like typBUGA_WORK02 without the trailing list. The type serves fixing in typBUGA_A1 and
// typBUGA_RSI, processing in typBUGA_A2 and typBUGA_A3 and both maintenance works, so a change of
// layout moves the items of all of them.
struct typBUGA_WORK04 {
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    int16_t intNum1 = 0;
    int16_t intNum2 = 0;
    vb::DynArray<float, 2> sglTable;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK04&) const = default;
};

struct typBUGA_WORK05 {
    typBUGA_ROW usrRow;
    float sglVal = 0;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK05&) const = default;
};

struct typBUGA_WORK06 {
    typBUGA_ROW usrRow;
    float sglVal = 0;
    float sglVal2 = 0;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK06&) const = default;
};

struct typBUGA_WORK07 {
    // Shared by usrRow and usrRow3, which therefore have the same number of rows. usrRow2 is a
    // single row and does not depend on it.
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    vb::DynArray<typBUGA_ROW, 1> usrRow3;
    typBUGA_ROW usrRow2;
    std::array<float, 2> sglFix{};           // written interleaved with usrRowFix
    std::array<typBUGA_ROW, 2> usrRowFix;
    float sglVal = 0;
    float sglVal2 = 0;
    // Bounds sglList only, in spite of the gap to intNum; usrTables keeps its counts inside
    // itself.
    int16_t intNum2 = 0;
    vb::DynArray<float, 1> sglList;
    typBUGA_TABLES usrTables;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK07&) const = default;
};

struct typBUGA_WORK08 {
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    float sglVal = 0;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK08&) const = default;
};

struct typBUGA_WORK09 {
    typBUGA_ROW usrRow;
    // One upper index per dimension of the cube. With 1, 2 and 3 it holds 2 by 3 by 4, that is 24
    // rates.
    int16_t intNum1 = 0;
    int16_t intNum2 = 0;
    int16_t intNum3 = 0;
    vb::DynArray<float, 3> sglCube;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK09&) const = default;
};

// The most widely shared work type: the anchor families use it for fixing and head work, and most
// reaction structures are built from it. A member added here lengthens the file at each of those
// places.
struct typBUGA_WORK10 {
    typBUGA_ROW usrRow;
    int16_t intNum = 0;
    vb::DynArray<float, 1> sglList;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK10&) const = default;
};

struct typBUGA_WORK11 {
    // intNum bounds the first dimension of both row arrays, while intNum2 bounds only the last
    // dimension of the cube. With intNum 1 and intNum2 2 there are 2 by 2 paired rows and 2 by 2
    // by 3 rows in the cube.
    int16_t intNum = 0;
    int16_t intNum2 = 0;
    vb::DynArray<typBUGA_ROW, 2> usrRowPair;     // (0 To intNum, 0 To 1)
    vb::DynArray<typBUGA_ROW, 3> usrRowCube;     // (0 To intNum, 0 To 1, 0 To intNum2)
    typBUGA_TABLES usrTables;
    // Sizes sglList and usrZappiList alike. Element i of one belongs with element i of the other,
    // so neither may be resized alone.
    int16_t intNum3 = 0;
    vb::DynArray<float, 1> sglList;              // written interleaved with usrZappiList
    vb::DynArray<typBUGA_ZAPPI, 1> usrZappiList;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK11&) const = default;
};

struct typBUGA_WORK12 {
    int16_t intNum = 0;
    int16_t intNum2 = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    // Each cell is a list with its own count, so the grid is rectangular but its cells may hold
    // different numbers of rows.
    vb::DynArray<typBUGA_ROWS, 2> usrRowsGrid;   // (0 To intNum, 0 To intNum2)
    int16_t intNum3 = 0;                     // stored, sizes nothing
    std::array<float, 2> sglFix{};
    // Bounds usrZappiList; the two values of sglFix before it have a fixed number.
    int16_t intNum4 = 0;
    vb::DynArray<typBUGA_ZAPPI, 1> usrZappiList;
    typBUGA_TABLE usrTable;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK12&) const = default;
};

struct typBUGA_WORK13 {
    // intNum bounds usrRow and intNum2 bounds sglList. Both indexes stand together ahead of the
    // two arrays.
    int16_t intNum = 0;
    int16_t intNum2 = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRow;
    vb::DynArray<float, 1> sglList;              // (0 To intNum2)
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK13&) const = default;
};

struct typBUGA_WORK14 {
    typBUGA_ROW usrRow;
    // Bounds sglList, as intNum2 does for sglList2; the two lists may differ in length.
    int16_t intNum = 0;
    vb::DynArray<float, 1> sglList;
    int16_t intNum2 = 0;
    vb::DynArray<float, 1> sglList2;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK14&) const = default;
};

struct typBUGA_WORK15 {
    typBUGA_ROW usrRow;
    float sglVal = 0;
    // Counts the rows of usrRowList only. The single usrRow at the start is always present,
    // whatever stands here.
    int16_t intNum = 0;
    vb::DynArray<typBUGA_ROW, 1> usrRowList;
    typBUGA_ZAPPI usrZappi;
    typBUGA_UNIT usrUnit;
    bool operator==(const typBUGA_WORK15&) const = default;
};

struct typBUGA_WORK16 {
    typBUGA_ROW usrRow;
    float sglVal = 0;
    float sglVal2 = 0;
    // The size is part of the file form: no count is stored for it, so another size would shift
    // the items that follow.
    std::array<float, 4> sglFix{};
    typBUGA_UNIT usrUnit;                    // unit before the misc-expense setting here
    typBUGA_ZAPPI usrZappi;
    bool operator==(const typBUGA_WORK16&) const = default;
};

struct typBUGA_WORK17 {
    typBUGA_ROW usrRow;
    std::array<float, 48> sglFix{};          // (0 To 1, 0 To 1, 0 To 2, 0 To 3), last index fastest
    float sglVal = 0;
    typBUGA_UNIT usrUnit;
    typBUGA_ZAPPI usrZappi;

    // Folds four indexes into one position: fix(1, 0, 2, 3) gives ((1 * 2 + 0) * 3 + 2) * 4 + 3 =
    // 35, and the highest, fix(1, 1, 2, 3), gives 47. at() throws for a position outside the array
    // but sees only the combined value, so each index has to stay in its own range: fix(0, 0, 0,
    // 4) gives 4, which is the cell of fix(0, 0, 1, 0).
    float& fix(int i, int j, int k, int l) { return sglFix.at(static_cast<std::size_t>(((i * 2 + j) * 3 + k) * 4 + l)); }
    bool operator==(const typBUGA_WORK17&) const = default;
};

// --- anchor-work and maintenance blocks
struct typBUGA_A1 {
    typBUGA_WORK01 usrDig;        // 削孔工
    typBUGA_WORK02 usrProc;       // 組立・加工、挿入
    typBUGA_WORK03 usrPour;       // 注入打設
    typBUGA_WORK04 usrFix;        // 緊張・定着・頭部処理
    typBUGA_WORK05 usrMove;       // ボーリングマシン移設
    typBUGA_WORK06 usrAshiba;     // 足場工
    typBUGA_ZAPPI usrZappiAnc;    // アンカー工の諸雑費率
    bool operator==(const typBUGA_A1&) const = default;
};

// Holds the works of typBUGA_A3 plus a second head work. The shared members keep the same names in
// both blocks because drillToHeadMembers in bugawalk.h reaches them by name.
struct typBUGA_A2 {
    typBUGA_WORK07 usrDig;
    typBUGA_WORK08 usrMove;
    typBUGA_WORK04 usrProc;
    typBUGA_WORK09 usrIns;
    typBUGA_WORK03 usrPour;
    typBUGA_WORK10 usrFix;
    typBUGA_WORK10 usrHead;
    typBUGA_WORK10 usrHead2;
    typBUGA_ZAPPI usrZappiAnc;
    bool operator==(const typBUGA_A2&) const = default;
};

struct typBUGA_A3 {
    typBUGA_WORK07 usrDig;
    typBUGA_WORK08 usrMove;
    typBUGA_WORK04 usrProc;
    typBUGA_WORK09 usrIns;
    typBUGA_WORK03 usrPour;
    typBUGA_WORK10 usrFix;
    typBUGA_WORK10 usrHead;
    typBUGA_ZAPPI usrZappiAnc;
    bool operator==(const typBUGA_A3&) const = default;
};

// Has no separate insertion work, and usrProc is the three-dimensional typBUGA_WORK09 here instead
// of the typBUGA_WORK04 of the families 2 and 3.
struct typBUGA_A4 {
    typBUGA_WORK07 usrDig;
    typBUGA_WORK08 usrMove;
    typBUGA_WORK09 usrProc;
    typBUGA_WORK03 usrPour;
    typBUGA_WORK10 usrFix;
    typBUGA_WORK10 usrHead;
    typBUGA_ZAPPI usrZappiAnc;
    bool operator==(const typBUGA_A4&) const = default;
};

// The only block that uses the work types 11 to 15.
struct typBUGA_A5 {
    typBUGA_WORK11 usrDig;
    typBUGA_WORK12 usrKakukou;
    typBUGA_WORK13 usrKakukei;
    typBUGA_WORK14 usrIns;
    typBUGA_WORK15 usrPour;
    typBUGA_WORK10 usrFix;
    typBUGA_WORK05 usrMove;
    typBUGA_WORK06 usrAshiba;
    typBUGA_ZAPPI usrZappiAnc;
    bool operator==(const typBUGA_A5&) const = default;
};

// Extends the works of typBUGA_A1 by the injection pipe and the repeated pour, which stand between
// fixing and moving.
struct typBUGA_RSI {
    typBUGA_WORK01 usrDig;
    typBUGA_WORK02 usrProc;
    typBUGA_WORK03 usrPour;
    typBUGA_WORK04 usrFix;
    typBUGA_WORK16 usrInjectionPipe;
    typBUGA_WORK17 usrRepeatPour;
    typBUGA_WORK05 usrMove;
    typBUGA_WORK06 usrAshiba;
    typBUGA_ZAPPI usrZappiAnc;
    bool operator==(const typBUGA_RSI&) const = default;
};

struct typBUGA_IJI {
    typBUGA_WORK04 usrLiftoff;    // リフトオフ試験工
    typBUGA_WORK04 usrFixing;     // 再緊張定着工
    typBUGA_ZAPPI usrZappiIji;    // 工費合計の諸雑費率
    bool operator==(const typBUGA_IJI&) const = default;
};

// --- reaction-structure part
struct typBUGA_ZABUTONTYPE {
    vb::DynArray<float, 1> sglSize;   // (0 To intSize) of the enclosing record
    vb::DynArray<float, 2> sglDay;    // (0 To intSize, 0 To intHeight)
    bool operator==(const typBUGA_ZABUTONTYPE&) const = default;
};

struct typBUGA_ZABUTON {
    // intSize and intHeight hold for all three entries of usrType, so a new size or height means
    // resizing every one of them. With intSize 1 and intHeight 2 each type has two sizes and 2 by
    // 3 days.
    int16_t intSize = 0;
    int16_t intHeight = 0;
    vb::DynArray<float, 1> sglHeight;
    std::array<typBUGA_ZABUTONTYPE, 3> usrType;
    bool operator==(const typBUGA_ZABUTON&) const = default;
};

// Serves the cast frame, the cross block, the flat block and the slab. These can only be told
// apart by their place in typBUGA_H.
struct typBUGA_HBLOCK {
    typBUGA_ROW usrRow;
    typBUGA_ZAPPI usrZappi;
    typBUGA_ROW usrRow2;
    std::array<float, 3> sglFix{};
    bool operator==(const typBUGA_HBLOCK&) const = default;
};

// Has no dynamic part, so it takes the same number of items in every file: two for usrZappi and
// six rates.
struct typBUGA_HSPRAY {
    typBUGA_ZAPPI usrZappi;
    std::array<float, 6> sglFix{};
    bool operator==(const typBUGA_HSPRAY&) const = default;
};

struct typBUGA_HPRECAST {
    typBUGA_WORK10 usrWork;
    std::array<float, 3> sglFix{};
    typBUGA_ZAPPI usrZappi;
    typBUGA_ZAPPI usrZappi2;
    bool operator==(const typBUGA_HPRECAST&) const = default;
};

struct typBUGA_HFIT {
    typBUGA_WORK10 usrWork;
    std::array<float, 3> sglFix{};
    typBUGA_WORK10 usrWork2;
    typBUGA_ZAPPI usrZappi;
    typBUGA_ROW usrRow;
    float sglVal = 0;
    bool operator==(const typBUGA_HFIT&) const = default;
};

struct typBUGA_HBEAM {
    typBUGA_WORK10 usrWork;
    typBUGA_WORK10 usrWork2;
    typBUGA_WORK10 usrWork3;
    typBUGA_ZAPPI usrZappi;
    typBUGA_ROW usrRow;
    bool operator==(const typBUGA_HBEAM&) const = default;
};

struct typBUGA_HFFU {
    typBUGA_WORK10 usrWork;
    typBUGA_ZAPPI usrZappi;
    bool operator==(const typBUGA_HFFU&) const = default;
};

struct typBUGA_HGRASP {
    typBUGA_ZAPPI usrZappi;
    typBUGA_WORK10 usrWork1;      // ガイドパイプ設置工
    typBUGA_WORK10 usrWork2;      // 鋼製支圧板設置工
    typBUGA_WORK10 usrWork3;      // 鉄筋籠工
    typBUGA_WORK10 usrWork4;      // 金網型枠組立据付工
    typBUGA_WORK10 usrWork5;      // RC受圧板吹付け工
    typBUGA_ZAPPI usrZappi2;
    // Job code 7 of this work's usrRow is set to 0 on every read that gets through the walk, so a
    // rate stored there does not survive loading.
    typBUGA_WORK10 usrWork6;      // 下地処理工
    typBUGA_WORK10 usrWork7;      // 伝達筒内防蝕工
    typBUGA_ROW usrRow;
    std::array<float, 7> sglFix{};
    bool operator==(const typBUGA_HGRASP&) const = default;
};

struct typBUGA_HMETAL {
    typBUGA_WORK10 usrWork;
    typBUGA_WORK10 usrWork2;
    std::array<float, 3> sglFix{};
    typBUGA_ZAPPI usrZappi;
    bool operator==(const typBUGA_HMETAL&) const = default;
};

struct typBUGA_HACR {
    typBUGA_WORK10 usrWork;
    std::array<float, 4> sglFix{};
    typBUGA_ZAPPI usrZappi;
    bool operator==(const typBUGA_HACR&) const = default;
};

struct typBUGA_HKOALA {
    typBUGA_WORK10 usrWork1;
    typBUGA_WORK10 usrWork2;
    typBUGA_WORK10 usrWork3;
    typBUGA_WORK10 usrWork4;
    typBUGA_ZAPPI usrZappi;
    float sglVal = 0;
    float sglVal2 = 0;
    bool operator==(const typBUGA_HKOALA&) const = default;
};

struct typBUGA_HRCBLOCK {
    typBUGA_WORK10 usrWork;
    std::array<float, 3> sglFix{};
    typBUGA_ZAPPI usrZappi;
    bool operator==(const typBUGA_HRCBLOCK&) const = default;
};

struct typBUGA_HPANEL {
    typBUGA_WORK10 usrWork;
    typBUGA_WORK10 usrWork2;
    typBUGA_ZAPPI usrZappi;
    float sglVal = 0;
    float sglVal2 = 0;
    bool operator==(const typBUGA_HPANEL&) const = default;
};

// Many neighbours share a type, such as usrDuctileFrame, usrACRFrame and usrGETPlate. Exchanging
// two of them in the walk would still read without a damaged count, but each structure would get
// the other's rates.
struct typBUGA_H {
    typBUGA_ZABUTON usrZabuton;
    typBUGA_HBLOCK usrCastFrame;      // 7
    typBUGA_HSPRAY usrSprayFrame;     // 8
    typBUGA_HBLOCK usrCrossBlock;     // 9
    typBUGA_HBLOCK usrFlatBlock;      // 10
    typBUGA_HBLOCK usrSlab;           // 11
    typBUGA_HPRECAST usrPCFrame;      // 12
    typBUGA_HPRECAST usrPUCPlate;     // 13
    typBUGA_HFIT usrFitFrame;         // 14
    typBUGA_HBEAM usrCloseBeam;       // 15
    typBUGA_HBEAM usrKKEPlate;        // 16
    typBUGA_HFFU usrFFUPlate;         // 17
    typBUGA_HGRASP usrGRASP;          // 18
    typBUGA_HMETAL usrMetalFrame;     // 19
    typBUGA_HACR usrDuctileFrame;     // 20
    typBUGA_HACR usrACRFrame;         // 21
    typBUGA_HACR usrGETPlate;         // 22
    typBUGA_HKOALA usrKoalaPlate;     // 23
    typBUGA_HRCBLOCK usrRCBlock;      // 24
    typBUGA_HRCBLOCK usrKITPlate;     // 25
    typBUGA_HRCBLOCK usrDSPlate;      // 26
    typBUGA_HPANEL usrAnchorPanel;    // 27
    bool operator==(const typBUGA_H&) const = default;
};

// The root of the record. ReadBugaBytes fills a fresh instance and moves it over the caller's only
// after the walk, the end-of-file test and the range test have passed.
struct typBUGA {
    typBUGA_A1 BugaA1;
    typBUGA_A2 BugaA2;
    typBUGA_A3 BugaA3;
    typBUGA_A4 BugaA4;
    typBUGA_A5 BugaA5;
    typBUGA_RSI BugaRSI;
    typBUGA_IJI BugaIji;
    typBUGA_H BugaH;
    bool operator==(const typBUGA&) const = default;
};

} // namespace qost

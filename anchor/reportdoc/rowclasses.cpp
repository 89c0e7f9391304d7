/*
 * Turns field marks into formatted cell texts and hands them out by table column. SetFieldText
 * looks up the mark in a rule list, formats the value and stores it in a member. Values and Colums
 * go the other way: the block flag sets a base position, base plus k picks a member from a
 * position table, and the column is the place within the block. The two row classes work alike and
 * differ in their marks, members and blocks. The flag may be set before or after the values, but
 * must be set before the cells are read.
 */
#include "anchor/reportdoc/rowclasses.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "docout/output/wordprintout.h"

#include <array>

namespace lumo::basReportDoc {

namespace {

// First position of each block and the number of its columns.
struct Block {
    int32_t flag;
    int32_t base;
    int32_t count;
};

// The blocks lie end to end: each base is the previous base plus the previous count, and the last
// block ends at 59, the size of the position table in at(). A change to one block moves all the
// bases after it.
constexpr std::array<Block, 7> kListBlocks{{{1, 0, 9}, {2, 9, 10}, {3, 19, 8}, {4, 27, 8},
                                            {5, 35, 8}, {6, 43, 8}, {7, 51, 8}}};
// Same layout for the report rows: 4 + 6 + 10 gives the 20 positions of their table.
constexpr std::array<Block, 3> kReportBlocks{{{8, 0, 4}, {9, 4, 6}, {10, 10, 10}}};

// An unknown flag keeps the current base. A new row has base 0, so without a valid flag it reads
// as the first block of its class.
template <size_t N> int32_t baseOf(const std::array<Block, N>& blocks, int32_t flag, int32_t current)
{
    for (const Block& b : blocks)
        if (b.flag == flag)
            return b.base;
    return current;
}

// The column (from 1) of position p: its place inside the block it lies in.
template <size_t N> int32_t columnOf(const std::array<Block, N>& blocks, int32_t p)
{
    // Position 12 lies in list block 2 (base 9), so its column is 12 - 9 + 1 = 4. A position
    // outside every block gives 0.
    for (const Block& b : blocks)
        if (p >= b.base && p < b.base + b.count)
            return p - b.base + 1;
    return 0;
}

// member is an index into the members array of the SetFieldText that holds the rule, so the array
// and its rules must be changed together.
struct MarkRule {
    const char* mark;
    int member;
    const char* pattern; // nullptr: stored as text
};

QString store(const QVariant& value, const char* pattern)
{
    if (!pattern) {
        QString text;
        scrivo::variantText(value, text);
        return text;
    }
    return FormatRowValue(value, QString::fromLatin1(pattern));
}

} // namespace

// A value with no text form gives an empty string. Numbers are formatted by their own type, and
// everything else goes by its text: "7.5" with "#0.00" becomes "7.50", while 計算不能 comes back as it
// is.
QString FormatRowValue(const QVariant& value, const QString& pattern)
{
    QString text;
    if (!scrivo::variantText(value, text))
        return QString();
    if (pattern.isEmpty())
        return text;
    switch (value.typeId()) {
    case QMetaType::Float: return vb::Format(value.toFloat(), pattern);
    case QMetaType::Double: return vb::Format(value.toDouble(), pattern);
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong: return vb::Format(int64_t(value.toLongLong()), pattern);
    default: break;
    }
    if (vb::IsNumeric(text))
        return vb::Format(vb::CDblText(text), pattern);
    return text;
}

// --- clsAncDLLALLList ------------------------------------------------------

void clsAncDLLALLList::setUseFileFlg(int32_t flag)
{
    useFileFlg_ = flag;
    base_ = baseOf(kListBlocks, flag, base_);
}

// Several positions point to the same member, so one stored value serves every block, each with
// its own column order. The pointer refers into this row and is valid as long as the row is.
const QString* clsAncDLLALLList::at(int32_t p) const
{
    static const QString empty;
    // The members of every block, position by position.
    const QString* const table[59] = {
        &Alpha, &Td, &AncClass, &kikaku, &L1, &L2, &La, &Lf, &l,             // 1
        &Alpha, &Td, &AncClass, &kikaku, &Taub, &U, &dA, &L1, &L2, &La,      // 2
        &Alpha, &Td, &kikaku, &L1, &L2, &La, &Lf, &l,                        // 3
        &Alpha, &Td, &kikaku, &U, &dA, &L1, &L2, &La,                        // 4
        &Alpha, &Td, &kikaku, &L1, &L2, &La, &Lf, &l,                        // 5
        &Alpha, &Td, &kikaku, &L1, &La, &L2, &Lf, &l,                        // 6
        &Alpha, &Td, &kikaku, &n, &dA, &L1, &La, &L2,                        // 7
    };
    if (p < 0 || p > 58)
        return &empty;
    return table[p];
}

// k counts from 0 within the block. It must stay below the column count of the block, because a
// larger k runs on into the positions of the next one.
QVariant clsAncDLLALLList::Values(int32_t k) { return *at(base_ + k); }

QVariant clsAncDLLALLList::Colums(int32_t k) { return columnOf(kListBlocks, base_ + k); }

void clsAncDLLALLList::SetFieldText(const QString& place, const QVariant& value)
{
    // The order here is the member number used in the rules, and it differs from the order of
    // declaration in the class.
    QString* const members[] = {&Alpha, &Td, &AncClass, &kikaku, &L1, &L2, &La, &Lf, &l, &Taub, &U, &dA, &Lab, &n};
    // Marks with the same number share a member and differ in pattern: 123.456 is stored as
    // "123.46" through #Td# and as "123.5" through #Td_SI#. The last call wins.
    static const MarkRule rules[] = {
        {"#傾角#", 0, "#0.0"},   {"#Td#", 1, "###0.00"}, {"#Td_SI#", 1, "####0.0"}, {"#種別#", 2, nullptr},
        {"#規格#", 3, nullptr},  {"#lsa#", 4, "#0.00"},  {"#lsaErr#", 4, nullptr},  {"#la#", 5, "#0.00"},
        {"#laErr#", 5, nullptr}, {"#La#", 6, "#0.0"},    {"#Lf#", 7, "#0.00"},      {"#L#", 8, "#0.00"},
        {"#τb#", 9, "#0.00"},    {"#τb_SI#", 9, "0.00"}, {"#τb_なし#", 9, nullptr}, {"#ds#", 10, "##0.0"},
        {"#ds_なし#", 10, nullptr}, {"#dA#", 11, "##0"}, {"#lab#", 12, "#0.00"},    {"#n#", 13, "##0"},
    };
    // A mark without a rule is ignored silently, so a misspelt mark shows up as an empty cell and
    // not as an error.
    for (const MarkRule& r : rules) {
        if (place == QString::fromUtf8(r.mark)) {
            *members[r.member] = store(value, r.pattern);
            return;
        }
    }
}

// --- clsAncDLLReport -------------------------------------------------------

void clsAncDLLReport::setUseFileFlg(int32_t flag)
{
    useFileFlg_ = flag;
    base_ = baseOf(kReportBlocks, flag, base_);
}

const QString* clsAncDLLReport::at(int32_t p) const
{
    static const QString empty;
    // Position table for blocks 8 to 10, laid out by the bases in kReportBlocks.
    const QString* const table[20] = {
        &Dan,   &Lf,    &La,  &l,                                          // 8
        &Mark,  &kikaku, &a,  &B,  &c,  &abc,                              // 9
        &Type1, &Type2, &lsa, &D2, &L2, &D3, &L3, &Tba, &Val, &Res,        // 10
    };
    if (p < 0 || p > 19)
        return &empty;
    return table[p];
}

QVariant clsAncDLLReport::Values(int32_t k) { return *at(base_ + k); }

QVariant clsAncDLLReport::Colums(int32_t k) { return columnOf(kReportBlocks, base_ + k); }

void clsAncDLLReport::SetFieldText(const QString& place, const QVariant& value)
{
    // Marks and members do not always share a name: #L# goes to l, #l# to abc and #b# to B. The
    // numbers in the rules decide, so follow them and not the names.
    QString* const members[] = {&Dan, &Lf, &La, &l, &Mark, &kikaku, &a, &B, &c, &abc,
                                &Type1, &Type2, &lsa, &D2, &L2, &D3, &L3, &Tba, &Val, &Res};
    static const MarkRule rules[] = {
        {"#段#", 0, "#0"},       {"#Lf#", 1, "##0.00"},  {"#La#", 2, "##0.0"},   {"#L#", 3, "##0.00"},
        {"#Mark#", 4, nullptr},  {"#規格#", 5, nullptr}, {"#a#", 6, "###0"},     {"#b#", 7, "###0"},
        {"#c#", 8, "###0"},      {"#l#", 9, "####0"},    {"#型1#", 10, nullptr}, {"#型2#", 11, nullptr},
        {"#lsa#", 12, "###0"},   {"#D2#", 13, "##0.0"},  {"#L2#", 14, "###0"},   {"#D3#", 15, "##0.0"},
        {"#L3#", 16, "###0"},    {"#Tba#", 17, "######0"}, {"#Val#", 18, "######0"}, {"#Res#", 19, nullptr},
    };
    for (const MarkRule& r : rules) {
        if (place == QString::fromUtf8(r.mark)) {
            *members[r.member] = store(value, r.pattern);
            return;
        }
    }
}

} // namespace lumo::basReportDoc

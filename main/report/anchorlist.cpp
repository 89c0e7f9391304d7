/*
 * Two tables drive the row: one maps a mark to a QString member and a number pattern, the other
 * holds the columns of four layouts end to end in a single array. Values enter as formatted text
 * through SetFieldText and leave by column through member(), which both Values and Colums ask. The
 * start index chosen by setUseFileFlg ties a zero-based column to its array entry, so the layout
 * has to be set before columns are read. The stored texts do not depend on the layout.
 */
#include "main/report/anchorlist.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "docout/output/wordprintout.h"

#include <array>

namespace tervan::report {

namespace {

// The slot names a member, not an address, so the one constant table serves every row object. An
// empty pattern stores the text as it came.
struct MarkSlot {
    const char* mark;
    QString clsAnchorList::*member;
    const char* pattern;
};

// Some members have two marks, such as Td with #Td# and #Td_SI#. The later call overwrites the
// earlier one, so the pattern of the mark set last decides how many decimals the column shows.
const std::array<MarkSlot, 31> kMarks = {{
    {"#番号#", &clsAnchorList::No, ""},
    {"#DAN#", &clsAnchorList::Dan, ""},
    {"#SUI#", &clsAnchorList::Sui, "#0.00"},
    {"#kaku#", &clsAnchorList::Kaku, "#0.0"},
    {"#Td#", &clsAnchorList::Td, "##0.00"},
    {"#Td_SI#", &clsAnchorList::Td, "###0.0"},
    {"#TERVAN1#", &clsAnchorList::Anchor1, ""},
    {"#TERVAN8#", &clsAnchorList::Anchor8, ""},
    {"#danmen_jiyuu#", &clsAnchorList::DanJiyuu, ""},
    {"#kettei#", &clsAnchorList::DanKettei, ""},
    {"#danmen_teityaku#", &clsAnchorList::DanTeityaku, ""},
    {"#danmen_anchor#", &clsAnchorList::DanAnchorr, ""},
    {"#an_anchor#", &clsAnchorList::AnAnchor, ""},
    {"#an_kingaku#", &clsAnchorList::AnKingaku, "###,###"},
    {"#KikakuName#", &clsAnchorList::HanKikaku, ""},
    {"#han_Tate#", &clsAnchorList::HanTate, "0.00"},
    {"#han_Yoko#", &clsAnchorList::HanYoko, "0.00"},
    {"#RC#", &clsAnchorList::HanKikakuRC, ""},
    {"#BP#", &clsAnchorList::HanKikakuBP, ""},
    {"#han_Atusa#", &clsAnchorList::HanAtusa, ""},
    {"#ba#", &clsAnchorList::HanAtusa, ""},
    {"#han_suu#", &clsAnchorList::HanSuu, ""},
    {"#ba2#", &clsAnchorList::HanSuu, ""},
    {"#han_kingaku#", &clsAnchorList::HanKingaku, "###,###"},
    {"#Iji_kingaku#", &clsAnchorList::IjiKingaku, "###,###"},
    {"#goukei#", &clsAnchorList::goukei, "#,###,###"},
    {"#dansu#", &clsAnchorList::Dansu, ""},
    {"#jiyuutyou#", &clsAnchorList::Jiyuutyou, "###0.00"},
    {"#teityakutyou#", &clsAnchorList::teityakutyou, "###0.0"},
    {"#Anc_tyou#", &clsAnchorList::Anctyou, "###0.00"},
    {"#suberi_koubai#", &clsAnchorList::suberimen, "###0.00"},
}};

// The members of the four layouts, from their start index on; M (the
// maintenance column) is marked by nullptr and resolved when asked.
using Member = QString clsAnchorList::*;
constexpr Member M = nullptr;
// Column k of a layout is entry start + k. The nullptr gaps keep the starts at 0, 22, 42 and 47;
// adding or dropping a column means changing columnCount, isMaintenanceSlot and the starts in
// setUseFileFlg as well.
const std::array<Member, 65> kColumns = {
    // layout 1, start 0 (19 columns)
    &clsAnchorList::No, &clsAnchorList::Dan, &clsAnchorList::Sui, &clsAnchorList::Kaku, &clsAnchorList::Td,
    &clsAnchorList::Anchor8, &clsAnchorList::DanKettei, &clsAnchorList::DanJiyuu, &clsAnchorList::DanTeityaku,
    &clsAnchorList::DanAnchorr, &clsAnchorList::AnAnchor, &clsAnchorList::AnKingaku, &clsAnchorList::HanTate,
    &clsAnchorList::HanYoko, &clsAnchorList::HanAtusa, &clsAnchorList::HanSuu, &clsAnchorList::HanKingaku, M,
    &clsAnchorList::goukei,
    // (20, 21: beyond layout 1)
    nullptr, nullptr, nullptr,
    // layout 2, start 22 (17 columns)
    &clsAnchorList::No, &clsAnchorList::Dan, &clsAnchorList::Sui, &clsAnchorList::Kaku, &clsAnchorList::Td,
    &clsAnchorList::Anchor8, &clsAnchorList::DanKettei, &clsAnchorList::DanJiyuu, &clsAnchorList::DanTeityaku,
    &clsAnchorList::DanAnchorr, &clsAnchorList::AnAnchor, &clsAnchorList::AnKingaku, &clsAnchorList::HanKikaku,
    &clsAnchorList::HanSuu, &clsAnchorList::HanKingaku, M, &clsAnchorList::goukei,
    // (39 .. 41)
    nullptr, nullptr, nullptr,
    // layout 3, start 42 (5 columns)
    &clsAnchorList::Dansu, &clsAnchorList::Jiyuutyou, &clsAnchorList::teityakutyou, &clsAnchorList::Anctyou,
    &clsAnchorList::suberimen,
    // layout 4, start 47 (18 columns)
    &clsAnchorList::No, &clsAnchorList::Dan, &clsAnchorList::Sui, &clsAnchorList::Kaku, &clsAnchorList::Td,
    &clsAnchorList::Anchor8, &clsAnchorList::DanKettei, &clsAnchorList::DanJiyuu, &clsAnchorList::DanTeityaku,
    &clsAnchorList::DanAnchorr, &clsAnchorList::AnAnchor, &clsAnchorList::AnKingaku, &clsAnchorList::HanKikakuRC,
    &clsAnchorList::HanKikakuBP, &clsAnchorList::HanSuu, &clsAnchorList::HanKingaku, M, &clsAnchorList::goukei};

// Index of the maintenance column of each layout within kColumns.
bool isMaintenanceSlot(int i)
{
    return i == 17 || i == 22 + 15 || i == 47 + 16;
}

int columnCount(int start)
{
    switch (start) {
    case 0:
        return 19;
    case 22:
        return 17;
    case 42:
        return 5;
    // Start 47, the fourth layout.
    default:
        return 18;
    }
}

} // namespace

QString formatValue(const QVariant& value, const QString& pattern)
{
    // A value that variantText cannot turn into text gives an empty string, whatever the pattern.
    QString text;
    if (!scrivo::variantText(value, text))
        return QString();
    if (pattern.isEmpty())
        return text;
    // Numbers go to vb::Format in their own type, with the integer types widened to 64 bits; other
    // types are judged by their text below.
    switch (value.typeId()) {
    case QMetaType::Float:
        return vb::Format(value.toFloat(), pattern);
    case QMetaType::Double:
        return vb::Format(value.toDouble(), pattern);
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return vb::Format(int64_t(value.toLongLong()), pattern);
    default:
        break;
    }
    // A text that reads as a number is formatted as that number.
    if (vb::IsNumeric(text))
        return vb::Format(vb::CDblText(text), pattern);
    return text;
}

clsAnchorList::clsAnchorList(const bool* ijikanri)
    : ijikanri_(ijikanri)
{
}

void clsAnchorList::setUseFileFlg(int32_t flag)
{
    // An unknown flag is still stored: after 3 and then 9, UseFileFlg gives 9 while the columns
    // still come from layout 3.
    useFileFlg_ = flag;
    switch (flag) {
    case 1:
        start_ = 0;
        break;
    case 2:
        start_ = 22;
        break;
    case 3:
        start_ = 42;
        break;
    case 4:
        start_ = 47;
        break;
    default:
        break; // the start index stays
    }
}

void clsAnchorList::SetFieldText(const QString& mark, const QVariant& value)
{
    for (const MarkSlot& s : kMarks) {
        if (mark == QString::fromUtf8(s.mark)) {
            this->*(s.member) = formatValue(value, QString::fromLatin1(s.pattern));
            return;
        }
    }
}

const QString* clsAnchorList::member(int32_t k) const
{
    // This check keeps the lookup out of the gaps between layouts. In layout 2, k = 16 is entry 38
    // (goukei), and k = 17 already gives nullptr.
    if (k < 0 || k >= columnCount(start_))
        return nullptr;
    const int i = start_ + k;
    // The slot's own entry is nullptr, so it must be resolved before the array is used. With the
    // switch off or absent the column gives goukei, the same text as the column after it.
    if (isMaintenanceSlot(i))
        return (ijikanri_ && *ijikanri_) ? &IjiKingaku : &goukei;
    return &(this->*kColumns[size_t(i)]);
}

QVariant clsAnchorList::Values(int32_t k)
{
    const QString* m = member(k);
    return m ? *m : QString();
}

QVariant clsAnchorList::Colums(int32_t k)
{
    // One-based column number, or 0 for a column outside the layout.
    return member(k) ? k + 1 : 0;
}

} // namespace tervan::report

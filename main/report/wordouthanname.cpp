/*
 * Turns a reaction-structure record into the words printed for it. GetHanSuffix selects by
 * Type_Han the one field that holds the shape for that type, and pick turns its number into a name
 * by position in the list.
 */
#include "main/report/wordouthanname.h"

#include <initializer_list>

namespace tervan::report {

namespace {

// Counts from 0; a number outside the list, negative ones included, gives an empty string.
QString pick(int member, std::initializer_list<const char*> names)
{
    int i = 0;
    for (const char* n : names) {
        if (i++ == member)
            return QString::fromUtf8(n);
    }
    return QString();
}

} // namespace

QString GetHanSuffix(const kovo::typHanInf& h)
{
    switch (h.Type_Han) {
    case 6:
        return pick(h.Type_PC[0], {"(クロス)", "(セミスクエア)", "(スクエア)"});
    case 7:
        return pick(h.Type_PUC[0], {"(クロス)", "(セミスクエア)", "(スクエア)"});
    case 8:
        return pick(h.Type_FIT, {"(N型)", "(WEB型)"});
    case 11:
        return pick(h.Type_FFU, {"(スクエア)", "(クロス)"});
    case 12:
        return pick(h.Type_KTB, {"(クロス)", "(セミスクエア)"});
    case 13:
        return pick(h.Type_DCR, {"(クロス)", "(セミスクエア)", "(スクエア)", "(スクエアミニ)"});
    case 14:
        return pick(h.Type_ACR, {"(クロス)", "(セミスクエア)"});
    case 15:
        return pick(h.Type_GET, {"(ポリゴン)", "(スター)"});
    case 16:
        // Shape 0 has an empty name to keep the positions: 1 gives "(クロス[組立型])".
        return pick(h.Type_KAL[0], {"", "(クロス[組立型])", "(セミスクエア)"});
    case 17:
        return pick(h.Type_RCC, {"(クロス)", "(スクエア)"});
    case 18:
        return pick(h.Type_KIT, {"(クロス)", "(セミスクエア)"});
    case 19:
        return pick(h.Type_DSC, {"(Dタイプ)", "(DSタイプ)"});
    default:
        return QString();
    }
}

QString GetHanTitle(const kovo::typHanInf& han, bool bare)
{
    // A title X comes back as "(X)" unless bare is set.
    return bare ? han.Han_Title : QLatin1Char('(') + han.Han_Title + QLatin1Char(')');
}

} // namespace tervan::report

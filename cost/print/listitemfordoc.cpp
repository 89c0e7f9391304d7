/*
 * Holds one table row as texts that are written by field key and read back by column index.
 * FillRow stores through SetFieldText, and the table builder reads through Colums and Values. Both
 * paths end in the virtual column and field lookups, so the nine-column row overrides just these
 * two and inherits the rest.
 */
#include "cost/print/listitemfordoc.h"

#include "docout/output/wordprintout.h"

namespace qost {

QString* CListItemforDoc::column(int32_t k)
{
    switch (k) {
    case 0: return &Meisyo;
    case 1: return &Kikaku;
    case 2: return &Tan;
    case 3: return &TanRubi;
    case 4: return &Ryo;
    case 5: return &tanka;
    case 6: return &price;
    case 7: return &memo;
    default: return nullptr;
    }
}

QString* CListItemforDoc::field(const QString& key)
{
    if (key == QLatin1String("#NAME_#")) return &Meisyo;
    if (key == QLatin1String("#KIKAKU_#")) return &Kikaku;
    if (key == QLatin1String("#TAN_#")) return &Tan;
    if (key == QLatin1String("#RUBI_#")) return &TanRubi;
    if (key == QLatin1String("#RYO_#")) return &Ryo;
    if (key == QLatin1String("#TANKA_#")) return &tanka;
    if (key == QLatin1String("#PRICE_#")) return &price;
    if (key == QLatin1String("#MEMO_#")) return &memo;
    return nullptr;
}

QVariant CListItemforDoc::Colums(int32_t k)
{
    // The column number is one-based, so 0 can stand for an index without a column.
    return column(k) ? k + 1 : 0;
}

QVariant CListItemforDoc::Values(int32_t k)
{
    const QString* p = column(k);
    return p ? *p : QString();
}

void CListItemforDoc::SetFieldText(const QString& StPlace, const QVariant& StVal, bool)
{
    if (QString* p = field(StPlace)) {
        QString text;
        scrivo::variantText(StVal, text);
        *p = text;
    }
}

QString* CListItemDayforDoc::column(int32_t k)
{
    // Index 7 goes to the calendar days here, which moves the remarks from 7 to 8; indexes 0 to 6
    // fall through to the base.
    if (k == 7)
        return &price2;
    if (k == 8)
        return &memo;
    return CListItemforDoc::column(k);
}

QString* CListItemDayforDoc::field(const QString& key)
{
    if (key == QLatin1String("#PRICE2_#"))
        return &price2;
    return CListItemforDoc::field(key);
}

} // namespace qost

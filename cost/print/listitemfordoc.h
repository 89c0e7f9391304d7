#pragma once
// The row objects of the document cost tables: one table row as texts, in
// the row protocol of WordPrintOut::MakeTable. CListItemforDoc has eight
// columns (name, size or grade, unit, unit superscript, quantity, unit price
// or day rate, amount or construction days, remarks), CListItemDayforDoc
// nine (calendar days before the remarks).

#include "docout/output/rowobject.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace qost {

// What FillRow needs of a row: storing a text under its field key.
class DocRow : public scrivo::RowObject {
public:
    // Stores StVal as text under the key ("#NAME_#" …); an unknown key is
    // ignored; YobiFlg is not used.
    virtual void SetFieldText(const QString& StPlace, const QVariant& StVal, bool YobiFlg) = 0;
};

class CListItemforDoc : public DocRow {
public:
    QVariant Colums(int32_t k) override;
    QVariant Values(int32_t k) override;
    void SetFieldText(const QString& StPlace, const QVariant& StVal, bool YobiFlg) override;

    QString memo, price, tanka, Ryo, Tan, Kikaku, Meisyo, TanRubi;

protected:
    // The property of column index k, nullptr for none.
    virtual QString* column(int32_t k);
    virtual QString* field(const QString& key);
};

class CListItemDayforDoc : public CListItemforDoc {
public:
    QString price2;

protected:
    QString* column(int32_t k) override;
    QString* field(const QString& key) override;
};

} // namespace qost

#pragma once
// The row classes of the anchor document tables. A writer sets UseFileFlg
// (the column block of the table the row serves), then gives each value by
// its field mark through SetFieldText, which stores it already formatted in
// the member of the mark. WordPrintOut::MakeTable reads the cells back by
// column through Values and Colums.
//
// clsAncDLLALLList: the result list and the result-summary table, blocks 1-7.
// clsAncDLLReport: the chapter tables (stage lengths, SEEE tendons), 8-10.

#include "docout/output/rowobject.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace lumo::basReportDoc {

// The text of value with a number pattern (empty: unformatted); a text that
// does not read as a number comes back unchanged.
QString FormatRowValue(const QVariant& value, const QString& pattern);

class clsAncDLLALLList : public scrivo::RowObject {
public:
    QVariant Colums(int32_t k) override;
    QVariant Values(int32_t k) override;
    void SetFieldText(const QString& place, const QVariant& value);
    int32_t UseFileFlg() const { return useFileFlg_; }
    void setUseFileFlg(int32_t flag);

    QString Alpha, Td, AncClass, kikaku, L1, L2, La, Lf, l, Taub, U, dA, n, Lab;

private:
    const QString* at(int32_t position) const;
    int32_t useFileFlg_ = 0;
    int32_t base_ = 0;
};

class clsAncDLLReport : public scrivo::RowObject {
public:
    QVariant Colums(int32_t k) override;
    QVariant Values(int32_t k) override;
    void SetFieldText(const QString& place, const QVariant& value);
    int32_t UseFileFlg() const { return useFileFlg_; }
    void setUseFileFlg(int32_t flag);

    QString Dan, Lf, La, l, Mark, kikaku, a, B, c, abc, Type1, Type2, lsa, D2, L2, D3, L3, Tba, Val, Res;

private:
    const QString* at(int32_t position) const;
    int32_t useFileFlg_ = 0;
    int32_t base_ = 0;
};

} // namespace lumo::basReportDoc

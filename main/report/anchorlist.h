#pragma once
// clsAnchorList: one row of the tables the main program's documents build
// with WordPrintOut::MakeTable (the result list of the automatic design and
// the stage table of the simple report). A row is filled by mark name
// through SetFieldText, formats what it receives, and hands its values back
// by column through Values and Colums in one of four layouts (UseFileFlg):
// 1 slope frames and others, 2 secondary products, 3 stage table, 4 GRASP
// plate.

#include "docout/output/rowobject.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace tervan::report {

class clsAnchorList : public scrivo::RowObject {
public:
    // ijikanri: the program's maintenance switch, read each time a value
    // of the maintenance column is asked for (nullptr: off).
    explicit clsAnchorList(const bool* ijikanri = nullptr);

    // Stores value in the member of mark, formatted with the mark's number
    // format; a mark not known (case and width compared exactly) changes
    // nothing.
    void SetFieldText(const QString& mark, const QVariant& value);

    QVariant Values(int32_t k) override;
    QVariant Colums(int32_t k) override;

    int32_t UseFileFlg() const { return useFileFlg_; }
    void setUseFileFlg(int32_t flag);

    QString No, Dan, Sui, Kaku, Td, Anchor1, Anchor8, DanJiyuu, DanKettei, DanHonsuu, DanTeityaku, DanAnchorr;
    QString AnAnchor, AnKingaku, HanKikaku, HanTate, HanYoko, HanAtusa, HanSuu, HanKingaku, IjiKingaku, goukei;
    QString Kigou1, Kigou2, Dansu, Jiyuutyou, teityakutyou, Anctyou, suberimen, HanKikakuBP, HanKikakuRC;

private:
    // The member value k stands for in the row's layout; nullptr beyond it.
    const QString* member(int32_t k) const;

    const bool* ijikanri_;
    int32_t useFileFlg_ = 0;
    int32_t start_ = 0;
};

// The text of value with the number pattern (empty: unformatted); a text
// that is not a number stays as it is.
QString formatValue(const QVariant& value, const QString& pattern);

} // namespace tervan::report

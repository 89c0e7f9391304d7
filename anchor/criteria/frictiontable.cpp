/*
 * Ties the skin friction grid to the SI half of the record and checks that each lower value does
 * not exceed its upper one. Edits go through the returned pointer straight into the record, which
 * the order check then reads.
 */
#include "anchor/criteria/frictiontable.h"

namespace lumo::criteria {

float* FrictionCell(typSK1& rec, int col, int row)
{
    if (col != 4 && col != 6)
        return nullptr;
    typSK1u& si = rec.usrUnit[1];
    typSK1s* s = nullptr;
    // Each group subtracts its first row: row 8 is usrGravel[2].
    if (row >= 2 && row <= 5)
        s = &si.usrRock[size_t(row - 2)];
    else if (row >= 6 && row <= 10)
        s = &si.usrGravel[size_t(row - 6)];
    else if (row >= 11 && row <= 15)
        s = &si.usrSand[size_t(row - 11)];
    if (!s)
        return nullptr;
    return col == 4 ? &s->sngLow : &s->sngUpp;
}

QString FrictionOrderMessage(const typSK1& rec)
{
    const typSK1u& si = rec.usrUnit[1];
    auto wrong = [](const auto& rows) {
        for (const typSK1s& s : rows)
            if (s.sngLow > s.sngUpp)
                return true;
        return false;
    };
    QString group;
    if (wrong(si.usrRock))
        group = QStringLiteral("岩盤の指定に誤りがあります。");
    else if (wrong(si.usrGravel))
        group = QStringLiteral("砂礫の指定に誤りがあります。");
    else if (wrong(si.usrSand))
        group = QStringLiteral("砂の指定に誤りがあります。");
    else
        return QString();
    return group + QLatin1Char('\r') + QStringLiteral("下限値≦上限値の値を指定してください。");
}

} // namespace lumo::criteria

/*
 * Turns loads, lengths and class numbers into the fixed Japanese wording of the quantity sheets. A
 * drilling length goes through GetSakukouClass first, and the resulting number through
 * GetSakukouClassText.
 */
#include "main/quantity/suuryoulabels.h"

#include "common/numeric/commonevent.h"
#include "common/text/basunicode.h"

namespace tervan::quantity {

QString GetTdClassText(float td)
{
    QString cls;
    // The tests run upwards and each relies on the earlier ones having failed: 1300 fails the
    // first two and lands in the third class.
    if (td < 400.0f)
        cls = QStringLiteral("400kN未満");
    else if (td < 1300.0f)
        cls = QStringLiteral("400kN以上、1300kN未満");
    else if (td < 2000.0f)
        cls = QStringLiteral("1300kN以上、2000kN未満");
    else
        cls = QStringLiteral("2000kN以上");
    return QStringLiteral("設計荷重(") + cls + QStringLiteral(")");
}

int16_t GetSakukouClass(double length)
{
    using CommonEvent::CompareByOperator;
    if (CompareByOperator(length, QStringLiteral("<="), 10.0))
        return 1;
    // Repeats the lower bound with the same tolerant comparison, so a length just above 10 such as
    // 10.0000005 has already returned 1.
    if (CompareByOperator(10.0, QStringLiteral("<"), length) && CompareByOperator(length, QStringLiteral("<="), 20.0))
        return 2;
    if (CompareByOperator(20.0, QStringLiteral("<"), length))
        return 3;
    return 0; // only a length that compares with nothing (NaN)
}

QString GetSakukouClassText(int16_t cls)
{
    QString text;
    switch (cls) {
    case 1:
        text = QStringLiteral("10m以下");
        break;
    case 2:
        text = QStringLiteral("10m超過、20m以下");
        break;
    case 3:
        text = QStringLiteral("20m超過");
        break;
    default:
        break;
    }
    return QStringLiteral("削孔長(") + text + QStringLiteral(")");
}

// Counts from 0, so callers holding a soil class of 1 to 5 subtract 1.
QString GetDoshituClassName(int16_t index)
{
    switch (index) {
    case 0:
        return QStringLiteral("粘性土・砂質土");
    case 1:
        return QStringLiteral("レキ質土");
    case 2:
        return QStringLiteral("玉石混り土");
    case 3:
        return QStringLiteral("軟岩");
    case 4:
        return QStringLiteral("硬岩");
    default:
        return QString();
    }
}

// Japanese full-width characters take two bytes: 31 of them make 62 and still fit, 32 make 64 and
// do not.
bool IsLongKikaku(const QString& kikaku) { return basUnicode::AnsiLenB(kikaku) > LongKikakuBytes; }

} // namespace tervan::quantity
